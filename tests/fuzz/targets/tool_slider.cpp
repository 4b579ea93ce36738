// The kitchen's tool slider (Moplin::NQToolSliderNode) over a fixture row of
// five placeholders and seven tools: the input up to its first NUL byte is
// the stored order text; each byte after it is a step: an arrow press, the
// end of a placeholder move (only while one is pending, as the layout's
// timelines post it), a tool used up, a level-up bringing some of the store's
// tools, or the row leaving and coming back. The model ends the program on
// any id the store lacks; at the end the stored text must hold store ids
// only, each once, and at rest the places must show the order.
#include "JavaFuzzSupport.h"

#include "framework/FakeGameCharacter.h"
#include "framework/view/NQLayerView.h"
#include "framework/view/NQNode.h"
#include "framework/view/NQViewController.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/UserDataService.h"
#include "screens/edition2/NQToolSliderNode.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kTools = 7;

bool isStoreId(const std::string& id) {
    for (int i = 1; i <= kTools; ++i) {
        if (id == "t" + std::to_string(i)) return true;
    }
    return false;
}

void require(const std::string& id, const char* where) {
    if (isStoreId(id)) return;
    std::fprintf(stderr, "tool_slider: the model was asked %s about \"%s\"\n", where, id.c_str());
    std::abort();
}

class SliderModel : public FakeGameCharacter {
public:
    std::map<std::string, int> counts;
    std::set<std::string> obtainable;
    std::list<std::string> unlocked;
    bool isToolObtainable(const std::string& id) const override {
        require(id, "isToolObtainable");
        return obtainable.count(id) != 0;
    }
    int getToolCount(const std::string& id) const override {
        require(id, "getToolCount");
        const auto found = counts.find(id);
        return found != counts.end() ? found->second : 1;
    }
    std::list<std::string> getAvailableUnlockedTools(std::string) const override { return unlocked; }
};

class SliderScreen : public NQViewController {
public:
    explicit SliderScreen(GameCharacterInterface* model) : m_model(model) {}
    std::string getLocationName() const override { return "kitchen"; }
    bool isBackgroundMusicOff() const override { return true; }
    GameCharacterInterface* getGameCharacter() override { return m_model; }

private:
    GameCharacterInterface* m_model;
};

NQNode* child(engine::Node* parent, const char* key, const std::string& value) {
    NQNode* node = NQNode::create();
    node->setProperty(key, value);
    parent->addChild(node);
    return node;
}

NQLayerView* buildRow(SliderModel& model) {
    NQLayerView* view = NQLayerView::create();
    auto* screen = new SliderScreen(&model);
    view->setViewController(screen);
    screen->release();
    Moplin::NQToolSliderNode* slider = Moplin::NQToolSliderNode::create();
    slider->setProperty("toolId", "kitchenToolSlider");
    slider->setProperty("location", "kitchen");
    child(slider, "name", "SliderLeftButton")->setProperty("toolId", "left");
    child(slider, "name", "SliderRightButton")->setProperty("toolId", "right");
    NQNode* holders = child(slider, "toolId", "PlaceHolders");
    for (int i = 1; i <= 5; ++i) child(child(holders, "toolId", "ph" + std::to_string(i)), "name", "Attacher");
    NQNode* store = child(slider, "toolId", "Tools");
    for (int i = 1; i <= kTools; ++i) child(store, "toolId", "t" + std::to_string(i));
    view->addChild(slider);
    return view;
}

void post(const std::string& name) { NQS::NotificationCenter::m_sharedInstance.postNotification(name); }

void consumed(const std::string& id) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(id), "toolId");
    NQS::NotificationCenter::m_sharedInstance.postNotification("ConsumeTool", NQS::NotificationData(payload));
}

// At rest the places show the order: with P tools or more its first P in
// positions 1 to P; with P - 1 its tools from position 1, the last place
// empty; with fewer every tool in a visible place (a use-up may leave gaps).
void checkRow(Moplin::NQToolSliderNode* slider) {
    if (slider->getMovement() != Moplin::NQToolSliderNode::kIdle) return;
    const std::vector<std::string> positions = slider->getPositions();
    const std::vector<std::string>& order = slider->getOrder();
    const int p = static_cast<int>(positions.size());
    const int n = static_cast<int>(order.size());
    auto fail = [](int at, const std::string& held, const std::string& expected) {
        std::fprintf(stderr, "tool_slider: position %d holds \"%s\", the order says \"%s\"\n", at, held.c_str(),
                     expected.c_str());
        std::abort();
    };
    if (n <= p - 2) {
        std::multiset<std::string> placed(positions.begin() + 1, positions.end() - 1);
        placed.erase("");
        if (!positions.front().empty() || !positions.back().empty() ||
            placed != std::multiset<std::string>(order.begin(), order.end())) {
            fail(0, "", "every tool in a visible place");
        }
        return;
    }
    for (int i = 0; i < p; ++i) {
        const std::string expected = i < n && (n >= p || i < p - 1) ? order[i] : std::string();
        if (positions[i] != expected) fail(i + 1, positions[i], expected);
    }
}

Moplin::NQToolSliderNode* sliderOf(NQLayerView* view) {
    return dynamic_cast<Moplin::NQToolSliderNode*>(view->getChildren().front());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::javaSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* text = reinterpret_cast<const char*>(data);
    const auto* nul = static_cast<const char*>(std::memchr(text, 0, size));
    const std::string saved = nul != nullptr ? std::string(text, nul) : std::string(text, size);
    const std::uint8_t* step = nul != nullptr ? data + (nul - text) + 1 : data + size;
    const std::uint8_t* end = data + size;

    NQS::UserDataService::instance()->put("ToolSliderOrder", saved);
    SliderModel model;
    for (int i = 1; i <= kTools; ++i) model.obtainable.insert("t" + std::to_string(i));
    if (step < end) {
        // The first step byte: which tools the model lets the row hold.
        for (int i = 0; i < kTools; ++i) {
            if ((*step & (1 << i)) == 0) model.obtainable.erase("t" + std::to_string(i + 1));
        }
        ++step;
    }
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    NQLayerView* view = buildRow(model);
    view->retain();
    scene->addChild(view);
    for (; step < end; ++step) {
        Moplin::NQToolSliderNode* slider = sliderOf(view);
        const int value = *step;
        const std::string tool = "t" + std::to_string(value / 8 % kTools + 1);
        switch (value % 8) {
        case 0:
            post("left.pressed");
            break;
        case 1:
            post("right.pressed");
            break;
        case 2:
        case 3:
            if (slider->getMovement() != Moplin::NQToolSliderNode::kIdle) post("PlaceHolderMoveEnded");
            break;
        case 4:
            model.counts[tool] = 0;
            consumed(tool);
            break;
        case 5:
            model.obtainable.insert(tool);
            model.unlocked = {tool, "t" + std::to_string((value / 8 + 3) % kTools + 1)};
            for (const std::string& id : model.unlocked) model.obtainable.insert(id);
            post("LevelUp");
            break;
        case 6:
            post("ph" + std::to_string(value / 8 % 5 + 1) + ".pressed");
            break;
        default:
            view->removeFromParent(true);
            scene->addChild(view);
            break;
        }
        checkRow(sliderOf(view));
    }
    view->removeFromParent(true);
    view->release();
    // The frame's pool drain destroys the row, which saves its order.
    engine::Director::instance().mainLoop(0);

    std::set<std::string> seen;
    std::stringstream stored(NQS::UserDataService::instance()->get("ToolSliderOrder"));
    std::string id;
    while (std::getline(stored, id, ',')) {
        if (!isStoreId(id) || !seen.insert(id).second) {
            std::fprintf(stderr, "tool_slider: stored order holds \"%s\" wrongly\n", id.c_str());
            std::abort();
        }
    }
    return 0;
}
