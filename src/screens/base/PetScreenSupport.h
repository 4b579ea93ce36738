// Small pieces the pet-screen base's sources share: a node's custom
// properties read with a fallback, and the screen's wall-clock stamps
// (timeval, as the screen keeps them) read from the one time source.
#pragma once

#include "core/time/TimeSource.h"
#include "framework/ccb/NodeCast.h"

#include <engine/Object.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <sys/time.h>

#include <string>

namespace petscreen {

inline engine::CCBDynamicProperties* propertiesOf(engine::Object* object) {
    return nodecast::cast<engine::CCBDynamicProperties>(object);
}

inline bool hasProperty(engine::Object* object, const std::string& name) {
    engine::CCBDynamicProperties* props = propertiesOf(object);
    return props != nullptr && props->hasProperty(name);
}

// The text of the string property name; fallback when the object has none.
inline std::string textProperty(engine::Object* object, const std::string& name, const std::string& fallback = {}) {
    engine::CCBDynamicProperties* props = propertiesOf(object);
    if (props == nullptr || !props->hasProperty(name)) return fallback;
    engine::String* text = props->getCCStringProperty(name);
    return text != nullptr ? text->text() : fallback;
}

inline timeval nowTimeval() {
    const std::int64_t ms = qvzorb::TimeSource::nowMilliseconds();
    timeval now{};
    now.tv_sec = static_cast<time_t>(ms / 1000);
    now.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
    return now;
}

inline double secondsOf(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

inline double nowSeconds() { return static_cast<double>(qvzorb::TimeSource::nowMilliseconds()) / 1000.0; }

} // namespace petscreen
