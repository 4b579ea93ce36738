// The slicing game's level model: one configuration dictionary (served as
// "slicingConfiguration") read for the level being played. Root values,
// level overrides, the blade, the kinds of items, the emitters that throw
// them, the progress bars and the level clock's model.
//
// A process-wide singleton, never destroyed; each level's load replaces its
// contents. A broken configuration (a missing required key, a dangling
// name, a value that would hang or crash the game) ends the load in
// NQS::qv_assert, which throws std::logic_error with the reason. GL thread.
#pragma once

#include <engine/Color.h>
#include <engine/Point.h>

#include <map>
#include <string>
#include <vector>

namespace qvzorb {
class QVDictionary;
}

namespace Qv2dCommon {
class GameClockModel;
class ProgressViewModel;
} // namespace Qv2dCommon

namespace slicing {

enum EffectType { kEffectPoints = 0, kEffectTime = 1, kEffectLives = 2, kEffectFreeze = 3 };

struct ItemDesc {
    std::string name;
    std::string itemCcbi;
    int slicesNeeded = 1;
    bool rotateAfterSlice = false;
    EffectType effectType = kEffectPoints;
    std::string attackAmount = "-1";
    std::string effectAmount = "1";
    std::string appearanceSound;
    std::string interactSound;
    std::vector<std::string> beatSounds;
    std::vector<std::string> interactParticles;
    std::vector<std::string> tailParticles;
    engine::Point labelPosition; // points
};

struct EmitterItemTypeDesc {
    std::string name;
    int amount = 1;
    std::string effectAmount = "1";
};

struct EmitterDesc {
    EmitterDesc() = default;
    ~EmitterDesc();
    EmitterDesc(const EmitterDesc&) = delete;
    EmitterDesc& operator=(const EmitterDesc&) = delete;

    std::string name;
    int x = 0;                                         // percent of the screen width
    int y = 0;                                         // percent of the screen height
    std::map<std::string, EmitterItemTypeDesc*> items; // owned, by name
    int itemsAmount = 0;
    bool scatterRandom = false;
    float itemDelay = 0; // seconds
    int itemsPadding = 0;
    int angleScatter = 0;
    int rotationScatter = 0;
    float forceScatter = 0;
    int timeStep = 100;   // percent
    engine::Point target; // points
};

class GameModel {
public:
    static GameModel* sharedModel();

    virtual void loadProgressBarsModels(qvzorb::QVDictionary* root);
    virtual ~GameModel();
    // A copy (autoreleased) of entry index of "levels"; null when there is none.
    virtual qvzorb::QVDictionary* getConfInfoLevel(qvzorb::QVDictionary* root, int index);
    virtual void setDiscreteProgressModel(Qv2dCommon::ProgressViewModel* model);
    virtual void setBossProgressModel(Qv2dCommon::ProgressViewModel* model);
    virtual void setPointsProgressModel(Qv2dCommon::ProgressViewModel* model);
    virtual void setGameClockModel(Qv2dCommon::GameClockModel* model);
    virtual int getCurrentLives() const { return m_currentLives; }
    virtual std::string getMainCcbi() const { return m_mainCcbi; }
    virtual std::string getComboCcbi() const { return m_comboCcbi; }
    virtual std::string getComboSound() const { return m_comboSound; }
    virtual Qv2dCommon::ProgressViewModel* getDiscreteProgressModel() const { return m_discrete; }
    virtual Qv2dCommon::ProgressViewModel* getBossProgressModel() const { return m_boss; }
    virtual Qv2dCommon::ProgressViewModel* getPointsProgressModel() const { return m_points; }
    virtual Qv2dCommon::GameClockModel* getGameClockModel() const { return m_clockModel; }
    virtual int getLevelDuration() const { return m_levelDuration; }
    virtual int getLevelGoal() const { return m_levelGoal; }
    virtual std::string getFinalEmitter() const { return m_finalEmitter; }
    virtual bool getShowTutorial() const { return m_showTutorial; }
    virtual std::string getTutorialItem() const { return m_tutorialItem; }
    virtual std::string getTutorialBomb() const { return m_tutorialBomb; }
    virtual std::string getTutorialEmitter() const { return m_tutorialEmitter; }
    virtual int getMaxScreenItems() const { return m_maxScreenItems; }
    virtual int getRealTimePercentage() const { return m_timeStep; }
    virtual int getMaxScreenEmitters() const { return m_maxScreenEmitters; }
    virtual int getMaxLives() const { return m_maxLives; }
    virtual bool getLoseLivesOnUnslicedItem() const { return m_loseLivesOnUnsliced; }
    virtual void setCurrentLives(int lives) { m_currentLives = lives; }
    virtual void setMaxScreenItems(int count) { m_maxScreenItems = count; }
    virtual std::string getSwordImage() const { return m_swordImage; }
    virtual std::string getSwordParticles() const { return m_swordParticles; }
    virtual std::vector<std::string> getSwordSounds() const { return m_swordSounds; }
    virtual int getSwordSize() const { return m_swordSize; }
    virtual float getIgnorePercentage() const { return m_ignorePercentage; }
    virtual float getSoundIgnorePercentage() const { return m_soundIgnorePercentage; }
    virtual engine::Color3B getSwordColor() const { return m_swordColor; }
    // A label style the game never loads (white, no font, 0).
    virtual engine::Color3B getLabelColor() const { return engine::Color3B{255, 255, 255}; }
    virtual std::string getLabelFont() const { return {}; }
    virtual int getLabelFontSize() const { return 0; }

    // Loads entry index (0-based) of "levels". Throws std::logic_error (through
    // NQS::qv_assert) with the reason for a configuration that cannot be played.
    void loadLevelData(qvzorb::QVDictionary* root, int index, bool showTutorial);
    static int getMaxLevels(qvzorb::QVDictionary* root);

    // Null when there is none.
    ItemDesc* getItemDesc(const std::string& name) const;
    EmitterDesc* getEmitterDesc(const std::string& name) const;
    const std::map<std::string, ItemDesc*>& getItems() const { return m_items; }
    const std::map<std::string, EmitterDesc*>& getEmitters() const { return m_emitters; }
    static EffectType getEffectType(const std::string& text);

    // A new autoreleased dictionary with the same entries; null for null.
    static qvzorb::QVDictionary* createWithDictionary(qvzorb::QVDictionary* dictionary);
    static qvzorb::QVDictionary* dictionaryForKey(qvzorb::QVDictionary* dictionary, const std::string& key);

private:
    GameModel() = default;
    void loadRoot(qvzorb::QVDictionary* root, qvzorb::QVDictionary* level);
    void loadSword(qvzorb::QVDictionary* root, qvzorb::QVDictionary* level);
    void loadLevel(qvzorb::QVDictionary* root, qvzorb::QVDictionary* level);
    void loadItems(qvzorb::QVDictionary* root);
    void loadEmitters(qvzorb::QVDictionary* root, qvzorb::QVDictionary* level);
    void checkNames() const;
    void clearItems();
    void clearEmitters();

    std::string m_mainCcbi, m_comboCcbi, m_comboSound;
    int m_initLives = 0, m_currentLives = 0, m_maxLives = 0;
    bool m_loseLivesOnUnsliced = false;
    std::string m_tutorialItem, m_tutorialBomb, m_tutorialEmitter;
    bool m_showTutorial = false;
    int m_levelGoal = 0, m_levelDuration = 0, m_timeStep = 100;
    int m_maxScreenItems = 0, m_maxScreenEmitters = 0;
    std::string m_finalEmitter;
    std::string m_swordImage, m_swordParticles;
    std::vector<std::string> m_swordSounds;
    int m_swordSize = 15;
    float m_ignorePercentage = 1, m_soundIgnorePercentage = 1;
    engine::Color3B m_swordColor{255, 255, 255};
    std::map<std::string, ItemDesc*> m_items;            // owned
    std::map<std::string, EmitterDesc*> m_emitters;      // owned
    Qv2dCommon::ProgressViewModel* m_discrete = nullptr; // retained
    Qv2dCommon::ProgressViewModel* m_points = nullptr;   // retained
    Qv2dCommon::ProgressViewModel* m_boss = nullptr;     // retained
    Qv2dCommon::GameClockModel* m_clockModel = nullptr;  // retained
};

} // namespace slicing
