/*
 * Builds a temporary vector of BookItem objects from one of two sources and hands it to the house
 * ads service. createBooksList tries the JSON configuration first, and reads the CSV book list
 * when initFromAppshelf answers false. Both paths own the items they build and delete them after
 * the hand-over, which is sound because setBookList keeps copies. A source that fails never
 * reaches setBookList.
 */
#include "shell/houseads/HouseAdsServiceWrapper.h"

#include "core/log/qvLog.h"
#include "core/utils/CsvParser.h"
#include "core/utils/TextNesting.h"
#include "nqs/services/CMService.h"
#include "shell/appshelf/AppshelfService.h"
#include "shell/houseads/HouseAdsService.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <memory>
#include <sstream>

namespace qvServices {

namespace {

// A missing key gives an empty string instead of an error, so an entry without "appUrl", for
// example, still becomes an item with an empty link.
std::string member(const boost::property_tree::ptree& entry, const char* key) {
    const auto value = entry.get_optional<std::string>(key);
    return value ? *value : std::string();
}

// The vector is emptied after the deletes so that it holds no dangling pointers.
void deleteAll(std::vector<BookItem*>& items) {
    for (BookItem* item : items) delete item;
    items.clear();
}

} // namespace

HouseAdsServiceWrapper* HouseAdsServiceWrapper::getInstance() {
    static HouseAdsServiceWrapper* const wrapper = new HouseAdsServiceWrapper; // never destroyed
    return wrapper;
}

HouseAdsServiceWrapper::HouseAdsServiceWrapper() : m_columns(bookListColumns()) {}

bool HouseAdsServiceWrapper::initFromAppshelf() {
    const std::string text = AppshelfService::instance()->getHouseAdsConfiguration();
    if (text.empty()) return false;
    // The JSON reader descends one call per level on the GL thread's stack.
    const std::string refused =
        qvUtils::limitsExceeded(text, qvUtils::TextFormat::json, qvUtils::kDownloadedConfigurationLimits);
    if (!refused.empty()) {
        qvLog(QvLogLevel::Error, "QV",
              "HouseAdsServiceWrapper::initFromAppshelf refused the house-ads configuration: %s; the list is kept",
              refused.c_str());
        return false;
    }
    boost::property_tree::ptree tree;
    try {
        std::istringstream input(text);
        boost::property_tree::read_json(input, tree);
    } catch (const boost::property_tree::ptree_error& error) {
        qvPrint(QvLogLevel::Error, "QV", "HouseAdsServiceWrapper::initFromAppshelf %s", error.what());
        return false;
    }
    // Refers into tree without copying, so tree must outlive the loop below. An "apps" that is
    // present but empty passes this test: the service then gets an empty list, the answer is true,
    // and the CSV is not read.
    const auto apps = tree.get_child_optional("apps");
    if (!apps) {
        qvLog(QvLogLevel::Error, "QV", "HouseAdsServiceWrapper::initFromAppshelf: no \"apps\"");
        return false;
    }
    std::vector<BookItem*> items;
    // Elements of a JSON array have empty keys in a property tree, so the entry itself is all that
    // is read.
    for (const auto& child : *apps) {
        const boost::property_tree::ptree& entry = child.second;
        // Held by the unique_ptr while its strings are filled, so an exception there frees the
        // item; release() then passes it to the vector, which deleteAll empties.
        auto item = std::make_unique<BookItem>();
        item->type = "icon";
        item->image = member(entry, "inHouseThumbnail");
        item->bundleId = member(entry, "bundleId");
        item->appleAppId = member(entry, "applicationId");
        item->link = member(entry, "appUrl");
        item->appName = member(entry, "applicationName");
        item->description = member(entry, "description");
        items.push_back(item.release());
    }
    HouseAdsService::getInstance()->setBookList(items);
    deleteAll(items);
    return true;
}

bool HouseAdsServiceWrapper::fillBooksData(const std::vector<std::vector<std::string>>& rows,
                                           std::vector<BookItem*>& list) {
    return fillBookItems(rows, list);
}

void HouseAdsServiceWrapper::createBooksList() {
    if (initFromAppshelf()) return;
    std::vector<BookItem*> items;
    bool filled = false;
    const std::string path = NQS::CMService::lookForFile("platform/bookshelf/BookList.csv");
    if (!path.empty()) {
        std::vector<std::vector<std::string>> rows;
        qvUtils::CCsvParser().parse(path, rows, ',');
        filled = fillBooksData(rows, items);
    }
    // filled is still false when the file was not found. The items are deleted in either case, so
    // rows appended before a refusal do not leak.
    if (filled)
        HouseAdsService::getInstance()->setBookList(items);
    else
        qvLog(QvLogLevel::Error, "QV", "HouseAdsServiceWrapper::createBooksList Failed.");
    deleteAll(items);
}

} // namespace qvServices
