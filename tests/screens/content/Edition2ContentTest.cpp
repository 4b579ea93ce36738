// The second edition's content folder against its own configuration: every
// tool, need, category and room a layout names is one the pet model and the
// screen know (the model ends the program on an unknown tool, need or
// category), and every lazy tool names its need (without one it asks for
// "Love", which this edition has not).
#include "screens/edition2/MoplinTovikViewController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The environment variable takes precedence. The fallback is relative, so it depends on the
// directory the test is run from.
std::string folder() {
    const char* dir = std::getenv("PET_EDITION2_CONTENT_DIR");
    return dir != nullptr ? dir : "content/edition2";
}

// A file that cannot be opened gives an empty string and no error, so callers have to check that
// they found something.
std::string read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of a top-level section of the configuration ("\t<key>name</key>"
// to the next top-level key).
std::string section(const std::string& config, const std::string& name) {
    // The line break and the single tab are part of the search text, so a key of the same name
    // nested deeper, with more tabs before it, is not taken for the section.
    const std::string head = "\n\t<key>" + name + "</key>";
    const std::size_t start = config.find(head);
    if (start == std::string::npos) return {};
    // The search starts behind the section's own key, which would otherwise be found again. The
    // last section has no key after it and runs to the end of the text.
    const std::size_t end = config.find("\n\t<key>", start + head.size());
    return config.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Collects the first capture group of each match, so a pattern must contain one. Being a set, the
// result holds an id once however often a layout repeats it.
std::set<std::string> matches(const std::string& text, const std::string& pattern) {
    std::set<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
        found.insert((*it)[1].str());
    }
    return found;
}

struct Configuration {
    std::set<std::string> tools, needs, categories;
};

Configuration configuration() {
    const std::string text = read(std::filesystem::path(folder()) / "GameModelConfiguration.plist");
    const std::string tools = section(text, "Tools");
    // Ids are the keys exactly two tabs deep: a third tab would stand where the pattern wants
    // <key>, so the properties of a tool are not taken for tools. The category pattern allows
    // white space, line breaks included, between key and value.
    return {matches(tools, "\n\t\t<key>([^<]+)</key>"), matches(section(text, "Needs"), "\n\t\t<key>([^<]+)</key>"),
            matches(tools, "<key>Category</key>\\s*<string>([^<]+)</string>")};
}

TEST(Edition2Content, EveryIdTheLayoutsNameIsConfiguredAndEveryLazyToolNamesItsNeed) {
    const Configuration config = configuration();
    // Stops here when the configuration could not be read; otherwise every tool in the layouts
    // would be reported as unknown.
    ASSERT_FALSE(config.tools.empty()) << folder();
    EXPECT_EQ(config.needs, (std::set<std::string>{"Energy", "Fun", "Hunger", "Hygiene"}));
    std::set<std::string> rooms;
    for (const LocationsHelper::LocationInfo& room : MoplinTovikViewController::rooms()) rooms.insert(room.name);

    // The class may have any word characters between NQ and Tool, Lazy among them. The body is
    // matched with [\s\S] because a dot does not match line breaks, and as briefly as possible, so
    // it ends at the first closing tag.
    const std::regex toolNode("<node class=\"(NQ\\w*Tool(?:Sprite|Node))\" id=\"[^\"]*\">([\\s\\S]*?)</node>");
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(folder()) / "ccb")) {
        if (entry.path().extension() != ".ccbi") continue;
        ++layouts;
        const std::string text = read(entry.path());
        SCOPED_TRACE(entry.path().string());
        // Works node by node, so that a lazy tool's need is looked for beside its own tool id and
        // not somewhere else in the layout.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), toolNode); it != std::sregex_iterator(); ++it) {
            const std::string cls = (*it)[1].str();
            const std::string body = (*it)[2].str();
            for (const std::string& tool : matches(body, "\"\\$toolId\" type=\"string\" value=\"([^\"]+)\"")) {
                EXPECT_EQ(config.tools.count(tool), 1u) << tool;
                if (cls.find("Lazy") != std::string::npos) {
                    EXPECT_NE(body.find("\"$needId\""), std::string::npos) << tool;
                }
            }
        }
        for (const std::string& tool : matches(text, "\"\\$toolButtonId\" type=\"string\" value=\"([^\"]+)\"")) {
            // needBar is used as a button id without being a tool, so it is exempt from the
            // lookup.
            if (tool != "needBar") {
                EXPECT_EQ(config.tools.count(tool), 1u) << tool;
            }
        }
        for (const std::string& need : matches(text, "\"\\$needId\" type=\"string\" value=\"([^\"]+)\"")) {
            EXPECT_EQ(config.needs.count(need), 1u) << need;
        }
        for (const std::string& category : matches(text, "\"\\$dressupCategory\" type=\"string\" value=\"([^\"]+)\"")) {
            EXPECT_EQ(config.categories.count(category), 1u) << category;
        }
        for (const std::string& room : matches(text, "\"\\$location\" type=\"string\" value=\"([^\"]+)\"")) {
            EXPECT_EQ(rooms.count(room), 1u) << room;
        }
    }
    // Without this, a folder with no layouts in it would pass, since nothing would have been
    // compared.
    EXPECT_GT(layouts, 30);
}

TEST(Edition2Content, TheAwardsListHasACellAndARowForEachAwardTheScreenLists) {
    // An award without a row shows its stars over nothing; one without a cell
    // is not shown at all.
    const std::filesystem::path dialogs = std::filesystem::path(folder()) / "ccb/CCBs/UI/dialogs";
    const std::string list = read(dialogs / "awards.ccbi");
    const std::string rows = read(dialogs / "awards/awardRows.ccbi");
    const std::vector<std::string>& awards = MoplinTovikViewController::awards();
    EXPECT_EQ(awards.size(), 9u);
    // Cells are counted by their distinct ids, the word cell followed by digits.
    EXPECT_EQ(matches(list, "<node class=\"NQNode\" id=\"(cell\\d+)\">").size(), awards.size());
    const std::set<std::string> named = matches(rows, "\"\\$name\" type=\"string\" value=\"([^\"]+)\"");
    // Compared as sets, so the order of the rows is free, but a row for an award that the screen
    // does not list fails just like a missing one.
    EXPECT_EQ(named, std::set<std::string>(awards.begin(), awards.end()));
}

} // namespace
