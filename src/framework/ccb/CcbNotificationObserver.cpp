/*
 * Forwards layout notifications from the engine's centre to NQS::NotificationCenter. Loading the
 * library plugs a factory into the launch seams, and running that factory creates the single
 * bridge through instance(). From then on each CCBNotification reaches onCcbNotification, which
 * takes the real name from the dictionary and posts under it.
 */
#include "framework/ccb/CcbNotificationObserver.h"

#include "core/log/qvLog.h"
#include "nqs/notification/NotificationCenter.h"
#include "shell/app/LaunchSeams.h"

#include <engine/Dictionary.h>
#include <engine/NotificationCenter.h>
#include <engine/String.h>

#include <memory>

namespace {

// Subscribing and removing must use the same name, so both take it from here.
const char* kCcbNotification = "CCBNotification";

// What the launch creates: the bridge itself behind the launch's seam.
class LayoutNotificationBridge : public qvServices::LayoutNotificationBridgeSeam {
public:
    // The seam object holds no state of its own: destroying it leaves the shared bridge alive and
    // subscribed.
    LayoutNotificationBridge() { CcbNotificationObserver::instance(); }
};

// Plugged in when the library loads.
[[maybe_unused]] const bool kPluggedIn = [] {
    CcbNotificationObserver::plugIntoLaunch();
    return true;
}();

} // namespace

void CcbNotificationObserver::plugIntoLaunch() {
    qvServices::LaunchSeams::instance().makeLayoutNotificationBridge = [] {
        return std::make_unique<LayoutNotificationBridge>();
    };
}

CcbNotificationObserver::CcbNotificationObserver() { subscribe(); }

CcbNotificationObserver::~CcbNotificationObserver() {
    engine::NotificationCenter::instance().removeObserver(this, kCcbNotification);
}

CcbNotificationObserver* CcbNotificationObserver::instance() {
    static CcbNotificationObserver* bridge = new CcbNotificationObserver; // never destroyed
    // On the first call this follows the constructor's own subscription and is ignored as a
    // duplicate; on later calls it restores a subscription that the engine's centre has lost.
    bridge->subscribe();
    return bridge;
}

void CcbNotificationObserver::subscribe() {
    engine::NotificationCenter::instance().addObserver(
        this, [this](engine::Object* object) { onCcbNotification(object); }, kCcbNotification);
}

void CcbNotificationObserver::onCcbNotification(engine::Object* object) const {
    // An object of another type gives a null dictionary, hence a null id, so one test below covers
    // a wrong object, a missing id and an empty one.
    auto* dictionary = dynamic_cast<engine::Dictionary*>(object);
    engine::String* id = dictionary ? dictionary->valueForKey("notificationId") : nullptr;
    if (id == nullptr || id->text().empty()) {
        qvLog(QvLogLevel::Error, "QV", "CcbNotificationObserver: a %s without a notificationId, ignored",
              kCcbNotification);
        return;
    }
    const std::string name = id->text(); // the dictionary may change during the delivery
    NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(dictionary));
}
