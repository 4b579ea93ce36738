#include "Host.h"
#include "Script.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

TEST(HostScript, ParsesStepsSkippingCommentsAndBlankLines) {
    std::vector<host::Step> steps;
    host::ScriptError error;
    ASSERT_TRUE(
        host::parseScript("# a first day\n\nconsume \"Milk Bottle\"  # feed\nadvance 1h30m\nstatus\n", &steps, &error));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].verb, "consume");
    EXPECT_EQ(steps[0].args, std::vector<std::string>{"Milk Bottle"});
    EXPECT_EQ(steps[1].args, std::vector<std::string>{"1h30m"});
    EXPECT_EQ(steps[2].line, 5);
}

TEST(HostScript, BadLinesAreNamed) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    } cases[] = {
        {"status\nfly away\n", 2, "unknown step 'fly'"},
        {"consume\n", 1, "expected: consume <tool>"},
        {"click twice\n", 1, "expected: click"},
        {"\n\nadvance 3x\n", 3, "bad duration '3x'"},
        {"buy \"Soap\n", 1, "unterminated quote"},
        {"terminate\n# relaunch?\nstatus\n", 3, "nothing can follow terminate (line 1)"},
    };
    for (const Case& c : cases) {
        std::vector<host::Step> steps;
        host::ScriptError error;
        EXPECT_FALSE(host::parseScript(c.script, &steps, &error)) << c.script;
        EXPECT_EQ(error.line, c.line) << c.script;
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    }
}

// The help is the table: every verb shows its words and its help, and a
// script may use each verb at the counts of words its entry gives.
TEST(HostScript, TheHelpListsEveryVerbTheParserAccepts) {
    std::string help = host::verbsHelp();
    for (const host::Verb& verb : host::verbs()) {
        ASSERT_NE(verb.run, nullptr) << verb.name;
        EXPECT_NE(help.find("  " + verb.usage() + " "), std::string::npos) << verb.name;
        EXPECT_NE(help.find(verb.help), std::string::npos) << verb.name;
        // A word for each of the verb's words: the first of its choices
        // ("show|collect"), the word itself for a bracketed keyword
        // ("[tutorial]"), a number for a point, a time in seconds, a tag, a
        // level, a finger or coins, else a duration, which the other verbs'
        // words accept.
        std::vector<std::string> words;
        std::istringstream given(verb.arguments);
        for (std::string part; given >> part;) {
            static const std::set<std::string> numbers{"<x>",     "<y>",      "<z>",    "<scale>",   "<x1>",
                                                       "<y1>",    "<x2>",     "<y2>",   "<seconds>", "<tag>",
                                                       "<level>", "[finger]", "<coins>"};
            // A bracketed choice ("[completed|cancelled|failed]") is a choice.
            if (part.front() == '[' && part.back() == ']' && part.find('|') != std::string::npos)
                part = part.substr(1, part.size() - 2);
            if (part.find('|') != std::string::npos) {
                words.push_back(part.substr(0, part.find('|')));
            } else if (numbers.count(part)) {
                words.push_back("1");
            } else if (part.front() == '[' && part.back() == ']') {
                words.push_back(part.substr(1, part.size() - 2));
            } else {
                words.push_back("1h");
            }
        }
        for (size_t count : {verb.minArgs, verb.maxArgs}) {
            std::string line = verb.name;
            for (size_t i = 0; i < count; ++i) {
                line += " " + (i < words.size() ? words[i] : words.back());
            }
            std::vector<host::Step> steps;
            host::ScriptError error;
            EXPECT_TRUE(host::parseScript(line + "\n", &steps, &error)) << line << ": " << error.message;
        }
    }
    EXPECT_NE(host::usage().find(help.substr(0, help.size() - 1)), std::string::npos);
}

TEST(HostScript, Durations) {
    struct Case {
        const char* text;
        double seconds;
    } valid[] = {{"90s", 90}, {"15m", 900}, {"3h", 10800}, {"2d", 172800}, {"1h30m", 5400}, {"0.5s", 0.5}};
    for (const Case& c : valid) {
        EXPECT_EQ(host::parseDuration(c.text), c.seconds) << c.text;
    }
    for (const char* bad : {"", "3", "h", "3hh", "-1h", "1.2.3s"}) {
        EXPECT_FALSE(host::parseDuration(bad).has_value()) << bad;
    }
}

} // namespace
