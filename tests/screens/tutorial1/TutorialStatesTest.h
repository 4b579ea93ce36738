// Fixture of the tutorial states' tests: the first tutorial on a small
// layout with every outlet the states use (fixtures/states), its stages
// written per test into a copy of that content, on the running scene and
// the engine's frame clock. The timelines a state runs are read from the
// screen's "ANIMATION" log lines, the posts from the centre's tap.
#pragma once

#include "TutorialScreenTest.h"

#include "framework/widgets/NQProgressBar.h"
#include "screens/nodes/InfluenceSprite.h"
#include "screens/tutorial1/MoplinMibbiTutorialViewController.h"
#include "screens/tutorial1/TutorialStates.h"

#include <engine/Director.h>
#include <engine/LabelBMFont.h>
#include <engine/Node.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tutorialtest {

using Tutorial = MoplinMibbiTutorialViewController;

struct Stage {
    Stage(const char* name_, std::vector<std::string> leave_ = {}) : name(name_), leave(std::move(leave_)) {}
    std::string name;
    std::vector<std::string> leave; // leave timelines
};

class TutorialStatesTest : public petscreentest::PetScreenTest {
protected:
    void SetUp() override {
        PetScreenTest::SetUp();
        InfluenceSprite::m_ignoreTouch = false;
        TutorialStateOpenHomeDialog::setHomeDialogChildCount(0);
        NQS::NotificationCenter::m_sharedInstance.setPostTap(
            [this](const std::string& name, const NQS::NotificationData&) { posts.push_back(name); });
    }
    void TearDown() override {
        NQS::NotificationCenter::m_sharedInstance.setPostTap({});
        removeScreens();
        frame();
        InfluenceSprite::m_ignoreTouch = false;
        PetScreenTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    // The tutorial with these stages (a stage with no advance of its own
    // after them shows where an advance lands), shown and entered.
    Tutorial* open(const std::vector<Stage>& stages) {
        m_dir = std::filesystem::path(testing::TempDir()) /
                ("tutorialStates" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(m_dir);
        std::filesystem::copy(testsupport::sourceFolder(__FILE__) + "/fixtures/states", m_dir,
                              std::filesystem::copy_options::recursive);
        std::vector<std::string> written;
        for (const Stage& one : stages) written.push_back(stage(one.name, {}, one.leave));
        std::ofstream(m_dir / "tutorial.plist") << stagesFile(written);
        javatest::setState("RepositoryService.assetsDir", m_dir.string());
        engine::FileUtils::instance().setContentRoot(m_dir.string());
        screen = show(Tutorial::create(pet));
        androidlog::clear();
        return screen;
    }
    ITutorialState* state() const { return screen->getCurrentState(); }
    // Runs the frame clock until the current state has ticked up to ticks
    // (its time is ticks x 0.1 s), or it is no longer current.
    void untilTick(int ticks) {
        ITutorialState* current = state();
        for (int step = 0; current != nullptr && current == state() && current->getTicks() < ticks && step < 100000;
             ++step) {
            run(0.01f);
        }
    }
    bool advanced() const { return screen->getStageIndex() > 0; }
    // How often the screen ran timeline since the log was last cleared.
    static int ran(const std::string& timeline) {
        int count = 0;
        for (const androidlog::Line& line : androidlog::lines()) {
            const std::string head = "ANIMATION " + timeline;
            if (line.text.compare(0, head.size(), head) != 0) continue;
            const std::string rest = line.text.substr(head.size());
            if (rest.empty() || rest[0] == '\n' || rest[0] == ' ') ++count;
        }
        return count;
    }
    int posted(const std::string& name) const { return static_cast<int>(std::count(posts.begin(), posts.end(), name)); }
    // The flying rewards on the header.
    int rewards() const {
        int count = 0;
        for (engine::Node* child : screen->m_header->getChildren())
            count += dynamic_cast<InfluenceSprite*>(child) != nullptr;
        return count;
    }
    static NQProgressBar* bar(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<NQProgressBar*>(child)) return found;
        }
        return nullptr;
    }
    static float percent(engine::Node* parent) { return bar(parent)->getPercentage(); }
    static float windowHeight() { return engine::Director::instance().getWinSize().height; }
    static int grey(engine::Node* node) { return node->getColor().r; }

    TutorialModel pet{log};
    Tutorial* screen = nullptr;
    std::vector<std::string> posts;

private:
    std::filesystem::path m_dir;
};

} // namespace tutorialtest
