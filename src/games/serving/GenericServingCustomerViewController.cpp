/*
 * Holds the rules for one customer: what is left of its order, how its patience runs down and when
 * it pays and leaves. init loads the layout view and ties the two together, and the view reports
 * back when the walk in ends. Patience then alternates between a warning and a mood change, each
 * scheduled on the view, until the order is complete or the mood reaches leaving. Both ways end in
 * onCustomerLeavingScene and then onCustomerLeftScene, which frees the place at the main
 * controller.
 */
#include "games/serving/GenericServingCustomerViewController.h"

#include "core/log/qvLog.h"
#include "framework/ccb/CcbReaders.h"
#include "games/serving/GenericServingCustomerView.h"
#include "games/serving/GenericServingModel.h"
#include "games/serving/GenericServingView.h"
#include "games/serving/GenericServingViewController.h"
#include "nqs/services/QVSimpleAudioEngine.h"

#include <engine/Action.h>
#include <engine/layout/NodeLoaderLibrary.h>

namespace ServingGame {

namespace {

constexpr const char* kTag = "QV";

// The sound by its path as given, not resolved.
void playUnresolved(const std::string& path) {
    qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(path, 1, "-1");
}

} // namespace

// On success the caller gets an autoreleased object. The view made in init also retains it, so it
// lives on until removeCustomer clears that reference. If init fails, the only reference is
// released and null is returned.
GenericServingCustomerViewController*
GenericServingCustomerViewController::create(int location, int requestIndex, int customerType, int patience,
                                             GenericServingViewController* mainController) {
    auto* customer = new GenericServingCustomerViewController();
    if (!customer->init(location, requestIndex, customerType, patience, mainController)) {
        customer->release();
        return nullptr;
    }
    customer->autorelease();
    return customer;
}

GenericServingCustomerViewController::~GenericServingCustomerViewController() {
    setCurrentAction(nullptr);
    setView(nullptr);
}

bool GenericServingCustomerViewController::init(int location, int requestIndex, int customerType, int patience,
                                                GenericServingViewController* mainController) {
    m_mood = kHappy;
    m_locationIndex = location;
    m_customerType = customerType;
    m_requestIndex = requestIndex;
    m_mainController = mainController;
    const double p = patience;
    // Patience is split 50, 20 and 30 percent over the three moods, less one second each. A
    // patience of 20 gives 9, 3 and 5 seconds; a patience of 4 gives 1, -0.2 and 0.2, and the view
    // treats the negative one as 0.
    m_happyDelay = static_cast<float>(0.5 * p - 1);
    m_angryDelay = static_cast<float>(0.2 * p - 1);
    m_veryAngryDelay = static_cast<float>(0.3 * p - 1);
    for (const auto& [type, item] : GenericServingModel::sharedModel()->getRequest(requestIndex)) {
        // The entry is made even for an item with no ingredients, so such an item still has to be
        // served and matches an empty set.
        std::set<std::string>& names = m_remainingOrder[type];
        for (const Ingridient& ingredient : item.ingredients) names.insert(ingredient.name);
    }

    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    // The loader must be in the library before the layout is read, since the cast below needs a
    // node of this class.
    GenericServingCustomerView::registerCcbNodeLoader(library);
    CcbSimpleReader reader(library);
    auto* view = dynamic_cast<GenericServingCustomerView*>(reader.readNodeWithOwner(kLayoutFile, this));
    if (view == nullptr || view->getRootNode() == nullptr) {
        qvLog(QvLogLevel::Error, kTag, "ServingGame: %s gives no customer view; no customer", kLayoutFile);
        return false;
    }
    view->setViewController(this);
    setView(view);
    view->createNewCustomer(location, customerType, requestIndex);
    return true;
}

// Retains the new view before releasing the old one; the destructor passes null to give up the
// last one.
void GenericServingCustomerViewController::setView(GenericServingCustomerView* view) {
    if (view == m_view) return;
    if (view != nullptr) view->retain();
    if (m_view != nullptr) m_view->release();
    m_view = view;
}

void GenericServingCustomerViewController::setCurrentAction(engine::Action* action) {
    if (action == m_currentAction) return;
    if (action != nullptr) action->retain();
    if (m_currentAction != nullptr) m_currentAction->release();
    m_currentAction = action;
}

// Dishes are accepted only from here on, and the happy time starts now, so the walk in costs no
// patience.
void GenericServingCustomerViewController::onCustomerEnterScene() {
    playUnresolved(kArriveSound);
    m_acceptsDishes = true;
    if (m_view != nullptr) m_view->rescheduleSelector(GenericServingCustomerView::kWarnStep, m_happyDelay);
}

// Second half of each patience period: the view pulses, and the mood changes kWarningSeconds
// later.
void GenericServingCustomerViewController::warnBeforeChangingState() {
    if (m_view == nullptr) return;
    m_view->warnBeforeChangingState();
    m_view->rescheduleSelector(GenericServingCustomerView::kChangeStateStep, kWarningSeconds);
}

// Moves one mood on, so the numeric order of the moods is the order the customer goes through
// them. Angry and very angry each start a new wait before the next warning; from kLeaving on, the
// leaving step is scheduled without delay.
void GenericServingCustomerViewController::changeState() {
    ++m_mood;
    if (m_view == nullptr) return;
    if (m_mood == kAngry || m_mood == kVeryAngry) {
        m_view->changeCustomerMood(m_locationIndex, m_mood);
        m_view->rescheduleSelector(GenericServingCustomerView::kWarnStep,
                                   m_mood == kAngry ? m_angryDelay : m_veryAngryDelay);
    } else if (m_mood >= kLeaving) {
        m_view->rescheduleSelector(GenericServingCustomerView::kLeavingStep, 0);
    }
}

// Reached from the view's leaving step or from its step after a served order. Dishes are refused
// from here, while the customer is still visible.
void GenericServingCustomerViewController::onCustomerLeavingScene() {
    playUnresolved(kLeaveSound);
    m_acceptsDishes = false;
    if (m_view != nullptr) m_view->onCustomerLeavingScene();
}

void GenericServingCustomerViewController::onCustomerLeftScene() {
    // The main controller's release may end this customer: nothing after it.
    GenericServingViewController* main = m_mainController;
    // Copied while the members can still be read: removeCustomer makes the view drop its reference
    // to this object, so the code after it uses locals only.
    const int location = m_locationIndex;
    if (m_view != nullptr) m_view->removeCustomer();
    if (main != nullptr) main->removeCustomerFromLocation(location);
}

// The sets must be equal: if bread and cheese are wanted, bread alone fails and so does bread with
// cheese and ham. A type already served is no longer in the order and does not match.
bool GenericServingCustomerViewController::isMatchCustomerRequest(const std::string& itemType,
                                                                  const std::set<std::string>& ingredients) const {
    const auto wanted = m_remainingOrder.find(itemType);
    return wanted != m_remainingOrder.end() && wanted->second == ingredients;
}

// Does not check the ingredients; isMatchCustomerRequest does that. The last open item completes
// the order.
void GenericServingCustomerViewController::handleCustomerAcceptedDish(const std::string& itemType) {
    m_remainingOrder.erase(itemType);
    if (m_view != nullptr) m_view->removeCustomerRequestItem(itemType);
    if (m_remainingOrder.empty()) onCustomerRecievedOrder();
}

void GenericServingCustomerViewController::onCustomerRecievedOrder() {
    GenericServingModel* model = GenericServingModel::sharedModel();
    if (m_customerType >= 0 && m_customerType < model->getMaxCustomerTypesIndex())
        playUnresolved(model->getCustomerModel(m_customerType).thankYouSound);
    if (m_mainController != nullptr) {
        // The starting point of the money is set before the payment is made, while the customer is
        // still in place.
        if (m_view != nullptr && m_mainController->getView() != nullptr)
            m_mainController->getView()->setMoneyFromPosition(m_view->getMoneyFromPosition());
        // The mood reached so far goes along with the request.
        m_mainController->getPaidForRequest(m_requestIndex, m_mood);
    }
    if (m_view != nullptr) m_view->onCustomerRecievedOrder();
}

// Called by the view from removeCustomer, while the view still holds its reference to this
// controller. The action itself is released in the destructor.
void GenericServingCustomerViewController::prepareForCleanup() {
    if (m_currentAction != nullptr && m_view != nullptr && m_view->getRootNode() != nullptr)
        m_view->getRootNode()->stopAction(m_currentAction);
    if (m_view != nullptr) m_view->unscheduleSelectors();
}

} // namespace ServingGame
