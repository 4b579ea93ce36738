// A quick fuzz run of the reader: deterministic mutations of a valid file
// must read or fail cleanly, never crash (the sanitizer build checks the
// memory side).
#include "LayoutTestSupport.h"

#include "engine/Log.h"

#include <random>

using namespace engine;
using layouttest::LayoutTest;

TEST_F(LayoutTest, MutatedFilesNeverCrashTheReader) {
    std::string original;
    ASSERT_TRUE(FileUtils::instance().readText("room.ccbi", original));
    ASSERT_NE(reader->readText(original, "fuzz.ccbi"), nullptr) << reader->getLastError();

    const std::string alphabet = "<>/=\"{},.-$ 0123456789eE#xnodepropclassfiletimelinekeytrack";
    Scene* scene = runningScene();
    std::mt19937 random(20261231);
    int read = 0, failed = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = original;
        int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            std::size_t at = random() % text.size();
            switch (random() % 4) {
            case 0:
                text[at] = alphabet[random() % alphabet.size()];
                break;
            case 1:
                text.erase(at, 1 + random() % 8);
                break;
            case 2:
                text.insert(at, 1, alphabet[random() % alphabet.size()]);
                break;
            case 3: { // repeat a slice, as a copy-paste would
                std::size_t length = std::min<std::size_t>(1 + random() % 40, text.size() - at);
                text.insert(random() % text.size(), text.substr(at, length));
                break;
            }
            }
        }
        Node* root = reader->readText(text, "fuzz.ccbi");
        if (root) {
            ++read;
            // Let whatever timelines it has play a little, on the stage.
            scene->addChild(root);
            for (const std::string& name : reader->getAnimationManager()->getSequenceNames()) {
                reader->getAnimationManager()->runAnimations(name, 0.1f);
            }
            frame(0.3f);
            frame(0.8f);
            root->removeFromParent();
        } else {
            ++failed;
            EXPECT_FALSE(reader->getLastError().empty());
        }
        if (i % 100 == 0) {
            Log::clear();
            AutoreleasePool::current().drain();
        }
    }
    // Both outcomes are exercised.
    EXPECT_GT(read, 100);
    EXPECT_GT(failed, 100);
}
