#include "shell/services/AlertUtils.h"

#include "nqs/jni/ServiceMethod.h"
#include "nqs/services/CMService.h"
#include "shell/jni/ShellExport.h"
#include "shell/services/EmailComposerCalls.h"

#include <engine/RenderTexture.h>

bool AlertUtils::saveToPhotoGallery(float x, float y, float width, float height, void*) {
    qvServices::JavaScreenPause pause;
    NQS::jni::ServiceMethod call(qvServices::kEmailComposerClass, "saveToPhotoGallery", "(FFFF)V",
                                 qvServices::emailComposerLines("ERROR saveToPhotoGallery method is null\n"));
    return call.callVoid(static_cast<jfloat>(x), static_cast<jfloat>(y), static_cast<jfloat>(width),
                         static_cast<jfloat>(height));
}

bool AlertUtils::saveToPhotoGallery(engine::RenderTexture* renderTexture, void*) {
    const std::string documents = NQS::CMService::getDocumentsDir();
    const std::string path = documents + "/tmp.jpg";
    // Without a documents folder the path would be "/tmp.jpg" at the root:
    // that is no save of the app's.
    if (documents.empty() || !renderTexture || !renderTexture->saveToFile(path)) {
        qvLog(QvLogLevel::Error, "QV", "CQVCreateMaskedSpritePng::update - failed to save file %s  ", path.c_str());
        return false;
    }
    NQS::jni::ServiceMethod call(qvServices::kEmailComposerClass, "saveToPhotoGallery", "(Ljava/lang/String;)V",
                                 qvServices::emailComposerLines("ERROR saveToPhotoGallery method is null\n"));
    return call.callVoid(call.string(path));
}
