// An engine sprite whose picture can arrive later than the node.
//
// Screens hold many large pictures (rooms, dialogs, dress-up items) that are
// not all needed at once. A deferred sprite shows a 1 x 1 placeholder until
// its picture is loaded:
//
// - on demand: loaded the first time the sprite is drawn (an invisible
//   subtree is not drawn, so a sprite never shown never loads), or at once
//   when it carries "visibilityGroup" and is shown; hidden again while
//   larger than 256 points in either direction, it gives the picture back
//   and shows the placeholder until it is next drawn;
// - asynchronous: the texture cache loads the file on a later frame and
//   calls back on the engine thread; the sprite is found again by its
//   object id, so a sprite gone by then is simply skipped.
//
// "loadAsync" and "loadOnDemand" on the sprite or its nearest ancestor that
// carries them override the flags the loader gave, when the sprite's entry
// transition finishes. Every completed load tells the screen controller of
// the sprite's root view (spriteLoaded; an asynchronous one also
// asyncSpriteLoaded, which counts down the sprite's sub-layer).
//
// A load that fails (missing or unreadable file) is logged, keeps the
// placeholder and leaves the sprite unloaded; an asynchronous failure still
// reports asyncSpriteLoaded so that its sub-layer is not held hidden for
// ever. While an asynchronous load runs, load() starts no second one.
//
// NQSpriteBaseLoader builds these sprites from layout files: it resolves
// picture files through the content manager (in the owner's folder), loads
// JPEG pictures as RGB565, and, when a placeholder file is set and the read
// asks for deferred sprites, gives the sprite the placeholder and its file
// name instead of the picture. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/view/NQScreenNodeInterfaces.h"

#include <engine/Sprite.h>
#include <engine/layout/NodeLoader.h>

#include <string>

namespace engine {
class Canvas;
class SpriteFrame;
class Texture;
struct AffineTransform;
} // namespace engine

class NQSpriteBase : public engine::Sprite, public NQDeferredSpriteInterface {
public:
    // Which routine the per-frame draw runs.
    enum class DrawStep {
        JustDraw,    // the engine sprite's drawing
        LoadAndDraw, // load(), then the engine sprite's drawing
    };

    // On-demand sprites larger than this (points, either direction) give
    // their texture back when hidden.
    static constexpr float kUnloadAbovePoints = 256;

    NQSpriteBase() = default;
    ~NQSpriteBase() override;
    // Constructed, initialised and autoreleased; null when init fails.
    static NQSpriteBase* create();

    // ---- State ------------------------------------------------------------------------
    // The resolved path of the picture to load later; empty: nothing deferred.
    void setFilename(const std::string& name) { m_filename = name; }
    const std::string& getFilename() const override { return m_filename; }
    virtual void setOnDemand(bool onDemand) { m_onDemand = onDemand; }
    virtual void setAsyncLoad(bool async) { m_asyncLoad = async; }
    bool isOnDemand() const { return m_onDemand; }
    bool isAsyncLoad() const { return m_asyncLoad; }
    // An asynchronous load is under way.
    bool isLoading() const override { return m_loading; }
    // The real texture is applied (true for a sprite with nothing deferred).
    bool isLoaded() const { return m_loaded; }
    DrawStep getDrawStep() const { return m_drawStep; }
    engine::Sprite* asSprite() override { return this; }

    // ---- Loading ----------------------------------------------------------------------
    // Shows texture as a whole (texture rect from 0, 0 over its content
    // size); a null texture or one without width or height changes nothing.
    void applyTexture(engine::Texture* texture);
    // Loads the file now, or asks the texture cache for it when async (not
    // while one is under way). Without a file name nothing is loaded.
    // Afterwards the draw step is JustDraw.
    void load();
    // Completion of an asynchronous load (texture null: it failed).
    void loaded(engine::Texture* texture);
    // Shows the placeholder again and loads on the next draw; nothing
    // without a placeholder file (or when it cannot be read).
    void unload();
    // load() for an on-demand sprite that is not loading; else nothing.
    void loadIfNotLoading();

    // ---- Engine overrides ---------------------------------------------------------------
    void setVisible(bool visible) override;
    void draw(engine::Canvas& canvas, const engine::AffineTransform& nodeToWorld) override;
    // The engine's behaviour, then the inherited "loadAsync"/"loadOnDemand",
    // then an on-demand sprite waits for its first draw and any other one
    // loads at once.
    void onEnterTransitionDidFinish() override;

protected:
    void justDraw(engine::Canvas& canvas, const engine::AffineTransform& nodeToWorld);
    void loadAndDraw(engine::Canvas& canvas, const engine::AffineTransform& nodeToWorld);

private:
    // The loader gives a deferred sprite its placeholder: not loaded yet.
    friend class NQSpriteBaseLoader;

    void loadNow();
    void startAsyncLoad();
    // The "visibilityGroup" property on the sprite itself.
    bool hasVisibilityGroup() const;

    std::string m_filename;
    bool m_onDemand = false;
    bool m_asyncLoad = false;
    bool m_loading = false;
    DrawStep m_drawStep = DrawStep::JustDraw;
    bool m_loaded = true;
};

// The layout loader of deferred sprites: the engine's sprite loader with
// custom properties, parsing frame properties as described above.
class NQSpriteBaseLoader : public CCBDynamicPropertiesLoader<engine::SpriteLoader> {
public:
    static NQSpriteBaseLoader* create();

    // The placeholder picture of deferred sprites ("" until set: nothing is
    // deferred then). Process-wide; reset by the library's test reset.
    static void setEmptyTextureFilename(const std::string& name) { s_emptyTextureFilename = name; }
    static const std::string& getEmptyTextureFilename() { return s_emptyTextureFilename; }

    engine::SpriteFrame* parsePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                  engine::LayoutReader* reader, const std::string& name) override;

protected:
    // A loader whose sprites are on demand whatever the read and the
    // sub-layer say (the dress-up sprite's) answers true.
    virtual bool isAlwaysOnDemand() const { return false; }

private:
    static std::string s_emptyTextureFilename;
};
