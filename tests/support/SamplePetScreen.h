// A small pet screen on the pet-screen base: the first edition's six rooms
// ("kitchen", "bathroom", "bedroom", "dressup", "playground", "clinic") with
// their needs, the layout "ccb/main.ccbi", the arrows "prevScenePressed" and
// "nextScenePressed", and rooms made of three layers each:
//   "ccb/CCBs/Scenes/<room>Background.ccbi" into "_background",
//   "ccb/CCBs/Scenes/<room>Foreground.ccbi" into "_foreground",
//   "ccb/CCBs/UI/UI_<room>Tools.ccbi" (the room's tool bar) into "_tools",
//   loaded by the base's loadTools once the other rooms' bars are gone.
// Each room's help handler "<room>HelpPressed" records the room; the
// tray's timelines "trayEnter" and "trayExit" tell the tray controller
// "entered" and "exited" when they end.
// A room whose files are missing shows nothing there. Visual states are
// "ccb/CCBs/babyTimelines/baby_timelines_<n>.ccbi"; the model's state is shown
// once the layout is read.
//
// The header's awards button ("showMilestonesPressed") opens the awards list,
// its coins ("currencyHeaderPressed") the coin store, whose packs
// ("InAppButtonPressed") buy in the current room; the photo's handlers are
// registered. Test support for the pet-screen base and its benchmark. GL thread.
#pragma once

#include "screens/base/MoplinViewController.h"

#include <string>
#include <vector>

class SamplePetScreen : public MoplinViewController {
public:
    static constexpr const char* kLayout = "ccb/main.ccbi";

    // The rooms in arrow order, each with the need it cares for.
    static const std::vector<std::pair<std::string, std::string>>& rooms();
    static std::string backgroundFile(const std::string& room);
    static std::string foregroundFile(const std::string& room);
    static std::string toolsFile(const std::string& room);

    // The screen, initialised and autoreleased; null (logged) when its
    // layout cannot be read.
    static SamplePetScreen* create(GameCharacterInterface& character, int initialLocationIndex);

    SamplePetScreen(GameCharacterInterface& character, int initialLocationIndex);

    // The arrows: the previous and the next room, round the list.
    void prevScenePressed(engine::Object* sender);
    void nextScenePressed(engine::Object* sender);
    // Every "<room>HelpPressed": records the current room.
    void roomHelpPressed(engine::Object* sender);
    void completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager, const std::string& name) override;
    // The header's awards button: the awards list.
    void showMilestonesPressed(engine::Object*) { showAwardsDialog(); }
    // The header's coins: the coin store, the drop-down closed.
    void currencyHeaderPressed(engine::Object* sender);
    // A button of the coin store: a purchase made in the current room.
    void InAppButtonPressed(engine::Object* sender);
    // The awards of the sample content, in the list's order.
    static const std::vector<std::string>& awards();

    // What the edition supplies ------------------------------------------------------------
    bool initAdditions() override;
    std::string getLocationName() const override { return getCurrentLocation(); }
    void initLocations(int initialIndex) override;
    std::string getLocationFromNeed(const std::string& needId) override;
    std::string getNeedFromLocation(const std::string& location) override;
    std::string getNeedFromCurrentLocation() override;
    // The room's three layers replace the old room's; the previous room is
    // told ".exit", the new one ".enter", then "location.changeEnded".
    bool moveToLocation(const std::string& location, bool intoMiniGame, bool flag2, bool flag3) override;
    void giftPressedAddition(engine::Object*) override {}
    engine::Dictionary* buildAwardItems() override;
    void onLocationChangeEnded() override { setLocationChanging(false); }
    void activateInGameTutorials() override { ++m_inGameTutorialsActivated; }
    void resetDressupSprites() override { ++m_dressupSpritesReset; }
    void updateSpecialNodes() override {}
    std::string getVisualStateFileName(int state) override;
    // Moves to the node's "location".
    void moveToLocationOnPress(engine::Node* node, bool flag, const std::string& extra) override;
    // The running playground tutorial keeps the back key.
    bool handleBackPressedOnPlaygroundTutorial() override { return isPlaygroundTutorialRunning(); }
    void fixMiniGameInfluence(int) override {}
    void setEnteringMiniGame() override {}

    // A dialog closes through the timeline after which it unloads
    // ("unloadAfter"), as the store after a purchase starts.
    void setClosingDialog(NQSubLayer* dialog) override;
    void goToPlayGround() override { moveToLocation("playground", false, false, false); }
    bool isCurrencyAvailable() const override { return true; }
    // None while the screen holds wants back; else the need lowest in
    // percent (the first room's on a tie).
    std::string selectNeedForWants(bool) override;
    float getBabyWantsPeriod(const std::string& periodId) const override;
    void launchLevelUpDialog(engine::Array*) override {}

    int inGameTutorialsActivated() const { return m_inGameTutorialsActivated; }
    int dressupSpritesReset() const { return m_dressupSpritesReset; }
    // The rooms whose help handler ran, in order.
    const std::vector<std::string>& helpCalls() const { return m_helpCalls; }

private:
    // Loads the room's layers, the old room's removed first.
    void loadRoom(const std::string& room);
    void moveBy(int step);

    int m_inGameTutorialsActivated = 0;
    int m_dressupSpritesReset = 0;
    std::vector<std::string> m_helpCalls;
};
