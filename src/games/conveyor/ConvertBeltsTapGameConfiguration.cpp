/*
 * Turns the nested configuration dictionary into plain fields and lists for one level. init keeps
 * the dictionary first, because the debug and game-type lookups read from it, then parses
 * resources, particles, the level's entry and the tap objects. Missing values fall back to
 * defaults and list entries of the wrong type are skipped, so parsing itself does not judge the
 * result. That is left to unplayable, which makes sense only after init has filled the fields.
 */
#include "games/conveyor/ConvertBeltsTapGameConfiguration.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"

#include <cstdlib>

namespace {

// Passes null through, so nested lookups need no test of their own at each level.
qvzorb::QVDictionary* dictionaryAt(qvzorb::QVDictionary* dictionary, const std::string& key) {
    return dictionary != nullptr ? dictionary->objectForKey<qvzorb::QVDictionary*>(key) : nullptr;
}

} // namespace

ConvertBeltsTapGameConfiguration::~ConvertBeltsTapGameConfiguration() {
    if (m_dictionary != nullptr) m_dictionary->release();
}

bool ConvertBeltsTapGameConfiguration::init(qvzorb::QVDictionary* dictionary, int& level) {
    tapObjects.clear();
    // The new dictionary is retained before the old one is released: passing the same one again
    // could otherwise free it in between.
    if (dictionary != nullptr) dictionary->retain();
    if (m_dictionary != nullptr) m_dictionary->release();
    m_dictionary = dictionary;
    // The sound names are cached from the old resources and must be built anew from the ones read
    // below.
    m_tapSounds.clear();
    // Reads m_dictionary, so it has to follow the assignment above. A value of 0, also given for a
    // missing switch, leaves the caller's level as it is.
    const int startLevel = getDebugStartLevel();
    if (startLevel != 0) level = startLevel;
    parseResources(dictionary);
    initTapParticles();
    // Both parsers run before the results are combined; joined directly with &&, a missing level
    // would leave the tap objects unread.
    const bool levelFound = parseGameConfigTable(dictionary, level);
    const bool objectsFound = parseTapImages(dictionary);
    return levelFound && objectsFound;
}

bool ConvertBeltsTapGameConfiguration::parseGameConfigTable(qvzorb::QVDictionary* dictionary, int level) {
    qvzorb::QVDictionary* table = dictionaryAt(dictionary, "tapGameConfigTable");
    if (table == nullptr) return false;
    // Set before the entry is looked up, so the number of levels is known even when this level is
    // missing. The level's own fields then keep their former values.
    numberOfLevels = static_cast<int>(table->count());
    qvzorb::QVDictionary* entry = dictionaryAt(table, "level" + std::to_string(level));
    if (entry == nullptr) return false;
    // With no weights given, tap1 alone has a weight above 0.
    tap1 = entry->intForKey("tap1", 1);
    tap2 = entry->intForKey("tap2", 0);
    tap3 = entry->intForKey("tap3", 0);
    tap4 = entry->intForKey("tap4", 0);
    tap5 = entry->intForKey("tap5", 0);
    bomb = entry->intForKey("bomb", 0);
    speed = entry->floatForKey("speed", 1);
    speedDiff = entry->intForKey("speedDiff", 20);
    if (speedDiff == 0) speedDiff = 1;
    numberOfItems = entry->intForKey("numberOfItems", 10);
    timer = entry->intForKey("timer", 10);
    secondBeltActive = entry->intForKey("secondBeltActive", -1);
    numberOfLives = entry->intForKey("numberOfLives", 5);
    emissionRate = entry->floatForKey("emissionRate", 1);
    emissionRateDiff = entry->intForKey("emissionRateDiff", 10);
    if (emissionRateDiff == 0) emissionRateDiff = 1;
    direction = entry->stringForKey("direction", "up");
    swingRange = entry->intForKey("swingRange", 0);
    // Read as a float and cut to a whole number, so 7.9 becomes 7.
    swingRangeDiff = static_cast<int>(entry->floatForKey("swingRangeDiff", 0));
    swingDuration = entry->floatForKey("swingDuration", 1);
    swingDurationDiff = entry->intForKey("swingDurationDiff", 0);
    return true;
}

// Rebuilds the map from every named entry that is itself a dictionary; other entries are skipped.
// A missing position becomes 50 by 50 percent, the middle of the window.
void ConvertBeltsTapGameConfiguration::parseResources(qvzorb::QVDictionary* dictionary) {
    m_resources.clear();
    qvzorb::QVDictionary* resources = dictionaryAt(dictionary, "resources");
    if (resources == nullptr) return;
    qvzorb::QVArray* keys = resources->allKeys();
    for (unsigned i = 0; keys != nullptr && i < keys->count(); ++i) {
        auto* key = dynamic_cast<qvzorb::QVString*>(keys->objectAtIndex(i));
        if (key == nullptr) continue;
        qvzorb::QVDictionary* entry = dictionaryAt(resources, key->getString());
        if (entry == nullptr) continue;
        ResourcesConfig config;
        config.resource = entry->stringForKey("resource", "");
        config.positionX = entry->floatForKey("positionX", 50);
        config.positionY = entry->floatForKey("positionY", 50);
        m_resources[key->getString()] = config;
    }
}

// Within one object the type of an element decides its role: strings are pictures, kept in order,
// and a dictionary describes the tail. Two pictures and a tail dictionary thus give an object with
// two images. If several dictionaries name a file, the last one wins.
bool ConvertBeltsTapGameConfiguration::parseTapImages(qvzorb::QVDictionary* dictionary) {
    tapObjects.clear();
    auto* objects = dictionary != nullptr ? dictionary->objectForKey<qvzorb::QVArray*>("tapObjects") : nullptr;
    if (objects == nullptr) return false;
    for (unsigned i = 0; i < objects->count(); ++i) {
        auto* elements = dynamic_cast<qvzorb::QVArray*>(objects->objectAtIndex(i));
        if (elements == nullptr) continue;
        TapImagesStruct object;
        for (unsigned j = 0; j < elements->count(); ++j) {
            qvzorb::QVObject* element = elements->objectAtIndex(j);
            if (auto* image = dynamic_cast<qvzorb::QVString*>(element)) {
                object.images.push_back(image->getString());
            } else if (auto* tail = dynamic_cast<qvzorb::QVDictionary*>(element)) {
                const std::string file = tail->stringForKey("tailParticleFile", "");
                if (file.empty()) continue;
                object.tailParticleFile = file;
                object.tailParticlePosX = tail->floatForKey("tailParticlePosX", 0);
                object.tailParticlePosY = tail->floatForKey("tailParticlePosY", 0);
            }
        }
        // Added even without any picture; unplayable and the users of the list have to look at the
        // number of images.
        tapObjects.push_back(object);
    }
    return true;
}

// Works from the kept dictionary, not from a parameter, so init must have stored it first.
void ConvertBeltsTapGameConfiguration::initTapParticles() {
    m_tapParticles.clear();
    auto* particles = m_dictionary != nullptr ? m_dictionary->objectForKey<qvzorb::QVArray*>("tapParticles") : nullptr;
    for (unsigned i = 0; particles != nullptr && i < particles->count(); ++i) {
        if (auto* file = dynamic_cast<qvzorb::QVString*>(particles->objectAtIndex(i)))
            m_tapParticles.push_back(file->getString());
    }
}

// Returns the first reason found. The clock matters only in a game on time, while the lives are
// checked in both kinds of game.
std::string ConvertBeltsTapGameConfiguration::unplayable() const {
    if (numberOfItems < 1) return "numberOfItems is below 1";
    if (timer < 1 && !isLivesGame()) return "timer is below 1 in a game on time";
    // Written as a negation so that a value that is not a number is refused too; speed <= 0 would
    // let it pass.
    if (!(speed > 0)) return "speed is not above 0";
    if (!(emissionRate > 0)) return "emissionRate is not above 0";
    if (tap1 < 0 || tap2 < 0 || tap3 < 0 || tap4 < 0 || tap5 < 0 || bomb < 0) return "a spawn weight is negative";
    if (numberOfLives < 1) return "numberOfLives is below 1";
    for (const TapImagesStruct& object : tapObjects) {
        // One usable object is enough; others with too few or too many images may stay in the
        // list.
        if (object.images.size() >= 2 && object.images.size() <= 6) return "";
    }
    return "no tap object has 2 to 6 images";
}

bool ConvertBeltsTapGameConfiguration::getResourceConfig(const std::string& name, ResourcesConfig& out) const {
    const auto found = m_resources.find(name);
    if (found == m_resources.end()) return false;
    out = found->second;
    return true;
}

std::string ConvertBeltsTapGameConfiguration::getRandomTapParticle() const {
    if (m_tapParticles.empty()) return "";
    // lrand48 gives no negative values, so the remainder is a valid index. The test for an empty
    // list above also prevents a division by zero.
    return m_tapParticles[static_cast<std::size_t>(lrand48()) % m_tapParticles.size()];
}

std::string ConvertBeltsTapGameConfiguration::getTapSoundForIndex(int i) {
    if (m_tapSounds.empty()) {
        // All five slots are filled, with an empty name where a sound is missing, so that position
        // i - 1 belongs to sound i: 3 reads slot 2, "tap3Sound". The cache stays until the next
        // init.
        for (int n = 1; n <= 5; ++n) {
            ResourcesConfig sound;
            getResourceConfig("tap" + std::to_string(n) + "Sound", sound);
            m_tapSounds.push_back(sound.resource);
        }
    }
    if (i < 1 || i > 5) return "";
    return m_tapSounds[static_cast<std::size_t>(i - 1)];
}

// Looks into the dictionary at each call; a missing section or key counts as off.
bool ConvertBeltsTapGameConfiguration::gameType(const char* key) const {
    qvzorb::QVDictionary* type = dictionaryAt(m_dictionary, "gameType");
    return type != nullptr && type->boolForKey(key, false);
}

int ConvertBeltsTapGameConfiguration::debugValue(const char* key) const {
    qvzorb::QVDictionary* debug = dictionaryAt(m_dictionary, "debug");
    return debug != nullptr ? debug->intForKey(key, 0) : 0;
}
