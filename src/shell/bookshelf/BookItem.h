// One app of the maker's catalogue, and the catalogue as the more-apps shelf
// keeps it. Shared by the bookshelf manager and the house ads.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qvServices {

struct BookItem {
    std::string type; // "banner" for banners
    std::string image;
    std::string marketingImage;
    std::string bundleId;
    std::string appleAppId;
    std::string link;
    std::string externalLink;
    std::string priceTier;
    std::string description;
    std::string appName;
    std::string coverColor;
    std::string localImagePath;
    std::string localMarketingImagePath;

    bool isBanner() const { return type == "banner"; }
};

struct BookShelfStructure {
    std::int32_t shelfVersion = 0;
    std::int32_t bookListVersion = 0;
    std::int32_t baseResolutionWidth = 1024;
    std::int32_t baseResolutionHeight = 768;
    std::string remoteImageFolder; // ends in "/" when set
    std::vector<BookItem*> items;  // owned

    BookShelfStructure() = default;
    ~BookShelfStructure();
    BookShelfStructure(const BookShelfStructure&) = delete;
    BookShelfStructure& operator=(const BookShelfStructure&) = delete;
};

// The book list's columns: CSV header name to column id (1 "type" to 11
// "coverRGB").
const std::map<std::string, int>& bookListColumns();

// Rows of a book list (the first names the columns, in any order; unknown
// names are ignored) into new items appended to out in file order. Fewer
// than three rows fail. A row whose field count differs from the header's
// is logged and skipped, and makes the result a failure.
bool fillBookItems(const std::vector<std::vector<std::string>>& rows, std::vector<BookItem*>& out);

// A file name from a downloaded catalogue or configuration reduced to the
// name after its last "/" or "\": nullopt (nothing may be done with it) when
// that is empty, "." or contains "..", or the name holds a NUL.
std::optional<std::string> checkedBaseName(const std::string& name);

} // namespace qvServices
