#include "shell/bookshelf/BookItem.h"

#include "core/log/qvLog.h"

namespace qvServices {

BookShelfStructure::~BookShelfStructure() {
    for (BookItem* item : items) delete item;
}

const std::map<std::string, int>& bookListColumns() {
    static const std::map<std::string, int> columns = {
        {"type", 1}, {"image", 2},     {"appName", 3},      {"marketingImage", 4}, {"bundleID", 5},  {"appleAppID", 6},
        {"link", 7}, {"priceTier", 8}, {"externalLink", 9}, {"description", 10},   {"coverRGB", 11},
    };
    return columns;
}

namespace {

void setField(BookItem& item, int column, const std::string& value) {
    switch (column) {
    case 1:
        item.type = value;
        break;
    case 2:
        item.image = value;
        break;
    case 3:
        item.appName = value;
        break;
    case 4:
        item.marketingImage = value;
        break;
    case 5:
        item.bundleId = value;
        break;
    case 6:
        item.appleAppId = value;
        break;
    case 7:
        item.link = value;
        break;
    case 8:
        item.priceTier = value;
        break;
    case 9:
        item.externalLink = value;
        break;
    case 10:
        item.description = value;
        break;
    case 11:
        item.coverColor = value;
        break;
    default:
        break;
    }
}

} // namespace

bool fillBookItems(const std::vector<std::vector<std::string>>& rows, std::vector<BookItem*>& out) {
    if (rows.size() < 3) return false;
    const auto& columns = bookListColumns();
    std::map<std::size_t, int> columnOfField;
    for (std::size_t i = 0; i < rows[0].size(); ++i) {
        auto found = columns.find(rows[0][i]);
        if (found != columns.end()) columnOfField[i] = found->second;
    }
    bool complete = true;
    for (std::size_t line = 1; line < rows.size(); ++line) {
        const std::vector<std::string>& row = rows[line];
        if (row.size() != rows[0].size()) {
            qvLog(QvLogLevel::Error, "QV",
                  "CBookshelfMgr::fillBooksToBookShelfStructure: line %d is does not have all parameters, ignoring "
                  "line.",
                  static_cast<int>(line));
            complete = false;
            continue;
        }
        auto* item = new BookItem;
        for (const auto& [field, column] : columnOfField) setField(*item, column, row[field]);
        out.push_back(item);
    }
    return complete;
}

std::optional<std::string> checkedBaseName(const std::string& name) {
    if (name.find('\0') != std::string::npos) return std::nullopt;
    const std::size_t cut = name.find_last_of("/\\");
    std::string base = cut == std::string::npos ? name : name.substr(cut + 1);
    if (base.empty() || base == "." || base.find("..") != std::string::npos) return std::nullopt;
    return base;
}

} // namespace qvServices
