/*
 * Runs a script against the app the way its phone would, writing what happens to a transcript. The
 * script is parsed in full before a Session exists; the session then starts the Java side, sets
 * the game's clock, listens for posts and alerts, launches the library and takes the steps in
 * order. A step's verb is found in one table, its handler acts on the session, and settle gives
 * the app a frame and reports the outcome. The order in Session::run matters: the stores open
 * before the clock is read from them, and the listeners are in place before the launch posts
 * anything.
 */
#include "Host.h"

#include "JavaSide.h"
#include "GameVerbs.h"
#include "ModelVerbs.h"
#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/time/TimeSource.h"
#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/String.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"
#include "model/GameCharacter.h"
#include "nqs/gamedata/GameDataManager.h"
#include "nqs/gamedata/Milestone.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/UserDataService.h"
#include "nqs/services/CMService.h"
#include "nqs/services/GameLevelData.h"
#include "shell/app/LaunchSeams.h"

#include <android/log_sink.h>
#include <engine/Accelerometer.h>
#include <engine/CrossFadeTransition.h>
#include <engine/Director.h>
#include <engine/Scene.h>
#include <engine/Screenshot.h>
#include <engine/TextureCache.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>

namespace host {
namespace {

// A Monday morning: reminders may fire from 09:00 on, so a first day that
// starts here can leave and return within the reminder window.
constexpr std::int64_t kFirstStartMs = 1799055000LL * 1000; // 2027-01-04 09:30:00 UTC
// The "Host." prefix ties the key to the clock's store below, which is what carries it over to the
// next run.
const char* const kClockKey = "Host.clockMilliseconds";

const char* const kClockFile = "clock.properties";

// The phone: a portrait screen of this many pixels, and the frames the host
// runs. The launch's start step comes 0.1 s after the first surface.
const char* const kSurfaceWidth = "768";
// Sizes are kept as text because the Java entries are called with strings; launch turns them into
// numbers for the JSON line.
const char* const kSurfaceHeight = "1024";
// The 1/60 s handed to each drawFrame. The clock does not add up this rounded text but counts its
// own time in Session::frames.
const char* const kFrameSeconds = "0.016666668";
// The store's product id of a coin pack is this prefix and the pack's id.
const char* const kStoreProductPrefix = "inAppProduct_";
// What the billing stand-in answers for the sample content's coin packs
// (content/Wallet.plist).
const std::pair<const char*, const char*> kPackPrices[] = {
    {"coinspack1", "0.99 USD"}, {"coinspack2", "1.99 USD"}, {"coinspack3", "4.99 USD"}, {"coinspack4", "9.99 USD"}};
// Long enough to pass the 0.1 s after which the start step is due.
constexpr int kStartFrames = 9; // 0.15 s
// The reload verdict runs at the next frame; a restart 0.01 s after it.
constexpr int kResumeFrames = 3;
// Frames over which a pan or pinch step unfolds.
constexpr int kGestureFrames = 10;
// A relative name, so the picture lands in the state folder.
const char* const kSplashShot = "splash.png";

// What survives the app: each store is one small file in the state folder,
// written through by the Java side whenever one of its keys changes.
struct Store {
    // Keys that begin with this text belong to the file. The prefixes must not overlap, so that a
    // key has one home.
    const char* prefix;
    const char* file;
};
const Store kStores[] = {
    {"UserDataService.", "user-data.properties"},
    {"KeyValueStorage.", "key-value-storage.properties"},
    {"Host.", kClockFile},
};
// The single file an earlier host wrote at the end of a run.
const char* const kEarlierStateFile = "java-state.properties";

// Takes seconds; a time in milliseconds must be divided first. The result reads like 2027-01-04
// 09:30:00.
std::string formatTime(std::int64_t secondsSinceEpoch) {
    std::tm t = qvzorb::TimeSource::universalTime(static_cast<std::time_t>(secondsSinceEpoch));
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
    return text;
}

// Text is shown as it is and other objects by a placeholder. A null object fails the cast and ends
// at the last line, so callers need no test.
std::string describe(engine::Object* object) {
    if (auto* text = dynamic_cast<engine::String*>(object)) {
        return text->text();
    }
    return object ? "<object>" : "<null>";
}

// On failure text is left as it was. Binary mode hands the bytes to the script parser unchanged.
bool readFile(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    *text = buffer.str();
    return true;
}

} // namespace

// One run of a script: the Java side, the clock, the pet model and the
// transcript. The verbs' handlers (the table below) act on it.
class Session {
public:
    Session(const Options& options, Transcript& transcript) : m_options(options), m_out(transcript) {}
    // The engine's message box keeps its handler past the session otherwise.
    ~Session() {
        // Both callbacks capture this session but live in process-wide objects, so they must be
        // cleared before its memory goes.
        NQS::NotificationCenter::m_sharedInstance.setPostTap(nullptr);
        engine::MessageBox::setHandler(nullptr);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Returns the process's exit status: 0 when the steps ran to the end, 1 when the start or a
    // step stopped the run.
    int run(const std::vector<Step>& steps);

private:
    bool startJavaSide();
    void startClock();
    void observe();
    bool launch();
    bool runStep(const Step& step);
    // The phone's side of the app (org.standin.Device): the renderer's
    // surface, frame, pause and resume entries, and termination.
    bool device(const char* method, const std::vector<std::string>& args = {}, std::string* answer = nullptr);
    bool frames(int count);
    // One of the Java side's gesture reports (GestureWrapperJni), from a
    // Java thread; false (an error line) when the call fails.
    bool gesture(const std::string& method, const std::vector<std::string>& args);
    void settle();
    void reportSeams();
    // A new scene runs: the cover after the start step or a restart.
    void reportScene();
    bool screenshot(const std::string& file, const char* what);
    void reportJavaCalls();
    void reportStatus();
    bool openStores();
    bool saveClock();
    // Joins without looking at the name, so an absolute path must not come here; screenshot tests
    // for that itself.
    std::string statePath(const char* file) const { return m_options.stateDir + "/" + file; }

    // Ids the status lines show, from the configuration the model was built from.
    void readIds();
    // Writes why the step cannot run; the run stops there.
    Verb::Outcome refuse(const Step& step, const std::string& why);
    // A touch that finds nothing to touch is the player's miss, not a broken
    // script: written as refused, and the run goes on.
    Verb::Outcome missed(const Step& step, const std::string& why);
    // The store's billing answers the pending purchase of a coin pack; the
    // game hears of it from a Java thread, as on a device.
    Verb::Outcome purchase(const Step& step);

    // The handlers are lambdas inside verbs(), and this is what lets them use the session's
    // private members.
    friend const std::vector<Verb>& verbs();

    // Options and transcript are borrowed, not copied, and must outlive the session.
    const Options& m_options;
    Transcript& m_out;
    // Null until launch has seen the start step through. No step runs after a failed launch, so
    // the handlers use it without a test.
    GameCharacter* m_model = nullptr;
    // The clock at the start of this run, from which the transcript's elapsed times are counted.
    std::int64_t m_startMs = 0;
    bool m_inBackground = false;
    // Has a meaning only while m_inBackground is set; the foreground step measures the absence
    // from it.
    std::int64_t m_backgroundAtMs = 0;
    engine::Scene* m_shownScene = nullptr; // the last scene the transcript named; not retained, only compared
    double m_frameClockMs = 0;             // the part of a millisecond the frames have not moved the clock yet
    // Both lists stay empty when the configuration lacks the section; status lines then show no
    // needs or tools.
    std::vector<std::string> m_needIds;
    std::vector<std::string> m_toolIds;
    // Declared after m_out, because members are built in order and this one takes the transcript
    // at once.
    ModelVerbs m_modelVerbs{m_out}; // attached once the model built
    // Gestures draw their frames through the session, so a swipe moves the game's clock just as a
    // wait does.
    GameVerbs m_gameVerbs{m_out, [this](int count) { return frames(count); }};
    // The notifications the transcript shows; they end with the session.
};

// Each stage needs the one before it: a JVM to load the library into, then the stores, then the
// services' settings and the engine's folders. The launch follows only when this returns true.
bool Session::startJavaSide() {
    std::string error;
    // The library is not tried when the JVM failed, so error tells of the stage that went wrong.
    if (!javaside::start(PET_STANDIN_JAR, javaside::shortRunOptions(), &error) ||
        !javaside::loadLibrary(PET_LIBRARY_PATH, &error)) {
        m_out.event("error", "cannot start the Java side: " + error, {{"message", jsonString(error)}});
        return false;
    }
    // No event here: openStores has already written why it failed.
    if (!openStores()) {
        return false;
    }
    // The content folder is the app's assets, for the Java services and the engine alike.
    javaside::setState("RepositoryService.assetsDir", m_options.contentDir);
    // A developer build bundles the developer menu file, which no content folder ships.
    javaside::setState("RepositoryService.servedFiles", m_options.developer ? "BrevlinDebugMenu.xml" : "");
    // The phone's billing service knows the sample content's coin packs.
    for (const auto& [product, price] : kPackPrices) {
        // The key combines the service's prefix with the store's product id, as in
        // InAppPurchaseService.price.inAppProduct_coinspack1 with the value 0.99 USD.
        javaside::setState(std::string("InAppPurchaseService.price.") + kStoreProductPrefix + product, price);
    }
    engine::FileUtils::instance().setContentRoot(m_options.contentDir);
    // What the engine writes goes beside the Java side's stores, so one folder holds the whole
    // saved game.
    engine::FileUtils::instance().setWritablePath(m_options.stateDir);
    return true;
}

bool Session::openStores() {
    for (const Store& store : kStores) {
        std::string path = statePath(store.file);
        // A fresh game deletes the file before the store is attached to it, or the old values
        // would come back. A file that does not exist is no error here.
        if (m_options.fresh) {
            std::remove(path.c_str());
        }
        std::vector<std::string> setAside;
        std::string error;
        if (!javaside::persistState(store.prefix, path, &setAside, &error)) {
            m_out.event("error", "cannot keep the saved state in " + path + ": " + error,
                        {{"file", jsonString(path)}, {"message", jsonString(error)}});
            return false;
        }
        // A damaged store does not end the run: each note is written to the transcript and the
        // store is used as persistState left it.
        for (const std::string& note : setAside) {
            m_out.event("state", "damaged state set aside: " + note,
                        {{"file", jsonString(path)}, {"message", jsonString(note)}});
        }
    }
    struct stat info;
    // A fresh run says nothing about the old file, since it was not going to continue from it; in
    // both cases the file is left in place.
    if (!m_options.fresh && stat(statePath(kEarlierStateFile).c_str(), &info) == 0) {
        m_out.event("state",
                    statePath(kEarlierStateFile) + " was written by an earlier host and is not read; the game goes on "
                                                   "from the files beside it",
                    {{"file", jsonString(statePath(kEarlierStateFile))}});
    }
    return true;
}

void Session::startClock() {
    // Three cases follow: no saved clock starts a new game, text that is no number falls back to
    // the same first time with a note, and a number is tried against the range the time source can
    // hold.
    auto saved = javaside::state(kClockKey);
    std::int64_t wanted = kFirstStartMs;
    std::string problem;
    if (saved) {
        // strtoll sets errno on overflow but does not clear it, so an older error would otherwise
        // look like one from this call.
        errno = 0;
        char* end = nullptr;
        long long parsed = std::strtoll(saved->c_str(), &end, 10);
        // The whole text must be a number: an empty value reads no digits, and "12ab" leaves a
        // rest behind.
        if (end == saved->c_str() || *end != '\0') {
            problem = "the saved clock \"" + *saved + "\" is no number; the game goes on at a new game's time";
        } else {
            // strtoll holds a number beyond 64 bits at the nearer end; the
            // time source then holds it within the dates the game can keep.
            wanted = parsed;
            // A trial: the time source is set and asked again, and an answer that differs from
            // wanted means that it held the value at a limit.
            qvzorb::TimeSource::setMilliseconds(wanted);
            if (errno == ERANGE || qvzorb::TimeSource::nowMilliseconds() != wanted) {
                problem = "the saved clock " + *saved +
                          " ms is outside the years the game's dates can hold; held at the nearer end";
            }
        }
    }
    // Sets the time for all three cases; for a valid number it repeats the trial with the same
    // result.
    qvzorb::TimeSource::setMilliseconds(wanted);
    std::int64_t now = qvzorb::TimeSource::nowMilliseconds();
    // Taken from the time source and not from wanted, so that a clock held at a limit still counts
    // its elapsed times from 0.
    m_startMs = now;
    if (!problem.empty()) {
        m_out.event("state", problem, {{"file", jsonString(statePath(kClockFile))}, {"message", jsonString(problem)}});
    }
    // Any saved text makes this a continued game, even when the number in it was refused above.
    m_out.event(saved ? "continue" : "start",
                (saved ? "continuing at " : "a new game at ") + formatTime(qvzorb::TimeSource::now()) + " UTC",
                {{"clock", jsonString(formatTime(qvzorb::TimeSource::now()))}});
}

void Session::observe() {
    // Every post, observed or not: the transcript shows all of them.
    {
        NQS::NotificationCenter::m_sharedInstance.setPostTap(
            [this](const std::string& posted, const NQS::NotificationData& data) {
                std::string line = posted;
                std::vector<std::pair<std::string, Json>> payload;
                // rfind from position 0 is a test for the beginning of the name. The cast rests on
                // that name alone, so a post whose name starts with Milestone must carry an
                // NQS::Milestone as its object.
                if (posted.rfind("Milestone", 0) == 0 && data.object) {
                    // Milestone events carry the milestone itself.
                    auto* milestone = static_cast<NQS::Milestone*>(data.object);
                    int current = 0, target = 0;
                    float percent = 0;
                    // Fills all three values; the percentage is not shown, since current and
                    // target already give it.
                    milestone->getProgress(current, target, percent);
                    line += " " + milestone->getID() + " " + std::to_string(current) + "/" + std::to_string(target);
                    payload.emplace_back("milestone", jsonString(milestone->getID()));
                    payload.emplace_back("current", jsonNumber(current));
                    payload.emplace_back("target", jsonNumber(target));
                }
                if (data.dictionary) {
                    // The values are added to the same line after any milestone part, as in "
                    // coins=5", and go to the JSON payload under their own keys.
                    for (const auto& entry : data.dictionary->entries()) {
                        line += " " + entry.first + "=" + describe(entry.second);
                        payload.emplace_back(entry.first, jsonString(describe(entry.second)));
                    }
                }
                m_out.event("notification", line, {{"name", jsonString(posted)}, {"payload", jsonObject(payload)}});
            });
    }
    // The handler writes the alert down and does nothing else, so an alert does not hold up the
    // script.
    engine::MessageBox::setHandler([this](const engine::MessageBox::Message& message) {
        m_out.event("alert", message.title + ": " + message.text,
                    {{"title", jsonString(message.title)}, {"text", jsonString(message.text)}});
    });
}

void Session::readIds() {
    // The same document the model was built from, as the Java side serves it.
    qvzorb::QVDictionary* configuration = GameLevelData::getData("GameModelConfiguration");
    // Not an error: the ids serve the status lines alone, and the steps work without them.
    if (!configuration) {
        return;
    }
    // Appends a section's keys in the order allKeys gives them, which is then the order of the
    // status line.
    auto keysOf = [configuration](const char* section, std::vector<std::string>* ids) {
        auto* dictionary = configuration->objectForKey<qvzorb::QVDictionary*>(section);
        if (!dictionary) {
            return;
        }
        qvzorb::QVArray* keys = dictionary->allKeys();
        // A section may answer no key list at all, hence the test inside the loop's condition.
        for (unsigned int i = 0; keys && i < keys->count(); ++i) {
            if (auto* key = dynamic_cast<qvzorb::QVString*>(keys->objectAtIndex(i))) {
                ids->push_back(key->getString());
            }
        }
    };
    keysOf("Needs", &m_needIds);
    keysOf("Tools", &m_toolIds);
}

bool Session::device(const char* method, const std::vector<std::string>& args, std::string* answer) {
    std::string error;
    // The false asks for a call on this thread; gesture and the other reports that a device sends
    // from a Java thread pass true.
    std::optional<std::string> result = javaside::callStatic("org/standin/Device", method, args, false, &error);
    if (!result) {
        m_out.event("error", std::string("the phone's ") + method + " failed: " + error,
                    {{"method", jsonString(method)}, {"message", jsonString(error)}});
        return false;
    }
    // Filled on success only. Callers that care just for success or failure leave answer null.
    if (answer) *answer = *result;
    return true;
}

bool Session::gesture(const std::string& method, const std::vector<std::string>& args) {
    std::string error;
    // An empty optional means that the call failed; what the method returned is of no interest
    // here.
    if (javaside::callStatic("com/brevlin/mobile/services/GestureWrapperJni", method, args, true, &error)) return true;
    m_out.event("error", "the gesture failed: " + error, {{"message", jsonString(error)}});
    return false;
}

// Stops at the first failed frame, whose error device has already written. A count of 0 draws
// nothing and succeeds.
bool Session::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The wall clock moves with the frames, as on a phone: a screen's
        // timers and the model's ticks read the same time. Whole
        // milliseconds, with the remainder carried, so 60 frames are 1 s.
        m_frameClockMs += 1000.0 / 60;
        // The first frame moves the clock 16 ms and carries 0.667, the second 17 ms and carries
        // 0.333. Dropping the remainder would lose 40 ms in each second.
        const double whole = std::floor(m_frameClockMs);
        m_frameClockMs -= whole;
        // advance takes seconds. It comes before the draw, so that the frame already reads the new
        // time.
        qvzorb::TimeSource::advance(whole / 1000);
        if (!device("drawFrame", {kFrameSeconds})) return false;
    }
    return true;
}

bool Session::screenshot(const std::string& file, const char* what) {
    // A name like shot.png goes under the state folder, a path that starts with a slash is taken
    // as it stands, and an empty one is passed on for the save to judge.
    const std::string path = file.empty() || file[0] == '/' ? file : statePath(file.c_str());
    if (!engine::saveScreenshot(path)) {
        m_out.event("error", std::string("cannot save the screenshot of ") + what + " to " + path,
                    {{"file", jsonString(path)}});
        return false;
    }
    m_out.event("screenshot", std::string(what) + " saved to " + path,
                {{"file", jsonString(path)}, {"of", jsonString(what)}});
    return true;
}

// The screen of a scene: the first view under it that has a controller.
static NQViewController* screenOf(engine::Node* node) {
    // Depth first in child order. A view without a controller is passed through, and the search
    // goes on among its children.
    if (auto* view = dynamic_cast<NQLayer*>(node)) {
        if (NQViewController* screen = view->getViewController()) return screen;
    }
    for (engine::Node* child : node->getChildren()) {
        if (NQViewController* screen = screenOf(child)) return screen;
    }
    return nullptr;
}

// Called after each settled step, it compares the running scene with the last one named, so a step
// that stays in its scene writes nothing.
void Session::reportScene() {
    engine::Scene* running = engine::Director::instance().getRunningScene();
    // A cross-fade is named once it has ended, by the scene it brought.
    if (!running || running == m_shownScene || dynamic_cast<engine::CrossFadeTransition*>(running)) return;
    m_shownScene = running;
    NQViewController* screen = screenOf(running);
    const std::string location = screen != nullptr ? screen->getLocationName() : "";
    m_out.event("scene", location.empty() ? "a scene without a screen runs" : "the screen " + location + " runs",
                {{"location", jsonString(location)}});
}

void Session::reportSeams() {
    // What the launch asked of the services that stand in for the ones not
    // built yet ("cover.shown", "popups.onBackFromBackground"...).
    std::vector<std::string>& calls = qvServices::LaunchSeams::calls();
    for (const std::string& call : calls) {
        m_out.event("seam", call == "cover.shown" ? "cover.shown (the stand-in cover)" : call,
                    {{"call", jsonString(call)}});
    }
    // calls refers to the library's own list; left full, it would be written again after the next
    // step.
    calls.clear();
}

bool Session::launch() {
    // The phone creates the app's GL surface: the renderer's native-init
    // entry launches the library, which shows the splash at the first frame
    // and schedules its start step.
    m_out.event("surface",
                std::string("the app's surface, ") + kSurfaceWidth + " x " + kSurfaceHeight +
                    " pixels: the library launches",
                {{"width", jsonNumber(std::atoi(kSurfaceWidth))}, {"height", jsonNumber(std::atoi(kSurfaceHeight))}});
    // The frame of 0 s draws the splash without letting time pass, so the start step, due later,
    // cannot have replaced it before the picture is taken. It bypasses frames and leaves the clock
    // alone.
    if (!device("surfaceCreated", {kSurfaceWidth, kSurfaceHeight}) || !device("drawFrame", {"0"})) {
        return false;
    }
    reportJavaCalls();
    reportSeams();
    // Remembering the splash keeps reportScene quiet if the start step leaves it in place.
    m_shownScene = engine::Director::instance().getRunningScene();
    m_out.event("splash", m_shownScene ? "the splash scene runs" : "no scene runs after the launch");
    // Without a scene there is nothing to save, and the launch goes on to the start step; a
    // picture that cannot be saved ends the run.
    if (m_shownScene && !screenshot(kSplashShot, "the splash")) {
        return false;
    }

    // The start step: game data, the pet model, the cover, "removeView".
    if (!frames(kStartFrames)) {
        return false;
    }
    m_out.event("start-step", "the start step ran");
    reportJavaCalls();
    reportSeams();
    reportScene();
    // Asked for only now, because the start step is what builds the model.
    m_model = GameCharacter::instance();
    if (!m_model->isBuilt()) {
        m_out.event("error", "the pet model did not build (see the alerts above); the splash stays and the game "
                             "does not start");
        return false;
    }
    readIds();
    // Steps that go through ModelVerbs need the model, so it is attached before the first step can
    // run.
    m_modelVerbs.attach(*m_model, GameLevelData::getData("GameModelConfiguration"));
    m_out.event("launch", m_model->getCharacterName() + " is here",
                {{"name", jsonString(m_model->getCharacterName())}});
    return true;
}

// A frame after every step: the launch's drain of the Java threads'
// hand-off runs in it. The pool is drained here too, since a paused app's
// frames do nothing.
void Session::settle() {
    // The clock moves with this frame too, by 16 or 17 ms a step, in the background as well. A
    // failed frame has written its own error, so the result is not read.
    frames(1);
    engine::AutoreleasePool::current().drain();
    // The reports come after the frame and the drain, so they include what both of them caused.
    reportJavaCalls();
    reportSeams();
    reportScene();
}

// "Pet.1.DefaultUser.Score.Apple.Value" -> "Apple"; empty for keys the text
// transcript leaves to the JSON one (save times and other bookkeeping).
static std::string storedScoreName(const std::string& key) {
    static const std::string marker = ".Score.";
    static const std::string value = ".Value";
    size_t at = key.find(marker);
    // Both marks are needed: a key with .Score. that ends in anything but .Value is bookkeeping.
    if (at == std::string::npos || key.size() < value.size() ||
        key.compare(key.size() - value.size(), value.size(), value) != 0) {
        return "";
    }
    size_t begin = at + marker.size();
    // For Pet.Score.Apple.Value, 21 characters long, the name begins at 10, and 21 - 6 - 10 leaves
    // the 5 letters of Apple.
    return key.substr(begin, key.size() - value.size() - begin);
}

// Writes the Java calls made since the last report, then forgets them. Writes to the key-value
// store are gathered into one "stored" line, which is closed when another kind of call is to be
// shown or the list ends.
void Session::reportJavaCalls() {
    std::string stored;
    std::vector<Json> storedCalls;
    auto flushStored = [&] {
        if (!storedCalls.empty()) {
            // Each name was added with a space in front, which substr removes. Calls without any
            // name still get a line, so that the JSON transcript has them.
            m_out.event("stored", stored.empty() ? "(bookkeeping only)" : stored.substr(1),
                        {{"calls", jsonArray(storedCalls)}});
        }
        stored.clear();
        storedCalls.clear();
    };
    for (const javaside::JavaCall& call : javaside::calls()) {
        if (call.service == "Injector") {
            // Left out even when all calls are asked for.
            continue;
        }
        std::vector<Json> args;
        std::string joined;
        for (const std::string& arg : call.args) {
            args.push_back(jsonString(arg));
            joined += (joined.empty() ? "" : ", ") + arg;
        }
        std::vector<std::pair<std::string, Json>> fields{
            {"service", jsonString(call.service)}, {"method", jsonString(call.method)}, {"args", jsonArray(args)}};
        // Reminders are written at once and do not close the group: a write, a reminder and
        // another write give the reminder first and then one "stored" line with both writes.
        if (call.service == "LocalNotificationService") {
            // Reads the arguments as name, fire time and text. A call with fewer is not dropped
            // but shown in the general form below.
            bool scheduled = call.method == "scheduleNotification" && call.args.size() >= 3;
            if (scheduled) {
                // In seconds since the epoch, as formatTime wants it.
                std::int64_t fire = std::strtoll(call.args[1].c_str(), nullptr, 10);
                fields.emplace_back("fireTime", jsonString(formatTime(fire)));
                m_out.event("reminder",
                            "scheduled " + call.args[0] + " for " + formatTime(fire) + ": \"" + call.args[2] + "\"",
                            fields);
            } else if (call.method == "removeNotification" && !call.args.empty()) {
                m_out.event("reminder", "cancelled " + call.args[0], fields);
            } else {
                m_out.event("java", call.service + "." + call.method + "(" + joined + ")", fields);
            }
            continue;
        }
        // With all calls asked for, this grouping is off and each write gets its own line further
        // down.
        if (call.service == "KeyValueStorage" && call.method == "writeKeyValue" && call.args.size() == 2 &&
            !m_options.allJavaCalls) {
            std::string name = storedScoreName(call.args[0]);
            if (!name.empty()) {
                stored += " " + name + "=" + call.args[1];
            }
            // Kept whatever the key: the text line shows scores alone, while the JSON event lists
            // each gathered call in full.
            storedCalls.push_back(jsonObject(fields));
            continue;
        }
        // Judged by the method's name alone, whichever service it belongs to.
        bool read = call.method == "readKeyValue" || call.method == "get" || call.method == "getValue" ||
                    call.method == "hasKey";
        if (read && !m_options.allJavaCalls) {
            // A read leaves the gathered writes open, so reads in between do not split one save
            // into several lines.
            continue;
        }
        // The writes gathered so far came before this call, so they must be written before it.
        flushStored();
        m_out.event("java", call.service + "." + call.method + "(" + joined + ")", fields);
    }
    flushStored();
    // The record is kept on the Java side; without this the next report would repeat it from the
    // start.
    javaside::clearCalls();
}

void Session::reportStatus() {
    std::vector<std::pair<std::string, Json>> needs;
    std::string line;
    for (const std::string& id : m_needIds) {
        int value = m_model->getNeedValue(id);
        int percent = m_model->getNeedValueInPercents(id);
        // Two spaces part the needs, giving entries like "Food 50 (50%)  " one after another.
        line += id + " " + std::to_string(value) + " (" + std::to_string(percent) + "%)  ";
        needs.emplace_back(id, jsonObject({{"value", jsonNumber(value)}, {"percent", jsonNumber(percent)}}));
    }
    m_out.event("status", "needs: " + line, {{"needs", jsonObject(needs)}});

    std::vector<std::pair<std::string, Json>> tools;
    std::string counts;
    for (const std::string& id : m_toolIds) {
        int count = m_model->getToolCount(id);
        tools.emplace_back(id, jsonNumber(count));
        // A negative count keeps a tool out of the text line; the JSON event carries the number as
        // the model gave it.
        if (count >= 0) {
            counts += " " + id + "=" + std::to_string(count);
        }
    }
    m_out.event("status",
                "level " + std::to_string(m_model->getCurrentLevel()) + ", XP " + std::to_string(m_model->getXp()) +
                    "/" + std::to_string(m_model->getLevelUpPoints()) + ", coins " +
                    std::to_string(m_model->getCurrencyAmount()) + "; counted tools:" + counts,
                {{"level", jsonNumber(m_model->getCurrentLevel())},
                 {"xp", jsonNumber(m_model->getXp())},
                 {"levelUpPoints", jsonNumber(m_model->getLevelUpPoints())},
                 {"coins", jsonNumber(m_model->getCurrencyAmount())},
                 {"tools", jsonObject(tools)}});
}

// False ends the run. The step's line is written before anything is checked, so an error always
// follows the step it belongs to.
bool Session::runStep(const Step& step) {
    // Game time and not real time: an advance of 3h makes the next step's stamp jump by 10800 s.
    m_out.setElapsed(static_cast<double>(qvzorb::TimeSource::nowMilliseconds() - m_startMs) / 1000.0);
    std::string words = step.verb;
    for (const std::string& arg : step.args) {
        words += " " + arg;
    }
    m_out.event("step", words, {{"line", jsonNumber(step.line)}, {"step", jsonString(words)}});

    const Verb* verb = findVerb(step.verb);
    if (!verb) {
        refuse(step, "unknown step '" + step.verb + "'");
        return false;
    }
    // A paused app draws nothing, so a verb that needs it running would wait in vain. Verbs that
    // may run here carry the flag, foreground among them, or there would be no way back.
    if (m_inBackground && !(verb->flags & Verb::kWhileInBackground)) {
        refuse(step, "the app is in the background; add a foreground step first");
        return false;
    }
    bool report = verb->flags & Verb::kReport;
    if (report) {
        // Reporting verbs settle first, so they show a state that has come to rest, and get no
        // frame afterwards; terminate depends on that, as the app is gone by then.
        settle();
    }
    // The stop comes from the handler after its own message, so nothing is added here and the step
    // is not settled.
    if (verb->run(*this, step) == Verb::Outcome::stop) {
        return false;
    }
    if (!report) {
        settle();
    }
    return true;
}

// Returns stop so that a handler can end with return s.refuse(...). runStep ignores the value and
// returns false itself.
Verb::Outcome Session::refuse(const Step& step, const std::string& why) {
    m_out.event("error", "line " + std::to_string(step.line) + ": " + why,
                {{"line", jsonNumber(step.line)}, {"message", jsonString(why)}});
    return Verb::Outcome::stop;
}

// The counterpart of refuse: it returns ran, so the step counts as finished, is settled, and the
// clock is saved.
Verb::Outcome Session::missed(const Step& step, const std::string& why) {
    m_out.event("refused", step.verb + ": " + why, {{"line", jsonNumber(step.line)}, {"message", jsonString(why)}});
    return Verb::Outcome::ran;
}

Verb::Outcome Session::purchase(const Step& step) {
    const std::string& pack = step.args[0];
    const std::string outcome = step.args.size() > 1 ? step.args[1] : "completed";
    // The script names the pack and billing the product: coinspack1 becomes
    // inAppProduct_coinspack1.
    const std::string product = kStoreProductPrefix + pack;
    std::string error;
    std::optional<std::string> refusal = javaside::callStatic("com/brevlin/mobile/services/InAppPurchaseService",
                                                              "answerPurchase", {product, outcome}, true, &error);
    // The answer has three forms: none when the call itself failed, which ends the run; a text
    // when billing had nothing pending, which counts as refused; an empty text when the purchase
    // was answered.
    if (!refusal) {
        m_out.event("error", "the store's answer failed: " + error, {{"message", jsonString(error)}});
        return Verb::Outcome::stop;
    }
    if (!refusal->empty()) {
        m_out.event("refused", "purchase: billing has nothing to answer for " + pack + ": " + *refusal,
                    {{"product", jsonString(product)}, {"message", jsonString(*refusal)}});
        return Verb::Outcome::ran;
    }
    // Looked up for the transcript line alone, by the pack's id and not the product's; an unknown
    // pack shows 0. No coins are credited here.
    const int value = m_model->isInAppCurrencyProductExist(pack) ? m_model->getInAppCurrencyValue(pack) : 0;
    m_out.event("purchase",
                "purchase: billing " + outcome + " " + product + " (a pack of " + std::to_string(value) + " coins)",
                {{"product", jsonString(product)}, {"outcome", jsonString(outcome)}, {"value", jsonNumber(value)}});
    return Verb::Outcome::ran;
}

// The clock goes to its store after every step, so a relaunch after a kill
// continues at the time of the last finished step.
bool Session::saveClock() {
    std::string error;
    // Stored as decimal milliseconds, the form startClock parses, so nothing is lost between runs.
    if (!javaside::setState(kClockKey, std::to_string(qvzorb::TimeSource::nowMilliseconds()), &error)) {
        m_out.event("error", "cannot save the clock: " + error, {{"message", jsonString(error)}});
        return false;
    }
    return true;
}

int Session::run(const std::vector<Step>& steps) {
    if (!startJavaSide()) {
        return 1;
    }
    startClock();
    observe();
    bool launched = launch();
    // Runs after a failed launch too, so that the calls and seams it left behind still reach the
    // transcript.
    settle();
    // Saved before the first step as well: a run that ends during step one then continues from the
    // launch.
    if (!launched || !saveClock()) {
        return 1;
    }
    for (const Step& step : steps) {
        // The clock is not saved when the step failed, so the stored time stays that of the last
        // step that finished.
        if (!runStep(step) || !saveClock()) {
            return 1;
        }
    }
    return 0;
}

namespace {

// The words a verb takes, as its arguments check.
template <const char* const* choices, std::size_t count> std::string oneOf(const std::vector<std::string>& args) {
    // As in the other checks here, an empty answer means accepted. For kOnOrOff the word "maybe"
    // gives "expected on or off, not 'maybe'". Verbs using this take exactly one argument, so
    // args[0] is read directly.
    std::string all;
    for (std::size_t i = 0; i < count; ++i) {
        if (args[0] == choices[i]) return "";
        all += (i ? " or " : "") + std::string(choices[i]);
    }
    return "expected " + all + ", not '" + args[0] + "'";
}
// Numbers of the touch and game steps.
bool isNumber(const std::string& word) {
    // strtod stops at the first character that is no part of a number, so the word passes only if
    // that is its end. The empty word needs its own test, because there the end is reached without
    // a digit.
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    return !word.empty() && end != nullptr && *end == '\0';
}
// Names the first word that fails; it fits verbs whose arguments are numbers throughout.
std::string numbers(const std::vector<std::string>& args) {
    for (const std::string& word : args) {
        if (!isNumber(word)) return "expected a number, not '" + word + "'";
    }
    return "";
}
std::string gameArgs(const std::vector<std::string>& args) {
    // The handler reads the level with the same atoi, so what is checked here is what the game
    // gets.
    if (!isNumber(args[1]) || std::atoi(args[1].c_str()) < 1) return "expected a level from 1, not '" + args[1] + "'";
    if (args.size() > 2 && args[2] != "tutorial") return "expected tutorial, not '" + args[2] + "'";
    return "";
}
std::string coinArgs(const std::vector<std::string>& args) {
    const std::string& word = args[0];
    // Nine digits at most, since 999999999 fits an int and longer numbers may not. Signs and
    // points are refused; 0 passes this test and fails the next.
    const bool digits = !word.empty() && word.size() <= 9 &&
                        std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::atoi(word.c_str()) < 1) return "expected coins from 1 to 999999999, not '" + word + "'";
    return "";
}
std::string purchaseArgs(const std::vector<std::string>& args) {
    // A missing second word is fine; Session::purchase then takes it as completed.
    if (args.size() > 1 && args[1] != "completed" && args[1] != "cancelled" && args[1] != "failed")
        return "expected completed, cancelled or failed, not '" + args[1] + "'";
    return "";
}
// Expects a word that a check has already passed; other text would quietly become 0.
float number(const std::string& word) { return static_cast<float>(std::strtod(word.c_str(), nullptr)); }
// first is the index of x, with y right after it: swipe reads its start at 0 and its end at 2.
engine::Point pointOf(const Step& step, std::size_t first = 0) {
    return engine::Point{number(step.args[first]), number(step.args[first + 1])};
}
// Without a third word it is finger 0, the one that tap, swipe and drag use too.
int fingerOf(const Step& step) { return step.args.size() > 2 ? std::atoi(step.args[2].c_str()) : 0; }
std::string fingerArgs(const std::vector<std::string>& args) {
    // The number test comes first, so the range test reads a real number: 10 is refused for its
    // range and "x" for not being a number.
    std::string bad = numbers(args);
    if (bad.empty() && args.size() > 2 && (std::atoi(args[2].c_str()) < 0 || std::atoi(args[2].c_str()) > 9))
        bad = "expected a finger from 0 to 9, not '" + args[2] + "'";
    return bad;
}

const char* const kShowOrCollect[] = {"show", "collect"};
const char* const kOnOrOff[] = {"on", "off"};

} // namespace

// A row holds the verb's name, its arguments as the help shows them, the least and most it takes,
// the help text, the flags, an optional check and the handler. A new verb needs its row here and
// nothing else in this table changes.
const std::vector<Verb>& verbs() {
    using Outcome = Verb::Outcome;
    static const std::vector<Verb> table{
        {"advance", "<duration>", 1, 1, "let time pass: <n>s, <n>m, <n>h, <n>d, combined as 1h30m",
         Verb::kWhileInBackground,
         [](const std::vector<std::string>& args) {
             return parseDuration(args[0]) ? std::string()
                                           : "bad duration '" + args[0] + "' (use e.g. 90s, 15m, 3h, 2d, 1h30m)";
         },
         [](Session&, const Step& step) {
             // The check above has parsed the same word, so the result is used without a test. No
             // frames are drawn for the time skipped: the app meets the new time in the frame that
             // settles the step.
             qvzorb::TimeSource::advance(*parseDuration(step.args[0]));
             return Outcome::ran;
         }},
        {"background", "", 0, 0, "the app goes to the background", Verb::kNone, nullptr,
         [](Session& s, const Step&) {
             s.m_inBackground = true;
             // Game time, so "background", "advance 3h", "foreground" makes the app believe that
             // it was away for 10800 s.
             s.m_backgroundAtMs = qvzorb::TimeSource::nowMilliseconds();
             return s.device("pause") ? Outcome::ran : Outcome::stop;
         }},
        {"foreground", "", 0, 0, "the app comes back from the background", Verb::kWhileInBackground, nullptr,
         [](Session& s, const Step& step) {
             if (!s.m_inBackground) {
                 return s.refuse(step, "the app is not in the background");
             }
             // Cleared before the resume call and after the only refusal, so a foreground step
             // without a background step changes nothing.
             s.m_inBackground = false;
             // The Java side judges the time away: 0 a short absence, 1 a
             // new session, 2 a restart from the cover.
             const std::int64_t away = (qvzorb::TimeSource::nowMilliseconds() - s.m_backgroundAtMs) / 1000;
             std::string status;
             if (!s.device("resume", {std::to_string(away)}, &status)) return Outcome::stop;
             // Any answer other than 0 or 2 is described as a new session; the number itself goes
             // to the transcript beside it.
             const char* meaning = status == "0"   ? "a short absence"
                                   : status == "2" ? "a restart from the cover"
                                                   : "a new session";
             s.m_out.event("reload", "away " + std::to_string(away) + " s: reload status " + status + ", " + meaning,
                           {{"awaySeconds", jsonNumber(static_cast<double>(away))},
                            {"status", jsonNumber(std::atoi(status.c_str()))}});
             // Three frames are 0.05 s, enough for the verdict's frame and for the restart that
             // follows it.
             return s.frames(kResumeFrames) ? Outcome::ran : Outcome::stop;
         }},
        {"terminate", "", 0, 0, "the system ends the app (the last step; the next run relaunches)",
         Verb::kLastStep | Verb::kReport, nullptr,
         [](Session& s, const Step&) {
             // The frame loop has stopped: no frame follows, what the app
             // did on its way out is reported here.
             const bool ended = s.device("terminate");
             s.reportJavaCalls();
             return ended ? Outcome::ran : Outcome::stop;
         }},
        {"screenshot", "<file.png>", 1, 1,
         "save a picture of the running scene (a relative name is in the state folder)", Verb::kNone, nullptr,
         [](Session& s, const Step& step) {
             return s.screenshot(step.args[0], "the running scene") ? Outcome::ran : Outcome::stop;
         }},
        {"consume", "<tool>", 1, 1, "drag a tool onto the pet", Verb::kNone, nullptr,
         [](Session& s, const Step& step) {
             // A refusal is the game's answer and not a mistake in the script, so it is written
             // down and the run goes on.
             if (!s.m_model->consumeTool(step.args[0], kConsumeXpDeferred, 1)) {
                 s.m_out.event("refused", "consume " + step.args[0] + " was refused",
                               {{"tool", jsonString(step.args[0])}});
             }
             return Outcome::ran;
         }},
        {"buy", "<tool>", 1, 1, "buy a tool", Verb::kNone, nullptr,
         [](Session& s, const Step& step) {
             if (!s.m_model->buyTool(step.args[0])) {
                 s.m_out.event("refused", "buy " + step.args[0] + " was refused", {{"tool", jsonString(step.args[0])}});
             }
             return Outcome::ran;
         }},
        {"click", "", 0, 0, "tap the pet (click for coins)", Verb::kNone, nullptr,
         [](Session& s, const Step&) {
             int coins = s.m_model->getClickForCoinValue();
             // With no coins on offer the tap does nothing and writes nothing.
             if (coins > 0) {
                 s.m_model->generateCurrency("click", coins, kConsumeAllDeferred);
             }
             return Outcome::ran;
         }},
        {"earn", "<coins>", 1, 1, "the pet earns that many coins as a prize: a reward that waits in the room",
         Verb::kNone, coinArgs,
         [](Session& s, const Step& step) {
             // atoi cannot overflow here, because coinArgs lets through nine digits at most. Like
             // a click's coins, these are deferred; apply-influences is the step that lands them.
             s.m_model->generateCurrency("prize", std::atoi(step.args[0].c_str()), kConsumeAllDeferred);
             return Outcome::ran;
         }},
        {"apply-influences", "", 0, 0, "land every flying reward", Verb::kNone, nullptr,
         [](Session& s, const Step&) {
             s.m_model->applyAllInfluences();
             return Outcome::ran;
         }},
        {"status", "", 0, 0, "print needs, XP, level, coins and tool counts", Verb::kWhileInBackground | Verb::kReport,
         nullptr,
         [](Session& s, const Step&) {
             s.reportStatus();
             return Outcome::ran;
         }},
        {"pause", "", 0, 0,
         "wait for a line (or the end) on standard input; everything before is saved, so a test can kill the app here",
         Verb::kWhileInBackground | Verb::kReport, nullptr,
         [](Session&, const Step&) {
             // The step line is already out (the transcript flushes each event).
             int c;
             // c is an int so that EOF stays apart from the characters. With standard input
             // closed, the step ends at once.
             while ((c = std::getchar()) != EOF && c != '\n') {
             }
             return Outcome::ran;
         }},
        {"daily-bonus", "show|collect", 1, 1,
         "the daily bonus the pet screen offers (counting today), or take it and credit its coins", Verb::kNone,
         oneOf<kShowOrCollect, 2>,
         [](Session& s, const Step& step) {
             s.m_modelVerbs.dailyBonus(step.args[0]);
             return Outcome::ran;
         }},
        {"gift", "show|collect", 1, 1, "the gift's time left, or collect a ready gift (its prize) and start the next",
         Verb::kNone, oneOf<kShowOrCollect, 2>,
         [](Session& s, const Step& step) {
             s.m_modelVerbs.gift(step.args[0]);
             return Outcome::ran;
         }},
        {"sleep", "on|off", 1, 1, "put the pet to sleep or wake it", Verb::kNone, oneOf<kOnOrOff, 2>,
         [](Session& s, const Step& step) {
             // The check let through "on" and "off" only, so whatever is not "on" means wake.
             s.m_modelVerbs.sleep(step.args[0] == "on");
             return Outcome::ran;
         }},
        {"baby-wants", "", 0, 0, "the wants' periods (drawn afresh) and need limits", Verb::kNone, nullptr,
         [](Session& s, const Step&) {
             s.m_modelVerbs.babyWants();
             return Outcome::ran;
         }},
        {"spots", "", 0, 0, "activate the spots for the level and needs, as the pet screen does, and list them",
         Verb::kNone, nullptr,
         [](Session& s, const Step&) {
             s.m_modelVerbs.spots();
             return Outcome::ran;
         }},
        {"idle", "", 0, 0, "the idle animation the pet would play now", Verb::kNone, nullptr,
         [](Session& s, const Step&) {
             s.m_modelVerbs.idleAnimation();
             return Outcome::ran;
         }},
        {"game", "<name> <level> [tutorial]", 2, 3,
         "start a mini-game's level through the launcher on a window-sized node (its reports are printed)", Verb::kNone,
         gameArgs,
         [](Session& s, const Step& step) {
             std::string why;
             if (!s.m_gameVerbs.game(step.args[0], std::atoi(step.args[1].c_str()), step.args.size() > 2, &why)) {
                 // A wrong name or a missing scene stops the run, since the steps after it would
                 // play a game that is not there.
                 return s.refuse(step, why);
             }
             return Outcome::ran;
         }},
        {"wait", "<seconds>", 1, 1, "let the frames run for that long (60 a second)", Verb::kNone, numbers,
         [](Session& s, const Step& step) {
             // One frame fewer than asked, because settling the step draws the last one: 1 s is 59
             // here and 1 there. A wait of 0 still gets that one.
             const int count = static_cast<int>(std::lround(number(step.args[0]) * 60));
             return s.frames(std::max(0, count - 1)) ? Outcome::ran : Outcome::stop;
         }},
        {"back", "", 0, 0, "the phone's back key (the Java side's export, from a Java thread)", Verb::kNone, nullptr,
         [](Session& s, const Step&) {
             std::string error;
             // Called on a Java thread, so the app acts on it in the frame that settles the step,
             // when the hand-off is emptied.
             if (!javaside::callStatic("com/brevlin/mobile/services/ActionUtilsWrapperJni", "onBackPressed", {}, true,
                                       &error)) {
                 s.m_out.event("error", "the back key failed: " + error, {{"message", jsonString(error)}});
                 return Outcome::stop;
             }
             return Outcome::ran;
         }},
        {"reminder", "<scene>", 1, 1, "the player taps a reminder naming that room while the app runs (a Java thread)",
         Verb::kNone, nullptr,
         [](Session& s, const Step& step) {
             std::string error;
             // The room is the one value the script chooses; the other three are fixed.
             if (!javaside::callStatic("com/brevlin/mobile/services/LocalNotificationCallback", "notificationTapped",
                                       {"hostReminder", "Come and see me!", step.args[0], "3"}, true, &error)) {
                 s.m_out.event("error", "the reminder tap failed: " + error, {{"message", jsonString(error)}});
                 return Outcome::stop;
             }
             return Outcome::ran;
         }},
        {"drag", "<toolId> <targetId>...", 2, 99,
         "one touch from a node to each target's centre in turn (0.05 s of frames to each), then up", Verb::kNone,
         nullptr,
         [](Session& s, const Step& step) {
             // All nodes are found before the finger goes down, so a miss leaves no touch behind.
             // The points are not looked up again: a target that moves during the drag is not
             // followed.
             std::vector<engine::Point> points(step.args.size());
             for (std::size_t i = 0; i < step.args.size(); ++i) {
                 if (!s.m_gameVerbs.findByName(step.args[i], &points[i]))
                     return s.missed(step, "no visible node named " + step.args[i]);
             }
             const engine::Point from = points.front();
             // The first name was where the touch starts; what remains is the path.
             points.erase(points.begin());
             return s.m_gameVerbs.drag(from, points) ? Outcome::ran : Outcome::stop;
         }},
        {"rub", "<toolId> <targetId> <strokes>", 3, 3,
         "drag a node to a target, then back and forth by a tenth of the window, strokes times", Verb::kNone,
         [](const std::vector<std::string>& args) {
             // Text that is no number reads as 0 and is refused along with it.
             return std::atoi(args[2].c_str()) > 0 ? std::string() : std::string("expected strokes from 1");
         },
         [](Session& s, const Step& step) {
             engine::Point from, at;
             if (!s.m_gameVerbs.findByName(step.args[0], &from))
                 return s.missed(step, "no visible node named " + step.args[0]);
             if (!s.m_gameVerbs.findByName(step.args[1], &at))
                 return s.missed(step, "no visible node named " + step.args[1]);
             return s.m_gameVerbs.rub(from, at, std::atoi(step.args[2].c_str())) ? Outcome::ran : Outcome::stop;
         }},
        {"user-data", "<key> <value>", 2, 2, "put a value in the Java side's user data (to prepare a scene)",
         Verb::kNone, nullptr,
         [](Session& s, const Step& step) {
             NQS::UserDataService::instance()->put(step.args[0], step.args[1]);
             return Outcome::ran;
         }},
        {"accelerate", "<x> <y> <z>", 3, 3, "one accelerometer reading (g along the device's axes)", Verb::kNone,
         numbers,
         [](Session&, const Step& step) {
             engine::Accelerometer::instance().feed(
                 engine::Acceleration{number(step.args[0]), number(step.args[1]), number(step.args[2]), 0});
             return Outcome::ran;
         }},
        {"pan", "<x> <y>", 2, 2,
         "the Java side's pan gesture: started, its translation (window points, y down as Java measures) growing "
         "to (x, y) over 10 frames, ended",
         Verb::kNone, numbers,
         [](Session& s, const Step& step) {
             const float x = number(step.args[0]), y = number(step.args[1]);
             if (!s.gesture("notifyPanStarted", {})) return Outcome::stop;
             for (int i = 1; i <= kGestureFrames; ++i) {
                 // Each report carries the whole way since the start and not the part since the
                 // last: for 100 50 the first is (10, 5) and the tenth (100, 50).
                 const float k = static_cast<float>(i) / kGestureFrames;
                 // A frame after each report lets the app move with the gesture instead of meeting
                 // ten reports at once.
                 if (!s.gesture("notifyPan", {std::to_string(x * k), std::to_string(y * k), "0", "0"}) || !s.frames(1))
                     return Outcome::stop;
             }
             return s.gesture("notifyGestureEnded", {"2"}) ? Outcome::ran : Outcome::stop;
         }},
        {"pinch", "<scale> <x> <y>", 3, 3,
         "the Java side's pinch gesture around a window point: started, its scale growing from 1 to scale over 10 "
         "frames, ended",
         Verb::kNone, numbers,
         [](Session& s, const Step& step) {
             const float scale = number(step.args[0]);
             if (!s.gesture("notifyPinchStarted", {})) return Outcome::stop;
             for (int i = 1; i <= kGestureFrames; ++i) {
                 // Starts from 1, the unchanged size: a scale of 2 goes 1.1, 1.2 and on to 2, a
                 // scale of 0.5 goes 0.95, 0.9 and down to 0.5.
                 const float k = 1 + (scale - 1) * static_cast<float>(i) / kGestureFrames;
                 if (!s.gesture("notifyPinch", {std::to_string(k), step.args[1], step.args[2]}) || !s.frames(1))
                     return Outcome::stop;
             }
             return s.gesture("notifyGestureEnded", {"0"}) ? Outcome::ran : Outcome::stop;
         }},
        {"pick-image", "<file>|cancel", 1, 1,
         "the player's answer to the next image pick (gallery or camera): that content picture's pixels, or a "
         "cancel",
         Verb::kNone, nullptr,
         [](Session& s, const Step& step) {
             std::string answer = step.args[0];
             // The word cancel is passed on as it is; anything else is a path inside the content
             // folder.
             if (answer != "cancel") {
                 answer = s.m_options.contentDir + "/" + answer;
                 // Tested before the answer is stored, so a wrong name leaves the answer set
                 // earlier in force.
                 if (!std::filesystem::is_regular_file(answer)) return s.missed(step, "no picture " + step.args[0]);
             }
             std::string error;
             if (!javaside::setState("CameraService.nextPick", answer, &error)) return s.missed(step, error);
             return Outcome::ran;
         }},
        {"touch", "<name>", 1, 1,
         "tap the centre of the top-most visible node of that outlet, \"name\" or \"toolId\" (refused when none)",
         Verb::kNone, nullptr,
         [](Session& s, const Step& step) {
             engine::Point at;
             if (!s.m_gameVerbs.findByName(step.args[0], &at))
                 return s.missed(step, "no visible node named " + step.args[0]);
             // The centre is taken once; the tap's own frame may move the node, but the finger
             // lifts where it came down.
             return s.m_gameVerbs.tap(at) ? Outcome::ran : Outcome::stop;
         }},
        {"type", "<text>", 1, 1,
         "in the edit box whose keyboard is open, the text replaces what is there, then the return key "
         "(refused when no keyboard is open)",
         Verb::kNone, nullptr,
         [](Session& s, const Step& step) {
             // The player had no box to type in: a miss, after which the script goes on.
             return s.m_gameVerbs.type(step.args[0]) ? Outcome::ran : s.missed(step, "no keyboard is open");
         }},
        {"touch-tag", "<tag>", 1, 1, "tap the centre of the top-most visible node with that tag", Verb::kNone, numbers,
         [](Session& s, const Step& step) {
             engine::Point at;
             if (!s.m_gameVerbs.findByTag(std::atoi(step.args[0].c_str()), &at))
                 return s.missed(step, "no visible node with tag " + step.args[0]);
             return s.m_gameVerbs.tap(at) ? Outcome::ran : Outcome::stop;
         }},
        {"touch-at", "<x> <y>", 2, 2, "tap a window point (768 x 1024 points, y up)", Verb::kNone, numbers,
         [](Session& s, const Step& step) { return s.m_gameVerbs.tap(pointOf(step)) ? Outcome::ran : Outcome::stop; }},
        {"down", "<x> <y> [finger]", 2, 3, "a finger touches a window point", Verb::kNone, fingerArgs,
         [](Session& s, const Step& step) {
             // The finger stays down when the step ends. Frames come from settling each step, or
             // from a wait step in between, so down, move and up as separate steps make a slow
             // touch.
             s.m_gameVerbs.down(pointOf(step), fingerOf(step));
             return Outcome::ran;
         }},
        {"move", "<x> <y> [finger]", 2, 3, "a finger moves to a window point", Verb::kNone, fingerArgs,
         [](Session& s, const Step& step) {
             s.m_gameVerbs.move(pointOf(step), fingerOf(step));
             return Outcome::ran;
         }},
        {"up", "<x> <y> [finger]", 2, 3, "a finger lifts at a window point", Verb::kNone, fingerArgs,
         [](Session& s, const Step& step) {
             s.m_gameVerbs.up(pointOf(step), fingerOf(step));
             return Outcome::ran;
         }},
        {"swipe", "<x1> <y1> <x2> <y2> <seconds>", 5, 5, "drag a finger between two window points, a move each frame",
         Verb::kNone, numbers,
         [](Session& s, const Step& step) {
             // The words are x and y of the start at 0 and 1, of the end at 2 and 3, and the
             // seconds at 4.
             return s.m_gameVerbs.swipe(pointOf(step), pointOf(step, 2), number(step.args[4])) ? Outcome::ran
                                                                                               : Outcome::stop;
         }},
        {"layer", "<name>", 1, 1,
         "open a native layer by the factory's name (balloonsHelper...) above the running scene; refused when "
         "its loader builds nothing",
         Verb::kNone, nullptr,
         [](Session& s, const Step& step) {
             std::string why;
             // Every refusal by openLayer is a miss here, so a script can try a layer that does
             // not open and carry on.
             return s.m_gameVerbs.openLayer(step.args[0], &why) ? Outcome::ran : s.missed(step, why);
         }},
        {"layer-close", "<name>", 1, 1, "remove the layer a layer step opened", Verb::kNone, nullptr,
         [](Session& s, const Step& step) {
             std::string why;
             return s.m_gameVerbs.closeLayer(step.args[0], &why) ? Outcome::ran : s.missed(step, why);
         }},
        {"post", "<name> [<key> <value>]...", 1, 99, "post a notification on the library's centre with those values",
         Verb::kNone,
         [](const std::vector<std::string>& args) {
             // The name and whole pairs make an odd count: 1, 3, 5 and so on.
             return args.size() % 2 == 1 ? std::string() : std::string("expected <key> <value> pairs after the name");
         },
         [](Session&, const Step& step) {
             engine::Dictionary* values = engine::Dictionary::create();
             // Starts after the name and takes two words at a time: for "post X a 1 b 2", i is 1
             // for a and 3 for b. The values travel as strings, even when they look like numbers.
             for (std::size_t i = 1; i + 1 < step.args.size(); i += 2)
                 values->setObject(engine::String::create(step.args[i + 1]), step.args[i]);
             // The tap set in Session::observe sees this post like any other, so the transcript
             // shows it as a notification.
             NQS::NotificationCenter::m_sharedInstance.postNotification(step.args[0], NQS::NotificationData(values));
             return Outcome::ran;
         }},
        {"probe", "<x> <y>", 2, 2, "print the last frame's RGBA at a window point", Verb::kReport, numbers,
         [](Session& s, const Step& step) {
             // Being a reporting verb, it settles first, so the picture includes the frame after
             // the step before it.
             return s.m_gameVerbs.probe(pointOf(step)) ? Outcome::ran : Outcome::stop;
         }},
        {"texture-memory", "", 0, 0,
         "print the decoded bytes the texture cache holds and the most it has held in the run", Verb::kReport, nullptr,
         [](Session& s, const Step&) {
             const engine::TextureCache& cache = engine::TextureCache::instance();
             // Read after the settling frame and drain, so textures those let go of are no longer
             // counted in the first figure, while the peak still covers them.
             const std::size_t bytes = cache.decodedBytes();
             const std::size_t peak = cache.peakDecodedBytes();
             s.m_out.event("texture-memory",
                           "texture-memory " + std::to_string(bytes) + " bytes, peak " + std::to_string(peak),
                           {{"bytes", jsonNumber(double(bytes))}, {"peak", jsonNumber(double(peak))}});
             return Outcome::ran;
         }},
        {"purchase", "<pack> [completed|cancelled|failed]", 1, 2,
         "the store's billing answers the pending purchase of that coin pack (the store button's \"productId\"): "
         "completed (the default), cancelled by the player or failed",
         Verb::kNone, purchaseArgs, [](Session& s, const Step& step) { return s.purchase(step); }},
    };
    return table;
}

static bool needsValue(const std::string& flag) {
    // Must name the same flags as the branches in parseOptions, where the last else takes whatever
    // is left as --json; a flag added here alone would set the JSON path.
    return flag == "--content" || flag == "--script" || flag == "--state" || flag == "--json";
}

std::string usage() {
    // The list comes from the verb table, so a new row shows up in the help by itself.
    std::string steps = verbsHelp();
    steps.pop_back(); // the caller ends the text
    return "usage: pet_host [--script FILE] [--content DIR] [--state DIR] [--fresh] [--json FILE]\n"
           "                [--all-java-calls] [--log] [--developer]\n"
           "  --script FILE     the steps to run (default: <content>/scripts/first-day.txt)\n"
           "  --content DIR     the app's assets (default: the sample content)\n"
           "  --state DIR       where the Java side's data and the clock are kept between runs (default: state)\n"
           "  --fresh           forget the saved state and start a new game\n"
           "  --json FILE       also write the transcript as JSON lines\n"
           "  --all-java-calls  also list storage reads in the transcript\n"
           "  --log             echo the Android log to standard error\n"
           "  --developer       the app bundles the developer menu (\"BrevlinDebugMenu.xml\"): debug mode\n"
           "script steps, one a line (# starts a comment; \"quoted words\" keep their spaces):\n" +
           steps;
}

// False covers both a bad command line and a request for help; message holds the text to show in
// either case.
bool parseOptions(int argc, char** argv, Options* options, std::string* message) {
    options->contentDir = PET_DEFAULT_CONTENT_DIR;
    options->stateDir = "state";
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (needsValue(flag)) {
            if (i + 1 >= argc) {
                *message = flag + " needs a value\n" + usage();
                return false;
            }
            // The next word is taken whatever it looks like, so "--state --fresh" names a folder
            // called --fresh.
            std::string value = argv[++i];
            if (flag == "--content") {
                options->contentDir = value;
            } else if (flag == "--script") {
                options->scriptPath = value;
            } else if (flag == "--state") {
                options->stateDir = value;
            } else {
                options->jsonPath = value;
            }
        } else if (flag == "--fresh") {
            options->fresh = true;
        } else if (flag == "--all-java-calls") {
            options->allJavaCalls = true;
        } else if (flag == "--log") {
            options->echoLog = true;
        } else if (flag == "--developer") {
            options->developer = true;
        } else if (flag == "--help" || flag == "-h") {
            *message = usage();
            return false;
        } else {
            *message = "unknown option " + flag + "\n" + usage();
            return false;
        }
    }
    // Settled after the loop, so the default script follows the content folder wherever --content
    // stood: /x gives /x/scripts/first-day.txt.
    if (options->scriptPath.empty()) {
        options->scriptPath = options->contentDir + "/scripts/first-day.txt";
    }
    return true;
}

// Returns 2 when the script or the JSON file cannot be used, in which case nothing has been
// started, and otherwise the session's own 0 or 1.
int run(const Options& options) {
    // Transcripts read the same on every machine: the pet lives in UTC here.
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new zone now, before the session formats its first time.
    tzset();
    androidlog::setEcho(options.echoLog);

    std::string text;
    if (!readFile(options.scriptPath, &text)) {
        std::fprintf(stderr, "pet_host: cannot read the script %s\n", options.scriptPath.c_str());
        return 2;
    }
    std::vector<Step> steps;
    ScriptError error;
    // The whole script is checked here, so a mistake in its last line shows before the game starts
    // and not in the middle of a run.
    if (!parseScript(text, &steps, &error)) {
        std::fprintf(stderr, "pet_host: %s:%d: %s\n", options.scriptPath.c_str(), error.line, error.message.c_str());
        return 2;
    }
    Transcript transcript(stdout);
    if (!options.jsonPath.empty() && !transcript.openJson(options.jsonPath)) {
        std::fprintf(stderr, "pet_host: cannot write %s\n", options.jsonPath.c_str());
        return 2;
    }
    // Built after the transcript and so destroyed before it, which keeps the transcript alive for
    // the session and its verbs to the end.
    Session session(options, transcript);
    return session.run(steps);
}

} // namespace host
