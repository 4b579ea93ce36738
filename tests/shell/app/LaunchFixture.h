// Fixture of the launch and lifecycle tests: the app as the phone drives it.
// The renderer's entries run on this thread (the GL thread); the pet model
// builds from the sample content; the app's assets are a folder of this
// test's own, where a test puts the splash images it needs. The director
// starts without a view, as in a new process.
#pragma once

#include "../ShellTest.h"
#include "SourcePath.h"
#include "core/time/TimeSource.h"
#include "nqs/gamedata/GameDataManager.h"
#include "shell/app/GameApplication.h"
#include "shell/app/EngineSurface.h"
#include "shell/app/LaunchSeams.h"
#include "shell/rater/UpdateMgr.h"

#include <engine/FileUtils.h>
#include <engine/Image.h>
#include <engine/Scene.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

class LaunchFixture : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::Director::instance().setOpenGLView(nullptr);
        qvzorb::TimeSource::set(1780315200); // 2026-06-01 12:00:00 UTC
        m_assets = std::filesystem::temp_directory_path() / ("pet-launch-assets-" + std::to_string(::getpid()));
        resetAssets();
        javatest::setState("RepositoryService.assetsDir", m_assets.string());
        javatest::setState("GameLevelData.dir", sampleContent());
        javatest::setState("ConfigurationService.logEnable", "yes");
        engine::FileUtils::instance().setContentRoot(m_assets.string());
    }
    void TearDown() override {
        GameApplication::resetForTests();
        std::filesystem::remove_all(m_assets);
        qvzorb::TimeSource::useSystemClock();
        ShellTest::TearDown();
    }

    // A new process: engine, queue, delegate, update manager and surface
    // afresh, the launch's stand-ins with an empty record, the director
    // without a view (the Java side's state stays). For tables of launches.
    void newProcess() {
        GameApplication::resetForTests();
        qvServices::LaunchSeams::resetForTests();
        qvServices::LaunchSeams::useStandInsForTests();
        qvServices::UpdateMgr::resetForTests();
        qvServices::EngineSurface::resetForTests();
        engine::resetEngineForTests();
        NQS::GlThreadQueue::instance().resetForTests();
        NQS::GlThreadQueue::instance().scheduleDrain();
        engine::Director::instance().setOpenGLView(nullptr);
        engine::FileUtils::instance().setContentRoot(m_assets.string());
    }

    // The first surface (or a later one, when the director has a view),
    // and a frame of no time so the first scene runs.
    static void surfaceCreated(int width = 768, int height = 1024) {
        callOnThisThread("surfaceCreated", {std::to_string(width), std::to_string(height)});
        frame(0);
    }
    // The launch and its start step.
    static void launchAndStart(int width = 768, int height = 1024) {
        surfaceCreated(width, height);
        frames(8, 0.02f);
    }
    static void callOnThisThread(const std::string& method, const std::vector<std::string>& args = {}) {
        std::string error;
        auto result = javatest::callStatic("org/standin/Device", method, args, false, &error);
        EXPECT_TRUE(result.has_value()) << method << ": " << error;
    }

    // The sample content, wherever the test runs from.
    static std::string sampleContent() { return testsupport::sourceFolder(__FILE__) + "/../../../content"; }
    // Assets with nothing but the sample's game data. The pet model keeps
    // the shared game data for the process, which takes a configuration
    // once: after the first launch has loaded it, later launches find none
    // and go on with it.
    void resetAssets() {
        std::filesystem::remove_all(m_assets);
        std::filesystem::create_directories(m_assets / "gameData");
        if (!NQS::GameDataManager::sharedGameDataManager().scores().exists("xp"))
            std::filesystem::copy_file(sampleContent() + "/gameData/GameData.plist",
                                       m_assets / "gameData/GameData.plist");
    }

    // A width x height PNG in the assets (name may hold folders).
    void addImage(const std::string& name, int width, int height) {
        const std::filesystem::path path = m_assets / name;
        std::filesystem::create_directories(path.parent_path());
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 200);
        engine::Image* image = engine::Image::createWithRawData(pixels.data(), width, height);
        ASSERT_TRUE(image && image->saveToFile(path.string())) << name;
    }

    static std::vector<std::string>& seamCalls() { return qvServices::LaunchSeams::calls(); }
    static int seamCount(const std::string& call) {
        return static_cast<int>(std::count(seamCalls().begin(), seamCalls().end(), call));
    }
    static int javaCount(const std::string& service, const std::string& method, const std::string& firstArg = "") {
        int count = 0;
        for (const javatest::JavaCall& call : javatest::callsTo(service, method))
            if (firstArg.empty() || (!call.args.empty() && call.args[0] == firstArg)) ++count;
        return count;
    }
    static std::string userData(const std::string& key) {
        return javatest::state("UserDataService." + key).value_or("");
    }

    // The main layer (tag 1) of the running scene.
    static engine::Node* mainLayer() {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        return scene ? scene->getChildByTag(1) : nullptr;
    }

    std::filesystem::path m_assets;
};
