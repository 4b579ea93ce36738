/*
 * Turns a scene name into a screen's view and cross-fades to a new scene that holds it. Each
 * lookup goes through findScene, which tries the fixed table and then the rows added at run time.
 * The name yields a factory, the factory a controller and the controller a view; only when that
 * chain succeeds does replaceScene create a scene and move the campaign's layer. The tables are
 * function-local statics, so every manager object sees the same rows.
 */
#include "screens/scenes/MoplinSceneManager.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"
#include "screens/developer/MoplinDebugPlayerViewController.h"
#include "screens/edition1/MoplinMibbiViewController.h"
#include "screens/edition2/MoplinTovikViewController.h"
#include "screens/scenes/MoplinCoverViewController.h"
#include "screens/tutorial1/MoplinMibbiTutorialViewController.h"
#include "screens/tutorial2/MoplinTovikTutorialViewController.h"
#include "shell/popups/CampaignManagerService.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/CrossFadeTransition.h>
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Scene.h>

#include <functional>
#include <map>

namespace {

using SceneFactory = MoplinSceneManager::SceneFactory;

// One row a screen: its scene name and how it is built.
const std::map<std::string, SceneFactory>& scenes() {
    static const std::map<std::string, SceneFactory> table = {
        {"Cover",
         [](GameCharacterInterface& character) -> NQViewController* {
             return MoplinCoverViewController::create(character);
         }},
        {"DebugPlayer",
         [](GameCharacterInterface& character) -> NQViewController* {
             return MoplinDebugPlayerViewController::create(character);
         }},
        {"Mibbi",
         [](GameCharacterInterface& character) -> NQViewController* {
             return MoplinMibbiViewController::create(character, 0);
         }},
        {"Tovik",
         [](GameCharacterInterface& character) -> NQViewController* {
             return MoplinTovikViewController::create(character, 0);
         }},
        {"MibbiTutorial",
         [](GameCharacterInterface& character) -> NQViewController* {
             return MoplinMibbiTutorialViewController::create(character);
         }},
        {"TovikTutorial",
         [](GameCharacterInterface& character) -> NQViewController* {
             return MoplinTovikTutorialViewController::create(character);
         }},
    };
    return table;
}

// Rows plugged in at run time (registerScene).
std::map<std::string, SceneFactory>& addedScenes() {
    // A local static is built on first use, so a row may be registered even while other globals
    // are still being constructed.
    static std::map<std::string, SceneFactory> table;
    return table;
}

// Returns a pointer into one of the maps, or null when neither holds the name. Adding other names
// leaves the pointer valid, since std::map doesn't move its elements, but replacing the same row
// overwrites the factory behind it and clearing the added rows destroys it. Use it at once and
// don't keep it.
const SceneFactory* findScene(const std::string& name) {
    const auto own = scenes().find(name);
    if (own != scenes().end()) return &own->second;
    const auto added = addedScenes().find(name);
    return added != addedScenes().end() ? &added->second : nullptr;
}

// Only the added rows need clearing, as the fixed table is const and can't change between tests.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::screens, "MoplinSceneManager", [] { addedScenes().clear(); });

void alertUnknownScene() { NQS::qv_alert_user("Scene Manager", "Unknown Scene\n"); }

} // namespace

bool MoplinSceneManager::hasScene(const std::string& name) { return findScene(name) != nullptr; }

bool MoplinSceneManager::registerScene(const std::string& name, SceneFactory factory) {
    // An empty factory would throw when called, and a row under a fixed name would never be
    // reached, because findScene looks at the fixed table first. So "Cover" is refused, while a
    // new name registered twice is accepted both times and keeps the second factory.
    if (name.empty() || !factory || scenes().count(name) != 0) {
        qvLog(QvLogLevel::Error, "QV", "MoplinSceneManager::registerScene: the row \"%s\" is refused", name.c_str());
        return false;
    }
    addedScenes()[name] = std::move(factory);
    return true;
}

engine::Node* MoplinSceneManager::getViewForScene(const std::string& name, GameCharacterInterface& character) const {
    const SceneFactory* row = findScene(name);
    // An unknown name, a factory that returns null and a controller without a view all end as a
    // null view, so one check below logs and alerts for the three cases.
    NQViewController* screen = row != nullptr ? (*row)(character) : nullptr;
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
    // The log and the alert have already been issued by getViewForScene, so this only passes the
    // failure on. Past this point no path returns false.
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
