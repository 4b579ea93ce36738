// The second edition's item layouts against its configuration, where a slip
// reaches the player: an inventory item that is not a tool of its room and
// category (the grid would place nothing, or the wrong thing), a dress-up
// node on the pet or in a room whose "index" is not the place of its tool in
// the category's panel (a press would put on a different item), and a
// decorations category the footer lists that the room's tools cannot open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string folder() {
    const char* dir = std::getenv("PET_EDITION2_CONTENT_DIR");
    return dir != nullptr ? dir : "content/edition2";
}

std::string read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Tool {
    std::string id, location, category;
};

// The configuration's tools in the file's order (the order the model lists
// a room's tools in, so the order of a category's panel).
std::vector<Tool> tools() {
    const std::string text = read(fs::path(folder()) / "GameModelConfiguration.plist");
    const std::size_t start = text.find("\n\t<key>Tools</key>");
    const std::size_t end = text.find("\n\t<key>", start + 1);
    const std::string section = text.substr(start, end - start);
    std::vector<Tool> out;
    const std::regex entry("\n\t\t<key>([^<]+)</key>");
    const std::regex location("<key>Location</key>\\s*<string>([^<]*)</string>");
    const std::regex category("<key>Category</key>\\s*<string>([^<]*)</string>");
    std::vector<std::pair<std::size_t, std::string>> keys;
    for (auto it = std::sregex_iterator(section.begin(), section.end(), entry); it != std::sregex_iterator(); ++it) {
        keys.emplace_back(static_cast<std::size_t>(it->position()), (*it)[1].str());
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::size_t to = i + 1 < keys.size() ? keys[i + 1].first : section.size();
        const std::string body = section.substr(keys[i].first, to - keys[i].first);
        std::smatch found;
        Tool tool{keys[i].second, "", ""};
        if (std::regex_search(body, found, location)) tool.location = found[1].str();
        if (std::regex_search(body, found, category)) tool.category = found[1].str();
        out.push_back(tool);
    }
    return out;
}

// Each <node ...> element's text up to its first child or its end.
std::vector<std::string> nodes(const std::string& text, const std::string& cls) {
    std::vector<std::string> out;
    const std::regex node("<node class=\"" + cls + "\" id=\"[^\"]*\">([\\s\\S]*?)(?=<node |</node>)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), node); it != std::sregex_iterator(); ++it) {
        out.push_back((*it)[1].str());
    }
    return out;
}

std::string property(const std::string& node, const std::string& name) {
    std::smatch found;
    const std::regex re("name=\"\\$" + name + "\" type=\"[a-z]+\" value=\"([^\"]*)\"");
    return std::regex_search(node, found, re) ? found[1].str() : std::string();
}

TEST(Edition2ItemsContent, EveryInventoryItemIsAToolOfItsRoomAndCategory) {
    const std::vector<Tool> all = tools();
    ASSERT_FALSE(all.empty()) << folder();
    const std::map<std::string, std::string> rooms = {{"dressup", "dressup"},   {"kitchenMarket", "kitchen"},
                                                      {"bedroom", "bedroom"},   {"kitchen", "kitchen"},
                                                      {"bathroom", "bathroom"}, {"livingroom", "livingroom"}};
    for (const auto& [layout, room] : rooms) {
        const fs::path path = fs::path(folder()) / "ccb/CCBs/UI" / ("UI_" + layout + "Inventory.ccbi");
        const std::vector<std::string> items = nodes(read(path), "NQPressableSprite");
        EXPECT_FALSE(items.empty()) << path;
        for (const std::string& item : items) {
            const std::string name = property(item, "name");
            const auto tool = std::find_if(all.begin(), all.end(), [&](const Tool& t) { return t.id == name; });
            ASSERT_NE(tool, all.end()) << layout << ": " << name;
            EXPECT_EQ(tool->location, room) << name;
            EXPECT_EQ(tool->category, property(item, "categoryId")) << name;
            EXPECT_FALSE(property(item, "menuHandler").empty()) << name;
        }
    }
}

TEST(Edition2ItemsContent, EveryDressUpNodesIndexIsItsToolsPlaceInTheCategorysPanel) {
    const std::vector<Tool> all = tools();
    int checked = 0;
    for (const char* layout :
         {"ccb/CCBs/Toviks/tovik1.ccbi", "ccb/CCBs/Toviks/tovik2.ccbi", "ccb/CCBs/Toviks/tovik3.ccbi",
          "ccb/CCBs/Scenes/bedroomBackground.ccbi", "ccb/CCBs/Scenes/kitchenBackground.ccbi"}) {
        for (const std::string& node : nodes(read(fs::path(folder()) / layout), "NQDressUpSprite")) {
            const std::string id = property(node, "toolId");
            const std::string category = property(node, "dressupCategory");
            const auto tool = std::find_if(all.begin(), all.end(), [&](const Tool& t) { return t.id == id; });
            ASSERT_NE(tool, all.end()) << layout << ": " << id;
            EXPECT_EQ(tool->category, category) << layout << ": " << id;
            // The panel lists the room's tools of the category in order; its
            // one-cell template makes the n-th item's cell index n + 1.
            int place = 1;
            for (const Tool& other : all) {
                if (other.id == id) break;
                if (other.location == tool->location && other.category == category) ++place;
            }
            EXPECT_EQ(property(node, "index"), std::to_string(place)) << layout << ": " << id;
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

TEST(Edition2ItemsContent, EveryDecorationCategoryTheFooterListsHasToolsAndAButtonInTheRoom) {
    const std::vector<Tool> all = tools();
    const std::string footer = read(fs::path(folder()) / "ccb/CCBs/UI/UI_footer.ccbi");
    const std::regex listing("name=\"\\$categories\\.([a-zA-Z]+)\" type=\"string\" value=\"([^\"]*)\"");
    int rooms = 0;
    for (auto it = std::sregex_iterator(footer.begin(), footer.end(), listing); it != std::sregex_iterator(); ++it) {
        const std::string room = (*it)[1].str();
        const std::string roomTools = read(fs::path(folder()) / "ccb/CCBs/UI" / ("UI_" + room + "Tools.ccbi"));
        EXPECT_NE(roomTools.find("value=\"" + room + ".items\""), std::string::npos) << room << " has no items panel";
        std::stringstream list((*it)[2].str());
        for (std::string category; std::getline(list, category, ',');) {
            EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                                    [&](const Tool& t) { return t.location == room && t.category == category; }))
                << room << ": " << category;
            EXPECT_NE(roomTools.find("name=\"$categoryId\" type=\"string\" value=\"" + category + "\""),
                      std::string::npos)
                << room << ": no button for " << category;
        }
        ++rooms;
    }
    EXPECT_GT(rooms, 0);
}

} // namespace
