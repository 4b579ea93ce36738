/*
 * Runs the screen of a level, from building its bars on entry to dropping its controller on exit.
 * The controller decides when to shoot; its steps arrive here and are passed straight back to it,
 * while createFlyingItem turns a shot into an item that is held in m_items for as long as it is in
 * play. An item is either caught in onTouchBegan or ends its flight in onShotReachedTarget, and
 * removeCatchingGameItemFromScene gives up the reference. The countdown is a chain of one-second
 * actions on a label, each tick starting the next. Two flags hold things back: m_frozen can be
 * lifted again, whereas m_paused stays set once pauseGame has run.
 */
#include "games/catching/CatchingGameView.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/ccb/CcbReaders.h"
#include "framework/helpers/NodeHelpers.h"
#include "games/catching/CatchingGameItemView.h"
#include "games/catching/CatchingGameModel.h"
#include "games/catching/CatchingGameSupport.h"
#include "games/catching/CatchingGameOpponentView.h"
#include "games/catching/CatchingGameViewController.h"
#include "games/serving/QvBaseSprite.h"
#include "nqs/services/QVSimpleAudioEngine.h"

#include <engine/AppearanceActions.h>
#include <engine/ColorLayer.h>
#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/EaseActions.h>
#include <engine/InstantActions.h>
#include <engine/LabelBMFont.h>
#include <engine/LabelTTF.h>
#include <engine/MoveActions.h>
#include <engine/ParticleSystem.h>
#include <engine/ProgressFromTo.h>
#include <engine/ProgressTimer.h>
#include <engine/Scheduler.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <engine/Touch.h>
#include <engine/TransformActions.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace CatchingGameV2 {

namespace {

constexpr const char* kTag = "QV";
constexpr const char* kMusic = "miniGames/eating/sounds/eating_contest_music.mp3";
const engine::Color3B kAlarmColour{255, 0, 0};

CatchingGameModel* model() { return CatchingGameModel::sharedModel(); }

std::string resource(const char* key) { return model()->getResourcePath(key, true); }

// A node's position is expressed in its parent's space, so the parent does the conversion. Without
// a parent the position is taken as a world point already.
engine::Point worldPosition(engine::Node* node) {
    engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// The reverse of worldPosition: the result can be given to node as a position or move target, but
// only while it keeps its present parent.
engine::Point inParentOf(engine::Node* node, const engine::Point& world) {
    engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToNodeSpace(world) : world;
}

// The picture file (resolved) onto sprite; unchanged when it does not load.
void setImage(engine::Sprite* sprite, const std::string& path) {
    engine::Texture* texture = path.empty() ? nullptr : engine::TextureCache::instance().addImage(path);
    if (sprite == nullptr || texture == nullptr) return;
    sprite->setTexture(texture);
    // The rect is reset to the whole new picture, which may differ in size from the old one.
    sprite->setTextureRect(engine::Rect{engine::Point{}, texture->getContentSize()});
}

// The alarm's pulse of one second.
engine::FiniteTimeAction* pulse() {
    // The parts add up to 0.33 + 0.16 + 0.16 + 0.17 + 0.18 = 1 second, so a pulse started on one
    // tick is over by the next, and the last scale step returns the node to its normal size.
    return engine::Sequence::create({engine::Delay::create(0.33f), engine::ScaleTo::create(0.16f, 1.1f, 0.9f),
                                     engine::ScaleTo::create(0.16f, 0.95f, 1.05f), engine::ScaleTo::create(0.17f, 1),
                                     engine::Delay::create(0.18f)});
}

} // namespace

CatchingGameView* CatchingGameView::create() {
    return engine::createAutoreleased(new CatchingGameView(), [](CatchingGameView& view) { return view.init(); });
}

CatchingGameView::~CatchingGameView() {
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameView::inside destructor");
    // Items still in play carry the reference taken in createFlyingItem; it is given back here, as
    // these items never went through removeCatchingGameItemFromScene.
    for (CatchingGameItemView* item : m_items) {
        item->setAnimationManager(nullptr);
        item->release();
    }
    m_items.clear();
    setAnimationManager(nullptr);
    setViewController(nullptr);
}

bool CatchingGameView::init() {
    if (!engine::Layer::init()) return false;
    // Each string has to match the name used in the layout, since it is what links the layout's
    // node to the field. A field the layout does not fill stays null, hence the null checks on the
    // optional ones.
    addOutlet("m_progressBarPlaceholder", &m_progressBarPlaceholder);
    addOutlet("m_digitalTimer", &m_digitalTimer);
    addOutlet("m_timerFrame", &m_timerFrame);
    addOutlet("m_pointingHand", &m_pointingHand);
    addOutlet("m_tapToHit", &m_tapToHit);
    addOutlet("m_countToStart", &m_countToStart);
    addOutlet("m_levelIndexPopup", &m_levelIndexPopup);
    addOutlet("m_startPopup", &m_startPopup);
    addOutlet("m_blockingView", &m_blockingView);
    addOutlet("m_opponentNode", &m_opponentNode);
    addOutlet("m_startPointProgressBarPlayer", &m_startPointProgressBarPlayer);
    addOutlet("m_endPointProgressBarPlayer", &m_endPointProgressBarPlayer);
    addOutlet("m_progressBarIcon", &m_progressBarIcon);
    addOutlet("m_fireworks", &m_fireworks);
    addOutlet("m_progressBarParticlesHolder", &m_progressBarParticlesHolder);
    addOutlet("m_levelLabel", &m_levelLabel);
    addOutlet("m_afterHitBGNode", &m_afterHitBGNode);
    addOutlet("m_itemsSpawnNode", &m_itemsSpawnNode);
    addOutlet("m_digitalTimerBM", &m_digitalTimerBM);
    addOutlet("m_levelLabelBM", &m_levelLabelBM);
    addOutlet("m_timerFill", &m_timerFill);
    addOutlet("m_target", &m_target);
    addOutlet("m_hitBackground", &m_hitBackground);
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(true);
    setAccelerometerEnabled(false);
    return true;
}

void CatchingGameView::requireOutlets() const {
    CatchingGameV2::requireOutlets(*this,
                                   {"m_progressBarPlaceholder", "m_timerFrame", "m_opponentNode", "m_progressBarIcon",
                                    "m_progressBarParticlesHolder", "m_itemsSpawnNode", "m_timerFill"});
    // One of the two labels is enough, but one is needed: the countdown runs as actions on it.
    if (m_digitalTimer == nullptr && m_digitalTimerBM == nullptr)
        NQS::qv_assert(__FILE__, __LINE__, "m_digitalTimer or m_digitalTimerBM");
    // The prompts are demanded only when a tutorial is wanted, so the controller has to be set
    // before this check for it to take effect.
    if (m_controller != nullptr && m_controller->isTutorialRequested() &&
        (m_pointingHand == nullptr || m_tapToHit == nullptr))
        NQS::qv_assert(__FILE__, __LINE__, "m_pointingHand and m_tapToHit");
}

void CatchingGameView::setViewController(CatchingGameViewController* controller) {
    if (controller == m_controller) return;
    // The new controller is retained and stored before the old one is released, so whatever that
    // release sets off already sees the new state.
    if (controller != nullptr) controller->retain();
    CatchingGameViewController* old = m_controller;
    m_controller = controller;
    if (old != nullptr) {
        // The back pointer is cleared only if it still leads here; the old controller may have
        // been given another view in the meantime.
        if (old->getView() == this) old->setView(nullptr);
        old->release();
    }
}

void CatchingGameView::setAnimationManager(engine::NQCCBAnimationManager* manager) {
    keepAnimationManager(m_animationManager, manager, this);
}

void CatchingGameView::playSound(const std::string& path) {
    if (path.empty()) return;
    qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(path, 1, "-1");
}

void CatchingGameView::moveNodeTo(engine::Node* node, engine::Node* parent) {
    if (node == nullptr || parent == nullptr || node->getParent() == parent) return;
    // The parent may hold the last reference, so without this one the node could be destroyed
    // between leaving the old parent and joining the new one. Detaching without clean-up also
    // keeps its actions alive, which an item moved in mid-flight depends on.
    node->retain();
    node->removeFromParent(false);
    parent->addChild(node);
    node->release();
}

void CatchingGameView::setFrozen(bool frozen) {
    if (frozen == m_frozen) return;
    m_frozen = frozen;
    // Timelines are driven by their managers, which are scheduler targets of their own, so pausing
    // the nodes alone would leave them running.
    std::vector<engine::NQCCBAnimationManager*> managers{m_animationManager};
    for (CatchingGameItemView* item : m_items) managers.push_back(item->getAnimationManager());
    if (m_controller != nullptr) {
        for (CatchingGameOpponentView* cannon : m_controller->getOpponents())
            managers.push_back(cannon->getAnimationManager());
    }
    engine::Scheduler* scheduler = engine::Director::instance().getScheduler();
    for (engine::NQCCBAnimationManager* manager : managers) {
        if (manager == nullptr) continue;
        if (frozen) {
            scheduler->pauseTarget(manager);
        } else {
            scheduler->resumeTarget(manager);
        }
    }
}

// Stage ------------------------------------------------------------------------------------

void CatchingGameView::onEnter() {
    engine::Layer::onEnter();
    // The view can enter a scene more than once; the bars are built the first time only, or a
    // second set would be stacked on the first.
    if (!m_barsMade) {
        m_barsMade = true;
        const std::string image = resource("progressBarImage");
        engine::Sprite* barImage = image.empty() ? nullptr : engine::Sprite::create(image);
        // Without a picture the bar stays null and updateProgressBar still keeps the percentage
        // and plays the sounds.
        m_progressBar = barImage != nullptr ? engine::ProgressTimer::create(barImage) : nullptr;
        if (m_progressBar != nullptr) {
            m_progressBar->setPercentage(0);
            m_progressBar->setType(engine::ProgressTimerType::Bar);
            // The midpoint at the left edge and a change rate of (1, 0) make the bar grow from
            // left to right at full height.
            m_progressBar->setMidpoint(engine::Point{0, 0});
            m_progressBar->setAnchorPoint(engine::Point{0.5f, 0});
            m_progressBar->setBarChangeRate(engine::Point{1, 0});
            m_progressBarPlaceholder->addChild(m_progressBar);
        }
        // The dial is a copy of the layout's fill sprite, with the same picture, anchor, position
        // and depth, so the layout still decides how it looks. The original is hidden only at the
        // end because its visibility is copied too.
        engine::Sprite* fill = engine::Sprite::createWithTexture(m_timerFill->getTexture());
        if (fill != nullptr) {
            fill->setTextureRect(m_timerFill->getTextureRect());
            m_radialTimer = engine::ProgressTimer::create(fill);
        }
        if (m_radialTimer != nullptr) {
            m_radialTimer->setType(engine::ProgressTimerType::Radial);
            m_radialTimer->setReverseDirection(true);
            m_radialTimer->setAnchorPoint(m_timerFill->getAnchorPoint());
            m_radialTimer->setPosition(m_timerFill->getPosition());
            m_radialTimer->setVisible(m_timerFill->isVisible());
            m_radialTimer->setPercentage(100);
            m_timerFrame->addChild(m_radialTimer, m_timerFill->getZOrder());
        }
        m_timerFill->setVisible(false);
    }
    // This comes before the lines that read m_tutorial, so a tutorial mode set during the call
    // already counts for the m_countToStart picture.
    if (m_controller != nullptr) m_controller->onGameEnter();
    const int level = model()->getCurrentLevel();
    // The two label kinds differ: this one keeps the layout's text and appends the number, the
    // bitmap one shows the number alone.
    if (m_levelLabel != nullptr) m_levelLabel->setString(m_levelLabel->getString() + std::to_string(level));
    if (m_levelLabelBM != nullptr) m_levelLabelBM->setString(std::to_string(level));
    if (!m_tutorial && m_countToStart != nullptr) m_countToStart->setVisible(false);
    // The looping music is started on level 1 only; entering a later level does not restart it.
    if (level == 1) {
        const std::string music = CatchingGameModel::resolve(kMusic);
        if (!music.empty()) qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playBackgroundMusic(music, true);
    }
}

void CatchingGameView::onExit() {
    engine::Layer::onExit();
    if (m_progressBarParticlesHolder != nullptr) m_progressBarParticlesHolder->removeAllChildren();
    // The local pointer lets the steps run in order: cancel the pending work, drop the timelines,
    // clear the back pointer, and release last, since that may destroy the controller.
    CatchingGameViewController* controller = m_controller;
    if (controller != nullptr) controller->prepareForCleanup();
    setAnimationManager(nullptr);
    if (controller != nullptr) controller->setView(nullptr);
    setViewController(nullptr);
}

void CatchingGameView::completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager,
                                                       const std::string& name) {
    if (name == "automatic") {
        // The idle timeline loops by starting itself again each time it completes; pauseGame
        // breaks the loop by setting m_paused.
        if (!m_paused && manager != nullptr) manager->runAnimations("automatic");
    } else if (name == "closeWelcomePopup") {
        // The tutorial waits for the pop-up's closing timeline, which onTouchBegan starts, and not
        // for the tap itself.
        if (m_controller != nullptr) m_controller->startTutorial();
    }
}

// The controller's steps ------------------------------------------------------------------------

void CatchingGameView::startLevel() {
    // The controller is null after onExit, so a step that still arrives then does nothing. The
    // same holds for the three steps below.
    if (m_controller != nullptr) m_controller->startLevel();
}
void CatchingGameView::createShot() {
    if (m_controller != nullptr) m_controller->createShot();
}
void CatchingGameView::scheduleNextShot() {
    if (m_controller != nullptr) m_controller->scheduleNextShot();
}
void CatchingGameView::onLevelEnded() {
    if (m_controller != nullptr) m_controller->onLevelEnded();
}

void CatchingGameView::showWelcomePopup() {
    // From here on the next accepted touch, wherever it lands, closes the pop-up.
    m_welcomeShown = true;
    if (m_animationManager != nullptr) m_animationManager->runAnimations("showWelcomePopup", 0, false, nullptr, true);
}

// Touches ---------------------------------------------------------------------------------------

bool CatchingGameView::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (m_paused || m_frozen || m_controller == nullptr) return false;
    if (m_welcomeShown) {
        playSound(resource("clickSound"));
        if (m_animationManager != nullptr)
            m_animationManager->runAnimations("closeWelcomePopup", 0, false, nullptr, true);
        m_controller->notifyGameStart();
        m_welcomeShown = false;
    }
    CatchingGameItemView* caught = nullptr;
    // The list is ordered newest first, so where items overlap the latest one is caught, and one
    // tap catches one item.
    for (CatchingGameItemView* item : m_items) {
        ServingGame::QvBaseSprite* sprite = item->getItemSprite();
        if (sprite->getEnabled() && sprite->isTouched(touch)) {
            caught = item;
            break;
        }
    }
    if (caught == nullptr) return false;
    ServingGame::QvBaseSprite* sprite = caught->getItemSprite();
    // Disabled at once, so a second tap during the hit animation cannot count the same item again.
    sprite->setEnabled(false);
    if (m_tutorial) {
        if (m_pointingHand != nullptr) {
            // The endless blinking has to stop first, or it would keep changing the opacity
            // against the fade-out.
            m_pointingHand->stopAllActions();
            m_pointingHand->runAction(engine::Sequence::create(
                {engine::FadeOut::create(0.5f), engine::Call::create([this] { removeTutorialObjects(); })}));
        }
        if (m_tapToHit != nullptr) {
            m_tapToHit->stopAllActions();
            m_tapToHit->runAction(engine::FadeOut::create(0.5f));
        }
        // The level starts 2 seconds after the tap, well after the prompts have faded and been
        // removed at 0.5 seconds.
        scheduleOnce(
            kStartLevelStep, [this](float) { startLevel(); }, kTutorialStartDelay);
    } else {
        // Taken before the hit is reported, while the item is still where it was tapped; the
        // particles start from this point.
        const engine::Point at = worldPosition(sprite);
        // The hit may end the level, which reports inside this touch; the
        // view outlives the report (the controller keeps it to the frame's end).
        if (caught->getIsBomb()) {
            m_controller->onBombHit();
            addProgressBarParticles(at, "progressBarParticlesBomb");
        } else {
            m_controller->onBallHit();
            addProgressBarParticles(at, "progressBarParticlesItem");
        }
        // m_paused was false on entry, so true here means the report just ended the level: the
        // items are fading out, and neither the bar nor the hit animation should start any more.
        if (m_paused) return false;
        updateProgressBar();
    }
    caught->runPlayerHitAnimation();
    return true;
}

// Items -------------------------------------------------------------------------------------------

CatchingGameItemView* CatchingGameView::createItemView(const std::string& file, bool isBomb) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    CatchingGameItemView::registerCcbNodeLoader(library);
    ServingGame::QvBaseSprite::registerCcbNodeLoader(library);
    CcbSimpleReader reader(library);
    const std::string path = CatchingGameModel::resolve(file);
    // An unresolved path or a missing controller skips the reader and ends in the same error
    // return as a layout whose root is of another class.
    auto* item = dynamic_cast<CatchingGameItemView*>(
        path.empty() || m_controller == nullptr ? nullptr : reader.readNodeWithOwner(path, m_controller));
    if (item == nullptr) {
        qvLog(QvLogLevel::Error, kTag, "CatchingGame: %s has no CatchingGameItemView", file.c_str());
        return nullptr;
    }
    item->requireOutlets();
    engine::NQCCBAnimationManager* manager = reader.getAnimationManager();
    if (manager != nullptr) {
        manager->setRootNode(item->getRootNode());
        // The item, not this view, hears about the end of its own timelines.
        manager->setDelegate(item);
    }
    item->setAnimationManager(manager);
    item->setIsBomb(isBomb);
    item->setMainView(this);
    // The caller gets no reference of its own to give back; createFlyingItem retains what it wants
    // to keep.
    return item;
}

CatchingGameItemView* CatchingGameView::createBallView() { return createItemView(model()->getBallCcbiFile(), false); }

CatchingGameItemView* CatchingGameView::createBombView() { return createItemView(model()->getBombCcbiFile(), true); }

void CatchingGameView::createFlyingItem(bool isBomb, const engine::Point& muzzle, float scaleX, float scaleY) {
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameView:: creating Flying item");
    if (m_paused) return;
    // The cannon's scale is multiplied in with its sign: a start scale of 0.2 and a scaleX of -1
    // give -0.2, so a mirrored cannon fires mirrored items. The end scale is treated the same way.
    const float startX = model()->getBallStartScale() * scaleX;
    const float startY = model()->getBallStartScale() * scaleY;
    const float endX = model()->getBallEndScale() * scaleX;
    const float endY = model()->getBallEndScale() * scaleY;
    engine::Point target;
    float flight = kTutorialFlight;
    if (m_tutorial) {
        const engine::Size window = engine::Director::instance().getWinSize();
        // The tutorial's item flies to the middle of the window and waits there to be tapped.
        target = engine::Point{window.width / 2, window.height / 2};
    } else {
        const int left = model()->getTargetOriginX();
        // A height of -100 lies below the window's lower edge, so a missed item drops out of view.
        // The landing point varies across the target strip: an origin of 100 and a width of 300
        // give an x from 100 to 400.
        target = engine::Point{static_cast<float>(getRandomIntInRange(left, left + model()->getTargetWidth())), -100};
        // Despite the getters' names the value is used as a duration in seconds, so a larger one
        // means a slower item.
        flight = getRandomFloatInRange(model()->getMinBallSpeed(), model()->getMaxBallSpeed());
    }
    CatchingGameItemView* item = isBomb ? createBombView() : createBallView();
    if (item == nullptr) return;
    item->setStartScaleX(startX);
    item->setStartScaleY(startY);
    // This reference belongs to the entry in m_items and is given back when the entry goes, by
    // removal or by the destructor. It also keeps the plain pointer in the flight's callback
    // valid.
    item->retain();
    m_items.push_front(item);
    moveNodeTo(item->getRootNode(), m_itemsSpawnNode);
    ServingGame::QvBaseSprite* sprite = item->getItemSprite();
    // The muzzle is a world point, so it can be converted only after the item has its final
    // parent; before the move above it would land in the wrong place.
    sprite->setPosition(inParentOf(sprite, muzzle));
    sprite->bringToBack();
    sprite->setScaleX(startX);
    sprite->setScaleY(startY);
    item->startAutomaticAnimation();
    item->runFlyingAnimation(target, static_cast<float>(model()->getJumpHeight()), flight, endX, endY,
                             engine::Call::create([this, item] { onShotReachedTarget(item); }));
}

// Reached from two places: the end of the flight and the end of the drop in onItemHitPlayer. In
// the tutorial the item stays where it is and the prompts appear.
void CatchingGameView::onShotReachedTarget(CatchingGameItemView* item) {
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameView:: onShotReachedTarget");
    if (m_tutorial) {
        showTutorialAnimation();
        return;
    }
    item->runHitScreenAnimation({});
}

void CatchingGameView::onItemHitPlayer(CatchingGameItemView* item) {
    // Neither node is demanded by requireOutlets; a layout without them just has no background
    // hit.
    if (m_target == nullptr || m_hitBackground == nullptr) return;
    const float t = getRandomFloatInRange(model()->getMinBallSpeed(), model()->getMaxBallSpeed());
    ServingGame::QvBaseSprite* sprite = item->getItemSprite();
    const float sx = sprite->getScaleX();
    const float sy = sprite->getScaleY();
    // Both axes shrink to a tenth while keeping their direction: a scale of -0.8 ends at -0.1, not
    // at 0.1, which would flip the item on its way.
    const auto sign = [](float value) { return value < 0 ? -0.1f : 0.1f; };
    engine::Node* target = m_target;
    // Runs on impact. The item changes parent first, and only then is the target converted,
    // because inParentOf uses the parent the sprite has at that moment. The sprite then drops for
    // 0.3 seconds while fading.
    engine::FiniteTimeAction* then = engine::Call::create([this, item, sprite, target] {
        runHitBackgroundAnimation(item);
        sprite->runAction(engine::Sequence::create(
            {engine::Spawn::create(
                 {engine::EaseIn::create(engine::MoveTo::create(0.3f, inParentOf(sprite, worldPosition(target))), 2),
                  engine::EaseIn::create(engine::FadeOut::create(0.3f), 3)}),
             engine::Call::create([this, item] { onShotReachedTarget(item); })}));
    });
    item->runFlyingAnimation(worldPosition(m_hitBackground), static_cast<float>(model()->getJumpHeight() / 2), t * 0.5f,
                             sign(sx), sign(sy), then);
    // Lasts as long as the flight, so the item is darkest on impact: a full 255 per channel falls
    // to 127. With t = 2 both take 1 second.
    sprite->runAction(engine::TintBy::create(t * 0.5f, -128, -128, -128));
}

void CatchingGameView::runHitBackgroundAnimation(CatchingGameItemView* item) {
    // The item leaves the spawn node for the layer that holds things which have struck the
    // background.
    moveNodeTo(item->getRootNode(), m_afterHitBGNode);
    playSound(resource("hitBackgroundSound"));
    if (m_animationManager != nullptr) m_animationManager->runAnimations("hitBG", 0, false, nullptr, true);
}

void CatchingGameView::removeCatchingGameItemFromScene(CatchingGameItemView* item) {
    qvLog(QvLogLevel::Debug, kTag, "CatchingGameView:: removeCatchingGameItemFromScene");
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    // An item no longer in the list was removed before; leaving here keeps its reference from
    // being given back twice.
    if (found == m_items.end()) return;
    item->getItemSprite()->stopAllActions();
    m_items.erase(found);
    if (item->getRootNode() != nullptr) item->getRootNode()->removeFromParent(true);
    item->setAnimationManager(nullptr);
    item->autorelease(); // it may be the one calling us
    // The celebration plays once, for an item removed while the tutorial flag is still set. If
    // removeTutorialObjects has cleared the flag first, it is skipped.
    if (m_tutorial) {
        m_tutorial = false;
        addParticles(model()->getResourcePath("tutorialFireworks2", false), m_fireworks, engine::Point{});
        addParticles(model()->getResourcePath("tutorialFireworks1", false), m_timerFrame, engine::Point{});
        playSound(resource("fireworksSound"));
        playSound(resource("tutorialEndSound"));
    }
}

// Tutorial -------------------------------------------------------------------------------------------

void CatchingGameView::removeTutorialObjects() {
    // The loop goes over the fields' addresses so that it can null them: the removed sprites may
    // be gone, and later code tests these fields.
    for (engine::Sprite** prompt : {&m_tapToHit, &m_pointingHand}) {
        if (*prompt != nullptr) (*prompt)->removeFromParent(true);
        *prompt = nullptr;
    }
    m_tutorial = false;
}

void CatchingGameView::showTutorialAnimation() {
    if (m_tapToHit != nullptr) {
        // Both prompts repeat without end, a 0.4 second throb here and a 1 second blink for the
        // hand, until the catching tap stops them.
        m_tapToHit->setVisible(true);
        m_tapToHit->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::ScaleTo::create(0.2f, 0.8f), engine::ScaleTo::create(0.2f, 1)})));
    }
    if (m_pointingHand != nullptr) {
        m_pointingHand->setVisible(true);
        m_pointingHand->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::FadeOut::create(0.5f), engine::FadeIn::create(0.5f)})));
    }
}

// Progress -------------------------------------------------------------------------------------------

void CatchingGameView::updateProgressBar() {
    const int goal = model()->getLevelGoal();
    const double hit = m_controller != nullptr ? m_controller->getBallsHit() : 0;
    // With a goal of 20, 5 catches show 25 percent and 25 catches are capped at 100. A goal of 0
    // or less counts as reached and avoids the division.
    const float p = goal > 0 ? static_cast<float>(std::min(100.0, hit * 100.0 / goal)) : 100;
    if (m_progressBar != nullptr) {
        m_progressBar->stopAllActions();
        // Starts from the previous target value and not from wherever a stopped animation had got
        // to.
        m_progressBar->runAction(engine::ProgressFromTo::create(0.5f, m_shownPercent, p));
    }
    // The direction of the change picks the sound; an unchanged value, such as a catch beyond the
    // goal, stays silent.
    if (p > m_shownPercent) {
        playSound(resource("winningScoreSound"));
    } else if (p < m_shownPercent) {
        playSound(resource("loosingScoreSound"));
    }
    m_shownPercent = p;
}

void CatchingGameView::addProgressBarParticles(const engine::Point& point, const std::string& file) {
    const std::string name = model()->getResourcePath(file, false);
    // The file is resolved only to see whether it exists; a level without this effect is skipped,
    // and addParticles gets the unresolved name.
    if (CatchingGameModel::resolve(name).empty()) return;
    engine::ParticleSystem* particles =
        addParticles(name, m_progressBarParticlesHolder, inParentOf(m_progressBarParticlesHolder, point));
    if (particles == nullptr) return;
    // The particles travel from the place of the catch to the bar's icon; both ends are converted
    // from world points since the nodes have different parents.
    particles->runAction(engine::MoveTo::create(0.3f, inParentOf(particles, worldPosition(m_progressBarIcon))));
}

// The timer -----------------------------------------------------------------------------------------

engine::Node* CatchingGameView::tickNode() const {
    // The first label is preferred when both are bound. Only one label carries the chain, or each
    // second would be counted twice.
    return m_digitalTimer != nullptr ? static_cast<engine::Node*>(m_digitalTimer) : m_digitalTimerBM;
}

void CatchingGameView::showSeconds() {
    const std::string text = std::to_string(m_secondsLeft);
    if (m_digitalTimer != nullptr) m_digitalTimer->setString(text);
    if (m_digitalTimerBM != nullptr) m_digitalTimerBM->setString(text);
}

void CatchingGameView::setTimerColour(const engine::Color3B& colour) {
    if (m_digitalTimer != nullptr) m_digitalTimer->setColor(colour);
    if (m_digitalTimerBM != nullptr) m_digitalTimerBM->setColor(colour);
}

void CatchingGameView::updateTime(int seconds) {
    m_secondsLeft = seconds;
    showSeconds();
}

void CatchingGameView::startLevelTimer() {
    // The label is not redrawn here; the first number the chain writes is one below the level
    // time, a second later.
    m_secondsLeft = model()->getLevelTime();
    if (engine::Node* node = tickNode())
        node->runAction(
            engine::Sequence::create({engine::Delay::create(1), engine::Call::create([this] { timerTick(); })}));
}

void CatchingGameView::timerTick() {
    --m_secondsLeft;
    showSeconds();
    // The equality holds on a single tick, so the picture and colour change once, while the sound
    // and pulse below repeat on every tick from 10 down to 0.
    if (m_secondsLeft == kAlarmSeconds) {
        setImage(m_timerFrame, resource("timerAlarmOn"));
        setTimerColour(kAlarmColour);
    }
    if (m_secondsLeft <= kAlarmSeconds) {
        playSound(resource("alarmSound"));
        for (engine::Node* node : {static_cast<engine::Node*>(m_timerFrame), static_cast<engine::Node*>(m_digitalTimer),
                                   static_cast<engine::Node*>(m_digitalTimerBM)}) {
            if (node != nullptr) node->runAction(pulse());
        }
    }
    // The chain ends at 0 because no further tick is started. Reaching 0 does not end the level;
    // that comes through the controller's onLevelEnded step.
    if (m_secondsLeft <= 0) return;
    if (engine::Node* node = tickNode())
        node->runAction(
            engine::Sequence::create({engine::Delay::create(1), engine::Call::create([this] { timerTick(); })}));
    // The dial moves only in layouts with the first label kind; with the bitmap label alone it
    // stays full.
    if (m_digitalTimer != nullptr && m_radialTimer != nullptr) {
        // With 45 of 60 seconds left the dial goes to 75 percent. The sweep takes 0.9 seconds, so
        // it is done before the next tick begins another.
        const float p = static_cast<float>(m_secondsLeft) * 100 / static_cast<float>(model()->getLevelTime());
        if (m_radialTimer->getPercentage() > p) {
            m_radialTimer->runAction(engine::ProgressFromTo::create(0.9f, m_radialTimer->getPercentage(), p));
        } else {
            // When the dial does not stand above the new value there is nothing to sweep down, so
            // it is set directly and faded in.
            m_radialTimer->setPercentage(p);
            m_radialTimer->runAction(engine::FadeIn::create(0.5f));
        }
    }
}

void CatchingGameView::pauseGame() {
    for (CatchingGameItemView* item : m_items) item->getItemSprite()->runAction(engine::FadeOut::create(kItemFade));
    // Besides stopping touches, this keeps createFlyingItem from adding items and the idle
    // timeline from looping.
    m_paused = true;
    // The second in progress counts as used up, as its tick is cancelled below. If the level ends
    // with 1 on the clock, the count becomes 0 and the labels are set to match; otherwise they
    // keep the number last shown.
    --m_secondsLeft;
    for (engine::Node* label :
         {static_cast<engine::Node*>(m_digitalTimer), static_cast<engine::Node*>(m_digitalTimerBM)}) {
        // Ends the countdown, since the pending tick is an action on one of these labels, and cuts
        // off a running pulse.
        if (label != nullptr) label->stopAllActions();
    }
    if (m_secondsLeft == 0) {
        if (m_digitalTimer != nullptr) m_digitalTimer->setString("0");
        if (m_digitalTimerBM != nullptr) m_digitalTimerBM->setString("0");
    }
}

} // namespace CatchingGameV2
