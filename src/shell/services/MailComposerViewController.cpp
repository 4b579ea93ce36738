#include "shell/services/MailComposerViewController.h"

#include "nqs/jni/ServiceMethod.h"
#include "shell/jni/ShellExport.h"

namespace {

const char* const kComposer = "com/brevlin/mobile/services/EmailComposerService";

NQS::jni::MissingLines lines(const char* methodMissing) {
    NQS::jni::MissingLines missing;
    missing.classMissing = "ERROR EmailComposerServiceClass is null\n";
    missing.objectMissing = "ERROR EmailComposerService is null\n";
    missing.methodMissing = methodMissing;
    return missing;
}

} // namespace

void MailComposerViewController::Init() {
    recipient = "Enter your address here";
    isHtml = false;
}

void MailComposerViewController::SendMail() {
    qvServices::JavaScreenPause pause;
    NQS::jni::ServiceMethod call(kComposer, "sendMail",
                                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FFFFZ)V",
                                 lines("ERROR sendMail method is null\n"));
    call.callVoid(call.string(recipient), call.string(subject), call.string(body), call.string(attachment),
                  static_cast<jfloat>(x), static_cast<jfloat>(y), static_cast<jfloat>(width),
                  static_cast<jfloat>(height), static_cast<jboolean>(isHtml ? JNI_TRUE : JNI_FALSE));
}

std::string MailComposerViewController::getHTMLContents(const std::string& name) {
    NQS::jni::ServiceMethod call(kComposer, "getHTMLContents", "(Ljava/lang/String;)Ljava/lang/String;",
                                 lines("ERROR getHTMLContents method is null\n"));
    return call.callString(call.string(name));
}
