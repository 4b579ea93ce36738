/*
 * A sprite is configured once from a template, then driven by action sequences whose callbacks
 * move it from hop to landing, flight and arrival. Touches, the room-change notification and a
 * zero size all end in collect, which lets only the first caller through. The influence reaches
 * the model from endFlight or, if the sprite leaves the stage earlier, from onExit; the arrived
 * and applied flags keep these two from paying twice. Live sprites share a static set, used to
 * space out landing points and to stagger a sweep.
 */
#include "screens/nodes/InfluenceSprite.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "framework/helpers/NodeHelpers.h"
#include "framework/sprites/NQSprite.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/Dictionary.h>
#include <engine/EaseActions.h>
#include <engine/InstantActions.h>
#include <engine/LabelBMFont.h>
#include <engine/MoveActions.h>
#include <engine/String.h>
#include <engine/TransformActions.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

std::set<InfluenceSprite*> InfluenceSprite::m_influenceSprites;
bool InfluenceSprite::m_ignoreTouch = false;

namespace {

const char* const kAlertTitle = "ERROR in InfluenceSprtie";
const char* const kAlertMessage = "Influence Sprite must have a valid property";
// Draws of a landing point before the last one is kept whatever it touches.
const int kLandingDraws = 499;

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::screens, "InfluenceSprite",
                                        [] { InfluenceSprite::resetForTests(); });

// A missing property and an empty one both read as an empty string.
std::string stringProperty(const engine::CCBDynamicProperties& store, const std::string& name) {
    engine::String* value = store.getCCStringProperty(name);
    return value != nullptr ? value->text() : std::string();
}

// "rrggbb"; false for anything else.
bool parseColor(const std::string& text, engine::Color3B& out) {
    // The check comes first because strtoul would accept shorter text, a sign or a valid prefix.
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(c) != 0; })) {
        return false;
    }
    // "ff8000" becomes 0xff8000: the shift by 16 gives 255, the shift by 8 gives 0xff80, cut by
    // the cast to 128, and the last byte is 0.
    const unsigned long value = std::strtoul(text.c_str(), nullptr, 16);
    out = engine::Color3B(static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                          static_cast<std::uint8_t>(value));
    return true;
}

// The squash of a landing or a wobble, and the return to the resting scale.
engine::FiniteTimeAction* squash() { return engine::EaseInOut::create(engine::ScaleBy::create(0.3f, 1.15f, 0.85f), 2); }
// The squash scales relative to the current size, but this returns to absolute values, so repeated
// wobbles do not add up to a drift in size.
engine::FiniteTimeAction* unsquash(float scaleX, float scaleY) {
    return engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, scaleX, scaleY));
}

} // namespace

// ---- Building --------------------------------------------------------------------------------

InfluenceSprite* InfluenceSprite::create(NQSprite* templateSprite, engine::Node* from, engine::Node* landingArea,
                                         int influenceId, const std::string& influenceeId, int value, int sizeType,
                                         engine::Node* labelParent, float delay) {
    if (templateSprite == nullptr || from == nullptr || landingArea == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "InfluenceSprite: no %s for the influence %d of %s\n",
              templateSprite == nullptr ? "template" : (from == nullptr ? "departure node" : "landing area"),
              influenceId, influenceeId.c_str());
        return nullptr;
    }
    return engine::createAutoreleased(new InfluenceSprite(), [&](InfluenceSprite& sprite) {
        return sprite.initFromTemplate(templateSprite, from, landingArea, influenceId, influenceeId, value, sizeType,
                                       labelParent, delay);
    });
}

float InfluenceSprite::sizeFactor(int sizeType) {
    switch (sizeType) {
    case 0:
        return 0.0f;
    case 1:
        return 0.5f;
    case 2:
        return 0.75f;
    default:
        return 1.0f;
    }
}

// The order matters: the scale must be set before the landing point is chosen, since the spacing
// uses the scaled width, and the sprite joins the live set only once its own landing point is
// known.
bool InfluenceSprite::initFromTemplate(NQSprite* templateSprite, engine::Node* from, engine::Node* landingArea,
                                       int influenceId, const std::string& influenceeId, int value, int sizeType,
                                       engine::Node* labelParent, float delay) {
    // The template's own region of its texture, so an icon cut from a sheet
    // looks like the icon.
    if (!initWithTexture(templateSprite->getTexture(), templateSprite->getTextureRect(),
                         templateSprite->isTextureRectRotated())) {
        qvLog(QvLogLevel::Error, "QV", "InfluenceSprite: the template gives no texture for the influence %d of %s\n",
              influenceId, influenceeId.c_str());
        return false;
    }
    m_influenceId = influenceId;
    m_influenceeId = influenceeId;
    m_value = value;
    // The id is kept in place of a pointer, so a label parent destroyed before the collection is
    // looked up and not found, rather than used after its end.
    m_labelParentId = labelParent != nullptr ? labelParent->objectId() : 0;
    m_delay = delay;
    setVisible(false);

    // Where it pops out: the departure node's place, in the space the
    // landing area (and so this sprite) lives in.
    engine::Node* fromParent = from->getParent();
    // A node's position is in its parent's space, so the parent converts it to world space; a node
    // without a parent is taken to be in world space already.
    const engine::Point world =
        fromParent != nullptr ? fromParent->convertToWorldSpace(from->getPosition()) : from->getPosition();
    engine::Node* areaParent = landingArea->getParent();
    setPosition(areaParent != nullptr ? areaParent->convertToNodeSpace(world) : world);
    setAnchorPoint(engine::Point(0.5f, 0.5f));

    // Where it flies: the template's anchor, in its root view's space.
    const engine::Size& size = templateSprite->getContentSize();
    const engine::Point& anchor = templateSprite->getAnchorPoint();
    // The anchor is a fraction of the content size: a 40 by 20 icon anchored at (0.5, 0.5) gives
    // the local point (20, 10).
    const engine::Point target =
        templateSprite->convertToWorldSpace(engine::Point(size.width * anchor.x, size.height * anchor.y));
    NQLayer* root = NQLayer::getRootView(templateSprite);
    m_targetPoint = root != nullptr ? root->convertToNodeSpace(target) : target;

    // The factor multiplies the template's own scale: an icon at 0.8 with size type 1 gives 0.4.
    // Size type 0 gives a zero scale, which startHop and collect take as invisible.
    const float factor = sizeFactor(sizeType);
    m_targetScaleX = templateSprite->getScaleX() * factor;
    m_targetScaleY = templateSprite->getScaleY() * factor;
    setScaleX(m_targetScaleX);
    setScaleY(m_targetScaleY);

    m_flySound = requiredFile(templateSprite, "flySound");
    m_collectSound = requiredFile(templateSprite, "collectSound");
    m_particleFile = requiredFile(templateSprite, "particle");
    // Unlike the sounds and the particles, the font is optional: without it no alert is shown and
    // no label is made.
    if (templateSprite->hasProperty("bmFontFile")) {
        m_labelFontFile = NQS::CMService::lookForFile(stringProperty(*templateSprite, "bmFontFile"));
    }
    m_labelScale = templateSprite->getFloatProperty("bmFontScale");
    if (templateSprite->hasProperty("bmFontColor")) {
        const std::string color = stringProperty(*templateSprite, "bmFontColor");
        // parseColor leaves its output alone on failure, so the member keeps its initial white.
        if (!parseColor(color, m_labelColor)) {
            qvLog(QvLogLevel::Error, "QV", "InfluenceSprite: bmFontColor \"%s\" is not six hex digits; white\n",
                  color.c_str());
        }
    }
    m_labelPostfix = stringProperty(*templateSprite, "bmFontPostfix");

    m_landingPoint = chooseLandingPoint(landingArea);
    m_influenceSprites.insert(this);
    m_locationChanged = NQS::NotificationCenter::m_sharedInstance.observe(
        "locationChanged", this, [this](const std::string&, const NQS::NotificationData&) { onLocationChanged(); });

    if (templateSprite->hasProperty("animationName")) {
        // The wobble is given up as soon as the property exists, even when no controller is found
        // to run the animation.
        m_idleWobble = false;
        if (NQViewController* controller = NQLayer::getRootViewController(templateSprite)) {
            controller->runAnimation(stringProperty(*templateSprite, "animationName"), this);
        }
    }
    return true;
}

// The set holds plain pointers, so a sprite must leave it before its memory goes. Erasing one that
// never joined, after a failed build, does nothing.
InfluenceSprite::~InfluenceSprite() {
    m_influenceSprites.erase(this);
    engine::safeRelease(m_label);
}

// An empty result does not stop the building: the sprite then goes without that sound or those
// particles.
std::string InfluenceSprite::requiredFile(NQSprite* templateSprite, const std::string& property) {
    if (!templateSprite->hasProperty(property)) {
        qv_alert_user(kAlertTitle, std::string(kAlertMessage) + " - missing property " + property);
        return "";
    }
    const std::string name = stringProperty(*templateSprite, property);
    const std::string path = NQS::CMService::lookForFile(name);
    if (path.empty()) {
        qv_alert_user(kAlertTitle, std::string(kAlertMessage) + " - invalid file name (" + name + ") in property (" +
                                       property + ")");
    }
    return path;
}

// Draws random points until one is far enough from the landing points of the other live sprites. A
// collected sprite keeps its place reserved until it is destroyed.
engine::Point InfluenceSprite::chooseLandingPoint(engine::Node* landingArea) const {
    const engine::Rect area = landingArea->boundingBox();
    // Whole points; an area less than a point across gives its edge.
    const int width = static_cast<int>(area.size.width);
    const int height = static_cast<int>(area.size.height);
    const float ownWidth = boundingBox().size.width;
    engine::Point point;
    for (int draw = 0; draw < kLandingDraws; ++draw) {
        const int dx = getRandomIntInRange(0, width);
        const int dy = getRandomIntInRange(0, height);
        point = engine::Point(area.origin.x + static_cast<float>(dx), area.origin.y + static_cast<float>(dy));
        const bool fits =
            std::none_of(m_influenceSprites.begin(), m_influenceSprites.end(), [&](InfluenceSprite* other) {
                if (other == this) return false;
                // The wider of the two sprites sets the gap: widths of 40 and 60 need their
                // landing points at least 60 apart. Landing points are compared, not current
                // positions, so sprites still waiting or hopping count too.
                const float distance = std::max(ownWidth, other->boundingBox().size.width);
                return (point - other->m_landingPoint).length() < distance;
            });
        if (fits) break;
    }
    return point;
}

// ---- Stage -----------------------------------------------------------------------------------

void InfluenceSprite::onEnter() {
    engine::Sprite::onEnter();
    if (NQViewController* controller = NQLayer::getRootViewController(this)) controller->registerTouchableNode(this);
    if (!m_hopStarted) {
        // The flag outlives a stage exit, so entering again registers the sprite but does not
        // replay the hop.
        m_hopStarted = true;
        startHop();
    }
}

void InfluenceSprite::onExit() {
    // Still linked to the screen here: the parent's link goes after the exit.
    if (NQViewController* controller = NQLayer::getRootViewController(this)) {
        controller->unregisterTouchableNode(this);
        controller->unregisterNodeTouchObserver(this);
        // Nothing else would apply a reward taken off the stage mid-way.
        if (!m_arrived) {
            // This also covers a sprite that was never collected. Setting the flag first keeps a
            // second exit from coming back here.
            m_arrived = true;
            applyInfluence(controller);
        }
    }
    engine::Sprite::onExit();
}

void InfluenceSprite::startHop() {
    // A zero-size sprite skips its start delay and the landing. It still runs the unseen flight,
    // so its influence is applied about 0.4 s after it enters the stage.
    if (getScaleX() == 0 && getScaleY() == 0) {
        collect(0, false);
        return;
    }
    const float jumpHeight = yPercentageToPoint(static_cast<float>(getRandomIntInRange(10, 21)), true);
    // The sprite counts as landed only after the last step, so touches during the wait, the jump
    // and the squash do nothing.
    runAction(engine::Sequence::create({
        engine::Delay::create(m_delay),
        engine::Show::create(),
        engine::Spawn::create({
            engine::Call::create([this] { playSound(m_flySound); }),
            engine::JumpTo::create(0.5f, m_landingPoint, jumpHeight, 1),
        }),
        squash(),
        unsquash(m_targetScaleX, m_targetScaleY),
        engine::Call::create([this] { markLanded(); }),
    }));
    if (m_idleWobble) {
        // A draw of 35 gives 3.5 s. It is drawn once per sprite, so each keeps its own steady
        // rhythm and neighbours seldom wobble together. The wait runs from the start of the hop
        // sequence, not from the landing.
        const float wait = static_cast<float>(getRandomIntInRange(30, 41)) / 10.0f;
        runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::Delay::create(wait),
            squash(),
            unsquash(m_targetScaleX, m_targetScaleY),
        })));
    }
}

// ---- Collecting ------------------------------------------------------------------------------

void InfluenceSprite::collect(float delay, bool withLabel) {
    // A touch during a sweep's delay, or a sweep during a flight, changes nothing: the first call
    // has fixed the delay and the label.
    if (m_collected) return;
    m_collected = true;
    // The hop and the endless wobble must stop, or they would go on moving and scaling the sprite
    // during its flight.
    stopAllActions();

    // The resting scale is tested, not the current one, which may be caught in the middle of a
    // squash.
    const bool shown = !(m_targetScaleX == 0 && m_targetScaleY == 0);
    if (shown && !m_particleFile.empty()) {
        const engine::Size& size = getContentSize();
        addParticles(m_particleFile, this, engine::Point(size.width / 2, size.height / 2));
    }
    // With a delay of 0.8 s the flight starts at 0.8, the influence is applied at 1.2 and the
    // sprite is destroyed at 6.2. The 5 s wait outlasts the label, whose longest effect takes 1.5
    // s from the start of the flight.
    runAction(engine::Sequence::create({
        engine::Delay::create(delay),
        engine::Spawn::create({
            engine::Call::create([this, shown] {
                if (shown) playSound(m_collectSound);
            }),
            engine::EaseIn::create(engine::MoveTo::create(0.4f, m_targetPoint), 2),
        }),
        engine::Call::create([this] { endFlight(); }),
        engine::Delay::create(5.0f),
        engine::Call::create([this] { destroy(); }),
    }));

    engine::Node* parent = labelParent();
    if (parent != nullptr && withLabel && m_value != 0 && !m_labelFontFile.empty()) {
        engine::LabelBMFont* label =
            engine::LabelBMFont::create("+" + std::to_string(m_value) + m_labelPostfix, m_labelFontFile);
        if (label != nullptr) {
            label->setColor(m_labelColor);
            label->setScale(m_labelScale);
            // The position is copied without conversion, so the label parent must share the space
            // of the sprite's parent for the label to start at the sprite.
            label->setPosition(getPosition());
            label->setVisible(false);
            label->runAction(engine::Sequence::create({
                engine::Delay::create(delay),
                engine::Show::create(),
                engine::Spawn::create({
                    engine::ScaleBy::create(1.0f, 1.2f),
                    engine::EaseOut::create(engine::MoveBy::create(1.0f, engine::Point(0, 100)), 2),
                    engine::FadeOut::create(1.5f),
                }),
            }));
            parent->addChild(label, 3001);
            // The reference keeps the label valid for destroy even if its parent has dropped it by
            // then.
            engine::assignRetained(m_label, label);
        }
    }
    // Sent for sweeps and invisible sprites as well; "Influence_Clicked" is sent only for touches.
    postAnalytics("Influence_Collected");
}

void InfluenceSprite::handleTouch(engine::Touch* touch) {
    if (touch == nullptr || !m_landed || m_ignoreTouch) return;
    const engine::Size& size = getContentSize();
    // The content rectangle is carried into world space, so the test follows the sprite's current
    // position and scale, and those of its parents.
    const engine::Rect box = nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
    if (!box.containsPoint(touch->getLocation())) return;
    // Tested before collect sets the flag, so further touches on a flying sprite are not counted
    // as clicks.
    if (!m_collected) postAnalytics("Influence_Clicked");
    collect(0, true);
}

void InfluenceSprite::endFlight() {
    // Set before the notification: if a listener removes the sprite, onExit sees the flag and
    // leaves the influence to the code below.
    m_arrived = true;
    // The arrival's listeners may take the sprite off the stage; the screen
    // that applies the influence is found first.
    NQViewController* controller = NQLayer::getRootViewController(this);
    engine::safeRetain(controller);
    // Held across the notification, since a listener that removes the sprite could otherwise
    // destroy it while this method runs.
    retain();
    // The name is built from the influencee: "coins" would post "coinsInfluenceArived". Listeners
    // must use exactly this spelling.
    NQLayer::notify(m_influenceeId + "InfluenceArived");
    if (controller != nullptr) {
        applyInfluence(controller);
        controller->unregisterNodeTouchObserver(this);
    }
    setVisible(false);
    // This may destroy the sprite, so no member is touched after it; the controller is a local
    // with its own reference.
    release();
    engine::safeRelease(controller);
}

void InfluenceSprite::applyInfluence(NQViewController* controller) {
    if (!m_applyOnArrival || m_influenceApplied) return;
    GameCharacterInterface* model = controller->getGameCharacter();
    if (model == nullptr) return;
    // Set only when a model is there to take the influence, and before the call, so that a removal
    // caused by the model cannot apply it again.
    m_influenceApplied = true;
    model->applyInfluence(m_influenceId);
}

void InfluenceSprite::destroy() {
    // The label hangs under another parent and would not go with the sprite. It is removed first
    // because removing the sprite may free it, and m_label with it.
    if (m_label != nullptr) m_label->removeFromParent(true);
    removeFromParent(true);
}

void InfluenceSprite::onLocationChanged() {
    const int live = static_cast<int>(m_influenceSprites.size());
    // The random part spreads the departures, the more so the more sprites are live: with 8 live,
    // a draw of 3 gives 0.3 + 0.5 = 0.8 s. Sprites already collected ignore the call.
    collect(static_cast<float>(getRandomIntInRange(0, live)) / 10.0f + 0.5f, true);
}

void InfluenceSprite::playSound(const std::string& file) const {
    // A sound whose file was missing or not found has an empty path and stays silent.
    if (file.empty()) return;
    qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(file, 1, 1.0f, "-1");
}

void InfluenceSprite::postAnalytics(const std::string& eventName) const {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(eventName), "eventName");
    payload->setObject(engine::String::create(m_influenceeId), "Influencee_ID");
    NQLayer::notify("logAnalyticsEvent", payload);
}

engine::Node* InfluenceSprite::labelParent() const {
    if (m_labelParentId == 0) return nullptr;
    // The object may be gone since the building, in which case callers get null and show no label.
    return dynamic_cast<engine::Node*>(engine::Object::find(m_labelParentId));
}

// ---- Touches ---------------------------------------------------------------------------------

bool InfluenceSprite::touchBegan(engine::Touch*, engine::TouchEvent*) { return true; }
// These stay empty because collecting goes through the observer callbacks below, which the screen
// has to register for.
void InfluenceSprite::touchMoved(engine::Touch*, engine::TouchEvent*) {}
void InfluenceSprite::touchEnded(engine::Touch*, engine::TouchEvent*) {}
void InfluenceSprite::touchCancelled(engine::Touch*, engine::TouchEvent*) {}

bool InfluenceSprite::nodeTouchBegan(engine::Node*, engine::Touch*, engine::TouchEvent*) { return false; }
// Moves count as well as ends, so one finger dragged across the landing area can collect several
// landed sprites.
void InfluenceSprite::nodeTouchMoved(engine::Node*, engine::Touch* touch, engine::TouchEvent*) { handleTouch(touch); }
void InfluenceSprite::nodeTouchEnded(engine::Node*, engine::Touch* touch, engine::TouchEvent*) { handleTouch(touch); }
// A cancelled touch collects nothing.
void InfluenceSprite::nodeTouchCancelled(engine::Node*, engine::Touch*, engine::TouchEvent*) {}

void InfluenceSprite::resetForTests() {
    // Only the list is emptied; sprites still alive are not destroyed, and their later erase finds
    // nothing to remove.
    m_influenceSprites.clear();
    m_ignoreTouch = false;
}
