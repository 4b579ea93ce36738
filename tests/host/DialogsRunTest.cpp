// The dialogs script: on a later day the daily bonus shows every day's coins
// with the day reached ringed, and collecting it sends its coins flying.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class DialogsRun : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pet-dialogs-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }

    std::vector<std::string> run(int* status) {
        const std::string content = PET_DEFAULT_CONTENT_DIR;
        const std::string command = std::string(PET_HOST_BINARY) + " --state '" + m_dir + "/state' --content '" +
                                    content + "' --script '" + content + "/scripts/dialogs.txt' --fresh 2>&1";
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
    bool exists(const std::string& name) const {
        struct stat info {};
        return stat((m_dir + "/state/" + name).c_str(), &info) == 0 && info.st_size > 0;
    }

    std::string m_dir;
};

bool has(const std::string& line, const std::string& fragment) { return line.find(fragment) != std::string::npos; }

int count(const std::vector<std::string>& lines, const std::string& fragment) {
    int found = 0;
    for (const std::string& line : lines) found += has(line, fragment) ? 1 : 0;
    return found;
}

TEST_F(DialogsRun, TheDailyBonusOfALaterDayShowsItsDaysAndPaysItsCoins) {
    int status = 0;
    const std::vector<std::string> lines = run(&status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count(lines, "notification dailyBonus.show1 "), 1);
    EXPECT_EQ(count(lines, "eventName=Daily_Bonus_Received Day_Number=1"), 1);
    EXPECT_EQ(count(lines, "bonusDialogClose.end"), 1);
    EXPECT_EQ(count(lines, "CreateInfluence"), 4) << "day 1's 20 coins in chunks of 5";
    EXPECT_EQ(count(lines, "ApplyInfluence influenceeId=currency influenceValue=5"), 4) << "and all of them land";
    EXPECT_EQ(count(lines, "coins 220;"), 1) << "200 and the bonus";
    // The ring of the day reached, and none round the second day.
    EXPECT_EQ(count(lines, "pixel 234 764: 255 220 60 255"), 1);
    EXPECT_EQ(count(lines, "pixel 384 764: 250 235 210 255"), 1);
    EXPECT_EQ(count(lines, "refused"), 0);
    EXPECT_TRUE(exists("daily-bonus.png"));
    EXPECT_TRUE(exists("bonus-paid.png"));
}

} // namespace
