/*
 * Checks the shared paint model against small property lists written for each test: the lists of
 * colours, textures and categories it builds, the keys without which it refuses the screen, and
 * how it keeps the chosen mode, texture and colour. Helpers build the XML fragments, the fixture
 * stores them as the configuration file, and the model is then asked through its getters. The
 * configuration has to be in place before the test first asks for the model. Skipped or odd values
 * are also checked through the log. Random colours are made repeatable by seeding the C generator.
 */
#include "paint/PaintContent.h"

#include "nqs/dictionary/NQDictionary.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/CMService.h"
#include "paint/model/PaintModel.h"

#include <engine/Array.h>

#include <cstdlib>

using namespace painttest;

namespace {

// The colour text goes in as given, so a test can pass a malformed one such as "300,20" through to
// the model.
std::string colour(const std::string& name, const std::string& rgb) {
    return "<dict><key>name</key><string>" + name + "</string><key>color</key><string>" + rgb + "</string></dict>";
}
// A colour without a "color" key, drawn by two sprites named after it: "eraser" gives
// eraser_overlay.png and eraser_color.png.
std::string spriteColour(const std::string& name) {
    return "<dict><key>name</key><string>" + name + "</string><key>customOverlaySpriteName</key><string>" + name +
           "_overlay.png</string><key>customColorSpriteName</key><string>" + name + "_color.png</string></dict>";
}
// The indexes are written as strings, which lets a test include values that are no index, such as
// "x".
std::string indexes(const std::string& key, std::initializer_list<const char*> values) {
    std::string body = "<key>" + key + "</key><array>";
    for (const char* v : values) body += std::string("<string>") + v + "</string>";
    return body + "</array>";
}

// magic_wand 0, fireworks 1, eraser 2, color_brush 3, red 4, green 5.
std::string colours() {
    // The tests refer to these entries by position, so a new colour belongs at the end.
    return "<key>colors</key><array>" + spriteColour("magic_wand") + spriteColour("fireworks") +
           spriteColour("eraser") + spriteColour("color_brush") + colour("red", "230,40,40") +
           colour("green", "60,180,70") + "</array>";
}

std::string textures() {
    // The crayon has no hasSelectedImage key, to show that the flag is then false.
    return "<key>brushTextures</key><array><dict><key>name</key><string>crayon</string></dict>"
           "<dict><key>name</key><string>chalk</string><key>hasSelectedImage</key><true/></dict></array>";
}

std::string fullConfiguration() {
    // Eight brush indexes of which "9" names no colour, and three background indexes of which only
    // "5" does. The sprite name at the end is needed because the colours include fireworks.
    return textures() + colours() + indexes("brushColors", {"4", "4", "9", "5", "0", "1", "2", "3"}) +
           indexes("bgColors", {"5", "-1", "x"}) +
           "<key>drawingCategories</key><array><dict><key>name</key><string>animals</string>"
           "<key>numOfItems</key><integer>3</integer></dict></array>" +
           requiredOptions() + "<key>fireworksSpriteName</key><string>rocket.png</string>";
}

ColorDescriptor* colourAt(engine::Array* array, std::size_t i) {
    return dynamic_cast<ColorDescriptor*>(array->objectAtIndex(i));
}

} // namespace

class PaintModelTest : public PaintContentTest {
protected:
    void SetUp() override {
        PaintContentTest::SetUp();
        useScratch();
        makeWindow({1, 1});
    }
    // Asks for the shared model on every call instead of keeping a reference, so it stays right
    // after a test has reset the model.
    PaintModel& model() { return *PaintModel::sharedModel(); }
};

TEST_F(PaintModelTest, TheListsFollowTheConfiguration) {
    writeConfiguration(fullConfiguration());
    ASSERT_TRUE(model().hasValidConfiguration());

    // A repeated index gives two entries sharing one descriptor; 9, -1 and
    // "x" name no colour and are skipped with a log line each.
    engine::Array* brushes = model().getBrushColorsArray();
    // Eight indexes less the skipped "9" leave red, red, green, magic_wand, fireworks, eraser and
    // color_brush, in that order. Entries after a skipped one move up by one place.
    ASSERT_EQ(brushes->count(), 7u);
    EXPECT_EQ(brushes->objectAtIndex(0), brushes->objectAtIndex(1));
    EXPECT_EQ(colourAt(brushes, 0)->getName(), "red");
    EXPECT_EQ(colourAt(brushes, 0)->getColor(), (engine::Color4B{230, 40, 40, 255}));
    EXPECT_EQ(colourAt(brushes, 2)->getName(), "green");
    EXPECT_TRUE(logged("\"brushColors\" names \"9\""));
    ASSERT_EQ(model().getBgColorsArray()->count(), 1u);
    // Compared by pointer: both lists hold the same descriptor for green, not two equal ones.
    EXPECT_EQ(model().getBgColorsArray()->objectAtIndex(0), brushes->objectAtIndex(2));
    EXPECT_TRUE(logged("\"bgColors\" names \"-1\""));
    EXPECT_TRUE(logged("\"bgColors\" names \"x\""));

    // A colour drawn by its sprites is (0, 0, 0, 0) with their names.
    ColorDescriptor* magic = colourAt(brushes, 3);
    EXPECT_EQ(magic->getName(), "magic_wand");
    EXPECT_EQ(magic->getColor(), (engine::Color4B{0, 0, 0, 0}));
    EXPECT_EQ(magic->getCustomOverlaySpriteName(), "magic_wand_overlay.png");
    EXPECT_EQ(magic->getCustomColorSpriteName(), "magic_wand_color.png");

    ASSERT_EQ(model().getTexturesArray()->count(), 2u);
    auto* chalk = dynamic_cast<TextureDescriptor*>(model().getTexturesArray()->objectAtIndex(1));
    EXPECT_EQ(chalk->getName(), "chalk");
    EXPECT_TRUE(chalk->getHasSelectedImage());
    EXPECT_FALSE(dynamic_cast<TextureDescriptor*>(model().getTexturesArray()->objectAtIndex(0))->getHasSelectedImage());
    ASSERT_EQ(model().getDrawingCategoriesArray()->count(), 1u);
    auto* animals = dynamic_cast<DrawingCategoryDescriptor*>(model().getDrawingCategoriesArray()->objectAtIndex(0));
    EXPECT_EQ(animals->getName(), "animals");
    EXPECT_EQ(animals->getNumOfItems(), 3);

    EXPECT_TRUE(model().hasFireworksBrush());
    EXPECT_FLOAT_EQ(model().getMaxScale(), 3.0f);
    EXPECT_EQ(model().getBrushHighlightIndent(), (engine::Point{4.5f, -6}));
    EXPECT_TRUE(model().shouldSayPackageName());
    EXPECT_FALSE(model().shouldPlaySoundsByOrder());
    EXPECT_EQ(model().sfxSoundsCount(), 3);
    EXPECT_TRUE(model().hasCamera());
    EXPECT_FALSE(model().hasGallery());
    EXPECT_TRUE(model().hasLastImage());
    EXPECT_FALSE(model().shouldUseGestures());
    EXPECT_FALSE(model().hasBrushStickSpriteName());
    EXPECT_FALSE(model().hasFillAnimationSpriteName());
    EXPECT_EQ(model().fireworksSpriteName(), "rocket.png");
    // The state after construction.
    EXPECT_EQ(model().getCurrentBrushMode(), kBrushModeMedium);
    EXPECT_EQ(model().getPreviouslySelectedBrushMode(), kBrushModeMedium);
    EXPECT_EQ(model().getCurrentCustomBrushColor(), (engine::Color4B{57, 181, 74, 255}));
    // The first entry of the brush list is selected at the start.
    EXPECT_EQ(model().getCurrentColor(), colourAt(brushes, 0));
}

TEST_F(PaintModelTest, OptionalKeysAndOddValues) {
    // The indexes at the end count in this test's own three colours, not in those of colours().
    writeConfiguration(requiredOptions() +
                       "<key>maxScale</key><real>2.25</real>"
                       "<key>brushStickSpriteName</key><string>stick.png</string>"
                       "<key>fillAnimationSpriteName</key><string>drop.png</string>"
                       "<key>colors</key><array>" +
                       colour("loud", "300,20") + colour("words", "a,b,c") + colour("fine", " 1, 2 ,3") + "</array>" +
                       indexes("brushColors", {"0", "1", "2"}));
    ASSERT_TRUE(model().hasValidConfiguration());
    EXPECT_FLOAT_EQ(model().getMaxScale(), 2.25f);
    EXPECT_TRUE(model().hasBrushStickSpriteName());
    EXPECT_EQ(model().brushStickSpriteName(), "stick.png");
    EXPECT_EQ(model().fillAnimationSpriteName(), "drop.png");
    // No colour named fireworks is configured, and the configuration is valid without a
    // fireworksSpriteName.
    EXPECT_FALSE(model().hasFireworksBrush());

    // A colour text that is not three numbers 0..255 is logged and clamped.
    engine::Array* brushes = model().getBrushColorsArray();
    // "300,20" becomes 255, 20, 0: the first number is cut to the limit and the absent third
    // counts as 0. Alpha stays 255, so even "a,b,c" gives an opaque black.
    EXPECT_EQ(colourAt(brushes, 0)->getColor(), (engine::Color4B{255, 20, 0, 255}));
    EXPECT_TRUE(logged("colour \"loud\" has \"300,20\""));
    EXPECT_EQ(colourAt(brushes, 1)->getColor(), (engine::Color4B{0, 0, 0, 255}));
    EXPECT_TRUE(logged("colour \"words\""));
    EXPECT_EQ(colourAt(brushes, 2)->getColor(), (engine::Color4B{1, 2, 3, 255}));
    // Blanks around the numbers are accepted and cause no log line.
    EXPECT_FALSE(logged("colour \"fine\""));
}

TEST_F(PaintModelTest, NoSoundsForACountBelowOne) {
    std::string options = requiredOptions();
    const std::string three = "<integer>3</integer>";
    // Replaces the first integer 3 in the required options, which has to be the sound count. If
    // that text were not there, replace would throw std::out_of_range.
    options.replace(options.find(three), three.size(), "<integer>-2</integer>");
    writeConfiguration(options);
    ASSERT_TRUE(model().hasValidConfiguration());
    // A negative count reads as 0, so a caller that loops over the sounds gets none.
    EXPECT_EQ(model().sfxSoundsCount(), 0);
}

// Turns each key into a test of its own, so that a failure names the key.
class PaintModelRequiredKey : public PaintModelTest, public testing::WithParamInterface<const char*> {};

TEST_P(PaintModelRequiredKey, AMissingRequiredKeyRefusesTheScreen) {
    const std::string key = GetParam();
    // Without the key: its "<key>" and the value after it.
    std::string body = requiredOptions() + colours() + "<key>fireworksSpriteName</key><string>r.png</string>";
    const std::size_t at = body.find("<key>" + key + "</key>");
    ASSERT_NE(at, std::string::npos);
    // The 5 skips the key's own "<key>", so the search finds the following key. Everything in
    // between, the name and its value, is cut out; for the last key there is no following one and
    // the cut runs to the end.
    const std::size_t valueEnd = body.find("<key>", at + 5);
    body.erase(at, valueEnd == std::string::npos ? std::string::npos : valueEnd - at);
    writeConfiguration(body);
    EXPECT_FALSE(model().hasValidConfiguration());
    EXPECT_TRUE(logged("lacks the key \"" + key + "\"")) << key;
}

// A key that becomes required needs an entry here and a value in the configuration built above, or
// the search for it fails.
INSTANTIATE_TEST_SUITE_P(Keys, PaintModelRequiredKey,
                         testing::Values("brushHighlightIndentX", "brushHighlightIndentY", "shouldSayPackageName",
                                         "shouldPlaySoundsByOrder", "sfxSoundsCount", "hasCamera", "hasGallery",
                                         "hasLastImage", "shouldUseGestures", "fireworksSpriteName"));

TEST_F(PaintModelTest, AnUnreadableOrEmptyConfigurationGivesEmptyListsAndNullGetters) {
    // An empty file, a text that is no property list, and a proper list with options but no
    // colours, textures or categories.
    for (const std::string& text : {std::string(), std::string("not a property list"), plist(requiredOptions())}) {
        // Drops the model made from the previous text, so the next call to model() reads the new
        // file.
        PaintModel::resetForTests();
        writeFile(PaintModel::kConfigurationFile, text);
        const bool valid = model().hasValidConfiguration();
        // Of the three texts the last one alone starts with '<', and it is the one that must be
        // valid. The getters below have to give the same empty results in all three cases.
        EXPECT_EQ(valid, !text.empty() && text[0] == '<') << text;
        EXPECT_EQ(model().getBrushColorsArray()->count(), 0u);
        EXPECT_EQ(model().getTexturesArray()->count(), 0u);
        EXPECT_EQ(model().getBgColorsArray()->count(), 0u);
        EXPECT_EQ(model().getDrawingCategoriesArray()->count(), 0u);
        EXPECT_EQ(model().getCurrentColor(), nullptr);
        EXPECT_EQ(model().getCurrentBrushTexture(), nullptr);
        EXPECT_EQ(model().colorFromColorIndex(0), (engine::Color4B{0, 0, 0, 0}));
        model().setCurrentBrushTextureIndex(0); // no texture: the engine keeps none
        EXPECT_EQ(model().getDefaultPaintEngine()->getTextureFileName(), "");
    }
    EXPECT_TRUE(logged("lacks the key \"brushHighlightIndentX\""));
}

TEST_F(PaintModelTest, BrushModes) {
    writeConfiguration(requiredOptions());
    model().setCurrentBrushMode(kBrushModeSmall);
    EXPECT_EQ(model().getPreviouslySelectedBrushMode(), kBrushModeMedium);
    model().setCurrentBrushMode(kBrushModeSmall); // the same again changes nothing
    EXPECT_EQ(model().getCurrentBrushMode(), kBrushModeSmall);
    // Choosing the current mode again must not store it as the previous one, or the way back to
    // Medium would be lost.
    EXPECT_EQ(model().getPreviouslySelectedBrushMode(), kBrushModeMedium);
    model().setCurrentBrushMode(kBrushModeMedium);
    // From Small to Medium to Bucket: the previous mode follows each real change, so it is Medium
    // again and no longer Small.
    model().setCurrentBrushMode(kBrushModeBucket);
    EXPECT_EQ(model().getCurrentBrushMode(), kBrushModeBucket);
    EXPECT_EQ(model().getPreviouslySelectedBrushMode(), kBrushModeMedium);
}

TEST_F(PaintModelTest, ATextureChoiceReachesTheEngineAndIsAnnouncedEveryTime) {
    writeConfiguration(requiredOptions() + textures());
    // Both texture files must exist, since the engine's file name is compared with what the file
    // lookup finds.
    writePicture("Pintaluma/painter/textures/chalk_texture.png", Picture(8, 8));
    writePicture("Pintaluma/painter/textures/crayon_texture.png", Picture(8, 8));
    int posts = 0;
    // The observer counts in a local variable by reference and is registered under this test
    // object, so it has to be removed before the test returns.
    ASSERT_TRUE(NQS::NotificationCenter::m_sharedInstance.addObserver(
        "paintTextureChangedNotification", this, [&posts](const std::string&, const NQS::NotificationData& data) {
            EXPECT_EQ(data.object, nullptr);
            ++posts;
        }));

    model().setCurrentBrushTextureIndex(1);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(model().getDefaultPaintEngine()->getTextureFileName(),
              NQS::CMService::lookForFile("Pintaluma/painter/textures/chalk_texture.png"));
    // Guards the comparison above, which two empty names would also pass.
    EXPECT_NE(model().getDefaultPaintEngine()->getTextureFileName(), "");
    model().setCurrentBrushTextureIndex(1);
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(model().getPreviousBrushTextureIndex(), 1);
    // The third announcement. It makes 1 the previous index, so restoring goes from 0 back to 1
    // and announces for the fourth time.
    model().setCurrentBrushTextureIndex(0);
    model().restorePreviousBrushTexture();
    EXPECT_EQ(model().getCurrentBrushTextureIndex(), 1);
    EXPECT_EQ(posts, 4);
    NQS::NotificationCenter::m_sharedInstance.removeObserver(this);
}

TEST_F(PaintModelTest, TheMagicColourDriftsInBrushModeAndIsNewAtEveryFill) {
    writeConfiguration(requiredOptions() + colours() + indexes("brushColors", {"0", "1", "2", "3", "4"}));
    srand48(69);
    for (int step = 0; step < 200; ++step) {
        float before[3];
        // Copied because magicColor() points at the model's own numbers, which the next call
        // changes.
        std::copy(model().magicColor(), model().magicColor() + 3, before);
        const engine::Color4B c = model().colorFromColorIndex(step % 2); // magic_wand and fireworks alike
        // The sum of the three parts runs from 0 to 3. Below 0.5, near black, no part may drift
        // down; above 2.5, near white, none may drift up. Parts of 0.1, 0.1 and 0.2 give 0.4 and
        // so require drifts of 0 or more.
        const float sum = model().magicColor()[0] + model().magicColor()[1] + model().magicColor()[2];
        for (int i = 0; i < 3; ++i) {
            const float now = model().magicColor()[i];
            ASSERT_GE(now, 0.0f);
            ASSERT_LE(now, 1.0f);
            // A part moves by at most 0.05 per call; the small extra allows for float rounding.
            ASSERT_LE(std::fabs(now - before[i]), 0.05f + 1e-6f) << "step " << step;
            const float drift = model().magicDrift()[i];
            if (sum < 0.5f) {
                ASSERT_GE(drift, 0.0f);
            }
            if (sum > 2.5f) {
                ASSERT_LE(drift, 0.0f);
            }
        }
        // The byte is cut, not rounded: 0.5 times 255 is 127.5 and gives 127.
        EXPECT_EQ(c.r, static_cast<std::uint8_t>(model().magicColor()[0] * 255));
        EXPECT_EQ(c.a, 255);
    }

    // Bucket mode: each fill draws a fresh colour, three lrand48 draws.
    model().setCurrentBrushMode(kBrushModeBucket);
    for (int fill = 0; fill < 3; ++fill) {
        srand48(100 + fill);
        const long r = lrand48() % 256, g = lrand48() % 256, b = lrand48() % 256;
        // Back to the same seed, so the model's three draws repeat those above, in the order red,
        // green, blue.
        srand48(100 + fill);
        EXPECT_EQ(model().colorFromColorIndex(0),
                  (engine::Color4B{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                   static_cast<std::uint8_t>(b), 255}));
    }

    EXPECT_EQ(model().colorFromColorIndex(2), (engine::Color4B{0, 0, 0, 0})); // eraser
    model().setCurrentCustomBrushColor(engine::Color4B{1, 2, 3, 255});
    EXPECT_EQ(model().colorFromColorIndex(3), (engine::Color4B{1, 2, 3, 255})); // color_brush
    EXPECT_EQ(model().colorFromColorIndex(4), (engine::Color4B{230, 40, 40, 255}));
    // The index counts in brushColors, not in colors. Green is number 5 in colors, but the brush
    // list here has just the entries 0 to 4.
    EXPECT_EQ(model().colorFromColorIndex(5), (engine::Color4B{0, 0, 0, 0})); // no such entry
}

TEST_F(PaintModelTest, TheSampleConfigurationOpensTheScreen) {
    useSampleContent();
    ASSERT_TRUE(model().hasValidConfiguration());
    EXPECT_TRUE(model().hasFireworksBrush());
    // The sample must load without a single line from the model, so a skipped index or a clamped
    // colour in it would fail here.
    EXPECT_FALSE(logged("PaintModel:"));
    // Two calls must give the same engine, since choices made through the model have to reach the
    // one on screen.
    EXPECT_EQ(model().getDefaultPaintEngine(), model().getDefaultPaintEngine());
}
