// One customer of the serving game: its place, type and order, its mood and
// the patience timeline that turns it angry, very angry and away. It walks
// in, shows its order, takes the dishes that match what it still waits
// for, pays the main controller when its order is complete and leaves.
//
// The controller and its view (GenericServingCustomerView) hold counted
// references to each other until the customer is removed; the main
// controller holds a third. Every timed step is scheduled on the view.
// GL thread.
#pragma once

#include "framework/ccb/CcbObject.h"
#include "games/serving/ServingGameInterfaces.h"

#include <engine/Object.h>

#include <map>
#include <set>
#include <string>

namespace engine {
class Action;
}

namespace ServingGame {

class GenericServingCustomerView;
class GenericServingViewController;

class GenericServingCustomerViewController : public engine::Object, public CcbObject, public ServingGameLoadInterface {
public:
    static constexpr const char* kLayoutFile = "miniGames/serving/ServingGameCustomer.ccbi";
    static constexpr const char* kArriveSound = "miniGames/serving/sounds/new_costumer_arrive.mp3";
    static constexpr const char* kLeaveSound = "miniGames/serving/sounds/costumer_leaving.mp3";
    static constexpr float kWarningSeconds = 1.0f;
    static constexpr float kLeaveAfterOrderSeconds = 1.0f;

    enum Mood { kHappy = 0, kAngry = 1, kVeryAngry = 2, kLeaving = 3 };

    // A new autoreleased customer, drawn and walking in; null (logged) when
    // its layout cannot be read or holds no GenericServingCustomerView.
    static GenericServingCustomerViewController* create(int location, int requestIndex, int customerType, int patience,
                                                        GenericServingViewController* mainController);
    ~GenericServingCustomerViewController() override;

    virtual GenericServingCustomerView* getView() const { return m_view; }
    // Retains the new view and releases the old one.
    virtual void setView(GenericServingCustomerView* view);
    virtual engine::Action* getCurrentAction() const { return m_currentAction; }
    virtual bool getCustomerAcceptsDishes() const { return m_acceptsDishes; }
    virtual void setCurrentAction(engine::Action* action);
    virtual int getMood() const { return m_mood; }
    virtual int getCustomerType() const { return m_customerType; }
    virtual int getLocationIndex() const { return m_locationIndex; }

    // The timeline's steps.
    void onCustomerEnterScene();
    void warnBeforeChangingState();
    void changeState();
    void onCustomerLeavingScene();
    void onCustomerLeftScene();

    // Whether the dish is what the customer still waits for of its type.
    bool isMatchCustomerRequest(const std::string& itemType, const std::set<std::string>& ingredients) const;
    void handleCustomerAcceptedDish(const std::string& itemType);
    void onCustomerRecievedOrder();
    // Stops the current action and every step of the controller.
    void prepareForCleanup();
    // The main controller is gone: nothing is called back any more.
    void forgetMainController() { m_mainController = nullptr; }

    int getRequestIndex() const { return m_requestIndex; }
    float getHappyDelay() const { return m_happyDelay; }
    float getAngryDelay() const { return m_angryDelay; }
    float getVeryAngryDelay() const { return m_veryAngryDelay; }
    const std::map<std::string, std::set<std::string>>& getRemainingOrder() const { return m_remainingOrder; }

private:
    GenericServingCustomerViewController() = default;
    bool init(int location, int requestIndex, int customerType, int patience,
              GenericServingViewController* mainController);

    GenericServingCustomerView* m_view = nullptr;             // retained
    GenericServingViewController* m_mainController = nullptr; // not retained
    int m_locationIndex = -1;
    int m_customerType = -1;
    int m_requestIndex = -1;
    int m_mood = kHappy;
    float m_happyDelay = 0;
    float m_angryDelay = 0;
    float m_veryAngryDelay = 0;
    std::map<std::string, std::set<std::string>> m_remainingOrder;
    engine::Action* m_currentAction = nullptr; // retained
    bool m_acceptsDishes = false;
};

} // namespace ServingGame
