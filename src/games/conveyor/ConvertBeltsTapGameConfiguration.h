// The conveyor-belt tap game's settings for one level, read from the game's
// configuration dictionary ("balloonsConfiguration"): the level's rules from
// "tapGameConfigTable", the game-type and debug switches (read again at each
// call), the named resources (pictures, sounds, particle files, positions,
// font descriptions: face and size), the tap particles and the tap objects. GL thread.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qvzorb {
class QVDictionary;
}

// One named resource: a file name (or a font's face and size) and a position
// in percent of the window.
struct ResourcesConfig {
    std::string resource;
    float positionX = 50;
    float positionY = 50;
};

// One kind of tap object: its pictures in tap order (the first shown when it
// comes, each tap the next; n pictures need n - 1 taps) and its optional
// tail particles, placed in percent of the window relative to the picture.
struct TapImagesStruct {
    std::vector<std::string> images;
    std::string tailParticleFile;
    float tailParticlePosX = 0;
    float tailParticlePosY = 0;
};

class ConvertBeltsTapGameConfiguration {
public:
    ConvertBeltsTapGameConfiguration() = default;
    ~ConvertBeltsTapGameConfiguration();
    ConvertBeltsTapGameConfiguration(const ConvertBeltsTapGameConfiguration&) = delete;
    ConvertBeltsTapGameConfiguration& operator=(const ConvertBeltsTapGameConfiguration&) = delete;

    // Keeps (retains) the dictionary; a debug start level replaces level;
    // then reads the resources, the tap particles, the level's entry and the
    // tap objects. True only when the level's entry and "tapObjects" exist.
    bool init(qvzorb::QVDictionary* dictionary, int& level);
    // The number of levels and the entry "level<N>" with its defaults (a
    // speedDiff or emissionRateDiff of 0 reads as 1). False without the
    // table or the entry.
    bool parseGameConfigTable(qvzorb::QVDictionary* dictionary, int level);
    void parseResources(qvzorb::QVDictionary* dictionary);
    // False without "tapObjects".
    bool parseTapImages(qvzorb::QVDictionary* dictionary);
    // "tapParticles" of the kept dictionary.
    void initTapParticles();

    // Why these settings cannot be played (a division by zero, a level that
    // can never be won or lost, nothing to spawn), or empty when they can.
    std::string unplayable() const;

    // Copies the named resource into out; false (out unchanged) for none.
    bool getResourceConfig(const std::string& name, ResourcesConfig& out) const;
    // One of the tap particles, empty when there are none.
    std::string getRandomTapParticle() const;
    // The file of "tap<i>Sound" (i from 1 to 5); empty for a missing one or
    // an i out of range.
    std::string getTapSoundForIndex(int i);

    bool isShowOnlyLevelString() const { return gameType("showOnlyLevelString"); }
    bool isBlockTouchOnTopCover() const { return gameType("blockTouchOnTopCover"); }
    bool isBlockTouchOnBottomCover() const { return gameType("blockTouchOnBottomCover"); }
    bool isRotateAccodringToDirection() const { return gameType("rotateAccordingToDirection"); }
    bool isLivesGame() const { return gameType("playOnLives"); }
    bool showDebugInfo() const { return debugValue("showDebugInfo") != 0; }
    int getDebugStartLevel() const { return debugValue("startLevel"); }

    // The level ---------------------------------------------------------------
    int tap1 = 1, tap2 = 0, tap3 = 0, tap4 = 0, tap5 = 0, bomb = 0; // spawn weights, percent
    float speed = 1;                                                // seconds to cross the screen
    int speedDiff = 20;                                             // percent the crossing time varies (portrait)
    int numberOfItems = 10;                                         // objects to tap out
    int timer = 10;                                                 // seconds on the clock
    int secondBeltActive = -1;    // -1 one belt, 1 two used belts, else a second belt only drawn
    int numberOfLives = 5;        // lives at a run's start
    float emissionRate = 1;       // mean seconds between spawns
    int emissionRateDiff = 10;    // percent the interval varies
    std::string direction = "up"; // "left", "right", else up
    int swingRange = 0;           // percent of the screen; 0: no swing
    int swingRangeDiff = 0;
    float swingDuration = 1; // seconds of one stroke
    int swingDurationDiff = 0;

    std::vector<TapImagesStruct> tapObjects;
    int numberOfLevels = 0; // entries of "tapGameConfigTable"

private:
    bool gameType(const char* key) const;
    int debugValue(const char* key) const;

    qvzorb::QVDictionary* m_dictionary = nullptr; // retained
    std::vector<std::string> m_tapSounds;         // built on first use
    std::map<std::string, ResourcesConfig> m_resources;
    std::vector<std::string> m_tapParticles;
};
