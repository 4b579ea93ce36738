// The host's painting script: the screen opened by name over the cover, a
// page from the page picker, three regions filled and a stroke, a
// background picture framed in the editor, fireworks, a save, and the
// screen closed and opened again on the same painting.
#include "ContentScriptRun.h"

#include <engine/Image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using hostrun::has;

class PaintRun : public hostrun::ScriptSuite<PaintRun> {
public:
    static constexpr const char* kScript = "paint.txt";
    static constexpr const char* kTag = "paint";
};

// The probes inside the fish's body, its tail and its fin, on the page
// around it and on the body's outline.
const std::vector<std::string> kProbes{"300 480", "690 470", "384 309", "84 898", "339 778"};

// The colour of the first probe of point from line `from` on.
std::vector<int> colourOf(const std::string& text) {
    std::istringstream in(text.substr(text.find(':', text.find("pixel ")) + 1));
    std::vector<int> rgba(4, -1);
    for (int& c : rgba) in >> c;
    return rgba;
}

bool near(const std::vector<int>& a, const std::vector<int>& b, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

// A picture's RGBA at a window point (y up); empty when it does not read.
struct Picture {
    engine::Image* image = nullptr;
    explicit Picture(const std::string& path) {
        image = new engine::Image();
        if (!image->initWithImageFile(path)) {
            image->release();
            image = nullptr;
        }
    }
    ~Picture() {
        if (image != nullptr) image->release();
    }
    std::vector<int> at(int x, int y) const {
        const int row = image->getHeight() - 1 - y;
        const std::uint8_t* p =
            &image->getData()[(static_cast<std::size_t>(row) * image->getWidth() + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

} // namespace

TEST_F(PaintRun, APagePaintedAPictureBehindFireworksASaveAndTheSamePaintingReopened) {
    ASSERT_EQ(s_run.status, 0) << all();
    EXPECT_EQ(count("refused"), 0) << all();
    const int open = find("layer        layer pintaluma opened");
    ASSERT_GE(open, 0) << all();

    // Three regions in three colours, the outline black.
    const int filled = find("step         screenshot paint-filled.png", open);
    ASSERT_GT(filled, open);
    auto probe = [&](const std::string& point, int from) { return colourOf(line(find("pixel " + point + ":", from))); };
    EXPECT_TRUE(near(probe(kProbes[0], filled), {230, 40, 40}, 8)) << "the body is red";
    EXPECT_TRUE(near(probe(kProbes[1], filled), {250, 210, 40}, 8)) << "the tail is yellow";
    EXPECT_TRUE(near(probe(kProbes[2], filled), {50, 90, 210}, 8)) << "the fin is blue";
    EXPECT_TRUE(near(probe(kProbes[3], filled), {255, 255, 255}, 4)) << "the page around is white";
    EXPECT_TRUE(near(probe(kProbes[4], filled), {0, 0, 0}, 40)) << "the outline stays black";

    // The gallery's picture behind the page: its sky where nothing is painted.
    const int background = find("step         screenshot paint-background.png", filled);
    ASSERT_GT(background, filled);
    EXPECT_TRUE(near(probe(kProbes[3], background), {150, 200, 245}, 8)) << line(find("pixel 84 898:", background));

    // The gallery store: the picture the save wrote, the painting without
    // the bar, as the screen showed it after the flash above the bar.
    const int stored = find("EmailComposerService.saveToPhotoGallery(", background);
    ASSERT_GT(stored, background) << all();
    const std::string& call = line(stored);
    const std::string path = call.substr(call.find('(') + 1, call.rfind(')') - call.find('(') - 1);
    Picture jpeg(path);
    Picture shown(s_run.dir + "/state/paint-saved.png");
    ASSERT_NE(jpeg.image, nullptr) << path;
    ASSERT_NE(shown.image, nullptr);
    ASSERT_EQ(jpeg.image->getWidth(), 768);
    ASSERT_EQ(jpeg.image->getHeight(), 1024);
    int differing = 0, compared = 0;
    for (int y = 240; y < 1024; y += 37)
        for (int x = 5; x < 768; x += 41, ++compared) differing += !near(jpeg.at(x, y), shown.at(x, y), 24);
    EXPECT_LE(differing, compared / 20) << "of " << compared << " points";
    // Where the save button is on screen, the stored picture has the
    // painting: the colour of the page's surroundings.
    EXPECT_TRUE(near(jpeg.at(480, 45), jpeg.at(84, 898), 24));
    EXPECT_FALSE(near(shown.at(480, 45), shown.at(84, 898), 24));

    // Closed and opened again: the same painting.
    const int closed = find("layer        layer pintaluma closed", stored);
    ASSERT_GT(closed, stored);
    const int reopened = find("layer        layer pintaluma opened", closed);
    ASSERT_GT(reopened, closed);
    for (const std::string& point : kProbes) {
        const int before = findBefore("pixel " + point + ":", closed);
        const int after = find("pixel " + point + ":", reopened);
        ASSERT_GT(before, stored);
        ASSERT_GT(after, reopened);
        EXPECT_EQ(colourOf(line(after)), colourOf(line(before))) << point;
    }
    for (const char* shot :
         {"paint-open.png", "paint-pages.png", "paint-filled.png", "paint-editor.png", "paint-background.png",
          "paint-rockets.png", "paint-rocket-burst.png", "paint-saved.png", "paint-reopened.png"})
        EXPECT_TRUE(exists(shot)) << shot;
}

TEST_F(PaintRun, ASecondRunIsTheSameFromTheLayerStepOn) {
    const hostrun::ScriptRun again = hostrun::ScriptRun::of(kScript, kTag);
    std::system(("rm -rf '" + again.dir + "'").c_str());
    ASSERT_EQ(again.status, 0);
    // The transcript from the layer step on, the run's own folders left out.
    const std::regex files("/tmp/pet-files-[0-9]+-[0-9]+");
    auto from = [&](const hostrun::ScriptRun& run) {
        std::string text;
        bool on = false;
        for (std::string l : run.lines) {
            on = on || has(l, "step         layer pintaluma");
            for (std::size_t at; (at = l.find(run.dir)) != std::string::npos;) l.replace(at, run.dir.size(), "<run>");
            if (on) text += std::regex_replace(l, files, "<files>") + "\n";
        }
        return text;
    };
    ASSERT_FALSE(from(s_run).empty());
    EXPECT_EQ(from(again), from(s_run));
}
