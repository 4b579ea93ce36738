// The script steps that play the mini-games and touch the screen as a
// finger would: start a game through the launcher on a bare window-sized
// node (the host stands in for the pet screen and prints what the
// launcher's result reader is told: "report" and "game-start" lines),
// touches by node name, tag or window point (768 x 1024 points, y up),
// swipes one move a frame, and probes of the last frame's pixels.
#pragma once

#include "Transcript.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class GamesManager;

namespace engine {
class Node;
class Touch;
struct Point;
} // namespace engine

namespace host {

class GameVerbs {
public:
    // frames: runs that many frames of the app (false: the run must stop).
    GameVerbs(Transcript& out, std::function<bool(int)> frames);
    ~GameVerbs();
    GameVerbs(const GameVerbs&) = delete;
    GameVerbs& operator=(const GameVerbs&) = delete;

    // Starts level of the game called name; tutorial asks for its tutorial.
    // False (written) when there is no running scene or no such game.
    bool game(const std::string& name, int level, bool tutorial, std::string* why);
    // The centre of the top-most visible node that a screen binds to the
    // outlet called name or whose "name" or "toolId" property is name, or
    // whose tag is tag; false when there is none (a hidden node, or one
    // flattened to zero scale, does not count).
    bool findByName(const std::string& name, engine::Point* centre) const;
    bool findByTag(int tag, engine::Point* centre) const;
    // A tap (down, one frame, up) at a window point.
    bool tap(const engine::Point& at);
    // One finger's phases; finger 0 to 9.
    void down(const engine::Point& at, int finger);
    void move(const engine::Point& at, int finger);
    void up(const engine::Point& at, int finger);
    // Down at from, one move a frame for seconds, up at to.
    bool swipe(const engine::Point& from, const engine::Point& to, float seconds);
    // One touch: down at from, then 0.05 s of frames (a move each) to each
    // point in turn, then up at the last.
    bool drag(const engine::Point& from, const std::vector<engine::Point>& to);
    // Down at from, moves to at, then strokes back-and-forth moves of a
    // tenth of the window's width about at, then up.
    bool rub(const engine::Point& from, const engine::Point& at, int strokes);
    // A "pixel" line with the RGBA of the last frame at a window point.
    bool probe(const engine::Point& at);
    // In the edit box of the running scene whose keyboard is open, text
    // replaces what is typed there and the return key is pressed; false
    // (nothing done) when no keyboard is open.
    bool type(const std::string& text);

    // Native layers by name, as a host embedding the library opens them:
    // the factory's loader builds the layer, added to the running scene
    // above what is there. False (why written) when no scene runs, no loader
    // has that name, the loader answers null or the name is already open.
    bool openLayer(const std::string& name, std::string* why);
    // Removes the layer openLayer added under name; false when there is none.
    bool closeLayer(const std::string& name, std::string* why);

private:
    void dispatch(int phase, const engine::Point& at, int finger);

    Transcript& m_out;
    std::function<bool(int)> m_frames;
    GamesManager* m_launcher = nullptr;            // retained
    engine::Node* m_gameHost = nullptr;            // retained
    std::map<int, engine::Touch*> m_touches;       // retained, by finger
    std::set<std::string> m_printedRows;           // rows whose reader prints its calls
    std::map<std::string, engine::Node*> m_layers; // retained, by the name they were opened with
    // The scene's nodes a layer covers, hidden while it is open (as a host
    // hides what a full-screen layer covers, so its buttons take no
    // touches); retained, by the layer's name.
    std::map<std::string, std::vector<engine::Node*>> m_covered;
};

} // namespace host
