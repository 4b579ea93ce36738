// The painting activity's process-wide state: the configuration read from
// "Pintaluma/config.plist" (colours, brush textures, background colours,
// colouring-page categories, options), the player's current choices, the
// running "magic" colour and the one paint engine. Created on first use and
// kept for the whole run, so the player's choices survive closing and
// reopening the painting screen; nothing of it is stored. GL thread.
#pragma once

#include "paint/model/PaintDescriptors.h"

#include <engine/Color.h>
#include <engine/Point.h>

#include <string>

namespace engine {
class Array;
}
class NQDictionary;
class NQPaintEngine;

class PaintModel {
public:
    static constexpr const char* kConfigurationFile = "Pintaluma/config.plist";
    static constexpr const char* kTextureChangedNotification = "paintTextureChangedNotification";

    // The one model; the first call constructs it and runs init.
    static PaintModel* sharedModel();
    // The one paint engine; the first call creates it with the canvas factor
    // of the window.
    NQPaintEngine* getDefaultPaintEngine();

    PaintModel();
    virtual ~PaintModel();
    PaintModel(const PaintModel&) = delete;
    PaintModel& operator=(const PaintModel&) = delete;

    virtual NQDictionary* getConfiguration() const { return m_configuration; }
    virtual void setConfiguration(NQDictionary* configuration);
    virtual void setBrushColorsArray(engine::Array* colors);
    virtual void setTexturesArray(engine::Array* textures);
    virtual void setBgColorsArray(engine::Array* colors);
    virtual void setDrawingCategoriesArray(engine::Array* categories);
    // Of ColorDescriptor, TextureDescriptor, ColorDescriptor and
    // DrawingCategoryDescriptor; null before init.
    virtual engine::Array* getBrushColorsArray() const { return m_brushColors; }
    virtual engine::Array* getTexturesArray() const { return m_textures; }
    virtual engine::Array* getBgColorsArray() const { return m_bgColors; }
    virtual engine::Array* getDrawingCategoriesArray() const { return m_drawingCategories; }
    virtual int getCurrentColorIndex() const { return m_currentColorIndex; }
    virtual void setCurrentColorIndex(int index) { m_currentColorIndex = index; }
    virtual int getCurrentBrushTextureIndex() const { return m_currentTextureIndex; }
    // The current index becomes the previous one; the engine takes the
    // texture; "paintTextureChangedNotification" is posted, also when the
    // index does not change.
    virtual void setCurrentBrushTextureIndex(int index);
    virtual eBrushMode getCurrentBrushMode() const { return m_brushMode; }
    // A different mode pushes the current one into the previously selected
    // mode; the same mode changes nothing.
    virtual void setCurrentBrushMode(eBrushMode mode);
    virtual eBrushMode getPreviouslySelectedBrushMode() const { return m_previousBrushMode; }
    virtual void setPreviouslySelectedBrushMode(eBrushMode mode) { m_previousBrushMode = mode; }
    virtual engine::Color4B getCurrentCustomBrushColor() const { return m_customColor; }
    virtual void setCurrentCustomBrushColor(const engine::Color4B& color) { m_customColor = color; }

    // Reads the configuration and builds the lists. False, with one log line
    // naming it, when a required key is missing: the painting screen must
    // not open then. Run by sharedModel().
    bool init();
    // What init answered.
    bool hasValidConfiguration() const { return m_valid; }

    // The descriptor at the current index; null without one.
    ColorDescriptor* getCurrentColor() const;
    TextureDescriptor* getCurrentBrushTexture() const;
    // The colour to paint with for the brush colour at index: the magic
    // colours drift stroke by stroke in brush mode and are new at every fill
    // in bucket mode; "color_brush" is the custom colour, "eraser"
    // transparent.
    engine::Color4B colorFromColorIndex(int index);
    // A new random opaque magic colour.
    engine::Color4B getRandomMagicColor();
    void restorePreviousBrushTexture() { setCurrentBrushTextureIndex(m_previousTextureIndex); }
    int getPreviousBrushTextureIndex() const { return m_previousTextureIndex; }
    // Gives the engine the current texture's file; the argument is not used.
    void setEngineTextureId(int id);

    // Options of the configuration. The required ones must exist (init
    // checked them).
    engine::Point getBrushHighlightIndent() const;
    bool shouldSayPackageName() const;
    bool shouldPlaySoundsByOrder() const;
    // 0 or more (0: no sounds to play).
    int sfxSoundsCount() const;
    bool hasCamera() const;
    bool hasGallery() const;
    bool hasLastImage() const;
    bool shouldUseGestures() const;
    bool hasBrushStickSpriteName() const;
    std::string brushStickSpriteName() const;
    bool hasFillAnimationSpriteName() const;
    std::string fillAnimationSpriteName() const;
    std::string fireworksSpriteName() const;
    // Default 3.0.
    float getMaxScale() const;
    bool hasFireworksBrush() const { return m_hasFireworksBrush; }

    // The magic colour's channels, 0..1, and its drift per brush step.
    const float* magicColor() const { return m_magic; }
    const float* magicDrift() const { return m_drift; }

    // Drops the model and its engine (tests).
    static void resetForTests();

private:
    void buildTextures();
    void buildColors();
    void buildCategories();
    bool checkRequiredKeys() const;
    void chooseRandomMagicColor();
    engine::Color4B nextMagicBrushColor();

    NQDictionary* m_configuration = nullptr;      // retained
    engine::Array* m_brushColors = nullptr;       // retained
    engine::Array* m_textures = nullptr;          // retained
    engine::Array* m_bgColors = nullptr;          // retained
    engine::Array* m_drawingCategories = nullptr; // retained
    NQPaintEngine* m_engine = nullptr;            // retained
    float m_magic[4] = {0, 0, 0, 1};
    float m_drift[4] = {0.03f, -0.02f, 0.01f, 0};
    bool m_hasFireworksBrush = false;
    int m_currentColorIndex = 0;
    int m_currentTextureIndex = 0;
    int m_previousTextureIndex = 0;
    eBrushMode m_brushMode = kBrushModeMedium;
    eBrushMode m_previousBrushMode = kBrushModeMedium;
    engine::Color4B m_customColor{57, 181, 74, 255};
    bool m_valid = false;
};
