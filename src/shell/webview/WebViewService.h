// The in-app web view that the Java side draws over the game (info and help
// pages): opened with a URL or a file packed with the app, a close button,
// a tap sound and six size values; closed and asked for the app's own
// actions ("moreapps", "rate") by the Java side. Opening runs on the GL
// thread; the Java callbacks reach it through the GL-thread queue.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qvServices {

// Handed to the Java side unchanged and in this order.
struct WebViewParams {
    float value1 = 50, value2 = 50;
    float value3 = 85, value4 = 85;
    float value5 = 92, value6 = 92;
    std::string closeButtonImage = "platform/misc/nq_close_info.png";
    std::string tapSound = "platform/misc/button_tap_new.mp3";
};

// What the Java side's web view reports.
class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;
    virtual void onWebViewClosed(const std::optional<std::string>& closeSound, bool showAds) = 0;
    // Answers whether the app handles the URL itself.
    virtual bool shouldOverrideUrlLoading(const std::string& scheme,
                                          const std::vector<std::optional<std::string>>& keys,
                                          const std::vector<std::optional<std::string>>& values) = 0;
};

// One call of the Java web-view service
// ("com/brevlin/mobile/services/webview/WebViewService"), built on the stack;
// the local references it takes go with it. A missing service or method is
// logged at error priority and nothing opens.
class WebViewServiceProxy {
public:
    // Whether the Java side was asked to open it.
    bool openWebViewWithUrl(const std::string& url, float value1, float value2, float value3, float value4,
                            float value5, float value6, const std::string& closeImage, const std::string& sound);
};

class CWebViewService : public WebViewDelegate {
public:
    // Created on the first call, never destroyed.
    static CWebViewService* instance();

    // Each answers whether the Java side was asked to open the page.
    bool openWebView(const std::string& url, const WebViewParams& params);
    // Opens "file:///android_asset/" + path.
    bool openWebViewWithLocalFile(const std::string& path, const WebViewParams& params);

    // Posts "WebViewClosed"; with showAds the banner comes back 0.1 s later;
    // a close sound (when given) plays once.
    void onWebViewClosed(const std::optional<std::string>& closeSound, bool showAds) override;
    // For "moreapps" and "rate": posts "WebViewURLClicked" with the page's
    // pairs (index below the shorter list; a null key or value is skipped)
    // and "scheme" = the scheme, written last; answers true. Else false and
    // nothing posted.
    bool shouldOverrideUrlLoading(const std::string& scheme, const std::vector<std::optional<std::string>>& keys,
                                  const std::vector<std::optional<std::string>>& values) override;

    // The schemes the app handles itself. Any thread.
    static bool isAppScheme(const std::string& scheme);
};

// Both answer whether the page was handed to the Java side; false (logged)
// for an unresolved file or a Java side that could not be called.
class WebViewHelper {
public:
    // A file packed with the app, default parameters.
    static bool openWebView(const std::string& path);
    // A local file is resolved through the content manager and opened below
    // the packed files' root (the resource path, when the resolved path
    // begins with it, is cut off); an unresolved file opens nothing (logged).
    static bool openWebView(const std::string& pathOrUrl, const WebViewParams& params, bool isLocalFile);
};

} // namespace qvServices
