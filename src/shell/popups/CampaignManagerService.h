// The full-page campaign: a cross-promotion picture for another app, with a
// get-it area that opens the app's store page and a close area. The manager
// reads the campaign's configuration, brings its picture (and an optional
// mask) into the cache folder through the remote-file service, counts the
// appearances per session and over all sessions, and adds a CampaignLayer to
// the containing layer when the pop-up scheduler shows it.
//
// Owned by the pop-up scheduler (PopupsMgr::getCampaign()). GL thread: the
// remote-file events reach it through the scheduler.
#pragma once

#include <engine/Object.h>

#include <string>

namespace engine {
class Layer;
class Node;
} // namespace engine

namespace qvServices {

class CampaignManagerService {
public:
    // What the promotion file said, once it was reported.
    enum PromotionState { kPromotionNotReported = 0, kPromotionNotNeeded = 1, kPromotionMayShow = 2 };
    static constexpr int kCampaignLayerTag = 20101;

    CampaignManagerService() = default;

    // Keeps node (not retained; a removed layer is forgotten) when it is a
    // layer, else none.
    void setContainingLayer(engine::Node* node);
    // The containing layer while it is alive, else null.
    engine::Layer* getContainingLayer() const;
    // A containing layer that belongs to the running scene.
    bool canShowCampaign() const;

    // Configuration, then the mask, then the picture.
    void run();

    // Remote-file events (name: the promotion file, or the local path a
    // download was saved to). fileDoesntExist answers whether the name was
    // one of the campaign's files.
    void fileLoaded(const char* name);
    bool fileDoesntExist(const char* name);

    bool needToShowCampaign();
    void markCampaignAsShown();
    // Adds the layer to the containing layer; false (nothing added) without
    // a usable containing layer.
    bool showCampaign();
    // Showing ends and the banner may come back.
    void campaignWasDismissed();
    // A new session: the session's count and the picture and mask flags cleared.
    void reload();
    // The session's count only (the scheduler's new session).
    void resetSessionCount() { m_shownThisSession = 0; }

    // ---- State ----
    bool isShowing() const { return m_showing; }
    bool isImageReady() const { return m_imageReady; }
    bool isMaskReady() const { return m_maskReady; }
    bool isImageSettled() const { return m_imageSettled; }
    bool isMaskSettled() const { return m_maskSettled; }
    // Picture, mask and promotion file all settled.
    bool isConfigurationSettled() const {
        return m_imageSettled && m_maskSettled && m_promotionState != kPromotionNotReported;
    }
    int getPromotionState() const { return m_promotionState; }
    bool isActive() const { return m_active; }
    int getShownThisSession() const { return m_shownThisSession; }
    int getShownAllSessions() const { return m_shownAllSessions; }
    int getMaxPerSession() const { return m_maxPerSession; }
    int getMaxAllSessions() const { return m_maxAllSessions; }
    float getSize() const { return m_size; }
    const std::string& getImagePath() const { return m_imagePath; }
    const std::string& getMaskPath() const { return m_maskPath; }
    const std::string& getRemoteImageName() const { return m_remoteImageName; }
    const std::string& getRemoteMaskName() const { return m_remoteMaskName; }

    // "_portrait" before the extension of the last path element; the name
    // unchanged when it has none.
    static std::string portraitName(const std::string& name);
    // What follows the last "/" when that is a plain file name (not empty,
    // not "." or "..", without "\\", ".." or NUL); else empty.
    static std::string checkedBaseName(const std::string& name);

private:
    void readCampaingnParam();
    void loadResources();
    void loadMaskResource();
    // Finds or fetches one file; false when its name is unusable.
    void loadFile(const std::string& name, const std::string& remoteName, std::string& path, bool& ready,
                  bool& settled);
    bool isPicture(const std::string& name) const;
    bool isMask(const std::string& name) const;

    bool m_imageReady = false;
    bool m_maskReady = false;
    bool m_maskSettled = false;
    bool m_imageSettled = false;
    bool m_showing = false;
    int m_promotionState = kPromotionNotReported;
    int m_shownThisSession = 0;
    int m_shownAllSessions = 0;
    int m_maxPerSession = 1;
    int m_maxAllSessions = 2;
    bool m_active = false;
    float m_size = 90.0f; // per cent of the screen
    std::string m_imageName;
    std::string m_imagePath;
    std::string m_maskName;
    std::string m_maskPath;
    std::string m_link;
    std::string m_externalLink;
    std::string m_openUrl;
    std::string m_campaignId;
    std::string m_appId;
    std::string m_remoteImageName;
    std::string m_remoteMaskName;
    engine::Object::Id m_containingLayer = 0; // 0 = none; checked for life before each use
};

} // namespace qvServices
