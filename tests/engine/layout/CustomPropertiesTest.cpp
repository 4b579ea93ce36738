// The custom-property store of layout nodes.
#include "LayoutTestSupport.h"

#include "engine/Log.h"

using namespace engine;
using layouttest::TestButton;

namespace {

class CustomPropertiesTest : public enginetest::EngineTest {};

// An audio adapter that only remembers which ids it was asked to stop, in order. The other calls
// do nothing, and 0 is returned for a started effect.
class StopRecorder : public AudioEngineInterface {
public:
    unsigned playEffect(const std::string&, int, float) override { return 0; }
    void stopEffect(unsigned id) override { stopped.push_back(id); }
    void unloadEffect(const std::string&) override {}
    std::vector<unsigned> stopped;
};

} // namespace

TEST_F(CustomPropertiesTest, GettersConvertBetweenKinds) {
    CCBDynamicProperties store;
    store.setProperty("flag", true);
    store.setProperty("count", 7);
    store.setProperty("ratio", 2.75f);
    store.setProperty("text", "12abc");
    // Far beyond the int range, to show that reading it as an int stops at 2147483647 instead of
    // overflowing.
    store.setProperty("huge", 1e20f);

    struct Row {
        const char* name;
        bool b;
        int i;
        float f;
        const char* s;
    };
    // Each row reads one stored value in all four kinds. Floats lose their fraction as ints (2.75
    // gives 2), a text gives its leading number ("12abc" gives 12), and true is written as "1".
    const Row rows[] = {
        {"flag", true, 1, 1.0f, "1"},
        {"count", true, 7, 7.0f, "7"},
        {"ratio", true, 2, 2.75f, "2.75"},
        {"text", true, 12, 12.0f, "12abc"},
        {"huge", true, 2147483647, 1e20f, "1e+20"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(store.hasProperty(r.name));
        EXPECT_EQ(store.getBoolProperty(r.name), r.b);
        EXPECT_EQ(store.getIntProperty(r.name), r.i);
        EXPECT_FLOAT_EQ(store.getFloatProperty(r.name), r.f);
        ASSERT_NE(store.getCCStringProperty(r.name), nullptr);
        EXPECT_EQ(store.getCCStringProperty(r.name)->text(), r.s);
    }
    // Never stored: false, 0, 0 and none.
    EXPECT_FALSE(store.hasProperty("absent"));
    EXPECT_FALSE(store.getBoolProperty("absent"));
    EXPECT_EQ(store.getIntProperty("absent"), 0);
    EXPECT_EQ(store.getFloatProperty("absent"), 0.0f);
    EXPECT_EQ(store.getCCStringProperty("absent"), nullptr);

    // Setting again replaces the value and its kind.
    store.setProperty("count", "three");
    // The iterator is dereferenced unchecked, which is valid because "count" was stored above. The
    // kind has changed from int to string along with the value.
    EXPECT_EQ(store.getPropertyMap().find("count")->getKind(), CCBVariant::Kind::String);
    // Entries come in order of name, not in the order they were set.
    EXPECT_EQ(store.toString(), "count=three, flag=1, huge=1e+20, ratio=2.75, text=12abc");
}

TEST_F(CustomPropertiesTest, ListsByPrefixAndSplitsValues) {
    CCBDynamicProperties store;
    // Blanks around the entries and the empty place between the two commas are there on purpose.
    // Splitting trims the first and drops the second, which leaves three entries.
    store.setProperty("onTap", " bounce , pop.mp3,,glow.plist ");
    store.setProperty("onDrop", "fall");
    // A name shorter than the prefix "on" must not match it.
    store.setProperty("o", 1);
    store.setProperty("name", "cup");
    EXPECT_EQ(store.getPropertiesByPrefix("on"), (std::vector<std::string>{"onDrop", "onTap"}));
    EXPECT_EQ(store.getPropertiesByPrefix("x"), std::vector<std::string>{});

    std::vector<std::string> list = store.getStringsProperty("onTap", ',');
    EXPECT_EQ(list, (std::vector<std::string>{"bounce", "pop.mp3", "glow.plist"}));
    EXPECT_TRUE(store.getStringsProperty("absent", ',').empty());

    list = {"a.mp3", "run", "b.mp3.loop", "c.mp3", "next.notification"};
    // Matching entries are moved out of the list with their ending still on and in their old
    // order. Each call sees what the last one left: five entries, then four, then two.
    EXPECT_EQ(CCBDynamicProperties::popFromList(list, ".mp3.loop"), (std::vector<std::string>{"b.mp3.loop"}));
    EXPECT_EQ(CCBDynamicProperties::popFromList(list, ".mp3"), (std::vector<std::string>{"a.mp3", "c.mp3"}));
    EXPECT_EQ(list, (std::vector<std::string>{"run", "next.notification"}));
}

TEST_F(CustomPropertiesTest, StopsTheSoundsItStartedThroughTheAdapter) {
    CCBDynamicProperties store;
    store.addSound("a.mp3", 4);
    store.addSound("b.mp3", 9);
    StopRecorder audio;
    // The adapter is a static pointer shared by all stores. It is set back to null below, because
    // the recorder lives on this stack frame.
    CCBDynamicProperties::m_audioEngine = &audio;
    store.stopAllSounds();
    CCBDynamicProperties::m_audioEngine = nullptr;
    EXPECT_EQ(audio.stopped, (std::vector<unsigned>{4, 9}));
    // Stopping also forgets the ids, so a second call would have nothing left to stop.
    EXPECT_EQ(store.soundCount(), 0u);
}

TEST_F(CustomPropertiesTest, FindsATextOnTheNodeOrItsNearestAncestor) {
    auto* top = TestButton::create();
    auto* plain = Node::create(); // no store: passed over
    auto* leaf = TestButton::create();
    top->addChild(plain);
    plain->addChild(leaf);
    // The value is stored as a float on the topmost node. The lookup from the leaf passes two
    // levels up and returns it as the text "0.5".
    top->setProperty("minimalPressInterval", 0.5f);
    top->setProperty("name", "top");
    leaf->setProperty("name", "leaf");

    // Both ends have a "name", and the search stops at the nearest one, starting with the node
    // itself.
    EXPECT_EQ(CCBDynamicProperties::getNodeOrParentCCStringProperty(leaf, "name")->text(), "leaf");
    EXPECT_EQ(CCBDynamicProperties::getNodeOrParentCCStringProperty(leaf, "minimalPressInterval")->text(), "0.5");
    EXPECT_EQ(CCBDynamicProperties::getNodeOrParentCCStringProperty(leaf, "absent"), nullptr);
    // A null node is a valid question and has the same answer as a property nobody holds.
    EXPECT_EQ(CCBDynamicProperties::getNodeOrParentCCStringProperty(nullptr, "name"), nullptr);
}
