/*
 * Plays one level at a time, held in m_current as a game object, its result reader and a retained
 * root node. createMiniGame passes the previous level to removeGameNode, which moves it to
 * m_retired, and then builds the next one from its table row. Retired levels end in a later
 * scheduler callback, because the game may still be on the call stack when its report starts the
 * next level. Host pointers are guarded by object ids, while the game node, snapshot and
 * configuration each hold a retain that must be given back once. Points wait in the pending score
 * until increaseTotalScore moves them.
 */
#include "screens/minigames/GamesManager.h"

#include "core/log/qvLog.h"
#include "core/qvzorb/QVAutoreleasePool.h"
#include "core/qvzorb/QVDictionary.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "framework/view/NQViewController.h"
#include "nqs/gamedata/GameDataManager.h"
#include "nqs/services/CMService.h"
#include "nqs/services/GameLevelData.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "screens/minigames/MiniGameTable.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/InstantActions.h>
#include <engine/Integer.h>
#include <engine/Scheduler.h>
#include <engine/Sprite.h>
#include <engine/String.h>
#include <engine/TextureCache.h>

#include <utility>

namespace {

// Names the drain step on the host node; scheduling and unscheduling must use the same key.
const char* const kPoolHookKey = "hookForPoolManager";
const char* const kEndLevelsKey = "endRetiredLevels";
const char* const kSnapshotHolderName = "fadingGameSnapshot";
const char* const kLevelChangeSound = "miniGames/level_change.mp3";

// Ends with the engine's pool: the object core's current pool is drained
// with it.
class CorePoolDrain : public engine::Object {
public:
    ~CorePoolDrain() override { qvzorb::QVPoolManager::sharedPoolManager()->pop(); }
};

engine::Scheduler& scheduler() { return *engine::Director::instance().getScheduler(); }

engine::Dictionary* payloadOf(std::initializer_list<std::pair<const char*, engine::Object*>> entries) {
    engine::Dictionary* payload = engine::Dictionary::create();
    for (const auto& [key, value] : entries) payload->setObject(value, key);
    return payload;
}

} // namespace

// Moving leaves the source with a null game, reader and node, so its destructor neither calls
// destroy() again nor releases the node twice. retireCurrentLevel relies on this to reuse
// m_current for the next level.
GamesManager::Level::Level(Level&& other) noexcept
    : game(std::move(other.game)), reader(std::move(other.reader)), node(std::exchange(other.node, nullptr)) {}

GamesManager::Level::~Level() { end(); }

// The game goes before the reader because it keeps a pointer to it for its reports. A second call,
// such as the destructor's after an explicit end(), finds the members empty and does nothing.
void GamesManager::Level::end() {
    if (game) game->destroy();
    game.reset();
    reader.reset();
    engine::safeRelease(std::exchange(node, nullptr));
}

GamesManager::GamesManager()
    : m_backPressed(NQS::NotificationCenter::m_sharedInstance.observe(
          "backFromMiniGame.pressed", this,
          [this](const std::string&, const NQS::NotificationData&) { backFromMiniGamePressed(); })) {}

// The callbacks that capture this go first, so none can run on a half-destroyed launcher. With the
// scheduled step cancelled, retired levels have to be ended here directly.
GamesManager::~GamesManager() {
    m_backPressed.reset();
    unscheduleHook();
    scheduler().unschedule(this, kEndLevelsKey);
    if (m_snapshot != nullptr) {
        m_snapshot->removeFromParent(true); // stops its fade, which would call back here
        engine::safeRelease(std::exchange(m_snapshot, nullptr));
    }
    for (Level& level : m_retired) level.end();
    m_retired.clear();
    // The node leaves the host before end(), since a game expects destroy() after its node is out
    // of the tree.
    if (m_current.node != nullptr) m_current.node->removeFromParent(true);
    m_current.end();
    releaseLevelData();
}

// Levels ------------------------------------------------------------------------

void GamesManager::createMiniGame(engine::Node* hostNode, const std::string& name, int level) {
    // Makes back presses do nothing until creation is over. The early return below must clear it
    // too, or the back key would stay dead.
    m_creating = true;
    m_willStart = false;
    if (hostNode != nullptr) {
        m_host = hostNode;
        m_hostId = hostNode->objectId();
    }
    engine::Node* currentHost = host();
    if (currentHost == nullptr) {
        // A game started now would run with its node attached nowhere.
        qvLog(QvLogLevel::Error, "QV", "GamesManager::createMiniGame: no host node for %s level %d; nothing started",
              name.c_str(), level);
        m_creating = false;
        return;
    }
    // Set before removeGameNode, whose "miniGame.levelPassed" text reads m_level: going from level
    // 2 to 3 posts "Level 3".
    m_level = level;
    m_gameName = name;
    // Level 1 or below takes the final removal, which drops the kept configuration; otherwise
    // getGameLevelData would go on answering the previous game's.
    removeGameNode(level <= 1 ? kRemoveGameNodeFinal : kRemoveGameNodeBetweenLevels);
    if (level >= 2) {
        const std::string sound = NQS::CMService::lookForFile(kLevelChangeSound);
        if (!sound.empty()) qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(sound, 1, "-1");
    }
    // Has to follow removeGameNode, which unschedules the hook.
    scheduleHook(currentHost);

    // A copy: making the game may change the table.
    const MiniGameEntry* found = MiniGameTable::instance().find(name);
    // An unknown name gives an empty entry, so it takes the same branch below as a row whose game
    // was not plugged in.
    const MiniGameEntry entry = found != nullptr ? *found : MiniGameEntry();
    if (!entry.makeGame) {
        qvLog(QvLogLevel::Debug, "QV", "GamesManager::createMiniGame: no game \"%s\" to start", name.c_str());
    } else if (engine::Node* node = createLevel(entry, level)) {
        // The launcher's own reference, beside the host's, lets the node outlive its removal from
        // the host until end(). When createLevel returns null, the game and reader may still sit
        // in m_current without a node.
        node->retain();
        m_current.node = node;
        currentHost->addChild(node);
    }
    m_creating = false;

    NQLayer::notify("logAnalyticsEvent", payloadOf({{"eventName", engine::String::create("Start_Mini_Game_Level")},
                                                    {"Level_Number", engine::String::create(std::to_string(level))}}));
}

engine::Node* GamesManager::createLevel(const MiniGameEntry& entry, int level) {
    // Runs before m_playAgain is read below: a level above 1 sets that flag. A fresh launcher thus
    // sends showTutorial "1" for level 1 and "0" for level 2.
    setLevel(kLevelScoreId, level);
    // Later levels leave the music alone, so the looping track is not restarted between them.
    if (level == 1 && !entry.levelOneMusic.empty()) playBackgroundMusic(entry.levelOneMusic);
    if (!entry.startTrace.empty()) qvLog(QvLogLevel::Debug, "QV", "%s %d -->", entry.startTrace.c_str(), level);

    ExternalLayerConfig config;
    config.configuration = getGameLevelData(entry.configurationName.c_str());
    config.parameters = entry.fixedParameters;
    // Written after the fixed parameters are copied, so the level and tutorial values win over a
    // fixed parameter with the same key.
    config.parameters[entry.levelKey] = std::to_string(level);
    config.parameters["showTutorial"] = m_playAgain ? "0" : "1";

    // Called without a test, so a row that has a game maker must have a reader maker as well.
    m_current.reader = entry.makeReader(this);
    m_current.game = entry.makeGame();
    if (!m_current.game || !m_current.reader) {
        qvLog(QvLogLevel::Error, "QV", "GamesManager::createMiniGame: the game \"%s\" could not be made",
              entry.name.c_str());
        // Whichever half was made still goes through the normal ending on a later step; end()
        // skips a missing game.
        retireCurrentLevel();
        return nullptr;
    }
    // Goes out before create(), while there is no game node yet.
    if (entry.launcherAnnouncesStart) NQLayer::notify("miniGame.start");
    return m_current.game->create(config, m_current.reader.get());
}

void GamesManager::removeGameNode(removeGameNodeType type) {
    m_dialogShown = false;
    m_paused = false;
    engine::TextureCache::instance().removeUnusedTextures();
    if (type == kRemoveGameNodeFinal) releaseLevelData();
    unscheduleHook();

    // The retired level keeps the node alive until the level ends.
    engine::Node* gameNode = m_current.node;
    // Empties m_current, so from here on isMiniGameRunning() is false and a back press is ignored.
    retireCurrentLevel();

    if (gameNode == nullptr) {
        if (type == kRemoveGameNodeFinal && m_snapshot != nullptr) fadeOutSnapshot();
        return;
    }
    // Removes a snapshot still fading from an earlier level at once, so two never overlap and
    // m_snapshot is free for the next.
    if (m_snapshot != nullptr) fadingOutGameSnapshotDidComplete(m_snapshot);
    if (type == kRemoveGameNodeFinal) {
        gameNode->removeFromParent(true);
        return;
    }

    engine::Node* currentHost = host();
    if (currentHost != nullptr) {
        showSnapshotOf(gameNode, currentHost);
        if (NQViewController* controller = NQLayer::getRootViewController(currentHost)) {
            controller->notify("miniGame.levelPassed",
                               payloadOf({{"levelText", engine::String::create("Level " + std::to_string(m_level))}}));
        }
    }
    // Also reached when the host has died; the level then leaves without a snapshot.
    gameNode->removeFromParent(true);
}

// The stored pointer may dangle, so the id is checked before anyone can dereference it.
engine::Node* GamesManager::host() const {
    return m_host != nullptr && engine::Object::isAlive(m_hostId) ? m_host : nullptr;
}

void GamesManager::scheduleHook(engine::Node* hostNode) {
    unscheduleHook();
    // Kept apart from m_host because createMiniGame stores the new host before the old hook is
    // unscheduled; through m_host the step would be sought on the wrong node.
    m_hookHost = hostNode;
    m_hookHostId = hostNode->objectId();
    hostNode->schedule(kPoolHookKey, [this](float) { hookForPoolManager(); });
}

void GamesManager::unscheduleHook() {
    if (m_hookHost != nullptr && engine::Object::isAlive(m_hookHostId)) m_hookHost->unschedule(kPoolHookKey);
    m_hookHost = nullptr;
    m_hookHostId = 0;
}

void GamesManager::retireCurrentLevel() {
    // An empty level schedules nothing, so repeated removals are harmless.
    if (!m_current.game && !m_current.reader && m_current.node == nullptr) return;
    m_retired.push_back(std::move(m_current));
    // The level may be reporting right now: it ends on the next frame.
    scheduler().scheduleOnce(
        this, kEndLevelsKey, [this](float) { endRetiredLevels(); }, 0);
}

void GamesManager::endRetiredLevels() {
    std::vector<Level> ending;
    // Ending a level runs game code, which could retire another level. Swapping first sends that
    // one to the emptied m_retired instead of changing the vector being walked.
    ending.swap(m_retired);
    for (Level& level : ending) level.end();
}

// Snapshots ---------------------------------------------------------------------

void GamesManager::showSnapshotOf(engine::Node* gameNode, engine::Node* hostNode) {
    // The holder is looked up from the host's parent. A screen without such a node gets no
    // snapshot, and the passed level simply disappears.
    engine::Node* screen = hostNode->getParent();
    if (screen == nullptr) return;
    NQNode* holder = nullptr;
    for (engine::Object* candidate : *NQLayer::getChildrenWithProperty(screen, "name", kSnapshotHolderName)) {
        holder = dynamic_cast<NQNode*>(candidate);
        if (holder != nullptr) break;
    }
    if (holder == nullptr) return;

    // A root without a size would give a texture without pixels: the level
    // is pictured at the size of the host it filled.
    const engine::Size& hostSize = hostNode->getContentSize();
    int width = static_cast<int>(gameNode->getContentSize().width);
    int height = static_cast<int>(gameNode->getContentSize().height);
    // The casts cut off fractions, so a 480 by 0.5 node becomes 480 by 0. One side below 1
    // replaces both sides with the host's size.
    if (width < 1 || height < 1) {
        width = static_cast<int>(hostSize.width);
        height = static_cast<int>(hostSize.height);
    }
    engine::RenderTexture* snapshot = engine::RenderTexture::create(width, height);
    if (snapshot == nullptr) return; // no pixels at all (logged by the engine)
    snapshot->begin();
    snapshot->drawNode(gameNode);
    snapshot->end();
    snapshot->getSprite()->setOpacityModifyRGB(true);
    // The middle of the host: a 480 by 320 host gives (240, 160).
    snapshot->setPosition(hostSize.width / 2, hostSize.height / 2);
    holder->addChild(snapshot);
    // Must come before fadeOutSnapshot, which uses m_snapshot without a null test.
    engine::assignRetained(m_snapshot, snapshot);
    fadeOutSnapshot();
}

void GamesManager::fadeOutSnapshot() {
    // Stops a fade already under way, so restarting it does not leave two sequences that both
    // report completion.
    m_snapshot->stopAllActions();
    m_snapshot->runAction(engine::Sequence::create(
        {engine::FadeOut::create(kSnapshotFadeSeconds),
         engine::Call::createWithNode([this](engine::Node* node) { fadingOutGameSnapshotDidComplete(node); })}));
}

// Reached from the fade's last step or directly from removeGameNode; in the second case removal
// with cleanup also stops the fade.
void GamesManager::fadingOutGameSnapshotDidComplete(engine::Node* node) {
    if (node == nullptr) return;
    node->removeFromParent(true);
    // Its own fade may be running this call: the last reference goes with
    // the frame.
    if (node == m_snapshot) std::exchange(m_snapshot, nullptr)->autorelease();
}

// Pause and resume ----------------------------------------------------------------

void GamesManager::pauseMiniGame() {
    if (m_current.node == nullptr) return;
    // Keeps pause and resume paired: two back presses reach the game as one pause, which a single
    // resume undoes.
    if (!m_paused) {
        if (m_current.game) m_current.game->pause();
        m_paused = true;
    }
    NQLayer::notify("miniGame.paused");
}

void GamesManager::resumeMiniGame() {
    // Cleared before the early return, so a dialog shown without a pause can also be shown again
    // later.
    m_dialogShown = false;
    if (m_current.node == nullptr || !m_paused) return;
    if (m_current.game) m_current.game->resume();
    m_paused = false;
    NQLayer::notify("miniGame.resume");
}

void GamesManager::backFromMiniGamePressed() {
    // Without a game node there is nothing to pause, so no pause dialog.
    if (m_creating || m_current.node == nullptr) return;
    pauseMiniGame();
    showPauseGameDialog(m_gameName);
}

// Dialogs -------------------------------------------------------------------------

void GamesManager::showGameDialog(const std::string& name) {
    // The flag is cleared by resumeMiniGame and removeGameNode; until then further requests are
    // dropped.
    if (m_dialogShown) return;
    m_dialogShown = true;
    NQLayer::notify("loadMiniGameDialog", payloadOf({{"score", engine::Integer::create(m_pendingScore)},
                                                     {"miniGameId", engine::String::create(name)}}));
}

void GamesManager::showGameOverDialog(const std::string& name) {
    // The flag guards just the dialog: both notifications below go out even if one is already up.
    showGameDialog(name);
    NQLayer::notify(name + ".gameOver");
    NQLayer::notify("miniGame.over");
}

// Scores --------------------------------------------------------------------------

void GamesManager::increaseTotalScore() {
    m_totalScore = qvUtils::addSaturated(m_totalScore, m_pendingScore);
    // Zeroing stops points from counting twice: total 100 with 30 pending becomes 130, and a
    // second call leaves it at 130.
    m_pendingScore = 0;
}

// Not a plain getter: it empties the pending score, so anything that needs getPendingScore() must
// read it first.
int GamesManager::getTotalScore() {
    increaseTotalScore();
    return m_totalScore;
}

void GamesManager::setPlayAgain(bool playAgain) {
    m_playAgain = playAgain;
    if (playAgain) increaseTotalScore();
}

int GamesManager::getLevel(const std::string& scoreId) const {
    return NQS::GameDataManager::sharedGameDataManager().scores().getScore(scoreId).getValue();
}

void GamesManager::setLevel(const std::string& scoreId, int level) {
    NQS::GameDataManager::sharedGameDataManager().scores().getScore(scoreId).setValue(level);
    if (level > 1) m_playAgain = true;
}

// Resources -----------------------------------------------------------------------

qvzorb::QVDictionary* GamesManager::getGameLevelData(const char* configurationName) {
    if (m_levelData == nullptr) {
        m_levelData = GameLevelData::getData(configurationName);
        if (m_levelData != nullptr) m_levelData->retain();
    }
    return m_levelData;
}

void GamesManager::releaseLevelData() {
    // The member is cleared before the release, so a repeated call finds null and releases
    // nothing.
    if (m_levelData != nullptr) std::exchange(m_levelData, nullptr)->release();
}

void GamesManager::playBackgroundMusic(const std::string& file) {
    const std::string path = NQS::CMService::lookForFile(file);
    if (!path.empty()) qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playBackgroundMusic(path, true, 0);
}

void GamesManager::releaseGameModelConfiguration(const std::string& name) {
    const MiniGameEntry* entry = MiniGameTable::instance().find(name);
    // An unknown name, or a row without a release function, does nothing.
    if (entry != nullptr && entry->releaseModelConfiguration) entry->releaseModelConfiguration();
}

// Frame steps -----------------------------------------------------------------------

void GamesManager::hookForPoolManager() { (new CorePoolDrain)->autorelease(); }
