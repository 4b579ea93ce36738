// The customer's layout view, layout class "GenericServingCustomerView":
// its root node ("m_customerPlaceholder", which the main controller moves
// into one of the stand's places) holds the customer (body and eyes), the
// order bubble with its item pictures, the hearts of its patience and the
// point the money flies from. It draws the customer, walks it in, blinks,
// pulses before each change of mood, shows the moods, and walks it out.
// The patience steps are one-shot steps of this view. GL thread.
#pragma once

#include "framework/ccb/CcbNode.h"

#include <engine/Layer.h>
#include <engine/Point.h>

#include <map>
#include <string>

namespace engine {
class Sprite;
}

namespace ServingGame {

class GenericServingCustomerViewController;
class QvBaseSprite;

class GenericServingCustomerView : public engine::Layer, public CcbLayer<GenericServingCustomerView> {
public:
    // The patience steps rescheduleSelector knows.
    enum Step { kWarnStep, kChangeStateStep, kLeavingStep };
    static constexpr float kItemSpacing = 60;

    static GenericServingCustomerView* create();
    ~GenericServingCustomerView() override;
    bool init() override;

    virtual GenericServingCustomerViewController* getViewController() const { return m_controller; }
    // Retains the new controller and releases the old one.
    virtual void setViewController(GenericServingCustomerViewController* controller);
    virtual engine::Node* getRootNode() const { return m_customerPlaceholder; }

    void createNewCustomer(int location, int customerType, int requestIndex);
    void blink();
    void changeCustomerMood(int location, int mood);
    void onCustomerArrivedAtPosition();
    void warnBeforeChangingState();
    void changeState();
    void onCustomerLeavingScene();
    void onCustomerRecievedOrder();
    void removeCustomerRequestItem(const std::string& itemType);
    void removeCustomer();
    // Stops every step and the customer's actions; nothing resumes them.
    void onPause();
    // "m_money" in world coordinates.
    engine::Point getMoneyFromPosition() const;
    // Unschedules the three patience steps, then schedules step once after
    // delay (the next frame for 0 or less).
    void rescheduleSelector(Step step, float delay);
    void unscheduleSelectors();
    // Whether a patience step is pending (tests).
    bool isStepScheduled(Step step) const;

    QvBaseSprite* getBody() const { return m_body; }
    engine::Sprite* getEyes() const { return m_eyes; }
    const std::map<std::string, engine::Sprite*>& getRequestSprites() const { return m_requestSprites; }
    engine::Node* outlet(const std::string& name) const { return outletNode(name); }
    // NQS::qv_assert naming the first outlet the layout left unbound.
    void requireOutlets() const;
    // The picture file (resolved, through the texture cache) onto sprite;
    // unchanged when it does not load.
    static void setImage(engine::Sprite* sprite, const std::string& file);

private:
    engine::Node* m_customerPlaceholder = nullptr;
    engine::Node* m_requestItemsPlaceholder = nullptr;
    engine::Node* m_bubble = nullptr;
    engine::Node* m_heart0 = nullptr;
    engine::Node* m_heart1 = nullptr;
    engine::Node* m_heart2 = nullptr;
    engine::Node* m_requestServedMarker = nullptr;
    engine::Node* m_eyesPlaceHolder = nullptr;
    engine::Node* m_customerNode = nullptr;
    engine::Node* m_bodyNode = nullptr;
    engine::Node* m_money = nullptr;

    GenericServingCustomerViewController* m_controller = nullptr; // retained
    QvBaseSprite* m_body = nullptr;                               // kept by the body node
    engine::Sprite* m_eyes = nullptr;                             // kept by the eyes place-holder
    int m_location = -1;
    int m_customerType = -1;
    int m_requestIndex = -1;
    std::map<std::string, engine::Sprite*> m_requestSprites; // kept by the items place-holder
    bool m_leaving = false;
};

} // namespace ServingGame
