// The README's first command, a first play: the splash, the cover and the
// intro as a player sees them (each equal to its committed reference), the
// probes where the hidden intro and store buttons would be, and the back key
// on the cover and in the intro.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class CoverRun : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pet-cover-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }

    // The host's text transcript, one line each; status in *status.
    std::vector<std::string> run(int* status, const std::string& steps = "") {
        std::string script = std::string(PET_DEFAULT_CONTENT_DIR) + "/scripts/first-day.txt";
        if (!steps.empty()) {
            script = m_dir + "/script.txt";
            std::ofstream(script) << steps;
        }
        const std::string command = std::string(PET_HOST_BINARY) + " --state '" + m_dir + "/state' --content '" +
                                    PET_DEFAULT_CONTENT_DIR + "' --script '" + script + "' --fresh 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string text;
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        const int raw = pclose(pipe);
        *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::string m_dir;
};

bool has(const std::string& line, const std::string& fragment) { return line.find(fragment) != std::string::npos; }

TEST_F(CoverRun, AFirstPlayShowsTheCoverAndTheIntroAndTheBackKeyClosesIt) {
    int status = 0;
    std::vector<std::string> lines = run(&status);
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    ASSERT_EQ(status, 0) << all;
    // Up to the intro's skip into the pet screen (the next test's part).
    const auto skip = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& line) { return has(line, "step         touch skipIntro"); });
    ASSERT_NE(skip, lines.end()) << all;
    lines.erase(skip, lines.end());

    for (const char* picture : {"splash.png", "cover.png", "intro.png"}) {
        SCOPED_TRACE(picture);
        const std::string reference = readFile(std::string(PET_HOST_REFERENCES) + "/" + picture);
        ASSERT_FALSE(reference.empty());
        EXPECT_TRUE(readFile(m_dir + "/state/" + picture) == reference) << "differs from tests/host/references";
    }

    std::vector<std::string> pixels;
    int enters = 0;
    for (const std::string& line : lines) {
        if (has(line, "] pixel ")) pixels.push_back(line.substr(line.rfind("pixel ") + 6));
        if (has(line, "notification coverPage.enter")) ++enters;
    }
    EXPECT_EQ(enters, 1);
    // The start button's face, then the background where the flattened intro
    // button and the hidden store button would be.
    ASSERT_GE(pixels.size(), 3u) << all;
    EXPECT_EQ(pixels[0], "384 369: 255 255 255 255");
    EXPECT_EQ(pixels[1], "599 164: 120 179 90 255");
    EXPECT_EQ(pixels[2], "699 72: 120 171 90 255");

    // The reactions between each back step and the next back step.
    std::vector<int> reactions;
    for (const std::string& line : lines) {
        const std::string step = "step         back";
        if (line.size() >= step.size() && line.compare(line.size() - step.size(), step.size(), step) == 0)
            reactions.push_back(0);
        if (!reactions.empty() && has(line, "backButtonReaction backButtonOperation=closePopUps")) ++reactions.back();
        if (!reactions.empty() && has(line, "backButtonReaction") && !has(line, "closePopUps")) reactions.back() += 100;
    }
    EXPECT_EQ(reactions, (std::vector<int>{0, 1, 1}))
        << "the cover's back is the Java side's; in the intro it closes it";
    int introStarts = 0;
    for (const std::string& line : lines) introStarts += has(line, "notification intro.start") ? 1 : 0;
    EXPECT_EQ(introStarts, 3) << "start opens the intro again after back closed it, and once more to skip it";
}

// The same run goes on into the pet screen: the kitchen with the pet, the
// bottle fed by a drag, the next room, a reminder's room, the back key to the
// cover (now with its intro and store buttons), the store and the back key
// closing it.
TEST_F(CoverRun, TheFirstDayPlaysThePetScreenFromTheKitchenBackToTheCoversStore) {
    int status = 0;
    const std::vector<std::string> lines = run(&status);
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    ASSERT_EQ(status, 0) << all;
    const auto at = [&](const std::string& fragment, std::size_t from = 0) {
        for (std::size_t i = from; i < lines.size(); ++i)
            if (has(lines[i], fragment)) return i;
        return lines.size();
    };
    const std::size_t kitchen = at("scene        the screen kitchen runs");
    ASSERT_LT(kitchen, lines.size()) << all;
    // The pet, the kitchen's wall, the bottle.
    EXPECT_LT(at("pixel 384 440: 250 170 200 255", kitchen), lines.size());
    EXPECT_LT(at("pixel 300 780: 250 230 170 255", kitchen), lines.size());
    EXPECT_LT(at("pixel 230 60: 255 255 255 255", kitchen), lines.size());

    const std::size_t drag = at("step         drag Bottle mouth", kitchen);
    std::size_t next = drag;
    for (const char* fed : {"notification Bottle.toolpickedup", "notification Bottle.enter ",
                            "notification Bottle.visit ", "notification tool.consumed", "needs: Hunger 75"}) {
        next = at(fed, next);
        EXPECT_LT(next, lines.size()) << fed << " after the drag, in order";
    }
    const std::size_t bathroom = at("notification bathroom.enter", drag);
    EXPECT_LT(bathroom, lines.size());
    const std::size_t reminder = at("step         reminder bedroom");
    const std::size_t bedroom = at("notification bedroom.enter", reminder);
    EXPECT_LT(bedroom, lines.size());
    // The move is asked for at once; the room is entered once its layers are in.
    EXPECT_LT(at("Opened_On_Local_Notification Location_Name=bedroom", reminder), bedroom);
    const std::size_t cover = at("scene        the screen coverPage runs", bedroom);
    EXPECT_LT(cover, lines.size()) << "the back key returns to the cover";
    EXPECT_LT(at("eventName=InApp_Dialog_Opened", cover), lines.size());
    for (const char* picture :
         {"kitchen.png", "bathroom.png", "bedroom.png", "cover-later.png", "store.png", "store-closed.png"})
        EXPECT_FALSE(readFile(m_dir + "/state/" + picture).empty()) << picture;

    // The back key closes the store by its closing timeline: the first pack
    // is gone from under the probe and the start button is free again.
    const std::size_t open = at("pixel 384 540:", cover);
    ASSERT_LT(open, lines.size());
    EXPECT_TRUE(has(lines[open], ": 90 190 100 255")) << "the first pack: " << lines[open];
    const std::size_t back = at("step         back", open);
    ASSERT_LT(back, lines.size());
    const std::size_t closing = at("notification dialogStoreClose.start", at("notification closeAllDialogs", back));
    ASSERT_LT(closing, lines.size()) << "the store's closing timeline on the back key";
    EXPECT_TRUE(has(lines[closing], "layerName=InAppStore")) << lines[closing];
    const std::size_t closed = at("pixel 384 540:", back);
    ASSERT_LT(closed, lines.size());
    EXPECT_FALSE(has(lines[closed], ": 90 190 100 255")) << "the store stays: " << lines[closed];
    const std::size_t start = at("pixel 384 369:", closed);
    ASSERT_LT(start, lines.size());
    EXPECT_TRUE(has(lines[start], ": 255 255 255 255")) << "the start button's face: " << lines[start];
}

TEST_F(CoverRun, MoreAppsCanBeTouchedOnlyOnceTheShelfIsReady) {
    int status = 0;
    std::vector<std::string> lines = run(&status, "wait 1.2\ntouch moreApps\n");
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    EXPECT_EQ(status, 0) << all;
    EXPECT_NE(all.find("touch: no visible node named moreApps"), std::string::npos)
        << "hidden until the shelf is ready: refused\n"
        << all;

    lines = run(&status, "user-data zorbMoreAppsReady yes\nwait 2.2\ntouch moreApps\n"
                         "drag startApp startTutorial startApp\nrub startApp info 2\n");
    all.clear();
    for (const std::string& line : lines) all += line + "\n";
    ASSERT_EQ(status, 0) << all;
    int moreAppsPressed = 0;
    for (const std::string& line : lines) moreAppsPressed += has(line, "notification moreApps.pressed") ? 1 : 0;
    EXPECT_EQ(moreAppsPressed, 1) << all;
}

} // namespace
