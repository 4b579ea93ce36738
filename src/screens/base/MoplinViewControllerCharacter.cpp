// The pet: visual state, animations and idle animations; sleep, spots,
// click-for-coins and flying rewards; baby wants.
#include "screens/base/MoplinViewController.h"

#include "core/log/qvLog.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/sprites/NQSprite.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "framework/view/NodeRef.h"
#include "framework/widgets/NQProgressBar.h"
#include "model/GameCharacterInterface.h"
#include "screens/helpers/BabyWantsHelper.h"
#include "screens/minigames/GamesManager.h"
#include "screens/nodes/InfluenceSprite.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Dictionary.h>
#include <engine/Layer.h>
#include <engine/Scheduler.h>
#include <engine/String.h>
#include <engine/TextureCache.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

// A pending idle animation follows almost at once; one picked by the model waits the longer
// kIdleDelay.
constexpr float kIdleDelayWithPending = 0.1f;
constexpr float kIdleDelay = 1.0f;
constexpr float kSleepDelay = 1.0f;
constexpr float kTutorialAfterAttachDelay = 2.0f;
constexpr float kTouchedRewardDelay = 0.5f;
constexpr float kRewardDelay = 1.0f;
constexpr int kRewardZOrder = 3000;
constexpr float kWantsPressMoveDelay = 1.0f;
constexpr float kWantsUnloadDelay = 0.5f;
constexpr float kNeedFullWantsDelay = 2.0f;
constexpr std::uint8_t kWantsDialogOpacity = 130;
constexpr int kWantsDialogZOrder = 3;
// Used in both directions: changeVisualState sends it, and animationDidComplete recognises by it
// the timeline whose end attaches the new state. The two must stay equal, or the layer would not
// be attached when that timeline ends.
constexpr const char* kAnyStateEnter = "character.anystate.enter";
constexpr const char* kWantsLayer = "BabyWants";

// A null node, a node without dynamic properties, a missing property and a null text all give an
// empty string, so callers need no null test and treat empty as absent.
std::string stringProperty(engine::Node* node, const std::string& name) {
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(node);
    if (store == nullptr || !store->hasProperty(name)) return {};
    engine::String* text = store->getCCStringProperty(name);
    return text != nullptr ? text->text() : std::string();
}

// The direct child of parent whose "name" property is name; null if none.
engine::Node* childNamed(engine::Node* parent, const std::string& name) {
    if (parent == nullptr) return nullptr;
    for (engine::Node* child : parent->getChildren()) {
        if (stringProperty(child, "name") == name) return child;
    }
    return nullptr;
}

// State 3 gives "characterState3", the "name" property under which that state's layer is looked up
// below m_characterNode.
std::string characterStateName(int state) { return "characterState" + std::to_string(state); }

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        if (!out.empty()) out += ",";
        out += name;
    }
    return out;
}

// The integer under key (payloads carry numbers as text); nullopt when the
// payload has no such value.
std::optional<int> payloadInt(const NQS::NotificationData& data, const char* key) {
    if (data.dictionary == nullptr) return std::nullopt;
    auto* text = dynamic_cast<engine::String*>(data.dictionary->objectForKey(key));
    if (text == nullptr) return std::nullopt;
    return text->intValue();
}

// Values travel as text, so callers convert numbers first.
void postAnalytics(MoplinViewController& screen, const std::vector<std::pair<const char*, std::string>>& fields) {
    engine::Dictionary* event = engine::Dictionary::create();
    for (const auto& [key, value] : fields) event->setObject(engine::String::create(value), key);
    screen.postNotification("logAnalyticsEvent", event);
}

} // namespace

// ---- Timelines --------------------------------------------------------------------------------------

int MoplinViewController::nonInterruptableAnimationsRunningCount() {
    // The list may name timelines the loaded layouts do not have; hasAnimation is asked first so
    // that those are passed over.
    int running = 0;
    for (const std::string& name : m_nonInterruptableAnimations) {
        if (hasAnimation(name) && isAnimationRunning(name)) ++running;
    }
    return running;
}

// Returns false for an unknown timeline, for one already running, and for one that would disturb a
// non-interruptable timeline on the pet. When a node is given, the already-running test and the
// reset of colliding timelines are both skipped.
bool MoplinViewController::runAnimation(const std::string& name, engine::Node* node, bool flag) {
    if (!hasAnimation(name)) return false;
    if (node == nullptr && isAnimationRunning(name)) return false;

    engine::Node* layer = getLayerForAnimation(name);
    const bool nonInterruptable = std::find(m_nonInterruptableAnimations.begin(), m_nonInterruptableAnimations.end(),
                                            name) != m_nonInterruptableAnimations.end();
    // This applies to layers directly under m_characterNode. Timelines of the header or a room
    // still start, and so does a timeline that is itself in the non-interruptable list.
    if (layer != nullptr && m_characterNode != nullptr && layer->getParent() == m_characterNode && !nonInterruptable &&
        nonInterruptableAnimationsRunningCount() > 0) {
        qvLog(QvLogLevel::Debug, "QV", "ANIMATION %s refused: a non-interruptable timeline runs", name.c_str());
        return false;
    }

    // Taken before the reset so the log can show what changed: if "blink" and "wave" run and the
    // reset stops "wave", the text is " [blink,wave -> blink]". The result of the reset serves
    // this log line and nothing else.
    const std::vector<std::string> before =
        layer != nullptr ? getAnimationsRunningOnLayer(layer) : std::vector<std::string>();
    bool reset = false;
    if (node == nullptr && layer != nullptr) reset = resetCollidingAnimations(name, layer, false);

    std::string running;
    if (!before.empty()) {
        running = " [" + joined(before);
        if (reset) running += " -> " + joined(getAnimationsRunningOnLayer(layer));
        running += "]";
    }
    qvLog(QvLogLevel::Debug, "QV", "ANIMATION %s%s\n", name.c_str(), running.c_str());
    return NQViewController::runAnimation(name, node, flag);
}

void MoplinViewController::animationWillStart(const std::string& name) {
    const bool nonInterruptable = std::find(m_nonInterruptableAnimations.begin(), m_nonInterruptableAnimations.end(),
                                            name) != m_nonInterruptableAnimations.end();
    // Sent when the count is exactly 1, so a second timeline that overlaps the first does not
    // announce the block again. animationDidComplete handles the other end, when the count is back
    // to 0.
    if (nonInterruptable && nonInterruptableAnimationsRunningCount() == 1) notify("blockLocationChange.start");
}

void MoplinViewController::animationDidComplete(const std::string& name) {
    const std::string notification = notificationForAnimation(name);
    qvLog(QvLogLevel::Debug, "QV", "%s %s (%s)", "animationDidComplete", name.c_str(), notification.c_str());

    const bool nonInterruptable = std::find(m_nonInterruptableAnimations.begin(), m_nonInterruptableAnimations.end(),
                                            name) != m_nonInterruptableAnimations.end();
    if (nonInterruptable && nonInterruptableAnimationsRunningCount() == 0) allNonInterruptableAnimationsDidComplete();

    if (name == m_lastIdleAnimation) m_lastIdleAnimation.clear();

    // Taken out first: a callback may register new ones for the next end.
    std::vector<AnimationCallback> callbacks;
    auto range = m_animationCallbacks.equal_range(name);
    for (auto it = range.first; it != range.second; ++it) callbacks.push_back(it->second);
    // The entries leave the map before the first callback runs; otherwise a callback that
    // registers again under the same name would have its new entry erased with the old ones.
    m_animationCallbacks.erase(range.first, range.second);
    for (AnimationCallback& entry : callbacks) {
        (entry.target->*entry.callback)(entry.argument);
        // Balances the retain calls in addAnimationCallback. A registration is used up by one end
        // of its timeline; to be called again, the target must register again.
        engine::safeRelease(entry.target);
        engine::safeRelease(entry.argument);
    }

    if (name == "headerEnter") onHeaderEnterTransitionDidFinish();

    if (notification == kAnyStateEnter) {
        // The pending flag is shared with changeVisualState: whichever of the two finishes the
        // change clears it, so "character.anystate.changed" goes out once for a change.
        attachCharacterVisualState(true);
        if (m_stateChangeNotificationPending) {
            m_stateChangeNotificationPending = false;
            notify("character.anystate.changed");
        }
    } else if (notification == "babyWants.exit") {
        scheduleOnce("unloadBabyWants", &MoplinViewController::unloadBabyWants, kWantsUnloadDelay);
        // The blocker stays up in one case: in the playground while its tutorial is unfinished.
        // The layer itself goes half a second later, through unloadBabyWants.
        if (!(getCurrentLocation() == "playground" && !isPlaygroundTutorialCompleted())) onDeactivateTouchBlocker();
    }
}

void MoplinViewController::completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager,
                                                           const std::string& name) {
    NQViewController::completedAnimationSequenceNamed(manager, name);
    notifyAnimation("." + getCurrentLocation() + ".end", manager, name, nullptr);
}

// Target and argument are retained until the timeline ends, so the caller may let go of them.
// Several callbacks can wait under one name; a null target or callback is ignored and nothing is
// retained.
void MoplinViewController::addAnimationCallback(const std::string& name, engine::Object* target,
                                                void (engine::Object::*callback)(engine::Object*),
                                                engine::Object* argument) {
    if (target == nullptr || callback == nullptr) return;
    target->retain();
    if (argument != nullptr) argument->retain();
    m_animationCallbacks.emplace(name, AnimationCallback{target, callback, argument});
}

// ---- Visual state -----------------------------------------------------------------------------------

void MoplinViewController::changeVisualState() {
    // A change runs in three steps: the new layer is loaded into m_pendingVisualStateLayer, the
    // change is announced, and attachCharacterVisualState swaps the layers, either at the end of a
    // timeline or at once. While m_visualStateChanging is set, further calls return here, so a
    // state reached meanwhile waits for a later call.
    const int state = m_character.getVisualState();
    if (state == m_visualState || m_visualStateChanging) return;

    m_visualStateChanging = true;
    m_previousVisualState = m_visualState;
    m_visualState = state;

    if (NQLayer* view = getView(); view != nullptr && childNamed(view, "profile") != nullptr) {
        runAnimation("profileDialogClose");
    }
    // A previous state of 0 or less means there was none. The first state is therefore attached
    // directly, without notifications, popup or analytics event.
    if (m_previousVisualState > 0) {
        auto* old = dynamic_cast<NQSubLayer*>(childNamed(m_characterNode, characterStateName(m_previousVisualState)));
        // The old layer is stopped here but stays a child until attachCharacterVisualState unloads
        // it, so the pet's node is not left empty while the enter timeline plays.
        if (old != nullptr && old->isRunning()) old->onExit();
    }

    loadCharacterVisualState();
    if (m_pendingVisualStateLayer == nullptr) {
        // Nothing to attach: the change ends here, or it would hold every
        // room change and the home dialog for good.
        qvLog(QvLogLevel::Error, "QV", "changeVisualState: visual state %d could not be loaded", state);
        m_visualStateChanging = false;
        return;
    }

    if (m_previousVisualState > 0) {
        // Set before notifying, because a timeline may end during the calls below and must find
        // the flag. Going from state 2 to 3 sends "character.anystate.enter",
        // "character.state2.exit" and "character.state3.enter", in that order.
        m_stateChangeNotificationPending = true;
        notify(kAnyStateEnter);
        notify("character.state" + std::to_string(m_previousVisualState) + ".exit");
        notify("character.state" + std::to_string(state) + ".enter");
        qvServices::PopupsMgr::instance()->showPopup(qvServices::PopupsMgr::ACTION_SCENE, 5);
        postAnalytics(*this, {{"eventName", "Visual_State_Changed"}, {"Visual_State_Number", std::to_string(state)}});

        // The layouts answer with a timeline whose end attaches the state;
        // when none started, it is attached now.
        bool answered = false;
        for (const auto& [running, target] : getRunningAnimations()) {
            if (notificationForAnimation(running) == kAnyStateEnter) answered = true;
        }
        // m_visualStateChanging is tested too, since the attachment may already have happened
        // inside the notifications, leaving no running timeline to find.
        if (!answered && m_visualStateChanging) {
            attachCharacterVisualState(true);
            if (m_stateChangeNotificationPending) {
                m_stateChangeNotificationPending = false;
                notify("character.anystate.changed");
            }
        }
    } else {
        attachCharacterVisualState(true);
    }

    if (getCurrentLocation() == "bathroom") notify("undressCharacter");
}

void MoplinViewController::loadCharacterVisualState() {
    // A waiting layer is kept unless another child already carries the current state's name. In
    // that case the child is removed, the waiting layer released and a new one loaded.
    if (m_pendingVisualStateLayer != nullptr) {
        engine::Node* stale = childNamed(m_characterNode, characterStateName(m_visualState));
        if (stale == nullptr || stale == m_pendingVisualStateLayer) return;
        stale->removeFromParent(false);
        engine::safeRelease(m_pendingVisualStateLayer);
        m_pendingVisualStateLayer = nullptr;
    }
    engine::Layer* layer = newLayer(getVisualStateFileName(m_visualState), true, false);
    if (layer != nullptr) {
        // This reference keeps the layer alive while it waits outside the node tree;
        // attachCharacterVisualState gives it up.
        layer->retain();
        m_pendingVisualStateLayer = layer;
    }
    if (getCurrentLocation() == "bathroom") notify("undressCharacter");
}

void MoplinViewController::attachCharacterVisualState(bool reloadSpots) {
    if (m_pendingVisualStateLayer == nullptr) return;
    if (m_previousVisualState > 0 && m_characterNode != nullptr) {
        // The old layer goes before the new one comes, because runIdleAnimationAfterDelay takes
        // the first child of m_characterNode for the current state.
        tryUnloadLayer(m_characterNode, characterStateName(m_previousVisualState));
    }
    engine::Node* layer = m_pendingVisualStateLayer;
    // Cleared before the layer is added and the notifications go out, so a nested call returns at
    // the first test instead of attaching the same layer twice.
    m_pendingVisualStateLayer = nullptr;
    if (m_characterNode != nullptr) m_characterNode->addChild(layer);
    // Comes after addChild, so the parent can take its own hold first. Without a pet node, this
    // simply drops the loaded layer.
    layer->release();

    if (getCurrentLocation() == "bathroom") notify("undressCharacter");
    notify(getCurrentLocation() + ".visualStateChanged");
    // Has to follow the unloading above, since textures still held by the old state's layer do not
    // count as unused.
    engine::TextureCache::instance().removeUnusedTextures();
    if (reloadSpots) m_character.reloadSpots();

    // Lowered after the notifications and the spot reload, so a changeVisualState call made from
    // within them is turned away.
    m_visualStateChanging = false;

    // A pet that has reached the playground's level with the tutorial still open gets it now: the
    // end of a room change is replayed after two seconds.
    if (m_character.getCurrentLevel() >= m_character.getLocationRequiredLevel("playground") &&
        !isPlaygroundTutorialCompleted()) {
        setRunPlaygroundTutorial(true);
        scheduleOnce("onLocationChangeEnded", &MoplinViewController::onLocationChangeEnded, kTutorialAfterAttachDelay);
    }
}

// ---- Idle animations ----------------------------------------------------------------------------------

bool MoplinViewController::runIdleAnimation() {
    qvLog(QvLogLevel::Debug, "QV", "runIdleAnimation");
    scheduleOnce("runIdleAnimationAfterDelay", &MoplinViewController::runIdleAnimationAfterDelay,
                 getPendingIdleAnimation().empty() ? kIdleDelay : kIdleDelayWithPending);
    return true;
}

void MoplinViewController::runIdleAnimationAfterDelay() {
    // A pending idle takes precedence over the model's choice. The mood stays empty then, so no
    // mood change is recorded for it.
    std::string name = getPendingIdleAnimation();
    std::string mood;
    if (name.empty()) name = m_character.getIdleAnimation(mood);

    // Done before the tests below, so a changed mood is recorded even when the idle animation
    // cannot start; an unchanged one is not sent again.
    if (!mood.empty() && mood != m_lastMood) {
        m_lastMood = mood;
        postAnalytics(*this, {{"eventName", "Mood_Changed"}, {"Mood_Name", mood}});
    }

    if (name.empty() || m_characterNode == nullptr || m_characterNode->getChildrenCount() == 0) return;
    if (!m_characterNode->isVisible() || m_gamesManager->isMiniGameRunning()) return;
    engine::Node* state = m_characterNode->getChildren().front();
    if (!state->isRunning() || nonInterruptableAnimationsRunningCount() > 0) return;
    // With true as the last argument, a positive answer makes the idle animation give way, whereas
    // runAnimation passes false and carries on.
    if (resetCollidingAnimations(name, state, true)) return;

    // The pending name is dropped once the tests above have passed, so an idle animation held back
    // by one of them remains for the next attempt.
    setPendingIdleAnimation("");
    m_lastIdleAnimation = name;
    runAnimation(name, nullptr, false);
}

// ---- Sleep --------------------------------------------------------------------------------------------

void MoplinViewController::handleSleepingMode(const std::string& name, const NQS::NotificationData&) {
    // Switching the lamp or the mobile off puts the pet to sleep one second later, and the
    // opposite switches cancel that step. Lamp off and on again within the second: the step is
    // removed and exitSleepingMode returns at its first test, as the pet never slept.
    if (name == "NotifLampOff") {
        consumeTool("SleepModePerSec", 1);
        m_babyWantsHelper->closeBabyWants();
        scheduleOnce("enterSleepingMode", &MoplinViewController::enterSleepingMode, kSleepDelay);
    } else if (name == "NotifMobileOn" || name == "lightsOff") {
        engine::Node* mobile =
            getView() != nullptr ? NQLayer::getChildByProperty(getView(), "toolButtonId", "Mobile") : nullptr;
        // A refused touch ends the handling before the tool is consumed or sleep is scheduled. If
        // the view has no such button, the test is skipped and the switch still works.
        if (mobile != nullptr && !notifyToolTouched(mobile, "Mobile", false)) return;
        notify("NotifMobileRun");
        consumeTool("Mobile", 1);
        m_babyWantsHelper->closeBabyWants();
        scheduleOnce("enterSleepingMode", &MoplinViewController::enterSleepingMode, kSleepDelay);
        pauseBackgroundMusic();
    } else if (name == "NotifLampOn" || name == "NotifMobileOff" || name == "lightsOn") {
        // A switch turned back before the pet fell asleep: it stays awake.
        unscheduleStep("enterSleepingMode");
        exitSleepingMode();
    } else if (name == "alarmClock.pressed") {
        unscheduleStep("enterSleepingMode");
        if (m_character.isInSleepingMode()) exitSleepingMode();
    }
}

void MoplinViewController::enterSleepingMode() {
    // Taken before sleeping mode starts, as the base from which exitSleepingMode works out the
    // Energy gained.
    m_energyAtSleepStart = m_character.getNeedValue("Energy");
    m_character.setSleepingMode(true);
}

bool MoplinViewController::exitSleepingMode() {
    if (!m_character.isInSleepingMode()) return false;
    consumeTool("SleepModePerSecOff", 1);
    m_character.setSleepingMode(false);
    const int gained = m_character.getNeedValue("Energy") - m_energyAtSleepStart;
    // The pet earns as much XP as the Energy it regained.
    if (gained > 0) m_character.createInfluence("xp", gained);
    resumeBackgroundMusic();
    // handleSleepingMode answers to this name as well. Sleeping mode is already off by now, so the
    // extra pass ends at the first test of this method instead of repeating the wake-up.
    notify("lightsOn");
    m_babyWantsHelper->launchBabyWants(true, false);
    return true;
}

// ---- Spots --------------------------------------------------------------------------------------------

void MoplinViewController::activateSpots() { m_character.activateSpots(); }

// The bathroom and the clinic are left out of the periodic call; onEnterForeground uses
// activateSpots directly and makes no such exception.
void MoplinViewController::activateSpotsPeriodic() {
    const std::string location = getCurrentLocation();
    if (location == "bathroom" || location == "clinic") return;
    activateSpots();
}

void MoplinViewController::onActivateSpot(const NQS::NotificationData& data) {
    if (std::optional<std::string> spotId = payloadText(data, "spotId", "onActivateSpot")) notifySpot(*spotId);
}

// Two notifications let a layout react to the spot in general or to one level of it: "Mud" at
// level 2 gives "showMud" and "showMud2".
void MoplinViewController::notifySpot(const std::string& spotId) {
    notify("show" + spotId);
    notify("show" + spotId + std::to_string(m_character.getSpotLevel(spotId)));
}

// ---- Coins from touches --------------------------------------------------------------------------------

void MoplinViewController::characterBodyPressed(engine::Object*) {
    const int value = m_character.getClickForCoinValue();
    if (value <= 0 || !isPlaygroundTutorialCompleted()) return;
    // Must be set before the currency is generated: onCreateInfluence takes the flag for the
    // reward that follows and gives it size 1.
    m_influenceSizeOverride = true;
    m_character.generateCurrency("", value, kConsumeAllDeferred);
}

void MoplinViewController::generateCoinsForTouchedNode(engine::Node* node) {
    if (!isPlaygroundTutorialCompleted() || node == nullptr) return;
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(node);
    if (store == nullptr || !store->hasProperty("coins")) return;
    // Makes the coins start from the touched node instead of m_influenceDepartureNode.
    // onCreateInfluence uses it for one reward and clears it.
    m_oneShotDepartureNode = node;
    m_influenceSizeOverride = true;
    m_character.generateCurrency("", store->getIntProperty("coins"), kConsumeAllDeferred);
}

void MoplinViewController::onGenerateCoins(const NQS::NotificationData& data) {
    if (data.dictionary == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "MoplinViewController::onGenerateCoins: no payload; ignored");
        return;
    }
    // The object itself wins over an id. If neither yields a node, generateCoinsForTouchedNode
    // returns on the null.
    engine::Node* node = dynamic_cast<engine::Node*>(data.dictionary->objectForKey("toolObj"));
    // A node named by id: a stale or malformed id resolves to null (logged).
    if (node == nullptr) node = NodeRef::find(data.dictionary, "node");
    generateCoinsForTouchedNode(node);
}

// ---- Flying rewards -------------------------------------------------------------------------------------

NQSprite* MoplinViewController::getInfluenceSprite(const std::string& influenceeId) const {
    // Matched by substring with "xp" first, so an id holding both words counts as XP. For other
    // ids the null result makes onCreateInfluence apply the influence without a flight.
    if (influenceeId.find("xp") != std::string::npos) return m_xpInfluence;
    if (influenceeId.find("currency") != std::string::npos) return m_currencyInfluence;
    return nullptr;
}

void MoplinViewController::onCreateInfluence(const NQS::NotificationData& data) {
    const std::optional<int> influenceId = payloadInt(data, "influenceId");
    const std::optional<std::string> influenceeId = payloadText(data, "influenceeId", "onCreateInfluence");
    if (!influenceId || !influenceeId) {
        qvLog(QvLogLevel::Error, "QV", "MoplinViewController::onCreateInfluence: no \"influenceId\"; ignored");
        return;
    }
    const int value = payloadInt(data, "influenceValue").value_or(0);

    NQSprite* image = getInfluenceSprite(*influenceeId);
    engine::Node* departure = m_influenceDepartureNode;
    float delay = kRewardDelay;
    // A reward from a touched node waits 0.5 s, others 1 s. The pointer is cleared as it is taken,
    // so the next reward starts from the usual place again.
    if (m_oneShotDepartureNode != nullptr) {
        departure = m_oneShotDepartureNode;
        m_oneShotDepartureNode = nullptr;
        delay = kTouchedRewardDelay;
    }
    // Both one-shots belong to this reward, whether it flies or not.
    const bool smaller = m_influenceSizeOverride;
    m_influenceSizeOverride = false;
    // A payload size of 3 stays 3 for an ordinary reward and becomes 1 for coins from a touch; a
    // missing size counts as 1.
    const int size = smaller ? 1 : payloadInt(data, "influenceSize").value_or(1);

    InfluenceSprite* reward = nullptr;
    if (image != nullptr && departure != nullptr && m_influenceLendingNode != nullptr && m_header != nullptr) {
        reward = InfluenceSprite::create(image, departure, m_influenceLendingNode, *influenceId, *influenceeId, value,
                                         size, m_header, delay);
    }
    postAnalytics(*this, {{"eventName", "Influence_Created"},
                          {"Influencee_ID", *influenceeId},
                          {"Influence_Value", std::to_string(value)}});

    if (reward == nullptr) {
        // The model applies no pending influence by itself: nothing may fly,
        // so the pet gets it now.
        qvLog(QvLogLevel::Info, "QV", "onCreateInfluence: %s %d cannot fly; applied at once", influenceeId->c_str(),
              value);
        m_character.applyInfluence(*influenceId);
        return;
    }
    // applyInfluence is not called for a reward that flies; its influence id was handed to the
    // sprite instead.
    m_header->addChild(reward, kRewardZOrder);
    registerNodeTouchObserver(reward);
}

// ---- Baby wants -------------------------------------------------------------------------------------------

void MoplinViewController::showBabyWants(const std::string& wantId, bool inDialog) {
    // A dialog want is loaded into the dimmed touch blocker, a bubble into m_babyWants. The
    // blocker is activated first because it then serves as the parent; unloadBabyWants later
    // searches both places.
    if (inDialog) {
        activateTouchBlocker();
        if (m_touchBlocker != nullptr) m_touchBlocker->setOpacity(kWantsDialogOpacity);
    }
    // A wantId of "Sleep" leads to "ccb/CCBs/babyWants/SleepWants.ccbi", so the id must match the
    // start of the file name.
    const std::string file = "ccb/CCBs/babyWants/" + wantId + "Wants.ccbi";
    engine::Node* parent = inDialog ? static_cast<engine::Node*>(m_touchBlocker) : m_babyWants;
    tryLoadLayer(parent, file, inDialog ? kWantsDialogZOrder : 0, false, false);
    adjustBabyWantsPosition();
    notify("babyWants." + wantId);
    notify("babyWants.in." + getCurrentLocation());

    // The helper's own tick would close a want nobody answered; from here
    // the bubble's period (or the dialog's dismissal) decides.
    m_scheduler->unscheduleAllForTarget(m_babyWantsHelper);
    if (!inDialog) {
        // This has to come after the unscheduling above, which would remove it too, because the
        // helper is the target of both. The local copy lets the callback work without reaching
        // through the screen.
        BabyWantsHelper* helper = m_babyWantsHelper;
        m_scheduler->scheduleOnce(
            helper, "closeBabyWants", [helper](float) { helper->closeBabyWants(); },
            m_character.getBabyWantsPeriod("Show"));
    }
}

void MoplinViewController::babyWantsPressed(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!isPlaygroundTutorialCompleted()) notify("playgroundTutorial.wantsPressed");
    // At opacity 0 the blocker dims nothing, yet it keeps further touches away during the second
    // before the move.
    if (m_touchBlocker != nullptr) m_touchBlocker->setOpacity(0);
    activateTouchBlocker();
    moveToLocationOnPressWithDelay(node, kWantsPressMoveDelay);
    m_character.incrementAwardScore("GoodListener");
    postAnalytics(*this, {{"eventName", "Baby_Wants_Clicked"}, {"Location_Name", stringProperty(node, "location")}});
}

void MoplinViewController::moveToLocationOnPressWithDelay(engine::Node* node, float delay) {
    // The room name is copied now, so the delayed step does not depend on the pressed node, which
    // may be unloaded by then. A null node gives an empty name, and the step then does nothing.
    m_babyWantsPendingLocation = stringProperty(node, "location");
    scheduleOnce("delayedMoveToLocationOnBabywantPress", &MoplinViewController::delayedMoveToLocationOnBabywantPress,
                 delay);
}

void MoplinViewController::delayedMoveToLocationOnBabywantPress() {
    if (m_babyWantsPendingLocation.empty()) return;
    // Emptied before the move starts, so a room name stored while moveToLocation runs is not wiped
    // afterwards.
    const std::string location = std::exchange(m_babyWantsPendingLocation, std::string());
    moveToLocation(location, false, true, false);
}

void MoplinViewController::unloadBabyWants() {
    // A want shown as a dialog lives in the blocker.
    if (!tryUnloadLayer(m_babyWants, kWantsLayer) && m_touchBlocker != nullptr) {
        tryUnloadLayer(m_touchBlocker, kWantsLayer);
    }
    m_babyWantsHelper->clearShown();
}

bool MoplinViewController::shouldPreventBabyWants() {
    // The level test matters: a pet below the playground's level has not finished the tutorial
    // either, but may still have wants. With a required level of 3, level 2 passes this test and
    // level 3 is held back until the tutorial is done.
    if (m_character.getCurrentLevel() >= m_character.getLocationRequiredLevel("playground") &&
        !isPlaygroundTutorialCompleted()) {
        return true;
    }
    if (m_homeDialogOpen || m_locationChanging) return true;
    if (m_dialogs != nullptr && NQLayer::getChildByProperty(m_dialogs, "name", "profile") != nullptr) return true;
    return nonInterruptableAnimationsRunningCount() > 0;
}

void MoplinViewController::launchBabyWantsOnNeedFull() {
    scheduleOnce("launchBabyWantsOnNeedFullDelayed", &MoplinViewController::launchBabyWantsOnNeedFullDelayed,
                 kNeedFullWantsDelay);
}

void MoplinViewController::launchBabyWantsOnNeedFullDelayed() {
    // Read after the delay, so the room the pet is in now counts, not the one where the need
    // became full.
    const std::string location = getCurrentLocation();
    for (NQProgressBar* bar : m_needBars) {
        const std::string needId = stringProperty(bar, "needId");
        if (needId.empty() || getLocationFromNeed(needId) != location) continue;
        // Strictly above the limit: with a limit of 80, a need at 80 percent does not count and
        // one at 81 does. The first match launches the want and ends the search, so two full needs
        // do not launch two.
        if (m_character.getNeedValueInPercents(needId) > m_character.getBabyWantsUpperNeedLimit()) {
            m_babyWantsHelper->launchBabyWants(true, true);
            return;
        }
    }
}
