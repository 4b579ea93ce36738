// The publishing SDK's more-apps shelf, through the Java class
// "com/brevlin/mobile/services/AppshelfServiceBridge". No state: callable on
// the GL thread and on the Java thread of startBookshelf.
#pragma once

#include <string>

namespace qvServices {

class AppshelfService {
public:
    // Declared before the destructor: the first entry of the table.
    // Shows the shelf at the location (for example "moreApps").
    virtual void showAppshelf(const std::string& location);

    // Created on the first call, never destroyed.
    static AppshelfService* instance();
    AppshelfService() = default;
    virtual ~AppshelfService() = default;

    // The house-ads configuration (a JSON text); empty when the call fails
    // or Java answers null.
    std::string getHouseAdsConfiguration();
};

} // namespace qvServices
