// The pet screen as its helpers, dialogs and rewards see it. Every screen that
// hosts the screen helpers (the pet screens, the cover, the tutorials)
// derives from NQViewController first and from this interface second; a
// helper holds a reference to the interface, never to a concrete screen.
//
// The declaration order is the interface's layout and the same in every
// implementer: add nothing in between. runAnimation has exactly the
// signature of NQViewController::runAnimation, so an implementer's one
// override is the screen's only runAnimation. GL thread only.
#pragma once

#include <string>

namespace engine {
class Array;
class Dictionary;
class Layer;
class Node;
} // namespace engine

class NQSubLayer;

class MoplinViewControllerInterface {
public:
    // Loads a dialog layout (file name as in the layouts) into the screen's
    // dialogs; null when it cannot be loaded. The screen owns the layer.
    virtual engine::Layer* loadDialogLayer(const std::string& file) = 0;
    // The dialog layer that is being closed.
    virtual void setClosingDialog(NQSubLayer* dialog) = 0;
    // Coins (negative to spend), then the header's coins are refreshed.
    virtual void increaseCurrency(int amount) = 0;
    virtual void goToPlayGround() = 0;
    virtual int getScoreValue(const std::string& scoreId) = 0;
    virtual void setScoreValue(const std::string& scoreId, int value) = 0;
    // The full-screen blocker that swallows every touch; nothing without one.
    virtual void activateTouchBlocker() = 0;
    virtual void deactivateTouchBlocker() = 0;
    // Posts name on NQS::NotificationCenter with a copy of payload (may be
    // null) that also carries "notificationId" = name.
    virtual void postNotification(const std::string& name, engine::Dictionary* payload) = 0;
    // Seconds since the last touch ended, or -1.
    virtual float getIdleTime() const = 0;
    virtual bool isCurrencyAvailable() const = 0;
    // Refreshes the header's coins.
    virtual void updateCurrency() = 0;
    virtual std::string getCurrentLocation() const = 0;
    // Starts the named timeline (on node when not null; flag: take dynamic
    // points); false when the screen has no timeline of that name.
    virtual bool runAnimation(const std::string& name, engine::Node* node = nullptr, bool flag = false) = 0;
    // Pauses and resumes the engine (while a full-screen ad covers the app).
    virtual void pauseCocos() = 0;
    virtual void resumeCocos() = 0;
    virtual void updateRewardedAdsLabel() = 0;
    virtual void updateRewardedAdsButton(bool adReady) = 0;
    virtual void showBabyWants(const std::string& wantId, bool inDialog) = 0;
    // The need a wants bubble asks for; empty for none.
    virtual std::string selectNeedForWants(bool select) = 0;
    // "Idle" or "Active": seconds.
    virtual float getBabyWantsPeriod(const std::string& periodId) const = 0;
    // The photo flash shows; then the photo has been taken.
    virtual void takePhoto() = 0;
    virtual void takePhotoDidFinish() = 0;
    // Opens the level-up dialog listing items (dictionaries {"name": tool
    // id}); the array is valid during the call only.
    virtual void launchLevelUpDialog(engine::Array* items) = 0;

protected:
    // Never deleted through this interface.
    ~MoplinViewControllerInterface() = default;
};
