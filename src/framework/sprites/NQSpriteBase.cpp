/*
 * Switches a sprite between a shared placeholder and the picture of its own file. The loader turns
 * a layout property into a frame taken from the frame cache, a sheet or a file; for a deferred
 * file it returns the placeholder and stores the path in the sprite. Entering the stage then
 * either loads that path or arms the draw step, so that the first draw loads it. A load that
 * succeeds ends in applyTexture and a report to the root view controller, if there is one. Hiding
 * a large on-demand sprite brings the placeholder back and arms the draw step again.
 */
#include "framework/sprites/NQSpriteBase.h"
#include "framework/ccb/NodeCast.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"
#include "nqs/services/CMService.h"
#include "nqs/services/Clock.h"

#include <engine/Canvas.h>
#include <engine/Log.h>
#include <engine/SpriteFrame.h>
#include <engine/SpriteFrameCache.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/LayoutOwner.h>
#include <engine/layout/LayoutReader.h>
#include <engine/layout/NQCCBAnimationManager.h>

std::string NQSpriteBaseLoader::s_emptyTextureFilename;

namespace {

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::framework, "NQSpriteBaseLoader",
                                        [] { NQSpriteBaseLoader::setEmptyTextureFilename(""); });

// The placeholder texture; null (logged) when no placeholder is set or its
// file cannot be read.
engine::Texture* placeholderTexture() {
    const std::string& name = NQSpriteBaseLoader::getEmptyTextureFilename();
    // Without a placeholder nothing is deferred: the loader reads the file at once, and unload
    // leaves the picture in place.
    if (name.empty()) return nullptr;
    engine::Texture* texture = engine::TextureCache::instance().addImage(name);
    if (texture == nullptr) qvLog(QvLogLevel::Error, "QV", "Placeholder texture %s cannot be read", name.c_str());
    return texture;
}

// False leaves value untouched, so a caller can tell a property that was not found from one set to
// false.
bool inheritedFlag(engine::Node* node, const std::string& property, bool& value) {
    auto* store = nodecast::cast<engine::CCBDynamicProperties>(NQLayer::getNodeForInheritedProperty(node, property));
    if (store == nullptr) return false;
    value = store->getBoolProperty(property);
    return true;
}

// Keeps the engine's default pixel format for the scope and puts it back.
class DefaultPixelFormatScope {
public:
    DefaultPixelFormatScope() : m_saved(engine::Texture::getDefaultPixelFormat()) {}
    ~DefaultPixelFormatScope() { engine::Texture::setDefaultPixelFormat(m_saved); }
    DefaultPixelFormatScope(const DefaultPixelFormatScope&) = delete;
    DefaultPixelFormatScope& operator=(const DefaultPixelFormatScope&) = delete;

private:
    engine::PixelFormat m_saved;
};

} // namespace

// ---- NQSpriteBase ---------------------------------------------------------------------------

NQSpriteBase::~NQSpriteBase() = default;

NQSpriteBase* NQSpriteBase::create() {
    return engine::createAutoreleased(new NQSpriteBase(), [](NQSpriteBase& sprite) { return sprite.init(); });
}

void NQSpriteBase::applyTexture(engine::Texture* texture) {
    if (texture == nullptr) return;
    const engine::Size size = texture->getContentSize();
    // A texture without area is refused, and the sprite keeps the picture it had.
    if (size.width <= 0 || size.height <= 0) return;
    setTexture(texture);
    // The rectangle has to follow the texture: the old one still has the previous picture's size,
    // such as the 1 x 1 of the loader's placeholder frame, and would show only that part.
    setTextureRect(engine::Rect(engine::Point{}, size));
}

void NQSpriteBase::load() {
    if (!m_filename.empty()) {
        if (m_asyncLoad) {
            startAsyncLoad();
        } else {
            loadNow();
        }
    }
    // Set even when the load failed or is still running; otherwise draw would ask for the file
    // again on every frame.
    m_drawStep = DrawStep::JustDraw;
}

void NQSpriteBase::startAsyncLoad() {
    // One request at a time: a second would report its sub-layer twice.
    if (m_loading) return;
    // Set before the request: if the callback ran at once, setting it afterwards would undo the
    // reset in loaded and block later loads.
    m_loading = true;
    // The callback holds the id and its own copy of the name instead of this, since the sprite may
    // be destroyed before the texture arrives; the lookup by id then yields null.
    const engine::Object::Id id = objectId();
    const std::string file = m_filename;
    engine::TextureCache::instance().addImageAsync(file, [id, file](engine::Texture* texture) {
        auto* sprite = dynamic_cast<NQSpriteBase*>(engine::Object::find(id));
        if (sprite == nullptr) {
            qvLog(QvLogLevel::Debug, "QV", "Async load of %s finished after its sprite was gone", file.c_str());
            return;
        }
        sprite->loaded(texture);
    });
    qvLog(QvLogLevel::Debug, "QV", "Async loading %s", m_filename.c_str());
}

void NQSpriteBase::loadNow() {
    NQS::MicrosecResolutionClock clock;
    const auto started = clock.getUniversalTime();
    engine::Texture* texture = engine::TextureCache::instance().addImage(m_filename);
    // A failure leaves before m_loaded is set and before the report, so the sprite goes on showing
    // what it had.
    if (texture == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "Sprite texture %s cannot be loaded", m_filename.c_str());
        return;
    }
    applyTexture(texture);
    const long long took = (clock.getUniversalTime() - started).total_milliseconds();
    qvLog(QvLogLevel::Debug, "QV", "Loading %s took %d msec", m_filename.c_str(), static_cast<int>(took));
    m_loaded = true;
    if (NQViewController* controller = NQLayer::getRootViewController(this)) controller->spriteLoaded(this);
}

void NQSpriteBase::loaded(engine::Texture* texture) {
    // Cleared on both outcomes, so that a later load can send a new request after a failure too.
    m_loading = false;
    if (texture == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "Async loading of %s failed", m_filename.c_str());
    } else {
        applyTexture(texture);
        m_loaded = true;
    }
    NQViewController* controller = NQLayer::getRootViewController(this);
    if (controller == nullptr) return;
    // The controller may take the sprite's layer off the stage.
    retain();
    if (texture != nullptr) controller->spriteLoaded(this);
    // Counted down even when it failed: its sub-layer must not stay hidden.
    controller->asyncSpriteLoaded(this);
    // This may destroy the sprite, so no member may be used after it.
    release();
}

void NQSpriteBase::unload() {
    engine::Texture* placeholder = placeholderTexture();
    if (placeholder == nullptr) return;
    applyTexture(placeholder);
    m_loaded = false;
    // m_filename is kept, so the next draw can fetch the picture again through load.
    m_drawStep = DrawStep::LoadAndDraw;
}

// Sprites that are not on demand are left alone: they load when they enter the stage.
void NQSpriteBase::loadIfNotLoading() {
    if (m_onDemand && !m_loading) load();
}

bool NQSpriteBase::hasVisibilityGroup() const {
    // The property store is a separate base that a derived class such as NQSprite adds, so it is
    // reached by a cast across the object; an object without one has no visibility group.
    const auto* store = dynamic_cast<const engine::CCBDynamicProperties*>(this);
    return store != nullptr && store->hasProperty("visibilityGroup");
}

void NQSpriteBase::setVisible(bool visible) {
    if (m_onDemand) {
        // Only a change from shown to hidden unloads, so this must run before the base class
        // stores the new flag. One side above the limit is enough.
        if (isVisible() && !visible && m_loaded) {
            const engine::Size& size = getContentSize();
            if (size.width > kUnloadAbovePoints || size.height > kUnloadAbovePoints) unload();
        } else if (hasVisibilityGroup() && !m_loaded) {
            // Loads ahead of the draw; load also disarms the draw step, so the next draw does not
            // repeat it.
            load();
        }
    }
    engine::Sprite::setVisible(visible);
}

void NQSpriteBase::draw(engine::Canvas& canvas, const engine::AffineTransform& nodeToWorld) {
    if (m_drawStep == DrawStep::LoadAndDraw) {
        loadAndDraw(canvas, nodeToWorld);
    } else {
        justDraw(canvas, nodeToWorld);
    }
}

void NQSpriteBase::justDraw(engine::Canvas& canvas, const engine::AffineTransform& nodeToWorld) {
    engine::Sprite::draw(canvas, nodeToWorld);
}

void NQSpriteBase::loadAndDraw(engine::Canvas& canvas, const engine::AffineTransform& nodeToWorld) {
    // load resets the draw step, so this path runs once until something arms it again. A
    // synchronous load is visible in the draw below; an asynchronous one shows the old picture
    // until its callback has run.
    load();
    engine::Sprite::draw(canvas, nodeToWorld);
}

void NQSpriteBase::onEnterTransitionDidFinish() {
    engine::Sprite::onEnterTransitionDidFinish();
    bool value = false;
    // A property found here replaces the choice the loader stored; one that is not found leaves
    // that choice standing.
    if (inheritedFlag(this, "loadAsync", value)) setAsyncLoad(value);
    if (inheritedFlag(this, "loadOnDemand", value)) setOnDemand(value);
    if (m_onDemand) {
        // Entering reads no file here: the first draw does. A sprite that enters again starts the
        // same way, even if its picture is still set.
        m_drawStep = DrawStep::LoadAndDraw;
        m_loaded = false;
    } else {
        load();
    }
}

// ---- NQSpriteBaseLoader ---------------------------------------------------------------------

NQSpriteBaseLoader* NQSpriteBaseLoader::create() { return newLoader<NQSpriteBaseLoader>(); }

engine::SpriteFrame* NQSpriteBaseLoader::parsePropTypeSpriteFrame(engine::Node* node, engine::Node*,
                                                                  engine::LayoutReader* reader,
                                                                  const std::string& name) {
    // Views of the property's attributes, valid while it is handled.
    const std::string_view sheetView = reader->currentAttribute("sheet");
    const std::string_view written = reader->currentAttribute("file");
    auto* owner = nodecast::cast<engine::NQCCBLoaderInterface>(reader->getOwner());
    std::string file;
    // The directory is joined as it is, without a separator: "shop/" and "coin.png" give
    // "shop/coin.png". An empty name gets no directory, which would otherwise be looked up alone.
    if (!written.empty() && owner != nullptr) file = owner->getDirectory();
    file += written;
    std::string path = NQS::CMService::lookForFile(file);
    // A sheet's frame is a name in the sheet, not a file of its own: the
    // content manager finds no file for it, and the name stands as written.
    if (path.empty() && !sheetView.empty()) path = written;

    DefaultPixelFormatScope formatScope;
    // JPEG pictures carry no alpha, so 16 bits per pixel without an alpha channel can hold them.
    // The scope object restores the former default on return, so later textures are not affected.
    if (file.find(".jpg") != std::string::npos || file.find(".jpeg") != std::string::npos) {
        engine::Texture::setDefaultPixelFormat(engine::PixelFormat::RGB565);
    }

    engine::SpriteFrame* frame = nullptr;
    if (!path.empty()) {
        const auto slash = path.rfind('/');
        // "shop/coin.png" gives "coin.png"; a path without a slash is used whole.
        const std::string frameName = slash == std::string::npos ? path : path.substr(slash + 1);
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
        // A cached frame with this bare name wins over both the sheet and the file, and neither is
        // then read.
        if (frames.hasSpriteFrame(frameName)) frame = frames.spriteFrameByName(frameName);
        if (frame == nullptr && !sheetView.empty()) {
            const std::string sheet(sheetView);
            // Sheets are recorded under the name written in the layout, so a second sprite from
            // the same sheet skips the lookup and the reading.
            if (!reader->hasLoadedSpriteSheet(sheet)) {
                std::string sheetFile = sheet;
                if (owner != nullptr) sheetFile = owner->getDirectory() + sheetFile;
                const std::string sheetPath = NQS::CMService::lookForFile(sheetFile);
                frames.addSpriteFramesWithFile(sheetPath.empty() ? sheet : sheetPath);
                reader->addLoadedSpriteSheet(sheet);
            }
            // The full name goes first because a frame in a sheet may itself contain a slash; the
            // bare name is the fallback.
            if (frames.hasSpriteFrame(path)) {
                frame = frames.spriteFrameByName(path);
            } else if (frames.hasSpriteFrame(frameName)) {
                frame = frames.spriteFrameByName(frameName);
            }
        } else if (frame == nullptr) {
            // Later settings win: the reader's flags, then the properties of the root sub-layer,
            // then isAlwaysOnDemand, which can only switch loading on demand on.
            bool async = reader->isSpriteAsync();
            bool onDemand = reader->isSpriteOnDemand();
            engine::NQCCBAnimationManager* manager = reader->getAnimationManager();
            if (auto* subLayer = nodecast::cast<NQSubLayer>(manager != nullptr ? manager->getRootNode() : nullptr)) {
                if (subLayer->hasProperty("loadAsync")) async = subLayer->getBoolProperty("loadAsync");
                if (subLayer->hasProperty("loadOnDemand")) onDemand = subLayer->getBoolProperty("loadOnDemand");
            }
            if (isAlwaysOnDemand()) onDemand = true;
            auto* sprite = nodecast::cast<NQSpriteBase>(node);
            engine::Texture* placeholder = nullptr;
            // Only an NQSpriteBase can fetch its picture later; for other nodes the placeholder
            // stays null and the branch below reads the file now.
            if (sprite != nullptr && (async || onDemand)) placeholder = placeholderTexture();
            if (placeholder != nullptr) {
                sprite->setFilename(path);
                sprite->setAsyncLoad(async);
                sprite->setOnDemand(onDemand);
                // It shows the placeholder until its picture arrives (an
                // asynchronous one only when the texture cache calls back).
                sprite->m_loaded = false;
                frame = engine::SpriteFrame::create(placeholder, engine::Rect(0, 0, 1, 1));
            } else if (engine::Texture* texture = engine::TextureCache::instance().addImage(path)) {
                frame = engine::SpriteFrame::create(texture, engine::Rect(engine::Point{}, texture->getContentSize()));
            }
        }
    }

    // For an animated property the manager also gets the frame as its base value; a frame that was
    // not found is not recorded.
    if (frame != nullptr && reader->isAnimated(node, name)) {
        if (engine::NQCCBAnimationManager* manager = reader->getAnimationManager())
            manager->setBaseValue(frame, node, name);
    }
    // The length is passed along because a string view need not end in a zero byte.
    if (frame == nullptr) engine::Log::format("Sprite File Not Found %.*s", int(written.size()), written.data());
    return frame;
}
