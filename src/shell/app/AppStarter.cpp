/*
 * Holds start-up steps that keep no state between calls. The splash path runs from
 * constructDefaultScene through createSplashSprite, which picks an image, fits it to the window
 * and falls back to a text label. Missing data or images never stop the start: each step logs,
 * falls back or leaves its part out.
 */
#include "shell/app/AppStarter.h"

#include "core/log/qvLog.h"
#include "nqs/gamedata/GameDataManager.h"
#include "nqs/services/CMService.h"
#include "nqs/services/ConfigurationService.h"
#include "nqs/services/LanguageService.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/ads/IContentController.h"

#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/LabelTTF.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <cstring>

namespace Player {
namespace {

const char* const kLanguagesWithSplash[] = {"en", "he", "de", "fr", "es", "it", "ru", "ar", "pt", "ko", "ja", "zh"};

bool isLandscape() { return NQS::ConfigurationService::instance()->get("orientation") == "landscape"; }

} // namespace

void AppStarter::loadGameData() {
    const std::string path = NQS::CMService::lookForFile("gameData/GameData.plist");
    if (path.empty()) {
        qvLog(QvLogLevel::Debug, "QV", "AppStarter::loadGameData(): GameData.plist doesn't exist");
        return;
    }
    engine::Dictionary* data = engine::Dictionary::createWithContentsOfFile(path);
    // An unreadable file and one that yields an empty dictionary are treated alike, so the manager
    // never receives empty data.
    if (!data || data->count() == 0) {
        qvLog(QvLogLevel::Error, "QV", "AppStarter::loadGameData(): GameData.plist is not a plist file!");
        return;
    }
    NQS::GameDataManager& manager = NQS::GameDataManager::sharedGameDataManager();
    // The configuration goes in first, so that the timed missions are updated against the loaded
    // data.
    manager.loadConfiguration(data);
    manager.updateAllTimedMissions();
}

void AppStarter::initAdsAndInApp() {
    // Banner scaling does nothing before this call.
    qvServices::AdGeneratorService::instance()->run(CQVActionsInterfaces::ms_pContentController);
}

std::string AppStarter::getLangSplashFromLangCode(const char* code) {
    if (code != nullptr) {
        for (const char* language : kLanguagesWithSplash) {
            // The whole code must match: "pt" gives "pt.lproj/Default.png", but "pt-BR" or "PT"
            // falls through to "Default.png".
            if (std::strcmp(code, language) == 0) return std::string(language) + ".lproj/Default.png";
        }
    }
    return "Default.png";
}

engine::Node* AppStarter::createSplashSprite(const std::string& name) {
    const std::string wanted =
        name.empty() ? getLangSplashFromLangCode(NQS::LanguageService::getPreferredLanguage()) : name;
    std::string path = NQS::CMService::lookForFile(wanted);
    // A configured image that is not there falls back to the plain splash,
    // not to the language's.
    if (path.empty()) path = NQS::CMService::lookForFile("Default.png");

    const engine::Size window = engine::Director::instance().getWinSize();
    engine::Node* splash = nullptr;
    engine::Sprite* sprite = path.empty() ? nullptr : engine::Sprite::create(path);
    if (sprite) {
        const engine::Size size = sprite->getContentSize();
        // True when the image's orientation differs from the configured one; a square image is
        // never turned.
        const bool turn = isLandscape() ? size.height > size.width : size.width > size.height;
        if (turn) sprite->setRotation(-90);
        // After a quarter turn the sprite's own width lies along the window's height.
        const float across = turn ? window.height : window.width;
        // Example: a 1024 x 768 image in a 320 x 480 portrait window is turned, so scaleX is 480 /
        // 1024 = 0.469 and scaleY is 320 / 768 = 0.417. The axes scale separately, so the image
        // fills the window but may be distorted.
        const float up = turn ? window.width : window.height;
        // An image with a zero side keeps its scale on that axis instead of dividing by zero.
        if (size.width > 0) sprite->setScaleX(across / size.width);
        if (size.height > 0) sprite->setScaleY(up / size.height);
        splash = sprite;
    } else {
        engine::LabelTTF* label = engine::LabelTTF::create("Loading...", "Arial", window.width < 400 ? 20 : 40);
        if (label) label->setColor(engine::Color3B(255, 0, 0));
        splash = label;
    }
    if (splash) splash->setPosition(window.width / 2, window.height / 2);
    return splash;
}

engine::Scene* AppStarter::constructDefaultScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    // The banner scaling in AdGeneratorService looks for the child tagged 1; without this tag it
    // would skip the splash scene.
    layer->setTag(1);
    scene->addChild(layer);
    // If neither an image nor the label could be made, the scene is still returned, with an empty
    // layer.
    if (engine::Node* splash = createSplashSprite(NQS::ConfigurationService::instance()->get("startupImage"))) {
        layer->addChild(splash);
    }
    return scene;
}

} // namespace Player
