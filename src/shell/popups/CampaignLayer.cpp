/*
 * Shows one campaign picture over the screen and turns the first touch on one of its areas into a
 * choice. updateCampaignResources must come before onEnter, which builds the picture, starts the
 * slide and lays out the areas from the stored values. A touch goes from onTouchBegan through hit
 * to cancel or getIt, and these, like the application notifications and a failed picture, end in
 * closeCampaign. The flags m_touched and m_closed are never set back, so a layer serves a single
 * showing.
 */
#include "shell/popups/CampaignLayer.h"

#include "core/log/CVarsContainer.h"
#include "core/log/qvLog.h"
#include "nqs/services/CMService.h"
#include "nqs/services/ConfigurationService.h"
#include "nqs/services/QvAnalytics.h"
#include "shell/popups/PopupsMgr.h"
#include "shell/services/AppLauncher.h"

#include <engine/BlendFunc.h>
#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/EaseActions.h>
#include <engine/InstantActions.h>
#include <engine/MoveActions.h>
#include <engine/RenderTexture.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/Touch.h>

#include <cmath>

namespace qvServices {
namespace {

engine::Size screen() { return engine::Director::instance().getWinSize(); }

// A rectangle given in per cent of the screen, in screen points.
engine::Rect percentRect(float x, float y, float width, float height) {
    const engine::Size size = screen();
    return engine::Rect(x * size.width / 100, y * size.height / 100, width * size.width / 100,
                        height * size.height / 100);
}

// Where the slide in starts and the slide out ends: y = -921.6 on a screen 1024 points high.
engine::Point hiddenPosition() { return engine::Point(0, -0.9f * screen().height); }

// Store links come from remote configuration: only web and store links open.
bool isOpenableLink(const std::string& link) {
    for (const char* scheme : {"http://", "https://", "market://"}) {
        const std::string prefix = scheme;
        if (link.size() > prefix.size()) {
            bool same = true;
            for (std::size_t i = 0; i < prefix.size() && same; ++i)
                same = std::tolower(static_cast<unsigned char>(link[i])) == prefix[i];
            if (same) return true;
        }
    }
    return false;
}

} // namespace

CampaignLayer* CampaignLayer::create() {
    return engine::createAutoreleased(new CampaignLayer, [](CampaignLayer& layer) { return layer.init(); });
}

bool CampaignLayer::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(screen());
    return true;
}

void CampaignLayer::updateCampaignResources(NQS::IConfigurationService* configuration, const std::string& imagePath,
                                            const std::string& maskPath, const std::string& link,
                                            const std::string& appId, float size) {
    m_imagePath = imagePath;
    m_maskPath = maskPath;
    m_link = link;
    m_appId = appId;
    m_size = size;
    m_skipEnabled = configuration && configuration->getBool("enableCampaignCancelButton", false);
    m_touchAreaEnabled = configuration && configuration->getBool("enableCampaignTouchArea", false);
}

// ---- On screen ----

void CampaignLayer::onEnter() {
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(1000 - getZOrder());
    setSwallowsTouches(true);
    setTouchEnabled(true);
    engine::Layer::onEnter();

    NQS::NotificationCenter& centre = NQS::NotificationCenter::m_sharedInstance;
    for (const char* name : {"applicationEnterForground", "applicationEnterBackground"})
        m_observers.push_back(
            centre.observe(name, this, [this](const std::string&, const NQS::NotificationData&) { closeCampaign(); }));

    m_picture = makePicture();
    if (m_picture == nullptr) {
        // Nothing to show: close through the normal dismissal on the next
        // step rather than leave an invisible layer that takes every touch.
        scheduleOnce(
            "closeCampaign", [this](float) { closeCampaign(); }, 0);
        // Leaves before "2036" is posted and the areas are computed, so a campaign without a
        // picture is not announced and its areas stay unset.
        return;
    }
    const engine::Size size = screen();
    const engine::Size picture = m_picture->getContentSize();
    // Guards the divisions below. Each axis is scaled on its own, so the picture takes the
    // screen's proportions: at size 90, a picture 1536 wide on a 768-point screen gets 768 * 90 /
    // 100 / 1536 = 0.45.
    if (picture.width > 0 && picture.height > 0) {
        m_picture->setScaleX(size.width * m_size / 100 / picture.width);
        m_picture->setScaleY(size.height * m_size / 100 / picture.height);
    }
    m_picture->setPosition(size.width / 2, size.height / 2);
    addChild(m_picture);

    setPosition(hiddenPosition());
    runAction(engine::EaseElasticOut::create(engine::MoveTo::create(1.5f, engine::Point(0, 0))));

    centre.postNotification("2036");
    computeAreas();
}

void CampaignLayer::onExit() {
    // Ends the subscriptions whose handlers hold this layer's raw pointer, before it can be
    // destroyed.
    m_observers.clear();
    engine::Layer::onExit();
}

engine::Sprite* CampaignLayer::makePicture() {
    engine::Sprite* picture = engine::Sprite::create(NQS::CMService::lookForFile(m_imagePath));
    if (picture == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "CampaignLayer::onEnter failed to create sprite for campaign image");
        return nullptr;
    }
    if (m_maskPath.empty()) return picture;

    engine::Sprite* mask = engine::Sprite::create(NQS::CMService::lookForFile(m_maskPath));
    // A mask that is named but cannot be loaded fails the whole picture; it is not shown uncut.
    if (mask == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "CampaignLayer::onEnter failed to create sprite for campaign mask image");
        return nullptr;
    }
    const engine::Rect box = mask->boundingBox();
    // Rounded up so that a fractional size loses no edge: 100.2 becomes 101.
    const int width = static_cast<int>(std::ceil(box.size.width));
    const int height = static_cast<int>(std::ceil(box.size.height));
    engine::RenderTexture* target = width > 0 && height > 0 ? engine::RenderTexture::create(width, height) : nullptr;
    if (target == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "CampaignLayer::onEnter campaign mask image has no size");
        return nullptr;
    }
    const engine::Point centre(width / 2.0f, height / 2.0f);
    mask->setPosition(centre);
    picture->setPosition(centre);
    // The picture keeps only what lies where the mask is opaque.
    picture->setBlendFunc(engine::BlendFunc{engine::blend::kDstAlpha, engine::blend::kZero});
    target->beginWithClear(0, 0, 0, 0);
    // The mask must be drawn first: the picture is then multiplied by the alpha already in the
    // target, and the mask's own colour under it is dropped. Alpha 0 leaves nothing, 0.5 leaves
    // half, 1 leaves the picture as it is.
    target->drawNode(mask);
    target->drawNode(picture);
    target->end();

    engine::Sprite* masked = engine::Sprite::createWithTexture(target->getTexture());
    if (masked == nullptr) return nullptr;
    // Turns the render texture's content upright, as it is stored bottom row first.
    masked->setFlipY(true);
    target->getTexture()->setAntiAliasTexParameters();
    return masked;
}

// Works in per cent of the screen, for the picture at rest, so the areas do not follow the slide.
// At size 90 the margin m is 5: get it spans x 5 to 50 and skip 50 to 95, both y 5 to 29.75; the
// touch area lies above them up to 95; close runs from 77 to the screen's corner at 100.
void CampaignLayer::computeAreas() {
    const float s = m_size;
    const float m = (100 - s) / 2;
    m_skipRect = percentRect(50, m, s / 2, s * 0.275f);
    m_getItRect = percentRect(m, m, s / 2, s * 0.275f);
    m_touchAreaRect = percentRect(m, m + s * 0.275f, s, s * 0.725f);
    const float corner = m + s * 0.8f;
    m_closeRect = percentRect(corner, corner, 100 - corner, 100 - corner);
}

// ---- Touches ----

bool CampaignLayer::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    // Returns true even for a miss or a late touch, so that the layer claims it and the screen
    // below does not react.
    if (m_touched || m_closed || touch == nullptr) return true;
    const engine::Point at = touch->getLocation();
    // Tested first because close overlaps the touch area: at size 90 both hold the square from 77
    // to 95 per cent, and close must win there.
    if (m_closeRect.containsPoint(at))
        hit("Close");
    else if (m_skipEnabled && m_skipRect.containsPoint(at))
        hit("Skip");
    else if (m_getItRect.containsPoint(at))
        hit("Get It");
    else if (m_touchAreaEnabled && m_touchAreaRect.containsPoint(at))
        hit("Touch Area");
    return true;
}

void CampaignLayer::hit(const char* buttonName) {
    // Set before anything else, so a second tap during the slide out neither logs nor opens the
    // store again.
    m_touched = true;
    NQS::qvAnalytics::QvAnalytics::logEventWithParam(false, "Full Page Campaign", "Button Name", buttonName);
    const std::string name = buttonName;
    if (name == "Close" || name == "Skip")
        cancel();
    else
        getIt();
}

void CampaignLayer::getIt() {
    // Records the choice: 1 here, 0 in cancel(). A close by an application notification leaves the
    // variable as it was.
    NQS::CVarsContainer::instance()->setVar("FlurryGetItCampaign", 1.0f);
    if (isOpenableLink(m_link))
        AppLauncher::OpenApp("", m_link, m_appId);
    else
        qvLog(QvLogLevel::Error, "QV", "CampaignLayer::getIt link '%s' is not a web or store link, not opened",
              m_link.c_str());
    // Runs for a refused link too, so the campaign goes away either way. The close is handed to an
    // action and not called straight from the touch handler.
    runAction(engine::Call::create([this] { closeCampaign(); }));
}

void CampaignLayer::cancel() {
    NQS::CVarsContainer::instance()->setVar("FlurryGetItCampaign", 0.0f);
    runAction(engine::Sequence::create(
        {engine::MoveTo::create(1.2f, hiddenPosition()), engine::Call::create([this] { closeCampaign(); })}));
}

void CampaignLayer::closeCampaign() {
    // Several routes can end here, such as an application notification during the slide out; only
    // the first removes the layer and informs PopupsMgr.
    if (m_closed) return;
    m_closed = true;
    retain(); // the parent's reference goes with the removal
    removeFromParent(true);
    PopupsMgr::instance()->campaignWasDismissed();
    // May destroy the layer, so it has to stay the last statement.
    release();
}

} // namespace qvServices
