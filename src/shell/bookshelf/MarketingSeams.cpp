#include "shell/bookshelf/MarketingSeams.h"

#include "shell/app/LaunchSeams.h"
#include "shell/bookshelf/CBookshelfMgr.h"
#include "shell/houseads/HouseAdsServiceWrapper.h"

#include <memory>

namespace qvServices {

namespace {

// Wraps the process-wide manager; the launch owns only this adapter.
class BookshelfMgrSeam : public BookshelfSeam {
public:
    BookshelfMgrSeam() { CBookshelfMgr::instance(); }
    void reloadBookShelf(bool force) override { CBookshelfMgr::instance()->reloadBookShelf(force); }
    void resetAppshelfPopUp() override { CBookshelfMgr::instance()->resetAppshelfPopUp(); }
};

class HouseAdsWrapperSeam : public HouseAdsSeam {
public:
    HouseAdsWrapperSeam() { HouseAdsServiceWrapper::getInstance(); }
    void init() override { HouseAdsServiceWrapper::getInstance()->init(); }
};

// At library load: the real services replace the stand-ins.
[[maybe_unused]] const bool g_installed = [] {
    installMarketingSeams(LaunchSeams::instance());
    return true;
}();

} // namespace

void installMarketingSeams(LaunchSeams& seams) {
    seams.makeBookshelf = [] { return std::make_unique<BookshelfMgrSeam>(); };
    seams.makeHouseAds = [] { return std::make_unique<HouseAdsWrapperSeam>(); };
}

} // namespace qvServices
