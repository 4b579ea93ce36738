// The microphone recorder and the full-screen video player of the Java side.
// GL thread.
#pragma once

#include <string>

namespace QVRecorder {

// Java: "com/brevlin/mobile/services/AudioRecorder" through the injector; a
// missing piece is logged, nothing is called and isRecording answers false.
class SimpleRecordEngine {
public:
    // Created on first use.
    static SimpleRecordEngine* sharedEngine();
    // Destroys the shared engine; the next sharedEngine() makes a new one.
    static void end();

    void startRecording(const std::string& path, int format);
    void stopRecording();
    bool isRecording();
};

} // namespace QVRecorder

// Java: "com/brevlin/mobile/services/VideoPlayerService" through the injector.
class VideoPlayer {
public:
    VideoPlayer(const char* path, bool flag);
    // Whether a path was given.
    bool Init() const { return m_hasPath; }
    void Play();
    const std::string& path() const { return m_path; }
    bool flag() const { return m_flag; }

private:
    std::string m_path;
    bool m_hasPath;
    bool m_flag;
};
