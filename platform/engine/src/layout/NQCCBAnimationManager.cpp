/*
 * Plays keyframe timelines on nodes: stored tracks become property values, sounds and
 * notifications as time passes. runAnimations turns a timeline into a Run, and the scheduler then
 * calls step, which advances each run, applies its tracks through applyAt and sends due keys
 * through fireKeys, until complete removes it. Runs refer to timelines by index, so a timeline
 * must be added before it can play. Nodes are held as pointer plus object id and checked through
 * liveNode before use. Delegates and observers can call back in midway, so runs are looked up
 * again by serial afterwards.
 */
#include "engine/layout/NQCCBAnimationManager.h"

#include "engine/Bool.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Double.h"
#include "engine/EaseActions.h"
#include "engine/Float.h"
#include "engine/GeometryText.h"
#include "engine/Integer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/String.h"
#include "engine/layout/CCBDynamicProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// One source shared by every manager in the process, built on first use. It stays empty until
// setDynamicPointSource fills it, and an empty source leaves keys with their own points.
NQCCBAnimationManager::DynamicPointSource& dynamicPointSource() {
    static NQCCBAnimationManager::DynamicPointSource source;
    return source;
}

// animatedPropertyFromName casts an index in this table straight to AnimatedProperty, so the order
// must follow the enum and the loop bound there must match the length.
const char* const kPropertyNames[] = {"position", "scale", "rotation", "skew",
                                      "opacity",  "color", "visible",  "displayFrame"};

struct EaseName {
    const char* name;
    EaseKind kind;
};
// Each name carries its kind, so the order here is free, unlike in kPropertyNames. The match is
// exact and case-sensitive.
const EaseName kEaseNames[] = {
    {"linear", EaseKind::Linear},   {"instant", EaseKind::Instant},       {"in", EaseKind::In},
    {"out", EaseKind::Out},         {"inout", EaseKind::InOut},           {"backin", EaseKind::BackIn},
    {"backout", EaseKind::BackOut}, {"elasticout", EaseKind::ElasticOut}, {"sinein", EaseKind::SineIn},
    {"sineout", EaseKind::SineOut}, {"sineinout", EaseKind::SineInOut},
};

// Maps linear progress t between two keys to eased progress. Rate matters only to In, Out, InOut
// and ElasticOut.
float eased(EaseKind kind, float rate, float t) {
    switch (kind) {
    case EaseKind::Linear:
        return t;
    case EaseKind::Instant:
        // Progress stays at 0 for the whole span, so the earlier key's value holds until valueAt
        // moves on to the next key.
        return 0;
    case EaseKind::In:
        return ease::in(t, rate);
    case EaseKind::Out:
        return ease::out(t, rate);
    case EaseKind::InOut:
        return ease::inOut(t, rate);
    case EaseKind::BackIn:
        return ease::backIn(t);
    case EaseKind::BackOut:
        return ease::backOut(t);
    case EaseKind::ElasticOut:
        return ease::elasticOut(t, rate);
    case EaseKind::SineIn:
        return ease::sineIn(t);
    case EaseKind::SineOut:
        return ease::sineOut(t);
    case EaseKind::SineInOut:
        return ease::sineInOut(t);
    }
    return t;
}

float lerp(float a, float b, float p) { return a + (b - a) * p; }

// Eased progress can leave 0 to 1 with the back and elastic curves, and converting an out-of-range
// float to a byte is undefined, hence the clamp. From 250 to 255 at p 1.5 gives 257.5, rounds to
// 258 and ends as 255.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float p) {
    float v = std::round(lerp(a, b, p));
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

AnimatedValue mix(AnimatedProperty property, const AnimatedValue& a, const AnimatedValue& b, float p) {
    // Starting from a copy of a means the fields this property does not use also come from a.
    AnimatedValue out = a;
    switch (property) {
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale:
    case AnimatedProperty::Skew:
        out.xy = Point{lerp(a.xy.x, b.xy.x, p), lerp(a.xy.y, b.xy.y, p)};
        break;
    case AnimatedProperty::Rotation:
    case AnimatedProperty::Opacity:
        out.number = lerp(a.number, b.number, p);
        break;
    case AnimatedProperty::Color:
        out.color = Color3B{lerpByte(a.color.r, b.color.r, p), lerpByte(a.color.g, b.color.g, p),
                            lerpByte(a.color.b, b.color.b, p)};
        break;
    case AnimatedProperty::Visible:
    case AnimatedProperty::DisplayFrame:
        // These two have no in-between values, so a is kept until progress reaches 1.
        if (p >= 1) out = b;
        break;
    }
    return out;
}

bool parseColorText(const std::string& text, Color3B& out) {
    int r, g, b;
    char tail;
    // The extra %c catches trailing text: "255,128,0" converts three items and passes,
    // "255,128,0x" converts four and "255,128" two, so both of those fail.
    if (std::sscanf(text.c_str(), "%d,%d,%d%c", &r, &g, &b, &tail) != 3) return false;
    if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) return false;
    out = Color3B(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
    return true;
}

} // namespace

// Leaves out untouched when the name is unknown.
bool animatedPropertyFromName(const std::string& name, AnimatedProperty& out) {
    for (int i = 0; i < 8; ++i) {
        if (name == kPropertyNames[i]) {
            out = static_cast<AnimatedProperty>(i);
            return true;
        }
    }
    return false;
}

bool easeKindFromName(const std::string& name, EaseKind& out) {
    for (const auto& e : kEaseNames) {
        if (name == e.name) {
            out = e.kind;
            return true;
        }
    }
    return false;
}

// AnimatedValue -----------------------------------------------------------------------

AnimatedValue::AnimatedValue(const AnimatedValue& other)
    : xy(other.xy), number(other.number), color(other.color), flag(other.flag), m_frame(other.m_frame) {
    // Each copy holds its own reference to the frame, which the destructor gives back. Copying the
    // pointer without this retain would release the frame once too often.
    safeRetain(m_frame);
}

AnimatedValue& AnimatedValue::operator=(const AnimatedValue& other) {
    if (this == &other) return *this;
    xy = other.xy;
    number = other.number;
    color = other.color;
    flag = other.flag;
    assignRetained(m_frame, other.m_frame);
    return *this;
}

AnimatedValue::~AnimatedValue() { safeRelease(m_frame); }

void AnimatedValue::setFrame(SpriteFrame* frame) { assignRetained(m_frame, frame); }

// Captures what the node shows now, as the start of a tween or the state to restore later. Only
// the field belonging to the property is filled.
AnimatedValue AnimatedValue::read(const Node* node, AnimatedProperty property) {
    AnimatedValue v;
    switch (property) {
    case AnimatedProperty::Position:
        v.xy = node->getPosition();
        break;
    case AnimatedProperty::Scale:
        v.xy = Point{node->getScaleX(), node->getScaleY()};
        break;
    case AnimatedProperty::Rotation:
        v.number = node->getRotation();
        break;
    case AnimatedProperty::Skew:
        v.xy = Point{node->getSkewX(), node->getSkewY()};
        break;
    case AnimatedProperty::Opacity:
        v.number = node->getOpacity();
        break;
    case AnimatedProperty::Color:
        v.color = node->getColor();
        break;
    case AnimatedProperty::Visible:
        v.flag = node->isVisible();
        break;
    case AnimatedProperty::DisplayFrame:
        if (auto* sprite = dynamic_cast<const Sprite*>(node)) {
            // A node that is no sprite, or a sprite without a texture, yields a null frame, which
            // apply then skips.
            if (sprite->getTexture()) v.setFrame(sprite->displayFrame());
        }
        break;
    }
    return v;
}

void AnimatedValue::apply(Node* node, AnimatedProperty property) const {
    switch (property) {
    case AnimatedProperty::Position:
        node->setPosition(xy);
        break;
    case AnimatedProperty::Scale:
        node->setScaleX(xy.x);
        node->setScaleY(xy.y);
        break;
    case AnimatedProperty::Rotation:
        node->setRotation(number);
        break;
    case AnimatedProperty::Skew:
        node->setSkewX(xy.x);
        node->setSkewY(xy.y);
        break;
    case AnimatedProperty::Opacity:
        // Interpolated opacity is fractional and may overshoot, so it is rounded and limited to a
        // byte: 254.6 becomes 255, and -3 becomes 0.
        node->setOpacity(static_cast<std::uint8_t>(std::clamp(std::round(number), 0.0f, 255.0f)));
        break;
    case AnimatedProperty::Color:
        node->setColor(color);
        break;
    case AnimatedProperty::Visible:
        node->setVisible(flag);
        break;
    case AnimatedProperty::DisplayFrame:
        if (auto* sprite = dynamic_cast<Sprite*>(node)) {
            if (m_frame) sprite->setDisplayFrame(m_frame);
        }
        break;
    }
}

// Runs -----------------------------------------------------------------------------------

struct NQCCBAnimationManager::Run {
    // Identifies the run across calls to outside code, where an iterator or reference into m_runs
    // could go stale.
    std::size_t serial = 0;
    int timeline = 0;
    Node* target = nullptr; // null: the file's nodes
    // Checked with target through liveNode, as the run does not retain the node. It is 0 for runs
    // on the file's nodes.
    Object::Id targetId = 0;
    float elapsed = 0; // seconds; negative while tweening in
    // Length of the lead-in in seconds, not negative. A run begins at elapsed = -tween and reaches
    // its first timeline moment at 0.
    float tween = 0;
    std::vector<std::vector<Point>> points; // per track, per key: the xy to use
    std::vector<AnimatedValue> tweenFrom;   // per track
    // False where the track's node was already gone at the start, so tweenFrom holds only a
    // default value.
    std::vector<bool> tweenKnown;           // per track
    std::vector<AnimatedValue> targetStart; // per track, target runs only
    // Index of the first callback not yet sent. It only moves forward, so a run sends each key at
    // most once; nextSound works the same way.
    std::size_t nextCallback = 0;
    std::size_t nextSound = 0;
};

NQCCBAnimationManager::NQCCBAnimationManager() = default;

// The new manager is autoreleased, so a caller that wants to keep it must retain it.
NQCCBAnimationManager* NQCCBAnimationManager::create() {
    auto* manager = new NQCCBAnimationManager();
    manager->autorelease();
    return manager;
}

NQCCBAnimationManager::~NQCCBAnimationManager() {
    // The scheduled callback captures a plain this pointer, so it must be removed before the
    // object goes away.
    if (m_clockOn) Director::instance().getScheduler()->unscheduleUpdate(this);
    Director::instance().getScheduler()->forgetTarget(this);
    for (auto* nested : m_nested) nested->release();
}

// Takes effect for all managers, but only for runs started afterwards, because runAnimations
// resolves the points once at the start.
void NQCCBAnimationManager::setDynamicPointSource(DynamicPointSource source) {
    dynamicPointSource() = std::move(source);
}

// The root is not retained. Its id is kept so that getRootNode can return null once the node is
// destroyed.
void NQCCBAnimationManager::setRootNode(Node* root) {
    m_root = root;
    m_rootId = root ? root->objectId() : 0;
}

// Returns the node only if its id is still alive and still belongs to this very pointer. The
// pointer is compared and not dereferenced, so a stale one can be passed in, even if its address
// has been reused.
Node* NQCCBAnimationManager::liveNode(Node* node, Object::Id id) const {
    return node && Object::isAlive(id) && Object::find(id) == node ? node : nullptr;
}

Node* NQCCBAnimationManager::getRootNode() const { return liveNode(m_root, m_rootId); }

int NQCCBAnimationManager::addTimeline(Timeline timeline) {
    // valueAt and fireKeys scan forward and stop at the first later time, so keys must be in time
    // order. The stable sort keeps keys with equal times in the order they were given.
    for (auto& track : timeline.tracks) {
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    }
    std::stable_sort(timeline.callbacks.begin(), timeline.callbacks.end(),
                     [](const CallbackKey& a, const CallbackKey& b) { return a.time < b.time; });
    std::stable_sort(timeline.sounds.begin(), timeline.sounds.end(),
                     [](const SoundKey& a, const SoundKey& b) { return a.time < b.time; });
    m_timelines.push_back(std::move(timeline));
    // The index doubles as the timeline's id, the one stored in runs and returned by
    // getSequenceId.
    return static_cast<int>(m_timelines.size()) - 1;
}

std::string NQCCBAnimationManager::getAutoPlaySequenceName() const {
    // An autoplay index outside the list, negative ones included, means no autoplay and gives an
    // empty name.
    if (m_autoPlay < 0 || m_autoPlay >= static_cast<int>(m_timelines.size())) return {};
    return m_timelines[m_autoPlay].name;
}

void NQCCBAnimationManager::addNestedManager(NQCCBAnimationManager* manager) {
    if (!manager) return;
    // Balanced by the release in the destructor. Adding the same manager twice stores and retains
    // it twice.
    manager->retain();
    m_nested.push_back(manager);
}

// With duplicate names the first timeline added wins, and later ones cannot be reached by name.
// Returns -1 if there is none.
int NQCCBAnimationManager::getSequenceId(const std::string& name) const {
    for (std::size_t i = 0; i < m_timelines.size(); ++i) {
        if (m_timelines[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::string> NQCCBAnimationManager::getSequenceNames() const {
    std::vector<std::string> names;
    for (const auto& t : m_timelines) names.push_back(t.name);
    return names;
}

// Points into the manager's own list rather than to a copy, so it must not be kept beyond the
// manager's life.
const Timeline* NQCCBAnimationManager::getTimeline(const std::string& name) const {
    int id = getSequenceId(name);
    return id < 0 ? nullptr : &m_timelines[id];
}

// Lists each living node once, in track order, even when several tracks animate it. The pointers
// are not retained.
std::vector<Node*> NQCCBAnimationManager::getNodesForAnimation(const std::string& name) const {
    std::vector<Node*> nodes;
    const Timeline* timeline = getTimeline(name);
    if (!timeline) return nodes;
    for (const auto& track : timeline->tracks) {
        Node* node = liveNode(track.node, track.nodeId);
        if (node && std::find(nodes.begin(), nodes.end(), node) == nodes.end()) nodes.push_back(node);
    }
    return nodes;
}

// Base values ------------------------------------------------------------------------------

void NQCCBAnimationManager::setBaseValue(const AnimatedValue& value, Node* node, AnimatedProperty property) {
    if (!node) return;
    // Keyed by object id rather than by pointer. A second value for the same node and property
    // replaces the first.
    m_base[{node->objectId(), static_cast<int>(property)}] = value;
}

// Stores a boxed value if its type fits the property, with no conversion between kinds: an Integer
// 1 is refused for "visible", which needs a Bool. Points and colors come as text. On false, any
// value stored earlier stays as it was.
bool NQCCBAnimationManager::setBaseValue(Object* value, Node* node, const std::string& propertyName) {
    AnimatedProperty property;
    if (!value || !node || !animatedPropertyFromName(propertyName, property)) return false;
    AnimatedValue v;
    bool numeric = property == AnimatedProperty::Rotation || property == AnimatedProperty::Opacity;
    bool pair = property == AnimatedProperty::Position || property == AnimatedProperty::Scale ||
                property == AnimatedProperty::Skew;
    if (auto* frame = dynamic_cast<SpriteFrame*>(value)) {
        if (property != AnimatedProperty::DisplayFrame) return false;
        v.setFrame(frame);
    } else if (auto* b = dynamic_cast<Bool*>(value)) {
        if (property != AnimatedProperty::Visible) return false;
        v.flag = b->getValue();
    } else if (auto* i = dynamic_cast<Integer*>(value)) {
        if (!numeric) return false;
        v.number = static_cast<float>(i->getValue());
    } else if (auto* f = dynamic_cast<Float*>(value)) {
        if (!numeric) return false;
        v.number = f->getValue();
    } else if (auto* d = dynamic_cast<Double*>(value)) {
        if (!numeric) return false;
        v.number = static_cast<float>(d->getValue());
    } else if (auto* s = dynamic_cast<String*>(value)) {
        if (pair) {
            if (!parsePoint(s->text(), v.xy)) return false;
        } else if (property == AnimatedProperty::Color) {
            if (!parseColorText(s->text(), v.color)) return false;
        } else {
            return false;
        }
    } else {
        return false;
    }
    setBaseValue(v, node, property);
    return true;
}

bool NQCCBAnimationManager::getBaseValue(const Node* node, AnimatedProperty property, AnimatedValue& out) const {
    if (!node) return false;
    auto it = m_base.find({node->objectId(), static_cast<int>(property)});
    if (it == m_base.end()) return false;
    out = it->second;
    return true;
}

// Running ------------------------------------------------------------------------------------

namespace {

// The value of a track at time (seconds); false before its first key.
bool valueAt(const TimelineTrack& track, const std::vector<Point>& points, float time, AnimatedValue& out) {
    const auto& keys = track.keys;
    if (keys.empty() || time < keys.front().time) return false;
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
    // The xy comes from the run's resolved points, not from the key, since a dynamic point may
    // have replaced it.
    AnimatedValue a = keys[i].value;
    a.xy = points[i];
    // Past the last key its value simply holds.
    if (i + 1 == keys.size()) {
        out = a;
        return true;
    }
    const Keyframe& next = keys[i + 1];
    AnimatedValue b = next.value;
    b.xy = points[i + 1];
    float span = next.time - keys[i].time;
    // Keys at 1 s and 3 s with time 1.5 give 0.5 / 2 = 0.25, which is then eased by the earlier
    // key's curve, not the later one's.
    float p = span > 0 ? (time - keys[i].time) / span : 1;
    out = mix(track.property, a, b, eased(keys[i].ease, keys[i].rate, p));
    return true;
}

} // namespace

// Writes the run's values for the given time to the nodes. Negative time is the lead-in, which
// blends from the values captured at the start to the timeline's values at 0.
void NQCCBAnimationManager::applyAt(Run& run, float time) {
    const Timeline& timeline = m_timelines[run.timeline];
    Node* target = run.target ? liveNode(run.target, run.targetId) : nullptr;
    for (std::size_t i = 0; i < timeline.tracks.size(); ++i) {
        const TimelineTrack& track = timeline.tracks[i];
        // Tests run.target, not the checked pointer: if the target has died, the tracks are
        // skipped instead of falling back to the file's own nodes.
        Node* node = run.target ? target : liveNode(track.node, track.nodeId);
        if (!node) continue;
        AnimatedValue value;
        if (time < 0) {
            AnimatedValue start;
            // A track whose first key lies after 0 has no value to tween towards, so its property
            // is left alone during the lead-in.
            if (!run.tweenKnown[i] || !valueAt(track, run.points[i], 0, start)) continue;
            // With a tween of 0.5, time -0.5 gives 0, the captured value, and time -0.125 gives
            // 0.75.
            float p = run.tween > 0 ? 1 + time / run.tween : 1;
            value = mix(track.property, run.tweenFrom[i], start, std::clamp(p, 0.0f, 1.0f));
        } else if (!valueAt(track, run.points[i], time, value)) {
            continue;
        }
        value.apply(node, track.property);
    }
}

// Sends keys not yet sent whose time is at or before upTo, or all that remain when all is set. A
// step from 0.4 to 0.6 therefore still sends a key at 0.5.
void NQCCBAnimationManager::fireKeys(Run& run, float upTo, bool all) {
    // Copy what is due first: observers may run, reset or drop timelines.
    const Timeline& timeline = m_timelines[run.timeline];
    // Pointers are enough here because the payloads are built from them before any sound plays or
    // any observer runs.
    std::vector<const CallbackKey*> callbacks;
    std::vector<SoundKey> sounds;
    while (run.nextCallback < timeline.callbacks.size() && (all || timeline.callbacks[run.nextCallback].time <= upTo)) {
        callbacks.push_back(&timeline.callbacks[run.nextCallback++]);
    }
    while (run.nextSound < timeline.sounds.size() && (all || timeline.sounds[run.nextSound].time <= upTo)) {
        sounds.push_back(timeline.sounds[run.nextSound++]);
    }
    std::vector<std::pair<std::string, Dictionary*>> posts;
    for (const CallbackKey* key : callbacks) {
        auto* payload = Dictionary::create();
        payload->setObject(String::create(key->notificationId), "notificationId");
        for (const auto& [k, v] : key->payload) payload->setObject(String::create(v), k);
        // Keeps the payload alive until its own turn, since observers of earlier posts run in
        // between. The release follows the post.
        payload->retain();
        posts.emplace_back(key->notificationId, payload);
    }
    // Sounds of a frame start before its notifications are delivered.
    for (const SoundKey& sound : sounds) {
        if (CCBDynamicProperties::m_audioEngine) {
            CCBDynamicProperties::m_audioEngine->playEffect(sound.file, sound.loops, sound.gain);
        } else {
            Log::format("Layout: no sound adapter; \"%s\" not played", sound.file.c_str());
        }
    }
    for (auto& [id, payload] : posts) {
        // Every key posts under this one name; observers tell keys apart by the payload's
        // notificationId.
        NotificationCenter::instance().postNotification("CCBNotification", payload);
        payload->release();
    }
}

// One scheduler entry serves all runs of this manager, and m_clockOn keeps it from being
// registered twice.
void NQCCBAnimationManager::startClock() {
    if (m_clockOn) return;
    m_clockOn = true;
    Director::instance().getScheduler()->scheduleUpdate(this, 0, [this](float dt) { step(dt); });
}

void NQCCBAnimationManager::stopClockIfIdle() {
    if (!m_clockOn || !m_runs.empty()) return;
    m_clockOn = false;
    Director::instance().getScheduler()->unscheduleUpdate(this);
}

// Starts a timeline on the file's nodes, or applies all its tracks to target if one is given.
// Values for the first moment are set before this returns, and an unknown name is logged and
// changes nothing.
void NQCCBAnimationManager::runAnimations(const std::string& name, float tween, bool restoreBaseFirst, Node* target,
                                          bool useDynamicPoints) {
    int id = getSequenceId(name);
    if (id < 0) {
        Log::format("Layout: no timeline named \"%s\"", name.c_str());
        return;
    }
    retain(); // the delegate or an observer may release this manager
    if (m_delegate) m_delegate->willPlayAnimationSequenceNamed(this, name, target);

    Object::Id targetId = target ? target->objectId() : 0;
    // Starting a timeline again on the same target replaces its run, and no completion is reported
    // for the old one. Runs of other timelines, or of this one on other targets, carry on.
    m_runs.erase(std::remove_if(m_runs.begin(), m_runs.end(),
                                [&](const Run& r) { return r.timeline == id && r.targetId == targetId; }),
                 m_runs.end());

    const Timeline& timeline = m_timelines[id];
    // Done before the current values are read below, so a tween then sets out from the base
    // values.
    if (restoreBaseFirst && !target) {
        for (const auto& track : timeline.tracks) {
            Node* node = liveNode(track.node, track.nodeId);
            AnimatedValue base;
            if (node && getBaseValue(node, track.property, base)) base.apply(node, track.property);
        }
    }

    Run run;
    run.serial = m_nextSerial++;
    run.timeline = id;
    run.target = target;
    run.targetId = targetId;
    run.tween = tween > 0 ? tween : 0;
    // A tween of 0.5 starts the run at -0.5, while no tween starts it at 0. A negative tween
    // counts as none.
    run.elapsed = -run.tween;
    const DynamicPointSource& source = dynamicPointSource();
    for (const auto& track : timeline.tracks) {
        Node* node = target ? target : liveNode(track.node, track.nodeId);
        std::vector<Point> points;
        for (const auto& key : track.keys) {
            Point p = key.value.xy;
            if (useDynamicPoints && key.dynamicPoint >= 0 && source && node) {
                Point dynamic;
                // If the source declines, the key keeps its own xy.
                if (source(node, key.dynamicPoint, dynamic)) p = dynamic;
            }
            points.push_back(p);
        }
        run.points.push_back(std::move(points));
        bool known = node != nullptr;
        run.tweenKnown.push_back(known);
        run.tweenFrom.push_back(known ? AnimatedValue::read(node, track.property) : AnimatedValue());
        // Read before applyAt first changes the target, so resetAnimations can put these values
        // back.
        run.targetStart.push_back(target ? AnimatedValue::read(target, track.property) : AnimatedValue());
    }
    m_runs.push_back(std::move(run));
    // Started before keys are sent, so that an observer which resets the run at once can also stop
    // the clock.
    startClock();
    Run& added = m_runs.back();
    applyAt(added, added.elapsed);
    // Keys at time 0 go out now if there is no tween; otherwise step sends them once the lead-in
    // is over.
    if (added.elapsed >= 0) fireKeys(added, 0, false);
    release();
}

// Drops every run of the timeline, on any target, without sending remaining keys or reporting
// completion. Restoring applies base values to the file's nodes even if nothing was running, and
// captured start values to the targets of the dropped runs.
void NQCCBAnimationManager::resetAnimations(const std::string& name, bool restoreBaseValues) {
    int id = getSequenceId(name);
    if (id < 0) return;
    std::vector<Run> removed;
    for (auto it = m_runs.begin(); it != m_runs.end();) {
        if (it->timeline == id) {
            removed.push_back(std::move(*it));
            it = m_runs.erase(it);
        } else {
            ++it;
        }
    }
    if (restoreBaseValues) {
        const Timeline& timeline = m_timelines[id];
        for (const auto& track : timeline.tracks) {
            Node* node = liveNode(track.node, track.nodeId);
            AnimatedValue base;
            if (node && getBaseValue(node, track.property, base)) base.apply(node, track.property);
        }
        for (const Run& run : removed) {
            Node* target = run.target ? liveNode(run.target, run.targetId) : nullptr;
            if (!target) continue;
            for (std::size_t i = 0; i < timeline.tracks.size(); ++i) {
                run.targetStart[i].apply(target, timeline.tracks[i].property);
            }
        }
    }
    stopClockIfIdle();
}

// True for a run on any target, also during its lead-in or while its node is paused. An unknown
// name gives -1, which matches no run.
bool NQCCBAnimationManager::isAnimationRunning(const std::string& name) const {
    int id = getSequenceId(name);
    return std::any_of(m_runs.begin(), m_runs.end(), [id](const Run& r) { return r.timeline == id; });
}

void NQCCBAnimationManager::step(float dt) {
    // Observers and delegates called below may release this manager; the matching release is the
    // last statement.
    retain();
    // Serials are collected first because callbacks may add or erase runs. Erased ones are skipped
    // below, and runs added meanwhile wait for the next step.
    std::vector<std::size_t> serials;
    for (const Run& run : m_runs) serials.push_back(run.serial);
    for (std::size_t serial : serials) {
        auto it = std::find_if(m_runs.begin(), m_runs.end(), [serial](const Run& r) { return r.serial == serial; });
        if (it == m_runs.end()) continue;
        // A targeted run follows its target; other runs follow the root node, so without a living
        // root they end here.
        Node* clock = it->target ? liveNode(it->target, it->targetId) : getRootNode();
        if (!clock) {
            // The node it plays on is gone: the run ends here, and the
            // delegate hears of it so its bookkeeping does not keep it.
            std::string name = m_timelines[it->timeline].name;
            m_runs.erase(it);
            if (m_delegate) m_delegate->completedAnimationSequenceNamed(this, name);
            continue;
        }
        // While the node is not running, the run keeps its place and loses no time.
        if (!clock->isRunning()) continue;
        it->elapsed += dt;
        if (it->elapsed >= m_timelines[it->timeline].duration) {
            complete(serial);
        } else {
            applyAt(*it, it->elapsed);
            // The last use of it in this pass, as observers may change m_runs and leave the
            // iterator invalid.
            if (it->elapsed >= 0) fireKeys(*it, it->elapsed, false);
        }
    }
    // Checked after the loop, so a run started by a completion callback keeps the clock going.
    stopClockIfIdle();
    release();
}

void NQCCBAnimationManager::complete(std::size_t serial) {
    auto it = std::find_if(m_runs.begin(), m_runs.end(), [serial](const Run& r) { return r.serial == serial; });
    if (it == m_runs.end()) return;
    // Uses the exact duration rather than elapsed, which may have overshot: 1.99 + 0.02 on a 2 s
    // timeline still ends on the values at 2.
    applyAt(*it, m_timelines[it->timeline].duration);
    // With all set, the 0 is ignored and even keys placed after the duration are sent.
    fireKeys(*it, 0, true);
    // An observer of the last keys may have reset or restarted the run.
    it = std::find_if(m_runs.begin(), m_runs.end(), [serial](const Run& r) { return r.serial == serial; });
    if (it == m_runs.end()) return;
    std::string name = m_timelines[it->timeline].name;
    // Removed before completion is reported, so a delegate can start the same timeline again
    // without its new run being erased here. The name is copied first because the iterator is then
    // gone.
    m_runs.erase(it);
    if (m_delegate) m_delegate->completedAnimationSequenceNamed(this, name);
    // A root node that implements this interface is told as well, after the delegate. It is looked
    // up only now, since the delegate may have replaced or destroyed it.
    if (auto* runner = dynamic_cast<NQCCBAnimationsRunnerDelegate*>(getRootNode())) {
        runner->completedAnimationSequenceNamed(name);
    }
}

} // namespace engine
