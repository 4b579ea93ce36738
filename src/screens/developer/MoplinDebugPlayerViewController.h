// The developer screen (scene "DebugPlayer"): shows the pet model's values
// and lets a tester change them: coins, XP, level up and down, a reset,
// needs, coins and level set by one press, tools consumed or added, picked
// by room and category, and the way back to the pet screen. Every change is
// an ordinary model operation (influences, tool use, currency), so the model
// stores and announces it as usual.
//
// The layout ("ccb/PocketkinDebugPlayer.ccbi", root view class
// "MoplinDebugPlayerView") is read by node tags, among the root view's
// direct children unless said otherwise: 10 the background, 11 the marker
// of the picker layout, 179 a container whose children are refreshed by
// their own tags, 180 a room slot, 181 a category slot ("Category1" to
// "Category5"), 182 a tool slot ("Tool1" to "Tool12"), 186 a custom slot,
// 183 the tool panel and 184 its title button, 210 the message, 211 the
// level dial, 212 the XP bar, 213 to 218 the bars of "Hunger", "Hygiene",
// "Health", "Love", "Fun" and "Energy", 219 the coins. A stat view's label
// is its child tagged 1, its dial or bar sits in its child tagged 2. Slots
// are NQNodes holding a button (tag 2); a button acts by its slot's tag.
// Without the picker, a node carrying "toolId" is a tool counter and its
// button consumes or restocks that tool. GL thread.
#pragma once

#include "framework/view/NQLayerView.h"
#include "framework/view/NQViewController.h"
#include "screens/scenes/MoplinSceneManager.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

class GameCharacterInterface;
class NQControlButton;

namespace engine {
class ProgressTimer;
}

class MoplinDebugPlayerView : public NQLayerViewT<MoplinDebugPlayerView> {};

class MoplinDebugPlayerViewController : public NQViewController {
public:
    static constexpr const char* kLayout = "ccb/PocketkinDebugPlayer.ccbi";
    static constexpr const char* kDefaultAppName = "Mibbi";
    static constexpr float kRefreshSeconds = 1.0f;
    static constexpr float kBarSeconds = 0.5f;
    static constexpr int kMaxCategories = 5;
    static constexpr int kMaxTools = 12;
    // One level step is an XP influence of this size, up or down.
    static constexpr int kLevelStepXp = 100000;

    enum Tag {
        kBackgroundTag = 10,
        kPickerTag = 11,
        kContainerTag = 179,
        kRoomTag = 180,
        kCategoryTag = 181,
        kToolTag = 182,
        kToolPanelTag = 183,
        kToolPanelTitleTag = 184,
        kCustomTag = 186,
        kMessageTag = 210,
        kLevelTag = 211,
        kXpTag = 212,
        kFirstNeedTag = 213, // "Hunger"; then "Hygiene", "Health", "Love", "Fun", "Energy"
        kLastNeedTag = 218,
        kCurrencyTag = 219,
        kLabelTag = 1,
        kButtonTag = 2,
    };

    // Built and initialised, autoreleased; null (logged) when the layout
    // cannot be read.
    static MoplinDebugPlayerViewController* create(GameCharacterInterface& character);

    explicit MoplinDebugPlayerViewController(GameCharacterInterface& character);
    ~MoplinDebugPlayerViewController() override;

    // Registers the handlers, reads the layout, sets up the stat views and
    // the picker, and starts the one-second refresh. False when the layout
    // cannot be read.
    virtual bool init();

    // Stat views ---------------------------------------------------------------------
    void addProgressViews();
    // The tagged node (a direct child, else anywhere below) gets its dial or
    // bar in its child tagged 2; nothing when there is no such node.
    void addSingleProgressView(int tag);
    // The dial or bar added to node; null when it has none.
    static engine::ProgressTimer* getProgressView(engine::Node* node);

    // Refresh ---------------------------------------------------------------------------
    void refreshView();
    void refreshNodeView(engine::Node* node);
    void stopRefresh();

    // Picker ------------------------------------------------------------------------------
    void hideTools();
    void hideCats();
    void roomClicked(engine::Object* sender);
    void catClicked(engine::Object* sender);
    void toolClickedNew(engine::Object* sender);
    void customButtonPressed(engine::Object* sender);
    void consumeOrRestockTool(const std::string& toolId);
    // Sets need to the slot's value for it (limited to 0 to its capacity);
    // adds " need=value" to the message when that changed it.
    void modifyNeedCustom(engine::CCBDynamicProperties* properties, const std::string& need);
    void setMessage(const std::string& text) { m_message = text; }

    // Layout handlers -----------------------------------------------------------------------
    void toolClicked(engine::Object* sender, unsigned event);
    void reset(engine::Object* sender, unsigned event);
    void backToApp(engine::Object* sender, unsigned event);
    void levelUp(engine::Object* sender, unsigned event);
    void levelDown(engine::Object* sender, unsigned event);
    void increaseXP(engine::Object* sender, unsigned event);
    void increaseCurrency(engine::Object* sender, unsigned event);
    void ModifyButtonPressed(engine::Object* sender);

    // Screen hooks ------------------------------------------------------------------------------
    void applyAfterTransActions() override;
    std::string getLocationName() const override { return "MoplinDebugPlayer"; }
    bool isBackgroundMusicOff() const override { return false; }
    GameCharacterInterface* getGameCharacter() override { return &m_character; }

    // State (tests and the host) -------------------------------------------------------------
    const std::string& getMessage() const { return m_message; }
    bool isPickerLayout() const { return m_pickerLayout; }
    const std::string& getSelectedRoom() const { return m_selectedRoom; }
    const std::string& getSelectedCategory() const { return m_selectedCategory; }
    const std::string& getSelectedTool() const { return m_selectedTool; }
    engine::Node* getToolPanel() const { return m_toolPanel; }
    static const std::map<std::string, std::vector<std::string>>& categoriesByRoom();
    // The need a stat view's tag shows; empty for other tags.
    static std::string needForTag(int tag);

private:
    // Steps up (or down) steps levels, one XP influence each.
    void stepLevels(int steps, bool up);
    // The slot named prefix + number anywhere below the root view.
    engine::Node* slot(const std::string& prefix, int number) const;
    // Shows slot with its button titled in the given states.
    static void fillSlot(engine::Node* slot, const std::string& title, unsigned states);
    // The amount a Modify press of type with count applies (and applies it).
    int applyModify(const std::string& type, int count, std::string& suffix);
    void showMessage();

    std::string m_message;
    GameCharacterInterface& m_character;
    MoplinSceneManager m_sceneManager;
    engine::Node* m_toolPanel = nullptr;         // in the view's tree
    NQControlButton* m_toolPanelTitle = nullptr; // in the view's tree
    bool m_pickerLayout = false;
    std::string m_selectedRoom;
    std::string m_selectedCategory;
    std::string m_selectedTool;
    std::map<std::string, std::vector<std::string>> m_categoriesByRoom;
    std::ostringstream m_messageBuilder;
};
