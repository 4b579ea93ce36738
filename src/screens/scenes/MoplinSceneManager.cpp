#include "screens/scenes/MoplinSceneManager.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"
#include "screens/scenes/MoplinCoverViewController.h"
#include "shell/popups/CampaignManagerService.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/CrossFadeTransition.h>
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Scene.h>

#include <functional>
#include <map>

namespace {

// The screen's controller (autoreleased), or null when it cannot be built.
using SceneFactory = std::function<NQViewController*(GameCharacterInterface& character)>;

// One row a screen: its scene name and how it is built.
const std::map<std::string, SceneFactory>& scenes() {
    static const std::map<std::string, SceneFactory> table = {
        {"Cover",
         [](GameCharacterInterface& character) -> NQViewController* {
             return MoplinCoverViewController::create(character);
         }},
    };
    return table;
}

void alertUnknownScene() { NQS::qv_alert_user("Scene Manager", "Unknown Scene\n"); }

} // namespace

bool MoplinSceneManager::hasScene(const std::string& name) { return scenes().count(name) != 0; }

engine::Node* MoplinSceneManager::getViewForScene(const std::string& name, GameCharacterInterface& character) const {
    const auto row = scenes().find(name);
    NQViewController* screen = row != scenes().end() ? row->second(character) : nullptr;
    engine::Node* view = screen != nullptr ? screen->getView() : nullptr;
    if (view == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "MoplinSceneManager: no screen for the scene \"%s\"", name.c_str());
        alertUnknownScene();
    }
    return view;
}

bool MoplinSceneManager::replaceScene(const std::string& name, GameCharacterInterface& character) const {
    // The screen first: a name that builds nothing keeps the running scene
    // and its campaign layer, so the player is never left on an empty scene.
    engine::Node* view = getViewForScene(name, character);
    if (view == nullptr) return false;
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setTag(1);
    scene->addChild(layer);
    qvServices::PopupsMgr::instance()->getCampaign()->setContainingLayer(layer);
    layer->addChild(view);
    engine::Director::instance().replaceScene(engine::CrossFadeTransition::create(kTransitionSeconds, scene));
    return true;
}
