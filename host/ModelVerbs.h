// The script steps for the parts of the pet model that tools and taps do not
// reach: the daily bonus, the gift, sleep, the baby wants, the spots and the
// idle animation. Each one calls the model only through
// GameCharacterInterface, as the pet screens do, and writes what the
// model answered to the transcript (kind = the verb's name; a refusal by the
// game is a "refused" event and the run goes on).
#pragma once

#include "Transcript.h"

#include <map>
#include <string>
#include <vector>

class GameCharacterInterface;
namespace qvzorb {
class QVDictionary;
}

namespace host {

class ModelVerbs {
public:
    explicit ModelVerbs(Transcript& out) : m_out(out) {}

    // After the model built: what the steps act on (it must outlive this
    // object) and the ids they list, from the configuration it was built
    // from (null: nothing to list).
    void attach(GameCharacterInterface& pet, qvzorb::QVDictionary* configuration);

    // "show": the offer the pet screen makes (counts today; day 0 = counted
    // already). "collect": takes the offer, making it first when none is
    // open, and credits that day's bonus.
    void dailyBonus(const std::string& action);
    // "show": the time left. "collect": a ready gift's prize is credited and
    // the next gift scheduled; a gift not ready is refused.
    void gift(const std::string& action);
    void sleep(bool sleeping);
    // Every configured period (drawn afresh, as each query is) and the need
    // limits.
    void babyWants();
    // Activates the spots for the current level and needs, as the pet
    // screen does every few seconds, then lists every group and the spots
    // that show.
    void spots();
    void idleAnimation();

private:
    void credited(const std::string& kind, const std::string& line, std::vector<std::pair<std::string, Json>> fields,
                  int amount);

    Transcript& m_out;
    GameCharacterInterface* m_pet = nullptr;                      // set by attach()
    int m_offeredBonusDay = 0;                                    // 0: no daily-bonus offer open
    std::vector<std::string> m_periodIds;                         // "BabyWants" keys but "NeedLimits"
    std::map<std::string, std::vector<std::string>> m_spotGroups; // group -> spot names, file order
};

} // namespace host
