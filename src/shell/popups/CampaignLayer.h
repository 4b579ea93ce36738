// The full-page campaign on screen: the picture (cut by its mask when there
// is one) slides up from below over the current screen and takes every
// touch until one of its areas is hit: close or skip slide it out, get it
// opens the promoted app's store page. A child of the containing layer with
// tag 20101. Either application notification (entering the background or
// the foreground) closes it.
//
// Areas are in screen points, origin at the bottom-left, y upwards. GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <engine/Layer.h>
#include <engine/Rect.h>

#include <string>
#include <vector>

namespace NQS {
class IConfigurationService;
}

namespace engine {
class Sprite;
}

namespace qvServices {

class CampaignLayer : public engine::Layer {
public:
    static CampaignLayer* create();
    bool init() override;

    // The values to show; reads "enableCampaignCancelButton" and
    // "enableCampaignTouchArea" from configuration (may be null: both off).
    // size: per cent of the screen.
    void updateCampaignResources(NQS::IConfigurationService* configuration, const std::string& imagePath,
                                 const std::string& maskPath, const std::string& link, const std::string& appId,
                                 float size);

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void getIt();
    void cancel();
    // Removes the layer (with clean-up) and tells the pop-up scheduler.
    void closeCampaign();
    // As a notification handler; the notification itself is not read.
    void unloadLayer(engine::Object* /*notification*/ = nullptr) { closeCampaign(); }

    // ---- State ----
    bool isTouched() const { return m_touched; }
    const engine::Rect& getCloseRect() const { return m_closeRect; }
    const engine::Rect& getSkipRect() const { return m_skipRect; }
    const engine::Rect& getGetItRect() const { return m_getItRect; }
    const engine::Rect& getTouchAreaRect() const { return m_touchAreaRect; }
    // The picture shown (masked when there is a mask); null before onEnter
    // or when it could not be made.
    engine::Sprite* getPicture() const { return m_picture; }
    const std::string& getLink() const { return m_link; }
    const std::string& getAppId() const { return m_appId; }

private:
    // The picture sprite, masked when there is a mask; null on failure (logged).
    engine::Sprite* makePicture();
    void computeAreas();
    void hit(const char* buttonName);

    bool m_touched = false;
    bool m_skipEnabled = false;
    bool m_touchAreaEnabled = false;
    bool m_closed = false;
    float m_size = 90.0f;
    std::string m_link;
    std::string m_appId;
    std::string m_imagePath;
    std::string m_maskPath;
    engine::Rect m_closeRect;
    engine::Rect m_skipRect;
    engine::Rect m_getItRect;
    engine::Rect m_touchAreaRect;
    engine::Sprite* m_picture = nullptr; // child
    std::vector<NQS::NotificationRegistration> m_observers;
};

} // namespace qvServices
