// The two interfaces the serving game's parts meet through: the layout
// owner side its controllers share (their files live in
// "miniGames/serving/"), and the food maker as the main controller sees it.
// GL thread.
#pragma once

#include <engine/layout/LayoutOwner.h>

#include <string>

namespace engine {
class Node;
}

namespace ServingGame {

class ServingGameLoadInterface : public engine::NQCCBLoaderInterface {
public:
    static constexpr const char* kDirectory = "miniGames/serving/";
    std::string getDirectory() override { return kDirectory; }
    void registerAnimationManager(engine::NQCCBAnimationManager*, const std::string&) override {}
    bool unregisterAnimationManager(const std::string&) override { return false; }
};

class ServingGameMakerInterface {
public:
    // A customer took the dragged dish of itemType.
    virtual void removeDishFromScene(const std::string& itemType) = 0;
    // Nobody took it.
    virtual void returnDishToPlace() = 0;
    virtual void pauseGame() = 0;
    virtual void unPauseGame() = 0;
    // The maker's root view.
    virtual engine::Node* getView() = 0;

protected:
    ~ServingGameMakerInterface() = default;
};

} // namespace ServingGame
