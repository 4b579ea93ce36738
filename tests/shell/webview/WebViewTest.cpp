// The in-app web view: what opens, what its close does, which URLs the game
// handles itself (answered on the Java thread, posted on the GL thread) and
// the design size the Java side asks for.
#include "nqs/services/NotificationRecorder.h"
#include "shell/JavaArrays.h"
#include "shell/ShellTest.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/jni/DesignResolution.h"
#include "shell/webview/WebViewService.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* kBridge = "com/brevlin/mobile/services/webview/WebViewJniBridge";

using WebView = ShellTest;
using StringList = std::vector<std::optional<std::string>>;
using Strings = std::optional<StringList>;

std::vector<std::string> openedUrls() {
    std::vector<std::string> urls;
    for (const auto& call : javatest::callsTo("WebViewService", "openWebViewWithUrl")) urls.push_back(call.args.at(0));
    return urls;
}

TEST_F(WebView, ItOpensWithItsParametersInOrder) {
    qvServices::WebViewParams params;
    params.value1 = 1;
    params.value6 = 6;
    params.closeButtonImage = "close.png";
    params.tapSound = "tap.mp3";
    qvServices::WebViewHelper::openWebView("https://example.org/help", params, false);
    const auto calls = javatest::callsTo("WebViewService", "openWebViewWithUrl");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"https://example.org/help", "1.0", "50.0", "85.0", "85.0",
                                                       "92.0", "6.0", "close.png", "tap.mp3"}));

    // The proxy on its own passes the same values straight through.
    qvServices::WebViewServiceProxy().openWebViewWithUrl("https://example.org/more", 1, 2, 3, 4, 5, 6, "c.png",
                                                         "s.mp3");
    EXPECT_EQ(javatest::callsTo("WebViewService", "openWebViewWithUrl").at(1).args,
              (std::vector<std::string>{"https://example.org/more", "1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "c.png",
                                        "s.mp3"}));
}

TEST_F(WebView, APackedFileOpensBelowThePackedRootAndAMissingOneOpensNothing) {
    const fs::path root = fs::temp_directory_path() / ("shell-webview-" + std::to_string(::getpid()));
    fs::create_directories(root / "assets" / "de");
    fs::create_directories(root / "files");
    std::ofstream(root / "assets" / "info.html") << "<p>info</p>";
    std::ofstream(root / "assets" / "de" / "info.html") << "<p>Info</p>";
    std::ofstream(root / "files" / "news.html") << "<p>news</p>";
    javatest::setState("RepositoryService.assetsDir", (root / "assets").string());
    javatest::setState("ApplicationService.externalFilesDir", (root / "files").string());

    qvServices::WebViewHelper::openWebView("info.html");
    javatest::setState("RepositoryService.language", "de");
    qvServices::WebViewHelper::openWebView("info.html");
    qvServices::WebViewHelper::openWebView("news.html");
    qvServices::WebViewHelper::openWebView("missing.html");
    EXPECT_EQ(openedUrls(), (std::vector<std::string>{
                                "file:///android_asset/info.html",
                                "file:///android_asset//de/info.html", // the packed root cut off the front
                                "file:///android_asset/" + (root / "files" / "news.html").string(),
                            }));
    EXPECT_TRUE(logged("missing.html cannot be found"));
    const auto defaults = javatest::callsTo("WebViewService", "openWebViewWithUrl").at(0).args;
    EXPECT_EQ(defaults, (std::vector<std::string>{"file:///android_asset/info.html", "50.0", "50.0", "85.0", "85.0",
                                                  "92.0", "92.0", "platform/misc/nq_close_info.png",
                                                  "platform/misc/button_tap_new.mp3"}));
    fs::remove_all(root);
}

TEST_F(WebView, ClosingPostsAndMayBringTheBannerBackAndPlayTheSound) {
    NotificationRecorder recorder({"WebViewClosed"});
    callOnJavaThread(kBridge, "onWebViewClosed", {"close.mp3", "true"});
    EXPECT_TRUE(recorder.seen.empty());
    frame();
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"WebViewClosed"});
    const auto played = javatest::callsTo("EngineSound", "playEffectWithPitch");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].args.at(0), "close.mp3");
    EXPECT_EQ(played[0].args.at(5), "-1");
    EXPECT_TRUE(javatest::callsTo("EngineActivity", "bookshelfInView").empty());
    frames(8, 0.02f); // 0.1 s later the banner comes back
    EXPECT_EQ(javatest::callsTo("EngineActivity", "bookshelfInView").size(), 1u);

    javatest::clearCalls();
    JNIEnv* env = javatest::env();
    jclass bridge = env->FindClass(kBridge);
    env->CallStaticVoidMethod(bridge, shelltest::staticMethod(bridge, "onWebViewClosed", "(Ljava/lang/String;Z)V"),
                              nullptr, JNI_FALSE);
    env->DeleteLocalRef(bridge);
    frames(10, 0.02f);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"WebViewClosed", "WebViewClosed"}));
    EXPECT_TRUE(javatest::callsTo("EngineSound", "playEffectWithPitch").empty());
    EXPECT_TRUE(javatest::callsTo("EngineActivity", "bookshelfInView").empty());
}

TEST_F(WebView, OnlyTheAppsOwnSchemesAreHandledWithThePagesPairs) {
    const struct {
        const char* scheme;
        Strings keys, values;
        bool handled;
        std::map<std::string, std::string> payload;
    } cases[] = {
        {"http", Strings{{"a"}}, Strings{{"1"}}, false, {}},
        {"rate", Strings{StringList{}}, Strings{StringList{}}, true, {{"scheme", "rate"}}},
        {"moreapps", Strings{{"a", "scheme"}}, Strings{{"1", "x"}}, true, {{"a", "1"}, {"scheme", "moreapps"}}},
        {"rate", Strings{{"a", "b"}}, Strings{{"1"}}, true, {{"a", "1"}, {"scheme", "rate"}}},
        {"rate",
         Strings{{"a", std::nullopt, "c"}},
         Strings{{"1", "2", std::nullopt}},
         true,
         {{"a", "1"}, {"scheme", "rate"}}},
        {"moreapps", std::nullopt, std::nullopt, true, {{"scheme", "moreapps"}}},
    };
    JNIEnv* env = javatest::env();
    jclass calls = env->FindClass("org/standin/ArrayCalls");
    jmethodID call = shelltest::staticMethod(calls, "shouldOverrideUrlLoading",
                                             "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)Z");
    ASSERT_NE(call, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scheme);
        NotificationRecorder recorder({"WebViewURLClicked"});
        jstring scheme = env->NewStringUTF(c.scheme);
        jobjectArray keys = shelltest::stringArray(c.keys);
        jobjectArray values = shelltest::stringArray(c.values);
        const bool handled = env->CallStaticBooleanMethod(calls, call, scheme, keys, values) == JNI_TRUE;
        EXPECT_EQ(javatest::takeException(env), "");
        EXPECT_EQ(handled, c.handled);
        EXPECT_TRUE(recorder.seen.empty());
        frame();
        if (c.handled) {
            ASSERT_EQ(recorder.seen.size(), 1u);
            EXPECT_EQ(recorder.seen[0].payload, c.payload);
        } else {
            EXPECT_TRUE(recorder.seen.empty());
        }
        env->DeleteLocalRef(scheme);
        if (keys != nullptr) env->DeleteLocalRef(keys);
        if (values != nullptr) env->DeleteLocalRef(values);
    }
    env->DeleteLocalRef(calls);
}

TEST_F(WebView, TheDesignSizeAnswersOnTheCallingThread) {
    EXPECT_EQ(callOnJavaThread(kBridge, "getDesignResolutionWidth"), "0.0");
    qvServices::DesignResolution::remember(768, 1024);
    EXPECT_EQ(callOnJavaThread(kBridge, "getDesignResolutionWidth"), "768.0");
    EXPECT_EQ(callOnJavaThread(kBridge, "getDesignResolutionHeight"), "1024.0");
    EXPECT_EQ(NQS::GlThreadQueue::instance().pendingCount(), 0u);
}

} // namespace
