// The failure rule every Java service wrapper shares, seen through the
// wrappers themselves: a missing class, a null service object or a method the
// class lacks each log the wrapper's own line and give the operation's neutral
// value, and leave no Java exception pending.
#include "JavaServiceTest.h"

#include "nqs/services/ConfigurationService.h"
#include "nqs/services/GameCenter.h"
#include "nqs/services/LanguageService.h"
#include "nqs/services/S3ServiceWrapper.h"

#include <functional>

namespace {

// One wrapper call, its answer written as text ("(null)" for a null pointer).
struct Wrapper {
    const char* name;
    const char* classPath;
    std::function<std::string()> call;
    std::string healthy; // the answer with everything in place
    std::string neutral; // the answer when a piece is missing
    const char* classLine;
    const char* objectLine;
    const char* methodLine;
};

std::string text(bool value) { return value ? "true" : "false"; }
std::string text(const char* value) { return value ? value : "(null)"; }

const Wrapper kWrappers[] = {
    {"text", "com/brevlin/mobile/services/ConfigurationService",
     [] { return NQS::ConfigurationService::instance()->get("store"); }, "google", "",
     "ERROR configurationServiceClass is null", "ERROR configurationService is null", "ERROR getMethod is null"},
    {"flag", "com/brevlin/mobile/services/ConfigurationService",
     [] { return text(NQS::ConfigurationService::instance()->gotAllConfigurationFiles()); }, "true", "false",
     "ERROR configurationServiceClass is null", "ERROR configurationService is null",
     "ERROR gotAllConfigurationFiles is null"},
    {"request", "com/brevlin/mobile/services/GoogleServiceBridge",
     [] { return text(NQS::GameCenter::submitScore("xp", 3)); }, "true", "false",
     "googleServiceBridgeImplClass ERROR GoogleServiceBridgeImplClass is null",
     "googleServiceImpl ERROR googleServiceImpl is null", "method ERROR submitScore is null"},
    {"network", "com/brevlin/mobile/services/S3Service",
     [] { return text(NQS::S3ServiceWrapper::instance()->hasNetwork()); }, "true", "false",
     "S3ServiceWrapper::hasNetwork: ERROR s3ServiceClass is null",
     "S3ServiceWrapper::hasNetwork: ERROR s3Service is null",
     "CS3ServiceWrapper::hasNetwork: ERROR hasNetworkMethod is null"},
    {"pointer", "com/brevlin/mobile/services/LanguageService",
     [] { return text(NQS::LanguageService::getPreferredLanguage()); }, "en", "(null)",
     "LanguageService::getPreferredLanguage: ERROR languageServiceClass is null",
     "LanguageService::getPreferredLanguage: ERROR languageService is null",
     "LanguageService::getPreferredLanguage: ERROR getPreferredLanguageMethod is null"},
};

using WrapperFailureRule = JavaServiceTest;

TEST_F(WrapperFailureRule, EachMissingPieceIsLoggedAndGivesTheNeutralValue) {
    using javatest::MissingPiece;
    for (const Wrapper& w : kWrappers) {
        for (MissingPiece missing : {MissingPiece::Class, MissingPiece::Object, MissingPiece::Method}) {
            SCOPED_TRACE(std::string(w.name) + ": no " + javatest::missingPieceName(missing));
            javaside::reset();
            androidlog::clear();
            javatest::setState("ConfigurationService.store", "google");
            javatest::setState("ConfigurationService.gotAllConfigurationFiles", "true");
            ASSERT_EQ(w.call(), w.healthy); // the neutral answer below is not Java's

            androidlog::clear();
            javatest::clearCalls();
            javatest::takeAway(missing, w.classPath);
            const char* line = missing == MissingPiece::Class    ? w.classLine
                               : missing == MissingPiece::Object ? w.objectLine
                                                                 : w.methodLine;
            EXPECT_EQ(w.call(), w.neutral);
            EXPECT_TRUE(logged(line)) << line;
            EXPECT_FALSE(javatest::env()->ExceptionCheck());
            const std::string service = std::string(w.classPath).substr(std::string(w.classPath).rfind('/') + 1);
            for (const javatest::JavaCall& c : javatest::calls()) // the service itself was never reached
                EXPECT_NE(c.service, service) << c.method;
            NQS::jni::resetForTests();
            javatest::setInstanceNull(w.classPath, false);
        }
    }
}

} // namespace
