package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/**
 * The store's billing. A purchase is recorded and kept pending until billing
 * answers it: the host's completePurchase, as the store would, or a test
 * through ActionUtilsWrapperJni (newPurchase or inAppPurchaseComplete for a
 * completed one, inAppPurchaseRefund for a cancelled one). State:
 * "InAppPurchaseService.price." + product id, the product's price text
 * (absent: empty); "InAppPurchaseService.pending", the product id of the
 * purchase not answered yet (absent: none).
 */
public class InAppPurchaseService {
    private static final String PREFIX = "InAppPurchaseService.";
    private static final String PENDING = PREFIX + "pending";

    public void purchase(String location, String productId) {
        Recorder.record("InAppPurchaseService", "purchase", location, productId);
        State.set(PENDING, productId);
    }

    public String getProductPriceAndCurrencyString(String productId) {
        Recorder.record("InAppPurchaseService", "getProductPriceAndCurrencyString", productId);
        return State.get(PREFIX + "price." + productId, "");
    }

    /**
     * The store completes the pending purchase of productId: it is no longer
     * pending and the game hears of it through newPurchase, on the calling
     * thread. Returns "" when done, else why nothing happened (no purchase
     * pending, or one of another product, which stays pending).
     */
    public static String completePurchase(String productId) {
        String pending = State.get(PENDING);
        if (pending == null) {
            return "no purchase is pending";
        }
        if (!pending.equals(productId)) {
            return "the pending purchase is " + pending;
        }
        State.remove(PENDING);
        ActionUtilsWrapperJni.newPurchase(productId);
        return "";
    }
}
