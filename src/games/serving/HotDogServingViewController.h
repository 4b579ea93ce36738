// The serving game's food maker: a hot-dog stand. The player grills a hot
// dog (taking it off before it burns), puts it into the bun, squeezes
// dressings onto the bun and drags the bun, the bare hot dog or a drink
// onto a customer. The maker turns each drop into a dish (item type and
// ingredient set) for the main controller, which answers with
// removeDishFromScene (a customer took it) or returnDishToPlace.
//
// Its view (HotDogServingView) holds a counted reference to the maker; the
// maker keeps the view and the main controller without counting them.
// GL thread.
#pragma once

#include "framework/ccb/CcbObject.h"
#include "games/serving/ServingGameInterfaces.h"

#include <engine/Object.h>

#include <set>
#include <string>

namespace ServingGame {

class GenericServingViewController;
class HotDogServingView;

class HotDogServingViewController : public engine::Object,
                                    public CcbObject,
                                    public ServingGameMakerInterface,
                                    public ServingGameLoadInterface {
public:
    static constexpr const char* kLayoutFile = "miniGames/serving/hotdogServing.ccbi";

    // A new autoreleased maker with its view; null (logged) when the layout
    // cannot be read, holds no HotDogServingView or lacks an outlet.
    static HotDogServingViewController* create(GenericServingViewController* mainController);
    ~HotDogServingViewController() override;

    virtual void setView(HotDogServingView* view) { m_view = view; }
    virtual GenericServingViewController* getCustomersController() const { return m_mainController; }
    virtual void setCustomersController(GenericServingViewController* controller) { m_mainController = controller; }
    void returnDishToPlace() override;
    void removeDishFromScene(const std::string& itemType) override;
    void pauseGame() override;
    void unPauseGame() override;
    engine::Node* getView() override;
    HotDogServingView* getServingView() const { return m_view; }

    void handleHotDogOverGrill();
    void handleHotDogOverBun();
    void handleDressingOverBun(int index, const std::string& name);
    void handleBunOverTrashCan();
    void handleDishDropped(const std::string& itemType, engine::Node* node);
    void hotDogGrillingEnded();
    void hotDogBurningEnded();
    bool isHotDogOnGrill() const { return m_hotDogOnGrill; }
    void resetBun();
    void handleHotDogRemovedFromGrill() {}

    // State, for the view, the host and tests ----------------------------------------
    bool isHotDogReady() const { return m_hotDogReady; }
    bool isBunEmpty() const { return m_bunEmpty; }
    const std::set<std::string>& getDressings() const { return m_dressings; }

private:
    HotDogServingViewController() = default;
    bool init(GenericServingViewController* mainController);

    HotDogServingView* m_view = nullptr;                      // not retained
    GenericServingViewController* m_mainController = nullptr; // not retained
    bool m_hotDogReady = false;
    bool m_hotDogOnGrill = false;
    bool m_bunEmpty = true;
    std::set<std::string> m_dressings;
};

} // namespace ServingGame
