// The publishing platform's house-ads configuration (a JSON text the Java
// side answers): read by HouseAdsServiceWrapper::initFromAppshelf into the
// house-ads service's list, whose banners are then composed and answered in
// turn, as the banner slot asks for them. The text reaches the reader as the
// Java side holds it (see javaText).
#include "JavaFuzzSupport.h"

#include "shell/houseads/HouseAdsService.h"
#include "shell/houseads/HouseAdsServiceWrapper.h"

#include <algorithm>

using qvServices::HouseAdsService;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::javaSetUp();
    // The app's pieces of a banner, small so that composing one is quick.
    const std::string ads = fuzzsupport::assetsFolder() + "/platform/houseAds/";
    for (int i = 0; i < 3; ++i)
        fuzzsupport::writePicture(ads + "houseAdBack" + std::to_string(i) + ".jpg", 96, 12,
                                  {200, 210, static_cast<std::uint8_t>(80 * i), 255});
    fuzzsupport::writePicture(ads + "icon_mask.png", 8, 8, {255, 255, 255, 255});
    fuzzsupport::writePicture(ads + "free.png", 8, 4, {20, 160, 60, 255});
    fuzzsupport::writePicture(ads + "buy.png", 8, 4, {190, 40, 30, 255});
    const std::string icons = fuzzsupport::assetsFolder() + "/platform/bookshelf/booksIcons/";
    fuzzsupport::writePicture(icons + "icon.png", 10, 10, {30, 60, 220, 255});
    fuzzsupport::writePicture(icons + "shot.png", 6, 6, {240, 190, 30, 255});
    javaside::setState("ConfigurationService.store", "google");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both title and text cuts: the full-size slot (scale 1) and a phone's.
    const bool fullSize = size % 2 == 0;
    javaside::setState("AdGeneratorService.adWidth", fullSize ? "728" : "320");
    javaside::setState("AdGeneratorService.adHeight", fullSize ? "90" : "50");
    javaside::setState("AppshelfServiceBridge.houseAdsConfiguration", fuzzsupport::javaText(data, size));
    HouseAdsService::resetForTests();
    HouseAdsService* service = HouseAdsService::getInstance();
    if (qvServices::HouseAdsServiceWrapper::getInstance()->initFromAppshelf()) {
        // Every item once, and the first again.
        const std::size_t asks = std::min<std::size_t>(service->items().size(), 3) + 1;
        for (std::size_t i = 0; i < asks; ++i) service->getHouseAdAsync();
        service->currentAnswer();
    }
    fuzzsupport::javaEndOfInput();
    return 0;
}
