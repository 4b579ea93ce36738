package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/**
 * The store's billing. A purchase is only recorded: the host or a test
 * answers it later through ActionUtilsWrapperJni (newPurchase or
 * inAppPurchaseComplete for a completed one, inAppPurchaseRefund for a
 * cancelled one). State: "InAppPurchaseService.price." + product id, the
 * product's price text (absent: empty).
 */
public class InAppPurchaseService {
    private static final String PREFIX = "InAppPurchaseService.";

    public void purchase(String location, String productId) {
        Recorder.record("InAppPurchaseService", "purchase", location, productId);
    }

    public String getProductPriceAndCurrencyString(String productId) {
        Recorder.record("InAppPurchaseService", "getProductPriceAndCurrencyString", productId);
        return State.get(PREFIX + "price." + productId, "");
    }
}
