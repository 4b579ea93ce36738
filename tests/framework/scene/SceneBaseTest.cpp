/*
 * Checks a scene's hand-over from the loading view and the naming, numbering and listing of save
 * folders. The fixture points the application's external files directory at a temporary folder
 * before a test body runs, so the save operations work on real directories there. Calls to the
 * Java side are recorded by javatest and counted afterwards.
 */
#include "../FrameworkTest.h"
#include "framework/scene/QvCocosScene.h"
#include "framework/scene/SceneSaveFileOperations.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SceneBase : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The process id keeps test processes running side by side out of one another's folders.
        m_documents = fs::temp_directory_path() / ("scene_base_" + std::to_string(::getpid()));
        fs::remove_all(m_documents);
        fs::create_directories(m_documents);
        javatest::setState("ApplicationService.externalFilesDir", m_documents.string());
        // Drops the calls recorded during set-up, so a test counts just its own.
        javatest::clearCalls();
    }
    void TearDown() override {
        fs::remove_all(m_documents);
        FrameworkTest::TearDown();
    }
    // Ends in a slash, so an entry's name can be appended directly.
    std::string saves() const { return m_documents.string() + "/Saves/"; }
    void makeEntry(const std::string& name) const { fs::create_directories(saves() + name); }
    static std::size_t removeViewPosts() {
        std::size_t count = 0;
        for (const auto& call : javatest::callsTo("NotificationService", "postNotification")) {
            if (call.args == std::vector<std::string>{"removeView"}) ++count;
        }
        return count;
    }

    fs::path m_documents;
};

TEST_F(SceneBase, SceneDropsTheLoadingViewOnceAfterItsTransition) {
    QvCocosScene* scene = QvCocosScene::node();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(QvCocosScene::isLoading);
    EXPECT_EQ(scene->getBook(), nullptr);
    ASSERT_NE(scene->getChildByTag(1), nullptr);
    EXPECT_NE(dynamic_cast<engine::Layer*>(scene->getChildByTag(1)), nullptr);

    // Starts from the other projection, so finding 2D afterwards proves that the scene switched
    // it.
    engine::Director::instance().setProjection(engine::Projection::ThreeD);
    engine::Director::instance().replaceScene(scene);
    frames(2);
    EXPECT_FALSE(QvCocosScene::isLoading);
    EXPECT_EQ(engine::Director::instance().getProjection(), engine::Projection::TwoD);
    // The extra frames give a repeated notification time to show up in the count.
    frames(30);
    EXPECT_EQ(removeViewPosts(), 1u);
}

TEST_F(SceneBase, SaveFolderNames) {
    EXPECT_EQ(SceneSaveFileOperations::getSaveTumbnailFilename("/d/save000001"), "/d/save000001/thumbnail.jpg");
    EXPECT_EQ(SceneSaveFileOperations::getSaveXmlFilename("/d/save000001"), "/d/save000001/save.xml");
}

// The new number is one above the highest in use, padded to six digits, and gaps are not filled: 2
// and 10 give 11, not 3.
TEST_F(SceneBase, NewSaveFoldersAreNumberedAboveTheHighest) {
    struct Case {
        std::vector<std::string> entries;
        std::string created;
    };
    const Case cases[] = {
        {{}, "save000001"},
        {{"save000002", "save000010"}, "save000011"},
        // A stray entry sorting last neither resets the count nor makes the
        // next folder an existing one.
        {{"save000001", "save000002", "saveZ", "thumbs"}, "save000003"},
        {{"saveZ"}, "save000001"},
    };
    for (const Case& c : cases) {
        // Removes the parent folder as well, so the case without entries also covers creating
        // Saves itself.
        fs::remove_all(m_documents / "Saves");
        for (const std::string& entry : c.entries) makeEntry(entry);
        const std::string created = SceneSaveFileOperations::createNewSaveDirectory();
        EXPECT_EQ(created, saves() + c.created);
        EXPECT_TRUE(fs::is_directory(created)) << created;
        EXPECT_TRUE(logged("Saving into " + created));
    }
}

TEST_F(SceneBase, SaveFolderListIsFullPaths) {
    makeEntry("save000001");
    makeEntry("save000002");
    // The stale entry shows that the list replaces the set's contents instead of adding to them.
    std::set<std::string> dirs{"left over"};
    SceneSaveFileOperations::readSaveDirsList(dirs);
    EXPECT_EQ(dirs, (std::set<std::string>{saves() + "save000001", saves() + "save000002"}));
}

} // namespace
