// Fixture of the pop-up scheduler and campaign tests: a running scene with a
// layer for campaigns, a settable clock, a cache folder and an assets folder
// of the test's own, and the configuration given to the stand-in Java side
// before the scheduler is built (mgr() builds it on first use).
#pragma once

#include "../ShellTest.h"
#include "core/time/TimeSource.h"
#include "shell/popups/PopupSeams.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Image.h>
#include <engine/Layer.h>
#include <engine/Scene.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class PopupsFixture : public ShellTest {
protected:
    using PopupsMgr = qvServices::PopupsMgr;

    void SetUp() override {
        ShellTest::SetUp();
        qvServices::PopupSeams::useStandInsForTests(); // the campaign's tests read the back key's record
        qvzorb::TimeSource::set(kStart);
        m_root = std::filesystem::temp_directory_path() / ("pet-popups-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(cache());
        std::filesystem::create_directories(assets());
        javatest::setState("RepositoryService.cacheDir", cache().string());
        javatest::setState("RepositoryService.assetsDir", assets().string());
        setUserData("numOfSessions", "2"); // a second session, as the launch counted it
        m_scene = engine::Scene::create();
        m_container = engine::Layer::create();
        m_scene->addChild(m_container, 0, 1);
        engine::Director::instance().runWithScene(m_scene);
        frame(0);
    }
    void TearDown() override {
        PopupsMgr::resetForTests();
        std::filesystem::remove_all(m_root);
        qvzorb::TimeSource::useSystemClock();
        ShellTest::TearDown();
    }

    static constexpr std::time_t kStart = 1780315200; // 2026-06-01 12:00:00 UTC

    static void setConfig(const std::string& key, const std::string& value) {
        javatest::setState("ConfigurationService." + key, value);
    }
    static void setUserData(const std::string& key, const std::string& value) {
        javatest::setState("UserDataService." + key, value);
    }
    static std::string userData(const std::string& key) {
        return javatest::state("UserDataService." + key).value_or("");
    }

    PopupsMgr& mgr() { return *PopupsMgr::instance(); }

    // The splash done and the remote configuration in: requests may run.
    void makeReady() {
        mgr().setSplashIsDone();
        frame(0.01f);
        mgr().configurationUpdateDone();
        frame(0.01f);
    }
    // Frames of 0.01 s for the given time.
    static void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.01f) frame(0.01f);
    }
    static void advanceClock(double seconds) { qvzorb::TimeSource::advance(seconds); }

    static std::vector<std::string> kinds(const PopupsMgr& m) {
        std::vector<std::string> names;
        for (const auto& entry : m.getPriorities()) names.push_back(qvServices::priorityName(entry.kind));
        return names;
    }
    static int count(const std::string& service, const std::string& method, const std::string& firstArg = "") {
        int n = 0;
        for (const javatest::JavaCall& call : javatest::callsTo(service, method))
            if (firstArg.empty() || (!call.args.empty() && call.args[0] == firstArg)) ++n;
        return n;
    }
    static int bannerBack() { return count("EngineActivity", "bookshelfInView", "false"); }
    static int seamCount(const std::string& call) {
        const auto& calls = qvServices::PopupSeams::calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    // A width x height PNG of one colour (RGBA) at path.
    static void writeImage(const std::filesystem::path& path, int width, int height, std::vector<unsigned char> rgba) {
        std::vector<unsigned char> pixels;
        for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), rgba.begin(), rgba.end());
        engine::Image* image = engine::Image::createWithRawData(pixels.data(), width, height);
        ASSERT_TRUE(image && image->saveToFile(path.string())) << path;
    }

    std::filesystem::path cache() const { return m_root / "cache"; }
    std::filesystem::path assets() const { return m_root / "assets"; }

    std::filesystem::path m_root;
    engine::Scene* m_scene = nullptr;
    engine::Layer* m_container = nullptr;
};
