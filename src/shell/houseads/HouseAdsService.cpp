/*
 * Picks a house ad from a copied list of books, composes its banner as a .jpg file in the cache
 * and hands the picture path, link and bundle identifier to a waiting caller. requestHouseAd
 * numbers the request, posts it to the GL thread and sleeps on a condition variable;
 * getHouseAdAsync does the engine work there and publishes the answer under m_mutex. The wait ends
 * with the matching answer, an engine pause or the deadline. setBookList must supply the items
 * first, since an empty list leaves the current answer unchanged. Finished banners are reused
 * until the next list empties the folder.
 */
#include "shell/houseads/HouseAdsService.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/services/CMService.h"
#include "nqs/services/ConfigurationService.h"
#include "nqs/threading/GlThreadQueue.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/services/AppLauncher.h"

#include <engine/BlendFunc.h>
#include <engine/Color.h>
#include <engine/Director.h>
#include <engine/LabelTTF.h>
#include <engine/RenderTexture.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>

namespace qvServices {

namespace {

std::atomic<HouseAdsService*> g_service{nullptr};
// A request made before the service exists waits on these for the GL thread
// to build it.
std::mutex g_buildMutex;
std::condition_variable g_built;

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "qvServices::HouseAdsService",
                                        [] { HouseAdsService::resetForTests(); });

// Bounds each of the two waits separately: a first request may spend up to about a second on
// building the service and another on its answer.
constexpr auto kAnswerWait = std::chrono::seconds(1);
// The wait also looks at the engine's pause flag this often, in case the
// pause came before the hook could be reached.
constexpr auto kPauseCheck = std::chrono::milliseconds(20);
const engine::Color3B kTextColor(19, 38, 77);

std::string configured(const char* key) { return NQS::ConfigurationService::instance()->get(key); }

// The first `count` code points of a UTF-8 text.
std::string firstCodePoints(const std::string& text, std::size_t count) {
    // Bytes of the form 10xxxxxx continue a code point, so only the others are counted and the cut
    // falls before a start byte. For "héllo" and 2, the byte at index 3 begins the third point and
    // the result is "hé".
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (points == count) return text.substr(0, i);
            ++points;
        }
    }
    return text;
}

std::size_t codePoints(const std::string& text) {
    std::size_t points = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++points;
    return points;
}

// Counts code points, not bytes. The callers keep three fewer than the limit, so the dots fit:
// with 30 and 27, a title of 31 becomes 30 long, while one of exactly 30 is left whole.
std::string shorten(const std::string& text, std::size_t above, std::size_t keep) {
    return codePoints(text) > above ? firstCodePoints(text, keep) + "..." : text;
}

engine::Sprite* spriteFrom(const std::string& path) { return path.empty() ? nullptr : engine::Sprite::create(path); }

} // namespace

HouseAdsService* HouseAdsService::getInstance() {
    HouseAdsService* service = g_service.load();
    if (service == nullptr) {
        service = new HouseAdsService; // never destroyed
        {
            // The waiter in instanceForRequest holds this mutex from its null check until it
            // sleeps. Storing under it keeps the store and its notification from falling into that
            // gap and being missed.
            std::lock_guard<std::mutex> lock(g_buildMutex);
            g_service.store(service);
        }
        g_built.notify_all();
    }
    return service;
}

HouseAdsService* HouseAdsService::existingInstance() { return g_service.load(); }

HouseAdsService* HouseAdsService::instanceForRequest() {
    if (HouseAdsService* service = g_service.load()) return service;
    // An engine object, and the engine's pause hooks, belong to the GL
    // thread: the service is built there, and waited for like an answer.
    engine::Director& director = engine::Director::instance();
    if (director.isPaused()) return nullptr;
    NQS::GlThreadQueue::instance().post([] { getInstance(); });
    std::unique_lock<std::mutex> lock(g_buildMutex);
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    while (g_service.load() == nullptr && !director.isPaused()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) break;
        g_built.wait_until(lock, std::min(deadline, now + kPauseCheck));
    }
    return g_service.load();
}

void HouseAdsService::discardForTests() {
    if (HouseAdsService* service = g_service.exchange(nullptr)) service->release();
}

HouseAdsService::HouseAdsService() {
    const std::string cache = NQS::CMService::getCacheDirPath();
    if (!cache.empty()) m_bannerFolder = cache + "/houseAds/";
    registerPauseHook();
}

HouseAdsService::~HouseAdsService() {
    engine::Director::instance().removePauseHook(this);
    clearItems();
}

void HouseAdsService::registerPauseHook() {
    engine::Director::instance().removePauseHook(this);
    engine::Director::instance().addPauseHook(this, [this] {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A count, not a flag, lets a waiter notice a pause that has already ended: if it saw 4
        // before and finds 5, it stops waiting although isPaused() is false again.
        ++m_pauses;
        m_condition.notify_all();
    });
}

// m_requests is left running, so a task posted before the reset cannot answer with the number of a
// later request.
void HouseAdsService::resetForTests() {
    HouseAdsService* service = g_service.load();
    if (service == nullptr) return;
    std::lock_guard<std::mutex> lock(service->m_mutex);
    service->clearItems();
    service->m_ready = false;
    service->m_current = {};
    service->m_bannersComposed = 0;
    service->m_turnIndex = 0;
    // Negative means not measured yet; setScale stores only positive values, so createBanner can
    // tell the two apart.
    service->m_scale = -1.0f;
    const std::string cache = NQS::CMService::getCacheDirPath();
    service->m_bannerFolder = cache.empty() ? std::string() : cache + "/houseAds/";
    service->registerPauseHook();
}

void HouseAdsService::clearItems() {
    for (HouseAdsItem* item : m_items) delete item;
    m_items.clear();
}

// The list ----------------------------------------------------------------------

void HouseAdsService::setBookList(const std::vector<BookItem*>& list) {
    // Asked of Java before the lock is taken: the lock is only ever held for
    // our own state.
    std::vector<const BookItem*> notInstalled;
    std::vector<const BookItem*> installed;
    for (const BookItem* item : list) {
        if (item == nullptr || item->isBanner()) continue;
        (AppLauncher::isLocalApp(item->bundleId) ? installed : notInstalled).push_back(item);
    }

    registerPauseHook(); // again here: the engine's hooks may have been reset since the service was built
    std::lock_guard<std::mutex> lock(m_mutex);
    clearItems();
    if (!m_bannerFolder.empty()) {
        // Banner files are named by list position only. If an old houseAd_0.jpg stayed,
        // createBanner would take it as the finished picture of the new first item.
        NQS::CMService::deleteFolder(m_bannerFolder);
        if (!NQS::CMService::createDir(m_bannerFolder, true)) {
            qvLog(QvLogLevel::Debug, "QV", "HouseAdsService::HouseAdsService cannot create dir");
            m_bannerFolder.clear();
        }
    }
    m_turnIndex = 0;
    m_bannersComposed = 0;
    const auto copy = [this](const BookItem* item) {
        auto* held = new HouseAdsItem;
        // Copies only the BookItem part; the banner path and created flag keep the values of a new
        // item.
        static_cast<BookItem&>(*held) = *item;
        m_items.push_back(held);
    };
    // Books not yet installed all go in, and installed ones only fill up to three: 1 and 4 give 3
    // items, 5 and 4 give 5, none of them installed.
    for (const BookItem* item : notInstalled) copy(item);
    for (const BookItem* item : installed)
        if (m_items.size() < 3) copy(item);
}

// A request -----------------------------------------------------------------------

bool HouseAdsService::requestHouseAd(Answer& answer) {
    engine::Director& director = engine::Director::instance();
    std::uint64_t request = 0;
    std::uint64_t pausesBefore = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Read before the isPaused() test: a pause that starts right after that test then raises
        // the count above this value, whereas reading later could take it in unnoticed.
        pausesBefore = m_pauses;
    }
    if (director.isPaused()) return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ready = false;
        request = ++m_requests;
    }
    // Carries the number and looks the service up again instead of holding a pointer, so the task
    // does nothing if the service is gone when it runs.
    NQS::GlThreadQueue::instance().post([request] {
        if (HouseAdsService* service = HouseAdsService::existingInstance()) service->getHouseAdAsync(request);
    });

    std::unique_lock<std::mutex> lock(m_mutex);
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    // The number keeps a late answer from passing as this one. If request 7 timed out and its task
    // finishes during request 8, m_readyFor is 7 and the wait goes on until 8 is answered.
    const auto answered = [&] { return m_ready && m_readyFor == request; };
    const auto interrupted = [&] { return m_pauses != pausesBefore || director.isPaused(); };
    while (!answered() && !interrupted()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) break;
        m_condition.wait_until(lock, std::min(deadline, now + kPauseCheck));
    }
    if (!answered()) {
        qvLog(QvLogLevel::Debug, "QV", "HouseAdsService: no answer for request %llu",
              static_cast<unsigned long long>(request));
        return false;
    }
    m_ready = false;
    // True means the GL thread replied, not that there is a banner: with nothing ever composed the
    // copied answer is the default one.
    answer = m_current;
    return true;
}

void HouseAdsService::getHouseAdAsync(std::uint64_t request) {
    Answer answer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        answer = m_current; // without a new banner the previous answer stands
    }
    if (configured("houseAdsMode") != "disable") { // disabled: nothing is prepared while the mode stays
        const std::size_t count = m_items.size();
        // Each item gets at most one try, starting at the turn: with 3 items and a turn of 4 the
        // order is 1, 2, 0. An empty list skips the loop, so the modulo never divides by zero.
        // Drawing runs without m_mutex, since a waiter needs it to wake and leave on time.
        for (std::size_t i = 0; i < count; ++i) {
            HouseAdsItem& item = *m_items[(m_turnIndex + i) % count];
            if (!item.created) {
                const int index = static_cast<int>((m_turnIndex + i) % count);
                createBanner(item, index, getResourceFullPath(item.image), item.marketingImage, item.appName,
                             item.description);
            }
            if (item.created) {
                const Answer click = getClickParams(item);
                answer = {item.bannerPath, click.link, click.bundleId};
                ++m_turnIndex;
                break;
            }
        }
    }
    // The answer, its number and the ready flag change under one lock, so a waiter cannot pair a
    // new number with old content.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_current = answer;
    m_readyFor = request;
    m_ready = true;
    m_condition.notify_all();
}

void HouseAdsService::getHouseAdAsync() {
    std::uint64_t latest = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        latest = m_requests;
    }
    getHouseAdAsync(latest);
}

HouseAdsService::Answer HouseAdsService::currentAnswer() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_current;
}

// Composing ---------------------------------------------------------------------

bool HouseAdsService::setScale(float width, float height) {
    if (width <= 0.0f || height <= 0.0f) return false;
    // Compares the ad's shape with 728 by 90. An ad of those proportions gives 1; 320 by 50 gives
    // 0.556 / 0.440, about 1.26.
    const float scale = (height / 90.0f) / (width / 728.0f);
    // Written as a negated test so that NaN, which passes the comparisons above, is refused too.
    if (!(scale > 0.0f)) return false;
    m_scale = scale;
    return true;
}

std::string HouseAdsService::shortenTitle(const std::string& title, float scale) {
    return scale == 1.0f ? shorten(title, 30, 27) : shorten(title, 25, 22);
}

std::string HouseAdsService::shortenText(const std::string& text, float scale) {
    return scale == 1.0f ? shorten(text, 37, 34) : shorten(text, 27, 24);
}

// Loads every required picture before the banner itself is drawn, so a failed load returns without
// writing a file. The item is marked created only once a file exists; until then each later
// request that reaches it tries again. index must be the item's place in m_items, as the file name
// is built from it.
bool HouseAdsService::createBanner(HouseAdsItem& item, int index, const std::string& iconPath,
                                   const std::string& marketingName, const std::string& title,
                                   const std::string& text) {
    if (m_bannerFolder.empty()) return false;
    const std::string file = m_bannerFolder + "houseAd_" + std::to_string(index) + ".jpg";
    if (NQS::CMService::checkFileExistence(file)) {
        item.bannerPath = file;
        item.created = true;
        return true;
    }
    // An ad size that is not usable yet fails only this try, because m_scale stays negative and is
    // asked for again next time.
    if (m_scale < 0.0f) {
        AdGeneratorService* ads = AdGeneratorService::instance();
        if (!setScale(ads->getAdWidth(), ads->getAdHeight())) {
            qvLog(QvLogLevel::Debug, "QV", "HouseAdsService::createBanner: no ad size");
            return false;
        }
    }

    // Backgrounds rotate 0, 1, 2, 0 with the count. Reusing an existing file does not advance it.
    const std::string backgroundName = "platform/houseAds/houseAdBack" + std::to_string(m_bannersComposed % 3) + ".jpg";
    const std::string backgroundPath = NQS::CMService::lookForFile(backgroundName);
    if (backgroundPath.empty()) {
        ++m_bannersComposed; // the next try takes the next background
        return false;
    }
    engine::Sprite* background = spriteFrom(backgroundPath);
    if (background == nullptr) return false;
    engine::Node* icon = createMaskedIcon(iconPath);
    if (icon == nullptr) return false;
    engine::Sprite* marketing = nullptr;
    if (!marketingName.empty()) {
        marketing = spriteFrom(getResourceFullPath(marketingName));
        if (marketing == nullptr) return false;
    }

    const engine::Size size = background->getContentSize();
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (target == nullptr) return false;
    target->beginWithClear(0, 0, 0, 0);
    background->setPosition(size.width / 2, size.height / 2);
    target->drawNode(background);
    addIcon(target, icon);
    addTitle(target, title, size.width, size.height);
    addText(target, text, size.width);
    if (marketing != nullptr) addMarktingIcon(target, marketing);
    addButton(target, item.priceTier);
    target->end();
    if (!target->saveToFile(file)) return false;
    item.bannerPath = file;
    item.created = true;
    ++m_bannersComposed;
    return true;
}

engine::Node* HouseAdsService::createMaskedIcon(const std::string& iconPath) {
    engine::Sprite* icon = spriteFrom(iconPath);
    if (icon == nullptr) return nullptr;
    engine::Sprite* mask = spriteFrom(NQS::CMService::lookForFile("platform/houseAds/icon_mask.png"));
    if (mask == nullptr) return nullptr;
    const engine::Size maskSize = mask->getContentSize();
    const engine::Size iconSize = icon->getContentSize();
    if (maskSize.width <= 0 || maskSize.height <= 0 || iconSize.width <= 0 || iconSize.height <= 0) return nullptr;
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(maskSize.width), static_cast<int>(maskSize.height));
    if (target == nullptr) return nullptr;
    mask->setPosition(maskSize.width / 2, maskSize.height / 2);
    icon->setScaleX(maskSize.width / iconSize.width);
    icon->setScaleY(maskSize.height / iconSize.height);
    icon->setPosition(maskSize.width / 2, maskSize.height / 2);
    // The icon takes the mask's alpha: what the mask leaves out stays clear.
    icon->setBlendFunc(engine::BlendFunc{engine::blend::kDstAlpha, engine::blend::kZero});
    target->beginWithClear(0, 0, 0, 0);
    // The mask goes first because the icon's blending reads the alpha already in the target: where
    // that is 0.5 the icon's colour is halved, where it is 0 nothing remains.
    target->drawNode(mask);
    target->drawNode(icon);
    target->end();
    // A sprite of the target's picture (rows bottom-up, hence the flip), so
    // the masked icon is placed like any sprite.
    engine::Sprite* masked = engine::Sprite::createWithTexture(target->getTexture());
    if (masked != nullptr) masked->setFlipY(true);
    return masked;
}

void HouseAdsService::addIcon(engine::RenderTexture* target, engine::Node* icon) const {
    const engine::Size size = icon->getContentSize();
    icon->setScale(m_scale);
    // Uses the unscaled size, so the scale does not move the position: an 80 by 80 icon goes to
    // (50, 42.5) at any scale.
    icon->setPosition(size.width / 2 + 10, size.height / 2 + 2.5f);
    target->drawNode(icon);
}

void HouseAdsService::addTitle(engine::RenderTexture* target, const std::string& title, float width,
                               float height) const {
    if (title.empty()) return;
    engine::LabelTTF* label =
        engine::LabelTTF::create(shortenTitle(title, m_scale), "Arial", m_scale == 1.0f ? 32.0f : 24.0f);
    if (label == nullptr) return;
    label->setScale(m_scale);
    label->setColor(kTextColor);
    label->setPosition(width / 2, height - 36);
    target->drawNode(label);
}

void HouseAdsService::addText(engine::RenderTexture* target, const std::string& text, float width) const {
    if (text.empty()) return;
    engine::LabelTTF* label = engine::LabelTTF::create(shortenText(text, m_scale), "Arial", 18.0f);
    if (label == nullptr) return;
    label->setColor(kTextColor);
    label->setPosition(width / 2, 27);
    target->drawNode(label);
}

void HouseAdsService::addMarktingIcon(engine::RenderTexture* target, engine::Node* picture) const {
    picture->setScale(m_scale);
    // Amounts to 135 times the scale plus 10: x is 145 at scale 1 and 280 at scale 2.
    picture->setPosition(m_scale * 85 + 10 + m_scale * 50, 20);
    target->drawNode(picture);
}

void HouseAdsService::addButton(engine::RenderTexture* target, const std::string& priceTier) const {
    // Only the exact text 0 counts as free; an empty price tier gets the buy picture.
    const char* name = priceTier == "0" ? "platform/houseAds/free.png" : "platform/houseAds/buy.png";
    engine::Sprite* button = spriteFrom(NQS::CMService::lookForFile(name));
    if (button == nullptr) return;
    button->setScale(m_scale);
    button->setPosition(728 - m_scale * 78, 45);
    target->drawNode(button);
}

std::string HouseAdsService::getResourceFullPath(const std::string& name) const {
    if (name.empty()) return {};
    const auto base = checkedBaseName(name);
    if (!base) {
        qvLog(QvLogLevel::Error, "QV", "HouseAdsService: refused the picture name %s", name.c_str());
        return {};
    }
    const std::string cache = NQS::CMService::getCacheDirPath();
    if (!cache.empty()) {
        const std::string cached = cache + "/appshelf/" + *base;
        if (NQS::CMService::checkFileExistence(cached)) return cached;
        if (NQS::CMService::checkFileExistence(cached + "_new")) return cached + "_new";
    }
    const std::string icons = "platform/bookshelf/booksIcons/" + *base;
    if (!NQS::CMService::lookForFile(icons).empty()) return icons;
    return NQS::CMService::lookForFile(*base);
}

// The click ---------------------------------------------------------------------

bool HouseAdsService::isOpenableLink(const std::string& link) {
    const std::size_t colon = link.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = link.substr(0, colon);
    // Lower case makes HTTPS match https. The cast matters because tolower is undefined for a
    // negative char.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "market";
}

HouseAdsService::Answer HouseAdsService::getClickParams(const HouseAdsItem& item) const {
    Answer click;
    click.bundleId = item.bundleId;
    const std::string store = configured("store");
    // externalLink is tried before link, and a refused one is logged and passed over. The store
    // address is built only when neither can be opened.
    for (const std::string* candidate : {&item.externalLink, &item.link}) {
        if (candidate->empty()) continue;
        if (isOpenableLink(*candidate)) {
            click.link = *candidate;
            return click;
        }
        qvLog(QvLogLevel::Error, "QV", "HouseAdsService: ignored the link %s", candidate->c_str());
    }
    if (store == "google")
        click.link = "https://play.google.com/store/apps/details?id=" + item.bundleId;
    else if (store == "amazon")
        click.link = "http://www.amazon.com/gp/mas/dl/android?p=" + item.bundleId;
    else
        click.link = "https://itunes.apple.com/app/id" + item.appleAppId;
    return click;
}

} // namespace qvServices
