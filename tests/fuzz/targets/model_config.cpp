// The pet model's configuration ("GameModelConfiguration", a property list
// that can arrive with remote level data): read by the object core's
// reader and built into a model over game data of the model tests' fixture,
// then asked what a screen would ask.
#include "FuzzSupport.h"

#include "MemoryPersistency.h"

#include "core/qvzorb/QVAutoreleasePool.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/time/TimeSource.h"
#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"
#include "model/GameCharacter.h"
#include "model/reminders/Notification.h"
#include "nqs/gamedata/GameDataManager.h"
#include "nqs/services/Clock.h"

#include <memory>

namespace {

gamedatatest::MemoryPersistency* persistency;
NQS::GameDataManager* gameData;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quiet();
    qvzorb::TimeSource::set(1780315200); // 2026-06-01 12:00 UTC
    static gamedatatest::MemoryPersistency store;
    static NQS::SecondResolutionClock clock;
    static NQS::GameDataManager manager(store, clock);
    persistency = &store;
    gameData = &manager;
    engine::Dictionary* root =
        engine::Dictionary::createWithContentsOfFile(fuzzsupport::treeFile("tests/model/fixtures/GameData.plist"));
    if (!root || !manager.loadConfiguration(root)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qvzorb::QVDictionary* configuration = qvzorb::QVDictionary::createWithContentsOfFile(
        reinterpret_cast<const char*>(data), static_cast<unsigned>(size));
    {
        Notification::m_count = 0;
        GameCharacter character(gameData->scores(), gameData->milestones());
        if (character.build(configuration)) {
            character.applicationDidFinishLaunching();
            character.getXp();
            character.getCurrentLevel();
            character.getAverageNeedValueInPercents();
            character.getUnlockedTools(character.getCurrentLevel());
            std::string text;
            character.getIdleAnimation(text);
            character.applicationDidEnterBackground();
        }
    }
    gameData->scores().reset();
    persistency->values.clear();
    persistency->writes.clear();
    qvzorb::QVPoolManager::sharedPoolManager()->pop();
    engine::AutoreleasePool::current().drain();
    return 0;
}
