/*
 * Builds a Box2D body for a sprite from the property list entry of its frame and ties the two
 * together. The entry's "body" dictionary is retained, and createBody turns it into a body with
 * fixtures in the current world, logging and skipping values Box2D could not take. While a body
 * exists, setPosition and setRotation move it as well, the drawing setters change the sprite
 * alone, and nodeToParentTransform takes its place and angle from the body. createBody sets
 * m_world and m_body; destroyBody and onWorldDestruction clear both.
 */
#include "framework/physics/PhysicalSprite.h"

#include "core/log/qvLog.h"
#include "nqs/services/CMService.h"

#include <box2d/box2d.h>
#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/GeometryText.h>
#include <engine/String.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

// The number and flag readers below go through here, so a missing dictionary or value becomes 0 or
// false instead of a null access. Where absence must mean something else, the caller has to test
// hasKey first.
const engine::String* text(const engine::Dictionary* dictionary, const std::string& key) {
    return dictionary == nullptr ? nullptr : dictionary->valueForKey(key);
}
int intOf(const engine::Dictionary* d, const std::string& key) {
    const engine::String* value = text(d, key);
    return value == nullptr ? 0 : value->intValue();
}
float floatOf(const engine::Dictionary* d, const std::string& key) {
    const engine::String* value = text(d, key);
    return value == nullptr ? 0.0f : value->floatValue();
}
bool boolOf(const engine::Dictionary* d, const std::string& key) {
    const engine::String* value = text(d, key);
    return value != nullptr && value->boolValue();
}
// Box2D cannot hull points that nearly coincide or lie on one line.
bool isDegenerate(const std::vector<b2Vec2>& vertices) {
    // Points closer than half the slop count as one: with a slop of 0.005 m that is 0.0025 m.
    const float weld = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> distinct;
    for (const b2Vec2& v : vertices) {
        bool near = false;
        for (const b2Vec2& d : distinct) near = near || b2DistanceSquared(v, d) < weld * weld;
        if (!near) distinct.push_back(v);
    }
    if (distinct.size() < 3) return true;
    float area = 0;
    // A fan of triangles from the first distinct point. Each cross product is twice a signed
    // triangle area, so the sum is twice the polygon's: a unit square gives 1 + 1 = 2, three
    // points on a line give 0.
    for (std::size_t i = 1; i + 1 < distinct.size(); ++i)
        area += b2Cross(distinct[i] - distinct[0], distinct[i + 1] - distinct[0]);
    return std::fabs(area) < 4 * weld * weld;
}

// Limits on what a body file may hand to Box2D, which asserts (ending the
// app) or turns positions into NaN on numbers it cannot hold.
//
// The longest length, in metres (a coordinate, a radius, an offset, a
// position). The games' worlds are a screen wide: at 32 points per metre a
// 1024 x 768 window is 32 x 24 m. At 1e4 m a float still resolves a
// millimetre, finer than Box2D's 5 mm contact slop; further out contacts stop
// resolving, and Box2D's squared lengths head for overflow.
constexpr float kMaxMetres = 1e4f;
// The largest density, friction, restitution and gravity scale (either
// sign). Box2D's own values are near 0 to 1; a million keeps every product
// it forms from them (masses times speeds, mixed friction, bounce speeds)
// decades below float overflow, which a density or restitution of 1e38
// reaches within a second.
constexpr float kMaxFactor = 1e6f;
// A body's inertia about its centre of mass, as a share of its inertia
// about its origin, below which Box2D's float sums may cancel to nothing
// and it asserts: shapes small against their distance from the origin.
constexpr double kMinCentralInertia = 1e-4;

bool withinMetres(float metres) { return std::isfinite(metres) && std::fabs(metres) <= kMaxMetres; }
bool isFactor(float value) { return value >= 0 && value <= kMaxFactor; } // false for NaN
// A sprite's position (points) and rotation (degrees) Box2D can take.
bool isPlaceForBody(const engine::Point& point, float degrees, float ratio) {
    // The angle only has to be finite, while the coordinates are limited after conversion: at a
    // ratio of 32 the limit is 320000 points either way.
    return withinMetres(point.x / ratio) && withinMetres(point.y / ratio) && std::isfinite(degrees);
}

// A circle's offset text in metres, (x / ratio / scale, y / ratio / scale),
// not flipped; false when it is not a point or out of reach.
bool offsetOf(const engine::Object* item, float scale, float ratio, b2Vec2& out) {
    auto* pointText = dynamic_cast<const engine::String*>(item);
    engine::Point point;
    if (pointText == nullptr || !engine::parsePoint(pointText->text(), point)) return false;
    // A coordinate of 64 at a ratio of 32 and a scale of 2 gives 1 m. out is written even when the
    // limit then refuses it, so it must not be used after false.
    out.Set(point.x / ratio / scale, point.y / ratio / scale);
    return withinMetres(out.x) && withinMetres(out.y);
}
std::string describe(const engine::Object* item) {
    auto* pointText = dynamic_cast<const engine::String*>(item);
    return pointText != nullptr ? pointText->text() : std::string("(not text)");
}

// After every fixture with mass, Box2D sums the fixtures' inertia about the
// body's origin and takes the mass times the squared distance to the centre
// of mass back off; when rounding is all that is left it asserts. Checked
// whatever the body's type: a static body gets the same sums once it is
// made dynamic.
bool leavesInertia(const b2Body& body, const b2Shape& shape, float density) {
    if (!(density > 0)) return true; // no mass: Box2D does not redo the sums
    // Summed in double so that this check does not itself lose the small difference it looks for.
    double mass = 0, momentX = 0, momentY = 0, inertia = 0;
    auto add = [&](const b2MassData& part) {
        mass += part.mass;
        momentX += static_cast<double>(part.mass) * part.center.x;
        momentY += static_cast<double>(part.mass) * part.center.y;
        inertia += part.I;
    };
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        if (fixture->GetDensity() == 0) continue;
        b2MassData part;
        fixture->GetMassData(&part);
        add(part);
    }
    b2MassData part;
    shape.ComputeMass(&part, density);
    add(part);
    if (!(mass > 0) || !(inertia > 0)) return true; // Box2D leaves such a body without rotation
    // The mass times the squared distance of its centre from the origin, written with the summed
    // moments. A lone circle of radius 0.01 m placed 1 m out keeps about 0.00005 of its inertia,
    // under the 0.0001 share, and is refused; at radius 0.02 m it keeps about 0.0002 and passes.
    const double offCentre = (momentX * momentX + momentY * momentY) / mass;
    return inertia - offCentre >= kMinCentralInertia * inertia;
}

// A channel of the file, cut to a whole number within 0 to 255.
std::uint8_t byteOf(float value) {
    // The negated test also sends NaN to 0, because converting NaN or an out-of-range float to a
    // byte is undefined. 127.9 becomes 127 and 300 becomes 255.
    if (!(value > 0)) return 0;
    return static_cast<std::uint8_t>(std::min(value, 255.0f));
}

float contentScale() { return engine::Director::instance().getContentScaleFactor(); }

} // namespace

// A failed init gives up the creator's reference at once. On success the caller gets an
// autoreleased sprite and must retain it to keep it.
PhysicalSprite* PhysicalSprite::spriteWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new PhysicalSprite();
    if (!sprite->initWithSpriteFrameName(frameName)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

PhysicalSprite* PhysicalSprite::spriteWithSpriteFrameNameAndFile(const std::string& frameName,
                                                                 const std::string& file) {
    auto* sprite = new PhysicalSprite();
    if (!sprite->initWithSpriteFrameNameAndFile(frameName, file)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

PhysicalSprite::~PhysicalSprite() {
    // The body goes first, since its user data points at this object.
    destroyBody();
    engine::safeRelease(m_bodyDescription);
}

bool PhysicalSprite::initWithSpriteFrameName(const std::string& frameName) {
    // Only the last extension is replaced: "crate.big.png" looks for "crate.big.plist", and a name
    // without a dot just gains ".plist".
    const auto dot = frameName.rfind('.');
    const std::string file = (dot == std::string::npos ? frameName : frameName.substr(0, dot)) + ".plist";
    return initWithSpriteFrameNameAndFile(frameName, file);
}

// Fails when the frame or the body file cannot be found. A file without an entry for the frame
// still succeeds and leaves a plain sprite with no body.
bool PhysicalSprite::initWithSpriteFrameNameAndFile(const std::string& frameName, const std::string& file) {
    if (!engine::Sprite::initWithSpriteFrameName(frameName)) return false;
    m_body = nullptr;
    const std::string path = NQS::CMService::lookForFile(file);
    if (path.empty()) {
        qvLog(QvLogLevel::Error, "QV", "PhysicalSprite: body file %s not found", file.c_str());
        return false;
    }
    engine::Dictionary* root = engine::Dictionary::createWithContentsOfFile(path);
    auto* frames = root == nullptr ? nullptr : dynamic_cast<engine::Dictionary*>(root->objectForKey("frames"));
    auto* entry = frames == nullptr ? nullptr : dynamic_cast<engine::Dictionary*>(frames->objectForKey(frameName));
    if (entry == nullptr) return true;
    if (entry->hasKey("tag")) setTag(intOf(entry, "tag"));
    if (const engine::String* tint = text(entry, "tint")) {
        // A rectangle serves as four channels: x 255, y 128, width 0 and height 200 give the
        // colour (255, 128, 0) at opacity 200.
        const engine::Rect colour = engine::rectFromString(tint->text());
        setColor(engine::Color3B{byteOf(colour.origin.x), byteOf(colour.origin.y), byteOf(colour.size.width)});
        setOpacity(byteOf(colour.size.height));
    }
    if (auto* body = dynamic_cast<engine::Dictionary*>(entry->objectForKey("body"))) {
        // Retained to outlive the parsed file, and kept even if there is no world yet, so
        // createBody can be called again later.
        engine::assignRetained(m_bodyDescription, body);
        createBody();
    }
    return true;
}

float PhysicalSprite::ratio() const { return m_world != nullptr ? m_world->getRatio() : 32.0f; }

// Negating y mirrors the outline and so turns its winding round; walking the points backwards
// restores it. At scale 1 and ratio 32, (0,0), (32,0), (32,32) become (1,-1), (1,0), (0,0),
// counter-clockwise before and after.
std::vector<b2Vec2> PhysicalSprite::polygonVertices(const std::vector<engine::Point>& points, float scale,
                                                    float ratio) {
    std::vector<b2Vec2> vertices;
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        vertices.emplace_back(it->x / scale / ratio, -(it->y / scale) / ratio);
    }
    return vertices;
}

void PhysicalSprite::createBody() {
    PhysicalWorld* world = PhysicalWorldDirector::sharedDirector()->getWorld();
    // Without a world or a description nothing changes, and an existing body stays. Past this
    // point the old body is gone, so a refusal below leaves the sprite without one.
    if (world == nullptr || m_bodyDescription == nullptr) return;
    destroyBody();
    const engine::Dictionary* d = m_bodyDescription;
    const int type = intOf(d, "type");
    // Type 3 asks for no body and is not an error. 0, 1 and 2 are Box2D's own static, kinematic
    // and dynamic values, which is why the type can be cast directly further down.
    if (type == 3) return;
    if (type < 0 || type > 2) {
        qvLog(QvLogLevel::Error, "QV", "PhysicalSprite: body type %d unknown", type);
        return;
    }
    const float gravityScale = floatOf(d, "gravityScale");
    // Written as a negated comparison so that NaN is refused too.
    if (!(std::fabs(gravityScale) <= kMaxFactor)) {
        qvLog(QvLogLevel::Error, "QV", "PhysicalSprite: a body of gravity scale %g is skipped (-%g to %g)",
              static_cast<double>(gravityScale), static_cast<double>(kMaxFactor), static_cast<double>(kMaxFactor));
        return;
    }
    if (!isPlaceForBody(getPosition(), getRotation(), world->getRatio())) {
        qvLog(QvLogLevel::Error, "QV",
              "PhysicalSprite: a body at (%g, %g) points turned %g degrees is skipped (finite, within %g m)",
              static_cast<double>(getPosition().x), static_cast<double>(getPosition().y),
              static_cast<double>(getRotation()), static_cast<double>(kMaxMetres));
        return;
    }
    // Set before ratio(), which would otherwise answer with its fallback of 32, and after the
    // checks, so a refused body leaves no world behind.
    m_world = world;
    const float r = ratio();
    b2BodyDef definition;
    definition.type = static_cast<b2BodyType>(type);
    definition.position.Set(getPosition().x / r, getPosition().y / r);
    // The sprite turns clockwise in degrees, Box2D counter-clockwise in radians: 90 degrees
    // becomes about -1.571.
    definition.angle = -getRotation() * kPi / 180.0f;
    definition.allowSleep = true;
    definition.awake = true;
    definition.enabled = true;
    definition.bullet = false;
    definition.fixedRotation = false;
    definition.gravityScale = 1.0f;
    // The cast to the interface comes first because its address inside this object may differ from
    // this. Code that reads the pointer must cast it back to the same interface type.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<PhysicalObjectInterface*>(this));
    m_body = world->addBody(definition, PhysicalWorld::none);

    // From here the file's values replace the definition's, and a flag left out reads as false:
    // without "active" the body is disabled. "awake" is applied after "sleep" because forbidding
    // sleep wakes a body in Box2D, so "awake" has the last word.
    m_body->SetFixedRotation(boolOf(d, "fixed"));
    m_body->SetGravityScale(gravityScale);
    const bool sleep = boolOf(d, "sleep");
    m_body->SetSleepingAllowed(sleep);
    if (!sleep) m_body->SetAwake(true);
    m_body->SetBullet(boolOf(d, "bullet"));
    m_body->SetAwake(boolOf(d, "awake"));
    m_body->SetEnabled(boolOf(d, "active"));

    const float scale = contentScale();
    auto* shapes = dynamic_cast<engine::Array*>(d->objectForKey("shapes"));
    if (shapes == nullptr) return;
    for (engine::Object* item : *shapes) {
        auto* shape = dynamic_cast<engine::Dictionary*>(item);
        if (shape == nullptr) continue;
        b2FixtureDef fixture;
        fixture.density = floatOf(shape, "density");
        fixture.friction = floatOf(shape, "friction");
        fixture.restitution = floatOf(shape, "restitution");
        bool usable = true;
        // One factor out of range refuses the whole shape. The usable flag carries that out of
        // this inner loop, where a continue would only go on to the next factor.
        for (const auto& [key, value] : {std::pair<const char*, float>{"density", fixture.density},
                                         {"friction", fixture.friction},
                                         {"restitution", fixture.restitution}}) {
            if (isFactor(value)) continue;
            qvLog(QvLogLevel::Error, "QV", "PhysicalSprite: a shape of %s %g is skipped (0 to %g)", key,
                  static_cast<double>(value), static_cast<double>(kMaxFactor));
            usable = false;
            break;
        }
        if (!usable) continue;
        fixture.isSensor = boolOf(shape, "sensor");
        // Both keys are needed for a custom filter; with only one, the shape falls back to
        // category 1 and a mask that meets every category. The casts keep the low 16 bits, so -1
        // gives 0xFFFF.
        if (shape->hasKey("category") && shape->hasKey("mask")) {
            fixture.filter.categoryBits = static_cast<uint16>(intOf(shape, "category"));
            fixture.filter.maskBits = static_cast<uint16>(intOf(shape, "mask"));
        } else {
            fixture.filter.categoryBits = 1;
            fixture.filter.maskBits = 0xFFFF;
        }
        fixture.filter.groupIndex = 0;
        if (intOf(shape, "type") == 2) {
            b2CircleShape circle;
            // The file's value is halved: 64 at a ratio of 32 and a scale of 1 gives a radius of 1
            // m, and at a scale of 2 it gives 0.5 m.
            circle.m_radius = floatOf(shape, "radius") * 0.5f / r / scale;
            if (!(circle.m_radius > 0 && circle.m_radius <= kMaxMetres)) {
                qvLog(QvLogLevel::Error, "QV",
                      "PhysicalSprite: a circle of radius %g m is skipped (above 0, up to %g m)",
                      static_cast<double>(circle.m_radius), static_cast<double>(kMaxMetres));
                continue;
            }
            const engine::Object* offset = shape->objectForKey("circleOffset");
            // A missing offset leaves the centre on the body's origin; one that is present but
            // unreadable or too far away refuses the circle.
            if (offset != nullptr && !offsetOf(offset, scale, r, circle.m_p)) {
                qvLog(QvLogLevel::Error, "QV", "PhysicalSprite: a circle at offset %s is skipped (a point within %g m)",
                      describe(offset).c_str(), static_cast<double>(kMaxMetres));
                continue;
            }
            // Has to come before CreateFixture, which redoes the mass sums of a dynamic body. It
            // counts the fixtures already attached, so the order of shapes in the file can decide
            // which one is refused.
            if (!leavesInertia(*m_body, circle, fixture.density)) {
                qvLog(QvLogLevel::Error, "QV",
                      "PhysicalSprite: a circle too small for its distance from the body's origin is skipped");
                continue;
            }
            fixture.shape = &circle;
            // Box2D clones the shape here, so the local circle may go out of scope afterwards.
            m_body->CreateFixture(&fixture);
            continue;
        }
        // A shape of another type than 2 is a list of polygons, each becoming its own fixture with
        // the density, filter and other settings above. A bad polygon is skipped alone and the
        // rest are still built.
        auto* polygons = dynamic_cast<engine::Array*>(shape->objectForKey("fixtures"));
        if (polygons == nullptr) continue;
        for (engine::Object* polygonItem : *polygons) {
            auto* polygon = dynamic_cast<engine::Array*>(polygonItem);
            if (polygon == nullptr) continue;
            std::vector<engine::Point> points;
            // The first vertex that cannot be used, kept for the log line; once it is set, the
            // conversion and range steps are passed over.
            const engine::Object* refused = nullptr;
            for (engine::Object* vertexItem : *polygon) {
                auto* pointText = dynamic_cast<engine::String*>(vertexItem);
                engine::Point point;
                if (pointText == nullptr || !engine::parsePoint(pointText->text(), point)) {
                    refused = vertexItem;
                    break;
                }
                points.push_back(point);
            }
            std::vector<b2Vec2> vertices;
            if (refused == nullptr) vertices = polygonVertices(points, scale, r);
            for (std::size_t i = 0; i < vertices.size() && refused == nullptr; ++i) {
                // In a polygon of 4, vertex 0 came from the file's entry 3, so the log quotes the
                // text as it stands in the file.
                if (!withinMetres(vertices[i].x) || !withinMetres(vertices[i].y))
                    refused = polygon->objectAtIndex(vertices.size() - 1 - i); // the order is reversed
            }
            if (refused != nullptr) {
                qvLog(QvLogLevel::Error, "QV",
                      "PhysicalSprite: a polygon with vertex %s is skipped (a point within %g m)",
                      describe(refused).c_str(), static_cast<double>(kMaxMetres));
                continue;
            }
            // Set asserts on a count outside this range, so the check must come before it.
            if (vertices.size() < 3 || vertices.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
                qvLog(QvLogLevel::Error, "QV", "PhysicalSprite: a polygon of %zu vertices is skipped (3 to %d)",
                      vertices.size(), b2_maxPolygonVertices);
                continue;
            }
            if (isDegenerate(vertices)) {
                qvLog(QvLogLevel::Error, "QV", "PhysicalSprite: a polygon without area is skipped");
                continue;
            }
            b2PolygonShape box;
            // Set builds the convex hull of the points, so a concave outline is filled out.
            box.Set(vertices.data(), static_cast<int32>(vertices.size()));
            if (!leavesInertia(*m_body, box, fixture.density)) {
                qvLog(QvLogLevel::Error, "QV",
                      "PhysicalSprite: a polygon too small for its distance from the body's origin is skipped");
                continue;
            }
            fixture.shape = &box;
            m_body->CreateFixture(&fixture);
        }
    }
}

void PhysicalSprite::destroyBody() {
    // With no body this does nothing, so repeated calls are harmless. Clearing m_world also
    // returns ratio() to its fallback.
    if (m_body != nullptr && m_world != nullptr) m_world->removeBody(m_body);
    m_body = nullptr;
    m_world = nullptr;
}

// Forgets the body without calling removeBody, so that a later destroyBody or the destructor does
// not reach for a world that is gone.
void PhysicalSprite::onWorldDestruction() {
    m_body = nullptr;
    m_world = nullptr;
}

// The sprite takes the new place first, then the body is moved there with the sprite's current
// rotation. setRotation does the same with the two roles swapped.
void PhysicalSprite::setPosition(const engine::Point& point) {
    engine::Sprite::setPosition(point);
    if (m_body != nullptr) moveBody(point, getRotation());
}

void PhysicalSprite::setRotation(float degrees) {
    engine::Sprite::setRotation(degrees);
    if (m_body != nullptr) moveBody(getPosition(), degrees);
}

void PhysicalSprite::moveBody(const engine::Point& point, float degrees) {
    const float r = ratio();
    // On refusal the sprite keeps the new values while the body stays where it was, and drawing
    // follows the body.
    if (!isPlaceForBody(point, degrees, r)) {
        qvLog(QvLogLevel::Error, "QV",
              "PhysicalSprite: the body is not moved to (%g, %g) points turned %g degrees (finite, within %g m)",
              static_cast<double>(point.x), static_cast<double>(point.y), static_cast<double>(degrees),
              static_cast<double>(kMaxMetres));
        return;
    }
    m_body->SetTransform(b2Vec2(point.x / r, point.y / r), -degrees * kPi / 180.0f);
}

// Calls the base setter directly, because this class's own setPosition would move the body as
// well. setDrawingRotation does likewise.
void PhysicalSprite::setDrawingPosition(float x, float y) { engine::Sprite::setPosition(engine::Point{x, y}); }

// Undoes the sign and unit change made for the body: an angle of 1.5708 radians becomes about -90
// degrees.
void PhysicalSprite::setDrawingRotation(float radians) { engine::Sprite::setRotation(-(radians * 57.29578f)); }

void PhysicalSprite::applyLinearImpulse(const engine::Point& point, const engine::Point& impulse) {
    if (m_body == nullptr) return;
    const float r = ratio();
    // point is measured from the body's origin and turns with the body, while impulse keeps its
    // world direction. Both are divided by the ratio, so an impulse of 64 at a ratio of 32 acts as
    // 2, and the last argument wakes a sleeping body.
    m_body->ApplyLinearImpulse(b2Vec2(impulse.x / r, impulse.y / r),
                               m_body->GetWorldPoint(b2Vec2(point.x / r, point.y / r)), true);
}

// With a body, the matrix holds only the body's rotation and position, so the sprite's own scale
// and skew play no part in it. Without one, the ordinary sprite transform applies.
engine::AffineTransform PhysicalSprite::nodeToParentTransform() const {
    if (m_body == nullptr) return engine::Sprite::nodeToParentTransform();
    const float r = ratio();
    const b2Vec2 position = m_body->GetPosition();
    float x = r * position.x;
    float y = r * position.y;
    const engine::Size size = getContentSize();
    const engine::Point anchor{getAnchorPoint().x * size.width, getAnchorPoint().y * size.height};
    // Here the position stands for the lower left corner, so the anchor is added first to cancel
    // the shift below; at angle 0 the two cancel exactly.
    if (isIgnoreAnchorPointForPosition()) {
        x += anchor.x;
        y += anchor.y;
    }
    const float c = std::cos(m_body->GetAngle());
    const float s = std::sin(m_body->GetAngle());
    // Moves from the anchor to the node's corner along the turned axes. A 64 x 32 sprite anchored
    // at its middle, with the body at (2, 1) m, ratio 32 and angle 0, goes from (64, 32) to (32,
    // 16).
    if (anchor.x != 0 || anchor.y != 0) {
        x += c * -anchor.x - s * -anchor.y;
        y += s * -anchor.x + c * -anchor.y;
    }
    engine::AffineTransform transform;
    transform.a = c;
    transform.b = s;
    transform.c = -s;
    transform.d = c;
    transform.tx = x;
    transform.ty = y;
    return transform;
}
