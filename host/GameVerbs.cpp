/*
 * Turns script verbs into what a player's finger and a host app would do: nodes are looked up in
 * the running scene, touches go through dispatch, and gestures that take time alternate moves with
 * the frame callback, giving up once it answers false. The launcher and a window-sized host view
 * are built at the first game step and kept; the view is rebuilt when another scene runs. Layers
 * opened by name hide what lies under them until they are closed. The raw pointers in the members
 * each hold one reference, given back when a finger lifts, a layer closes or the destructor runs.
 */
#include "GameVerbs.h"

#include "framework/nativelayers/CNativeLayersFactory.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"
#include "screens/minigames/GamesManager.h"
#include "screens/minigames/MiniGameTable.h"

#include <engine/Director.h>
#include <engine/EditBox.h>
#include <engine/Scene.h>
#include <engine/String.h>
#include <engine/Screenshot.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace host {

namespace {

// Converts a gesture's seconds into a number of frames, 0.05 s being 3. The frame's real length
// belongs to the callback, so the two must agree on 60 a second.
constexpr float kFrameSeconds = 1.0f / 60;
// Above the screen's own layers.
constexpr int kGameHostZ = 1000;

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Each pair brings its own leading space, so the text can follow a word directly: one pair gives
// report ("score", "5"), and no pairs leave the bare word.
std::string pairsText(const ExternalLayerResults& results) {
    std::string line;
    for (const auto& [key, value] : results) line += " (\"" + key + "\", \"" + value + "\")";
    return line;
}

// The launcher's result reader of a row, with every call it gets written
// to the transcript first.
class PrintingReader : public GenericGameCallback {
public:
    // Takes over the row's own reader and keeps a reference to the transcript, which must outlive
    // each game that reports through it.
    PrintingReader(GamesManager* launcher, std::unique_ptr<GenericGameCallback> reader, Transcript& out)
        : GenericGameCallback(launcher), m_reader(std::move(reader)), m_out(out) {}
    // Because the line is written before the call is passed on, whatever the inner reader sets off
    // appears in the transcript after its cause.
    void notify(const ExternalLayerResults& results, IExternalLayer* sender) override {
        std::vector<Json> pairs;
        for (const auto& [key, value] : results) pairs.push_back(jsonArray({jsonString(key), jsonString(value)}));
        m_out.event("report", "report" + pairsText(results), {{"pairs", jsonArray(pairs)}});
        m_reader->notify(results, sender);
    }
    void notifyGameStart() override {
        m_out.event("game-start", "game-start");
        m_reader->notifyGameStart();
    }

private:
    // Must not be null, since both calls are forwarded without a test.
    std::unique_ptr<GenericGameCallback> m_reader;
    Transcript& m_out;
};

// The top-most visible node under root (drawing order: later children and
// higher z on top) for which matches holds; the walk skips hidden subtrees.
engine::Node* topMost(engine::Node* node, const std::function<bool(engine::Node*)>& matches) {
    // Hidden, or flattened to nothing on an axis: neither seen nor touched.
    if (node == nullptr || !node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return nullptr;
    // Last child first: the walk relies on the list being in drawing order, back to front, so the
    // first branch that answers is the front-most one.
    const auto& children = node->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (engine::Node* found = topMost(*child, matches)) return found;
    }
    // The node itself is asked last, so a match among its descendants wins over the node that
    // holds them.
    return matches(node) ? node : nullptr;
}

// The centre of the node's content; a node of no size that only holds
// others (a game's container of a moving picture) shows what its sized
// children show, so the centre of their boxes.
engine::Point centreOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // Both sides must be 0 for the children to count; a node with a width but no height still uses
    // its own size below.
    if (size.width == 0 && size.height == 0) {
        // Tells the first box from the later ones. Without it the zeros below would join the
        // union, and a lone box from 100 to 200 would get its centre at 100 instead of 150.
        bool any = false;
        float left = 0, bottom = 0, right = 0, top = 0;
        for (engine::Node* child : node->getChildren()) {
            const engine::Size own = child->getContentSize();
            if (!child->isVisible() || own.width == 0 || own.height == 0) continue;
            // The box is in node's own coordinates, which is why the result goes through node's
            // conversion: boxes spanning 0 to 100 and 300 to 400 give x = 200 there.
            const engine::Rect box = child->boundingBox();
            const float x0 = box.origin.x, y0 = box.origin.y;
            const float x1 = x0 + box.size.width, y1 = y0 + box.size.height;
            left = any ? std::min(left, x0) : x0;
            bottom = any ? std::min(bottom, y0) : y0;
            right = any ? std::max(right, x1) : x1;
            top = any ? std::max(top, y1) : y1;
            any = true;
        }
        if (any) return node->convertToWorldSpace(engine::Point{(left + right) / 2, (bottom + top) / 2});
    }
    // Also reached by a sizeless node with no visible sized child; half of nothing is then the
    // node's own origin.
    return node->convertToWorldSpace(engine::Point{size.width / 2, size.height / 2});
}

// The screen the host shows the games in: no layout, no music, a bare
// window-sized root view; the launcher posts its screen notifications
// ("miniGame.levelPassed") through it, as through a pet screen.
class GameHostScreen : public NQViewController {
public:
    std::string getLocationName() const override { return "hostGames"; }
    bool isBackgroundMusicOff() const override { return true; }
};

// The nodes bound to an outlet called name by the screens under node.
void collectOutlets(engine::Node* node, const std::string& name, std::set<engine::Node*>* found) {
    // The search goes on below a view that has answered, so nested screens add their outlets too.
    // The set holds a node once even if two views share a controller, and findByName picks the
    // top-most visible one.
    if (auto* view = dynamic_cast<NQLayer*>(node)) {
        if (NQViewController* screen = view->getViewController()) {
            if (engine::Node* outlet = screen->outletNode(name)) found->insert(outlet);
        }
    }
    for (engine::Node* child : node->getChildren()) collectOutlets(child, name, found);
}

} // namespace

// Builds no engine object: the session constructs this before the Java side has started, so the
// launcher and the host view have to wait for the first game step.
GameVerbs::GameVerbs(Transcript& out, std::function<bool(int)> frames) : m_out(out), m_frames(std::move(frames)) {}

// Gives back references and nothing more: a layer still open stays in its scene and what it covers
// stays hidden. The launcher and the host view are still null when no game was started.
GameVerbs::~GameVerbs() {
    for (auto& [finger, touch] : m_touches) touch->release();
    for (auto& [name, layer] : m_layers) layer->release();
    for (auto& [name, nodes] : m_covered)
        for (engine::Node* node : nodes) node->release();
    engine::safeRelease(m_launcher);
    engine::safeRelease(m_gameHost);
}

bool GameVerbs::game(const std::string& name, int level, bool tutorial, std::string* why) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene == nullptr) {
        *why = "no scene runs";
        return false;
    }
    MiniGameEntry* row = MiniGameTable::instance().find(name);
    // A row without a maker counts as no game, because the launcher could not build one from it.
    if (row == nullptr || !row->makeGame) {
        *why = "no game named " + name;
        return false;
    }
    if (m_launcher == nullptr) m_launcher = new GamesManager();
    if (row->makeReader) {
        // Printed once per row, however many games the script starts.
        MiniGameReaderMaker original = row->makeReader;
        // insert reports whether the name is new. Wrapping a row a second time would put one
        // printer inside another and write each report twice.
        if (m_printedRows.insert(name).second) {
            // The maker stays in the shared table after this call, so it captures the transcript's
            // address and not this object; the transcript must last as long as games can start
            // from the row.
            Transcript* out = &m_out;
            row->makeReader = [original, out](GamesManager* launcher) -> std::unique_ptr<GenericGameCallback> {
                return std::make_unique<PrintingReader>(launcher, original(launcher), *out);
            };
        }
    }
    // A view left in an earlier scene would never be seen, so a change of scene drops it and
    // builds another in the scene that runs now.
    if (m_gameHost == nullptr || m_gameHost->getParent() != scene) {
        engine::safeRelease(m_gameHost);
        NQLayer* view = NQLayer::create();
        auto* screen = new GameHostScreen(); // kept by its view from here on
        view->setViewController(screen);
        screen->setView(view);
        screen->release();
        view->setContentSize(engine::Director::instance().getWinSize());
        m_gameHost = view;
        // The member's own reference keeps the pointer valid for the parent test above, even after
        // the scene that held the view is gone.
        m_gameHost->retain();
        scene->addChild(m_gameHost, kGameHostZ);
    }
    // The play-again flag decides the tutorial: clear, the game shows it.
    m_launcher->setPlayAgain(!tutorial);
    // The launcher's outcome is not read, so true means that the game was asked for with a known
    // name and a running scene.
    m_launcher->createMiniGame(m_gameHost, name, level);
    return true;
}

bool GameVerbs::findByName(const std::string& name, engine::Point* centre) const {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    std::set<engine::Node*> outlets;
    // Outlets are collected before the walk so that bound nodes and nodes with a matching property
    // compete in one pass, and the top-most wins whichever way it matched.
    if (scene != nullptr) collectOutlets(scene, name, &outlets);
    engine::Node* found = topMost(scene, [&](engine::Node* node) {
        if (outlets.count(node) != 0) return true;
        auto* store = dynamic_cast<engine::CCBDynamicProperties*>(node);
        if (store == nullptr) return false;
        for (const char* key : {"name", "toolId"}) {
            // A property that is absent or no string counts as no match, and the next key is
            // tried.
            engine::String* property = store->hasProperty(key) ? store->getCCStringProperty(key) : nullptr;
            if (property != nullptr && property->text() == name) return true;
        }
        return false;
    });
    // When nothing matches, centre keeps what the caller put there.
    if (found != nullptr) *centre = centreOf(found);
    return found != nullptr;
}

bool GameVerbs::type(const std::string& text) {
    engine::Node* found = topMost(engine::Director::instance().getRunningScene(), [](engine::Node* node) {
        auto* box = dynamic_cast<engine::EditBox*>(node);
        return box != nullptr && box->isKeyboardOpen();
    });
    // The cast of a null node is null too, so one test covers a missing scene and a scene with no
    // open keyboard.
    auto* box = dynamic_cast<engine::EditBox*>(found);
    if (box == nullptr) return false;
    // The text goes in before the return key, so that the key acts on the new text.
    box->replaceTypedText(text);
    box->pressReturn();
    return true;
}

bool GameVerbs::findByTag(int tag, engine::Point* centre) const {
    engine::Node* found = topMost(engine::Director::instance().getRunningScene(),
                                  [&](engine::Node* node) { return node->getTag() == tag; });
    if (found != nullptr) *centre = centreOf(found);
    return found != nullptr;
}

void GameVerbs::dispatch(int phase, const engine::Point& at, int finger) {
    // A finger's first phase creates an empty slot here. The same Touch then serves its later
    // phases, so listeners can follow one object from down to up.
    engine::Touch*& touch = m_touches[finger];
    if (touch == nullptr) touch = new engine::Touch(finger);
    const float height = engine::Director::instance().getWinSize().height;
    // Both views of one point: y up, and y measured from the top edge. In a window 1024 high, y =
    // 1000 pairs with 24.
    touch->setLocations(at, engine::Point{at.x, height - at.y});
    // The phase travels as an int because the header does not declare the engine's enum; callers
    // pass one of its values.
    engine::Director::instance().getTouchDispatcher()->dispatch(static_cast<engine::TouchPhase>(phase), {touch});
    if (phase == static_cast<int>(engine::TouchPhase::Ended)) {
        // A finger that lifts starts afresh next time.
        touch->release();
        // touch refers into the map, so it must not be used after this line; the release has to
        // come first.
        m_touches.erase(finger);
    }
}

void GameVerbs::down(const engine::Point& at, int finger) {
    dispatch(static_cast<int>(engine::TouchPhase::Began), at, finger);
}
void GameVerbs::move(const engine::Point& at, int finger) {
    dispatch(static_cast<int>(engine::TouchPhase::Moved), at, finger);
}
void GameVerbs::up(const engine::Point& at, int finger) {
    dispatch(static_cast<int>(engine::TouchPhase::Ended), at, finger);
}

bool GameVerbs::tap(const engine::Point& at) {
    down(at, 0);
    // The frame between down and up lets the app run with the finger held. If it fails, the finger
    // stays down and the destructor releases its touch.
    if (!m_frames(1)) return false;
    up(at, 0);
    return true;
}

bool GameVerbs::swipe(const engine::Point& from, const engine::Point& to, float seconds) {
    // Half a second gives 30 moves, and 0 seconds still gives one, so the finger travels before it
    // lifts.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
    down(from, 0);
    for (int i = 1; i <= steps; ++i) {
        if (!m_frames(1)) return false;
        // k runs from 1/steps to 1, which puts the last move at the end point, where the finger
        // then lifts.
        const float k = static_cast<float>(i) / steps;
        move(engine::Point{from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k}, 0);
    }
    up(to, 0);
    return true;
}

bool GameVerbs::drag(const engine::Point& from, const std::vector<engine::Point>& to) {
    constexpr float kLegSeconds = 0.05f;
    // 0.05 s comes to 3 frames, so each leg is covered in thirds. With no targets the finger goes
    // down and up on the same spot without a frame.
    const int frames = std::max(1, static_cast<int>(std::lround(kLegSeconds / kFrameSeconds)));
    down(from, 0);
    engine::Point at = from;
    for (const engine::Point& next : to) {
        for (int i = 1; i <= frames; ++i) {
            if (!m_frames(1)) return false;
            const float k = static_cast<float>(i) / frames;
            move(engine::Point{at.x + (next.x - at.x) * k, at.y + (next.y - at.y) * k}, 0);
        }
        // The next leg starts where this one ended; from matters for the first leg alone.
        at = next;
    }
    up(at, 0);
    return true;
}

bool GameVerbs::rub(const engine::Point& from, const engine::Point& at, int strokes) {
    // 76.8 points in a window 768 wide. Two strokes give the path at, right, left, right, left,
    // at: six legs, 18 frames.
    const float reach = engine::Director::instance().getWinSize().width * 0.1f;
    std::vector<engine::Point> path{at};
    for (int i = 0; i < strokes; ++i) {
        path.push_back(engine::Point{at.x + reach, at.y});
        path.push_back(engine::Point{at.x - reach, at.y});
    }
    // Back to the middle before the lift, so that the finger leaves over the target and not beside
    // it.
    path.push_back(at);
    return drag(from, path);
}

bool GameVerbs::openLayer(const std::string& name, std::string* why) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene == nullptr) {
        *why = "no scene runs";
        return false;
    }
    if (m_layers.count(name) != 0) {
        *why = name + " is open already";
        return false;
    }
    CNativeLayersFactory factory;
    factory.init();
    // The loader and its factory are gone when this returns; the layer alone remains. Each refusal
    // comes before the scene or the maps are changed, so a failed open leaves nothing to undo.
    std::unique_ptr<INativeLayer> loader(factory.get(name));
    if (!loader) {
        *why = "no layer named " + name;
        return false;
    }
    engine::Node* layer = loader->create(nullptr, nullptr);
    if (layer == nullptr) {
        *why = "the " + name + " loader built nothing";
        return false;
    }
    int top = 0;
    std::vector<engine::Node*>& covered = m_covered[name];
    for (engine::Node* child : scene->getChildren()) {
        // Hidden children count for the height too, so the layer also lies above one that is shown
        // later.
        top = std::max(top, child->getZOrder());
        // A node that was hidden already is left out; otherwise closing the layer would show
        // something the app had hidden itself.
        if (!child->isVisible()) continue;
        child->retain();
        child->setVisible(false);
        covered.push_back(child);
    }
    layer->retain();
    m_layers[name] = layer;
    // Added after the loop, or the layer would hide itself along with the rest.
    scene->addChild(layer, top + 1);
    m_out.event("layer", "layer " + name + " opened", {{"name", jsonString(name)}});
    return true;
}

bool GameVerbs::closeLayer(const std::string& name, std::string* why) {
    const auto found = m_layers.find(name);
    if (found == m_layers.end()) {
        *why = "no layer " + name + " is open";
        return false;
    }
    engine::Node* layer = found->second;
    m_layers.erase(found);
    // The scene lets go first and our reference last, so the layer lives through its own removal.
    layer->removeFromParent(true);
    layer->release();
    for (engine::Node* node : m_covered[name]) {
        // The references taken at opening keep these nodes valid even if the app removed them from
        // the scene meanwhile.
        node->setVisible(true);
        node->release();
    }
    m_covered.erase(name);
    m_out.event("layer", "layer " + name + " closed", {{"name", jsonString(name)}});
    return true;
}

bool GameVerbs::probe(const engine::Point& at) {
    // Only the row holding the point is drawn.
    const engine::ScreenRows picture;
    if (picture.empty()) {
        m_out.event("error", "cannot take the picture to probe");
        return false;
    }
    const engine::Size window = engine::Director::instance().getWinSize();
    const int x = static_cast<int>(at.x / window.width * picture.width());
    // Picture rows count from the top while y counts from the bottom. At 1024 rows, y = 0 is row
    // 1023, and y = 1024 gives -1, refused below.
    const int row = picture.height() - 1 - static_cast<int>(at.y / window.height * picture.height());
    if (x < 0 || row < 0 || x >= picture.width() || row >= picture.height()) {
        m_out.event("error", "probe " + number(at.x) + " " + number(at.y) + " is outside the window");
        return false;
    }
    const std::vector<std::uint8_t> pixels = picture.rows(row, 1);
    // Four bytes a pixel: x = 10 starts at byte 40 of the row.
    const std::uint8_t* p = &pixels[static_cast<std::size_t>(x) * 4];
    char line[96];
    std::snprintf(line, sizeof line, "pixel %s %s: %u %u %u %u", number(at.x).c_str(), number(at.y).c_str(), p[0], p[1],
                  p[2], p[3]);
    m_out.event("pixel", line,
                {{"x", jsonNumber(at.x)},
                 {"y", jsonNumber(at.y)},
                 {"rgba", jsonArray({jsonNumber(p[0]), jsonNumber(p[1]), jsonNumber(p[2]), jsonNumber(p[3])})}});
    return true;
}

} // namespace host
