// The serving game's plug-in entry ("servingGame"): the launcher makes one
// loader a level, whose create builds the level's main controller and
// answers its view. The loader keeps a counted reference to the controller
// (so pause and resume after the view went touch nothing dead) and gives it
// back when the launcher frees it; destroy() has nothing of its own to end.
//
// GenericServingGameCallback: a result reader that posts the level's
// outcome as a notification ("servingGame-failure",
// "servingGame-success-lastLevel", "servingGame-success-notLastLevel");
// the launcher uses its own reader. GL thread.
#pragma once

#include "screens/minigames/IExternalLayer.h"

namespace ServingGame {

class GenericServingViewController;

class HotDogServingLoader : public IExternalLayer {
public:
    HotDogServingLoader() = default;
    virtual ~HotDogServingLoader();
    HotDogServingLoader(const HotDogServingLoader&) = delete;
    HotDogServingLoader& operator=(const HotDogServingLoader&) = delete;

    // The level's main view, or null (nothing shown) when the controller
    // refused the level (GenericServingViewController::create).
    engine::Node* create(const ExternalLayerConfig& config, IExternalLayerCallback* callback) override;
    // Nothing to end: the view's leaving ended the level's work.
    void destroy() override {}
    // The dragged item dropped, the view's steps and actions frozen and
    // touches refused; resume undoes it. Nothing once the view went.
    void pause() override;
    void resume() override;

    GenericServingViewController* getController() const { return m_controller; }
    engine::Node* getRootView() const;

private:
    GenericServingViewController* m_controller = nullptr; // retained
};

class GenericServingGameCallback : public IExternalLayerCallback {
public:
    void notify(const ExternalLayerResults& results, IExternalLayer* sender) override;
    void notifyGameStart() override {}
};

} // namespace ServingGame
