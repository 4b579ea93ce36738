/*
 * Draws the level and turns the controller's orders into sprites, actions and particles. create
 * and setController come first; entering the scene then builds the board once, starts the two
 * ticks and asks the controller for the first step. Touches are matched to a child and passed on
 * by tag, and animations end in a call back to the controller. A riding object is a tagged
 * container with its picture inside: the container travels and turns, while the picture swings and
 * changes its texture. Both pointers to the controller's side are borrowed and become null once it
 * lets go.
 */
#include "games/conveyor/ConvertBeltsTapGameView.h"

#include "core/log/qvAssert.h"
#include "framework/helpers/NodeHelpers.h"
#include "games/conveyor/ConvertBeltsTapGameController.h"
#include "nqs/services/CMService.h"
#include "nqs/services/ConfigurationService.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/EaseActions.h>
#include <engine/InstantActions.h>
#include <engine/LabelBMFont.h>
#include <engine/LabelTTF.h>
#include <engine/MoveActions.h>
#include <engine/ParticleSystem.h>
#include <engine/ProgressFromTo.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <engine/Touch.h>
#include <engine/TransformActions.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Tags = ConvertBeltsTapGameController;

constexpr const char* kLevelImage = "ccb/ccbResources/backgrounds/Playground/TargetBall/fonts/level.png";
constexpr const char* kLevelFont = "ccb/ccbResources/backgrounds/Playground/TargetBall/fonts/miniGamesLevelNumbers.fnt";
// stop() cancels the ticks by the same keys they were scheduled under.
constexpr const char* kSecondTickKey = "oneSecondTick";
constexpr const char* kGameTickKey = "highResTick";
constexpr const char* kMultiTouchKey = "multiTouchOff";
// Time between the last tap and the controller's cleanup, during which the burst plays and the
// hidden container keeps its tag.
constexpr float kTapFinishDelay = 0.5f;

// The content manager's path for a name from the configuration; empty for
// an empty, absolute or climbing name, which the game's data must not use.
std::string resolve(const std::string& name) {
    // The controller applies the same rule to its sound names.
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) return {};
    return NQS::CMService::lookForFile(name);
}

engine::Size window() { return engine::Director::instance().getWinSize(); }

engine::Point percentPoint(float x, float y) {
    return engine::Point{xPercentageToPoint(x, true), yPercentageToPoint(y, true)};
}

// A particle system of the named file at position in parent; null (and
// nothing shown) when the file does not resolve or read.
engine::ParticleSystem* particlesIn(const std::string& name, engine::Node* parent, const engine::Point& position,
                                    int zOrder) {
    if (parent == nullptr || resolve(name).empty()) return nullptr;
    // Created without a parent and attached below, where the z order can be chosen.
    engine::ParticleSystem* system = addParticles(name, nullptr, position);
    if (system != nullptr) parent->addChild(system, zOrder);
    return system;
}

// "fontSize(%d),fontColor(%d,%d,%d),fontType(%s)"; false unless all five
// fields are there.
struct FontSpec {
    int size = 0;
    int r = 0, g = 0, b = 0;
    std::string type;
};
bool parseFont(const std::string& text, FontSpec& out) {
    // The scan reads at most 127 characters, which leaves room for the closing zero.
    char type[128] = {};
    // "fontSize(30),fontColor(255,0,0),fontType(Demo)" fills all five fields. An empty type stops
    // the scan at four and fails; the numbers read up to then have already been written to out.
    if (std::sscanf(text.c_str(), "fontSize(%d),fontColor(%d,%d,%d),fontType(%127[^)])", &out.size, &out.r, &out.g,
                    &out.b, type) != 5)
        return false;
    out.type = type;
    return true;
}

engine::Color3B colour(int r, int g, int b) {
    // Values are clamped before the cast, since 300 would otherwise wrap to 44.
    const auto byte = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return engine::Color3B{byte(r), byte(g), byte(b)};
}

// A non-negative random integer below span (cut to a whole number); with
// no span to draw from, half of it: the middle of the object's range.
float pick(float span) {
    const long whole = static_cast<long>(span);
    // A span of 120.7 gives 0 to 119. An object 40 wider than its range gives a span of -40 and so
    // -20, which centres it on that range.
    if (whole <= 0) return span / 2;
    return static_cast<float>(lrand48() % whole);
}

bool coin() { return lrand48() % 2 == 0; }

} // namespace

ConvertBeltsTapGameView* ConvertBeltsTapGameView::create() {
    auto* view = new ConvertBeltsTapGameView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    // The view belongs to the autorelease pool until a parent takes it, so the caller has to add
    // it to the scene in time.
    view->autorelease();
    return view;
}

// Undoes the switch-off that build() schedules, so the screens after the game get multi-touch
// back.
ConvertBeltsTapGameView::~ConvertBeltsTapGameView() { NQS::CMService::setMultipleTouchEnabled(true); }

bool ConvertBeltsTapGameView::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(window());
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    // A touch this layer claims goes no further, which keeps taps from reaching screens behind the
    // game.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // Read once and kept for the whole level; any value but "landscape" means portrait, where
    // objects ride upwards or come in from a side.
    m_landscape = NQS::ConfigurationService::instance()->get("orientation") == "landscape";
    m_progressPercent = 0;
    return true;
}

void ConvertBeltsTapGameView::setController(ConvertBeltsTapGameController* controller,
                                            ConvertBeltsTapGameConfiguration* configuration) {
    // Both are borrowed from the controller. It passes null for both when it is destroyed, and
    // this view may live on after that.
    m_controller = controller;
    m_configuration = configuration;
}

// Sprites and resources ----------------------------------------------------------------

engine::Sprite* ConvertBeltsTapGameView::createViewSprite(const ViewParams& params) {
    const std::string path = resolve(params.file);
    // The sprite comes back without a parent, so callers can measure it, hang it into a container
    // or wrap it in a progress timer. A missing file raises an alert and gives null.
    engine::Sprite* sprite = path.empty() ? nullptr : engine::Sprite::create(path);
    if (sprite == nullptr) {
        qv_alert_user("ERROR - File not found", params.file);
        return nullptr;
    }
    sprite->setScale(params.scale);
    sprite->setPosition(params.position);
    sprite->setRotation(params.rotation);
    sprite->setAnchorPoint(params.anchorPoint);
    return sprite;
}

engine::Sprite* ConvertBeltsTapGameView::addSprite(const ViewParams& params, engine::Node* parent) {
    engine::Sprite* sprite = createViewSprite(params);
    // Without a parent given, the sprite becomes a child of this view.
    if (sprite != nullptr) (parent != nullptr ? parent : this)->addChild(sprite, params.zOrder, params.tag);
    return sprite;
}

std::string ConvertBeltsTapGameView::resourceFile(const std::string& name) const {
    ResourcesConfig resource;
    // The text is not always a file name: some entries, such as "timerCountDown", hold a font
    // description here.
    if (m_configuration != nullptr) m_configuration->getResourceConfig(name, resource);
    return resource.resource;
}

engine::Point ConvertBeltsTapGameView::resourcePoint(const std::string& name) const {
    ResourcesConfig resource;
    // An absent entry gives the origin, so an offset that is not configured shifts nothing.
    if (m_configuration == nullptr || !m_configuration->getResourceConfig(name, resource)) return engine::Point{};
    return percentPoint(resource.positionX, resource.positionY);
}

engine::Sprite* ConvertBeltsTapGameView::addResourceSprite(const std::string& name, int zOrder, int tag) {
    ResourcesConfig resource;
    // An entry missing from the configuration is skipped quietly; an entry whose file is missing
    // raises the alert in createViewSprite.
    if (m_configuration == nullptr || !m_configuration->getResourceConfig(name, resource)) return nullptr;
    return addSprite(ViewParams(resource.resource, zOrder, percentPoint(resource.positionX, resource.positionY), tag));
}

engine::ProgressTimer* ConvertBeltsTapGameView::addProgress(const std::string& name, int zOrder, bool radial,
                                                            float percent) {
    ResourcesConfig resource;
    if (m_configuration == nullptr || !m_configuration->getResourceConfig(name, resource)) return nullptr;
    // The picture is handed to the timer and not added to the view itself, so the position goes on
    // the timer below.
    engine::Sprite* picture = createViewSprite(ViewParams(resource.resource, zOrder));
    engine::ProgressTimer* progress = picture != nullptr ? engine::ProgressTimer::create(picture) : nullptr;
    if (progress == nullptr) return nullptr;
    if (radial) {
        progress->setType(engine::ProgressTimerType::Radial);
    } else {
        progress->setType(engine::ProgressTimerType::Bar);
        // A midpoint at the left and a change rate along x alone make the bar grow from left to
        // right at full height.
        progress->setMidpoint(engine::Point{0, 0});
        progress->setBarChangeRate(engine::Point{1, 0});
    }
    progress->setPercentage(percent);
    progress->setPosition(percentPoint(resource.positionX, resource.positionY));
    addChild(progress, zOrder);
    return progress;
}

// The board --------------------------------------------------------------------------

void ConvertBeltsTapGameView::onEnter() {
    engine::Layer::onEnter();
    // Entering the scene a second time must not lay the board twice. Without a controller m_built
    // stays false, so a later entry can still build.
    if (m_built || m_controller == nullptr) return;
    m_built = true;
    m_debugLabel = nullptr;
    build();
}

void ConvertBeltsTapGameView::build() {
    addResourceSprite("background", 0);

    layBelt(engine::Point{});
    // Any value but -1 lays the second strip, while entryPoint sends objects onto it only for the
    // value 1.
    if (m_configuration->secondBeltActive != -1) layBelt(resourcePoint("secondconvertBeltOffset"));

    // The covers lie at 4, above bombs at 2 and tap objects at 3, so objects pass beneath them.
    addResourceSprite("convertBeltCoverTop", 4, Tags::kTopCoverTag);
    addResourceSprite("convertBeltCoverButtom", 4, Tags::kBottomCoverTag);

    // The dial starts full and increaseClock empties it. It sits at 10, between its background at
    // 9 and its frame at 11, with the countdown label on top at 12.
    m_clockDial = addProgress("timerLiquid", 10, true, 100);
    addResourceSprite("timerBackgound", 9);
    addResourceSprite("timerImage", 11);
    FontSpec font;
    // No label is made unless the description parses; setCountDownClock copes with that. The text
    // stays empty until the first second of play.
    if (parseFont(resourceFile("timerCountDown"), font)) {
        engine::LabelTTF* label = engine::LabelTTF::create("", font.type, static_cast<float>(font.size));
        if (label != nullptr) {
            label->setColor(colour(font.r, font.g, font.b));
            label->setPosition(resourcePoint("timerCountDown"));
            addChild(label, 12, Tags::kCountDownTag);
        }
    }
    // Layered like the clock, but starts empty and fills as objects are finished.
    m_progressBar = addProgress("progressLiquid", 10, false, 0);
    addResourceSprite("progressBackground", 9);
    addResourceSprite("progressImage", 11);

    schedule(
        kSecondTickKey, [this](float dt) { oneSecondTick(dt); }, kSecondTick);
    schedule(
        kGameTickKey, [this](float dt) { highResTick(dt); }, kGameTick);
    // Runs once, a little after the board is built; the destructor is its counterpart.
    scheduleOnce(
        kMultiTouchKey, [](float) { NQS::CMService::setMultipleTouchEnabled(false); }, kMultiTouchOffDelay);

    ResourcesConfig life;
    if (m_configuration->getResourceConfig("livesIndicator", life)) {
        engine::Point at = percentPoint(life.positionX, life.positionY);
        // Reads the lives at this moment, so the controller must have refilled them before the
        // view enters the scene.
        for (int i = 0; i < ConvertBeltsTapGameController::mNumberOfLives; ++i) {
            engine::Sprite* icon = addSprite(ViewParams(life.resource, 10, at));
            // The other icons use the same file, so going on would just raise the same alert
            // again.
            if (icon == nullptr) break;
            m_lifeIcons.push_back(icon);
            // Each icon goes one width to the left of the last, so the back of the list is the
            // leftmost one, which removeOneLive takes first.
            at.x -= icon->boundingBox().size.width;
        }
    }

    // The font description serves as a switch here: its values are not used, and the number is
    // drawn with the fixed bitmap font.
    if (parseFont(resourceFile("levelIndicator"), font)) addLevelIndicator();

    // Comes last because it may show the tutorial at once, which takes its line from the first
    // belt tile.
    m_controller->updateState();
}

void ConvertBeltsTapGameView::layBelt(const engine::Point& offset) {
    ResourcesConfig belt;
    if (!m_configuration->getResourceConfig("convertBelt", belt)) return;
    const engine::Size win = window();
    const engine::Point line = percentPoint(belt.positionX, belt.positionY);
    // The first tile is made ahead of the loop to measure it, and the loop then uses it as piece
    // 0.
    engine::Sprite* first = createViewSprite(ViewParams(belt.resource, 1));
    if (first == nullptr) return;
    const engine::Size tile = first->boundingBox().size;
    // A tile of no size would never cover the screen.
    if (!(tile.width > 0 && tile.height > 0)) return;
    // With a window 960 high and a tile of 100 this gives 19. The last centre is at 960 - 50 - 18
    // * 50 = 10, so the strip ends at -40, just past the edge.
    const int count =
        m_landscape ? static_cast<int>(2 * win.width / tile.width) : static_cast<int>(2 * win.height / tile.height);
    // Twice the tiles that fit the window, each half a tile on from the
    // last: the strip covers the window from its far edge, the first tile
    // flush with it.
    for (int i = 0; i < count; ++i) {
        engine::Sprite* piece = i == 0 ? first : createViewSprite(ViewParams(belt.resource, 1));
        if (piece == nullptr) return;
        const engine::Point at = m_landscape
                                     ? engine::Point{win.width - tile.width / 2 - i * tile.width / 2, line.y}
                                     : engine::Point{line.x, win.height - tile.height / 2 - i * tile.height / 2};
        piece->setPosition(engine::Point{at.x + offset.x, at.y + offset.y});
        addChild(piece, 1);
        // The tiles are children of this view, which keeps them alive; the first one also tells
        // entryPoint and showTutorial how large the belt is and where it runs.
        m_beltTiles.push_back(piece);
    }
}

void ConvertBeltsTapGameView::addLevelIndicator() {
    ResourcesConfig level;
    m_configuration->getResourceConfig("levelIndicator", level);
    const engine::Point at = percentPoint(level.positionX, level.positionY);
    engine::Sprite* image = addSprite(ViewParams(kLevelImage, 10, at));
    const std::string fontPath = resolve(kLevelFont);
    engine::LabelBMFont* number = fontPath.empty()
                                      ? nullptr
                                      : engine::LabelBMFont::create(std::to_string(m_controller->getLevel()), fontPath,
                                                                    engine::TextAlignment::Center);
    if (number != nullptr) {
        // Without a picture beside it the number takes the indicator's own position.
        if (m_configuration->isShowOnlyLevelString() || image == nullptr) {
            number->setPosition(at);
        } else {
            // Half of each width puts the two edge to edge: a picture 60 wide centred at 100 and a
            // number 20 wide give 140.
            number->setPosition(
                engine::Point{at.x + image->boundingBox().size.width / 2 + number->boundingBox().size.width / 2,
                              yPercentageToPoint(level.positionY + 0.3f, true)});
        }
        addChild(number, 11);
    }
    ResourcesConfig glow;
    // Resolved beforehand so that a missing glow file is skipped without an alert.
    if (m_configuration->getResourceConfig("progressImageGlow", glow) && !resolve(glow.resource).empty())
        addResourceSprite("progressImageGlow", 12);
    particlesIn(resourceFile("ballonTapParticles"), this, at, 1000);
}

// Ticks --------------------------------------------------------------------------------

void ConvertBeltsTapGameView::oneSecondTick(float) {
    // A tick can still arrive after the controller has let go; the null test makes it do nothing.
    if (m_controller != nullptr) m_controller->secondTick();
}

void ConvertBeltsTapGameView::highResTick(float) {
    if (m_controller != nullptr) m_controller->gameTick();
}

void ConvertBeltsTapGameView::stop(bool unschedule) {
    // At the level's end the controller passes false, because it still needs the game tick for its
    // delayed report; true follows just before the report or at destroy.
    if (unschedule) {
        this->unschedule(kSecondTickKey);
        this->unschedule(kGameTickKey);
    }
    for (engine::Sprite* tile : m_beltTiles) tile->stopAllActions();
}

// Touches ------------------------------------------------------------------------------

bool ConvertBeltsTapGameView::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (m_controller == nullptr) return false;
    // Kept in a member because showTapParticle, called later by the controller, draws its burst
    // there.
    m_touchPoint = convertTouchToNodeSpace(touch);
    // The covers are asked first, since they lie over the belts. If the controller does not block
    // on a cover, the search goes on to the objects below.
    for (int cover : {Tags::kTopCoverTag, Tags::kBottomCoverTag}) {
        engine::Node* node = getChildByTag(cover);
        if (node != nullptr && node->boundingBox().containsPoint(m_touchPoint) && m_controller->touchBegan(cover))
            return true;
    }
    // A container draws nothing itself, so the picture's box is used, moved by the container's
    // position. With the container at (200, 300), a box starting at (-40, -40) starts at (160,
    // 260). The container's turn is left out.
    const auto hitBox = [](engine::Node* child) {
        engine::Node* image = child->getChildByTag(Tags::kImageTag);
        if (image == nullptr) return child->boundingBox();
        engine::Rect box = image->boundingBox();
        box.origin.x += child->getPosition().x;
        box.origin.y += child->getPosition().y;
        return box;
    };
    // Objects on the belts first, then anything tagged; the controller may
    // change the children, so the walk is over a copy and ends at a use.
    for (bool belts : {true, false}) {
        const std::vector<engine::Node*> children = getChildren();
        for (engine::Node* child : children) {
            // The first pass takes z order 3, where tap objects and the tutorial object lie. A
            // bomb is at 2, so where both are under the finger the object gets the tap.
            if (child->getTag() == engine::Node::kInvalidTag || (belts && child->getZOrder() != 3)) continue;
            if (hitBox(child).containsPoint(m_touchPoint) && m_controller->touchBegan(child->getTag())) return true;
            // The controller may have unlinked itself during that call, so the pointer is tested
            // before the next child is offered.
            if (m_controller == nullptr) return false;
        }
    }
    return false;
}

// Clock, progress, lives -----------------------------------------------------------------

void ConvertBeltsTapGameView::setCountDownClock(int seconds) {
    // The label exists only if its font description could be read; otherwise the call does
    // nothing.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(Tags::kCountDownTag)))
        label->setString(std::to_string(seconds));
}

void ConvertBeltsTapGameView::increaseClock(int timer) {
    // A timer of 0 would divide by zero below.
    if (m_clockDial == nullptr || timer == 0) return;
    // With a timer of 20 a second takes 5 points, so the dial runs from 100 to 95. The half-second
    // sweep is over before the next second tick reads the value again.
    const float from = m_clockDial->getPercentage();
    m_clockDial->runAction(engine::ProgressFromTo::create(0.5f, from, from - 100.0f / static_cast<float>(timer)));
}

void ConvertBeltsTapGameView::increaseProgressBar(int numberOfItems) {
    if (numberOfItems == 0) return;
    // The target is kept apart from what the bar shows. With 4 items the targets are 25, 50, 75
    // and 100, even if one object is finished while the bar is still moving for another.
    m_progressPercent += 100.0f / static_cast<float>(numberOfItems);
    if (m_progressBar != nullptr)
        m_progressBar->runAction(
            engine::ProgressFromTo::create(0.4f, m_progressBar->getPercentage(), m_progressPercent));
}

void ConvertBeltsTapGameView::fillProgressBar() {
    if (m_progressBar != nullptr) {
        // A sweep still running would go on setting its own value and undo the fill. The
        // controller calls this at every ending, lost levels included.
        m_progressBar->stopAllActions();
        m_progressBar->runAction(engine::ProgressFromTo::create(0, m_progressBar->getPercentage(), 100));
    }
}

void ConvertBeltsTapGameView::removeOneLive() {
    if (m_lifeIcons.empty()) return;
    // The faded icon stays a child of the view; taking it off the list makes the next call fade
    // its neighbour.
    m_lifeIcons.back()->runAction(engine::FadeOut::create(0.5f));
    m_lifeIcons.pop_back();
}

// Welcome, tutorial, debug -----------------------------------------------------------------

void ConvertBeltsTapGameView::showWelcome(float delay) {
    struct Piece {
        const char* name;
        int zOrder;
        int tag;
    };
    // Several pieces share a tag: the pictures one, the two buttons the other. That is why
    // removePopup has to remove by tag repeatedly.
    const Piece pieces[] = {{"welcomeBackground", 100, Tags::kWelcomeImageTag},
                            {"welcomeImage", 100, Tags::kWelcomeImageTag},
                            {"closeButton", 99, Tags::kWelcomeButtonTag},
                            {"welcomeText", 100, Tags::kWelcomeImageTag},
                            {"okButton", 100, Tags::kWelcomeButtonTag}};
    const float height = window().height;
    for (const Piece& piece : pieces) {
        ResourcesConfig resource;
        if (!m_configuration->getResourceConfig(piece.name, resource)) continue;
        // Placed 100 percent above its configured position; the move down by the window's height
        // brings it to its place.
        engine::Sprite* sprite = addSprite(ViewParams(
            resource.resource, piece.zOrder, percentPoint(resource.positionX, resource.positionY + 100), piece.tag));
        if (sprite == nullptr) continue;
        std::vector<engine::FiniteTimeAction*> steps{engine::Delay::create(delay)};
        // The sound hangs on the background alone, so it plays once for the popup and not once per
        // piece.
        if (std::strcmp(piece.name, "welcomeBackground") == 0) {
            steps.push_back(engine::Call::create([this] {
                if (m_controller != nullptr) m_controller->popUpAnimationStarted();
            }));
        }
        // The easing carries the piece slightly past its place and lets it settle back.
        steps.push_back(engine::EaseBackOut::create(engine::MoveBy::create(0.5f, engine::Point{0, -height})));
        sprite->runAction(engine::Sequence::create(steps));
    }
}

void ConvertBeltsTapGameView::removePopup() {
    // A lookup by tag finds one child at a time, so each tag is repeated until none is left.
    for (int tag : {Tags::kWelcomeImageTag, Tags::kWelcomeButtonTag}) {
        while (engine::Node* node = getChildByTag(tag)) removeChild(node, true);
    }
    removeChildByTag(Tags::kTutorialTag, true);
}

void ConvertBeltsTapGameView::showTutorial() {
    // The welcome goes first, so its buttons cannot be touched while the tutorial runs.
    removePopup();
    const TapImagesStruct images = m_controller->getTutorialImages();
    if (images.images.empty()) return;
    // A bare sprite without a container: the touch test finds no inner picture and uses the
    // sprite's own box. Its own tag keeps it out of the level's object count.
    engine::Sprite* object = addSprite(ViewParams(images.images.front(), 3, engine::Point{}, Tags::kTutorialTag));
    if (object == nullptr) return;
    const engine::Size win = window();
    const engine::Point offset = resourcePoint("tapItemsOffset");
    const engine::Point belt = m_beltTiles.empty() ? engine::Point{} : m_beltTiles.front()->getPosition();
    // Measured while still at the origin; the start point depends on the size, so the position is
    // set afterwards.
    const engine::Size size = object->boundingBox().size;
    engine::Point from, to;
    // The object comes in from just outside the edge where ordinary objects enter and halts in the
    // middle of the screen, where it waits for the tap.
    if (m_landscape) {
        from = engine::Point{-size.width / 2, offset.y + belt.y};
        to = engine::Point{win.width / 2, offset.y + belt.y};
    } else {
        from = engine::Point{offset.x + belt.x, -size.height / 2};
        to = engine::Point{offset.x + belt.x, win.height / 2};
    }
    object->setPosition(from);
    object->runAction(engine::Sequence::create({engine::MoveTo::create(3.0f, to), engine::Call::create([this] {
                                                    if (m_controller != nullptr)
                                                        m_controller->instructionAnimationFinishMoving();
                                                })}));
    ResourcesConfig text;
    if (m_configuration->getResourceConfig("tapToWrapText", text)) {
        // Text and hand become children of the object, so they ride along and disappear with it.
        if (engine::Sprite* label =
                addSprite(ViewParams(text.resource, 1, percentPoint(text.positionX, text.positionY)), object)) {
            label->runAction(engine::RepeatForever::create(
                engine::Sequence::create({engine::ScaleTo::create(1.0f, 1.3f), engine::ScaleTo::create(1.0f, 1.0f)})));
        }
    }
    ResourcesConfig pointing;
    if (m_configuration->getResourceConfig("tapToWrapPointingImage", pointing)) {
        if (engine::Sprite* hand = addSprite(
                ViewParams(pointing.resource, 1, percentPoint(pointing.positionX, pointing.positionY)), object)) {
            // Hidden for two seconds and then faded in over one, so the hand is fully visible when
            // the three-second ride ends.
            hand->setOpacity(0);
            const float stroke = win.width / 10;
            hand->runAction(engine::Sequence::create({engine::Delay::create(2.0f), engine::FadeIn::create(1.0f)}));
            // The way back is as long as the way out, so the hand does not drift however often it
            // repeats.
            hand->runAction(engine::RepeatForever::create(
                engine::Sequence::create({engine::MoveBy::create(0.5f, engine::Point{stroke, 0}),
                                          engine::MoveBy::create(0.25f, engine::Point{-stroke, 0})})));
        }
    }
    if (!images.tailParticleFile.empty())
        particlesIn(images.tailParticleFile, object, percentPoint(images.tailParticlePosX, images.tailParticlePosY), 1);
}

void ConvertBeltsTapGameView::runTutorialFinishedAnimation(int tag) {
    engine::Node* object = getChildByTag(tag);
    if (object == nullptr) return;
    // Stops the ride wherever the object is, so the tap can come before it reaches the middle.
    object->stopAllActions();
    object->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.5f), engine::Call::create([this, object] {
                                      // Hides the object at once. updateState comes last because
                                      // it removes the tutorial object, which must not be used
                                      // afterwards.
                                      object->setScale(0);
                                      if (m_controller != nullptr) m_controller->updateState();
                                  })}));
}

void ConvertBeltsTapGameView::updateDebugLabel(const std::string& text) {
    // The label and the three debug buttons are made together on the first call. Later calls
    // change just the text, so buttons the controller has removed stay away.
    if (m_debugLabel == nullptr) {
        const engine::Size win = window();
        m_debugLabel = engine::LabelTTF::create(
            "", "TimesNewRomanPSMT", 30, engine::Size{win.width / 2, win.height / 4}, engine::TextAlignment::Left);
        if (m_debugLabel == nullptr) return;
        m_debugLabel->setColor(engine::Color3B{0, 0, 0});
        m_debugLabel->setPosition(percentPoint(105, 70));
        addChild(m_debugLabel, 201);
        addResourceSprite("debugSuccess", 202, Tags::kDebugSuccessTag);
        addResourceSprite("debugBomb", 203, Tags::kDebugBombTag);
        addResourceSprite("debugTimeOut", 204, Tags::kDebugTimeOutTag);
    }
    m_debugLabel->setString(text);
}

// Objects ----------------------------------------------------------------------------------

float ConvertBeltsTapGameView::getRandWithDiff(float value, int diff) {
    // A negative difference means no spread at all, and the value is returned as it is.
    if (diff < 0) return value;
    // The + 1 includes the full difference and keeps the divisor above zero: a value of 10 with a
    // difference of 20 gives 8 to 12, and a difference of 0 gives exactly 10.
    const float deviation = value * static_cast<float>(lrand48() % (diff + 1)) / 100;
    return coin() ? value + deviation : value - deviation;
}

engine::Point ConvertBeltsTapGameView::entryPoint(const engine::Size& object) {
    const engine::Size win = window();
    ResourcesConfig beltResource;
    m_configuration->getResourceConfig("convertBelt", beltResource);
    // Without tiles the belt counts as having no size, which makes the object wider than the belt
    // and puts it on the belt's line.
    const engine::Size belt = m_beltTiles.empty() ? engine::Size{} : m_beltTiles.front()->boundingBox().size;
    const float cx = beltResource.positionX, cy = beltResource.positionY;
    ResourcesConfig offset, second;
    // Zeroed before the lookup, so an offset missing from the configuration adds nothing.
    offset.positionX = offset.positionY = 0;
    second.positionX = second.positionY = 0;
    m_configuration->getResourceConfig("tapItemsOffset", offset);
    m_configuration->getResourceConfig("secondconvertBeltOffset", second);
    const bool twoBelts = m_configuration->secondBeltActive == 1;
    const std::string& direction = m_configuration->direction;
    if (!m_landscape) {
        if (twoBelts) {
            // The offsets are percentages like the belt's own position, so they are added before
            // the conversion to points. The coin picks the belt.
            const float x = coin() ? cx + second.positionX + offset.positionX : cx + offset.positionX;
            return engine::Point{xPercentageToPoint(x, true), -object.height / 2};
        }
        if (direction == "left" || direction == "right") {
            // For a window 960 high and an object of 100 this gives 50 to 859, so the object's
            // lower edge stays on the screen and its upper edge ends at least half its height
            // below the top.
            const float y = object.height / 2 + pick(win.height - 1.5f * object.height);
            // The direction names the side the object comes from: "left" starts beyond the left
            // edge, and startRide then moves it right.
            return engine::Point{direction == "left" ? -object.width / 2 : win.width + object.width / 2, y};
        }
        // An object wider than the belt goes on the belt's line; a narrower one may start anywhere
        // across the window, fully inside it.
        const float x = belt.width < object.width ? xPercentageToPoint(cx + offset.positionX, true)
                                                  : object.width / 2 + pick(win.width - object.width);
        return engine::Point{x, -object.height / 2};
    }
    if (twoBelts) {
        const float y = coin() ? cy + second.positionY + offset.positionY : cy + offset.positionY;
        return engine::Point{-object.width / 2, yPercentageToPoint(y, true)};
    }
    // Keeps the whole object on the belt: with a belt 200 high centred at 300 and an object of 80,
    // y runs from 240 to 359.
    const float y = belt.height < object.height ? yPercentageToPoint(cy + offset.positionY, true)
                                                : yPercentageToPoint(cy, true) - belt.height / 2 + object.height / 2 +
                                                      pick(belt.height - object.height);
    return engine::Point{-object.width / 2, y};
}

void ConvertBeltsTapGameView::createTapImage(const TapImagesStruct& images, int tag) {
    if (images.images.empty()) return;
    // Made before the container, so a missing picture leaves no empty node behind under the tag.
    engine::Sprite* image = createViewSprite(ViewParams(images.images.front(), 3));
    if (image == nullptr) return;
    // Two nodes let two motions add up: the ride moves the container and the swing moves the
    // picture, neither disturbing the other.
    engine::Node* container = engine::Node::create();
    addChild(container, 3, tag);
    if (!images.tailParticleFile.empty())
        particlesIn(images.tailParticleFile, image, percentPoint(images.tailParticlePosX, images.tailParticlePosY), 1);
    if (m_configuration->isRotateAccodringToDirection()) {
        // Done before startRide, because a quarter turn swaps the width and height of the box it
        // measures.
        if (m_configuration->direction == "left") image->setRotation(image->getRotation() + 90);
        if (m_configuration->direction == "right") image->setRotation(image->getRotation() - 90);
    }
    image->setPosition(engine::Point{});
    container->addChild(image, 3, Tags::kImageTag);
    startRide(container, image, tag);
}

void ConvertBeltsTapGameView::createBomb(int tag) {
    engine::Sprite* image = createViewSprite(ViewParams(resourceFile("bomb"), 2));
    if (image == nullptr) return;
    engine::Node* container = engine::Node::create();
    // At 2 a bomb passes under the tap objects and is left for the second pass of the touch
    // search.
    addChild(container, 2, tag);
    image->setPosition(engine::Point{});
    container->addChild(image, 2, Tags::kImageTag);
    startRide(container, image, tag);
    ResourcesConfig sparks;
    if (m_configuration->getResourceConfig("bombSparks", sparks))
        particlesIn(sparks.resource, image, percentPoint(sparks.positionX, sparks.positionY), 1);
}

void ConvertBeltsTapGameView::startRide(engine::Node* container, engine::Sprite* image, int tag) {
    const engine::Size win = window();
    const engine::Size size = image->boundingBox().size;
    // The start lies just outside the window, so the object does not pop up in view.
    container->setPosition(entryPoint(size));
    const float speed = m_configuration->speed;
    const std::string& direction = m_configuration->direction;
    float seconds = 0;
    engine::Point move;
    if (m_landscape) {
        // speed is the time to cross the window alone. With a window of 1000, a speed of 5 and an
        // object of 100, it covers 1100 in 5.5 seconds, so large and small objects keep the same
        // pace.
        seconds = speed * (win.width + size.width) / win.width;
        move = engine::Point{win.width + size.width, 0};
    } else {
        // Whole percent from 0 to speedDiff - 1, which requires a speedDiff other than 0. The coin
        // decides whether the ride is slower or faster.
        const float deviation = speed * static_cast<float>(lrand48() % m_configuration->speedDiff) / 100;
        seconds = (coin() ? speed + deviation : speed - deviation) * (win.height + size.height) / win.height;
        if (direction == "left") {
            move = engine::Point{win.width + size.width, 0};
        } else if (direction == "right") {
            move = engine::Point{-(win.width + size.width), 0};
        } else {
            move = engine::Point{0, win.height + size.height};
        }
    }
    // From -20 to 20 degrees over the whole ride.
    const float turn = static_cast<float>(lrand48() % 41 - 20);
    // The miss hangs at the end of the ride, so stopping the container's actions, as a finished
    // object, a bomb explosion or a fade does, also calls it off.
    container->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveBy::create(seconds, move), engine::RotateBy::create(seconds, turn)}),
         engine::Call::create([this, tag] {
             if (m_controller != nullptr) m_controller->tapMissed(tag);
         })}));
    // Comes after the container is placed, as the swing is limited by where the object is on the
    // screen.
    startSwing(image);
}

void ConvertBeltsTapGameView::startSwing(engine::Sprite* image) {
    if (m_configuration->swingRange == 0) return;
    const engine::Size win = window();
    // Inside its container the picture is at the origin, so the world position is needed to
    // compare with the window's edges.
    const engine::Point at = image->getParent()->convertToWorldSpace(image->getPosition());
    const engine::Size size = image->boundingBox().size;
    const bool up = coin();
    const std::string& direction = m_configuration->direction;
    engine::Point offset;
    // The swing runs across the ride for objects from a side, so it is vertical there; for other
    // directions it is horizontal.
    if (direction == "left" || direction == "right") {
        float amplitude =
            win.height *
            getRandWithDiff(static_cast<float>(m_configuration->swingRange), m_configuration->swingRangeDiff) / 100;
        // Upward swings stop at four fifths of the window's height. At 1000 high, an object of 100
        // at 700 may rise by 800 - 700 - 50 = 50.
        if (up && at.y + amplitude > 0.8f * win.height - size.height / 2)
            amplitude = 0.8f * win.height - at.y - size.height / 2;
        // Downward, the lower edge may just touch the bottom: the same object at 120 may sink by
        // 70.
        if (!up && at.y - amplitude < size.height / 2) amplitude = at.y - size.height / 2;
        offset = engine::Point{0, up ? amplitude : -amplitude};
    } else {
        float amplitude =
            win.width *
            getRandWithDiff(static_cast<float>(m_configuration->swingRange), m_configuration->swingRangeDiff) / 100;
        // Sideways the full width is available: an object 80 wide at 560 in a window of 640 may
        // move 40 to the right.
        if (up && at.x + amplitude > win.width - size.width / 2) amplitude = win.width - at.x - size.width / 2;
        if (!up && at.x - amplitude < size.width / 2) amplitude = at.x - size.width / 2;
        offset = engine::Point{up ? amplitude : -amplitude, 0};
    }
    const float stroke = getRandWithDiff(m_configuration->swingDuration, m_configuration->swingDurationDiff);
    // Both halves take the same time and cancel out, so the object swings to one side of its line
    // and back without drifting.
    image->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::EaseInOut::create(engine::MoveBy::create(stroke, offset), 2),
         engine::EaseInOut::create(engine::MoveBy::create(stroke, engine::Point{-offset.x, -offset.y}), 2)})));
}

void ConvertBeltsTapGameView::replaceTexture(const std::string& file, int tag) {
    engine::Node* container = getChildByTag(tag);
    auto* image =
        container != nullptr ? dynamic_cast<engine::Sprite*>(container->getChildByTag(Tags::kImageTag)) : nullptr;
    const std::string path = resolve(file);
    // If the container, the picture or the file is missing, the old image stays and the game goes
    // on.
    if (image == nullptr || path.empty()) return;
    engine::Texture* texture = engine::TextureCache::instance().addImage(path);
    if (texture == nullptr) return;
    image->setTexture(texture);
    // The sprite would otherwise keep the old picture's rectangle and cut or stretch the new one.
    image->setTextureRect(engine::Rect{engine::Point{}, texture->getContentSize()});
}

void ConvertBeltsTapGameView::showTapParticle() {
    if (m_configuration != nullptr) particlesIn(m_configuration->getRandomTapParticle(), this, m_touchPoint, 1);
}

void ConvertBeltsTapGameView::runTapFinishedAnimation(int tag) {
    engine::Node* container = getChildByTag(tag);
    if (container == nullptr) return;
    // Ends the ride, and with it the pending tapMissed call for this object.
    container->stopAllActions();
    // Hidden, not removed: the node holds its tag until the controller's cleanup, so no new object
    // can take it in the meantime.
    container->setVisible(false);
    engine::Node* image = container->getChildByTag(Tags::kImageTag);
    // The picture may have swung away from the container's centre; going through world space puts
    // the burst where the object was seen.
    const engine::Point at =
        image != nullptr ? container->convertToWorldSpace(image->getPosition()) : container->getPosition();
    particlesIn(resourceFile("ballonTapParticles"), this, convertToNodeSpace(at), 1);
    // The tag is part of the key, so two objects finished within the same half second each keep
    // their own timer.
    scheduleOnce(
        "tapFinished" + std::to_string(tag),
        [this, tag](float) {
            if (m_controller != nullptr) m_controller->tapFinishAnimationDone(tag);
        },
        kTapFinishDelay);
}

void ConvertBeltsTapGameView::runBombAnimation(int tag) {
    engine::Node* container = getChildByTag(tag);
    auto* image =
        container != nullptr ? dynamic_cast<engine::Sprite*>(container->getChildByTag(Tags::kImageTag)) : nullptr;
    if (image == nullptr) {
        // Nothing to explode: the explosion ends at once.
        removeNode(tag);
        // Called from inside this method, so the controller must have noted which bomb it is
        // before it asks for the animation.
        if (m_controller != nullptr) m_controller->bombAnimationDone();
        return;
    }
    // The bomb stops where it was touched and no longer counts as riding off.
    container->stopAllActions();
    image->stopAllActions();
    // The bomb shrinks for half a second, changes its picture, grows thirtyfold in 0.3 seconds and
    // vanishes. The steps run on the picture, so stopping the container's actions does not break
    // them off.
    image->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.5f, 0.75f), engine::Call::create([this, container, image] {
             container->stopAllActions();
             ResourcesConfig splash;
             const std::string splashPath =
                 m_configuration->getResourceConfig("bombSplash", splash) ? resolve(splash.resource) : "";
             engine::Texture* texture =
                 splashPath.empty() ? nullptr : engine::TextureCache::instance().addImage(splashPath);
             if (texture != nullptr) {
                 image->setTexture(texture);
                 image->setTextureRect(engine::Rect{engine::Point{}, texture->getContentSize()});
             } else {
                 // Without a splash picture a fire effect stands in. It is added after this loop,
                 // so it stays visible. The hidden picture still runs its remaining steps, which
                 // lead to the end call.
                 for (engine::Node* child : container->getChildren()) child->setVisible(false);
                 ResourcesConfig fire;
                 if (m_configuration->getResourceConfig("bombFire", fire))
                     particlesIn(fire.resource, container, percentPoint(fire.positionX, fire.positionY), 1);
             }
             if (m_controller != nullptr) m_controller->bombOnFire();
         }),
         engine::ScaleBy::create(0.3f, 30), engine::Hide::create(), engine::Call::create([this, container] {
             // Removed before the controller is told, so an ending that starts there finds no node
             // to fade and the bomb's tag is free again.
             removeChild(container, true);
             if (m_controller != nullptr) m_controller->bombAnimationDone();
         })}));
}

void ConvertBeltsTapGameView::fadeOutNode(int tag) {
    engine::Node* container = getChildByTag(tag);
    if (container == nullptr) return;
    // Also drops the ride's closing call, so an object fading at the level's end is not reported
    // as missed.
    container->stopAllActions();
    container->runAction(engine::FadeOut::create(1));
    if (engine::Node* image = container->getChildByTag(Tags::kImageTag)) {
        // The picture does the drawing, so it gets a fade of its own and its swing is stopped. The
        // node remains a child after it has faded.
        image->stopAllActions();
        image->runAction(engine::FadeOut::create(1));
    }
}

void ConvertBeltsTapGameView::removeNode(int tag) {
    // Does nothing for an unknown tag, so the controller can sweep whole ranges of tags without
    // asking first.
    if (engine::Node* node = getChildByTag(tag)) removeChild(node, true);
}

void ConvertBeltsTapGameView::setNodeZOrder(int tag, int zOrder) {
    if (engine::Node* node = getChildByTag(tag)) reorderChild(node, zOrder);
}

// Hidden and faded children count as live too, because they still occupy their tag.
bool ConvertBeltsTapGameView::isNodeLive(int tag) const { return getChildByTag(tag) != nullptr; }
