package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/**
 * The store's billing. A purchase is recorded and kept pending until billing
 * answers it: the host's answerPurchase, as the store would, or a test
 * through ActionUtilsWrapperJni (newPurchase or inAppPurchaseComplete for a
 * completed one, inAppPurchaseRefund for a cancelled one, inAppPurchaseFailed
 * for a failed one). State:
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
     * The store answers the pending purchase of productId with outcome
     * ("completed", "cancelled" or "failed"): it is no longer pending, and
     * the game hears of it on the calling thread, through newPurchase when
     * completed, inAppPurchaseRefund when cancelled and inAppPurchaseFailed
     * when failed. Returns "" when done, else why nothing happened (an
     * unknown outcome, no purchase pending, or one of another product, which
     * stays pending).
     */
    public static String answerPurchase(String productId, String outcome) {
        if (!outcome.equals("completed") && !outcome.equals("cancelled") && !outcome.equals("failed")) {
            return "no such outcome " + outcome;
        }
        String pending = State.get(PENDING);
        if (pending == null) {
            return "no purchase is pending";
        }
        if (!pending.equals(productId)) {
            return "the pending purchase is " + pending;
        }
        State.remove(PENDING);
        if (outcome.equals("completed")) {
            ActionUtilsWrapperJni.newPurchase(productId);
        } else if (outcome.equals("cancelled")) {
            ActionUtilsWrapperJni.inAppPurchaseRefund();
        } else {
            ActionUtilsWrapperJni.inAppPurchaseFailed();
        }
        return "";
    }
}
