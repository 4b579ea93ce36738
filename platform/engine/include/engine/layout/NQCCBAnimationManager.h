// The timeline player of one layout read.
//
// Every read builds one manager with the document's root node and its named
// timelines (sequences); a nested layout file gets a manager of its own,
// kept by the outer one (getNestedManagers). A timeline has a duration in
// seconds, tracks of keyframes (one node, one property each), a callback
// channel and a sound channel.
//
// Time: a running timeline advances with the director's frame clock (the
// scheduler's per-frame update with the manager as target), and only while
// the node it plays on (its target, else the manager's root) is running; it
// stands still while the director is paused. Starting applies the values at
// time 0 and fires the keys at time 0 at once; each frame then applies the
// values at the new time and fires the keys passed; at the duration the end
// values are applied, the remaining keys fire, and the delegate hears of the
// completion, once.
//
// Values between two keyframes follow the first key's ease (linear when it
// names none; "instant" holds the first value until the next key). Before a
// track's first key the property is left alone; after its last key it holds
// the last value. Visible and display frame always step.
//
// Several timelines may run at once; a run is one (timeline, target) pair,
// and running the same pair again restarts it. Nodes are held by id: a run
// whose node (target, else root) died ends at the next frame without
// touching any node, and the delegate is told it completed.
#pragma once

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Point.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Node;
class SpriteFrame;
class NQCCBAnimationManager;

// Told before a timeline starts and after it completes (not after a reset).
class AnimationManagerDelegate {
public:
    virtual ~AnimationManagerDelegate() = default;
    // target: the node the run plays on, or null for the file's own nodes.
    virtual void willPlayAnimationSequenceNamed(NQCCBAnimationManager* manager, const std::string& name, Node* target) {
    }
    virtual void completedAnimationSequenceNamed(NQCCBAnimationManager* manager, const std::string& name) {}
};

// A root node that implements this hears of every completed timeline of its
// manager, after the delegate.
class NQCCBAnimationsRunnerDelegate {
public:
    virtual ~NQCCBAnimationsRunnerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const std::string& name) = 0;
};

// The properties a timeline can animate.
enum class AnimatedProperty { Position, Scale, Rotation, Skew, Opacity, Color, Visible, DisplayFrame };
// The layout file's names: "position", "scale", "rotation", "skew",
// "opacity", "color", "visible", "displayFrame".
bool animatedPropertyFromName(const std::string& name, AnimatedProperty& out);

// A value of one animated property. xy: position (points in the parent's
// space), scale (x, y) or skew (degrees x, y); number: rotation (degrees
// clockwise) or opacity (0..255); colour; flag: visible; frame: display
// frame (retained).
class AnimatedValue {
public:
    AnimatedValue() = default;
    AnimatedValue(const AnimatedValue& other);
    AnimatedValue& operator=(const AnimatedValue& other);
    ~AnimatedValue();

    Point xy;
    float number = 0;
    Color3B color;
    bool flag = false;
    SpriteFrame* getFrame() const { return m_frame; }
    void setFrame(SpriteFrame* frame);

    // The node's current value of property.
    static AnimatedValue read(const Node* node, AnimatedProperty property);
    // Sets property of node (the display frame only on sprites; a null
    // frame changes nothing).
    void apply(Node* node, AnimatedProperty property) const;

private:
    SpriteFrame* m_frame = nullptr;
};

enum class EaseKind { Linear, Instant, In, Out, InOut, BackIn, BackOut, ElasticOut, SineIn, SineOut, SineInOut };
// "linear", "instant", "in", "out", "inout", "backin", "backout",
// "elasticout", "sinein", "sineout", "sineinout".
bool easeKindFromName(const std::string& name, EaseKind& out);

struct Keyframe {
    float time = 0; // seconds from the timeline's start
    AnimatedValue value;
    EaseKind ease = EaseKind::Linear;
    float rate = 2;        // for in, out, inout; the period for elasticout
    int dynamicPoint = -1; // >= 0: take xy from the animated node's dynamic point of this index
};

struct TimelineTrack {
    Node* node = nullptr; // the file's node; see nodeId
    Object::Id nodeId = 0;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keys; // sorted by time
};

struct CallbackKey {
    float time = 0;
    std::string notificationId;
    std::vector<std::pair<std::string, std::string>> payload; // key, text; in file order
};

struct SoundKey {
    float time = 0;
    std::string file;
    int loops = 1;
    float gain = 1;
};

struct Timeline {
    std::string name;
    float duration = 0; // seconds
    std::vector<TimelineTrack> tracks;
    std::vector<CallbackKey> callbacks; // sorted by time
    std::vector<SoundKey> sounds;       // sorted by time
};

class NQCCBAnimationManager : public Object {
public:
    // Answers a node's dynamic point of an index in its parent's space; false
    // when the node has none.
    using DynamicPointSource = std::function<bool(Node* node, int index, Point& out)>;

    static NQCCBAnimationManager* create();
    ~NQCCBAnimationManager() override;

    // Building (the reader) --------------------------------------------------------
    void setRootNode(Node* root);
    // Null when there is none or it died.
    Node* getRootNode() const;
    // Returns the sequence id (0, 1, ... in order of adding).
    int addTimeline(Timeline timeline);
    void setAutoPlaySequenceId(int sequenceId) { m_autoPlay = sequenceId; }
    // -1 when no timeline plays on load.
    int getAutoPlaySequenceId() const { return m_autoPlay; }
    // Empty when there is none.
    std::string getAutoPlaySequenceName() const;
    // Retained; a nested file's manager.
    void addNestedManager(NQCCBAnimationManager* manager);
    const std::vector<NQCCBAnimationManager*>& getNestedManagers() const { return m_nested; }

    // Timelines ----------------------------------------------------------------------
    // -1 (negative) when there is no timeline of that name.
    int getSequenceId(const std::string& name) const;
    std::vector<std::string> getSequenceNames() const;
    // Null when unknown; transient.
    const Timeline* getTimeline(const std::string& name) const;
    // The live nodes the timeline animates, in order of first appearance;
    // empty when unknown. Transient.
    std::vector<Node*> getNodesForAnimation(const std::string& name) const;

    // Base values: what reset restores. The reader records every animated
    // property of every node as it stands after the read; setBaseValue
    // replaces one. The Object form takes a SpriteFrame (displayFrame), Bool
    // (visible), Integer, Float or Double (rotation, opacity) or a String
    // ("{x,y}" for position, scale and skew; "r,g,b" for color); false when
    // the value does not fit the property.
    bool setBaseValue(Object* value, Node* node, const std::string& property);
    void setBaseValue(const AnimatedValue& value, Node* node, AnimatedProperty property);
    bool getBaseValue(const Node* node, AnimatedProperty property, AnimatedValue& out) const;

    // Running --------------------------------------------------------------------------
    // Runs the timeline; an unknown name is logged and nothing runs.
    // tween: seconds over which the animated properties move from where they
    // are to the timeline's values at time 0 before time 0 begins.
    // restoreBaseFirst: the animated properties take their base values before
    // the start. target: when given, every track plays on target instead of
    // the file's nodes (callbacks and sounds as usual). useDynamicPoints: keys
    // marked with a dynamic point take it from the node they play on (through
    // the dynamic point source), read at the start; otherwise their written
    // value.
    void runAnimations(const std::string& name, float tween = 0, bool restoreBaseFirst = false, Node* target = nullptr,
                       bool useDynamicPoints = false);
    // Stops every run of the timeline, without completion. With
    // restoreBaseValues the file's animated nodes take their base values and
    // targets the values they had when their run started.
    void resetAnimations(const std::string& name, bool restoreBaseValues);
    bool isAnimationRunning(const std::string& name) const;

    // Not retained.
    void setDelegate(AnimationManagerDelegate* delegate) { m_delegate = delegate; }
    AnimationManagerDelegate* getDelegate() const { return m_delegate; }

    // Process-wide source of dynamic points (null: none).
    static void setDynamicPointSource(DynamicPointSource source);

private:
    NQCCBAnimationManager();
    struct Run;
    void step(float dt);
    void applyAt(Run& run, float time);
    void fireKeys(Run& run, float upTo, bool all);
    void complete(std::size_t serial);
    void startClock();
    void stopClockIfIdle();
    Node* liveNode(Node* node, Object::Id id) const;

    Node* m_root = nullptr; // not retained; see m_rootId
    Object::Id m_rootId = 0;
    std::vector<Timeline> m_timelines;
    int m_autoPlay = -1;
    std::vector<NQCCBAnimationManager*> m_nested;               // retained
    std::map<std::pair<Object::Id, int>, AnimatedValue> m_base; // (node id, property)
    std::vector<Run> m_runs;
    std::size_t m_nextSerial = 1;
    bool m_clockOn = false;
    AnimationManagerDelegate* m_delegate = nullptr;
};

} // namespace engine
