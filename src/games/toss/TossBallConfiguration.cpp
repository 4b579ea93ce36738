/*
 * Fills the settings of one level from nested dictionaries and then judges whether they can be
 * played. The caller sets level before build, which walks the key path to the game's dictionary
 * and hands it to the section readers. Each reader writes its own fields and returns false on an
 * error, while an absent optional section leaves the defaults in place. build can succeed on
 * settings that make no playable level, so unplayable is a separate check to make afterwards.
 */
#include "games/toss/TossBallConfiguration.h"

#include "core/log/qvAssert.h"
#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "core/qvzorb/QVString.h"

namespace {

constexpr const char* kName = "TossBallToTarget";

void alert(const std::string& message) { qv_alert_user(TossBallConfiguration::kAlertTitle, message + "\n"); }

// The optional section under key: true with null when absent, false
// (alerted) when it is not a dictionary.
bool section(qvzorb::QVDictionary* game, const std::string& key, qvzorb::QVDictionary*& out) {
    // Cleared first, so a caller that gets true can tell an absent section (null) from one to
    // read.
    out = nullptr;
    qvzorb::QVObject* object = game->objectForKey(key);
    if (object == nullptr) return true;
    out = dynamic_cast<qvzorb::QVDictionary*>(object);
    if (out == nullptr) {
        alert("Object for key " + key + " is not a dicitionary");
        return false;
    }
    return true;
}

} // namespace

bool TossBallConfiguration::build(qvzorb::QVDictionary* dictionary, const std::string& key) {
    if (key.empty() || dictionary == nullptr || dictionary->count() == 0) return false;

    qvzorb::QVDictionary* game = dictionary;
    std::string::size_type from = 0;
    // Each pass goes one dictionary deeper. For "a/b", from is 0, then 2, then 4, which is past
    // the size of 3 and ends the loop. A trailing slash leaves one last empty component, which is
    // looked up like the others.
    while (from <= key.size()) {
        std::string::size_type to = key.find('/', from);
        if (to == std::string::npos) to = key.size();
        const std::string component = key.substr(from, to - from);
        qvzorb::QVObject* object = game->objectForKey(component);
        if (object == nullptr) {
            alert("Can't find object for key" + component);
            return false;
        }
        game = dynamic_cast<qvzorb::QVDictionary*>(object);
        if (game == nullptr) {
            alert("Object for key " + component + " is not a dicitionary");
            return false;
        }
        from = to + 1;
    }

    bool ok = QVDictUtils::readIntFromDictionary(game, kName, "NumberOfBalls", false, ballsNum);
    // The call stands before "&& ok" here and below, so that short-circuiting cannot skip a read
    // after an earlier failure and all the errors show in one run.
    ok = QVDictUtils::readFloatFromDictionary(game, kName, "BallMass", false, ballMass) && ok;
    ok = QVDictUtils::readIntFromDictionary(game, kName, "MaxWind", false, maxWind) && ok;
    ok = QVDictUtils::readFloatFromDictionary(game, kName, "TossDuration", true, tossDuration) && ok;
    ok = buildCurrentLevel(game) && ok;
    ok = buildParticles(game) && ok;
    ok = buildSounds(game) && ok;
    ok = buildPoints(game) && ok;
    ok = buildHitBoundaries(game) && ok;
    return ok;
}

// Takes the entry at index level. hasLevels and levelFound record how far it got, because a
// missing array or entry still returns true and is left for unplayable to report.
bool TossBallConfiguration::buildCurrentLevel(qvzorb::QVDictionary* game) {
    qvzorb::QVObject* object = game->objectForKey("Levels");
    if (object == nullptr) return true;
    auto* levels = dynamic_cast<qvzorb::QVArray*>(object);
    if (levels == nullptr) {
        alert("Object for key Levels is not an array");
        return false;
    }
    hasLevels = true;
    // level is used directly as the index, so an array of 6 entries has 5 as its last level.
    lastLevel = static_cast<int>(levels->count()) - 1;
    if (levels->count() == 1) {
        alert("Object Levels has zero levels");
        return false;
    }
    // A level outside the array is not a configuration error here: levelFound stays false and the
    // level's fields keep their values.
    if (level < 0 || level >= static_cast<int>(levels->count())) return true;
    auto* entry = dynamic_cast<qvzorb::QVDictionary*>(levels->objectAtIndex(static_cast<unsigned>(level)));
    if (entry == nullptr) {
        alert("Object for key Levels[" + std::to_string(level) + "] is not a dictionary");
        return false;
    }
    levelFound = true;
    // Both winds start from 0 for this entry, so values from an earlier build do not carry over.
    levelMaxWind = 0;
    levelMinWind = 0;
    bool ok = QVDictUtils::readIntFromDictionary(entry, kName, "LevelUpPoints", false, levelUpPoints);
    ok = QVDictUtils::readIntFromDictionary(entry, kName, "MaxWind", true, levelMaxWind) && ok;
    ok = QVDictUtils::readIntFromDictionary(entry, kName, "MinWind", true, levelMinWind) && ok;
    // Equal limits are allowed, which covers a level with both at 0; a maximum of 3 with a minimum
    // of 5 fails.
    if (levelMaxWind < levelMinWind) {
        alert("MaxWind should not be smaller than MinWind");
        ok = false;
    }
    return ok;
}

bool TossBallConfiguration::buildParticles(qvzorb::QVDictionary* game) {
    qvzorb::QVDictionary* particles = nullptr;
    // False means the section has the wrong type, and its alert has already been shown; the null
    // test after it handles an absent section.
    if (!section(game, "Particles", particles)) return false;
    if (particles == nullptr) return true;
    bool ok = QVDictUtils::readFloatFromDictionary(particles, kName, "MaxWindSpeed", false, maxWindParticleSpeed);
    ok = QVDictUtils::readStringFromDictionary(particles, kName, "Wind", true, windParticles) && ok;
    ok = QVDictUtils::readStringFromDictionary(particles, kName, "Success", true, successParticles) && ok;
    return ok;
}

bool TossBallConfiguration::buildSounds(qvzorb::QVDictionary* game) {
    qvzorb::QVDictionary* sounds = nullptr;
    if (!section(game, "Sounds", sounds)) return false;
    if (sounds == nullptr) return true;
    // Pairs each dictionary key with the field it fills. The keys are looked up exactly as spelled
    // here, so changing one means changing the configuration data too.
    const std::pair<const char*, std::string*> names[] = {
        {"BackgroudMusic", &backgroundMusic}, {"Throw", &throwSound}, {"NoThrow", &noThrowSound}, {"Hit", &hitSound},
        {"DirectHit", &directHitSound},       {"Miss", &missSound},   {"Fan", &fanSound},
    };
    bool ok = true;
    for (const auto& [key, out] : names)
        ok = QVDictUtils::readStringFromDictionary(sounds, kName, key, true, *out) && ok;
    return ok;
}

// Unlike the other sections, this one is required: without it build returns false.
bool TossBallConfiguration::buildPoints(qvzorb::QVDictionary* game) {
    qvzorb::QVObject* object = game->objectForKey("PointsPerHit");
    if (object == nullptr) {
        alert("Can't find object for keyPointsPerHit");
        return false;
    }
    auto* points = dynamic_cast<qvzorb::QVArray*>(object);
    if (points == nullptr) {
        alert("Object for key PointsPerHit is not an array");
        return false;
    }
    // Emptied first, so that a second build replaces the points instead of adding to them.
    pointsPerHit.clear();
    for (unsigned i = 0; i < points->count(); ++i) {
        auto* key = dynamic_cast<qvzorb::QVString*>(points->objectAtIndex(i));
        NQS_ASSERT(key);
        // The elements are strings holding numbers, and their order is the target's index: "10",
        // "20" makes target 1 worth 20.
        pointsPerHit.push_back(key->intValue());
    }
    return true;
}

bool TossBallConfiguration::buildHitBoundaries(qvzorb::QVDictionary* game) {
    qvzorb::QVDictionary* band = nullptr;
    if (!section(game, "HitHeight", band)) return false;
    // Without the section the band keeps its defaults of 0 to 100, the whole window height.
    if (band == nullptr) return true;
    bool ok = QVDictUtils::readFloatFromDictionary(band, kName, "Max", true, hitHeightTop);
    ok = QVDictUtils::readFloatFromDictionary(band, kName, "Min", true, hitHeightBottom) && ok;
    return ok;
}

// Returns the first reason found, so settings with several problems show them one at a time. The
// level checks go from the whole array to the entry to its goal, because each relies on the one
// before.
std::string TossBallConfiguration::unplayable() const {
    // Every swipe would fail silently: a level without end.
    if (ballMass == 0) return "BallMass is 0: no swipe could throw";
    if (tossDuration <= 0) return "TossDuration must be above 0";
    // Without level data the goal is 0 and no level is the last: every
    // landing, even a miss, would start another level, without end.
    if (!hasLevels) return "no Levels: the levels would never end";
    if (!levelFound) return "Levels has no entry for level " + std::to_string(level) + ": the levels would never end";
    if (levelUpPoints < 1) return "LevelUpPoints of level " + std::to_string(level) + " must be at least 1";
    // The fan's pitch and the particles' speed divide by the global maximum.
    if (levelMaxWind != 0 && maxWind <= 0) return "MaxWind must be above 0 when a level has wind";
    return {};
}
