/*
 * Keeps the recipe state of the hot-dog stand (whether the hot dog is cooked, whether the bun is
 * filled, which dressings are on it) and passes finished dishes to the main controller. The view
 * reports drags and cooking stages here; the answers go back to it as pictures, sounds and
 * animations. The view retains this object, while m_view is a plain pointer that the view clears
 * when it dies, so uses of it after init are guarded against null.
 */
#include "games/serving/HotDogServingViewController.h"

#include "core/log/qvLog.h"
#include "framework/ccb/CcbReaders.h"
#include "games/serving/GenericServingModel.h"
#include "games/serving/GenericServingViewController.h"
#include "games/serving/HotDogServingView.h"
#include "games/serving/QvBaseSprite.h"

#include <engine/layout/NodeLoaderLibrary.h>

namespace ServingGame {

namespace {

constexpr const char* kTag = "QV";

} // namespace

HotDogServingViewController* HotDogServingViewController::create(GenericServingViewController* mainController) {
    auto* maker = new HotDogServingViewController();
    if (!maker->init(mainController)) {
        maker->release();
        return nullptr;
    }
    maker->autorelease();
    return maker;
}

HotDogServingViewController::~HotDogServingViewController() {
    if (m_view != nullptr) m_view->setViewController(nullptr);
}

bool HotDogServingViewController::init(GenericServingViewController* mainController) {
    m_mainController = mainController;
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    HotDogServingView::registerCcbNodeLoader(library);
    QvBaseSprite::registerCcbNodeLoader(library);
    CcbSimpleReader reader(library);
    // The cast gives null both for a failed read and for a root of another class, and create then
    // returns null.
    auto* view = dynamic_cast<HotDogServingView*>(reader.readNodeWithOwner(kLayoutFile, this));
    if (view == nullptr) {
        qvLog(QvLogLevel::Error, kTag, "ServingGame: %s has no HotDogServingView", kLayoutFile);
        return false;
    }
    // The view holds the maker; a view left behind by a failed read lets go.
    retain();
    view->setViewController(this);
    m_view = view;
    view->requireOutlets();
    release();
    return true;
}

engine::Node* HotDogServingViewController::getView() { return m_view; }

void HotDogServingViewController::handleHotDogOverGrill() {
    m_hotDogOnGrill = true;
    if (m_view == nullptr) return;
    // A cooked hot dog put back on the grill skips the grilling and goes straight to the burn
    // countdown.
    if (m_hotDogReady) {
        m_view->startBurningHotDog();
    } else {
        m_view->startGrillingHotDog();
    }
}

void HotDogServingViewController::handleHotDogOverBun() {
    // Called on each move over the bun, so a raw hot dog or a filled bun is simply ignored.
    if (!m_bunEmpty || !m_hotDogReady || m_view == nullptr) return;
    m_bunEmpty = false;
    m_hotDogReady = false;
    m_hotDogOnGrill = false;
    m_view->playSound("put_bun_in_hot_dog.mp3");
    m_view->hotDogAddedToBun();
    m_view->resetHotDog();
}

void HotDogServingViewController::handleDressingOverBun(int index, const std::string& name) {
    if (!GenericServingModel::sharedModel()->getAllowEmptyDressing() && m_bunEmpty) return;
    // The set takes each name once: ketchup held over the bun through ten moves shows and sounds
    // only the first time.
    if (!m_dressings.insert(name).second || m_view == nullptr) return;
    m_view->setDressingVisibility(index, true);
    m_view->playSound("squeez_bottle.mp3", 1, false);
}

void HotDogServingViewController::handleBunOverTrashCan() {
    // The recipe is emptied at once, while the view empties its picture only when the trash
    // animation ends.
    resetBun();
    if (m_view != nullptr) m_view->runTrashcanAnimation("mainDish");
}

void HotDogServingViewController::handleDishDropped(const std::string& itemType, engine::Node* node) {
    std::string type = itemType;
    std::set<std::string> ingredients;
    // A bun with ketchup goes out as "mainDish" with bun, hotdog and ketchup. A hot dog served
    // alone sends bun and hotdog only, even if the bun already carries dressings. "redSoda" goes
    // out as type "drink" with itself as the one ingredient.
    if (itemType == "mainDish") {
        ingredients = {"bun", "hotdog"};
        if (m_view == nullptr || !m_view->isHotDogServedAlone())
            ingredients.insert(m_dressings.begin(), m_dressings.end());
    } else {
        type = "drink";
        ingredients = {itemType};
    }
    if (m_mainController == nullptr) {
        returnDishToPlace();
        return;
    }
    m_mainController->handleDishDropped(type, ingredients, node);
}

void HotDogServingViewController::removeDishFromScene(const std::string& itemType) {
    // The flag must be read before removeDishAnimation, which clears it. A hot dog served alone
    // leaves the bun's contents untouched.
    if (itemType == "mainDish" && (m_view == nullptr || !m_view->isHotDogServedAlone())) resetBun();
    if (m_view != nullptr) m_view->removeDishAnimation(itemType);
}

void HotDogServingViewController::returnDishToPlace() {
    if (m_view != nullptr) m_view->returnMovingSpriteToPlace();
}

void HotDogServingViewController::hotDogGrillingEnded() { m_hotDogReady = true; }

// Runs on every resetHotDog of the view, so also after serving or filling the bun, not just after
// burning.
void HotDogServingViewController::hotDogBurningEnded() {
    m_hotDogReady = false;
    m_hotDogOnGrill = false;
}

void HotDogServingViewController::resetBun() {
    m_bunEmpty = true;
    m_dressings.clear();
}

void HotDogServingViewController::pauseGame() {
    if (m_view != nullptr) m_view->pauseGame();
}

void HotDogServingViewController::unPauseGame() {
    if (m_view != nullptr) m_view->unPauseGame();
}

} // namespace ServingGame
