/*
 * Each verb calls the pet model through the attached interface and records what came back as one
 * transcript event, with a readable line and matching JSON fields. attach() has to run before any
 * verb, since they use the pet pointer without a check, and it gathers the ids that the wants and
 * spots steps walk through. The daily bonus is the one verb that carries state from call to call:
 * an offer stays open until collected. Collected coins, from bonus or gift, go through credited(),
 * so their events end with the new balance.
 */
#include "ModelVerbs.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"
#include "model/GameCharacterInterface.h"

#include <cstdio>

namespace host {
namespace {

// 5400 -> "1h 30m 0s"; 42 -> "42s".
std::string durationText(int seconds) {
    std::string text;
    // Both tests look at the whole duration, so a zero minute part still shows once there are
    // hours: 3605 gives "1h 0m 5s".
    if (seconds >= 3600) text += std::to_string(seconds / 3600) + "h ";
    if (seconds >= 60) text += std::to_string(seconds / 60 % 60) + "m ";
    return text + std::to_string(seconds % 60) + "s";
}

std::string decimals(double value) {
    char text[32];
    // snprintf stops at the buffer's size, so a huge value is cut short rather than written past
    // the end.
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

} // namespace

void ModelVerbs::attach(GameCharacterInterface& pet, qvzorb::QVDictionary* configuration) {
    m_pet = &pet;
    // An open offer belongs to the pet it was made for, so a new attach drops it. The lists are
    // emptied before the null check, so a null configuration leaves nothing from the previous pet.
    m_offeredBonusDay = 0;
    m_periodIds.clear();
    m_spotGroups.clear();
    if (!configuration) return;
    if (auto* wants = configuration->objectForKey<qvzorb::QVDictionary*>("BabyWants")) {
        for (const qvzorb::QVDictElement& element : wants->elements()) {
            // The need limits sit among the periods under the same key but are no period;
            // babyWants() asks the model for them separately.
            if (element.getStrKey() != "NeedLimits") m_periodIds.push_back(element.getStrKey());
        }
    }
    if (auto* groups = configuration->objectForKey<qvzorb::QVDictionary*>("Spots")) {
        for (const qvzorb::QVDictElement& element : groups->elements()) {
            // Indexing creates the entry at once, so a group without a usable spot list is still
            // kept and reported, with no names.
            std::vector<std::string>& names = m_spotGroups[element.getStrKey()];
            auto* group = dynamic_cast<qvzorb::QVDictionary*>(element.getObject());
            // "Spots" names two levels: the outer dictionary of groups, and the array inside each
            // group.
            auto* list = group ? group->objectForKey<qvzorb::QVArray*>("Spots") : nullptr;
            for (unsigned int i = 0; list && i < list->count(); ++i) {
                auto* spot = dynamic_cast<qvzorb::QVDictionary*>(list->objectAtIndex(i));
                auto* name = spot ? spot->objectForKey<qvzorb::QVString*>("Name") : nullptr;
                if (name) names.push_back(name->getString());
            }
        }
    }
}

// The balance is read after the increase, so "coins" already includes the amount. An amount of 0
// still produces an event.
void ModelVerbs::credited(const std::string& kind, const std::string& line,
                          std::vector<std::pair<std::string, Json>> fields, int amount) {
    m_pet->increaseCurrency(amount);
    const int coins = m_pet->getCurrencyAmount();
    fields.emplace_back("coins", jsonNumber(coins));
    m_out.event(kind, line + "; coins now " + std::to_string(coins), fields);
}

// ---- Daily bonus ---------------------------------------------------------------

void ModelVerbs::dailyBonus(const std::string& action) {
    const bool collect = action == "collect";
    // The model is asked for a day only while no offer is open, because asking counts today. If it
    // answers 3, "show" stores 3, a second "show" repeats day 3 without asking, and "collect" pays
    // day 3 and closes the offer.
    if (m_offeredBonusDay == 0) {
        const int day = m_pet->calculateDailyBonusDay();
        if (day == 0) {
            const int counted = m_pet->getDailyBonusDay();
            const std::string line = "daily bonus: today was counted already (day " + std::to_string(counted) + ")";
            // Only a failed "collect" is a refusal; a "show" with nothing to offer is an ordinary
            // answer.
            m_out.event(collect ? "refused" : "daily-bonus", line,
                        {{"action", jsonString(action)}, {"day", jsonNumber(counted)}, {"offered", jsonBool(false)}});
            return;
        }
        m_offeredBonusDay = day;
    }
    const int day = m_offeredBonusDay;
    const int bonus = m_pet->getBonusForDay(static_cast<unsigned int>(day));
    if (!collect) {
        m_out.event("daily-bonus",
                    "daily bonus: day " + std::to_string(day) + " offers " + std::to_string(bonus) + " coins",
                    {{"action", jsonString(action)},
                     {"day", jsonNumber(day)},
                     {"bonus", jsonNumber(bonus)},
                     {"offered", jsonBool(true)}});
        return;
    }
    // Closing the offer keeps a second "collect" from paying the same day again; it has to ask the
    // model anew.
    m_offeredBonusDay = 0;
    credited("daily-bonus", "daily bonus: collected " + std::to_string(bonus) + " coins for day " + std::to_string(day),
             {{"action", jsonString(action)}, {"day", jsonNumber(day)}, {"bonus", jsonNumber(bonus)}}, bonus);
}

// ---- Gift ------------------------------------------------------------------------

void ModelVerbs::gift(const std::string& action) {
    const int remaining = m_pet->getGiftRemainingTimeInSeconds();
    const float percent = m_pet->getGiftRemainingTimeInPercents();
    const std::string state = remaining < 0    ? "none scheduled"
                              : remaining == 0 ? "ready"
                                               : "ready in " + durationText(remaining);
    // These values are taken before any rescheduling, so a collect event shows the old countdown
    // here and the new one in "nextSeconds".
    std::vector<std::pair<std::string, Json>> fields{{"action", jsonString(action)},
                                                     {"remainingSeconds", jsonNumber(remaining)},
                                                     {"remainingPercent", jsonNumber(percent)}};
    if (action == "show") {
        m_out.event("gift", "gift: " + state + " (" + decimals(percent) + "% of the period left)", fields);
        return;
    }
    if (remaining > 0) {
        m_out.event("refused", "gift: not ready, " + state, fields);
        return;
    }
    // A gift never scheduled has nothing to give yet: its countdown starts.
    const int prize = remaining == 0 ? m_pet->getGiftRandomPrize() : 0;
    // The prize is drawn before this call starts the next countdown. With remaining at -1 the
    // prize is 0, yet the gift is scheduled and a collection of 0 coins is recorded.
    m_pet->scheduleGift();
    const int next = m_pet->getGiftRemainingTimeInSeconds();
    fields.emplace_back("prize", jsonNumber(prize));
    fields.emplace_back("nextSeconds", jsonNumber(next));
    credited("gift",
             "gift: collected " + std::to_string(prize) + " coins, the next one is ready in " + durationText(next),
             fields, prize);
}

// ---- Sleep, wants, spots, idle animation ----------------------------------------

void ModelVerbs::sleep(bool sleeping) {
    m_pet->setSleepingMode(sleeping);
    // The state is read back, so the transcript tells what the model did, not what the script
    // asked for.
    const bool asleep = m_pet->isInSleepingMode();
    m_out.event("sleep", asleep ? "sleep: the pet sleeps" : "sleep: the pet is awake",
                {{"sleeping", jsonBool(asleep)}});
}

void ModelVerbs::babyWants() {
    const int level = m_pet->getCurrentLevel();
    std::string line = "baby wants:";
    std::vector<std::pair<std::string, Json>> periods;
    for (const std::string& id : m_periodIds) {
        // One query serves both outputs: a second could draw another period, and the text and JSON
        // would disagree.
        const float seconds = m_pet->getBabyWantsPeriod(id);
        const bool expired = m_pet->isBabyWantsExpired(id, level);
        line += " " + id + " " + decimals(seconds) + "s" + (expired ? " (over at this level)" : "") + ",";
        periods.emplace_back(id, jsonObject({{"seconds", jsonNumber(seconds)}, {"expired", jsonBool(expired)}}));
    }
    const int lower = m_pet->getBabyWantsLowerNeedLimit();
    const int upper = m_pet->getBabyWantsUpperNeedLimit();
    m_out.event("baby-wants", line + " need limits " + std::to_string(lower) + "% to " + std::to_string(upper) + "%",
                {{"periods", jsonObject(periods)},
                 {"lowerNeedLimit", jsonNumber(lower)},
                 {"upperNeedLimit", jsonNumber(upper)}});
}

void ModelVerbs::spots() {
    // Activation comes first, so the levels read below reflect the current state of the pet.
    m_pet->activateSpots();
    std::string line = "spots:";
    std::vector<std::pair<std::string, Json>> groups;
    for (const auto& [group, names] : m_spotGroups) {
        const bool active = m_pet->isSpotGroupActive(group);
        std::string shown;
        std::vector<std::pair<std::string, Json>> levels;
        for (const std::string& name : names) {
            // A name from the configuration that the model does not know is left out of both text
            // and JSON.
            if (!m_pet->spotExists(name)) continue;
            const int level = m_pet->getSpotLevel(name);
            levels.emplace_back(name, jsonNumber(level));
            // The JSON keeps spots at level 0, while the text names only those above it; a group
            // with levels 0 and 2 shows just the second.
            if (level > 0) shown += " " + name + " " + std::to_string(level);
        }
        line += " " + group + (shown.empty() ? " none" : shown) + ";";
        groups.emplace_back(group, jsonObject({{"active", jsonBool(active)}, {"levels", jsonObject(levels)}}));
    }
    // Drops the separator after the last group. Without groups the line ends in ":" and stays as
    // it is.
    if (line.back() == ';') line.pop_back();
    m_out.event("spots", line, {{"groups", jsonObject(groups)}});
}

void ModelVerbs::idleAnimation() {
    std::string text;
    // The call may fill in text as well as return the animation, so it must finish before the line
    // is put together.
    const std::string animation = m_pet->getIdleAnimation(text);
    m_out.event("idle",
                "idle animation: " + (animation.empty() ? "none" : animation) +
                    (text.empty() ? "" : " (\"" + text + "\")"),
                {{"animation", jsonString(animation)}, {"text", jsonString(text)}});
}

} // namespace host
