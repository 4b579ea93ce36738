// Where the house ads' list of apps comes from: the publishing platform's
// house-ads configuration (a JSON text), else the app's own book list. The
// list is handed to HouseAdsService::setBookList only when it was read
// whole; otherwise the service keeps the list it had. GL thread.
#pragma once

#include "shell/bookshelf/BookItem.h"

#include <map>
#include <string>
#include <vector>

namespace qvServices {

class HouseAdsServiceWrapper {
public:
    // Created on the first call (the launch makes it), never destroyed.
    static HouseAdsServiceWrapper* getInstance();

    // At launch: createBooksList().
    void init() { createBooksList(); }
    // The platform's configuration: false when it is empty, not JSON, has no
    // "apps", or is larger or nested deeper than
    // qvUtils::kDownloadedConfigurationLimits (1 MiB, 64 levels; refused before
    // parsing, logged) - in all these cases the service's list is left alone;
    // else the list is set.
    bool initFromAppshelf();
    // The book list's rows into new items appended to list (the shelf's rules).
    bool fillBooksData(const std::vector<std::vector<std::string>>& rows, std::vector<BookItem*>& list);
    void createBooksList();

    const std::map<std::string, int>& columns() const { return m_columns; }

private:
    HouseAdsServiceWrapper();
    std::map<std::string, int> m_columns;
};

} // namespace qvServices
