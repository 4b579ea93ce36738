// Replaces the running scene with the screen named by a scene name. The
// names and the screens they build are one table (its source); each screen
// adds its row there, or plugs it in with registerScene (the host's sample
// pet screen). An unknown name, or a screen that cannot be built,
// keeps the running scene: a console alert, no scene built, the campaign's
// containing layer unchanged. GL thread.
#pragma once

#include <functional>
#include <string>

class GameCharacterInterface;
class NQViewController;

namespace engine {
class Node;
} // namespace engine

class MoplinSceneManager {
public:
    static constexpr float kTransitionSeconds = 0.3f;

    // Builds the named screen on a new scene's tag-1 layer, makes that layer
    // the campaigns' containing layer and cross-fades to it. False (with the
    // alert "Scene Manager" / "Unknown Scene\n") when nothing was built.
    bool replaceScene(const std::string& name, GameCharacterInterface& character) const;
    // The named screen's view (autoreleased), or null (with the alert).
    engine::Node* getViewForScene(const std::string& name, GameCharacterInterface& character) const;
    // Whether the table has a row for name.
    static bool hasScene(const std::string& name);

    // Builds a screen: its controller (autoreleased), or null when it cannot
    // be built.
    using SceneFactory = std::function<NQViewController*(GameCharacterInterface& character)>;
    // Adds the row of name, replacing one added before. False (logged,
    // nothing changed) for an empty name or factory, or a name the table's
    // own rows hold. Tests: the library's test reset drops the added rows.
    static bool registerScene(const std::string& name, SceneFactory factory);
};
