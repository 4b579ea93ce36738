// The app rater's switch and limits, and the mute alert's once-per-process
// rule, against the stand-in Java services.
#include "../ShellTest.h"

#include "nqs/services/INotification.h"
#include "shell/rater/AppRaterWrapper.h"
#include "shell/rater/MuteAlertWrapper.h"

namespace {

using AppRater = ShellTest;
using MuteAlert = ShellTest;

std::vector<std::string> raterCalls() {
    std::vector<std::string> names;
    for (const javatest::JavaCall& call : javatest::calls())
        if (call.service == "AppRaterService") names.push_back(call.method);
    return names;
}

TEST_F(AppRater, TheSwitchGatesEveryPrompt) {
    javatest::setState("RepositoryService.bundleID", "org.example.pet");
    javatest::setState("AppRaterService.ratingConditionsHaveBeenMet", "true");
    const struct {
        const char* showAppRater; // null: unset (on)
        std::vector<std::string> calls;
        bool conditions;
    } cases[] = {
        {nullptr,
         {"setParams", "setRateAlways", "start", "setRateAlways", "start", "ratingConditionsHaveBeenMet"},
         true},
        {"no", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showAppRater ? c.showAppRater : "(unset)");
        if (c.showAppRater)
            javatest::setState("ConfigurationService.showAppRater", c.showAppRater);
        else
            javatest::removeState("ConfigurationService.showAppRater");
        javatest::clearCalls();
        qvServices::CAppRaterWrapper rater;
        rater.enableDisplay(true);
        rater.run();
        rater.run(); // display was used up by the first
        rater.rateNow();
        EXPECT_EQ(rater.ratingConditionsHaveBeenMet(), c.conditions);
        EXPECT_EQ(raterCalls(), c.calls);
        if (!c.showAppRater) {
            // run() prompts within the limits, rateNow() at once.
            const auto always = javatest::callsTo("AppRaterService", "setRateAlways");
            ASSERT_EQ(always.size(), 2u);
            EXPECT_EQ(always[0].args[0], "false");
            EXPECT_EQ(always[1].args[0], "true");
        }
    }
}

TEST_F(AppRater, LimitsFromTheConfigurationWithTheirDefaults) {
    const struct {
        const char* bundleId;
        const char* days;
        const char* uses;
        std::vector<std::string> params; // empty: no setParams
    } cases[] = {
        {"org.example.pet", "3.5", "7", {"org.example.pet", "3.5", "7", "-1.0"}},
        {"org.example.pet", "", "", {"org.example.pet", "-1.0", "-1", "-1.0"}},
        {"org.example.pet", "abc", "x", {"org.example.pet", "-1.0", "-1", "-1.0"}},
        {"", "3", "7", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bundleId) + " " + c.days + " " + c.uses);
        javatest::setState("RepositoryService.bundleID", c.bundleId);
        javatest::setState("ConfigurationService.appiraterDaysUntilPrompt", c.days);
        javatest::setState("ConfigurationService.appiraterUsesUntilPrompt", c.uses);
        javatest::clearCalls();
        qvServices::CAppRaterWrapper().setConfigOptions();
        const auto params = javatest::callsTo("AppRaterService", "setParams");
        if (c.params.empty()) {
            EXPECT_TRUE(params.empty());
        } else {
            ASSERT_EQ(params.size(), 1u);
            EXPECT_EQ(params[0].args, c.params);
        }
    }
}

TEST_F(AppRater, AMissingServiceIsLoggedAndAnswersFalse) {
    hideClass("com/brevlin/mobile/services/AppRaterService");
    qvServices::CAppRaterWrapper rater;
    EXPECT_FALSE(rater.ratingConditionsHaveBeenMet());
    EXPECT_TRUE(logged("ERROR AppRaterServiceClass is null"));
}

struct MuteObserver : NQS::INotification {
    void fileLoaded(const char*) override {}
    void fileDoesntExist(const char*) override {}
    void muteTestResponse(bool muted) override { answers.push_back(muted); }
    std::vector<bool> answers;
};

TEST_F(MuteAlert, OneAlertTwoSecondsAfterTheFirstCall) {
    engine::Object::Id id = 0;
    {
        auto* wrapper = new qvServices::MuteAlertWrapper;
        id = wrapper->objectId();
        wrapper->displayMuteAlert();
        frames(10, 0.19f); // 1.9 s
        wrapper->displayMuteAlert();
        EXPECT_TRUE(javatest::callsTo("AudioManagerService", "displayMuteAlert").empty());
        frames(2, 0.1f);
        const auto shown = javatest::callsTo("AudioManagerService", "displayMuteAlert");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].args, (std::vector<std::string>{
                                     "Your Device is On Mute",
                                     "Turn off mute and increase the\nvolume to fully enjoy the sound in this app",
                                     "OK", "Help", "Don't show again"}));
        frames(30, 0.1f);
        EXPECT_EQ(javatest::callsTo("AudioManagerService", "displayMuteAlert").size(), 1u);
        wrapper->release();
    }
    EXPECT_FALSE(engine::Object::isAlive(id));
}

TEST_F(MuteAlert, TheTestAnswersItsObserverUntilTheSessionIsReset) {
    javatest::setState("AudioManagerService.muted", "true");
    MuteObserver observer;
    qvServices::MuteAlertWrapper* wrapper = new qvServices::MuteAlertWrapper;
    wrapper->initMuteTest(&observer);
    EXPECT_EQ(observer.answers, std::vector<bool>{true});

    javatest::setState("UserDataService.show_mute_alert", "0");
    wrapper->initMuteTest(&observer);
    EXPECT_EQ(observer.answers.size(), 1u) << "the player chose not to be told";
    javatest::removeState("UserDataService.show_mute_alert");

    wrapper->resetSession();
    wrapper->initMuteTest(&observer);
    wrapper->displayMuteAlert();
    frames(30, 0.1f);
    EXPECT_EQ(observer.answers.size(), 1u);
    EXPECT_TRUE(javatest::callsTo("AudioManagerService", "displayMuteAlert").empty());
    wrapper->release();
}

} // namespace
