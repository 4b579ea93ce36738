// The layout labels' reaction to notifications: a label whose custom
// properties include "on" followed by a notification name N shows, when N is
// posted, the text of the payload entry that the property names. A label
// whose current text holds "__" is a template: its first "__" takes the
// value and the rest of the text stays; once filled, later posts replace the
// whole text. Labels do not run the other layout reactions (timelines,
// sounds, particles, re-posts). GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <engine/Dictionary.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <string>

namespace NQLabelHelperDetail {

// The label's next text for a post; false (logged) when the payload has no
// usable name or no entry for the label to show, in which case the label
// keeps its text.
bool nextText(const engine::CCBDynamicProperties& store, const std::string& current, const NQS::NotificationData& data,
              std::string& out);

} // namespace NQLabelHelperDetail

class NQLabelHelper {
public:
    // Label is any label kind with getString() and setString(text) that
    // keeps custom properties (the store).
    template <class Label> static void onNotification(Label* label, const NQS::NotificationData& data) {
        if (label == nullptr) return;
        std::string text;
        if (NQLabelHelperDetail::nextText(*label, label->getString(), data, text)) label->setString(text);
    }
};
