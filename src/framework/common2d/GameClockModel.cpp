/*
 * Fills a level clock's model from a configuration dictionary of either the qvzorb or the engine
 * kind. Each create wraps its dictionary in a small reader, and readInto pulls the same keys
 * through it, so a new key is added in one place for both kinds. The nested game events are read
 * by the same reader type, built over each event's own dictionary. The game time is not among the
 * keys: it stays 0 until set, and must be set before GameClock::create, which plans its events
 * from it.
 */
#include "framework/common2d/GameClockModel.h"

#include "core/log/qvLog.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

namespace Qv2dCommon {

using qvzorb::QVArray;
using qvzorb::QVDictElement;
using qvzorb::QVDictionary;

namespace {

// The same keys read from either dictionary kind.
template <class Reader> void readInto(GameClockModel* model, const Reader& read) {
    model->setEventsVariance(read.integer("eventsVariance", 0));
    model->setMaxActivityLength(read.real("maxActivityLength", 0));
    model->setMinActivityLength(read.real("minActivityLength", 0));
    model->setMaxQuietLength(read.real("maxQuietLength", 0));
    model->setMinQuietLength(read.real("minQuietLength", 0));
    // The same fallback as the model's own initial value, so a missing key and a null dictionary
    // agree.
    model->setEndQuietTime(read.real("endQuietTime", 0.5f));
    read.forEachEvent([model](const std::string& name, const auto& event) {
        GameEventInfo info;
        info.addInExtraTime = event.flag("addInExtraTime");
        info.maxNumberOfTimes = event.integer("maxNumberOfTimes", 0);
        // Without this key the -1 makes GameClock use the maximum as the exact count: a maximum of
        // 3 alone plans the event three times for the level.
        info.minNumberOfTimes = event.integer("minNumberOfTimes", -1);
        model->setGameEvent(name, info);
    });
}

struct QvReader {
    const QVDictionary* d;
    int integer(const char* key, int fallback) const { return d->intForKey(key, fallback); }
    float real(const char* key, float fallback) const { return d->floatForKey(key, fallback); }
    bool flag(const char* key) const { return d->boolForKey(key, false); }
    // An entry that is not itself a dictionary is skipped, and without "gameEvents" f is not
    // called, which leaves the model with no events.
    template <class F> void forEachEvent(F f) const {
        const auto* events = d->objectForKey<QVDictionary*>("gameEvents");
        if (events == nullptr) return;
        for (const QVDictElement& element : events->elements()) {
            if (auto* event = dynamic_cast<QVDictionary*>(element.getObject())) f(element.getStrKey(), QvReader{event});
        }
    }
};

struct EngineReader {
    const engine::Dictionary* d;
    const engine::String* text(const char* key) const { return d->valueForKey(key); }
    // The fallback stands in only for a missing text; a text that is there is converted whatever
    // it holds.
    int integer(const char* key, int fallback) const { return text(key) ? text(key)->intValue() : fallback; }
    float real(const char* key, float fallback) const { return text(key) ? text(key)->floatValue() : fallback; }
    bool flag(const char* key) const { return text(key) && text(key)->boolValue(); }
    template <class F> void forEachEvent(F f) const {
        auto* events = dynamic_cast<engine::Dictionary*>(d->objectForKey("gameEvents"));
        if (events == nullptr) return;
        for (const std::string& name : events->allKeys()) {
            if (auto* event = dynamic_cast<engine::Dictionary*>(events->objectForKey(name)))
                f(name, EngineReader{event});
        }
    }
};

} // namespace

GameClockModel::GameClockModel() { qvLog(QvLogLevel::Debug, "QV", "GameClockModel constructor"); }

GameClockModel::~GameClockModel() { qvLog(QvLogLevel::Debug, "QV", "GameClockModel destructor"); }

GameClockModel* GameClockModel::create(const QVDictionary* config) {
    auto* model = new GameClockModel();
    if (config != nullptr) readInto(model, QvReader{config});
    model->autorelease();
    return model;
}

GameClockModel* GameClockModel::create(const engine::Dictionary* config) {
    auto* model = new GameClockModel();
    if (config != nullptr) readInto(model, EngineReader{config});
    model->autorelease();
    return model;
}

} // namespace Qv2dCommon
