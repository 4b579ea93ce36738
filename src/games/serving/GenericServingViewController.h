// The serving game's main controller: one level of the food stand. It
// loads the level into the model, deals orders from a shuffled bag to
// customers that arrive at random intervals at the stand's three places,
// routes the dishes the food maker hands over to the customer under them,
// takes the payments and ends the level once: won when the money reaches
// the goal, lost when the level's time runs out first. Reports, once per
// level, after the analytics event ("ServingGameWin" / "ServingGameLose"
// with "Level") and every state change:
//   goal reached, not the last level: ("success", "notLastLevel")
//   goal reached on the last level:   ("success", "lastLevel")
//   otherwise:                        ("failure", "")
//
// The main view (GenericServingView) holds a counted reference to this
// controller; the controller holds the customers and the maker. The
// launcher's reader is never deleted here. Every delay is a step scheduled
// on the main view. GL thread.
#pragma once

#include "framework/ccb/CcbObject.h"
#include "games/serving/ServingGameInterfaces.h"
#include "screens/minigames/IExternalLayer.h"

#include <engine/Object.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace ServingGame {

class GenericServingCustomerViewController;
class GenericServingView;
class HotDogServingViewController;

class GenericServingViewController : public engine::Object, public CcbObject, public ServingGameLoadInterface {
public:
    static constexpr const char* kLayoutFile = "miniGames/serving/genericServing.ccbi";
    static constexpr const char* kScoreId = "servingGameScore";

    // A new autoreleased controller with its view built; null (the reason
    // logged, readable through lastRefusal) for a missing "initLevel", a
    // configuration the game cannot play (GenericServingModel::unplayable)
    // or a layout that cannot be read or lacks an outlet. A missing
    // callback ends in NQS::qv_assert ("callback").
    static GenericServingViewController* create(const ExternalLayerConfig& config, IExternalLayerCallback* callback);
    static const std::string& lastRefusal();
    ~GenericServingViewController() override;

    virtual GenericServingView* getView() const { return m_view; }
    virtual void setView(GenericServingView* view) { m_view = view; }
    virtual bool getPaused() const { return m_paused; }
    virtual void setMoney(int money) { m_money = money; }
    virtual int getMoney() const { return m_money; }

    // Level flow -------------------------------------------------------------------------
    void notifyGameStart();
    void startLevel();
    void handleNoCustomers();
    // The arrival step: the customer comes at the next frame.
    void createNewCustomer();
    void createNewCustomerNow();
    void scheduleNewCustomer(int delay);
    void removeCustomerFromLocation(int location);
    void handleDishDropped(const std::string& itemType, const std::set<std::string>& ingredients, engine::Node* node);
    void getPaidForRequest(int requestIndex, int mood);
    // Ends the level once: later calls change nothing.
    void onLevelEnded();
    void pauseGame();
    // The main view left the scene: every step, pauseGame, the view forgotten.
    void cleanUp();
    // The host's pause: the dragged item dropped, the game frozen, touches
    // refused (resume undoes it).
    void hostPause();
    void hostResume();

    // Fill the order bag from the level's requests and shuffle it.
    void loadRequestIndices();
    // a when a equals b, else a + (lrand48() mod (b - a)).
    static int getRandomIntInRange(int a, int b);

    // State, for the host and tests -----------------------------------------------------
    int getLevel() const { return m_level; }
    bool isLevelEnded() const { return m_levelEnded; }
    bool isLevelStarted() const { return m_levelStarted; }
    const std::vector<int>& getOrderBag() const { return m_requestIndices; }
    const std::map<int, GenericServingCustomerViewController*>& getCustomers() const { return m_customers; }
    HotDogServingViewController* getMaker() const;
    bool isShowingTutorial() const { return m_tutorial; }

private:
    GenericServingViewController() = default;
    bool init(const ExternalLayerConfig& config, IExternalLayerCallback* callback);
    void unscheduleArrival();

    IExternalLayerCallback* m_callback = nullptr; // the launcher's, not owned
    ServingGameMakerInterface* m_maker = nullptr;
    HotDogServingViewController* m_makerObject = nullptr; // retained
    GenericServingView* m_view = nullptr;                 // not retained
    bool m_paused = false;
    int m_money = 0;
    int m_level = 1;
    bool m_tutorial = false;
    bool m_levelStarted = false;
    bool m_levelEnded = false;
    std::map<int, GenericServingCustomerViewController*> m_customers; // retained
    std::vector<bool> m_typesInScene;
    std::vector<int> m_requestIndices;
};

} // namespace ServingGame
