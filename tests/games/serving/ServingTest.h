// Shared fixture of the serving-game tests: a 768 x 1024 scene at 60 Hz over
// the sample content, the launcher's row, a recording reader, touches in
// window points, the score "servingGameScore", and configurations built
// from a few values (the sample's pictures and layouts).
#pragma once

#include "AlertCapture.h"
#include "GameLevelRun.h"
#include "JvmHarness.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "games/serving/GenericServingCustomerView.h"
#include "games/serving/GenericServingCustomerViewController.h"
#include "games/serving/GenericServingModel.h"
#include "games/serving/GenericServingView.h"
#include "games/serving/GenericServingViewController.h"
#include "games/serving/HotDogServingLoader.h"
#include "games/serving/HotDogServingView.h"
#include "games/serving/HotDogServingViewController.h"
#include "games/serving/QvBaseSprite.h"
#include "nqs/gamedata/GameDataManager.h"
#include "nqs/services/CMService.h"
#include "screens/minigames/MiniGameTable.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace servingtest {

using namespace ServingGame;

// The launcher's side: every report and start, in order, with the number of
// analytics events logged when each report came.
struct RecordingReader : IExternalLayerCallback {
    // Both vectors grow by one in the same call, so eventsAtReport[i] belongs to reports[i]. A
    // test can compare the count with the events it expects to tell whether analytics was logged
    // before the report or after it.
    void notify(const ExternalLayerResults& results, IExternalLayer*) override {
        reports.push_back(results);
        eventsAtReport.push_back(javatest::callsTo("AnalyticsService", "logEventWithParam").size());
    }
    void notifyGameStart() override { ++starts; }
    std::vector<ExternalLayerResults> reports;
    std::vector<std::size_t> eventsAtReport;
    int starts = 0;
};

// The image comes last and has a default, so an item can be written as {type, ingredients} when
// its picture does not matter.
struct Item {
    std::string type;
    std::vector<std::string> ingredients;
    std::string image = "miniGames/serving/images/orders/hotdog.png";
};

// A configuration: levels alike but for their own values; three customer
// types of the sample's pictures; order 0 a plain hot dog and a red soda.
struct Config {
    // One level's own values, written out by plist(). In the three time arrays, element 0 is the
    // minimum and element 1 the maximum.
    struct Level {
        int atOnce = 1;
        // Times are kept as text and copied unchanged into a real element, so a test can give a
        // fraction such as "2.9".
        std::string newCustomer[2] = {"2", "2"};
        std::string noCustomers[2] = {"1", "1"};
        std::string leaving[2] = {"30", "30"};
        int goal = 100;
        int time = 60;
        // Indexes into the configuration's customer list, counted from 0; plist() writes three
        // customers, so "2" is the last valid one.
        std::vector<std::string> customers{"0", "1", "2"};
        std::vector<std::pair<int, int>> requests{{0, 1}}; // (index, quantity)
        std::map<std::string, std::string> maker{{"grillTime", "2"}, {"burnTime", "4"}};
        // False leaves the key out of the level altogether, which is a different input from an
        // empty list.
        bool withCustomers = true;
        bool withRequests = true;
    };
    std::vector<Level> levels{Level{}, Level{}};
    // The outer list is the orders, the inner one the items of an order. A level's requests refer
    // to an order by its index here.
    std::vector<std::vector<Item>> requests{{{"mainDish", {"bun", "hotdog"}}, {"drink", {"redSoda"}}}};
    // Every ingredient used in an order needs an entry here; an order naming one without it makes
    // the level unplayable. The default dish is worth 2 + 3 = 5.
    std::map<std::string, int> worth{{"bun", 2},  {"hotdog", 3},  {"ketchup", 1},   {"mustard", 1},
                                     {"mayo", 1}, {"redSoda", 2}, {"greenSoda", 2}, {"yellowSoda", 2}};
    // The slot of each item type. A type used in an order but absent here also makes the level
    // unplayable.
    std::map<std::string, int> positions{{"mainDish", 0}, {"drink", 1}};
    // Written as a string element, unlike showDebugLayer, which becomes a true or false element.
    std::string allowDressingOnEmpty = "true";
    bool debug = false;
    bool withLevels = true;

    // Names and values go into the XML as they stand, so they must not contain markup characters
    // such as < or &.
    static std::string key(const std::string& name) { return "<key>" + name + "</key>"; }
    static std::string text(const std::string& value) { return "<string>" + value + "</string>"; }
    static std::string number(int value) { return "<integer>" + std::to_string(value) + "</integer>"; }

    // Builds the body in the order debug flags, levels, customers, orders, ingredient worths, item
    // slots, and wraps it at the end. Each section opens and closes its own containers, except the
    // last, whose dict is closed together with the root in the return line.
    std::string plist() const {
        const std::string images = "miniGames/serving/images/customers/";
        std::string body = key("showDebugLayer") + (debug ? "<true/>" : "<false/>") + key("allowDressingOnEmpty") +
                           text(allowDressingOnEmpty);
        if (withLevels) {
            body += key("Levels") + "<array>";
            for (const Level& level : levels) {
                body += "<dict>" + key("maxCustomersAtOnce") + number(level.atOnce);
                // Pairs the ending of a key with its two-element array, so NewCustomer becomes
                // minTimeForNewCustomer and maxTimeForNewCustomer. The pointers refer to the level
                // of this pass and are not kept beyond it.
                const std::pair<const char*, const std::string*> ranges[] = {{"NewCustomer", level.newCustomer},
                                                                             {"NoCustomers", level.noCustomers},
                                                                             {"CustomerLeaving", level.leaving}};
                for (const auto& [name, range] : ranges) {
                    body += key(std::string("minTimeFor") + name) + "<real>" + range[0] + "</real>";
                    body += key(std::string("maxTimeFor") + name) + "<real>" + range[1] + "</real>";
                }
                body += key("backgroundImage") + text("miniGames/serving/images/background1.png");
                body += key("moneyGoal") + number(level.goal) + key("levelTime") + number(level.time);
                if (level.withCustomers) {
                    body += key("Customers") + "<array>";
                    for (const std::string& customer : level.customers) body += text(customer);
                    body += "</array>";
                }
                if (level.withRequests) {
                    body += key("Requests") + "<array>";
                    for (const auto& [index, quantity] : level.requests)
                        body += "<dict>" + key("requestIndex") + number(index) + key("requestQuantity") +
                                number(quantity) + "</dict>";
                    body += "</array>";
                }
                // Written even when the map is empty. The two closing tags after the loop end this
                // dict and then the level's.
                body += key("makerSpecificConfig") + "<dict>";
                for (const auto& [name, value] : level.maker) body += key(name) + text(value);
                body += "</dict></dict>";
            }
            body += "</array>";
        }
        body += key("Customers") + "<array>";
        // Customer list index = i - 1: the customer at index 0 has the customer1 pictures and
        // thank_you_1.mp3. The eye pictures are the same for all three.
        for (int i = 1; i <= 3; ++i) {
            const std::string type = images + "customer" + std::to_string(i) + "_";
            body += "<dict>" + key("normalImage") + text(type + "normal.png") + key("angryImage") +
                    text(type + "angry.png") + key("veryAngryImage") + text(type + "veryAngry.png") +
                    key("happyImage") + text(type + "happy.png") + key("eyesOpened") + text(images + "eyesOpened.png") +
                    key("eyesClosed") + text(images + "eyesClosed.png") + key("thankYouSound") +
                    text("miniGames/serving/sounds/thank_you_" + std::to_string(i) + ".mp3") + "</dict>";
        }
        body += "</array>" + key("Requests") + "<array>";
        for (const std::vector<Item>& order : requests) {
            body += "<array>";
            for (const Item& item : order) {
                // The key Ingridients serves twice: inside an item it is an array of names, at the
                // root it is a dict from each name to its value. The spelling has to match in both
                // places.
                body += "<dict>" + key("image") + text(item.image) + key("type") + text(item.type) +
                        key("Ingridients") + "<array>";
                for (const std::string& name : item.ingredients) body += text(name);
                body += "</array></dict>";
            }
            body += "</array>";
        }
        body += "</array>" + key("Ingridients") + "<dict>";
        for (const auto& [name, value] : worth) body += key(name) + "<dict>" + key("value") + number(value) + "</dict>";
        body += "</dict>" + key("RequestItemTypes") + "<dict>";
        for (const auto& [name, value] : positions)
            body += key(name) + "<dict>" + key("position") + number(value) + "</dict>";
        return "<plist version=\"1.0\"><dict>" + body + "</dict></dict></plist>";
    }
};

inline engine::Texture* textureOf(const std::string& file) {
    return engine::TextureCache::instance().addImage(NQS::CMService::lookForFile(file));
}

// Matches any part of the first argument, so a file name without its folder is enough, but a short
// text may count several different sounds. The count covers every recorded call, so take it before
// and after an action to see what that action played.
inline std::size_t effectsOf(const std::string& sound) {
    std::size_t count = 0;
    for (const javatest::JavaCall& call : javatest::callsTo("EngineSound", "playEffectWithPitch")) {
        if (!call.args.empty() && call.args[0].find(sound) != std::string::npos) ++count;
    }
    return count;
}

class ServingTest : public testing::Test {
protected:
    // Used for both the view and the finger, which keeps touch points in step with the window. The
    // points below are laid out for this height.
    static constexpr float kHeight = 1024;
    static constexpr const char* kMaking = "miniGames/serving/images/hotdogMaking/";

    void SetUp() override {
        // The same folder is given to the repository service and to the engine's file lookup, so
        // both find the sample content. This is done before the scene exists and before any level
        // can load a picture.
        const std::string content = javatest::contentDir();
        javatest::setState("RepositoryService.assetsDir", content);
        engine::FileUtils::instance().setContentRoot(content);
        engine::Director::instance().setOpenGLView(engine::GLView::create(engine::Size{768, kHeight}));
        engine::Director::instance().setContentScaleFactor(1);
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        // The score store is shared between tests, so the score is created just once. One that
        // exists keeps its value.
        NQS::Scores& scores = NQS::GameDataManager::sharedGameDataManager().scores();
        if (!scores.exists(GenericServingViewController::kScoreId))
            scores.createScore(GenericServingViewController::kScoreId, 0, false, 1000000, 0);
        frame(0);
    }
    void TearDown() override {
        // Ends the level before its owner lets go of it, and clears the shared model's dictionary
        // last, once the level has been destroyed. With no level started, the first two steps find
        // null and do nothing.
        endLevel();
        game.reset();
        GenericServingModel::sharedModel()->setConfiguration(nullptr);
    }

    // Creates a level through the launcher's row and shows it; false when
    // create answered null. parameters replace the fixture's (a value of
    // "<none>" removes the key).
    bool start(int level, const Config& config, const std::map<std::string, std::string>& parameters = {}) {
        // Fills game as well as root. The launcher's reports go to this fixture's reader, and the
        // new level is handed the scene made in SetUp.
        root = testsupport::startGameLevel(MiniGameNames::kServing, QVDictUtils::xmlToDictionary(config.plist()), level,
                                           parameters, &reader, game, scene);
        return root != nullptr;
    }
    // The level's node off the scene, then the launcher's destroy.
    void endLevel() {
        // A level may already be off the scene when this runs, hence the check for a parent.
        if (root != nullptr && root->getParent() != nullptr) root->removeFromParent(true);
        // Forgetting the node makes a second call skip the removal. The game is kept, however, so
        // a test that calls endLevel itself has destroy called again from TearDown.
        root = nullptr;
        if (game) game->destroy();
    }
    // Valid only after a successful start: the cast takes the game to be the hot dog loader, and
    // nothing here checks for null. view, maker and stand rely on the same condition.
    GenericServingViewController& controller() {
        return *static_cast<HotDogServingLoader*>(game.get())->getController();
    }
    GenericServingView& view() { return *static_cast<GenericServingView*>(root); }
    HotDogServingViewController& maker() { return *controller().getMaker(); }
    HotDogServingView& stand() { return *maker().getServingView(); }
    // Null when the named outlet is not a QvBaseSprite, so check the result before using it.
    QvBaseSprite* item(const char* outlet) { return dynamic_cast<QvBaseSprite*>(stand().outlet(outlet)); }
    // An empty place gives null and the map is left unchanged.
    GenericServingCustomerViewController* customerAt(int place) {
        const auto& customers = controller().getCustomers();
        const auto found = customers.find(place);
        return found != customers.end() ? found->second : nullptr;
    }
    // Runs until the customer at place takes dishes (at most 6 s); false when
    // none does.
    bool waitForCustomer(int place = 0) {
        // 360 frames of 1/60 s make the 6 s. The check comes before the frame, so a customer who
        // is already waiting costs no game time. The customer is looked up again on every pass,
        // since one may arrive or leave during a frame.
        for (int i = 0; i < 360; ++i) {
            if (customerAt(place) != nullptr && customerAt(place)->getCustomerAcceptsDishes()) return true;
            frame();
        }
        return false;
    }

    static void frame(float dt = 1.0f / 60) { testsupport::frame(dt); }
    static void run(float seconds) { testsupport::runFrames(seconds); }
    void touch(engine::TouchPhase phase, const engine::Point& at) { m_finger.touch(phase, at); }
    // One touch from a point to another through their middle.
    void drag(const engine::Point& from, const engine::Point& to) {
        // From the hot dog (150, 300) to the grill (150, 440) the finger passes (150, 370). All
        // four touches are sent before the one frame that follows, so no game time passes during
        // the drag itself.
        touch(engine::TouchPhase::Began, from);
        touch(engine::TouchPhase::Moved, engine::Point{(from.x + to.x) / 2, (from.y + to.y) / 2});
        touch(engine::TouchPhase::Moved, to);
        touch(engine::TouchPhase::Ended, to);
        frame();
    }
    void tap(const engine::Point& at) {
        touch(engine::TouchPhase::Began, at);
        touch(engine::TouchPhase::Ended, at);
        frame();
    }
    // The raw hot dog onto the grill, done and hopped.
    void grillHotDog() {
        // The wait suits the default maker values: 2.6 s is past the grillTime of 2 and short of
        // the burnTime of 4. A configuration with other times needs its own wait.
        drag(kHotDog, kGrill);
        run(2.6f);
    }
    // A grilled hot dog into the bun.
    void fillBun() {
        grillHotDog();
        drag(kGrill, kBun);
    }
    // Reads the stored total. SetUp does not reset it, so a test should compare it with a value
    // taken earlier rather than assume it began at 0.
    int score() {
        return NQS::GameDataManager::sharedGameDataManager()
            .scores()
            .getScore(GenericServingViewController::kScoreId)
            .getValue();
    }

    // The sample stand's places, in window points.
    const engine::Point kHotDog{150, 300};
    const engine::Point kGrill{150, 440};
    const engine::Point kBun{384, 330};
    const engine::Point kTrash{384, 110};
    const engine::Point kKetchup{570, 420};
    const engine::Point kMustard{640, 420};
    const engine::Point kRedDrink{570, 230};
    const engine::Point kGreenDrink{640, 230};
    const engine::Point kCustomer0{144, 700};

    testsupport::AlertCapture capture;
    // Declared before game, so it is destroyed after it and the pointer given to the level stays
    // valid for as long as the game is held.
    RecordingReader reader;
    // Starts empty with a deleter that does nothing, until start puts a level in it.
    ExternalLayerOwner game{nullptr, [](IExternalLayer*) {}};
    // Borrowed, not owned: endLevel takes it off the scene and sets it back to null.
    engine::Node* root = nullptr;
    engine::Scene* scene = nullptr; // kept by the director

private:
    testsupport::SceneFinger m_finger{kHeight};
};

} // namespace servingtest
