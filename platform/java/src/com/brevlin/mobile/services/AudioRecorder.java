package com.brevlin.mobile.services;

import org.standin.Recorder;

/** Records the microphone into a file; the stand-in only remembers whether it records. */
public class AudioRecorder {
    private boolean recording;

    public void start(String path, int format) {
        Recorder.record("AudioRecorder", "start", path, format);
        recording = true;
    }

    public void stop() {
        Recorder.record("AudioRecorder", "stop");
        recording = false;
    }

    public boolean isRecording() {
        Recorder.record("AudioRecorder", "isRecording");
        return recording;
    }
}
