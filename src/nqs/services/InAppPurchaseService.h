// The platform store's billing of the Java side
// ("com/brevlin/mobile/services/InAppPurchaseService" through the injector).
// A purchase's outcome arrives later as a notification on
// NQS::NotificationCenter, posted by the shell: "2034" completed, "2033"
// cancelled, "2032" failed. GL thread.
#pragma once

#include <string>

namespace NQS {

class InAppPurchaseService {
public:
    // Process-wide; created on first use, never destroyed.
    static InAppPurchaseService* instance();

    // Starts the purchase of the store product for the screen location that
    // asked. False (logged) when the Java side cannot be reached or threw:
    // no outcome will follow then.
    virtual bool purchase(const std::string& location, const std::string& productId);
    // The store's price text of the product with its currency, whole
    // (owned; empty when the store has none or cannot be reached).
    virtual std::string getProductPriceAndCurrencyString(const std::string& productId);

protected:
    InAppPurchaseService() = default;
    ~InAppPurchaseService() = default;
};

} // namespace NQS
