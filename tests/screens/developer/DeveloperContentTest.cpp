// Both editions' developer layouts on the first edition's own pet model (the
// second edition's model is not in the content yet; its layout shows only
// needs that model has too): every Modify item, custom preset and counter
// pressed once without the model refusing a need or a tool it lacks, and
// what the screen draws probed.
#include "DeveloperTest.h"
#include "MemoryPersistency.h"

#include "core/qvzorb/QVDictionary.h"
#include "framework/menus/NQMenuItemImageCCB.h"
#include "framework/widgets/NQControlButton.h"
#include "model/GameCharacter.h"
#include "nqs/gamedata/GameDataManager.h"
#include "nqs/services/Clock.h"

#include <engine/Dictionary.h>
#include <engine/Image.h>
#include <engine/Screenshot.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <memory>

namespace developertest {
namespace {

class DeveloperContent : public DeveloperTest {
protected:
    void SetUp() override {
        DeveloperTest::SetUp();
        const std::string content = std::filesystem::absolute(javatest::contentDir()).string();
        gameData = std::make_unique<NQS::GameDataManager>(persistency, clock);
        ASSERT_TRUE(gameData->loadConfiguration(
            engine::Dictionary::createWithContentsOfFile(content + "/gameData/GameData.plist")));
        configuration = qvzorb::QVDictionary::createWithContentsOfFileThreadSafe(
            (content + "/GameModelConfiguration.plist").c_str());
        ASSERT_NE(configuration, nullptr);
        pet = std::make_unique<GameCharacter>(gameData->scores(), gameData->milestones());
        ASSERT_TRUE(pet->build(configuration));
        // A window of the phone's shape, as the host's.
        engine::GLView* window = engine::GLView::create({768, 1024});
        window->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
        engine::Director::instance().setOpenGLView(window);
    }
    void TearDown() override {
        scene()->removeAllChildren();
        pet.reset();
        if (configuration != nullptr) configuration->release();
        DeveloperTest::TearDown();
    }
    MoplinDebugPlayerViewController* openEdition(const std::string& folder) {
        useContent(std::filesystem::absolute(javatest::contentDir()).string() + folder);
        MoplinDebugPlayerViewController* screen = MoplinDebugPlayerViewController::create(*pet);
        if (screen != nullptr) {
            scene()->addChild(screen->getView());
            run(1.6f); // the first refresh and its bars' ease
        }
        return screen;
    }
    // Every node of the view of the given kind, in tree order.
    template <class T> static std::vector<T*> all(engine::Node* node) {
        std::vector<T*> found;
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        for (engine::Node* child : node->getChildren()) {
            for (T* inner : all<T>(child)) found.push_back(inner);
        }
        return found;
    }
    // The colour of the last frame at a window point, 0xRRGGBB.
    static unsigned pixel(engine::Node* node, engine::Point local) {
        engine::Image* shot = engine::captureScreen();
        const engine::Point at = node->convertToWorldSpace(local);
        return shot->pixelAt(static_cast<int>(at.x), static_cast<int>(1024 - at.y)) >> 8;
    }

    gamedatatest::MemoryPersistency persistency;
    NQS::SecondResolutionClock clock;
    std::unique_ptr<NQS::GameDataManager> gameData;
    qvzorb::QVDictionary* configuration = nullptr; // owned
    std::unique_ptr<GameCharacter> pet;
};

TEST_F(DeveloperContent, EachEditionsLayoutShowsTheModelAndEveryButtonWorksOnIt) {
    struct Case {
        const char* folder;
        int needBars;
        bool picker;
    };
    for (const Case& c : {Case{"", 6, false}, Case{"/edition2", 4, true}}) {
        SCOPED_TRACE(c.folder);
        MoplinDebugPlayerViewController* screen = openEdition(c.folder);
        ASSERT_NE(screen, nullptr);
        engine::Node* view = screen->getView();
        EXPECT_EQ(screen->isPickerLayout(), c.picker);
        int bars = 0;
        for (int tag = MoplinDebugPlayerViewController::kFirstNeedTag;
             tag <= MoplinDebugPlayerViewController::kLastNeedTag; ++tag) {
            engine::Node* bar = view->getChildByTag(tag);
            if (bar == nullptr) continue;
            ++bars;
            const std::string need = MoplinDebugPlayerViewController::needForTag(tag);
            EXPECT_EQ(labelText(bar), std::to_string(pet->getNeedValue(need)) + " (" +
                                          std::to_string(pet->getNeedValueInPercents(need)) + "%)");
        }
        EXPECT_EQ(bars, c.needBars);
        EXPECT_EQ(labelText(view->getChildByTag(MoplinDebugPlayerViewController::kCurrencyTag)),
                  std::to_string(pet->getCurrencyAmount()) + " $");
        EXPECT_EQ(labelText(view->getChildByTag(MoplinDebugPlayerViewController::kMessageTag)), "");

        // Drawn: the white background, the Hunger bar's blue fill at its
        // left end and its grey track at its right end.
        engine::Node* hunger = view->getChildByTag(MoplinDebugPlayerViewController::kFirstNeedTag);
        EXPECT_EQ(pixel(view, {5, 5}), 0xffffffu);
        EXPECT_EQ(pixel(hunger, {4, 12}), 0x3c78dcu);
        EXPECT_EQ(pixel(hunger, {296, 12}), 0xc8c8cdu);

        // "+1000 Coins": the coins label up by 1000 a second later.
        const int coins = pet->getCurrencyAmount();
        tap(named(screen, "increaseCurrency"));
        run(1.1f);
        EXPECT_EQ(pet->getCurrencyAmount(), coins + 1000);
        EXPECT_EQ(labelText(view->getChildByTag(MoplinDebugPlayerViewController::kMessageTag)), "1000 Coins Added");
        EXPECT_EQ(labelText(view->getChildByTag(MoplinDebugPlayerViewController::kCurrencyTag)),
                  std::to_string(coins + 1000) + " $");

        if (c.picker) { // a tool of this model picked, so that the panel's items have one
            NQControlButton* apple = NQControlButton::create();
            apple->setTitleForState("Apple", NQControlButton::Normal);
            screen->toolClickedNew(apple);
            EXPECT_TRUE(screen->getToolPanel()->isVisible());
        }
        for (NQMenuItemImageCCB* item : all<NQMenuItemImageCCB>(view)) {
            screen->ModifyButtonPressed(item);
            EXPECT_FALSE(screen->getMessage().empty()) << item->getCCStringProperty("name")->text();
        }
        for (NQControlButton* button : all<NQControlButton>(view)) {
            auto* slot = dynamic_cast<engine::CCBDynamicProperties*>(button->getParent());
            const bool custom = button->getParent()->getTag() == MoplinDebugPlayerViewController::kCustomTag;
            if (custom || (slot != nullptr && slot->hasProperty("toolId") && !c.picker))
                screen->toolClicked(button, NQControlButton::TouchUpInside);
            if (!custom) continue;
            // A preset's message names every value it set: it stays on the
            // window, wrapped, clear of the button row below it.
            run(1.1f);
            engine::Node* message = view->getChildByTag(MoplinDebugPlayerViewController::kMessageTag);
            const engine::Rect box = message->boundingBox();
            EXPECT_FALSE(labelText(message).empty());
            EXPECT_GE(box.getMinX(), 0.0f) << labelText(message);
            EXPECT_LE(box.getMaxX(), 768.0f) << labelText(message);
            EXPECT_GE(box.getMinY(), named(screen, "increaseCurrency")->boundingBox().getMaxY()) << labelText(message);
        }
        run(1.1f);
        EXPECT_EQ(capture.alerts, Names{});
        scene()->removeAllChildren();
    }
}

} // namespace
} // namespace developertest
