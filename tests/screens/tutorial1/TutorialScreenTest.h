// Fixture of the first tutorial's tests: the tutorial screen on a copy of
// this folder's small layout (fixtures/small) with a stage file the test
// writes, on a running scene and the engine's frame clock; or on the
// sample content (content/) for the hand-over to the pet screen. The pet
// model records every change asked of it.
#pragma once

#include "../base/PetScreenTest.h"

#include "screens/tutorial1/MoplinMibbiTutorialViewController.h"

#include <engine/FileUtils.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace tutorialtest {

using petscreentest::Names;

class TutorialModel : public petscreentest::RecordingModel {
public:
    explicit TutorialModel(Names& log) : RecordingModel(log), m_log(log) {}
    std::string getCharacterName() const override { return name; }
    void setCharacterName(const std::string& text) override {
        name = text;
        m_log.push_back("setCharacterName " + text);
    }
    std::string name = "Mibbi";

private:
    Names& m_log;
};

// One stage of a stage file: its name, timed entries {name, startAt,
// repeateEvery} and leave timelines.
struct Timed {
    std::string name;
    std::string startAt;
    std::string repeatEvery;
};
inline std::string stage(const std::string& name, const std::vector<Timed>& animations = {},
                         const std::vector<std::string>& leave = {}) {
    std::string xml = "<dict><key>stageName</key><string>" + name + "</string>";
    if (!animations.empty()) {
        xml += "<key>animations</key><array>";
        for (const Timed& entry : animations) {
            xml += "<dict><key>name</key><string>" + entry.name + "</string><key>startAt</key><real>" + entry.startAt +
                   "</real><key>repeateEvery</key><real>" + entry.repeatEvery + "</real></dict>";
        }
        xml += "</array>";
    }
    if (!leave.empty()) {
        xml += "<key>leaveAnimations</key><array>";
        for (const std::string& entry : leave) xml += "<dict><key>name</key><string>" + entry + "</string></dict>";
        xml += "</array>";
    }
    return xml + "</dict>";
}
inline std::string plist(const std::string& root) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">" + root + "</plist>";
}
inline std::string stagesFile(const std::vector<std::string>& stages) {
    std::string xml = "<dict><key>stages</key><array>";
    for (const std::string& one : stages) xml += one;
    return plist(xml + "</array></dict>");
}

class TutorialScreenTest : public petscreentest::PetScreenTest {
protected:
    void SetUp() override {
        PetScreenTest::SetUp();
        char pattern[] = "/tmp/tutorial-test-XXXXXX";
        m_dir = mkdtemp(pattern);
        std::system(("cp -r '" + testsupport::sourceFolder(__FILE__) + "/fixtures/small/.' '" + m_dir + "'").c_str());
        useFolder(m_dir);
        srand48(7);
        NQS::NotificationCenter::m_sharedInstance.setPostTap(
            [this](const std::string& name, const NQS::NotificationData& data) {
                posts.push_back(name);
                auto* text = data.dictionary != nullptr
                                 ? dynamic_cast<engine::String*>(data.dictionary->objectForKey("Tutorial_State Name"))
                                 : nullptr;
                if (text != nullptr) stagesReached.push_back(text->text());
            });
    }
    void TearDown() override {
        NQS::NotificationCenter::m_sharedInstance.setPostTap({});
        PetScreenTest::TearDown();
        std::system(("rm -rf '" + m_dir + "'").c_str());
    }
    static void useFolder(const std::string& folder) {
        javatest::setState("RepositoryService.assetsDir", folder);
        engine::FileUtils::instance().setContentRoot(folder);
    }
    void useSampleContent() { useFolder(javatest::contentDir()); }
    void writeStages(const std::vector<std::string>& stages) const { writeFile(stagesFile(stages)); }
    void writeFile(const std::string& text) const { std::ofstream(m_dir + "/tutorial.plist") << text; }
    MoplinMibbiTutorialViewController* open() { return show(MoplinMibbiTutorialViewController::create(pet)); }
    int postCount(const std::string& name) const {
        return static_cast<int>(std::count(posts.begin(), posts.end(), name));
    }
    static engine::Node* named(engine::Node* root, const std::string& name) {
        return root != nullptr ? NQLayer::getChildByProperty(root, "name", name) : nullptr;
    }

    TutorialModel pet{log};
    Names posts;         // every post of the centre, in order
    Names stagesReached; // the "Tutorial_State Name" of each "Tutorial_State_Reached"

private:
    std::string m_dir;
};

} // namespace tutorialtest
