// A sprite that keeps its image's raw pixels, so a touch can be answered
// with the colour under the finger and a point with whether it hits a
// visible pixel (a colour ring, a picture that is itself the control).
// Layout class "PixelAwareSprite" for the screens that register it.
#pragma once

#include "framework/ccb/CcbNode.h"

#include <engine/Sprite.h>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Touch;
}

class PixelAwareSprite : public engine::Sprite, public CcbSprite<PixelAwareSprite> {
public:
    // Without an image (layouts set the frame afterwards); autoreleased.
    static PixelAwareSprite* create();
    // From an image file; owned by the caller (reference count 1), null when
    // the sprite cannot be initialised.
    static PixelAwareSprite* create(const std::string& file);

    // The sprite from file, then its pixel map. False when the sprite cannot
    // be made; a missing or unreadable image leaves it without a map.
    bool initWithFile(const std::string& file);
    // Resolves file through the content manager and keeps its decoded pixels
    // (the map's size is the decoded image's). Without the file the map is
    // dropped.
    void generatePixelMapFromFile(const std::string& file);

    // red | green << 8 | blue << 16 | alpha << 24, the mean of the 3 x 3
    // pixels around the touch that lie inside the map; 0 without a map or
    // when the touch is off the sprite (its edges count as on it).
    std::uint32_t getColorOfTouch(engine::Touch* touch) const;
    // x, y in the parent's points. False without a map, off the sprite or on
    // a pixel whose alpha is 0.
    bool isNonTransparentPixel(float x, float y) const;

    bool hasPixelMap() const { return m_pixelMap != nullptr; }
    int getMapWidth() const { return m_mapWidth; }   // pixels
    int getMapHeight() const { return m_mapHeight; } // pixels

private:
    struct FreeDeleter {
        void operator()(unsigned char* buffer) const;
    };
    // The pixel under a point of the sprite's own space (points, y up):
    // column and row from the map's top-left; may lie outside the map.
    void pixelPointFor(const engine::Point& local, int& column, int& row) const;
    const unsigned char* pixelAt(int column, int row) const; // null outside the map

    std::unique_ptr<unsigned char, FreeDeleter> m_pixelMap; // RGBA rows from the top, or none
    int m_mapWidth = 0;
    int m_mapHeight = 0;
};
