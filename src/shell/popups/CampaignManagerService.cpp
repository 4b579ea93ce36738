/*
 * Runs one cross-promotion picture from configuration to dismissal. When the promotion file is
 * reported, fileLoaded reads the configuration, starts the mask and picture loads and decides
 * whether the campaign may show. The loads end in two kinds of flag: settled means the answer is
 * in, ready means the file can be used. The scheduler waits for the first and shows the campaign
 * once the picture is ready. Showing takes canShowCampaign, markCampaignAsShown and showCampaign
 * in that order, and campaignWasDismissed ends it. The count over all sessions lives in the user
 * data and belongs to one campaign id.
 */
#include "shell/popups/CampaignManagerService.h"

#include "core/log/qvLog.h"
#include "core/utils/cUtilities.h"
#include "nqs/services/CMService.h"
#include "nqs/services/ConfigurationService.h"
#include "nqs/services/S3ServiceWrapper.h"
#include "nqs/services/UserDataService.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/popups/CampaignLayer.h"
#include "shell/services/AppLauncher.h"

#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Scene.h>

#include <algorithm>
#include <cstdlib>

namespace qvServices {
namespace {

constexpr const char* kPromotionFile = "promotion.json";

int storedCount(const std::string& key) { return qvUtils::stoi(NQS::UserDataService::instance()->get(key)); }

} // namespace

// ---- Containing layer ----

void CampaignManagerService::setContainingLayer(engine::Node* node) {
    auto* layer = dynamic_cast<engine::Layer*>(node);
    // The object id is kept instead of the pointer, so a layer destroyed later is looked up as
    // absent and not through a dangling pointer. A node that is not a layer, or null, stores 0,
    // which getContainingLayer reads as none.
    m_containingLayer = layer ? layer->objectId() : 0;
}

engine::Layer* CampaignManagerService::getContainingLayer() const {
    if (m_containingLayer == 0) return nullptr;
    return dynamic_cast<engine::Layer*>(engine::Object::find(m_containingLayer));
}

bool CampaignManagerService::canShowCampaign() const {
    engine::Layer* layer = getContainingLayer();
    engine::Scene* running = engine::Director::instance().getRunningScene();
    if (layer == nullptr || running == nullptr) return false;
    // Walks up from the layer to the root. A live layer that hangs in a scene which has been
    // replaced, or in no scene, does not pass, since a child added there would not be seen.
    for (engine::Node* node = layer; node != nullptr; node = node->getParent())
        if (node == running) return true;
    return false;
}

// ---- Names ----

std::string CampaignManagerService::portraitName(const std::string& name) {
    // The dot counts only inside the last path element. For shop/ad.png the slash is at 4 and the
    // dot at 7, giving shop/ad_portrait.png; for v1.2/ad the dot at 2 lies before the slash at 4,
    // so the name comes back unchanged.
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
    return name.substr(0, dot) + "_portrait" + name.substr(dot);
}

std::string CampaignManagerService::checkedBaseName(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    // The result is joined to the cache folder in loadFile, so it must stay one plain element:
    // promo/ad.png gives ad.png, promo/ gives an empty base and is refused, and a..b is refused
    // too because a double dot anywhere counts.
    if (base.empty() || base == "." || base.find("..") != std::string::npos || base.find('\\') != std::string::npos ||
        base.find('\0') != std::string::npos)
        return {};
    return base;
}

// ---- Configuration ----

void CampaignManagerService::run() {
    readCampaingnParam();
    loadMaskResource();
    loadResources();
}

void CampaignManagerService::readCampaingnParam() {
    qvLog(QvLogLevel::Debug, "QV", "CampaignManagerService::readCampaingnParam --->");
    NQS::ConfigurationService* config = NQS::ConfigurationService::instance();
    // Starts from active and lets each failed check below switch it off, so a campaign disabled by
    // an earlier configuration can come back with a new one.
    m_active = true;
    m_maxPerSession = config->getInt("campaignAppearancesInSession", 1);
    m_maxAllSessions = config->getInt("campaignAppearances", 2);
    m_size = config->getFloat("campaignSize", 90.0f);
    m_shownAllSessions = storedCount("campaignAppearanceAllSessions");

    const std::string image = config->get("campaignImage");
    if (image.empty()) {
        qvLog(QvLogLevel::Error, "QV", "missing campiagn image - disabling campaign");
        m_active = false;
        return;
    }
    // Downloads are saved under the configured file name in the cache folder:
    // a name that could leave it is refused.
    if (checkedBaseName(image).empty()) {
        qvLog(QvLogLevel::Error, "QV",
              "CampaignManagerService::readCampaingnParam campaign image name '%s' is not a "
              "file name - disabling campaign",
              image.c_str());
        m_active = false;
        return;
    }
    // Any value but landscape, an empty one included, selects the portrait files. This changes the
    // remote name; the cached file keeps the configured name.
    const bool portrait = config->get("orientation") != "landscape";
    m_imageName = image;
    m_remoteImageName = portrait ? portraitName(image) : image;

    const std::string mask = config->get("campaignMaskImage");
    if (!mask.empty()) {
        if (checkedBaseName(mask).empty()) {
            qvLog(QvLogLevel::Error, "QV",
                  "CampaignManagerService::readCampaingnParam campaign mask name '%s' is not "
                  "a file name - disabling campaign",
                  mask.c_str());
            m_active = false;
            return;
        }
        m_maskName = mask;
        m_remoteMaskName = portrait ? portraitName(mask) : mask;
    } else {
        m_maskName.clear();
        m_remoteMaskName.clear();
        // Without a mask there is no download to wait for, and isConfigurationSettled would
        // otherwise hold the scheduler back.
        m_maskSettled = true;
    }

    const std::string link = config->get("campaignLink");
    const std::string externalLink = config->get("campaignExternalLink");
    if (!link.empty()) m_link = link;
    if (!externalLink.empty()) m_externalLink = externalLink;
    if (link.empty() && externalLink.empty()) {
        qvLog(QvLogLevel::Error, "QV", "missing campiagn Link - disabling campaign");
        m_active = false;
        return;
    }

    const std::string appId = config->get("campaignAppID");
    if (!appId.empty()) m_appId = appId;
    const std::string openUrl = config->get("campaignOpenUrl");
    if (!openUrl.empty()) {
        m_openUrl = openUrl;
        qvLog(QvLogLevel::Debug, "QV", "CampaignManagerService::readCampaingnParam isLocalApp(%s)", openUrl.c_str());
        if (AppLauncher::isLocalApp(openUrl)) m_active = false;
    } else {
        qvLog(QvLogLevel::Error, "QV", "missing campiagn openUrl - campaign will always be shown");
    }

    if (NQS::CMService::getCacheDirPath().empty()) {
        qvLog(QvLogLevel::Error, "QV",
              "CampaignManagerService::readCampaingnParam no cache folder - disabling campaign");
        m_active = false;
    }

    const std::string id = config->get("id");
    if (id.empty()) {
        m_active = false;
        qvLog(QvLogLevel::Error, "QV", "Missing id for Campaign. Disabling feature");
        return;
    }
    m_campaignId = id;
    NQS::UserDataService* userData = NQS::UserDataService::instance();
    // The counts belong to a campaign id. m_shownAllSessions was read above while the stored count
    // was still the previous campaign's, so it has to be zeroed here as well: a stored 2 with a
    // limit of 2 would otherwise block the new campaign at once. The ready flags fall too, because
    // they describe the previous files.
    if (userData->get("campaignId") != id) {
        userData->put("featuredBookShowCount", "0");
        userData->put("campaignAppearanceAllSessions", "0");
        userData->put("campaignId", id);
        userData->put("campaignWasMasked", "0");
        userData->save();
        m_shownThisSession = 0;
        m_shownAllSessions = 0;
        m_imageReady = false;
        m_maskReady = false;
    }
    qvLog(QvLogLevel::Debug, "QV", "CampaignManagerService::readCampaingnParam <---");
}

// ---- Files ----

void CampaignManagerService::loadFile(const std::string& configured, const std::string& remoteName, std::string& path,
                                      bool& ready, bool& settled) {
    // Tries lookForFile first, then the cache folder, then a download. The first two set ready and
    // settled at once; a download leaves both flags as they were, and fileLoaded or
    // fileDoesntExist sets them when the answer arrives. path is filled in before the request
    // because isPicture and isMask compare the reported name with it.
    const std::string name = checkedBaseName(configured);
    if (name.empty()) return;
    const std::string found = NQS::CMService::lookForFile(name);
    if (!found.empty()) {
        path = found;
    } else {
        const std::string cache = NQS::CMService::getCacheDirPath();
        if (cache.empty()) return; // nowhere to keep it: the campaign is inactive
        path = cache + "/" + name;
        if (!NQS::CMService::checkFileExistence(path)) {
            NQS::S3ServiceWrapper::instance()->loadRemoteResource(remoteName, path);
            return;
        }
    }
    ready = true;
    settled = true;
}

void CampaignManagerService::loadResources() {
    if (m_imageName.empty()) return;
    loadFile(m_imageName, m_remoteImageName, m_imagePath, m_imageReady, m_imageSettled);
}

void CampaignManagerService::loadMaskResource() {
    if (m_maskName.empty()) {
        m_maskPath.clear();
        m_maskReady = true;
        m_maskSettled = true;
        return;
    }
    loadFile(m_maskName, m_remoteMaskName, m_maskPath, m_maskReady, m_maskSettled);
}

// A download is reported by the local path it was saved to; the remote name
// is accepted as well. Empty names never match.
bool CampaignManagerService::isPicture(const std::string& name) const {
    return !name.empty() && !m_imageName.empty() &&
           ((!m_imagePath.empty() && name == m_imagePath) || name == m_remoteImageName);
}

bool CampaignManagerService::isMask(const std::string& name) const {
    return !name.empty() && !m_maskName.empty() &&
           ((!m_maskPath.empty() && name == m_maskPath) || name == m_remoteMaskName);
}

void CampaignManagerService::fileLoaded(const char* file) {
    const std::string name = file ? file : "";
    if (name.find(kPromotionFile) != std::string::npos) {
        qvLog(QvLogLevel::Debug, "QV", "CampaignManagerService::fileLoaded - %s", name.c_str());
        run();
        // needToShowCampaign has to follow run, which refreshes the active flag, the limits and
        // the counts it tests.
        m_promotionState = needToShowCampaign() ? kPromotionMayShow : kPromotionNotNeeded;
        return;
    }
    if (isPicture(name)) {
        m_imageReady = true;
        m_imageSettled = true;
    }
    if (isMask(name)) {
        m_maskReady = true;
        m_maskSettled = true;
    }
}

bool CampaignManagerService::fileDoesntExist(const char* file) {
    const std::string name = file ? file : "";
    if (name.find(kPromotionFile) != std::string::npos) {
        // No configuration is read in this case, so the answer rests on the state already held;
        // before a first run m_active is false and the result is kPromotionNotNeeded.
        m_promotionState = needToShowCampaign() ? kPromotionMayShow : kPromotionNotNeeded;
        return true;
    }
    bool ours = false;
    if (isPicture(name)) {
        // Settled but not made ready: the scheduler stops waiting for the picture and does not
        // show one that failed to arrive.
        m_imageSettled = true;
        ours = true;
    }
    if (isMask(name)) {
        m_maskSettled = true;
        ours = true;
    }
    return ours;
}

// ---- Showing ----

bool CampaignManagerService::needToShowCampaign() {
    if (!m_active) {
        qvLog(QvLogLevel::Debug, "QV",
              "CampaignManagerService::needToShowCampaign active flag is of, do not show campaign.");
        return false;
    }
    if (m_shownThisSession >= m_maxPerSession) {
        qvLog(
            QvLogLevel::Debug, "QV",
            "CampaignManagerService::needToShowCampaign camaign was shown %d times in this session, the maximum is %d, "
            "do not show campaign.",
            m_shownThisSession, m_maxPerSession);
        return false;
    }
    // A picture that is not ready but could still be downloaded does not refuse the campaign, so
    // callers test isImageReady as well before showing. With the picture in place this check needs
    // no network.
    if (!m_imageReady) {
        const bool network = NQS::S3ServiceWrapper::instance()->hasNetwork();
        if (!network) {
            qvLog(QvLogLevel::Debug, "QV",
                  "CampaignManagerService::needToShowCampaign network problem, do not show campaign (hasNetwork: %d, "
                  "gotCampaignImage: %d).",
                  network ? 1 : 0, m_imageReady ? 1 : 0);
            return false;
        }
    }
    if (m_shownAllSessions >= m_maxAllSessions) {
        qvLog(
            QvLogLevel::Debug, "QV",
            "CampaignManagerService::needToShowCampaign camaign was shown %d times in all sessions, the maximum is %d, "
            "do not show campaign.",
            m_shownAllSessions, m_maxAllSessions);
        return false;
    }
    return true;
}

void CampaignManagerService::markCampaignAsShown() {
    m_showing = true;
    ++m_shownThisSession;
    ++m_shownAllSessions;
    // Saved at once, so the appearance counts even if the app ends while the campaign is open.
    NQS::UserDataService::instance()->put("campaignAppearanceAllSessions", std::to_string(m_shownAllSessions));
    NQS::UserDataService::instance()->save();
}

bool CampaignManagerService::showCampaign() {
    if (!canShowCampaign()) {
        qvLog(QvLogLevel::Debug, "QV", "CampaignManagerService::showCampaign no containing layer in the running scene");
        return false;
    }
    engine::Layer* container = getContainingLayer();
    CampaignLayer* layer = CampaignLayer::create();
    if (layer == nullptr) return false;
    // An external link takes precedence over the plain one and is passed with the app id 0 in
    // place of the configured one.
    const bool external = !m_externalLink.empty();
    layer->updateCampaignResources(NQS::ConfigurationService::instance(), m_imagePath, m_maskPath,
                                   external ? m_externalLink : m_link, external ? std::string("0") : m_appId, m_size);
    int top = 0;
    for (engine::Node* child : container->getChildren()) top = std::max(top, child->getZOrder());
    // One above the highest sibling and at least 1: children at 3 and 7 put the layer at 8, an
    // empty container puts it at 1.
    container->addChild(layer, std::max(top + 1, 1), kCampaignLayerTag);
    return true;
}

void CampaignManagerService::campaignWasDismissed() {
    m_showing = false;
    AdGeneratorService::instance()->viewWithoutAds(false);
}

void CampaignManagerService::reload() {
    m_imageReady = false;
    m_maskReady = false;
    m_shownThisSession = 0;
    m_imageSettled = false;
    m_maskSettled = false;
}

} // namespace qvServices
