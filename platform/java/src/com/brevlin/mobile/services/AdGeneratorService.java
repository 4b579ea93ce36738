package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/**
 * The banner-ad service: the banner's metrics.
 *
 * State: "AdGeneratorService.adHeight", ".adWidth" (pixels) and ".density"
 * (pixels per point), decimal; 0 when unset.
 *
 * House ads: the banner slot asks the game library for the next house ad
 * (getHouseAd, which blocks until the library answers or gives up) and reads
 * the answer from the three fields.
 */
public class AdGeneratorService {
    private static final String PREFIX = "AdGeneratorService.";

    public String mCurrentHouseAdPath;
    public String mCurrentHouseAdLink;
    public String mCurrentHouseAdBundleId;

    public native void getHouseAd();

    /**
     * Runs getHouseAd on a new Java thread, as the banner slot does, on the
     * service object of the injector; answers the three fields joined by
     * newlines ("null" for a field never set).
     */
    public static String requestHouseAd() throws InterruptedException {
        AdGeneratorService service =
                com.brevlin.mobile.services.di.DI.getRootInjector().getInstance(AdGeneratorService.class);
        Thread thread = new Thread(service::getHouseAd, "banner-slot");
        thread.start();
        thread.join();
        return service.mCurrentHouseAdPath + "\n" + service.mCurrentHouseAdLink + "\n" + service.mCurrentHouseAdBundleId;
    }

    public float getAdHeight() {
        Recorder.record("AdGeneratorService", "getAdHeight");
        return number("adHeight");
    }

    public float getAdWidth() {
        Recorder.record("AdGeneratorService", "getAdWidth");
        return number("adWidth");
    }

    public float getDensity() {
        Recorder.record("AdGeneratorService", "getDensity");
        return number("density");
    }

    private static float number(String name) {
        return Float.parseFloat(State.get(PREFIX + name, "0"));
    }
}
