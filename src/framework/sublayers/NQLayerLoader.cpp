/*
 * Swaps a node's children for a layout read through the screen controller, driven by properties on
 * the node. Both autoLoad and notifications end in load, which replaces whatever is there, so the
 * latest file that could be read is the one shown.
 */
#include "framework/sublayers/NQLayerLoader.h"

#include "core/log/qvLog.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"

#include <engine/Layer.h>
#include <engine/String.h>

NQLayerLoader* NQLayerLoader::create() {
    return engine::createAutoreleased(new NQLayerLoader(), [](NQLayerLoader& node) { return node.init(); });
}

void NQLayerLoader::load(const std::string& file) {
    NQViewController* screen = NQLayer::getRootViewController(this);
    if (screen == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "NQLayerLoader::load %s: no screen controller", file.c_str());
        return;
    }
    // Read first: a file that cannot be read leaves the current content.
    engine::Layer* layer = screen->newLayer(file, false, false);
    if (layer == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "NQLayerLoader::load %s: not loaded, the content stays", file.c_str());
        return;
    }
    removeAllChildren(true);
    addChild(layer);
}

void NQLayerLoader::onEnterTransitionDidFinish() {
    NQObserverNodeT<engine::Node>::onEnterTransitionDidFinish();
    // Runs each time an entry transition finishes, so entering again reads the file afresh and
    // replaces content a notification had loaded meanwhile.
    if (engine::String* file = getCCStringProperty("autoLoad")) load(file->text());
}

void NQLayerLoader::onNotification(const NQS::NotificationData& data) {
    engine::String* id = data.dictionary ? data.dictionary->valueForKey("notificationId") : nullptr;
    if (id == nullptr) return;
    // The id is appended as it stands: "shopOpened" looks up "onshopOpened", with no change of
    // case. Without such a property the notification is ignored.
    engine::String* value = getCCStringProperty("on" + id->text());
    if (value == nullptr) return;
    if (value->text() == "unload") {
        removeAllChildren(true);
        return;
    }
    load(value->text());
}
