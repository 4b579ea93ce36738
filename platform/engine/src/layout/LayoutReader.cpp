/*
 * Turns layout XML into a tree of nodes with animation timelines. readFile and readText go through
 * readTop to readDocument, where a LayoutBuilder notes which properties the tracks animate, builds
 * the nodes through the library's loaders and then reads the timelines, which refer to nodes by
 * id. A nested file is read by a new LayoutReader that shares the outer read's ReadContext, and
 * readTop carries out the collected member assignments and manager registrations once the
 * outermost file has succeeded. Layout errors travel as LayoutError and end as a null result with
 * m_lastError set. A reader handles one document at a time.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GeometryText.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/layout/CCBDynamicProperties.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NQCCBAnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

using tinyxml2::XMLElement;

// A type of its own lets readDocument catch layout errors alone, while other exceptions from a
// loader pass through to the caller.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Layout files being read on this thread, one inside the other (nested
// files, and files loaders read while a property is handled).
thread_local int t_nesting = 0;

// The kind standard properties have when the file names none.
const std::map<std::string, std::string>& standardKinds() {
    // Built once, on first use. A type attribute in the file takes precedence, so the table is
    // consulted only for properties without one.
    static const std::map<std::string, std::string> kinds = {
        {"position", "position"},
        {"anchorPoint", "point"},
        {"contentSize", "size"},
        {"dimensions", "size"},
        {"scale", "scale"},
        {"rotation", "degrees"},
        {"skew", "floatxy"},
        {"tag", "integer"},
        {"zOrder", "integer"},
        {"touchPriority", "integer"},
        {"alignment", "integer"},
        {"horizontalAlignment", "integer"},
        {"verticalAlignment", "integer"},
        {"visible", "check"},
        {"ignoreAnchorPointForPosition", "check"},
        {"opacityModifyRGB", "check"},
        {"touchEnabled", "check"},
        {"accelerometerEnabled", "check"},
        {"swallowsTouches", "check"},
        {"isEnabled", "check"},
        {"color", "color"},
        {"opacity", "byte"},
        {"blendFunc", "blend"},
        {"flip", "flip"},
        {"displayFrame", "frame"},
        {"normalSpriteFrame", "frame"},
        {"selectedSpriteFrame", "frame"},
        {"disabledSpriteFrame", "frame"},
        {"string", "string"},
        {"fontName", "string"},
        {"fontSize", "float"},
        {"fntFile", "file"},
        {"block", "selector"},
        {"spriteFrame", "frame"},
        {"insetLeft", "float"},
        {"insetTop", "float"},
        {"insetRight", "float"},
        {"insetBottom", "float"},
        {"preferredSize", "size"},
        {"plistFile", "file"},
        {"autoRemoveOnFinish", "check"},
        {"viewSize", "size"},
        {"container", "file"},
        {"direction", "integer"},
    };
    return kinds;
}

std::string where(const XMLElement* e) { return " (line " + std::to_string(e->GetLineNum()) + ")"; }

// An absent attribute and an empty one look the same to the caller. Where the difference matters,
// the code tests e->Attribute or uses requiredAttr.
std::string attr(const XMLElement* e, const char* name) {
    const char* v = e->Attribute(name);
    return v ? v : "";
}

// Only absence is refused. An empty value passes, and callers that need text test for it
// themselves.
std::string requiredAttr(const XMLElement* e, const char* name) {
    const char* v = e->Attribute(name);
    if (!v) throw LayoutError(std::string("<") + e->Name() + "> needs the attribute \"" + name + "\"" + where(e));
    return v;
}

// Trailing spaces are skipped, so "1.5 " passes while "1.5px" is refused. strtof also accepts
// "inf" and "nan", which the isfinite test turns away.
float parseFloat(const std::string& text, const XMLElement* e, const char* what) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtof leaves errno alone on success, so an error from an earlier call would otherwise be
    // taken for an overflow here.
    errno = 0;
    float v = std::strtof(begin, &end);
    while (end && *end == ' ') ++end;
    if (text.empty() || end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(v)) {
        throw LayoutError(std::string(what) + " \"" + text + "\" is not a number" + where(e));
    }
    return v;
}

// Decimal unless the text starts with 0x: "0x1F" gives 31, and "010" gives 10, not the octal 8.
// Unlike in parseFloat, a trailing space is refused. Both low and high are allowed values.
long parseLong(const std::string& text, const XMLElement* e, const char* what, long low, long high) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    long v = std::strtol(begin, &end, hex ? 16 : 10);
    // strtol clamps an overflowing number to the ends of long. Where long has 32 bits that result
    // can lie inside low to high, so ERANGE has to be tested as well.
    if (text.empty() || end == begin || *end != '\0' || errno == ERANGE || v < low || v > high) {
        throw LayoutError(std::string(what) + " \"" + text + "\" is not a whole number from " + std::to_string(low) +
                          " to " + std::to_string(high) + where(e));
    }
    return v;
}

// The match is exact: "True" or "yes" is an error, not a false.
bool parseBool(const std::string& text, const XMLElement* e, const char* what) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw LayoutError(std::string(what) + " \"" + text + "\" is not true or false" + where(e));
}

// "{x,y}" with finite numbers.
Point parsePair(const std::string& text, const XMLElement* e, const char* what) {
    Point p;
    if (!parsePoint(text, p) || !std::isfinite(p.x) || !std::isfinite(p.y)) {
        throw LayoutError(std::string(what) + " \"" + text + "\" is not a pair {x,y}" + where(e));
    }
    return p;
}

Color3B parseColor(const std::string& text, const XMLElement* e) {
    unsigned r, g, b;
    char tail;
    // strspn insists on six hex digits, since strtoul alone would also take a sign, leading spaces
    // or a 0x prefix. "#ff8000" is read as 0xFF8000, and the shifts pick out 255, 128 and 0.
    if (text.size() == 7 && text[0] == '#' && std::strspn(text.c_str() + 1, "0123456789abcdefABCDEF") == 6) {
        unsigned long v = std::strtoul(text.c_str() + 1, nullptr, 16);
        return Color3B(std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v));
    }
    // The final %c detects trailing text: "255,128,0" converts three fields, but "255,128,0x"
    // converts four and is refused.
    if (std::sscanf(text.c_str(), "%u,%u,%u%c", &r, &g, &b, &tail) == 3 && r <= 255 && g <= 255 && b <= 255) {
        return Color3B(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
    }
    throw LayoutError("colour \"" + text + "\" is not r,g,b or #rrggbb" + where(e));
}

} // namespace

// What one read (a file and the files nested in it) defers to its success.
struct LayoutReader::ReadContext {
    // One node to be handed to target under the name member. The pointers are plain and hold no
    // references.
    struct Assignment {
        Object* target;
        std::string member;
        Node* node;
    };
    // A nested file's animation manager with the file name it is announced under.
    struct Registration {
        NQCCBAnimationManager* manager; // kept by the outer manager
        std::string file;
    };
    // The chain of files being read, which buildNested searches to refuse a file inside itself.
    // readDocument adds a name and EndOfRead takes it off.
    std::vector<std::string> openFiles; // outermost first
    std::vector<Assignment> assignments;
    std::vector<Registration> registrations;
};

// One document being read. Errors are thrown as LayoutError and turned into
// a failed read by readDocument.
struct LayoutBuilder {
    // The arguments are kept as plain references and pointers, so a builder must not outlive the
    // readDocument call that makes it.
    LayoutBuilder(LayoutReader& r, const std::string& file, Object* o, LayoutReader::ReadContext& c,
                  NQCCBAnimationManager* m)
        : reader(r), fileName(file), owner(o), context(c), openFiles(c.openFiles), manager(m) {}

    LayoutReader& reader;
    const std::string& fileName;
    Object* owner;
    LayoutReader::ReadContext& context;
    std::vector<std::string>& openFiles;
    NQCCBAnimationManager* manager;
    Node* root = nullptr;
    // Goes out through m_lastRootLoader, so that an outer file can apply its own props to this
    // file's root.
    NodeLoader* rootLoader = nullptr;
    // Ids belong to one document: a track cannot name a node inside a nested file, and a nested
    // file may use an id again.
    std::map<std::string, Node*> ids;
    // Animated property names by node id, collected before any node exists.
    std::map<std::string, std::set<std::string>> animatedById;

    // Size percentages refer to: the parent's content size, or for the root
    // the reader's container size.
    Size containerOf(Node* parent) const {
        if (parent) return parent->getContentSize();
        return reader.m_hasRootSize ? reader.m_rootSize : Director::instance().getWinSize();
    }

    // extent is the container's width or height: 25 percent of 480 gives 120. No unit means
    // points.
    float unitValue(float v, const std::string& unit, float extent, const XMLElement* e) const {
        if (unit.empty() || unit == "points") return v;
        if (unit == "percent") return v * extent / 100.0f;
        if (unit == "scaled") return v * reader.m_resolutionScale;
        throw LayoutError("unit \"" + unit + "\" is not points, percent or scaled" + where(e));
    }

    // No target means the owner. In a nested file, "root" is that file's own root, not the
    // outermost one.
    Object* targetObject(const XMLElement* e) const {
        std::string target = attr(e, "target");
        if (target.empty() || target == "owner") return owner;
        if (target == "root") return root;
        throw LayoutError("target \"" + target + "\" is not owner or root" + where(e));
    }

    // Runs before the build so that registerId can mark a node as animated before its loader sees
    // a property. Absent attributes are let through, because readTimelines reports them later.
    void collectAnimated(const XMLElement* layout) {
        for (const XMLElement* t = layout->FirstChildElement("timeline"); t; t = t->NextSiblingElement("timeline")) {
            for (const XMLElement* track = t->FirstChildElement("track"); track;
                 track = track->NextSiblingElement("track")) {
                animatedById[attr(track, "node")].insert(attr(track, "property"));
            }
        }
    }

    // Settles the property's kind, parses the value to suit it and calls the loader's handler for
    // that kind. parent is null for the document's root node.
    void handleProperty(NodeLoader* loader, Node* node, Node* parent, const XMLElement* p) {
        const std::string name = requiredAttr(p, "name");
        std::string kind = attr(p, "type");
        if (kind.empty()) {
            auto it = standardKinds().find(name);
            if (it == standardKinds().end()) {
                throw LayoutError("property \"" + name + "\" needs a type" + where(p));
            }
            kind = it->second;
        }
        // While a handler runs, the loader can read further attributes of this element through
        // currentAttribute.
        reader.m_currentProperty = p;
        LayoutReader* r = &reader;
        const std::string value = attr(p, "value");
        if (kind == "position") {
            Point v = parsePair(value, p, "position");
            Size box = containerOf(parent);
            std::string unit = attr(p, "unit");
            // The unit is converted before the corner is applied, because the corner subtracts
            // from the box in points. In a box of 200 by 100, {10,20} percent is 20,20; from the
            // top-right corner that becomes x = 200 - 20 = 180 and y = 100 - 20 = 80.
            v.x = unitValue(v.x, unit, box.width, p);
            v.y = unitValue(v.y, unit, box.height, p);
            std::string corner = attr(p, "corner");
            if (corner == "top-left" || corner == "top-right") v.y = box.height - v.y;
            if (corner == "top-right" || corner == "bottom-right") v.x = box.width - v.x;
            if (!corner.empty() && corner != "bottom-left" && corner != "top-left" && corner != "top-right" &&
                corner != "bottom-right") {
                throw LayoutError("corner \"" + corner + "\" is not bottom-left, top-left, top-right or bottom-right" +
                                  where(p));
            }
            loader->onHandlePropTypePosition(node, parent, name, v, r);
        } else if (kind == "point") {
            loader->onHandlePropTypePoint(node, parent, name, parsePair(value, p, "point"), r);
        } else if (kind == "size") {
            Point v = parsePair(value, p, "size");
            Size box = containerOf(parent);
            std::string unit = attr(p, "unit");
            // Each side uses its own extent: {50,25} percent in a box of 200 by 100 gives 100 by
            // 25.
            Size s{unitValue(v.x, unit, box.width, p), unitValue(v.y, unit, box.height, p)};
            loader->onHandlePropTypeSize(node, parent, name, s, r);
        } else if (kind == "scale") {
            Point v;
            // A single number applies to both axes, so "1.5" means {1.5,1.5}. Scales have units of
            // their own: with a resolution scale of 2, "scaled" turns 1.5 into 3.
            if (!value.empty() && value[0] == '{')
                v = parsePair(value, p, "scale");
            else
                v.x = v.y = parseFloat(value, p, "scale");
            std::string unit = attr(p, "unit");
            if (unit == "scaled")
                v = v * reader.m_resolutionScale;
            else if (!unit.empty() && unit != "plain")
                throw LayoutError("scale unit \"" + unit + "\" is not plain or scaled" + where(p));
            loader->onHandlePropTypeScale(node, parent, name, v, r);
        } else if (kind == "degrees") {
            loader->onHandlePropTypeDegrees(node, parent, name, parseFloat(value, p, "angle"), r);
        } else if (kind == "floatxy") {
            loader->onHandlePropTypeFloatXY(node, parent, name, parsePair(value, p, "pair"), r);
        } else if (kind == "float") {
            loader->onHandlePropTypeFloat(node, parent, name, parseFloat(value, p, "float"), r);
        } else if (kind == "integer") {
            int v = static_cast<int>(parseLong(value, p, "integer", INT_MIN, INT_MAX));
            loader->onHandlePropTypeInteger(node, parent, name, v, r);
        } else if (kind == "check") {
            loader->onHandlePropTypeCheck(node, parent, name, parseBool(value, p, "check"), r);
        } else if (kind == "string") {
            loader->onHandlePropTypeString(node, parent, name, value, r);
        } else if (kind == "color") {
            loader->onHandlePropTypeColor3(node, parent, name, parseColor(value, p), r);
        } else if (kind == "byte") {
            // The range is checked before the cast, so 256 is an error and does not wrap to 0.
            auto v = static_cast<std::uint8_t>(parseLong(value, p, "byte", 0, 255));
            loader->onHandlePropTypeByte(node, parent, name, v, r);
        } else if (kind == "blend") {
            auto comma = value.find(',');
            if (comma == std::string::npos) throw LayoutError("blend \"" + value + "\" is not src,dst" + where(p));
            BlendFunc b;
            // The text splits at the first comma: "770,771" gives src 770 and dst 771. A second
            // comma ends up in the dst part and fails to parse.
            b.src = static_cast<unsigned>(parseLong(value.substr(0, comma), p, "blend factor", 0, 0xFFFF));
            b.dst = static_cast<unsigned>(parseLong(value.substr(comma + 1), p, "blend factor", 0, 0xFFFF));
            loader->onHandlePropTypeBlendFunc(node, parent, name, b, r);
        } else if (kind == "flip") {
            // Checked first because the comparisons below would take a misspelt value for no flip
            // at all.
            if (value != "none" && value != "x" && value != "y" && value != "xy")
                throw LayoutError("flip \"" + value + "\" is not none, x, y or xy" + where(p));
            loader->onHandlePropTypeFlip(node, parent, name, value == "x" || value == "xy",
                                         value == "y" || value == "xy", r);
        } else if (kind == "frame") {
            // The loader finds the frame itself, with the reader at hand for lookups. A null frame
            // is no error: the handler is just not called.
            if (SpriteFrame* frame = loader->parsePropTypeSpriteFrame(node, parent, r, name)) {
                loader->onHandlePropTypeSpriteFrame(node, parent, name, frame, r);
            }
        } else if (kind == "file") {
            // An empty value stays empty and still reaches the handler; other names are resolved
            // to full paths first.
            std::string path = value.empty() ? value : FileUtils::instance().fullPathForFilename(value);
            loader->onHandlePropTypeFntFile(node, parent, name, path, r);
        } else if (kind == "selector" || kind == "control") {
            Object* target = targetObject(p);
            // A target that is null or cannot resolve selectors is not an error; the handler then
            // stays null.
            auto* resolver = dynamic_cast<LayoutSelectorResolver*>(target);
            if (kind == "selector") {
                MenuHandler handler = nullptr;
                if (resolver && !value.empty())
                    handler = resolver->onResolveCCBCCMenuItemSelector(target, value.c_str());
                // Target and handler go together: without a handler the loader gets null for both.
                loader->onHandlePropTypeBlock(node, parent, name, handler ? target : nullptr, handler, r);
            } else {
                std::string events = attr(p, "events");
                // The mask may be written in decimal or hex, so "0x20" gives 32. Leaving events
                // out passes 0.
                unsigned mask =
                    events.empty() ? 0u : static_cast<unsigned>(parseLong(events, p, "events", 0, 0x7FFFFFFF));
                ControlHandler handler = nullptr;
                if (resolver && !value.empty())
                    handler = resolver->onResolveCCBCCControlSelector(target, value.c_str());
                loader->onHandlePropTypeBlockControl(node, parent, name, handler ? target : nullptr, handler, mask, r);
            }
        } else {
            throw LayoutError("property \"" + name + "\" has the unknown type \"" + kind + "\"" + where(p));
        }
        // The element belongs to the XML document held by read, so the pointer must not stay
        // behind. When a handler throws, EndOfRead clears it instead.
        reader.m_currentProperty = nullptr;
    }

    void assignMember(const XMLElement* e, Node* node) {
        std::string member = attr(e, "member");
        if (member.empty()) return;
        // The target is worked out now, while root still means this document's root. readTop makes
        // the assignment later, when this builder is gone.
        context.assignments.push_back({targetObject(e), member, node});
    }

    void registerId(const XMLElement* e, Node* node) {
        std::string id = attr(e, "id");
        if (id.empty()) return;
        // emplace reports a taken id instead of replacing its node. Tracks find their nodes by id,
        // so an id has to be unique within its document.
        if (!ids.emplace(id, node).second) throw LayoutError("the id \"" + id + "\" is used twice" + where(e));
        auto it = animatedById.find(id);
        if (it == animatedById.end()) return;
        // From here on, isAnimated and getAnimatedProperties can answer for this node.
        for (const auto& property : it->second) reader.m_animated.insert({node, property});
    }

    // Reads the named file as a subtree and sets loader to the loader of its root, which build
    // then uses for the props written on the outer element.
    Node* buildNested(const XMLElement* e, Node* parent, NodeLoader*& loader) {
        if (e->FirstChildElement("node"))
            throw LayoutError("a nested layout node has no children of its own" + where(e));
        const std::string file = attr(e, "file");
        // Names are compared as written. A loop through another spelling, or through
        // readNestedFile, is ended by the nesting limit in readDocument.
        if (std::find(openFiles.begin(), openFiles.end(), file) != openFiles.end())
            throw LayoutError("the nested layout \"" + file + "\" includes itself" + where(e));
        std::string error;
        Node* node = reader.readNested(file, containerOf(parent), loader, error);
        // A nested file that fails makes the outer file fail too. Its message is kept and the line
        // of the outer element added.
        if (!node) throw LayoutError(error + where(e));
        return node;
    }

    // Builds e with everything below it and returns the node unattached; the caller adds it to a
    // parent. The recursion depends on the order of the steps: create, register the id, handle the
    // properties, build the children.
    Node* build(const XMLElement* e, Node* parent) {
        NodeLoader* loader = nullptr;
        Node* node = nullptr;
        // The presence of the attribute decides. An element with a file is read as a nested
        // layout, and its class is not looked at.
        const bool nested = e->Attribute("file") != nullptr;
        if (nested) {
            node = buildNested(e, parent, loader);
        } else {
            const std::string className = requiredAttr(e, "class");
            loader = reader.m_library->getNodeLoader(className);
            if (!loader) throw LayoutError("unknown class \"" + className + "\"" + where(e));
            node = loader->createNode(parent, &reader);
            if (!node) throw LayoutError("class \"" + className + "\" could not create its node" + where(e));
        }
        // Parents are created before their children, so the first node made is the document's
        // root. It is recorded before its properties are handled, because a selector may have
        // "root" as its target.
        if (!root) {
            root = node;
            rootLoader = loader;
            manager->setRootNode(node);
        }
        // Has to come before the properties, so that a loader can ask isAnimated while it handles
        // them.
        registerId(e, node);
        // For a nested layout these props are handled after those in its own file, with the same
        // loader but with the outer parent for percentages.
        for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            if (std::strcmp(c->Name(), "prop") == 0) {
                if (loader) handleProperty(loader, node, parent, c);
            } else if (std::strcmp(c->Name(), "node") == 0) {
                // Built below, after every property of this node.
            } else {
                throw LayoutError(std::string("<") + c->Name() + "> is not allowed in <node>" + where(c));
            }
        }
        // Children wait for this node's properties because their percentages refer to its content
        // size. With contentSize {200,100}, a child of {50,50} percent becomes 100 by 50.
        for (const XMLElement* c = e->FirstChildElement("node"); c; c = c->NextSiblingElement("node")) {
            Node* child = build(c, node);
            // The child's own properties have been handled by now, so a zOrder among them decides
            // where it is added.
            node->addChild(child, child->getZOrder());
        }
        // Noted after the children, so within a file the members of child nodes are assigned
        // before the member of their parent.
        assignMember(e, node);
        return node;
    }

    // Calls read(key, time) for each child of channel (a track, the
    // callbacks or the sounds): each must be a <key> whose time lies inside
    // the timeline.
    template <class Read>
    static void forEachKey(const XMLElement* channel, float duration, const char* what, Read read) {
        for (const XMLElement* k = channel->FirstChildElement(); k; k = k->NextSiblingElement()) {
            if (std::strcmp(k->Name(), "key") != 0)
                throw LayoutError(std::string("<") + k->Name() + "> is not allowed in <" + channel->Name() + ">" +
                                  where(k));
            float time = parseFloat(requiredAttr(k, "time"), k, "time");
            // Both ends count as inside: in a timeline of 2 seconds, keys at 0 and at 2 are
            // allowed.
            if (time < 0 || time > duration)
                throw LayoutError(std::string(what) + " time " + attr(k, "time") + " is outside the timeline" +
                                  where(k));
            read(k, time);
        }
    }

    Keyframe readKey(const XMLElement* k, float time, AnimatedProperty property) {
        Keyframe key;
        key.time = time;
        std::string easeName = attr(k, "ease");
        // Without an ease attribute, the Keyframe default stays as it is.
        if (!easeName.empty() && !easeKindFromName(easeName, key.ease))
            throw LayoutError("ease \"" + easeName + "\" is unknown" + where(k));
        // Elastic easing gets a rate of 0.3, which an explicit rate on the next line replaces. In
        // the reverse order the file's rate would be lost.
        if (key.ease == EaseKind::ElasticOut) key.rate = 0.3f;
        if (k->Attribute("rate")) key.rate = parseFloat(attr(k, "rate"), k, "rate");
        // A dynamic point does not stand in for the value, which is still required below.
        if (k->Attribute("dynamic")) {
            if (property != AnimatedProperty::Position)
                throw LayoutError("only position keys take a dynamic point" + where(k));
            key.dynamicPoint = static_cast<int>(parseLong(attr(k, "dynamic"), k, "dynamic point", 0, 1000));
        }
        const std::string value = requiredAttr(k, "value");
        // The property decides which field of key.value is filled and how strictly the text is
        // parsed. Angles and opacities share number.
        switch (property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Skew:
            key.value.xy = parsePair(value, k, "value");
            break;
        // As with the scale property, a single number sets both axes.
        case AnimatedProperty::Scale:
            if (!value.empty() && value[0] == '{')
                key.value.xy = parsePair(value, k, "value");
            else
                key.value.xy.x = key.value.xy.y = parseFloat(value, k, "value");
            break;
        case AnimatedProperty::Rotation:
            key.value.number = parseFloat(value, k, "value");
            break;
        case AnimatedProperty::Opacity:
            key.value.number = float(parseLong(value, k, "opacity", 0, 255));
            break;
        case AnimatedProperty::Color:
            key.value.color = parseColor(value, k);
            break;
        case AnimatedProperty::Visible:
            key.value.flag = parseBool(value, k, "value");
            break;
        case AnimatedProperty::DisplayFrame: {
            // value is the picture's file, sheet an optional sheet.
            SpriteFrame* frame = reader.spriteFrameFor(attr(k, "sheet"), value);
            // Stricter than a frame property, which is skipped when no frame turns up: here the
            // whole read fails.
            if (!frame) throw LayoutError("keyframe picture \"" + value + "\" not found" + where(k));
            key.value.setFrame(frame);
            break;
        }
        }
        return key;
    }

    // Needs ids to be complete, so it runs after build. A timeline is read in full before it goes
    // to the manager.
    void readTimelines(const XMLElement* layout) {
        for (const XMLElement* t = layout->FirstChildElement("timeline"); t; t = t->NextSiblingElement("timeline")) {
            Timeline timeline;
            timeline.name = requiredAttr(t, "name");
            if (timeline.name.empty()) throw LayoutError("a timeline needs a name" + where(t));
            // A result of 0 or more means that the manager already has a timeline of that name.
            if (manager->getSequenceId(timeline.name) >= 0)
                throw LayoutError("the timeline \"" + timeline.name + "\" is defined twice" + where(t));
            timeline.duration = parseFloat(requiredAttr(t, "duration"), t, "duration");
            if (timeline.duration < 0) throw LayoutError("a timeline's duration cannot be negative" + where(t));
            // Parsed only when present, because parseBool refuses an empty text. Writing false is
            // the same as leaving it out.
            bool autoplay = t->Attribute("autoplay") && parseBool(attr(t, "autoplay"), t, "autoplay");
            for (const XMLElement* c = t->FirstChildElement(); c; c = c->NextSiblingElement()) {
                const std::string what = c->Name();
                if (what == "track") {
                    TimelineTrack track;
                    const std::string id = requiredAttr(c, "node");
                    auto it = ids.find(id);
                    // ids covers this document only, so an id from a nested file counts as unknown
                    // here.
                    if (it == ids.end()) throw LayoutError("a track names the unknown node \"" + id + "\"" + where(c));
                    const std::string propertyName = requiredAttr(c, "property");
                    if (!animatedPropertyFromName(propertyName, track.property))
                        throw LayoutError("\"" + propertyName + "\" cannot be animated" + where(c));
                    track.node = it->second;
                    track.nodeId = it->second->objectId();
                    // track.property must be settled before the keys are read, since readKey
                    // chooses its parser by it.
                    forEachKey(c, timeline.duration, "keyframe", [&](const XMLElement* k, float time) {
                        track.keys.push_back(readKey(k, time, track.property));
                    });
                    timeline.tracks.push_back(std::move(track));
                } else if (what == "callbacks") {
                    forEachKey(c, timeline.duration, "callback", [&](const XMLElement* k, float time) {
                        CallbackKey key;
                        key.time = time;
                        key.notificationId = requiredAttr(k, "notification");
                        // requiredAttr lets an empty value through, so emptiness is tested
                        // separately.
                        if (key.notificationId.empty()) throw LayoutError("a callback needs a notification" + where(k));
                        for (const XMLElement* pair = k->FirstChildElement(); pair; pair = pair->NextSiblingElement()) {
                            if (std::strcmp(pair->Name(), "pair") != 0)
                                throw LayoutError(std::string("<") + pair->Name() + "> is not allowed in a callback" +
                                                  where(pair));
                            std::string name = requiredAttr(pair, "key");
                            // The notification's id has a field of its own, so a payload pair may
                            // not use that key.
                            if (name.empty() || name == "notificationId")
                                throw LayoutError("a payload pair needs a key other than notificationId" + where(pair));
                            key.payload.emplace_back(name, requiredAttr(pair, "value"));
                        }
                        timeline.callbacks.push_back(std::move(key));
                    });
                } else if (what == "sounds") {
                    forEachKey(c, timeline.duration, "sound", [&](const XMLElement* k, float time) {
                        SoundKey key;
                        key.time = time;
                        key.file = requiredAttr(k, "file");
                        // Absent loops or gain leave the defaults of SoundKey in place.
                        if (k->Attribute("loops")) key.loops = int(parseLong(attr(k, "loops"), k, "loops", 1, 1000000));
                        if (k->Attribute("gain")) key.gain = parseFloat(attr(k, "gain"), k, "gain");
                        timeline.sounds.push_back(std::move(key));
                    });
                } else {
                    throw LayoutError("<" + what + "> is not allowed in <timeline>" + where(c));
                }
            }
            // timeline is moved from here and must not be read afterwards; autoplay was taken from
            // the element earlier for use below.
            int id = manager->addTimeline(std::move(timeline));
            if (autoplay) {
                // The manager holds one autoplay id, and a second timeline asking for it is an
                // error, not a silent replacement.
                if (manager->getAutoPlaySequenceId() >= 0)
                    throw LayoutError("only one timeline can play on load" + where(t));
                manager->setAutoPlaySequenceId(id);
            }
        }
    }

    Node* read(const std::string& text) {
        // doc owns all the elements the builder walks through, so no XMLElement pointer may be
        // used after this call.
        tinyxml2::XMLDocument doc;
        if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
            throw LayoutError(std::string("not well-formed XML: ") + (doc.ErrorStr() ? doc.ErrorStr() : "?"));
        }
        const XMLElement* layout = doc.RootElement();
        if (!layout || std::strcmp(layout->Name(), "layout") != 0)
            throw LayoutError("the root element is not <layout>");
        const XMLElement* top = nullptr;
        // All top-level elements are checked before anything is built, so a misplaced one is
        // reported before a loader has made a node.
        for (const XMLElement* c = layout->FirstChildElement(); c; c = c->NextSiblingElement()) {
            if (std::strcmp(c->Name(), "node") == 0) {
                if (top) throw LayoutError("a layout has one root <node>" + where(c));
                top = c;
            } else if (std::strcmp(c->Name(), "timeline") != 0) {
                throw LayoutError(std::string("<") + c->Name() + "> is not allowed in <layout>" + where(c));
            }
        }
        if (!top) throw LayoutError("the layout has no <node>");
        collectAnimated(layout);
        Node* built = build(top, nullptr);
        readTimelines(layout);
        // What reset restores: the values after the read, unless a loader
        // already gave one.
        for (const std::string& name : manager->getSequenceNames()) {
            for (const auto& track : manager->getTimeline(name)->tracks) {
                AnimatedValue current;
                // When several tracks animate the same property of a node, the first one records
                // the value and the others find it there.
                if (!manager->getBaseValue(track.node, track.property, current)) {
                    manager->setBaseValue(AnimatedValue::read(track.node, track.property), track.node, track.property);
                }
            }
        }
        return built;
    }
};

LayoutReader::~LayoutReader() {
    safeRelease(m_library);
    safeRelease(m_manager);
}

// The reader is autoreleased, so a caller that wants to keep it must retain it. A null library is
// accepted here and reported by readDocument.
LayoutReader* LayoutReader::create(NodeLoaderLibrary* library) {
    auto* reader = new LayoutReader();
    reader->m_library = library;
    safeRetain(library);
    reader->autorelease();
    return reader;
}

Node* LayoutReader::readFile(const std::string& file, Object* owner) {
    std::string text;
    if (!FileUtils::instance().readText(file, text)) {
        m_lastError = "Layout " + file + ": cannot read the file";
        Log::write(m_lastError);
        return nullptr;
    }
    return readTop(text, file, owner);
}

// No file is opened for the top document. fileName labels the messages and takes part in the check
// for files that include themselves.
Node* LayoutReader::readText(const std::string& text, const std::string& fileName, Object* owner) {
    return readTop(text, fileName, owner);
}

// Carries out what the read has put off. The context lives for this one call and collects the
// entries of nested files as well.
Node* LayoutReader::readTop(const std::string& text, const std::string& fileName, Object* owner) {
    ReadContext context;
    Node* root = readDocument(text, fileName, owner, context);
    if (!root) return nullptr;
    for (const auto& a : context.assignments) {
        auto* assigner = dynamic_cast<LayoutMemberAssigner*>(a.target);
        // A target that takes no members, or turns this one down, costs a log line; the layout is
        // still returned.
        if (!assigner || !assigner->onAssignCCBMemberVariable(a.target, a.member.c_str(), a.node)) {
            Log::format("Layout %s: member \"%s\" found no taker", fileName.c_str(), a.member.c_str());
        }
    }
    if (auto* loaderOwner = dynamic_cast<NQCCBLoaderInterface*>(owner)) {
        // Registrations come from readNested, so the outermost manager is not among them. An inner
        // file finishes first and is therefore announced before the file around it.
        for (const auto& r : context.registrations) loaderOwner->registerAnimationManager(r.manager, r.file);
    }
    return root;
}

// Reads one document, outermost or nested, and starts its autoplay timeline. What must wait for
// the outermost file goes into context.
Node* LayoutReader::readDocument(const std::string& text, const std::string& fileName, Object* owner,
                                 ReadContext& context) {
    if (m_reading) {
        // A loader must read other files with a reader of its own.
        m_lastError = "Layout " + fileName + ": the reader is busy with " + m_fileName;
        Log::write(m_lastError);
        return nullptr;
    }
    m_lastError.clear();
    m_fileName = fileName;
    m_owner = owner;
    m_context = &context;
    m_animated.clear();
    m_sheets.clear();
    m_currentProperty = nullptr;
    m_lastRootLoader = nullptr;
    NQCCBAnimationManager* manager = NQCCBAnimationManager::create();
    // The member keeps the manager alive beyond this read and lets go of the one from the read
    // before; the builder has only a plain pointer to it.
    assignRetained(m_manager, manager);
    if (!m_library) {
        m_lastError = "Layout " + fileName + ": the reader has no loader library";
        Log::write(m_lastError);
        // EndOfRead is not in place yet, so these two are reset by hand.
        m_owner = nullptr;
        m_context = nullptr;
        return nullptr;
    }
    // Once the name is added, every way out has to pass through EndOfRead, which takes it off
    // again.
    context.openFiles.push_back(fileName);
    LayoutBuilder builder(*this, m_fileName, owner, context, manager);
    Node* root = nullptr;
    // Whatever leaves the read (an exception of a loader included), the
    // reader and the thread's nesting count are as before it.
    struct EndOfRead {
        LayoutReader& reader;
        ReadContext& context;
        ~EndOfRead() {
            --t_nesting;
            reader.m_reading = false;
            context.openFiles.pop_back();
            reader.m_currentProperty = nullptr;
            reader.m_owner = nullptr;
            reader.m_context = nullptr;
        }
    };
    {
        ++t_nesting;
        m_reading = true;
        // Made right after the count and the flag are set, because its destructor undoes both. The
        // enclosing braces end it before the result is used, so the reader is no longer busy when
        // an autoplay timeline starts.
        EndOfRead end{*this, context};
        try {
            // The outermost file counts as 1. The count belongs to the thread, not to one reader,
            // so it also covers the separate readers of nested files.
            if (t_nesting > kMaxNesting) {
                throw LayoutError("layout files nest deeper than " + std::to_string(kMaxNesting));
            }
            root = builder.read(text);
        } catch (const LayoutError& error) {
            m_lastError = "Layout " + fileName + ": " + error.what();
            Log::write(m_lastError);
            root = nullptr;
        }
    }
    if (!root) return nullptr;
    m_lastRootLoader = builder.rootLoader;
    const std::string autoPlay = manager->getAutoPlaySequenceName();
    // With m_deferAutoPlay set, starting the timeline is left to the caller. readNested passes the
    // flag on, so nested files wait too.
    if (!autoPlay.empty() && !m_deferAutoPlay) manager->runAnimations(autoPlay);
    return root;
}

// Needs a read under way, because it dereferences m_context: build calls it during one, and
// readNestedFile checks first. rootLoader is written on success only, error on failure only.
Node* LayoutReader::readNested(const std::string& file, const Size& container, NodeLoader*& rootLoader,
                               std::string& error) {
    std::string text;
    if (!FileUtils::instance().readText(file, text)) {
        error = "cannot read the nested layout \"" + file + "\"";
        return nullptr;
    }
    // The current reader is busy and would refuse a second document, so a nested file gets a
    // reader of its own with the same library and settings.
    LayoutReader* inner = LayoutReader::create(m_library);
    inner->m_spriteOnDemand = m_spriteOnDemand;
    inner->m_spriteAsync = m_spriteAsync;
    inner->m_deferAutoPlay = m_deferAutoPlay;
    inner->m_resolutionScale = m_resolutionScale;
    // Percentages on the nested root then refer to the place it is put into, not to the window.
    inner->m_rootSize = container;
    inner->m_hasRootSize = true;
    Node* node = inner->readDocument(text, file, m_owner, *m_context);
    if (!node) {
        error = "nested layout: " + inner->m_lastError;
        return nullptr;
    }
    rootLoader = inner->m_lastRootLoader;
    // inner is autoreleased and gives up its manager when it goes, so the outer manager has to
    // take hold of it here.
    m_manager->addNestedManager(inner->m_manager);
    m_context->registrations.push_back({inner->m_manager, file});
    return node;
}

// Lets a loader pull in another layout while it handles a node. The file joins the read under way,
// so its members and registrations wait for the outermost file too.
Node* LayoutReader::readNestedFile(const std::string& file, const Size& container) {
    if (!m_context) {
        Log::format("Layout %s: no read under way to nest it in", file.c_str());
        return nullptr;
    }
    // The file's own read, or FileUtils, has logged why it failed.
    NodeLoader* rootLoader = nullptr;
    std::string error;
    return readNested(file, container, rootLoader, error);
}

// The view points into the XML document and holds only while the property is being handled; copy
// the text to keep it. No current property, no such attribute and an empty value all give an empty
// view.
std::string_view LayoutReader::currentAttribute(const char* attribute) const {
    if (!m_currentProperty) return {};
    const char* v = m_currentProperty->Attribute(attribute);
    return v ? std::string_view(v) : std::string_view();
}

// With a sheet, file is the name of a frame in it; without one, it is a picture whose full area
// becomes a new frame. Null means nothing was found, and the caller decides whether that is an
// error.
SpriteFrame* LayoutReader::spriteFrameFor(const std::string& sheet, const std::string& file) {
    auto& frames = SpriteFrameCache::instance();
    if (!sheet.empty()) {
        if (!hasLoadedSpriteSheet(sheet)) {
            frames.addSpriteFramesWithFile(sheet);
            // Noting the sheet lets later frames from it skip the loading.
            addLoadedSpriteSheet(sheet);
        }
        return frames.hasSpriteFrame(file) ? frames.spriteFrameByName(file) : nullptr;
    }
    if (file.empty() || !FileUtils::instance().isFileExist(file)) return nullptr;
    Texture* texture = TextureCache::instance().addImage(file);
    return texture ? SpriteFrame::create(texture, Rect(Point{}, texture->getContentSize())) : nullptr;
}

// Walks through all the recorded pairs, while isAnimated looks up a single pair directly. The node
// pointer serves as a key and is not dereferenced.
std::set<std::string> LayoutReader::getAnimatedProperties(const Node* node) const {
    std::set<std::string> names;
    for (const auto& [n, property] : m_animated) {
        if (n == node) names.insert(property);
    }
    return names;
}

bool LayoutReader::isAnimated(const Node* node, const std::string& property) const {
    return m_animated.count({node, property}) != 0;
}

} // namespace engine
