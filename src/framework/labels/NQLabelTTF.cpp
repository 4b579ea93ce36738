/*
 * Creates the label and hands each notification to NQLabelHelper, which sets the label's text from
 * the payload.
 */
#include "framework/labels/NQLabelTTF.h"

#include "framework/labels/NQLabelHelper.h"

NQLabelTTF* NQLabelTTF::create() {
    return engine::createAutoreleased(new NQLabelTTF(), [](NQLabelTTF& label) { return label.init(); });
}

void NQLabelTTF::onNotification(const NQS::NotificationData& data) { NQLabelHelper::onNotification(this, data); }
