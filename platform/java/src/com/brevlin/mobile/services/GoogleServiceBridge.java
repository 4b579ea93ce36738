package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/**
 * Leaderboards and achievements.
 *
 * State: "GoogleServiceBridge.answer" ("false" makes every request refused;
 * accepted when unset); "GoogleServiceBridge.connect": what fullConnect()
 * leads to, reported on a Java thread of its own before it returns:
 * "connected" (socialServiceConnected), "failed:CODE" (connectionFailed with
 * CODE), or nothing when unset (signing in never ends).
 */
public class GoogleServiceBridge {
    private static final String PREFIX = "GoogleServiceBridge.";

    public boolean submitScore(String leaderboardId, int value) {
        Recorder.record("GoogleServiceBridge", "submitScore", leaderboardId, value);
        return answer();
    }

    public boolean showLeaderboards(String leaderboardId) {
        Recorder.record("GoogleServiceBridge", "showLeaderboards", leaderboardId);
        return answer();
    }

    public boolean submitAchievements(String achievementId, int progress) {
        Recorder.record("GoogleServiceBridge", "submitAchievements", achievementId, progress);
        return answer();
    }

    public boolean showAchievements() {
        Recorder.record("GoogleServiceBridge", "showAchievements");
        return answer();
    }

    public boolean revealAchievement(String achievementId) {
        Recorder.record("GoogleServiceBridge", "revealAchievement", achievementId);
        return answer();
    }

    public boolean unlockAchievement(String achievementId) {
        Recorder.record("GoogleServiceBridge", "unlockAchievement", achievementId);
        return answer();
    }

    public void fullConnect() {
        Recorder.record("GoogleServiceBridge", "fullConnect");
        String outcome = State.get(PREFIX + "connect");
        if (outcome == null) {
            return;
        }
        Runnable report;
        if (outcome.equals("connected")) {
            report = () -> GoogleServiceDelegateWrapperJni.report("socialServiceConnected");
        } else if (outcome.startsWith("failed:")) {
            String code = outcome.substring("failed:".length());
            report = () -> GoogleServiceDelegateWrapperJni.reportConnectionFailed(code);
        } else {
            return;
        }
        Thread thread = new Thread(report, "game-services");
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private static boolean answer() {
        return !"false".equals(State.get(PREFIX + "answer"));
    }
}
