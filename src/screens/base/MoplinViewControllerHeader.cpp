// The header: need bars, XP, level and coins. The header is a sub-layer
// whose bars register here as they enter the stage; a 1 s refresh keeps
// them in step with the model while the header is loaded, and derives the
// need notifications the layouts react to.
#include "screens/base/MoplinViewController.h"

#include "screens/base/PetScreenSupport.h"

#include "framework/ccb/NodeCast.h"

#include "core/log/qvLog.h"
#include "core/utils/HelperUtils.h"
#include "framework/touch/NQNodeInterfaces.h"
#include "framework/view/NQLayer.h"
#include "framework/widgets/NQProgressBar.h"
#include "model/GameCharacterInterface.h"

#include <engine/CompositeActions.h>
#include <engine/Dictionary.h>
#include <engine/EaseActions.h>
#include <engine/InstantActions.h>
#include <engine/LabelBMFont.h>
#include <engine/ProgressFromTo.h>
#include <engine/ProgressTimer.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <algorithm>
#include <cstdlib>
#include <set>

using petscreen::propertiesOf;
using petscreen::textProperty;

namespace {

// Fallback for a need bar whose layout sets no "duration" property; updateNeeds looks at the
// property first.
constexpr float kDefaultBarSeconds = 0.5f;
constexpr float kXpBarSeconds = 0.5f;
// The pause between two counting steps. The last nine coins are counted one at a time, so they
// take about 0.45 s whatever the size of the gain.
constexpr float kCoinStepSeconds = 0.05f;
// A change of the need by this much or less either way posts nothing.
constexpr int kNeedChangeThreshold = 5;
// While the room's need stays at or above this, a return to 100 is not
// "full" again.
constexpr int kNeedFullRearm = 98;

} // namespace

// ---- Loading and unloading ----------------------------------------------------------------------------

void MoplinViewController::headerLayerLoaded(engine::Object*) {
    // The reset has to come before updateView, which runs updateNeeds: with the flag cleared, each
    // registered bar reports whether it is above or below critical, even if no limit was crossed.
    initNeedsUpdate();
    updateView();
    scheduleEvery("updateViewPeriodic", &MoplinViewController::updateViewPeriodic, kViewRefreshPeriod);
    // updateCurrencyLabel returns early when the value equals m_coinsShown, so a newly loaded
    // label would stay unwritten if the amount had not changed. The -1 forces the write, and the
    // full amount appears without counting up.
    m_coinsShown = -1;
    updateCurrencyLabel(m_character.getCurrencyAmount());
}

void MoplinViewController::headerLayerUnloaded(engine::Object*) {
    // The level, XP and coin code tests its pointers before use, so the model can go on changing
    // while no header is loaded. A pointer left set here would lead to a node that has gone.
    unscheduleStep("updateViewPeriodic");
    m_levelLabel = nullptr;
    m_levelProgress = nullptr;
    m_currencyLabel = nullptr;
    m_xpInfluence = nullptr;
    m_currencyInfluence = nullptr;
}

void MoplinViewController::initNeedsUpdate() { m_criticalStatesReported = false; }

// ---- Node registration (need bars here, tool buttons in the overlays) -------------------------------------

void MoplinViewController::notifyNodeEnterTransitionDidFinish(engine::Node* node) {
    if (node == nullptr) return;
    // Tools are tested first and leave the method, so a node ends up either among the overlay
    // nodes or among the need bars, not in both.
    if (nodecast::cast<NQTouchableToolInterface>(node) != nullptr) {
        registerOverlayNode(node);
        return;
    }
    auto* bar = nodecast::cast<NQProgressBar>(node);
    if (bar == nullptr || !bar->hasProperty("needId")) return;
    // A bar can finish entering more than once, for instance when it is taken off the stage and
    // put back; the search keeps one entry per bar.
    if (std::find(m_needBars.begin(), m_needBars.end(), bar) == m_needBars.end()) m_needBars.push_back(bar);
}

// Undoes the registration. updateNeeds dereferences the entries of m_needBars without a check, so
// a bar has to be gone from the list once it leaves the stage.
void MoplinViewController::notifyNodeExit(engine::Node* node) {
    for (auto entry = m_overlayNodes.begin(); entry != m_overlayNodes.end(); ++entry) {
        if (entry->second == node) {
            // The erase invalidates the iterator, so the loop must not go on after it.
            m_overlayNodes.erase(entry);
            return;
        }
    }
    m_needBars.erase(std::remove(m_needBars.begin(), m_needBars.end(), node), m_needBars.end());
}

// ---- Refresh ------------------------------------------------------------------------------------------------

void MoplinViewController::updateView() {
    updateViewPeriodic();
    updateLevel();
    // Forced, so that a percentage below the last one shown is set directly and not played as a
    // passed level.
    updateXP(true);
    updateCurrency();
    updateOverlays();
}

void MoplinViewController::updateViewPeriodic() {
    updateNeeds(true);
    updateSpecialNodes();
    updateRewardedAdsButton(m_rewardedAdsHelper.isRewardedAdsReady(), false);
}

// Refreshes the part of the header the influence touched. Any id other than "xp" and "currency" is
// taken for a need, and then all registered bars are refreshed, not just that need's.
void MoplinViewController::onApplyInfluence(const NQS::NotificationData& data) {
    const std::optional<std::string> influencee = payloadText(data, "influenceeId", "onApplyInfluence");
    if (!influencee) return;
    if (*influencee == "xp") {
        updateXP(false);
    } else if (*influencee == "currency") {
        updateCurrency();
    } else {
        updateNeeds(true);
    }
}

// Compares each bar's shown percentage with the model's, collects the notification names that
// follow from the difference, and then moves the bar. The bar itself is the memory of the old
// value, so getPercentage has to be read before setPercentage.
void MoplinViewController::updateNeeds(bool post) {
    std::set<std::string> names; // each once, in ascending order
    bool criticalCollected = false;
    const std::string currentLocation = getCurrentLocation();
    for (NQProgressBar* bar : m_needBars) {
        const std::string need = textProperty(bar, "needId");
        const int oldValue = static_cast<int>(bar->getPercentage());
        const int newValue = m_character.getNeedValueInPercents(need);

        // With a threshold of 5, a bar at 40 posts nothing for a new value of 45 but posts the
        // need's "Up" for 46; downwards, 35 is silent and 34 posts "Down".
        if (newValue - oldValue > kNeedChangeThreshold) names.insert(need + "Up");
        if (newValue - oldValue < -kNeedChangeThreshold) names.insert(need + "Down");

        const int critical = m_character.getNeedCriticalRatio(need);
        std::string criticalName;
        // The first pass after initNeedsUpdate names the state outright. Later passes name it only
        // on a crossing: with a critical ratio of 30, going from 31 to 29 gives "BelowCritical"
        // and from 29 to 30 "AboveCritical", since 30 itself counts as above.
        if (!m_criticalStatesReported) {
            criticalName = need + (newValue < critical ? "BelowCritical" : "AboveCritical");
        } else if (newValue >= critical && oldValue < critical) {
            criticalName = need + "AboveCritical";
        } else if (newValue < critical && oldValue >= critical) {
            criticalName = need + "BelowCritical";
        }
        if (!criticalName.empty()) {
            qvLog(QvLogLevel::Debug, "QV", "updateNeeds critical value need=%s old=%d new=%d notification=%s",
                  need.c_str(), oldValue, newValue, criticalName.c_str());
            names.insert(criticalName);
            criticalCollected = true;
        }

        if (getLocationFromNeed(need) == currentLocation) {
            // Example: the value reaches 100 and "needBarFull" is collected. A dip to 98 leaves
            // m_lastRoomNeedValue at 100, so climbing back to 100 is silent. A dip to 97 is
            // stored, and the next 100 is collected again.
            if (newValue == 100 && m_lastRoomNeedValue <= 99) {
                qvLog(QvLogLevel::Debug, "QV", "notify needBarFull.%s", need.c_str());
                names.insert("needBarFull." + need);
            }
            // Stays full until the need has really fallen.
            if (!(m_lastRoomNeedValue == 100 && newValue >= kNeedFullRearm)) m_lastRoomNeedValue = newValue;
        }

        const float duration = bar->hasProperty("duration") ? bar->getFloatProperty("duration") : kDefaultBarSeconds;
        bar->setPercentage(static_cast<float>(newValue), duration);
    }
    // Posted after the loop, so that no handler runs while m_needBars is being walked; a handler
    // that loads or unloads a layer could change that list.
    if (post) {
        for (const std::string& name : names) notify(name);
    }
    // With no bars registered nothing was collected, and the flag stays down so that the first
    // pass that does find a bar still reports the states.
    if (!m_criticalStatesReported && criticalCollected) m_criticalStatesReported = true;
}

// ---- XP and level ---------------------------------------------------------------------------------------------

void MoplinViewController::updateXP(bool force) {
    const int percent = m_character.getXpInPercents();
    if (m_levelProgress != nullptr) {
        // A percentage below the last one means that a level was passed: 90 followed by 15 takes
        // the other branch and fills from 90 to 100 first. m_lastXpPercent is then 15, so a later
        // call with 15 or more takes this plain path.
        if (percent >= m_lastXpPercent || force) {
            m_levelProgress->setPercentage(static_cast<float>(percent), kXpBarSeconds);
        } else if (engine::ProgressTimer* timer = m_levelProgress->getProgressTimer()) {
            // The XP wrapped past a level: fill up, start again from empty,
            // and show the new level once the bar is full.
            timer->stopAllActions();
            timer->runAction(engine::Sequence::create(
                {engine::EaseInOut::create(engine::ProgressFromTo::create(kXpBarSeconds, timer->getPercentage(), 100),
                                           2.0f),
                 engine::Call::create([timer] { timer->setPercentage(0); })}));
            scheduleOnce("updateLevel", &MoplinViewController::updateLevel, kLevelUpdateDelay);
        }
    }
    // Stored even without a bar, so the comparison stays right when a header is loaded later.
    m_lastXpPercent = percent;
}

void MoplinViewController::updateLevel() {
    if (m_levelLabel != nullptr) m_levelLabel->setString(std::to_string(m_character.getCurrentLevel()));
}

void MoplinViewController::levelUpPressed(engine::Object*) {
    m_character.applyInfluence("xp", 100000);
    updateXP(false);
    updateLevel();
}

void MoplinViewController::levelDownPressed(engine::Object*) {
    m_character.applyInfluence("xp", -100000);
    updateXP(false);
    updateLevel();
}

void MoplinViewController::setLevel(int level) {
    const int current = m_character.getCurrentLevel();
    const int step = level > current ? 100000 : -100000;
    // One influence is applied per level of difference, without reading the level again: from 3 to
    // 6 it is three times +100000, from 6 to 4 twice -100000, and for the current level none.
    for (int i = 0; i < std::abs(level - current); ++i) m_character.applyInfluence("xp", step);
    updateXP(false);
    updateLevel();
}

// ---- Coins ------------------------------------------------------------------------------------------------------

void MoplinViewController::updateCurrency() {
    // One counting chain at a time. A change during the count needs no second chain, because each
    // step reads the target amount from the model again.
    if (m_currencyCounting) return;
    m_currencyCounting = true;
    currencyCountingStep();
}

// A tenth of what is left, at least 1, so the count slows towards its end: 0 to 100 goes 10, 19,
// 27 and so on, then in ones. A decrease gives a negative difference and therefore 1 as well.
int MoplinViewController::getCurrencyIncreaseValue() const {
    const int difference = m_character.getCurrencyAmount() - m_coinsShown;
    return difference < 10 ? 1 : difference / 10;
}

void MoplinViewController::currencyCountingStep() {
    const int target = m_character.getCurrencyAmount();
    const int next = m_coinsShown + getCurrencyIncreaseValue();
    NQLayer* view = getView();
    // Spending ends the count at once: from 50 shown to 20, next is 51, which is not below the
    // target, so the label jumps to 20. Without a view to run the delay on, a gain jumps too.
    if (next < target && view != nullptr) {
        updateCurrencyLabel(next);
        view->runAction(engine::Sequence::create(
            {engine::Delay::create(kCoinStepSeconds), engine::Call::create([this] { currencyCountingStep(); })}));
        return;
    }
    updateCurrencyLabel(target);
    m_currencyCounting = false;
}

void MoplinViewController::updateCurrencyLabel(int value) {
    if (value == m_coinsShown) return;
    // Kept up to date even when no label is loaded, since the next step is worked out from it.
    m_coinsShown = value;
    if (m_currencyLabel != nullptr) m_currencyLabel->setString(HelperUtils::intToStr(value, "0"));
    // The market shows its own amount and gets each counting step, so the two displays run
    // together.
    if (getCurrentLocation() == "kitchenMarket") updateMarketCurrencyLabel(value);
}

void MoplinViewController::updateMarketCurrencyLabel(int value) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(HelperUtils::intToStr(value, "0")), "currency");
    notify("Market.data", payload);
}

void MoplinViewController::onCurrencyChanged(const NQS::NotificationData& data) {
    const std::optional<std::string> text = payloadText(data, "amount", "onCurrencyChanged");
    if (!text) return;
    char* end = nullptr;
    const long amount = std::strtol(text->c_str(), &end, 10);
    // strtol leaves end at the start when it finds no digits. Text that merely begins with a
    // number is accepted with that number.
    if (end == text->c_str()) {
        qvLog(QvLogLevel::Error, "QV", "MoplinViewController::onCurrencyChanged: \"%s\" is not an amount; ignored",
              text->c_str());
        return;
    }
    const int level = m_character.getCurrentLevel();
    // Groups levels by tens for the event name: level 10 gives band 0 and "1-10", level 11 gives
    // band 10 and "11-20".
    const int band = ((level - 1) / 10) * 10;
    const std::string eventName = std::string(amount >= 1 ? "Currency_Earnt_In_Levels " : "Currency_Spent_In_Levels ") +
                                  std::to_string(band + 1) + "-" + std::to_string(band + 10);
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(eventName), "eventName");
    // The direction is already in the event name, so the amount is sent without its sign; an
    // amount of 0 is filed under spent.
    payload->setObject(engine::String::create(std::to_string(std::labs(amount))),
                       "Currency_Amount_For_Level " + std::to_string(level));
    notify("logAnalyticsEvent", payload);
}

// ---- Need bar presses --------------------------------------------------------------------------------------------

void MoplinViewController::needBarPressed(engine::Object* sender) {
    // A sender that is not a node gives null here and is passed on as such; the analytics event is
    // posted whatever comes of the move.
    auto* node = dynamic_cast<engine::Node*>(sender);
    moveToLocationOnPress(node, true, "");
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create("Need_Bar_Clicked"), "eventName");
    payload->setObject(engine::String::create(textProperty(sender, "location")), "Location_Name");
    notify("logAnalyticsEvent", payload);
}
