// The full-page campaign's configuration (qvServices::CampaignManagerService
// of the pop-up scheduler): values the Java side answers, one per input line
// "key=value"; a line "user.key=value" is a stored user-data value instead
// (the appearance count, the campaign id). Read when the promotion file
// arrives; the picture and mask (the assets hold "campaign.png" and
// "mask.png") are found or asked for, and when the campaign may show it is
// shown, slides in, takes one touch (on the area the input's length picks)
// and is closed; then a new session asks again.
#include "JavaFuzzSupport.h"

#include "nqs/notification/NotificationCenter.h"
#include "shell/popups/CampaignLayer.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Layer.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

using qvServices::CampaignLayer;
using qvServices::CampaignManagerService;

namespace {

engine::Layer* g_container = nullptr; // retained; on the running scene

void setLine(const std::string& line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0) return;
    std::string key = line.substr(0, equals);
    std::string prefix = "ConfigurationService.";
    if (key.rfind("user.", 0) == 0) {
        key.erase(0, 5);
        prefix = "UserDataService.";
    }
    javaside::setState(prefix + fuzzsupport::javaText(key), fuzzsupport::javaText(line.substr(equals + 1)));
}

void touchAt(const engine::Point& at) {
    engine::Touch touch(1);
    touch.setLocations(at, at);
    engine::Director::instance().getTouchDispatcher()->dispatch(engine::TouchPhase::Began, {&touch});
    engine::Director::instance().getTouchDispatcher()->dispatch(engine::TouchPhase::Ended, {&touch});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::javaSetUp();
    fuzzsupport::writePicture(fuzzsupport::assetsFolder() + "/campaign.png", 8, 8, {200, 10, 10, 255});
    fuzzsupport::writePicture(fuzzsupport::assetsFolder() + "/mask.png", 6, 4, {0, 0, 0, 255});
    g_container = engine::Layer::create();
    g_container->retain();
    engine::Director::instance().getRunningScene()->addChild(g_container);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    javaside::reset();
    fuzzsupport::javaFolders();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        setLine(line);
        start = end + 1;
    }

    qvServices::PopupsMgr::resetForTests();
    CampaignManagerService* campaign = qvServices::PopupsMgr::instance()->getCampaign();
    campaign->setContainingLayer(g_container);
    campaign->fileLoaded((fuzzsupport::cacheFolder() + "/promotion.json").c_str());
    fuzzsupport::frames(2, 0.01f); // the remote-file service's answers for picture and mask
    if (campaign->needToShowCampaign()) {
        campaign->markCampaignAsShown();
        if (campaign->showCampaign()) {
            fuzzsupport::frames(4, 0.5f); // slides in
            if (auto* layer = dynamic_cast<CampaignLayer*>(
                    g_container->getChildByTag(CampaignManagerService::kCampaignLayerTag))) {
                const engine::Rect areas[] = {layer->getCloseRect(), layer->getSkipRect(), layer->getGetItRect(),
                                              layer->getTouchAreaRect(), engine::Rect(0, 0, 1, 1)};
                const engine::Rect& area = areas[size % 5];
                touchAt(engine::Point(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2));
                touchAt(engine::Point(1, 1)); // taken without effect once one was handled
                fuzzsupport::frames(4, 0.5f); // slides out
            }
            // Whatever is still on screen closes with the app's return.
            NQS::NotificationCenter::m_sharedInstance.postNotification("applicationEnterForground");
            fuzzsupport::frames(1, 0.01f);
        }
    }
    campaign->reload();
    campaign->needToShowCampaign();
    g_container->removeAllChildren();
    qvServices::PopupsMgr::resetForTests();
    fuzzsupport::javaEndOfInput();
    return 0;
}
