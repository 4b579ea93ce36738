/*
 * Looks an effect up before playing it and hands out an id that stop() takes back.
 */
#include "paint/model/PaintSound.h"

#include "core/log/qvLog.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"

namespace PaintSound {

int play(const std::string& file) {
    const std::string path = NQS::CMService::lookForFile(file);
    if (path.empty()) {
        qvLog(QvLogLevel::Error, "QV", "PaintSound: no sound %s", file.c_str());
        return -1;
    }
    return qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(path, 0, "-1");
}

// Accepts play's -1 and does nothing then, so callers can pass on the answer unchecked.
void stop(int soundId) {
    if (soundId >= 0) qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->stopEffect(soundId);
}

} // namespace PaintSound
