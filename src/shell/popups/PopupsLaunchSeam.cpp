// The launch's pop-up scheduler seam, answered by PopupsMgr.
#include "shell/app/LaunchSeams.h"
#include "shell/popups/PopupSeams.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Layer.h>

namespace qvServices {
namespace {

// Wraps the process-wide scheduler, which it does not own.
class PopupsMgrSeam : public PopupSchedulerSeam {
public:
    void init() override { PopupsMgr::instance()->init(); }
    void setCampaignContainingLayer(engine::Layer* layer) override {
        PopupsMgr::instance()->getCampaign()->setContainingLayer(layer);
    }
    void onBackFromBackground() override { PopupsMgr::instance()->onBackFromBackground(); }
    void resetSession() override { PopupsMgr::instance()->resetSession(); }
    void reload() override { PopupsMgr::instance()->reload(); }
    void disableAppRaterPopup() override { PopupsMgr::instance()->disableAppRaterPopup(); }
};

// The lambda runs during static initialization, so linking this unit in is enough to register the
// factory; the bool exists to carry the initializer.
const bool g_registered = [] {
    usePopupsMgrInLaunch();
    return true;
}();

} // namespace

void usePopupsMgrInLaunch() {
    // A new wrapper is made per call, but each one forwards to the same PopupsMgr::instance(), so
    // wrappers share its state and destroying one leaves the scheduler alone.
    LaunchSeams::instance().makePopupScheduler = [] { return std::make_unique<PopupsMgrSeam>(); };
}

} // namespace qvServices
