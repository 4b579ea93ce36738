/*
 * Reads the game's configuration dictionary into plain values and judges separately whether a
 * level can be played. init keeps the dictionary, reads what the levels share and then level 1;
 * loadLevelData overwrites the per-level values from the same dictionary. Both fill in fallbacks
 * for missing entries without complaint, so unplayable goes back to the dictionary and names the
 * first obstacle it meets. It takes the ball, bomb and opponent type lists from the members, so
 * init must have read that configuration first.
 */
#include "games/catching/CatchingGameModel.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"
#include "framework/helpers/NodeHelpers.h"
#include "nqs/services/CMService.h"

#include <cmath>

namespace CatchingGameV2 {

namespace {

// Beyond these a level is refused: its plan alone would outgrow any level
// a player could sit through.
constexpr long long kMostShots = 100000;
constexpr double kMostPeriods = 100000;

// This and the next two lookups give null for a null dictionary, a missing key or a value of
// another class, so they can be chained without checks in between.
qvzorb::QVArray* arrayOf(const qvzorb::QVDictionary* dictionary, const char* key) {
    return dictionary != nullptr ? dynamic_cast<qvzorb::QVArray*>(dictionary->objectForKey(key)) : nullptr;
}

qvzorb::QVDictionary* dictionaryOf(const qvzorb::QVDictionary* dictionary, const char* key) {
    return dictionary != nullptr ? dynamic_cast<qvzorb::QVDictionary*>(dictionary->objectForKey(key)) : nullptr;
}

qvzorb::QVString* stringOf(const qvzorb::QVDictionary* dictionary, const char* key) {
    return dictionary != nullptr ? dynamic_cast<qvzorb::QVString*>(dictionary->objectForKey(key)) : nullptr;
}

qvzorb::QVDictionary* entryOf(qvzorb::QVArray* array, unsigned index) {
    return array != nullptr && index < array->count() ? dynamic_cast<qvzorb::QVDictionary*>(array->objectAtIndex(index))
                                                      : nullptr;
}

// Levels count from 1 and the array from 0, so level 3 is element 2. A level past the end gives
// null through entryOf's bounds check, as does an element that is no dictionary.
qvzorb::QVDictionary* levelOf(const qvzorb::QVDictionary* configuration, int level) {
    if (level < 1) return nullptr;
    return entryOf(arrayOf(configuration, "levels"), static_cast<unsigned>(level - 1));
}

// Numbers are stored as strings. The fallback stands in for a missing or non-string value; a
// string that is there goes through intValue whatever it holds.
int intOr(const qvzorb::QVDictionary* dictionary, const char* key, int fallback) {
    qvzorb::QVString* value = stringOf(dictionary, key);
    return value != nullptr ? value->intValue() : fallback;
}

float floatOr(const qvzorb::QVDictionary* dictionary, const char* key, float fallback) {
    qvzorb::QVString* value = stringOf(dictionary, key);
    return value != nullptr ? value->floatValue() : fallback;
}

// The strings of array, in order, up to the first element that is not one.
void readStrings(qvzorb::QVArray* array, std::vector<std::string>& out) {
    if (array == nullptr) return;
    for (unsigned i = 0; i < array->count(); ++i) {
        auto* text = dynamic_cast<qvzorb::QVString*>(array->objectAtIndex(i));
        if (text == nullptr) break;
        out.push_back(text->getString());
    }
}

// The string values of dictionary by key.
void readTable(const qvzorb::QVDictionary* dictionary, std::map<std::string, std::string>& out) {
    // Adds to out without clearing it, so a caller that reads a second time has to empty the table
    // first, as init does.
    if (dictionary == nullptr) return;
    for (const qvzorb::QVDictElement& element : dictionary->elements()) {
        // A value that is not a string is passed over, whereas in readStrings it ends the reading.
        if (auto* text = dynamic_cast<qvzorb::QVString*>(element.getObject()))
            out[element.getStrKey()] = text->getString();
    }
}

} // namespace

CatchingGameModel* CatchingGameModel::sharedModel() {
    // The lambda runs once, on the first call. The init without arguments reads nothing, so the
    // values keep their defaults until init is given a dictionary; setConfiguration alone does not
    // read them.
    static CatchingGameModel* model = [] {
        auto* made = new CatchingGameModel(); // never destroyed
        made->init();
        return made;
    }();
    return model;
}

CatchingGameModel::~CatchingGameModel() { setConfiguration(nullptr); }

void CatchingGameModel::setConfiguration(qvzorb::QVDictionary* dictionary) {
    if (dictionary == m_configuration) return;
    // Retained before the old one is released: if the old dictionary holds the last reference to
    // the new one, the other order would destroy the new one here.
    if (dictionary != nullptr) dictionary->retain();
    if (m_configuration != nullptr) m_configuration->release();
    m_configuration = dictionary;
}

bool CatchingGameModel::init(qvzorb::QVDictionary* configuration) {
    // Emptied because the readers below append or merge, and a second run would otherwise keep
    // entries of the previous configuration.
    m_opponents.clear();
    m_resources.clear();
    m_ballsCcbiFiles.clear();
    m_bombsCcbiFiles.clear();
    setConfiguration(configuration);
    // Read before the two plist paths further down, which getResourcePath looks up in this table.
    readTable(dictionaryOf(m_configuration, "Resources"), m_resources);
    m_fadeAfterSuccess = stringOf(m_configuration, "fadeAfterSuccess") != nullptr &&
                         stringOf(m_configuration, "fadeAfterSuccess")->boolValue();
    m_ballStartScale = floatOr(m_configuration, "ballStartScale", 0);
    m_ballEndScale = floatOr(m_configuration, "ballEndScale", 0);
    qvzorb::QVArray* levels = arrayOf(m_configuration, "levels");
    // Counts the list's elements whatever their class, so a level within this number can still
    // have no dictionary behind it.
    m_numOfLevels = levels != nullptr ? static_cast<int>(levels->count()) : 0;
    readStrings(arrayOf(m_configuration, "ballsCcbiFiles"), m_ballsCcbiFiles);
    readStrings(arrayOf(m_configuration, "bombsCcbiFiles"), m_bombsCcbiFiles);
    if (qvzorb::QVArray* opponents = arrayOf(m_configuration, "opponents")) {
        for (unsigned i = 0; i < opponents->count(); ++i) {
            qvzorb::QVDictionary* entry = entryOf(opponents, i);
            // Ends the list instead of skipping the element: skipping would move the later types
            // down one index, and cannons name their type by its position here.
            if (entry == nullptr) break;
            OpponentData type;
            type.ccbiFilePath = entry->stringForKey("ccbiFilePath");
            readTable(dictionaryOf(entry, "resources"), type.resources);
            m_opponents.push_back(type);
        }
    }
    m_scalePlayerHitAnimation = stringOf(m_configuration, "scalePlayerHitAnimation") != nullptr &&
                                stringOf(m_configuration, "scalePlayerHitAnimation")->boolValue();
    m_cannonShotPlist = getResourcePath("cannonShotPlist", true);
    m_playerHitPlist = getResourcePath("playerHitPlist", true);
    loadLevelData(1);
    return true;
}

bool CatchingGameModel::loadLevelData(int level) {
    qvzorb::QVDictionary* data = levelOf(m_configuration, level);
    // Returns before anything is touched, m_currentLevel included, so the level number and the
    // values still belong together. The result is true here too and does not tell whether the
    // level was found.
    if (data == nullptr) return true;
    m_levelOpponents.clear();
    m_levelTime = intOr(data, "levelTime", 0);
    m_minBallsToShoot = intOr(data, "minBallsToShoot", 0);
    m_maxBallsToShoot = intOr(data, "maxBallsToShoot", 0);
    m_minBombsToShoot = intOr(data, "minBombsToShoot", 0);
    m_maxBombsToShoot = intOr(data, "maxBombsToShoot", 0);
    m_shootingVariance = intOr(data, "shootingVariance", 0);
    // m_levelTime has to be read before this, as it is the fallback: a levelTime of 60 without
    // activity lengths gives 60 for both the minimum and the maximum.
    m_minActivityLength = floatOr(data, "minActivityLength", static_cast<float>(m_levelTime));
    m_maxActivityLength = floatOr(data, "maxActivityLength", static_cast<float>(m_levelTime));
    m_minQuietLength = floatOr(data, "minQuietLength", 0);
    m_maxQuietLength = floatOr(data, "maxQuietLength", 0);
    qvzorb::QVDictionary* area = dictionaryOf(data, "ballAfterSuccessPosition");
    // A missing area is a null dictionary, which intOr accepts, so each part becomes the
    // conversion of 0 percent.
    m_ballAfterSuccessTargetArea = engine::Rect(xPercentageToPoint(static_cast<float>(intOr(area, "originX", 0)), true),
                                                yPercentageToPoint(static_cast<float>(intOr(area, "originY", 0)), true),
                                                xPercentageToPoint(static_cast<float>(intOr(area, "width", 0)), true),
                                                yPercentageToPoint(static_cast<float>(intOr(area, "height", 0)), true));
    // The cast drops the fraction of the converted value, so 204.8 becomes 204; std::trunc does
    // the same for the cannon positions below.
    m_targetOriginX = static_cast<int>(xPercentageToPoint(static_cast<float>(intOr(data, "targetOriginX", 0)), true));
    m_targetWidth = static_cast<int>(xPercentageToPoint(static_cast<float>(intOr(data, "targetWidth", 0)), true));
    m_jumpHeight = intOr(data, "jumpHeight", 0);
    m_levelGoal = intOr(data, "levelGoal", 0);
    m_minBallSpeed = floatOr(data, "minBallSpeed", 0);
    m_maxBallSpeed = floatOr(data, "maxBallSpeed", 0);
    if (qvzorb::QVArray* cannons = arrayOf(data, "opponents")) {
        for (unsigned i = 0; i < cannons->count(); ++i) {
            qvzorb::QVDictionary* entry = entryOf(cannons, i);
            if (entry == nullptr) break;
            OpponentLevelData cannon;
            cannon.opponentIndex = intOr(entry, "opponentIndex", 0);
            // A missing scale is read as 0, not as the 1 that OpponentLevelData starts with, so
            // the configuration has to give both scales.
            cannon.scaleX = floatOr(entry, "scaleX", 0);
            cannon.scaleY = floatOr(entry, "scaleY", 0);
            cannon.position =
                engine::Point(std::trunc(xPercentageToPoint(static_cast<float>(intOr(entry, "xPosition", 0)), true)),
                              std::trunc(yPercentageToPoint(static_cast<float>(intOr(entry, "yPosition", 0)), true)));
            m_levelOpponents.push_back(cannon);
        }
    }
    m_currentLevel = level;
    return true;
}

// Returns at the first check that fails, and later checks lean on earlier ones: the level is known
// to exist before its keys are read. The level's values come from the dictionary, not from the
// members, so a level can be judged before loadLevelData has loaded it.
std::string CatchingGameModel::unplayable(int level) const {
    if (dictionaryOf(m_configuration, "Resources") == nullptr) return "no \"Resources\"";
    if (arrayOf(m_configuration, "levels") == nullptr) return "no \"levels\"";
    if (m_ballsCcbiFiles.empty()) return "no ball layout in \"ballsCcbiFiles\"";
    if (m_bombsCcbiFiles.empty()) return "no bomb layout in \"bombsCcbiFiles\"";
    const qvzorb::QVDictionary* data = levelOf(m_configuration, level);
    if (data == nullptr) return "no level " + std::to_string(level) + " in \"levels\"";
    for (const char* key : {"levelTime", "minBallsToShoot", "maxBallsToShoot", "minBombsToShoot", "maxBombsToShoot",
                            "shootingVariance", "ballAfterSuccessPosition", "targetOriginX", "targetWidth",
                            "jumpHeight", "levelGoal", "minBallSpeed", "maxBallSpeed"}) {
        // Tests presence alone, with objectForKey, because ballAfterSuccessPosition is a
        // dictionary and the others are read as strings. The activity and quiet lengths are not in
        // the list since they have fallbacks.
        if (data->objectForKey(key) == nullptr)
            return std::string("no \"") + key + "\" in level " + std::to_string(level);
    }
    // The values of that level, read as loadLevelData reads them.
    const int time = intOr(data, "levelTime", 0);
    if (time < 1) return "\"levelTime\" below 1";
    const auto ordered = [&](const char* low, const char* high) {
        // Equal limits pass and simply fix the value.
        return floatOr(data, low, 0) <= floatOr(data, high, 0);
    };
    if (!ordered("minBallsToShoot", "maxBallsToShoot")) return "\"minBallsToShoot\" above \"maxBallsToShoot\"";
    if (!ordered("minBombsToShoot", "maxBombsToShoot")) return "\"minBombsToShoot\" above \"maxBombsToShoot\"";
    if (intOr(data, "minBallsToShoot", 0) < 0 || intOr(data, "minBombsToShoot", 0) < 0)
        return "a negative number of shots";
    // Widened before the addition, since the sum of two large ints could overflow. 60000 balls and
    // 50000 bombs make 110000 and are refused, while exactly 100000 passes.
    if (static_cast<long long>(intOr(data, "maxBallsToShoot", 0)) + intOr(data, "maxBombsToShoot", 0) > kMostShots)
        return "more than " + std::to_string(kMostShots) + " shots";
    const float minSpeed = floatOr(data, "minBallSpeed", 0);
    const float maxSpeed = floatOr(data, "maxBallSpeed", 0);
    // The finite tests are needed beside the comparisons: a NaN maximum would pass the next line,
    // because minSpeed > NaN is false.
    if (!std::isfinite(minSpeed) || !std::isfinite(maxSpeed) || !(minSpeed > 0)) return "a ball speed of 0 or less";
    if (minSpeed > maxSpeed) return "\"minBallSpeed\" above \"maxBallSpeed\"";
    // The same fallbacks as in loadLevelData, in an order the indexes below count on. With a
    // levelTime of 60 and only minActivityLength given, as 70, the maximum falls back to 60 and
    // the level is refused.
    const float lengths[] = {floatOr(data, "minActivityLength", static_cast<float>(time)),
                             floatOr(data, "maxActivityLength", static_cast<float>(time)),
                             floatOr(data, "minQuietLength", 0), floatOr(data, "maxQuietLength", 0)};
    for (float length : lengths) {
        if (!std::isfinite(length) || length < 0) return "a negative or endless firing or quiet length";
    }
    if (lengths[0] > lengths[1] || lengths[2] > lengths[3]) return "a firing or quiet minimum above its maximum";
    const double shortest = static_cast<double>(lengths[0]) + lengths[2];
    // The two minimums make the shortest cycle and so the highest number of periods: a levelTime
    // of 60 over 0.0004 + 0.0001 gives 120000, above the limit. The first test keeps the division
    // off zero.
    if (shortest > 0 && time / shortest > kMostPeriods) return "more firing periods than a level can hold";
    qvzorb::QVArray* cannons = arrayOf(data, "opponents");
    // The first element must be a dictionary, because the loop in loadLevelData stops at the first
    // one that is not and would load no cannon.
    if (cannons == nullptr || entryOf(cannons, 0) == nullptr)
        return "level " + std::to_string(level) + " has no cannon";
    for (unsigned i = 0; i < cannons->count(); ++i) {
        qvzorb::QVDictionary* entry = entryOf(cannons, i);
        if (entry == nullptr) break;
        const int type = intOr(entry, "opponentIndex", 0);
        // Checked against the types init really read: with three of them, 0 to 2 pass. The sign is
        // tested before the cast, which would turn a negative index into a huge one.
        if (type < 0 || static_cast<std::size_t>(type) >= m_opponents.size())
            return "\"opponentIndex\" " + std::to_string(type) + " names no opponent type";
    }
    return {};
}

std::string CatchingGameModel::resolve(const std::string& name) {
    // The dots are searched for in the whole name, so "ball..png" is turned away just like
    // "../ball.png".
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) return {};
    return NQS::CMService::lookForFile(name);
}

std::string CatchingGameModel::getResourcePath(const std::string& key, bool resolveIt) const {
    const auto found = m_resources.find(key);
    if (found == m_resources.end()) return {};
    // Unresolved, the value comes back as the table has it, without the checks that resolve makes.
    return resolveIt ? resolve(found->second) : found->second;
}

std::string CatchingGameModel::getOpponentResourcePath(int index, const std::string& name) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_opponents.size()) return {};
    const auto& table = m_opponents[static_cast<std::size_t>(index)].resources;
    const auto found = table.find(name);
    // Two steps: the type's table turns the resource name into a file name, and resolve turns that
    // into a path.
    return found != table.end() ? resolve(found->second) : std::string();
}

OpponentData CatchingGameModel::getOpponentDataByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_opponents.size()) return {};
    return m_opponents[static_cast<std::size_t>(index)];
}

} // namespace CatchingGameV2
