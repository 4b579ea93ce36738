// The drawing surface of the painting activity: one window-sized colour layer
// holding the player's painting (a render texture, the canvas), the colouring
// page drawn over it, an optional texture overlay and an optional background
// picture. Paints by bucket fill (stopping at the page's outlines) and by
// brush strokes. GL thread only.
//
// Units:
// - layer points: the window's points (the layer covers the window), y up,
//   origin at the bottom-left corner;
// - canvas units: layer points x the canvas factor (the canvas's own points);
// - canvas pixels: canvas units x the content scale factor; row 0 is the
//   bottom row, as the canvas and the pixel map hold them.
// Colours are four bytes R, G, B, A.
#pragma once

#include <engine/Color.h>
#include <engine/ColorLayer.h>
#include <engine/Point.h>
#include <engine/Rect.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Action;
class Image;
class RenderTexture;
class Sprite;
class String;
} // namespace engine

class NQPaintEngine : public engine::ColorLayer {
public:
    // Autoreleased, initialised with factor 1; null when init fails.
    static NQPaintEngine* create();
    // Autoreleased, initialised with the given canvas factor; null on failure.
    static NQPaintEngine* createWithCanvasScaleFactor(float factor);
    // The canvas factor for the current window and "orientation"
    // configuration value (canvas units per layer point).
    static float computeCanvasScaleFactor();

    ~NQPaintEngine() override;
    bool init() override;
    // False when the layer cannot be initialised.
    virtual bool initWithCanvasScaleFactor(float factor);

    // Properties --------------------------------------------------------------------
    virtual int getAlphaThresholdForPaintImage() const { return m_alphaThreshold; }
    virtual void setAlphaThresholdForPaintImage(int threshold) { m_alphaThreshold = threshold; }
    // Retained; may be null.
    virtual engine::String* getPreviousPaintImageName() const { return m_previousPageName; }
    virtual void setPreviousPaintImageName(engine::String* name);
    // The current page's file name; null without a page.
    virtual engine::String* getCurrentPaintImageName() const { return m_currentPageName; }
    virtual void setCurrentPaintImageName(engine::String* name);
    // Retained; may be null.
    virtual engine::Image* getBackgroundImage() const { return m_backgroundImage; }
    // Shows the picture below the painting (merged into the texture overlay
    // when one is set); null removes it.
    virtual void setBackgroundImage(engine::Image* image);
    // The background colour: shows where the painting is transparent, erases
    // when painted, tints the texture overlay. Pixels of that colour become
    // transparent in the painting.
    void setColor(const engine::Color3B& color) override;
    // In layer points.
    virtual engine::Rect getCanvasPaintArea() const;
    virtual void setCanvasPaintArea(const engine::Rect& areaInLayerPoints);

    // Painting ----------------------------------------------------------------------
    // Bucket fill of the region under point (layer points). Does nothing when
    // not ready, outside the paint area, on an outline with no fillable pixel
    // within 4 pixels, or when the region already has that colour.
    void fillColorFrom(const engine::Point& point, const engine::Color4B& color);
    // Stamps the brush along the line (layer points) with the brush's colour
    // and opacity; an opacity below 255 or the background colour erases. The
    // brush's colour, opacity, blend and scale are as before on return.
    void drawLineWithBrush(engine::Sprite* brush, const engine::Point& from, const engine::Point& to);
    // The colour a fill or stroke of colour actually writes.
    engine::Color4B determineActualUsedColor(const engine::Color4B& color) const;

    // Page, overlay, reset ----------------------------------------------------------
    // Shows a new colouring page (null: none) scaled by scale at position
    // (layer points), and clears the painting with the animation.
    void setImageNamed(engine::String* name);
    void setImageNamed(engine::String* name, const engine::Point& scale, const engine::Point& position);
    void restorePreviousPaintImage();
    // The overlay drawn above the painting; empty for none.
    void setTextureWithFileName(const std::string& fileName);
    const std::string& getTextureFileName() const { return m_textureFileName; }
    // Clears the painting; animated: darken and fade out over 0.3 s, clear,
    // fade back in over 0.4 s.
    void resetPainting(bool animated = true);

    // Pixel map ---------------------------------------------------------------------
    // Brings the pixel map up to date with the canvas (one read at most).
    void updateTextureMap();
    // The next fill reads the canvas anew: for code that drew into the
    // canvas by itself.
    void invalidateTextureMap() { m_mapValid = false; }
    // A new image of the painting, first row at the top (autoreleased); null
    // when it cannot be made.
    engine::Image* getPaintedImage();
    // The pixel map, width x height x 4 bytes, row 0 at the bottom; transient
    // (valid until the next paint operation), empty before the first read.
    // The map is the canvas's own pixels, the outline stamped in: reading it
    // copies nothing.
    const std::vector<std::uint8_t>& pixelMap() const;
    bool isMapValid() const { return m_mapValid; }
    bool isReady() const { return m_ready; }

    // Conversions -------------------------------------------------------------------
    // A window point (world points, y up) in the layer's own points.
    engine::Point convertToEnginePoint(const engine::Point& windowPoint) const;
    // Point in canvas units.
    bool isPointInBounds(const engine::Point& canvasUnits) const;
    float getCanvasScaleFactor() const { return m_canvasFactor; }
    // Canvas size in pixels.
    int getCanvasPixelsWide() const { return m_width; }
    int getCanvasPixelsHigh() const { return m_height; }
    engine::RenderTexture* getCanvas() const { return m_canvas; }
    engine::Sprite* getPageSprite() const { return m_pageSprite; }
    engine::Sprite* getTextureOverlay() const { return m_textureOverlay; }
    engine::Sprite* getBackgroundSprite() const { return m_backgroundSprite; }
    const engine::Point& getPreviousPaintImageScale() const { return m_previousPageScale; }
    const engine::Point& getPreviousPaintImagePosition() const { return m_previousPagePosition; }

    // Files and actions -------------------------------------------------------------
    // The canvas as a PNG or JPEG (by the extension); false on failure.
    bool saveCanvasToFile(const std::string& path);
    // Writes the picture of that file into the canvas, centred, exactly as
    // its bytes are; nothing (logged) when the file gives no image.
    void restoreCanvasFromFile(const std::string& path);
    // A copy on the page sprite, a copy on the canvas's sprite, the action on
    // the layer.
    void runActionWithPropogate(engine::Action* action);

    // For tests and profiling: how often the map was brought up to date
    // with the canvas (the outline stamp drawn in) and how often drawing into
    // the canvas ended (its texture updated).
    struct TransferCounts {
        int mapReads = 0;
        int canvasWrites = 0;
    };
    const TransferCounts& transferCounts() const { return m_transfers; }

protected:
    void setPaint();
    void stampBgImageOnCanvasAsPartOfTheDrawingItself();

private:
    // A filled run of row y, [left, right]: the direction it was found in
    // (+1 upwards, -1 downwards, 0 for the first) and the run of the row
    // behind it that it was found from, filled already, which needs no
    // second look.
    struct Span {
        int left, right, y;
        int direction;
        int parentLeft, parentRight;
    };
    // Fill bounds in canvas pixels, clamped to the map: minX <= x < maxX.
    struct PixelLimits {
        int minX, minY, maxX, maxY;
    };
    PixelLimits fillLimits() const;
    // Cuts a stroke from a to b (canvas units) to the part whose stamps can
    // mark the canvas; false when none can.
    bool clipStroke(const engine::Sprite* brush, engine::Point& a, engine::Point& b) const;
    void generateStampImageFromPaintImage();
    // On the canvas's pixels (row 0 at the bottom); starts drawing into the
    // canvas before its first write.
    void fillAreaFromPixel(std::uint32_t* pixels, int x, int y, const engine::Color4B& fill, bool searchNearby,
                           bool& drawing);
    bool findGoodPixelToPaint(const std::uint32_t* pixels, int x, int y, const PixelLimits& limits, int& outX,
                              int& outY) const;
    void propogateIterativelyColorFromPoint(std::uint32_t* pixels, int x, int y, std::uint32_t start,
                                            std::uint32_t fill, const PixelLimits& limits);
    void refreshTextureImage();
    void removeOverlayAndBackground();

    engine::RenderTexture* m_canvas = nullptr;    // child, z 2
    engine::Sprite* m_pageSprite = nullptr;       // child, z 4; null without a page
    engine::Sprite* m_stamp = nullptr;            // retained, never a child
    engine::String* m_previousPageName = nullptr; // retained
    engine::Point m_previousPageScale{1, 1};
    engine::Point m_previousPagePosition;
    bool m_mapRead = false; // the map has been read once
    int m_width = 0;
    int m_height = 0;
    bool m_ready = false;
    engine::Rect m_paintArea;                     // canvas units
    engine::Sprite* m_textureOverlay = nullptr;   // child, z 3
    engine::Sprite* m_backgroundSprite = nullptr; // child, z 1
    bool m_mapValid = false;
    float m_canvasFactor = 1;
    std::vector<Span> m_spans[2]; // current and next generation; kept between fills
    int m_alphaThreshold = 100;
    std::string m_textureFileName;
    engine::Image* m_backgroundImage = nullptr;  // retained
    engine::String* m_currentPageName = nullptr; // retained
    TransferCounts m_transfers;
};
