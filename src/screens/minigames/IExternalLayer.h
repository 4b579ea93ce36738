// The plug-in contract between the mini-game launcher (GamesManager) and a
// mini-game: the launch value a level is started with, the game's side
// (IExternalLayer) and the result channel the game reports through
// (IExternalLayerCallback).
//
// Ownership: the launcher owns every level's game object and its result
// reader. It frees both on the frame after the level's node has left the
// host (destroy() first, once); a game under the game-over dialog stays
// until the screen's final removal. So a game never deletes itself or its
// reader, and it may still be running its own code when notify returns.
// Games make every state change before notify all the same: the reader's
// reaction (the next level, the game-over dialog) runs inside that call.
//
// GL thread.
#pragma once

#include <engine/Node.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qvzorb {
class QVDictionary;
}

class IExternalLayerCallback;

// What a level is started with. Lives only for the create call: a game
// copies what it needs.
struct ExternalLayerConfig {
    // The game's configuration as served under its configuration name; null
    // when it could not be fetched. Not owned: the launcher keeps it alive
    // for the whole run of levels of one game; a game that keeps it longer
    // retains it itself.
    qvzorb::QVDictionary* configuration = nullptr;
    // String parameters by key ("level" or "initLevel", "showTutorial"...);
    // booleans are "1" or "0", a level is a decimal number from 1.
    std::map<std::string, std::string> parameters;
};

// The game's side of the contract.
class IExternalLayer {
public:
    // Builds the level's views, keeps callback for its reports and starts
    // itself (with the welcome and tutorial it was asked for). Returns the
    // level's root node, which the launcher adds to the host; null shows
    // nothing and is not an error. Reports come later, from the game's own
    // steps, actions or touches, never from inside create.
    virtual engine::Node* create(const ExternalLayerConfig& config, IExternalLayerCallback* callback) = 0;
    // Ends the work that outlives the game's node tree (observers, steps
    // scheduled elsewhere, preloaded sounds). Called once, after the node has
    // left the host; the launcher frees the object afterwards.
    virtual void destroy() = 0;
    // Freezes the game (steps and actions stop, no input is taken).
    virtual void pause() = 0;
    // Undoes pause().
    virtual void resume() = 0;

protected:
    // Not deleted through the interface: the launcher frees a game through
    // the deleter its maker gave (makeExternalLayer).
    ~IExternalLayer() = default;
};

// The game's report, in the game's own vocabulary: key/value pairs in order.
using ExternalLayerResults = std::vector<std::pair<std::string, std::string>>;

// The launcher's side of the contract: one result reader per level.
class IExternalLayerCallback {
public:
    // results: transient, copy what must outlive the call. sender: the
    // reporting game (not used by the launcher's readers).
    virtual void notify(const ExternalLayerResults& results, IExternalLayer* sender) = 0;
    // Play has begun (after the game's welcome and tutorial).
    virtual void notifyGameStart() = 0;
    virtual ~IExternalLayerCallback() = default;
};

// A level's game object, freed the way its maker says.
using ExternalLayerOwner = std::unique_ptr<IExternalLayer, void (*)(IExternalLayer*)>;

// A game object built with Game's constructor and freed with delete as a
// Game. A game that lives otherwise (a reference-counted one) builds its
// own ExternalLayerOwner with a deleter that releases it.
template <class Game, class... Args> ExternalLayerOwner makeExternalLayer(Args&&... args) {
    return ExternalLayerOwner(new Game(std::forward<Args>(args)...),
                              [](IExternalLayer* game) { delete static_cast<Game*>(game); });
}
