// The delegate's stateless start-up helpers: the game-data file, the hand-over
// of the content controller to the banner-ad service, and the splash scene
// shown from the launch until the cover screen runs. GL thread.
#pragma once

#include <string>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace Player {

class AppStarter {
public:
    // Nothing to run on this platform.
    static void runAllTests() {}
    // "gameData/GameData.plist" into the game-data manager, then the timed
    // missions brought up to date; a missing or malformed file is logged and
    // the start goes on without it.
    static void loadGameData();
    // The process-wide content controller to the banner-ad service.
    static void initAdsAndInApp();
    // The splash file of a language code ("pt" -> "pt.lproj/Default.png");
    // "Default.png" for a code without its own (null included).
    static std::string getLangSplashFromLangCode(const char* code);
    static std::string getLangSplashFromLangCode(const std::string& code) {
        return getLangSplashFromLangCode(code.c_str());
    }
    // The splash node, centred in the window (autoreleased): the image name
    // (empty: the device language's splash), else "Default.png", stretched
    // over the window and turned to the orientation; without any image a
    // red "Loading..." label.
    static engine::Node* createSplashSprite(const std::string& name);
    // A scene whose layer (tag 1) holds the splash of "startupImage"
    // (autoreleased).
    static engine::Scene* constructDefaultScene();
};

} // namespace Player
