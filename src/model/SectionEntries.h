// The walk that every configuration section of named entries shares: each
// entry, in the file's order, must be a dictionary and is handed to
// buildEntry(key, dictionary), which builds and files it. An empty section
// (nothing to build, no message), an entry that is not a dictionary
// (alerted under title as "All <kind> nodes must be dictionaries, but <key>
// isn't") and a failed entry end the walk with false; the entries filed
// before stay.
#pragma once

#include "core/qvzorb/QVDictionary.h"
#include "core/log/qvAssert.h"

#include <string>

template <typename BuildEntry>
bool buildEachEntry(qvzorb::QVDictionary* section, const char* title, const char* kind, BuildEntry buildEntry) {
    if (section->count() == 0) return false;
    for (const qvzorb::QVDictElement& element : section->elements()) {
        const std::string& key = element.getStrKey();
        auto* entry = dynamic_cast<qvzorb::QVDictionary*>(element.getObject());
        if (!entry) {
            qv_alert_user(title, std::string("All ") + kind + " nodes must be dictionaries, but " + key + " isn't\n");
            return false;
        }
        if (!buildEntry(key, entry)) return false;
    }
    return true;
}
