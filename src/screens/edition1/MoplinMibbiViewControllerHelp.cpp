// The first edition's help: each room's help handler, the pointing help
// (a hand from the right tool to the place it is needed, the tool bar
// shifted when the tool is off the view), the bathroom tutorial (washing,
// then drying with the towel) and the playground tutorial's steps and back
// key.
#include "screens/edition1/MoplinMibbiViewController.h"

#include "screens/base/PetScreenSupport.h"

#include "core/log/qvLog.h"
#include "framework/nodes/NQDynamicPositionNode.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/UserDataService.h"
#include "screens/helpers/BabyWantsHelper.h"
#include "screens/minigames/GamesManager.h"

#include <engine/Director.h>
#include <engine/Integer.h>
#include <engine/Scheduler.h>
#include <engine/String.h>

using petscreen::textProperty;

namespace {

constexpr float kHelpRetryDelay = 1.0f;        // seconds after a shift of the tool bar
constexpr float kBathroomTutorialDelay = 2.0f; // seconds after entering the bathroom
constexpr int kHelpfulHungerLimit = 94;        // percent: above it the kitchen needs no help
const char* const kBathroomTutorialKey = "BathroomTutorialStatus";

// Gives the anchor in world coordinates, so that the tool button and its target can be joined by
// one path although they sit under different parents.
engine::Point worldAnchor(engine::Node* node) { return node->convertToWorldSpace(node->getAnchorPointInPoints()); }

// The tutorial has two stored states, "active" and "passed"; saving at once keeps the progress
// with the change.
void storeBathroomTutorial(const char* status) {
    NQS::UserDataService* userData = NQS::UserDataService::instance();
    userData->put(kBathroomTutorialKey, status);
    userData->save();
}

} // namespace

// ---- Running a help ----------------------------------------------------------------------------------

void MoplinMibbiViewController::runHelpAnimation(const std::string& name, engine::Node* node, bool flag) {
    // The help layer is loaded on demand, so loadHelp must come before the timeline that plays on
    // it.
    m_runningHelpAnimation = name;
    loadHelp();
    runAnimation(name, node, flag);
}

void MoplinMibbiViewController::loadHelp() {
    // A room without a help node has nothing to load, and a layer already in is kept. The file
    // follows the room: "kitchen" gives "ccb/CCBs/Scenes/kitchenHelp.ccbi".
    if (m_help == nullptr || roomLayer(m_help) != nullptr) return;
    tryLoadLayer(m_help, "ccb/CCBs/Scenes/" + getCurrentLocation() + "Help.ccbi", -1, false, false);
}

// Brings the bar home and runs the given step again after kHelpRetryDelay, when the buttons have
// had time to move. The flag is set even if the room has no such timeline; otherwise the kitchen's
// step would find the bar away again and come back here at each retry.
void MoplinMibbiViewController::shiftToolsBackForHelp(void (MoplinMibbiViewController::*again)()) {
    if (hasAnimation("toolButtonsShiftBack")) runAnimation("toolButtonsShiftBack");
    m_toolButtonsAtHome = true;
    scheduleHelpRetry(again);
}

// There is one slot for the step to repeat: a newer request replaces the one that was waiting.
void MoplinMibbiViewController::scheduleHelpRetry(void (MoplinMibbiViewController::*step)()) {
    m_helpRetryStep = step;
    scheduleOwn("helpRetry", &MoplinMibbiViewController::helpRetryStep, kHelpRetryDelay);
}

void MoplinMibbiViewController::helpRetryStep() {
    if (m_helpRetryStep == nullptr) return;
    // The flag is up just for the length of the call. It tells runHelpAnimationOnTool to keep its
    // record of shifts already made; left up, it would make the player's next press look like a
    // retry and deny it its own shifts.
    m_helpRetrying = true;
    (this->*m_helpRetryStep)();
    m_helpRetrying = false;
}

// ---- The rooms' help handlers -----------------------------------------------------------------------------

void MoplinMibbiViewController::bedroomHelpPressed(engine::Object*) { runHelpAnimation("bedroomHelp", nullptr, false); }

void MoplinMibbiViewController::diaperHelpPressed(engine::Object*) {
    // A missing first-phase node counts as the second phase.
    const bool phase1 = m_diaperPhase1 != nullptr && m_diaperPhase1->isVisible();
    runHelpAnimation(phase1 ? "diaperHelpPhase1" : "diaperHelpPhase2", nullptr, false);
}

void MoplinMibbiViewController::playgroundHelpPressed(engine::Object*) {
    // A pet that is not in the mood to play gets no help at all, not even the default one.
    if (m_character.isInTheMoodToPlay()) runHelpAnimation("playgroundHelp", nullptr, false);
}

void MoplinMibbiViewController::kitchenHelpPressed(engine::Object*) {
    // The kitchen's help expects the bar on its home page, so a shifted bar is brought back first
    // and this handler's step is repeated.
    if (!m_toolButtonsAtHome) {
        shiftToolsBackForHelp(&MoplinMibbiViewController::kitchenHelpStep);
        return;
    }
    // The order sets what matters most: a dirty mouth is wiped before anything else, then a young
    // pet gets the bottle, and only an older one is judged by its hunger. At 94 percent the food
    // help still runs, at 95 nothing does.
    if (m_character.getSpotLevel("MouthDirt") >= 1) {
        runHelpAnimation("KitchenHelpWipe", nullptr, false);
    } else if (isYoungMode()) {
        runHelpAnimation("KitchenHelpBottle", nullptr, false);
    } else if (m_character.getNeedValueInPercents("Hunger") <= kHelpfulHungerLimit) {
        // With a panel open the help points into the panel, otherwise at the tool bar.
        runHelpAnimation(isCategoryOpen() ? "KitchenHelpCategory" : "KitchenHelpTool", nullptr, false);
    }
}

void MoplinMibbiViewController::dressupHelpPressed(engine::Object*) {
    // The open panel is tested before the bar, unlike in the kitchen: its help does not depend on
    // where the bar stands.
    if (isCategoryOpen()) {
        runHelpAnimation("dressupHelpCategory", nullptr, false);
    } else if (m_toolButtonsAtHome) {
        runHelpAnimation("dressupHelpTool", nullptr, false);
    } else {
        shiftToolsBackForHelp(&MoplinMibbiViewController::dressupHelpStep);
    }
}

void MoplinMibbiViewController::clinicHelpPressed(engine::Object*) { runClinicHelpAnimation(); }

void MoplinMibbiViewController::bathroomHelpPressed(engine::Object*) { runBathRoomHelpAnimation(); }

// The order of the list is the order of healing. Since the last argument is false, the default
// tool stays unused: with no injury to treat, the default help is asked for instead.
void MoplinMibbiViewController::runClinicHelpAnimation() {
    runHelpAnimationByToolPriority("clinicHelp", {"Tweezers", "Bandage", "Polidin", "Lice"}, "Tweezers",
                                   &MoplinMibbiViewController::runClinicHelpAnimation, false);
}

void MoplinMibbiViewController::runBathRoomHelpAnimation() {
    // The order is that of a bath: soap, shampoo, rinse, dry. The first of these with something
    // left to do is pointed out.
    const std::vector<std::string> tools = {"Sponge", "Shampoo", "WaterTap", "Towel"};
    const bool tutorial = !isBathroomTutorialCompleted();
    if (tutorial) {
        // During the tutorial each tool put back starts the next help through
        // onBathroomToolBackInPlace, so the player is led from tool to tool until the towel is
        // done.
        for (const std::string& tool : tools) {
            const std::string name = tool + ".backInPlace";
            subscribeOwn(name.c_str(), &MoplinMibbiViewController::onBathroomToolBackInPlace);
        }
    }
    // The tutorial flag doubles as useDefault: during the tutorial a bath with nothing to point at
    // still shows the sponge, later it falls back to the default help.
    runHelpAnimationByToolPriority("bathroomHelp", tools, "Sponge",
                                   &MoplinMibbiViewController::runBathRoomHelpAnimation, tutorial);
}

// ---- The pointing help --------------------------------------------------------------------------------------

void MoplinMibbiViewController::runHelpAnimationByToolPriority(const std::string& name,
                                                               const std::vector<std::string>& toolIds,
                                                               const std::string& defaultToolId,
                                                               void (MoplinMibbiViewController::*retryStep)(),
                                                               bool useDefault) {
    // Takes the first tool in the list that has an active target: if both "Bandage" and "Lice"
    // have one, the hand starts from the bandage. The retry step is handed through, because after
    // a shift of the bar the whole choice is made again.
    if (name.empty() || toolIds.empty()) return;
    for (const std::string& toolId : toolIds) {
        engine::Node* target = getToolActiveTarget(toolId);
        if (target == nullptr) continue;
        // The button is there: getToolActiveTarget gives a target only when it has found this
        // button in m_tools.
        runHelpAnimationOnTool(name, NQLayer::getChildByProperty(m_tools, "toolId", toolId), target, retryStep);
        return;
    }
    if (!useDefault) {
        notify("DefaultHelpAnimation");
        return;
    }
    // The default tool is shown without asking whether its place needs it: the first id in
    // "toolTargetIds" is used as it stands. A missing button, an empty list or a target that is
    // not in the view ends the help silently.
    engine::Node* button = m_tools != nullptr ? NQLayer::getChildByProperty(m_tools, "toolId", defaultToolId) : nullptr;
    if (button == nullptr) return;
    engine::CCBDynamicProperties* props = petscreen::propertiesOf(button);
    const std::vector<std::string> targets =
        props != nullptr ? props->getStringsProperty("toolTargetIds", ',') : std::vector<std::string>();
    if (targets.empty() || targets.front().empty()) return;
    engine::Node* target = NQLayer::getChildByProperty(getView(), "targetId", targets.front());
    if (target != nullptr) runHelpAnimationOnTool(name, button, target, retryStep);
}

void MoplinMibbiViewController::runHelpAnimationOnTool(const std::string& name, engine::Node* toolButton,
                                                       engine::Node* target,
                                                       void (MoplinMibbiViewController::*retryStep)()) {
    // Works out whether the button can be seen, shifts the bar if it cannot, and draws the hand
    // only once the button needs no further shift. It may therefore run up to three times for one
    // request, the later runs coming through helpRetryStep.
    if (toolButton == nullptr || target == nullptr || getView() == nullptr) return;
    // A new request may shift the bar once each way; its retries may not
    // shift it again.
    if (!m_helpRetrying) {
        m_helpShiftedOut = false;
        m_helpShiftedBack = false;
    }
    loadHelp();
    auto* hand = NQLayer::getFirstChildOfType<NQDynamicPositionNode>(m_help);
    // With a view 1024 wide and the bar at home, a button at x 1100 asks for a shift out. If the
    // retry finds it at 300, the hand is drawn; at -50 the bar is shifted back. Should the button
    // then be at 1100 again, the shift out is already used up and the default help takes over,
    // which keeps the retries from going on forever.
    const engine::Point from = worldAnchor(toolButton);
    const float width = getView()->getContentSize().width;
    const bool shiftOut = m_toolButtonsAtHome && from.x > width;
    const bool shiftBack = !m_toolButtonsAtHome && from.x < 0;
    if (shiftOut || shiftBack) {
        // The reference picks the record for this direction, so that the test and the mark below
        // serve both ways.
        bool& shifted = shiftOut ? m_helpShiftedOut : m_helpShiftedBack;
        if (shifted) {
            // Off the view on both pages of the bar.
            notify("DefaultHelpAnimation");
            return;
        }
        shifted = true;
        const char* shift = shiftOut ? "toolButtonsShift" : "toolButtonsShiftBack";
        if (hasAnimation(shift)) runAnimation(shift);
        // The page is recorded at once, though the timeline is only starting; the retry measures
        // the button anew after the delay.
        m_toolButtonsAtHome = !shiftOut;
        scheduleHelpRetry(retryStep);
        return;
    }
    // The hand is checked only after the shifts, since they can do without it. A room whose help
    // layer has none gets a log entry and no timeline.
    if (hand == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "MoplinMibbiViewController::runHelpAnimationOnTool: %s has no hand",
              getCurrentLocation().c_str());
        return;
    }
    // The path has to be set before the timeline starts, because the hand's positions depend on
    // where tool and target are at this moment.
    hand->setWorldPoints({from, worldAnchor(target)});
    m_runningHelpAnimation = name;
    runAnimation(name, nullptr, true);
}

void MoplinMibbiViewController::launchAutoHelp() {
    // The automatic help stays quiet during the playground tutorial, which does its own pointing.
    if (isPlaygroundTutorialRunning()) return;
    MoplinViewController::launchAutoHelp();
}

// ---- The bathroom tutorial ------------------------------------------------------------------------------------

void MoplinMibbiViewController::setBathroomTutorialActive() { storeBathroomTutorial("active"); }

void MoplinMibbiViewController::setBathroomTutorialCompleted() { storeBathroomTutorial("passed"); }

bool MoplinMibbiViewController::isBathroomTutorialCompleted() {
    // Only "active" counts as unfinished, so the tutorial has to be switched on by
    // setBathroomTutorialActive before any of its steps run.
    return NQS::UserDataService::instance()->get(kBathroomTutorialKey) != "active";
}

void MoplinMibbiViewController::activateInGameTutorials() {
    // The bathroom tutorial is started anew even if it was passed before, unlike the playground
    // one.
    setBathroomTutorialActive();
    // A playground tutorial already passed stays passed: the stored progress
    // is the player's.
    if (playgroundTutorialStatus() != "passed") setPlaygroundTutorialActive();
}

void MoplinMibbiViewController::onBathroomEnter(const NQS::NotificationData&) {
    if (isBathroomTutorialCompleted()) return;
    // The first help waits a little after the entry. The towel's notification is subscribed here
    // as well, because it is what ends the tutorial.
    scheduleOwn("bathroomHelpPressed", &MoplinMibbiViewController::bathroomHelpStep, kBathroomTutorialDelay);
    subscribeOwn("Towel.allvisited", &MoplinMibbiViewController::onTowelAllVisited);
}

// Drying is the last step of the bath, so the towel having been everywhere completes the tutorial;
// the returns of tools that follow then find it completed and start no more help.
void MoplinMibbiViewController::onTowelAllVisited(const NQS::NotificationData&) { setBathroomTutorialCompleted(); }

void MoplinMibbiViewController::onBathroomToolBackInPlace(const NQS::NotificationData&) {
    if (isBathroomTutorialCompleted()) return;
    // The tool and the screen both tell a return: one help a frame.
    const std::uint64_t frame = engine::Director::instance().getTotalFrames();
    // The separate flag is needed for the first call: the frame number alone cannot tell "never
    // ran" from a run in a frame with the same number.
    if (m_bathroomHelpRan && frame == m_bathroomHelpFrame) return;
    m_bathroomHelpRan = true;
    m_bathroomHelpFrame = frame;
    // The handler does not use its sender, so null will do.
    bathroomHelpPressed(nullptr);
}

// ---- The playground tutorial ------------------------------------------------------------------------------------

void MoplinMibbiViewController::playgroundTutorialStep() {
    // While a mini game runs, the step does no more than note the coins. The field also marks the
    // stage: -1 means that no game has been noted yet, any other amount that the player comes back
    // from one.
    if (m_gamesManager->isMiniGameRunning() && !m_miniGamePopupClosing) {
        m_playgroundTutorialCoins = m_character.getCurrencyAmount();
        notify("playgroundTutorial.miniGame");
        return;
    }
    // Looked up through a lambda because it is needed twice: to see whether the want is already on
    // the blocker, and again after showBabyWants has made it.
    const auto playgroundWant = [this]() -> engine::Node* {
        auto* wants = dynamic_cast<NQSubLayer*>(NQLayer::getChildByProperty(m_touchBlocker, "name", "BabyWants"));
        if (wants == nullptr) return nullptr;
        return dynamic_cast<NQPressableNode*>(NQLayer::getChildByProperty(wants, "location", "playground"));
    };
    if (playgroundWant() != nullptr) {
        activateTouchBlocker();
    } else {
        // A want layer outside the blocker is unloaded first; the tutorial shows its own want on
        // the blocker. The hand is loaded after the want it accompanies.
        if (m_babyWants != nullptr) tryUnloadLayer(m_babyWants, "BabyWants");
        tryLoadLayer(m_touchBlocker, "ccb/CCBs/tutorial/playgroundTutorial.ccbi", 1, false, false);
        showBabyWants("playground", true);
        tryLoadLayer(m_touchBlocker, "ccb/CCBs/tutorial/playgroundTutorialHand.ccbi", 4, false, false);
        // The want on the blocker gets no execution delay, so that a press during the tutorial
        // takes effect at once.
        if (auto* want = dynamic_cast<NQPressableNode*>(playgroundWant())) want->setProperty("executionDelay", 0.0f);
    }
    notify("playgroundTutorial.start");
    // Outside the playground the step ends here, with the player asked to follow the want; the
    // later stages need the playground itself.
    if (getCurrentLocation() != "playground") {
        setPlaygroundTutorialStarted();
        notify("playgroundTutorial.wants");
        return;
    }
    activateTouchBlocker();
    m_babyWantsHelper->closeBabyWants();
    // Before a game the player is shown the currency, after it the final part. With 120 coins
    // noted, for example, the field is no longer -1 and the coin display is made visible for the
    // ending.
    if (m_playgroundTutorialCoins == -1) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::Integer::create(m_character.getCurrencyAmount()), "currency");
        notify("playgroundTutorial.currency", payload);
    } else {
        if (m_currencyParent != nullptr) m_currencyParent->setVisible(true);
        notify("playgroundTutorial.final");
    }
}

bool MoplinMibbiViewController::handleBackPressedOnPlaygroundTutorial() {
    NQLayer* view = getView();
    // The popup counts as open by where it stands, not by its visibility flag.
    auto* stork =
        dynamic_cast<NQNode*>(view != nullptr ? NQLayer::getChildByProperty(view, "name", "allStork") : nullptr);
    bool inView = false;
    if (stork != nullptr) {
        // A node's position is given in its parent's coordinates, so it is converted before it is
        // compared with the view's box; without a parent it is taken as it is.
        const engine::Point world = stork->getParent() != nullptr
                                        ? stork->getParent()->convertToWorldSpace(stork->getPosition())
                                        : stork->getPosition();
        inView = view->boundingBox().containsPoint(world);
    }
    // Both conditions are needed: a popup out of the view, or no tutorial under way, leaves the
    // key to its ordinary use. True means that the press was used up here.
    if (inView && (isPlaygroundTutorialRunning() || isPlaygroundTutorialRunningAfterGame())) {
        backPressedOnPlaygroundTutorial();
        qvLog(QvLogLevel::Debug, "QV", "tutorialPopupInView=%s", "true");
        return true;
    }
    qvLog(QvLogLevel::Debug, "QV", "tutorialPopupInView=%s", "false");
    return false;
}

void MoplinMibbiViewController::backPressedOnPlaygroundTutorial() {
    // The order repeats the stages of playgroundTutorialStep: not yet in the playground, back from
    // a game, and otherwise the part in between, so that back closes the popup belonging to the
    // current stage.
    if (getCurrentLocation() != "playground") {
        notify("playgroundTutorial.start.back");
        return;
    }
    if (m_playgroundTutorialCoins != -1) {
        notify("playgroundTutorialFinal.pressed");
        return;
    }
    engine::Node* text = NQLayer::getChildByProperty(m_touchBlocker, "name", "playText2");
    // A text scaled to zero width cannot be seen although it is flagged visible, so the scale is
    // tested too. It decides whether the currency popup or the tools popup is up.
    const bool shown = text != nullptr && NQLayer::isVisibleIncludingParents(text) && text->getScaleX() != 0;
    notify(shown ? "playgroundTutorial.currency.back" : "playgroundTutorial.tools.back");
}
