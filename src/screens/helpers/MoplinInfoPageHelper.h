// The info web page and the more-apps shelf of the first edition's pet
// screen and the cover. While the page is open the screen's touches are
// blocked and the banner ad is hidden; both come back when the page closes
// ("WebViewClosed"), or at once when it cannot open. The page's own links
// arrive as "WebViewURLClicked" ("scheme" "moreapps" or "rate"). GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <engine/Object.h>

#include <string>
#include <vector>

class MoplinInAppHelper;
class MoplinViewControllerInterface;

class MoplinInfoPageHelper : public engine::Object {
public:
    static constexpr const char* kInfoPage = "info/game_info.html";

    // Created with one reference, which the screen owns.
    MoplinInfoPageHelper(MoplinInAppHelper& store, MoplinViewControllerInterface& screen);
    ~MoplinInfoPageHelper() override;

    // Blocks touches, hides the banner and opens the page on the next frame.
    void openInfo();
    // Unblocks touches and shows the banner again.
    void closeInfo();
    // The shelf at "moreApps", only when the user data "zorbMoreAppsReady" is "yes".
    void showMoreApps();

private:
    void openPage();

    [[maybe_unused]] MoplinInAppHelper& m_store;
    MoplinViewControllerInterface& m_screen;
    std::vector<NQS::NotificationRegistration> m_registrations;
};
