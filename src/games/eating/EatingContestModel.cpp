/*
 * Turns the contest's dictionary into typed values: first those common to all levels, then those
 * of one level, and last a random eating schedule for the opponent. init stores the dictionary and
 * calls loadGameData; loadLevelData then overwrites the level fields and draws the schedule from
 * them. The file-local helpers let an absent key or a value of another type fall back to null or a
 * default. unplayable is the separate check that tells whether the tables and the level hold
 * enough to play, and it relies on the tables that init has filled.
 */
#include "games/eating/EatingContestModel.h"

#include "core/log/qvAssert.h"
#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"

#include <cstdlib>
#include <numeric>
#include <sstream>

namespace EatingContestGame {

namespace {

// Beyond this many opponent items a level is refused: its schedule alone
// would outgrow any level a player could sit through.
constexpr long long kMostOpponentItems = 100000;

qvzorb::QVArray* arrayOf(qvzorb::QVDictionary* dictionary, const char* key) {
    return dictionary != nullptr ? dynamic_cast<qvzorb::QVArray*>(dictionary->objectForKey(key)) : nullptr;
}

qvzorb::QVString* stringOf(qvzorb::QVDictionary* dictionary, const char* key) {
    return dictionary != nullptr ? dynamic_cast<qvzorb::QVString*>(dictionary->objectForKey(key)) : nullptr;
}

// Index 0 is the first level. With three levels, 0 to 2 are looked up while 3 gives null, as does
// an entry that is not a dictionary.
qvzorb::QVDictionary* levelOf(qvzorb::QVDictionary* configuration, int index) {
    qvzorb::QVArray* levels = arrayOf(configuration, "levels");
    if (levels == nullptr || index < 0 || static_cast<unsigned>(index) >= levels->count()) return nullptr;
    return dynamic_cast<qvzorb::QVDictionary*>(levels->objectAtIndex(static_cast<unsigned>(index)));
}

// The alert of a missing key: tested for every key, present or not, before
// any value is read.
bool present(qvzorb::QVDictionary* dictionary, const char* key) {
    if (dictionary != nullptr && dictionary->objectForKey(key) != nullptr) return true;
    qv_alert_user(EatingContestModel::kAlertTitle, std::string(key) + " key is missing !\n");
    return false;
}

// Numbers are kept as strings in the configuration. The fallback stands in for an absent key or a
// value that is not a string; for a string, intValue decides.
int intOr(qvzorb::QVDictionary* dictionary, const char* key, int fallback) {
    qvzorb::QVString* value = stringOf(dictionary, key);
    return value != nullptr ? value->intValue() : fallback;
}

std::string textOr(qvzorb::QVDictionary* dictionary, const char* key, const std::string& fallback) {
    qvzorb::QVString* value = stringOf(dictionary, key);
    return value != nullptr ? value->getString() : fallback;
}

} // namespace

EatingContestModel* EatingContestModel::sharedModel() {
    static EatingContestModel* model = new EatingContestModel(); // never destroyed
    return model;
}

EatingContestModel::~EatingContestModel() { setConfiguration(nullptr); }

void EatingContestModel::setConfiguration(qvzorb::QVDictionary* dictionary) {
    if (dictionary == m_configuration) return;
    // Retained before the old one is released, because the old dictionary may hold the last
    // reference to the new one.
    if (dictionary != nullptr) dictionary->retain();
    if (m_configuration != nullptr) m_configuration->release();
    m_configuration = dictionary;
}

// True even for a null or incomplete dictionary, which leaves empty tables and texts; ask
// unplayable whether the contest can start.
bool EatingContestModel::init(qvzorb::QVDictionary* dictionary) {
    setConfiguration(dictionary);
    loadGameData();
    return true;
}

void EatingContestModel::loadGameData() {
    qvzorb::QVArray* levels = arrayOf(m_configuration, "levels");
    m_numOfLevels = levels != nullptr ? static_cast<int>(levels->count()) : 0;

    m_itemImages.clear();
    if (qvzorb::QVArray* types = arrayOf(m_configuration, "itemsImages")) {
        for (unsigned i = 0; i < types->count(); ++i) {
            std::vector<std::string> images;
            if (auto* files = dynamic_cast<qvzorb::QVArray*>(types->objectAtIndex(i))) {
                for (unsigned j = 0; j < files->count(); ++j) {
                    if (auto* file = dynamic_cast<qvzorb::QVString*>(files->objectAtIndex(j)))
                        images.push_back(file->getString());
                }
            }
            // Pushed even when the entry is not an array, so that a position in m_itemImages stays
            // the item type's number.
            m_itemImages.push_back(images);
        }
    }
    // stringToVector appends, so without the clear a second run would keep the first run's bites
    // in front.
    m_bitesPerItemType.clear();
    stringToVector(textOr(m_configuration, "bitesPerItemType", ""), m_bitesPerItemType);
    m_progressBarPlayer = textOr(m_configuration, "progressBarPlayer", "");
    m_progressBarOpponent = textOr(m_configuration, "progressBarOpponent", "");
}

void EatingContestModel::loadLevelData(int levelIndex) {
    qvzorb::QVDictionary* level = levelOf(m_configuration, levelIndex);
    struct Text {
        const char* key;
        qvzorb::QVDictionary* from;
        std::string* out;
        const char* fallback;
    };
    // One row per text: its key, the dictionary it is read from, the member it fills and its
    // default. The from column also decides in which pass a key is tested, so a new text needs no
    // more than a new row.
    const Text texts[] = {
        {"opponentBody", level, &m_opponentBody, "opponentBody.png"},
        {"opponentEyesOpen", level, &m_opponentEyesOpen, "OPPONENT_IMAGE_EYES_OPEN"},
        {"opponentEyesClose", level, &m_opponentEyesClose, "opponentEyesClose"},
        {"opponentHandNormal", level, &m_opponentHandNormal, kWrongValue},
        {"opponentHandGrabbing", level, &m_opponentHandGrabbing, kWrongValue},
        {"opponentHandHolding1", level, &m_opponentHandHolding1, kWrongValue},
        {"opponentHandHolding2", level, &m_opponentHandHolding2, kWrongValue},
        {"opponentHandEating", level, &m_opponentHandEating, kWrongValue},
        {"opponentMouthNormal", level, &m_opponentMouthNormal, kWrongValue},
        {"opponentMouthOpen", level, &m_opponentMouthOpen, kWrongValue},
        {"opponentMouthClose", level, &m_opponentMouthClose, kWrongValue},
        {"opponentMouthEndLevel", level, &m_opponentMouthEndLevel, kWrongValue},
        {"opponentBiteSound", level, &m_opponentBiteSound, kWrongValue},
        {"progressBarOpponentIcon", level, &m_progressBarOpponentIcon, kWrongValue},
        {"playerBiteSound", m_configuration, &m_playerBiteSound, kWrongValue},
        {"winLevelSound", m_configuration, &m_winLevelSound, kWrongValue},
        {"loseLevelSound", m_configuration, &m_loseLevelSound, kWrongValue},
        {"particlesConfig", m_configuration, &m_particlesConfig, kWrongValue},
    };
    // Every key is tested (and alerted) first, then read.
    for (const char* key : {"timeForLevel", "minNumOfItemsForOpponent", "maxNumOfItemsForOpponent",
                            "itemTypeProbabilty", "progressBarMaxItems"})
        present(level, key);
    for (const Text& text : texts) {
        if (text.from == level) present(level, text.key);
    }
    present(m_configuration, "levels");
    for (const Text& text : texts) {
        if (text.from != level) present(m_configuration, text.key);
    }

    m_timeForLevel = intOr(level, "timeForLevel", 999);
    m_progressBarMaxItems = intOr(level, "progressBarMaxItems", 10);
    for (const Text& text : texts) *text.out = textOr(text.from, text.key, text.fallback);

    m_opponentItems = getRandomIntInRange(intOr(level, "minNumOfItemsForOpponent", 100),
                                          intOr(level, "maxNumOfItemsForOpponent", 100));
    m_itemTypeProbabilities.clear();
    stringToVector(textOr(level, "itemTypeProbabilty", "90,10"), m_itemTypeProbabilities);
    // Comes after m_timeForLevel and m_opponentItems are set, since the schedule is computed from
    // both.
    randomizeTimeForOpponentAction();
}

void EatingContestModel::randomizeTimeForOpponentAction() {
    std::vector<int> draws;
    for (int i = 0; i < m_opponentItems; ++i) draws.push_back(getRandomIntInRange(1000, 1500));
    m_opponentActionTimes = shareOfLevel(draws, m_timeForLevel);
}

std::vector<float> EatingContestModel::shareOfLevel(const std::vector<int>& draws, int timeForLevel) {
    std::vector<float> times;
    // Summed as a double, so that the division below keeps its fraction. Draws of 1000, 1200 and
    // 1400 with 37 seconds total 3600 and give 10, 12 and 14 seconds, 36 together. Without draws
    // the loop does not run, so nothing is divided by the zero total and the final entry stands
    // alone.
    const double total = std::accumulate(draws.begin(), draws.end(), 0.0);
    for (int draw : draws) times.push_back(static_cast<float>(draw / total * (timeForLevel - 1.0)));
    times.push_back(kFinalActionSeconds);
    return times;
}

// Returns the first problem found. Level values are read from the dictionary, not from the loaded
// fields, so this can be asked before loadLevelData; bites and images come from the tables of
// loadGameData.
std::string EatingContestModel::unplayable(int levelIndex) const {
    for (const char* key : {"levels", "itemsImages", "bitesPerItemType", "progressBarPlayer", "progressBarOpponent"}) {
        if (m_configuration == nullptr || m_configuration->objectForKey(key) == nullptr)
            return std::string("no \"") + key + "\"";
    }
    qvzorb::QVDictionary* level = levelOf(m_configuration, levelIndex);
    if (level == nullptr) return "no level " + std::to_string(levelIndex + 1) + " in \"levels\"";
    // At 1 second the share formula has 0 seconds to hand out, so each planned item would take no
    // time.
    if (intOr(level, "timeForLevel", 999) < 2) return "\"timeForLevel\" below 2";
    if (intOr(level, "progressBarMaxItems", 10) < 1) return "\"progressBarMaxItems\" below 1";
    for (const char* key : {"minNumOfItemsForOpponent", "maxNumOfItemsForOpponent"}) {
        if (intOr(level, key, 100) > kMostOpponentItems) return std::string("\"") + key + "\" too large";
    }
    std::vector<int> weights;
    stringToVector(textOr(level, "itemTypeProbabilty", "90,10"), weights);
    long long sum = 0;
    for (std::size_t type = 0; type < weights.size(); ++type) {
        if (weights[type] < 0) return "a negative weight in \"itemTypeProbabilty\"";
        sum += weights[type];
        // A type of weight 0 needs neither bites nor images. With "90,10" both types 0 and 1 are
        // checked, and a type of 3 bites needs 3 images or more.
        if (weights[type] == 0) continue;
        const int bites = getItemTypeNeededTapping(static_cast<int>(type));
        if (bites < 1) return "item type " + std::to_string(type) + " has no bite in \"bitesPerItemType\"";
        if (getItemTypeAllImages(static_cast<int>(type)).size() < static_cast<std::size_t>(bites))
            return "item type " + std::to_string(type) + " has fewer images than bites";
    }
    // Added up as long long so that large weights do not overflow before this test; the sum must
    // fit a 32-bit int. An empty list sums to 0 and is refused as well.
    if (sum <= 0 || sum > 0x7fffffff) return "the weights of \"itemTypeProbabilty\" sum to " + std::to_string(sum);
    return {};
}

int EatingContestModel::getItemTypeNeededTapping(int type) const {
    return type >= 0 && static_cast<std::size_t>(type) < m_bitesPerItemType.size()
               ? m_bitesPerItemType[static_cast<std::size_t>(type)]
               : 0;
}

std::string EatingContestModel::getItemSpecificImage(int type, int index) const {
    const std::vector<std::string> images = getItemTypeAllImages(type);
    return index >= 0 && static_cast<std::size_t>(index) < images.size() ? images[static_cast<std::size_t>(index)]
                                                                         : std::string();
}

std::vector<std::string> EatingContestModel::getItemTypeAllImages(int type) const {
    return type >= 0 && static_cast<std::size_t>(type) < m_itemImages.size()
               ? m_itemImages[static_cast<std::size_t>(type)]
               : std::vector<std::string>();
}

float EatingContestModel::getTimeForOpponentActionOnItem(int index) const {
    // The entry after the planned items is already the final 10 seconds, and higher indexes give
    // the same, so a caller may keep counting.
    if (index >= 0 && static_cast<std::size_t>(index) < m_opponentActionTimes.size())
        return m_opponentActionTimes[static_cast<std::size_t>(index)];
    return kFinalActionSeconds;
}

int EatingContestModel::getRandomIntInRange(int a, int b) {
    if (a == b) return a;
    // Equal bounds have returned above, which keeps the modulus from being zero, and long long
    // holds the span of far-apart ints. For 1000 and 1500 a draw of 2750 gives 2750 mod 500 = 250,
    // so 1250.
    const long long span = static_cast<long long>(b) - a;
    return static_cast<int>(a + static_cast<long long>(lrand48()) % span);
}

void EatingContestModel::stringToVector(const std::string& text, std::vector<int>& out) {
    std::istringstream in(text);
    int value = 0;
    // "90,10" reads 90, drops the comma and reads 10. Spaces before a number are skipped, but in
    // "90 , 10" the character after 90 is a space, so the comma stays and ends the reading at 90.
    while (in >> value) {
        out.push_back(value);
        if (in.peek() == ',') in.get();
    }
}

} // namespace EatingContestGame
