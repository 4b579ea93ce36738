// A paint engine with decorations: a layer of sticker sprites above the page
// outline, a full-window frame picture above the stickers and a full-window
// background picture below the painting, taken away with an animation when
// the painting is reset. GL thread only; positions in layer points.
#pragma once

#include "paint/canvas/NQPaintEngine.h"

#include <string>

namespace engine {
class Node;
class Sprite;
class Touch;
} // namespace engine

class StickerEngine : public NQPaintEngine {
public:
    // Autoreleased; null when init fails.
    static StickerEngine* create();
    ~StickerEngine() override;
    // The stickers node at (0, 0), z 100, then the paint engine with factor 1.
    bool init() override;
    void onEnterTransitionDidFinish() override;

    // Background and frame ----------------------------------------------------------
    using NQPaintEngine::setBackgroundImage;
    // A picture file (resolved by the content manager) shown centred at z 1;
    // empty (or a name that resolves to nothing) only removes the current one.
    void setBackgroundImage(const std::string& name);
    // A picture file shown centred at z 101. Choosing the frame that is
    // showing takes it off.
    void setFrameImage(const std::string& name);
    void removeFrame();
    // Fades the frame out over 0.5 s, then removes it.
    void removeFrameAnimation();
    engine::Sprite* getFrameSprite() const { return m_frameSprite; }
    engine::Sprite* getStickerBackgroundSprite() const { return m_stickerBackgroundSprite; }
    const std::string& getFramePath() const { return m_framePath; }
    const std::string& getBackgroundPath() const { return m_backgroundPath; }

    // Stickers ----------------------------------------------------------------------
    // Added to the stickers node at z 2.
    void addSticker(engine::Sprite* sprite);
    // The topmost sticker under the touch that runs no action (a sticker
    // being taken away is never returned); null when none.
    engine::Sprite* stickerTouched(const engine::Touch* touch) const;
    void removeSticker(engine::Sprite* sprite);
    // Shrinks and fades the sticker over 0.5 s, then removes it.
    void removeStickerAnimation(engine::Sprite* sprite);
    // Never null after init.
    engine::Node* getStickersNode() const { return m_stickersNode; }

    // The paint engine's animated reset, then every sticker and the frame
    // taken away with their animations; the background picture stays.
    void resetPainting();

private:
    engine::Node* m_stickersNode = nullptr;              // child, z 100
    engine::Sprite* m_stickerBackgroundSprite = nullptr; // child, z 1; may be null
    engine::Sprite* m_frameSprite = nullptr;             // child, z 101; may be null
    std::string m_backgroundPath;                        // empty when none
    std::string m_framePath;                             // empty when none
};
