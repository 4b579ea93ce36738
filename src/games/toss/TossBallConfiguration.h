// The toss-ball game's settings for one level, read from the game's part of
// its configuration dictionary ("tossingConfiguration", reached by a key
// path such as "tossBallTarget"). Errors the reader finds itself are shown
// with qv_alert_user under "TossBallToTarget Configuration Error"; missing
// or mistyped scalars are reported by QVDictUtils. GL thread.
#pragma once

#include <string>
#include <vector>

namespace qvzorb {
class QVDictionary;
}

struct TossBallConfiguration {
    static constexpr const char* kAlertTitle = "TossBallToTarget Configuration Error";

    // Game dictionary -------------------------------------------------------
    int ballsNum = 0;          // "NumberOfBalls": balls per level
    float ballMass = 0;        // "BallMass": divides the wind's force
    int maxWind = 0;           // "MaxWind": wind at which the fan's sound and particles peak
    float tossDuration = 1.2f; // "TossDuration": flight time, seconds
    // "PointsPerHit": points of target 0, 1, ...
    std::vector<int> pointsPerHit;
    // "HitHeight": the landing band, percent of the window height.
    float hitHeightBottom = 0;
    float hitHeightTop = 100;

    // "Particles"
    float maxWindParticleSpeed = 0; // "MaxWindSpeed": particle speed at wind maxWind
    std::string windParticles;      // "Wind": particle file; empty: none
    std::string successParticles;   // "Success": particle file; empty: none

    // "Sounds": file names, empty for none.
    std::string backgroundMusic, throwSound, noThrowSound, hitSound, directHitSound, missSound, fanSound;

    // The level played ("Levels"[level]) ------------------------------------
    int level = 1;           // from 1
    int lastLevel = 0;       // entries of "Levels" less one; 0 without "Levels"
    bool hasLevels = false;  // "Levels" is present
    bool levelFound = false; // "Levels" has an entry for level
    int levelUpPoints = 0;   // "LevelUpPoints": the level's goal
    int levelMaxWind = 0;    // "MaxWind": 0 is no wind
    int levelMinWind = 0;    // "MinWind"

    // Reads everything for level from the dictionary at key (components
    // split at "/"). Every section is read even after an earlier one failed;
    // true only when all succeeded. False at once for an empty key, a null
    // or an empty dictionary. NQS::qv_assert ("key") for a "PointsPerHit"
    // element that is not a string.
    bool build(qvzorb::QVDictionary* dictionary, const std::string& key);

    // Why these settings cannot be played (a level that could never end, a
    // division by zero), or empty when they can.
    std::string unplayable() const;

    // Section readers of the game dictionary; true when an optional section
    // is absent.
    bool buildCurrentLevel(qvzorb::QVDictionary* game);
    bool buildParticles(qvzorb::QVDictionary* game);
    bool buildSounds(qvzorb::QVDictionary* game);
    bool buildPoints(qvzorb::QVDictionary* game);
    bool buildHitBoundaries(qvzorb::QVDictionary* game);
};
