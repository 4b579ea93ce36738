/*
 * Checks a factory that hands out loaders by name, each a fresh clone of a registered prototype,
 * and the loaders' building of nodes through installed creator functions. init registers the
 * built-in names, add refuses a name already taken, and get gives the caller an object to own,
 * which the tests put into unique_ptr. Creators are static to a loader class, so the tests clear
 * them when done.
 */
#include "framework/nativelayers/CNativeLayersFactory.h"

#include <engine/Node.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

class CountingLoader : public INativeLayer {
public:
    // Shared by the prototype and its clones, which makes cloning visible as a count; the test
    // sets it to 0 first.
    static int s_made;
    CountingLoader() { ++s_made; }
    engine::Node* create(QvLayer*, engine::Dictionary*) override { return engine::Node::create(); }
};
int CountingLoader::s_made = 0;

// A type that differs from the built-in loaders, so a wrongly replaced prototype would show in the
// dynamic_cast.
class OtherLoader : public INativeLayer {
public:
    engine::Node* create(QvLayer*, engine::Dictionary*) override { return nullptr; }
};

} // namespace

TEST(NativeLayersFactory, HandsOutDistinctLoadersForExactNames) {
    CNativeLayersFactory factory;
    EXPECT_EQ(factory.init(), 0);
    std::unique_ptr<INativeLayer> first(factory.get("pintaluma"));
    std::unique_ptr<INativeLayer> second(factory.get("pintaluma"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(dynamic_cast<CNativePintalumaLoader*>(first.get()), nullptr);
    // The temporary unique_ptr lives until the end of the whole expression, so the loader still
    // exists while the cast result is compared with null.
    EXPECT_NE(
        dynamic_cast<CNativePopTheBalloonsLoader*>(std::unique_ptr<INativeLayer>(factory.get("balloonsHelper")).get()),
        nullptr);
    // Names match by exact case; one that is not registered gives null.
    EXPECT_EQ(factory.get("Pintaluma"), nullptr);
    EXPECT_EQ(factory.get("BALLOONSHELPER"), nullptr);
    EXPECT_EQ(factory.get(""), nullptr);
}

TEST(NativeLayersFactory, KeepsTheFirstRegistrationOfAName) {
    CNativeLayersFactory factory;
    factory.init();
    EXPECT_EQ(factory.init(), 0); // the names are taken: nothing changes
    // A refused prototype stays the caller's (deleting it here must be safe).
    auto refused = std::make_unique<TClonerClone<OtherLoader, INativeLayer>>();
    EXPECT_FALSE(factory.add("balloonsHelper", refused.get()));
    // Deleted before the next get, so the lookup below cannot depend on the refused prototype.
    refused.reset();
    EXPECT_FALSE(factory.add("other", nullptr));
    std::unique_ptr<INativeLayer> loader(factory.get("balloonsHelper"));
    EXPECT_NE(dynamic_cast<CNativePopTheBalloonsLoader*>(loader.get()), nullptr);
    EXPECT_EQ(factory.get("other"), nullptr);

    CountingLoader::s_made = 0;
    // An accepted prototype passes to the factory, which is why the test does not delete it.
    EXPECT_TRUE(factory.add("counting", new TClonerClone<CountingLoader, INativeLayer>()));
    std::unique_ptr<INativeLayer> counted(factory.get("counting"));
    EXPECT_EQ(CountingLoader::s_made, 2); // the prototype and its clone
    engine::Node* node = counted->create(nullptr, nullptr);
    EXPECT_NE(node, nullptr);
}

TEST(NativeLayersFactory, LoadersBuildThroughTheInstalledCreators) {
    CNativeLayersFactory factory;
    factory.init();
    std::unique_ptr<INativeLayer> paint(factory.get("pintaluma"));
    // A creator left by earlier code would be seen here, as it belongs to the class and not to
    // this loader.
    CNativePintalumaLoader::setCreator(nullptr);
    EXPECT_EQ(paint->create(nullptr, nullptr), nullptr); // nothing installed

    engine::Node* built = engine::Node::create();
    // Installed after the loader was handed out, and still used by it: the creator is looked up
    // when create runs.
    CNativePintalumaLoader::setCreator([built] { return built; });
    CNativePopTheBalloonsLoader::setCreator([] { return static_cast<engine::Node*>(nullptr); });
    EXPECT_EQ(paint->create(nullptr, nullptr), built);
    std::unique_ptr<INativeLayer> balloons(factory.get("balloonsHelper"));
    EXPECT_EQ(balloons->create(nullptr, nullptr), nullptr);
    // The lambda holds a bare pointer to built, so it must not outlive this test.
    CNativePintalumaLoader::setCreator(nullptr);
    CNativePopTheBalloonsLoader::setCreator(nullptr);
}
