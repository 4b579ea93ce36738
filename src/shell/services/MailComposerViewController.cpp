#include "shell/services/MailComposerViewController.h"

#include "nqs/jni/ServiceMethod.h"
#include "shell/jni/ShellExport.h"
#include "shell/services/EmailComposerCalls.h"

void MailComposerViewController::Init() {
    recipient = "Enter your address here";
    isHtml = false;
}

void MailComposerViewController::SendMail() {
    qvServices::JavaScreenPause pause;
    NQS::jni::ServiceMethod call(qvServices::kEmailComposerClass, "sendMail",
                                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FFFFZ)V",
                                 qvServices::emailComposerLines("ERROR sendMail method is null\n"));
    call.callVoid(call.string(recipient), call.string(subject), call.string(body), call.string(attachment),
                  static_cast<jfloat>(x), static_cast<jfloat>(y), static_cast<jfloat>(width),
                  static_cast<jfloat>(height), static_cast<jboolean>(isHtml ? JNI_TRUE : JNI_FALSE));
}

std::string MailComposerViewController::getHTMLContents(const std::string& name) {
    NQS::jni::ServiceMethod call(qvServices::kEmailComposerClass, "getHTMLContents",
                                 "(Ljava/lang/String;)Ljava/lang/String;",
                                 qvServices::emailComposerLines("ERROR getHTMLContents method is null\n"));
    return call.callString(call.string(name));
}
