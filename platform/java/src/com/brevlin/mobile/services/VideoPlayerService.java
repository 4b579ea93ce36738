package com.brevlin.mobile.services;

import org.standin.Recorder;

/** Plays a video over the game. */
public class VideoPlayerService {
    public void initAndPlay(String path) {
        Recorder.record("VideoPlayerService", "initAndPlay", path);
    }
}
