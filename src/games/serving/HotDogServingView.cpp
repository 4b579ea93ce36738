/*
 * Turns touches on the hot-dog stand into cooking and serving. Outlets are registered in init and
 * filled by the layout read, and the first entrance builds the item lists from them, so touches
 * are refused until then. A touch puts one item into m_draggedSprite; moving and dropping it
 * report to the controller, which keeps the recipe state and calls back for pictures, sounds and
 * animations, often while the touch handler is still running. Cooking is one tagged action
 * sequence on the hot dog's sprite. m_helpStep drives the help hand and also limits which items
 * can be picked up.
 */
#include "games/serving/HotDogServingView.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/helpers/NodeHelpers.h"
#include "games/serving/GenericServingCustomerView.h"
#include "games/serving/GenericServingModel.h"
#include "games/serving/HotDogServingViewController.h"
#include "games/serving/QvBaseSprite.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"

#include <engine/CompositeActions.h>
#include <engine/InstantActions.h>
#include <engine/MoveActions.h>
#include <engine/Sprite.h>
#include <engine/Touch.h>
#include <engine/TransformActions.h>

#include <algorithm>
#include <cstdlib>

namespace ServingGame {

namespace {

constexpr const char* kTag = "QV";
constexpr const char* kGrillSound = "sizeling_sound.mp3";
constexpr int kGrillSoundLoops = 10;

qvSimpleAudioEngine::QVSimpleAudioEngine* audio() { return qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine(); }

} // namespace

HotDogServingView* HotDogServingView::create() {
    return engine::createAutoreleased(new HotDogServingView(), [](HotDogServingView& view) { return view.init(); });
}

// The controller's pointer to this view is cleared before the reference is released. If that
// release frees the controller, its destructor then finds no view and does not call back into this
// half-destroyed one.
HotDogServingView::~HotDogServingView() {
    stopGrillSound();
    if (m_controller != nullptr) m_controller->setView(nullptr);
    setViewController(nullptr);
}

bool HotDogServingView::init() {
    if (!engine::Layer::init()) return false;
    // Only the addresses of the members are registered here; they are still null during init, so
    // nothing in init may use an outlet.
    addOutlet("m_bun", &m_bun);
    addOutlet("m_hotDog", &m_hotDog);
    addOutlet("m_ketchupBottle", &m_ketchupBottle);
    addOutlet("m_mustardBottle", &m_mustardBottle);
    addOutlet("m_mayoBottle", &m_mayoBottle);
    addOutlet("m_redDrink", &m_redDrink);
    addOutlet("m_greenDrink", &m_greenDrink);
    addOutlet("m_yellowDrink", &m_yellowDrink);
    addOutlet("m_helpHand", &m_helpHand);
    addOutlet("m_ketchupDressing", &m_ketchupDressing);
    addOutlet("m_mustardDressing", &m_mustardDressing);
    addOutlet("m_mayoDressing", &m_mayoDressing);
    addOutlet("m_trashCan", &m_trashCan);
    addOutlet("m_trashFront", &m_trashFront);
    addOutlet("m_grill", &m_grill);
    addOutlet("m_hotDogPlacementHolder", &m_hotDogPlacementHolder);
    addOutlet("m_grillPlacementHolder", &m_grillPlacementHolder);
    addOutlet("m_customerNodeForHelp", &m_customerNodeForHelp);
    addOutlet("m_customer", &m_customer);
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    initGrillingTimes();
    return true;
}

void HotDogServingView::requireOutlets() const {
    // m_customer is registered in init but not listed here, so a layout without it passes; no
    // method of this view reads it.
    for (const char* name :
         {"m_bun", "m_hotDog", "m_ketchupBottle", "m_mustardBottle", "m_mayoBottle", "m_redDrink", "m_greenDrink",
          "m_yellowDrink", "m_helpHand", "m_ketchupDressing", "m_mustardDressing", "m_mayoDressing", "m_trashCan",
          "m_trashFront", "m_grill", "m_hotDogPlacementHolder", "m_grillPlacementHolder", "m_customerNodeForHelp"}) {
        if (outletNode(name) == nullptr) NQS::qv_assert(__FILE__, __LINE__, name);
    }
}

void HotDogServingView::setViewController(HotDogServingViewController* controller) {
    if (controller == m_controller) return;
    // The new controller is retained before the old one is released, so a release that cascades
    // cannot free the one being set.
    if (controller != nullptr) controller->retain();
    if (m_controller != nullptr) m_controller->release();
    m_controller = controller;
}

void HotDogServingView::initGrillingTimes() {
    const std::map<std::string, std::string> settings =
        GenericServingModel::sharedModel()->getMakerSpecificConfiguration();
    // Whole seconds; a negative time is no time.
    const auto seconds = [&settings](const char* key, float fallback) {
        const auto found = settings.find(key);
        // Only a missing key keeps the default. Text that is no number reads as 0, not as the
        // fallback, and fractions are cut: "3.9" gives 3, "-2" gives 0.
        return found == settings.end() ? fallback : static_cast<float>(std::max(0, std::atoi(found->second.c_str())));
    };
    m_grillTime = seconds("grillTime", m_grillTime);
    m_burnTime = seconds("burnTime", m_burnTime);
}

// Returns -1 when the lookup finds no file, which stopGrillSound takes as nothing to stop. With
// resolve false the plain folder path goes to the audio engine without a lookup.
int HotDogServingView::playSound(const std::string& name, int loop, bool resolve) const {
    const std::string file = std::string(kSounds) + name;
    const std::string path = resolve ? NQS::CMService::lookForFile(file) : file;
    if (path.empty()) return -1;
    return audio()->playEffect(path, loop, "-1");
}

void HotDogServingView::startGrillSound() { m_soundId = playSound(kGrillSound, kGrillSoundLoops); }

// m_soundId holds one sound at a time, so whatever was stored last is what stops: the sizzle, or
// the poof that hotDogExploded puts there.
void HotDogServingView::stopGrillSound() {
    if (m_soundId > 0) audio()->stopEffect(m_soundId);
    m_soundId = -1;
}

void HotDogServingView::setHotDogImage(const char* name) {
    GenericServingCustomerView::setImage(m_hotDog, std::string(kImages) + name);
}

// Entering --------------------------------------------------------------------------------

void HotDogServingView::buildLists() {
    // The first three lists run in parallel, and a bottle's index selects its dressing and name.
    // The mustard bottle is 1, so it shows m_dressings[1] and reports "mustard". Reorder all three
    // together.
    m_dressings = {m_ketchupDressing, m_mustardDressing, m_mayoDressing};
    m_bottles = {m_ketchupBottle, m_mustardBottle, m_mayoBottle};
    m_dressingNames = {"ketchup", "mustard", "mayo"};
    m_drinks = {m_redDrink, m_greenDrink, m_yellowDrink};
}

void HotDogServingView::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // On a later entrance the level's progress stays as it was; only an item still held from
    // before is dropped, since its touch may never end here.
    if (m_entered) {
        if (m_draggedSprite != nullptr) dropDraggedItem();
        return;
    }
    m_entered = true;
    buildLists();
    enableLevelItems();
    // The tutorial flag must be set before the first entrance, because the hand's self-repeating
    // check is started only here. Without a tutorial, the finished step opens bottles and drinks
    // at once.
    if (m_tutorial) {
        runHelpAnimation();
    } else {
        m_helpStep = kHelpFinished;
    }
    // An empty bun cannot be picked up; hotDogAddedToBun enables it once there is something to
    // serve.
    m_bun->setEnabled(false);
}

void HotDogServingView::enableLevelItems() {
    const std::map<std::string, std::string> settings =
        GenericServingModel::sharedModel()->getMakerSpecificConfiguration();
    const std::pair<const char*, QvBaseSprite*> items[] = {{"ketchup", m_ketchupBottle}, {"mustard", m_mustardBottle},
                                                           {"mayo", m_mayoBottle},       {"redSoda", m_redDrink},
                                                           {"greenSoda", m_greenDrink},  {"yellowSoda", m_yellowDrink}};
    for (const auto& [key, sprite] : items) {
        const auto found = settings.find(key);
        if (found == settings.end()) continue; // as the layout has it
        // Only the exact text "1" turns an item on. Any other value, "true" included, both hides
        // and disables it.
        const bool on = found->second == "1";
        sprite->setEnabled(on);
        sprite->setVisible(on);
    }
}

// Touches -------------------------------------------------------------------------------

bool HotDogServingView::isDressingBottle(engine::Node* sprite, int& index) const {
    for (std::size_t i = 0; i < m_bottles.size(); ++i) {
        if (m_bottles[i] == sprite) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool HotDogServingView::isDrink(engine::Node* sprite) const {
    return std::find(m_drinks.begin(), m_drinks.end(), sprite) != m_drinks.end();
}

// Any sprite that is neither yellow nor red is reported as green, so callers check isDrink first.
// The names are the same keys enableLevelItems reads from the settings.
std::string HotDogServingView::drinkName(engine::Node* sprite) const {
    if (sprite == m_yellowDrink) return "yellowSoda";
    if (sprite == m_redDrink) return "redSoda";
    return "greenSoda";
}

bool HotDogServingView::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    // Refusing while an item is held keeps the drag to one item: a second finger cannot replace
    // m_draggedSprite and leave the first item stranded.
    if (m_paused || m_hostPaused || m_controller == nullptr || !m_entered || m_draggedSprite != nullptr) return false;
    QvBaseSprite* picked = nullptr;
    // Overlapping items are settled by this order: bun, then hot dog, and only then bottles and
    // drinks.
    if (m_bun->getEnabled() && m_bun->isTouched(touch)) {
        picked = m_bun;
    } else if (m_hotDog->getEnabled() && m_hotDog->isTouched(touch)) {
        picked = m_hotDog;
        // Lifting the hot dog cancels its pending burn, so it cannot char in the player's hand.
        // Putting it back starts a full burn time again.
        if (m_hotDog->isTouchingObject(m_grill)) hotDogRemovedFromGrill();
    } else {
        QvBaseSprite* bottle = nullptr;
        // Bottles wait for the whole tutorial to finish, while drinks open from step 4, the step
        // in which the hand points at one.
        if (m_helpStep == kHelpFinished) {
            for (QvBaseSprite* candidate : m_bottles) {
                if (!candidate->getEnabled() || !candidate->isTouched(touch)) continue;
                bottle = candidate;
                bottle->runAction(engine::RotateTo::create(0.2f, kBottleTurn));
                // The bottle stays disabled during the drag and its flight home;
                // returnMovingSpriteToPlace enables it again on arrival.
                bottle->setEnabled(false);
                playSound("dressing_picking.mp3");
                picked = bottle;
                break;
            }
        }
        if (m_helpStep > 3) {
            for (QvBaseSprite* drink : m_drinks) {
                if (!drink->getEnabled() || !drink->isTouched(touch)) continue;
                if (bottle != nullptr) {
                    // The drink wins: the bottle is put back as it was.
                    bottle->stopAllActions();
                    bottle->setRotation(0);
                    bottle->setEnabled(true);
                }
                playSound("pick_up_soda.mp3");
                picked = drink;
                break;
            }
        }
    }
    if (picked == nullptr) return false;
    m_draggedSprite = picked;
    picked->bringToFront();
    // Raised after the picked item, so the hand is drawn above it when it shows again.
    m_helpHand->bringToFront();
    m_touchState = kTouchInProgress;
    // The hand's actions keep running unseen. When they end, runHelpAnimation sees the touch state
    // and holds back the next showing.
    m_helpHand->setVisible(false);
    return true;
}

void HotDogServingView::onTouchMoved(engine::Touch* touch, engine::TouchEvent*) {
    if (m_paused || m_hostPaused || m_draggedSprite == nullptr) return;
    m_touchState = kTouchInProgress;
    engine::Node* parent = m_draggedSprite->getParent();
    // The touch location is converted to the space of the item's parent, because setPosition works
    // in parent coordinates.
    m_draggedSprite->setPosition(parent != nullptr ? parent->convertToNodeSpace(touch->getLocation())
                                                   : touch->getLocation());
    int index = 0;
    if (isDressingBottle(m_draggedSprite, index)) {
        // This fires on each move while the bottle overlaps the bun; the controller's set of names
        // makes repeats harmless.
        if (m_draggedSprite->isTouchingObject(m_bun))
            m_controller->handleDressingOverBun(index, m_dressingNames[static_cast<std::size_t>(index)]);
    } else if (m_draggedSprite == m_hotDog && m_hotDog->isTouchingObject(m_bun)) {
        // When the controller accepts, hotDogAddedToBun clears m_draggedSprite during this call.
        // The rest of the same touch then moves nothing, and its end finds no item.
        m_controller->handleHotDogOverBun();
    }
}

void HotDogServingView::onTouchEnded(engine::Touch*, engine::TouchEvent*) {
    // pauseGame has already sent the held item home, so a finger lifted during the pause has
    // nothing left to finish.
    if (!m_paused && !m_hostPaused) endTouch();
}

void HotDogServingView::onTouchCancelled(engine::Touch*, engine::TouchEvent*) {
    if (!m_paused && !m_hostPaused) endTouch();
}

void HotDogServingView::dropDraggedItem() {
    // Without a controller endTouch would return early and leave the item held, so the call is
    // skipped.
    if (m_draggedSprite != nullptr && m_controller != nullptr) endTouch();
}

void HotDogServingView::endTouch() {
    // Set before the check for an item, so that a touch whose hot dog already went into the bun
    // still counts as ended for the help hand.
    m_touchState = kTouchEnded;
    m_hotDogServedAlone = false;
    QvBaseSprite* item = m_draggedSprite;
    if (item == nullptr || m_controller == nullptr) return;
    int index = 0;
    if (item == m_bun) {
        // During the tutorial the trash can is ignored, and a bun dropped there is offered as a
        // dish like anywhere else.
        if (m_bun->isTouchingObject(m_trashCan) && !m_tutorial) {
            playSound("trash.mp3");
            m_controller->handleBunOverTrashCan();
        } else {
            m_controller->handleDishDropped("mainDish", m_bun);
        }
    } else if (item == m_hotDog) {
        if (m_hotDog->isTouchingObject(m_grill)) {
            m_controller->handleHotDogOverGrill();
            const engine::Point place = positionInParentOf(m_grillPlacementHolder, m_hotDog);
            m_hotDog->setPosition(place);
            // The grill becomes the hot dog's home, so a later go-home action brings it back here
            // until resetHotDog restores the holder.
            m_hotDog->setBasePosition(place);
            // The first drop moves the tutorial from 0 to 1. Any later one, such as putting a
            // finished hot dog back at step 2, gives 5, where the hand stays hidden.
            if (m_helpStep == 0) {
                m_helpStep = 1;
            } else if (m_helpStep != kHelpFinished) {
                m_helpStep = 5;
            }
        } else if (!m_hotDog->getEnabled() || !m_hotDogDone) {
            m_hotDog->runAction(m_hotDog->getGoToAction());
        } else {
            // Set before the call because the controller reads it there, to leave the bun's
            // dressings out of the dish.
            m_hotDogServedAlone = true;
            m_controller->handleDishDropped("mainDish", m_hotDog);
        }
    } else if (isDrink(item)) {
        m_controller->handleDishDropped(drinkName(item), item);
    } else if (isDressingBottle(item, index)) {
        returnMovingSpriteToPlace();
    }
    // Cleared only after the handlers above, since removeDishAnimation and
    // returnMovingSpriteToPlace find the dropped item through m_draggedSprite. An answer to a
    // dropped dish must therefore come during the call.
    m_draggedSprite = nullptr;
}

// Grill --------------------------------------------------------------------------------

void HotDogServingView::startGrillingHotDog() {
    stopGrillSound();
    startGrillSound();
    // Stopping by tag first keeps a single cooking timeline; two running together would reset the
    // hot dog twice.
    m_hotDog->stopActionByTag(kHotDogTag);
    // With the default times of 2 and 4 seconds, the hot dog is ready at 2.0, finishes its spin
    // and hop at 2.5 and can then be picked up, burns at 6.5, bursts at 8.0 and is raw on its
    // holder at 8.5. The hop's two moves cancel out, so it lands where it began.
    engine::Action* grilling = engine::Sequence::create(
        {engine::Call::create([this] { disableHotDog(); }), engine::Delay::create(m_grillTime),
         engine::Call::create([this] { hotDogReady(); }),
         engine::Spawn::create({engine::RotateBy::create(0.5f, 360),
                                engine::Sequence::create({engine::MoveBy::create(0.25f, engine::Point{0, 100}),
                                                          engine::MoveBy::create(0.25f, engine::Point{0, -100})})}),
         engine::Call::create([this] { enableHotDog(); }), createHotDogBurningSequence()});
    grilling->setTag(kHotDogTag);
    m_hotDog->runAction(grilling);
}

engine::FiniteTimeAction* HotDogServingView::createHotDogBurningSequence() {
    return engine::Sequence::create({engine::Delay::create(m_burnTime),
                                     engine::Call::create([this] { hotDogBurned(); }), engine::Delay::create(1.5f),
                                     engine::Call::create([this] { hotDogExploded(); }), engine::Delay::create(0.5f),
                                     engine::Call::create([this] { resetHotDog(); })});
}

void HotDogServingView::startBurningHotDog() {
    stopGrillSound();
    startGrillSound();
    m_hotDog->stopActionByTag(kHotDogTag);
    engine::FiniteTimeAction* burning = createHotDogBurningSequence();
    // It shares the tag with the grilling sequence, so starting either one replaces whichever is
    // running.
    burning->setTag(kHotDogTag);
    m_hotDog->runAction(burning);
}

void HotDogServingView::hotDogReady() {
    playSound("oven_ready.mp3");
    setHotDogImage("HD_stage1.png");
    // The controller's own flag lets the hot dog go into the bun and makes the next grill drop
    // burn it; m_hotDogDone below lets it be served alone. resetHotDog clears both.
    if (m_controller != nullptr) m_controller->hotDogGrillingEnded();
    m_hotDogDone = true;
}

void HotDogServingView::hotDogBurned() {
    // No pick-up from here until resetHotDog. Lifting it would stop the sequence and leave a
    // burned hot dog that never resets.
    m_hotDog->setEnabled(false);
    setHotDogImage("HD_stage2.png");
    qvLog(QvLogLevel::Debug, kTag, "hot dog burned, reseting hotdog");
}

void HotDogServingView::hotDogExploded() {
    stopGrillSound();
    m_soundId = playSound("poof.mp3");
    setHotDogImage("HD_stage3.png");
}

void HotDogServingView::hotDogRemovedFromGrill() {
    stopGrillSound();
    m_hotDog->stopAllActions();
    if (m_controller != nullptr) m_controller->handleHotDogRemovedFromGrill();
}

void HotDogServingView::resetHotDog() {
    // Tells the controller the hot dog is raw again; otherwise its next visit to the grill would
    // go straight to burning.
    if (m_controller != nullptr) m_controller->hotDogBurningEnded();
    setHotDogImage("hotDogNotReady.png");
    const engine::Point place = positionInParentOf(m_hotDogPlacementHolder, m_hotDog);
    m_hotDog->setBasePosition(place);
    m_hotDog->setPosition(place);
    m_hotDog->setRotation(m_hotDogPlacementHolder->getRotation());
    // At tutorial step 3 the new hot dog stays locked so that the player serves the bun first;
    // removeDishAnimation unlocks it when the tutorial ends.
    m_hotDog->setEnabled(m_helpStep != 3);
    m_hotDogDone = false;
}

void HotDogServingView::enableHotDog() {
    // Normally moves step 1 to 2, where the hand points from grill to bun. Step 5 and a finished
    // tutorial are left alone.
    if (m_helpStep != 5 && m_helpStep != kHelpFinished) m_helpStep = 2;
    m_hotDog->setEnabled(true);
}

void HotDogServingView::disableHotDog() { m_hotDog->setEnabled(false); }

// Bun and dressings ----------------------------------------------------------------------

void HotDogServingView::hotDogAddedToBun() {
    // The step must be set before resetHotDog, which reads it to decide whether the next hot dog
    // can be picked up.
    if (m_helpStep != kHelpFinished) m_helpStep = 3;
    GenericServingCustomerView::setImage(m_bun, std::string(kImages) + "bunFull.png");
    m_bun->setEnabled(true);
    resetHotDog();
    // Ends the drag in mid-touch; otherwise further moves would pull the fresh hot dog away from
    // its holder.
    m_draggedSprite = nullptr;
}

void HotDogServingView::resetBun() {
    for (engine::Node* dressing : m_dressings) dressing->setVisible(false);
    GenericServingCustomerView::setImage(m_bun, std::string(kImages) + "emptyBunOpen.png");
    m_bun->setEnabled(false);
}

void HotDogServingView::setDressingVisibility(int index, bool visible) {
    if (index >= 0 && index < static_cast<int>(m_dressings.size()))
        m_dressings[static_cast<std::size_t>(index)]->setVisible(visible);
}

// Dishes ---------------------------------------------------------------------------------

void HotDogServingView::removeDishAnimation(const std::string& itemType) {
    // Serving at step 3 leads on to the drink at step 4. Serving at any other step ends the
    // tutorial and unlocks the hot dog.
    if (m_helpStep == 3) {
        m_helpStep = 4;
    } else {
        m_helpStep = kHelpFinished;
        m_hotDog->setEnabled(true);
    }
    if (m_hotDogServedAlone) {
        m_hotDogServedAlone = false;
        resetHotDog();
    }
    QvBaseSprite* item = m_draggedSprite;
    m_acceptedDish = item;
    if (item == nullptr) return;
    const bool mainDish = itemType == "mainDish";
    // The item is captured because endTouch clears m_draggedSprite before the 0.2-second shrink is
    // over. It moves home while small, and the zero-length scale then restores its full size.
    item->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.2f, 0.6f), engine::Call::create([this, item, mainDish] {
                                      if (mainDish && item == m_bun) resetBun();
                                      if (mainDish && item == m_hotDog) resetHotDog();
                                      item->setPosition(item->getBasePosition());
                                  }),
                                  engine::ScaleTo::create(0, 1)}));
}

void HotDogServingView::runTrashcanAnimation(const std::string&) {
    QvBaseSprite* bun = m_bun;
    const engine::Point above = positionInParentOf(m_trashFront, bun) + engine::Point{0, 200};
    // The bun rises in 0.3 seconds to 200 above the trash front, then drops 160 in 0.2, ending 40
    // above it. Its picture and dressings are cleared only then, so it falls still filled. The
    // front piece shows just for the drop, from 0.3 to 0.5 seconds.
    bun->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveTo::create(0.3f, above), engine::ScaleTo::create(0.3f, 0.5f)}),
         engine::MoveBy::create(0.2f, engine::Point{0, -160}), engine::Call::create([this, bun] {
             resetBun();
             bun->setPosition(bun->getBasePosition());
         }),
         engine::ScaleTo::create(0, 1)}));
    m_trashFront->runAction(engine::Sequence::create(
        {engine::Delay::create(0.3f), engine::Show::create(), engine::Delay::create(0.2f), engine::Hide::create()}));
}

void HotDogServingView::returnMovingSpriteToPlace() {
    QvBaseSprite* item = m_draggedSprite;
    // Cleared first, so a second call finds no item and does nothing.
    m_draggedSprite = nullptr;
    if (item == nullptr) return;
    int index = 0;
    if (isDressingBottle(item, index)) {
        item->runAction(engine::Spawn::create({item->getGoToAction(), engine::RotateTo::create(0.2f, 0)}));
        // Enabling waits for the flight home to end, so a bottle cannot be caught on the way.
        item->runAction(engine::Sequence::create({engine::Delay::create(QvBaseSprite::kGoHomeSeconds),
                                                  engine::Call::create([item] { item->setEnabled(true); })}));
        return;
    }
    item->runAction(item->getGoToAction());
}

void HotDogServingView::resetSpriteBasePosition(QvBaseSprite* sprite) {
    if (sprite != nullptr) sprite->setBasePosition(sprite->getPosition());
}

// Help hand ---------------------------------------------------------------------------------

void HotDogServingView::helpCheckLater() {
    scheduleOnce(
        kHelpStep, [this](float) { runHelpAnimation(); }, 1);
}

void HotDogServingView::moveHandBetween(engine::Node* from, engine::Node* to) {
    // Both ends are converted to the hand's parent, as the nodes pointed at may sit under
    // different parents.
    const engine::Point start = positionInParentOf(from, m_helpHand);
    const engine::Point end = positionInParentOf(to, m_helpHand);
    m_helpHand->stopAllActions();
    // One round trip takes two seconds and then asks runHelpAnimation again, so a step changed
    // meanwhile shows only on the next trip.
    m_helpHand->runAction(engine::Sequence::create({engine::Place::create(start), engine::Show::create(),
                                                    engine::MoveTo::create(1, end), engine::MoveTo::create(1, start),
                                                    engine::Call::create([this] { runHelpAnimation(); })}));
}

void HotDogServingView::runHelpAnimation() {
    if (m_touchState == kTouchInProgress || m_touchState == kTouchEnded) {
        // An ended touch is used up here, which gives the player another second of quiet before
        // the hand returns.
        if (m_touchState == kTouchEnded) m_touchState = kNoTouch;
        m_helpHand->setVisible(false);
        helpCheckLater();
        return;
    }
    switch (m_helpStep) {
    case 0:
        moveHandBetween(m_hotDog, m_grill);
        break;
    case 2:
        moveHandBetween(m_grill, m_bun);
        break;
    case 3:
        moveHandBetween(m_bun, m_customerNodeForHelp);
        break;
    case 4:
        moveHandBetween(m_redDrink, m_customerNodeForHelp);
        break;
    // Steps 1, 5 and 6 have nothing to point at, but the check is renewed so that a later step
    // change is noticed.
    default:
        m_helpHand->setVisible(false);
        helpCheckLater();
        break;
    }
}

// Pause -------------------------------------------------------------------------------------

void HotDogServingView::pauseGame() {
    m_paused = true;
    stopGrillSound();
    // An item under the finger when play stops goes back to its place.
    if (m_draggedSprite != nullptr) returnMovingSpriteToPlace();
}

void HotDogServingView::unPauseGame() {
    m_paused = false;
    // An unfinished tutorial restarts at the first step. This is also what starts it, since the
    // view begins at step 5 with the hand hidden.
    if (m_helpStep != kHelpFinished) m_helpStep = 0;
}

} // namespace ServingGame
