// Fixture of the painting's model, ring and effects tests: the painting
// fixture with an assets folder, either the sample content or a scratch
// folder the test fills with small files (a configuration, pictures), and
// the sounds the painting played.
#pragma once

#include "PaintTest.h"
#include "paint/model/PaintModel.h"

#include <engine/FileUtils.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace painttest {

// Every key a configuration must have, with a value.
inline std::string requiredOptions() {
    return "<key>brushHighlightIndentX</key><real>4.5</real><key>brushHighlightIndentY</key><real>-6</real>"
           "<key>shouldSayPackageName</key><true/><key>shouldPlaySoundsByOrder</key><false/>"
           "<key>sfxSoundsCount</key><integer>3</integer><key>hasCamera</key><true/>"
           "<key>hasGallery</key><false/><key>hasLastImage</key><true/><key>shouldUseGestures</key><false/>";
}

inline std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

class PaintContentTest : public PaintTest {
protected:
    // The sample content as the app's assets.
    void useSampleContent() { useAssets(javatest::contentDir()); }
    // An empty scratch folder as the app's assets.
    void useScratch() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        m_scratch = testing::TempDir() + "paint_assets_" + name + "/";
        std::filesystem::remove_all(m_scratch);
        std::filesystem::create_directories(m_scratch);
        useAssets(m_scratch);
    }
    void writeFile(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = m_scratch + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void writePicture(const std::string& relative, const Picture& picture) const {
        const std::filesystem::path path = m_scratch + relative;
        std::filesystem::create_directories(path.parent_path());
        engine::Image* image =
            engine::Image::createWithRawData(picture.rgba.data(), picture.width, picture.height, true);
        ASSERT_TRUE(image && image->saveToFile(path.string())) << path;
    }
    void writeConfiguration(const std::string& body) const { writeFile(PaintModel::kConfigurationFile, plist(body)); }

    // The files of the effects played so far, oldest first.
    static std::vector<std::string> soundsPlayed() {
        std::vector<std::string> files;
        for (const auto& call : javatest::callsTo("EngineSound", "playEffectWithPitch")) files.push_back(call.args[0]);
        return files;
    }
    static int timesPlayed(const std::string& file) {
        int n = 0;
        for (const std::string& played : soundsPlayed()) n += played == file;
        return n;
    }

    std::string m_scratch;

private:
    static void useAssets(const std::string& folder) {
        javatest::setState("RepositoryService.assetsDir", folder);
        engine::FileUtils::instance().setContentRoot(folder);
    }
};

} // namespace painttest
