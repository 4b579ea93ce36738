/*
 * Fills a ProgressViewModel from either of two dictionary kinds through one template. Each create
 * overload wraps its dictionary in a small reader, and readInto asks that reader for values by key
 * and passes them to the model's setters. Both readers offer the same four calls, so a new key is
 * added once in readInto and works for both sources. Nested achievement dictionaries are wrapped
 * in the same reader type as their parent.
 */
#include "framework/common2d/ProgressViewModel.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/String.h>

namespace Qv2dCommon {

using qvzorb::QVArray;
using qvzorb::QVDictElement;
using qvzorb::QVDictionary;

namespace {

// Per cent (0 to 100) to a byte, truncated.
std::uint8_t channel(int percent) { return static_cast<std::uint8_t>(percent * 255 / 100); }

// Calls the setters whether or not a key is present, so a missing key stores the reader's fallback
// over the member's default. Achievements are appended, not replaced, so a second read into the
// same model would add them again.
template <class Reader> void readInto(ProgressViewModel* m, const Reader& r) {
    m->setProgressViewType(r.string("progressViewType"));
    m->setProgressBarImage(r.string("progressBarImage"));
    m->setProgressBarBackground(r.string("progressBarBackground"));
    m->setProgressBarIcon(r.string("progressBarIcon"));
    m->setProgressStyle(r.string("progressStyle"));
    m->setShowLabel(r.flag("showLabel"));
    m->setLabelFontSize(r.integer("labelFontSize"));
    m->setLabelFontType(r.string("labelFontType"));
    // Colours are configured in per cent: 50 becomes 50 * 255 / 100 = 127. Keep them within 0 to
    // 100, since 101 gives 257, which wraps to 1 in a byte.
    m->setLabelColor(engine::Color3B{channel(r.integer("labelRedColor")), channel(r.integer("labelGreenColor")),
                                     channel(r.integer("labelBlueColor"))});
    m->setAlarmLabelColor(engine::Color3B{channel(r.integer("alarmLabelRedColor")),
                                          channel(r.integer("alarmLabelGreenColor")),
                                          channel(r.integer("alarmLabelBlueColor"))});
    m->setTimeToAnimateBeforeOver(r.integer("timeToAnimateBeforeOver"));
    m->setAnimateBeforeOver(r.flag("animateBeforeOver"));
    m->setTimerAlarmImage(r.string("timerAlarmImage"));
    m->setTimerAlarmSound(r.string("timerAlarmSound"));
    m->setMaxValue(r.integer("maxValue"));
    m->setSize(r.integer("size"));
    m->setLosingSound(r.string("losingSound"));
    m->setWinningSound(r.string("winningSound"));
    // Entries are added in list order, and setAchievementGoal counts on that order.
    r.forEachAchievement([m](const auto& entry) {
        Achievement achievement;
        achievement.image = entry.string("image");
        achievement.achievedImage = entry.string("achievedImage");
        achievement.achievedSound = entry.string("achievedSound");
        achievement.losingSound = entry.string("losingSound");
        achievement.goal = entry.integer("goal");
        m->addAchievement(achievement);
    });
}

struct QvReader {
    const QVDictionary* d;
    std::string string(const char* key) const { return d->stringForKey(key); }
    int integer(const char* key) const { return d->intForKey(key); }
    bool flag(const char* key) const { return d->boolForKey(key); }
    template <class F> void forEachAchievement(F f) const {
        const auto* list = d->objectForKey<QVArray*>("achievements");
        if (list == nullptr) return;
        for (unsigned i = 0; i < list->count(); ++i) {
            // An element that is not a dictionary is skipped and leaves no gap, so later
            // achievements move down one index.
            if (auto* entry = dynamic_cast<QVDictionary*>(list->objectAtIndex(i))) f(QvReader{entry});
        }
    }
};

struct EngineReader {
    const engine::Dictionary* d;
    // The lookup can give null for a missing key, so it is tested before use and the field becomes
    // empty.
    std::string string(const char* key) const { return d->valueForKey(key) ? d->valueForKey(key)->text() : ""; }
    int integer(const char* key) const { return d->valueForKey(key) ? d->valueForKey(key)->intValue() : 0; }
    bool flag(const char* key) const { return d->valueForKey(key) && d->valueForKey(key)->boolValue(); }
    template <class F> void forEachAchievement(F f) const {
        auto* list = dynamic_cast<engine::Array*>(d->objectForKey("achievements"));
        if (list == nullptr) return;
        for (engine::Object* item : *list) {
            if (auto* entry = dynamic_cast<engine::Dictionary*>(item)) f(EngineReader{entry});
        }
    }
};

} // namespace

ProgressViewModel* ProgressViewModel::create(const QVDictionary* config) {
    auto* model = new ProgressViewModel();
    // Without a dictionary the model keeps its member defaults: empty strings, zeros, false and
    // black.
    if (config != nullptr) readInto(model, QvReader{config});
    model->autorelease();
    return model;
}

ProgressViewModel* ProgressViewModel::create(const engine::Dictionary* config) {
    auto* model = new ProgressViewModel();
    if (config != nullptr) readInto(model, EngineReader{config});
    model->autorelease();
    return model;
}

void ProgressViewModel::setAchievementGoal(int index, int goal) {
    // With three achievements, index 3 changes element 2, while 0 and 4 are ignored. Testing
    // before the cast keeps index - 1 from turning into a huge unsigned number.
    if (index < 1 || index > static_cast<int>(m_achievements.size())) return;
    m_achievements[static_cast<std::size_t>(index - 1)].goal = goal;
}

} // namespace Qv2dCommon
