/*
 * Draws one serving customer and runs everything about it that takes time: the walk in, the
 * blinking, the patience steps, the mood changes and the walk out. createNewCustomer builds the
 * pictures and starts the walk, whose last action tells the controller that the customer has
 * arrived. From then on the controller decides what happens next and asks this view to schedule
 * it; when a step fires, control goes back to the controller, which calls the drawing methods
 * here. View and controller retain each other, so removeCustomer has to break that tie at the end.
 */
#include "games/serving/GenericServingCustomerView.h"

#include "core/log/qvAssert.h"
#include "framework/helpers/NodeHelpers.h"
#include "games/serving/GenericServingCustomerViewController.h"
#include "games/serving/GenericServingModel.h"
#include "games/serving/QvBaseSprite.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/InstantActions.h>
#include <engine/MoveActions.h>
#include <engine/Sprite.h>
#include <engine/TransformActions.h>

namespace ServingGame {

namespace {

constexpr const char* kLosingHeartSound = "miniGames/serving/sounds/Losing_heart.mp3";
// Indexed by Step, so the names must stay in the order of that enum.
constexpr const char* kSteps[] = {"servingCustomerWarn", "servingCustomerChangeState", "servingCustomerLeaving"};
// One blink cycle is 0.2 s closed, 0.2 s open and a 3 s pause, so blinks start 3.4 s apart.
constexpr float kBlinkFrameSeconds = 0.2f;
constexpr float kBlinkPauseSeconds = 3.0f;

GenericServingModel* model() { return GenericServingModel::sharedModel(); }

} // namespace

GenericServingCustomerView* GenericServingCustomerView::create() {
    return engine::createAutoreleased(new GenericServingCustomerView(),
                                      [](GenericServingCustomerView& view) { return view.init(); });
}

// Gives back the reference to the controller if removeCustomer has not already done so.
GenericServingCustomerView::~GenericServingCustomerView() { setViewController(nullptr); }

bool GenericServingCustomerView::init() {
    if (!engine::Layer::init()) return false;
    // Each name must match the outlet's name in the layout, and requireOutlets looks the nodes up
    // by the same names.
    addOutlet("m_customerPlaceholder", &m_customerPlaceholder);
    addOutlet("m_requestItemsPlaceholder", &m_requestItemsPlaceholder);
    addOutlet("m_bubble", &m_bubble);
    addOutlet("m_heart0", &m_heart0);
    addOutlet("m_heart1", &m_heart1);
    addOutlet("m_heart2", &m_heart2);
    addOutlet("m_requestServedMarker", &m_requestServedMarker);
    addOutlet("m_eyesPlaceHolder", &m_eyesPlaceHolder);
    addOutlet("m_customerNode", &m_customerNode);
    addOutlet("m_bodyNode", &m_bodyNode);
    addOutlet("m_money", &m_money);
    setTouchEnabled(true);
    setAccelerometerEnabled(false);
    return true;
}

void GenericServingCustomerView::requireOutlets() const {
    // m_requestServedMarker is bound in init but not listed here, so a layout may leave it out.
    for (const char* name : {"m_customerPlaceholder", "m_requestItemsPlaceholder", "m_bubble", "m_heart0", "m_heart1",
                             "m_heart2", "m_eyesPlaceHolder", "m_customerNode", "m_bodyNode", "m_money"}) {
        if (outletNode(name) == nullptr) NQS::qv_assert(__FILE__, __LINE__, name);
    }
}

// The new controller is retained before the old one is released, and passing the current one
// changes no counts. Null just drops the reference.
void GenericServingCustomerView::setViewController(GenericServingCustomerViewController* controller) {
    if (controller == m_controller) return;
    if (controller != nullptr) controller->retain();
    if (m_controller != nullptr) m_controller->release();
    m_controller = controller;
}

void GenericServingCustomerView::setImage(engine::Sprite* sprite, const std::string& file) {
    setSpriteImage(sprite, file);
}

// Replaces the pictures and starts the walk in. The body and eyes pointers are cleared together
// with the children, because only the place-holder nodes keep those sprites alive. A picture that
// cannot be found leaves its pointer null, which is why later code checks m_body and m_eyes before
// running actions on them.
void GenericServingCustomerView::createNewCustomer(int location, int customerType, int requestIndex) {
    requireOutlets();
    m_location = location;
    m_customerType = customerType;
    m_requestIndex = requestIndex;
    m_eyesPlaceHolder->removeAllChildren(true);
    m_bodyNode->removeAllChildren(true);
    m_body = nullptr;
    m_eyes = nullptr;
    const CustomerModel type = model()->getCustomerModel(customerType);
    const std::string body = NQS::CMService::lookForFile(type.textures.normal);
    m_body = body.empty() ? nullptr : QvBaseSprite::create(body);
    if (m_body != nullptr) m_bodyNode->addChild(m_body);
    const std::string eyes = NQS::CMService::lookForFile(type.textures.eyesOpened);
    m_eyes = eyes.empty() ? nullptr : engine::Sprite::create(eyes);
    if (m_eyes != nullptr) m_eyesPlaceHolder->addChild(m_eyes);

    m_requestSprites.clear();
    m_requestItemsPlaceholder->removeAllChildren(true);
    // Items stand 60 units apart by their position: position 0 is at x 0 and position 2 at x 120.
    // An item without a usable picture is skipped and gets no entry in m_requestSprites, but it
    // still belongs to the order the controller keeps.
    for (const auto& [itemType, item] : model()->getRequest(requestIndex)) {
        const std::string image = NQS::CMService::lookForFile(item.image);
        engine::Sprite* sprite = image.empty() ? nullptr : engine::Sprite::create(image);
        if (sprite == nullptr) continue;
        sprite->setPosition(engine::Point{static_cast<float>(item.position) * kItemSpacing, 0});
        m_requestItemsPlaceholder->addChild(sprite);
        m_requestSprites[itemType] = sprite;
    }

    const float width = engine::Director::instance().getWinSize().width;
    // The customer starts one and a half screen widths to the left, at -1500 for a width of 1000,
    // and small. It walks for 1.5 s, waits 0.2 s and grows for 0.7 s, so the arrival is reported
    // after 2.4 s. Patience starts to run only then.
    m_customerNode->setPosition(engine::Point{-1.5f * width, 0});
    m_customerNode->setScale(0.6f);
    m_customerNode->runAction(engine::Sequence::create(
        {engine::MoveTo::create(1.5f, engine::Point{}), engine::Delay::create(0.2f), engine::ScaleTo::create(0.7f, 1),
         engine::Call::create([this] { onCustomerArrivedAtPosition(); })}));
    if (m_eyes != nullptr)
        m_eyes->runAction(engine::Sequence::create(
            {engine::Delay::create(kBlinkPauseSeconds), engine::Call::create([this] { blink(); })}));
}

// Runs one blink and ends by calling itself, so blinking goes on until the actions of the eyes are
// stopped. The file names are copied into the actions because the model entry is a local that is
// gone when they run.
void GenericServingCustomerView::blink() {
    if (m_eyes == nullptr) return;
    const CustomerModel type = model()->getCustomerModel(m_customerType);
    engine::Sprite* eyes = m_eyes;
    const std::string closed = type.textures.eyesClosed;
    const std::string opened = type.textures.eyesOpened;
    eyes->runAction(engine::Sequence::create(
        {engine::Call::create([eyes, closed] { setImage(eyes, closed); }), engine::Delay::create(kBlinkFrameSeconds),
         engine::Call::create([eyes, opened] { setImage(eyes, opened); }), engine::Delay::create(kBlinkFrameSeconds),
         engine::Delay::create(kBlinkPauseSeconds), engine::Call::create([this] { blink(); })}));
}

// Shows a mood the controller has already set. Angry hides m_heart0 and very angry hides m_heart1;
// another mood returns before the sound, so the sound is tied to losing a heart.
void GenericServingCustomerView::changeCustomerMood(int, int mood) {
    const CustomerModel type = model()->getCustomerModel(m_customerType);
    if (mood == GenericServingCustomerViewController::kAngry) {
        setImage(m_body, type.textures.angry);
        m_heart0->setVisible(false);
    } else if (mood == GenericServingCustomerViewController::kVeryAngry) {
        setImage(m_body, type.textures.veryAngry);
        m_heart1->setVisible(false);
    } else {
        return;
    }
    const std::string sound = NQS::CMService::lookForFile(kLosingHeartSound);
    if (!sound.empty()) qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(sound, 1, "-1");
}

void GenericServingCustomerView::onCustomerArrivedAtPosition() {
    m_bubble->setVisible(true);
    m_bubble->runAction(engine::ScaleTo::create(0.3f, 1));
    if (m_controller != nullptr) m_controller->onCustomerEnterScene();
}

// Four pulses of 0.125 s down and 0.125 s back take one second in all and end at full scale.
void GenericServingCustomerView::warnBeforeChangingState() {
    m_customerNode->runAction(engine::Repeat::create(
        engine::Sequence::create({engine::ScaleTo::create(0.125f, 0.95f), engine::ScaleTo::create(0.125f, 1)}), 4));
}

void GenericServingCustomerView::changeState() {
    if (m_controller != nullptr) m_controller->changeState();
}

// The three steps form a single chain, so at most one is pending: scheduling a new one cancels the
// others. A negative delay, which a short patience can produce, becomes 0.
void GenericServingCustomerView::rescheduleSelector(Step step, float delay) {
    unscheduleSelectors();
    // Same order as Step and kSteps, as all three are used with one index.
    const std::function<void()> run[] = {
        [this] {
            if (m_controller != nullptr) m_controller->warnBeforeChangingState();
        },
        [this] { changeState(); },
        [this] {
            if (m_controller != nullptr) m_controller->onCustomerLeavingScene();
        },
    };
    // Copied out of the array, which no longer exists when the step fires.
    std::function<void()> call = run[step];
    scheduleOnce(
        kSteps[step], [call](float) { call(); }, delay > 0 ? delay : 0);
}

void GenericServingCustomerView::unscheduleSelectors() {
    for (const char* step : kSteps) unschedule(step);
}

bool GenericServingCustomerView::isStepScheduled(Step step) const { return isScheduled(kSteps[step]); }

// Can be reached both when patience runs out and after a served order. m_leaving lets the walk out
// start just once; a second call only cancels pending steps. It is not reset, so a view serves one
// customer.
void GenericServingCustomerView::onCustomerLeavingScene() {
    unscheduleSelectors();
    if (m_leaving) return;
    m_leaving = true;
    m_bubble->runAction(engine::ScaleTo::create(0.3f, 0));
    // Body and eyes wait 0.3 s while the bubble shrinks, then fade for 1 s. The customer node
    // waits the same 1.3 s before it hides and reports, so the controller removes the customer
    // after the fade is over.
    for (engine::Node* node : {static_cast<engine::Node*>(m_body), static_cast<engine::Node*>(m_eyes)}) {
        if (node != nullptr)
            node->runAction(engine::Sequence::create({engine::Delay::create(0.3f), engine::FadeOut::create(1)}));
    }
    m_customerNode->runAction(
        engine::Sequence::create({engine::Delay::create(1.3f), engine::Hide::create(), engine::Call::create([this] {
                                      if (m_controller != nullptr) m_controller->onCustomerLeftScene();
                                  })}));
}

// The happy picture is shown only if no heart was lost. Stopping the actions and patience steps
// keeps a served customer from getting angrier while it waits to leave.
void GenericServingCustomerView::onCustomerRecievedOrder() {
    if (m_controller != nullptr && m_controller->getMood() == GenericServingCustomerViewController::kHappy)
        setImage(m_body, model()->getCustomerModel(m_customerType).textures.happy);
    m_customerNode->stopAllActions();
    unscheduleSelectors();
    // This step has its own name outside kSteps, so unscheduleSelectors leaves it pending; only
    // unscheduleAllSelectors cancels it.
    scheduleOnce(
        "servingCustomerServed",
        [this](float) {
            if (m_controller != nullptr) m_controller->onCustomerLeavingScene();
        },
        GenericServingCustomerViewController::kLeaveAfterOrderSeconds);
}

// The sprite is hidden, not removed, so the other items keep their places. An unknown type, or one
// already served, does nothing.
void GenericServingCustomerView::removeCustomerRequestItem(const std::string& itemType) {
    const auto found = m_requestSprites.find(itemType);
    if (found == m_requestSprites.end()) return;
    found->second->setVisible(false);
    m_requestSprites.erase(found);
}

// Takes the customer off the stand for good. Actions and steps are stopped first because their
// callbacks use this view. Clearing the controller then ends the mutual retaining, which would
// otherwise keep both objects alive.
void GenericServingCustomerView::removeCustomer() {
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_eyes), static_cast<engine::Node*>(m_body), m_customerNode}) {
        if (node != nullptr) node->stopAllActions();
    }
    if (m_customerPlaceholder != nullptr) m_customerPlaceholder->removeFromParent(true);
    unscheduleAllSelectors();
    // Keeps this view alive while its controller lets go of it.
    retain();
    if (m_controller != nullptr) m_controller->prepareForCleanup();
    setViewController(nullptr);
    release();
}

// Wider than unscheduleSelectors: it also cancels the step that sends a served customer away.
void GenericServingCustomerView::onPause() {
    unscheduleAllSelectors();
    for (engine::Node* node :
         {m_customerNode, static_cast<engine::Node*>(m_body), static_cast<engine::Node*>(m_eyes)}) {
        if (node != nullptr) node->stopAllActions();
    }
}

// The node's position is relative to its parent, so the parent does the conversion. Without a
// parent the position is returned as it is.
engine::Point GenericServingCustomerView::getMoneyFromPosition() const {
    engine::Node* parent = m_money->getParent();
    return parent != nullptr ? parent->convertToWorldSpace(m_money->getPosition()) : m_money->getPosition();
}

} // namespace ServingGame
