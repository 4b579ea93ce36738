/*
 * Runs one level of the food stand: create undoes a failed set-up, and a good one leaves the view,
 * the maker and a shuffled bag of orders ready for startLevel. An arrival takes an order and a
 * free place, then plans the next arrival; a departure frees the place and plans again. Payments
 * add up in m_money, which decides the result when the level ends. m_view is a bare pointer that
 * cleanUp clears, so the level-flow methods test it before use.
 */
#include "games/serving/GenericServingViewController.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "framework/ccb/CcbReaders.h"
#include "framework/helpers/NodeHelpers.h"
#include "games/serving/GenericServingCustomerView.h"
#include "games/serving/GenericServingCustomerViewController.h"
#include "games/serving/GenericServingModel.h"
#include "games/serving/GenericServingView.h"
#include "games/serving/HotDogServingView.h"
#include "games/serving/HotDogServingViewController.h"
#include "games/serving/QvBaseSprite.h"
#include "nqs/gamedata/GameDataManager.h"
#include "nqs/services/QvAnalytics.h"

#include <engine/layout/NodeLoaderLibrary.h>

#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace ServingGame {

namespace {

constexpr const char* kTag = "QV";

GenericServingModel* model() { return GenericServingModel::sharedModel(); }

std::string& refusal() {
    static std::string* text = new std::string(); // never destroyed
    return *text;
}

// A launch flag that is on when it is missing or "1".
bool onUnlessOff(const std::map<std::string, std::string>& parameters, const char* key) {
    // A flag that is present with any value but "1" is off, so "0" and "true" both turn it off.
    const auto found = parameters.find(key);
    return found == parameters.end() || found->second == "1";
}

void setScore(int value) {
    NQS::Scores& scores = NQS::GameDataManager::sharedGameDataManager().scores();
    if (!scores.exists(GenericServingViewController::kScoreId)) {
        qvLog(QvLogLevel::Error, kTag, "ServingGame: no score %s", GenericServingViewController::kScoreId);
        return;
    }
    scores.getScore(GenericServingViewController::kScoreId).setValue(value);
}

// The world bounding box of a place node: its box's origin taken to world
// coordinates through its parent, its size as it is.
engine::Rect worldBox(engine::Node* node) {
    // The bounding box is in the parent's coordinates, so the parent, not the node, converts its
    // origin.
    engine::Rect box = node->boundingBox();
    if (engine::Node* parent = node->getParent()) box.origin = parent->convertToWorldSpace(box.origin);
    return box;
}

} // namespace

const std::string& GenericServingViewController::lastRefusal() { return refusal(); }

GenericServingViewController* GenericServingViewController::create(const ExternalLayerConfig& config,
                                                                   IExternalLayerCallback* callback) {
    if (callback == nullptr) NQS::qv_assert(__FILE__, __LINE__, "callback");
    auto* controller = new GenericServingViewController();
    refusal().clear();
    bool built = false;
    try {
        built = controller->init(config, callback);
    } catch (const std::logic_error& error) {
        // A broken invariant of the layouts: the level is refused rather than
        // the program ended.
        refusal() = error.what();
        qvLog(QvLogLevel::Error, kTag, "ServingGame: refused: %s", error.what());
    }
    if (!built) {
        // The view holds a counted reference to the controller and must let go before the release
        // below can free it. Its selectors go first, so that no scheduled step runs on a view
        // without a controller. m_view is null when the refusal came before the layout was read.
        if (controller->m_view != nullptr) {
            GenericServingView* view = controller->m_view;
            view->unscheduleAllSelectors();
            view->setViewController(nullptr); // the view's reference; ours goes below
            controller->m_view = nullptr;
        }
        controller->m_callback = nullptr;
        controller->release();
        return nullptr;
    }
    controller->autorelease();
    return controller;
}

// The stages depend on each other: the model is configured before the level is judged, the level
// is loaded before the order bag is filled from it, and the view exists before the maker's view is
// hung in it. A false return leaves its reason in refusal() and the half-built state to create.
bool GenericServingViewController::init(const ExternalLayerConfig& config, IExternalLayerCallback* callback) {
    const auto level = config.parameters.find("initLevel");
    if (level == config.parameters.end()) {
        refusal() = "no initLevel";
        qvLog(QvLogLevel::Error, kTag, "ServingGame: no initLevel; nothing started");
        return false;
    }
    // Seeded before the order bag is shuffled, since the shuffle already draws from lrand48.
    srand48(static_cast<long>(qvzorb::TimeSource::now()));
    m_callback = callback;
    m_level = std::atoi(level->second.c_str());
    model()->init(config.configuration);
    const std::string unplayable = model()->unplayable(m_level);
    if (!unplayable.empty()) {
        refusal() = unplayable;
        qvLog(QvLogLevel::Error, kTag, "ServingGame: level %d cannot be played: %s; nothing started", m_level,
              unplayable.c_str());
        return false;
    }
    model()->loadLevelData(m_level);
    loadRequestIndices();
    setScore(0);

    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    GenericServingView::registerCcbNodeLoader(library);
    QvBaseSprite::registerCcbNodeLoader(library);
    CcbSimpleReader reader(library);
    auto* view = dynamic_cast<GenericServingView*>(reader.readNodeWithOwner(kLayoutFile, this));
    if (view == nullptr) {
        refusal() = std::string(kLayoutFile) + " has no GenericServingView";
        qvLog(QvLogLevel::Error, kTag, "ServingGame: %s", refusal().c_str());
        return false;
    }
    view->setViewController(this);
    // Stored before requireOutlets so that, if an exception leaves init there, create can still
    // reach the view and undo it.
    setView(view);
    view->requireOutlets();
    m_typesInScene.assign(static_cast<std::size_t>(model()->getMaxCustomerTypesIndex()), false);

    HotDogServingViewController* maker = HotDogServingViewController::create(this);
    if (maker == nullptr) {
        refusal() = "the hot-dog stand cannot be built";
        return false;
    }
    maker->retain();
    m_makerObject = maker;
    m_maker = maker;
    view->getMakerPlaceHolder()->addChild(maker->getView());
    m_tutorial = onUnlessOff(config.parameters, "showTutorial");
    maker->getServingView()->setTutorial(m_tutorial);
    view->setShowStartPopup(onUnlessOff(config.parameters, "showWelcome"));
    view->updateTimerLabel(model()->getLevelTime());
    return true;
}

// The main view has dropped its reference by now, so the customers and the maker are left to undo.
// Their links back to this controller are cut before each release, as another holder may keep them
// alive longer.
GenericServingViewController::~GenericServingViewController() {
    for (auto& [place, customer] : m_customers) {
        if (GenericServingCustomerView* view = customer->getView()) view->setViewController(nullptr);
        customer->forgetMainController();
        customer->setView(nullptr);
        customer->release();
    }
    m_customers.clear();
    if (m_makerObject != nullptr) {
        m_makerObject->setCustomersController(nullptr);
        m_makerObject->release();
    }
}

HotDogServingViewController* GenericServingViewController::getMaker() const { return m_makerObject; }

// Level flow -------------------------------------------------------------------------------

void GenericServingViewController::notifyGameStart() {
    if (m_callback != nullptr) m_callback->notifyGameStart();
}

// Works once per level: the flag is set first, so a repeated start neither schedules a second
// level end nor draws a new arrival delay.
void GenericServingViewController::startLevel() {
    if (m_levelStarted || m_view == nullptr) return;
    m_levelStarted = true;
    if (m_maker != nullptr) m_maker->unPauseGame();
    handleNoCustomers();
    m_view->scheduleLevelEnd(static_cast<float>(model()->getLevelTime()));
}

int GenericServingViewController::getRandomIntInRange(int a, int b) {
    // The upper bound is left out: a = 2 and b = 5 give 2, 3 or 4. Equal bounds are answered first
    // because a remainder by zero is undefined.
    if (a == b) return a;
    return a + static_cast<int>(lrand48() % (static_cast<long>(b) - a));
}

void GenericServingViewController::loadRequestIndices() {
    m_requestIndices.clear();
    const std::vector<std::pair<Request, int>> requests = model()->getRequests();
    // A request's index goes in as often as its count: counts of 2 and 1 give 0, 0, 1 before the
    // shuffle.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        for (int n = 0; n < requests[i].second; ++n) m_requestIndices.push_back(static_cast<int>(i));
    }
    for (std::size_t p = 1; p < m_requestIndices.size(); ++p) {
        const std::size_t j = static_cast<std::size_t>(lrand48()) % (p + 1);
        std::swap(m_requestIndices[p], m_requestIndices[j]);
    }
}

void GenericServingViewController::handleNoCustomers() {
    if (m_paused || m_view == nullptr) return;
    m_view->scheduleArrival(static_cast<float>(
        getRandomIntInRange(model()->getMinTimeForNoCustomers(), model()->getMaxTimeForNoCustomers())));
}

void GenericServingViewController::createNewCustomer() {
    if (m_paused || m_view == nullptr) return;
    m_view->scheduleArrivalNow();
}

// A pending arrival keeps its time and the new request is dropped, so departures in quick
// succession neither pile up arrivals nor push the next one back.
void GenericServingViewController::scheduleNewCustomer(int delay) {
    if (m_paused || m_view == nullptr || m_view->isArrivalScheduled()) return;
    m_view->scheduleArrival(static_cast<float>(delay));
}

void GenericServingViewController::createNewCustomerNow() {
    if (m_paused || m_view == nullptr) return;
    // A full stand ends the chain of arrivals without planning another; removeCustomerFromLocation
    // starts it again when someone leaves.
    if (static_cast<int>(m_customers.size()) >= model()->getMaxCustomersAtOnce()) return;
    int place = 0;
    if (m_level == 1) {
        // Every level-1 customer stands at place 0: a second waits for it.
        if (m_customers.count(0) != 0) return;
    } else {
        const int atOnce = model()->getMaxCustomersAtOnce();
        // A taken place is stepped past. With atOnce = 3 and places 2 and 0 taken, a draw of 2
        // moves to 0 and ends at 1. Fewer than atOnce customers are present, so one of the places
        // 0 to atOnce - 1 is free and the loop ends.
        place = getRandomIntInRange(0, GenericServingModel::kPlaces);
        while (m_customers.count(place) != 0) place = (place + 1) % atOnce;
    }
    const int patience =
        getRandomIntInRange(model()->getMinTimeForCustomerLeaving(), model()->getMaxTimeForCustomerLeaving());
    if (m_requestIndices.empty()) loadRequestIndices();
    const int order = m_requestIndices.back();
    m_requestIndices.pop_back();
    const int types = model()->getMaxCustomerTypesIndex();
    // Types already in the scene are stepped past, so customers standing together differ: with 4
    // types, a draw of 3 that is taken moves on to 0.
    int type = getRandomIntInRange(0, types);
    while (m_typesInScene[static_cast<std::size_t>(type)]) type = (type + 1) % types;

    GenericServingCustomerViewController* customer =
        GenericServingCustomerViewController::create(place, order, type, patience, this);
    if (customer == nullptr) return;
    m_typesInScene[static_cast<std::size_t>(type)] = true;
    GenericServingCustomerView* customerView = customer->getView();
    engine::Node* placeNode = m_view->getPlaces()[static_cast<std::size_t>(place)];
    engine::Node* root = customerView->getRootNode();
    // Held across the move, because leaving the old parent may drop the last reference to the
    // node.
    root->retain();
    root->removeFromParent(false);
    placeNode->addChild(root);
    root->release();
    bringNodeToBack(placeNode);
    customerView->stopAllActions();
    customer->retain();
    const auto stored = m_customers.find(place);
    if (stored != m_customers.end()) stored->second->release();
    m_customers[place] = customer;
    m_view->addChild(customerView);
    scheduleNewCustomer(getRandomIntInRange(model()->getMinTimeForNewCustomer(), model()->getMaxTimeForNewCustomer()));
}

// A customer must stand at the location. The map entry goes first, while its reference keeps the
// customer alive until the release below, so code reached by removing the view finds the place
// already free.
void GenericServingViewController::removeCustomerFromLocation(int location) {
    const auto found = m_customers.find(location);
    if (found == m_customers.end()) NQS::qv_assert(__FILE__, __LINE__, "no customer at the location");
    GenericServingCustomerViewController* customer = found->second;
    const int type = customer->getCustomerType();
    if (type >= 0 && type < static_cast<int>(m_typesInScene.size()))
        m_typesInScene[static_cast<std::size_t>(type)] = false;
    m_customers.erase(found);
    if (GenericServingCustomerView* view = customer->getView()) {
        view->removeFromParent(true);
        view->setViewController(nullptr);
    }
    customer->release();
    if (!m_customers.empty()) {
        scheduleNewCustomer(
            getRandomIntInRange(model()->getMinTimeForNewCustomer(), model()->getMaxTimeForNewCustomer()));
    } else {
        // The stand is now empty: a pending arrival, timed for a stand with customers, gives way
        // to one from the empty-stand range.
        unscheduleArrival();
        handleNoCustomers();
    }
}

void GenericServingViewController::unscheduleArrival() {
    if (m_view != nullptr) m_view->unscheduleArrival();
}

void GenericServingViewController::handleDishDropped(const std::string& itemType,
                                                     const std::set<std::string>& ingredients, engine::Node* node) {
    if (node == nullptr || m_maker == nullptr) return;
    engine::Node* parent = node->getParent();
    const engine::Point at = parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    // A copy: a payment may change the map.
    const std::map<int, GenericServingCustomerViewController*> customers = m_customers;
    // Customers are tried in order of place. One under the dish who asked for something else
    // sounds the failure and the search goes on; the first match takes the dish and ends it. A
    // dish dropped beside everyone goes back without a sound.
    for (const auto& [place, customer] : customers) {
        if (!customer->getCustomerAcceptsDishes() || m_view == nullptr) continue;
        if (!worldBox(m_view->getPlaces()[static_cast<std::size_t>(place)]).containsPoint(at)) continue;
        if (customer->isMatchCustomerRequest(itemType, ingredients)) {
            customer->handleCustomerAcceptedDish(itemType);
            if (m_view != nullptr) m_view->playSound("success.mp3");
            m_maker->removeDishFromScene(itemType);
            return;
        }
        if (m_view != nullptr) m_view->playSound("failure.mp3");
    }
    m_maker->returnDishToPlace();
}

void GenericServingViewController::getPaidForRequest(int requestIndex, int mood) {
    long long sum = 0;
    for (const auto& [type, item] : model()->getRequest(requestIndex)) {
        for (const Ingridient& ingredient : item.ingredients) sum += ingredient.value;
    }
    // Mood 0 pays a tenth more, mood 1 a twentieth more, other moods the plain sum. The inner cast
    // cuts off the fraction: a sum of 25 pays 27 in mood 0 (27.5) and 26 in mood 1 (26.25).
    const double factor = mood == 0 ? 1.1 : mood == 1 ? 1.05 : 1.0;
    // Money saturates rather than wrapping round.
    const double money = static_cast<double>(m_money) + static_cast<double>(static_cast<long long>(sum * factor));
    m_money = money >= INT_MAX ? INT_MAX : money <= INT_MIN ? INT_MIN : static_cast<int>(money);
    setScore(m_money);
    if (m_view != nullptr) m_view->updateMoney(m_money);
}

void GenericServingViewController::onLevelEnded() {
    if (m_levelEnded) return;
    // Set before pauseGame and notify, so that a call coming back from them returns at once.
    m_levelEnded = true;
    pauseGame();
    // pauseGame stops the level timer and the arrivals but makes no call for the level-end step,
    // so that is removed here.
    if (m_view != nullptr) m_view->unscheduleLevelEnd();
    const bool won = m_money >= model()->getMoneyGoal();
    ExternalLayerResults report;
    if (won) {
        report = {{"success", m_level == model()->getNumOfLevels() ? "lastLevel" : "notLastLevel"}};
        if (m_view != nullptr) m_view->playSound("winningLevel.mp3");
    } else {
        report = {{"failure", ""}};
        if (m_view != nullptr) m_view->playSound("losingLevel.mp3");
    }
    const std::string level = std::to_string(m_level);
    NQS::qvAnalytics::QvAnalytics::logEventWithParam(false, won ? "ServingGameWin" : "ServingGameLose", "Level",
                                                     level.c_str());
    // The launcher's reader may end this level inside notify: nothing after it.
    if (m_callback != nullptr) m_callback->notify(report, nullptr);
}

// Final for the level: this controller does not set m_paused back, and arrivals are refused while
// it is set. A pause that can be undone goes through hostPause.
void GenericServingViewController::pauseGame() {
    m_paused = true;
    if (m_view != nullptr) {
        m_view->stopLevelTimer();
        m_view->unscheduleArrival();
    }
    if (m_maker != nullptr) m_maker->pauseGame();
    for (const auto& [place, customer] : m_customers) {
        if (GenericServingCustomerView* view = customer->getView()) view->onPause();
    }
}

void GenericServingViewController::cleanUp() {
    if (m_view != nullptr) m_view->unscheduleAllSelectors();
    pauseGame();
    // Cleared last, because pauseGame still needs the view to stop the timer and the arrivals.
    m_view = nullptr;
}

void GenericServingViewController::hostPause() {
    if (m_view == nullptr) return;
    if (m_makerObject != nullptr && m_makerObject->getServingView() != nullptr)
        m_makerObject->getServingView()->dropDraggedItem();
    // Dropping the item runs other code, and m_view would be null if that led to cleanUp, so it is
    // tested again.
    if (m_view == nullptr) return;
    // Unlike pauseGame, this leaves m_paused alone and works through flags and paused actions,
    // which hostResume can reverse.
    m_view->setHostPaused(true);
    if (m_makerObject != nullptr && m_makerObject->getServingView() != nullptr)
        m_makerObject->getServingView()->setHostPaused(true);
    pauseActions(m_view);
}

void GenericServingViewController::hostResume() {
    if (m_view == nullptr) return;
    m_view->setHostPaused(false);
    if (m_makerObject != nullptr && m_makerObject->getServingView() != nullptr)
        m_makerObject->getServingView()->setHostPaused(false);
    resumeActions(m_view);
}

} // namespace ServingGame
