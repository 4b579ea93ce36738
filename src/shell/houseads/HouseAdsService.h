// House ads: banner pictures for the maker's other apps, shown by the Java
// banner slot when it has no paid ad. Each banner is composed once on the GL
// thread (icon, name, description, marketing picture and a free or buy
// button over one of three backgrounds), saved as a JPEG file in the cache
// folder's "houseAds/", and answered with the store link and bundle id,
// taking the apps in turn.
//
// The Java banner service asks through the export
// Java_com_brevlin_mobile_services_AdGeneratorService_getHouseAd on its own
// thread and waits (at most a second) for the GL thread's answer; the first
// request, when nothing built the service yet, first waits as long for the GL
// thread to build it, and is answered with empty strings. The answer
// and its request number are written under the service's one mutex, so a
// late answer is never taken for a later request; a pause of the engine
// ends the wait without an answer.
#pragma once

#include "shell/bookshelf/BookItem.h"

#include <engine/Object.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class Node;
class RenderTexture;
} // namespace engine

namespace qvServices {

struct HouseAdsItem : BookItem {
    bool created = false; // its banner file exists
    std::string bannerPath;
};

class HouseAdsService : public engine::Object {
public:
    struct Answer {
        std::string path;
        std::string link;
        std::string bundleId;
    };

    // Built on the first call (GL thread), never destroyed.
    static HouseAdsService* getInstance();
    // The service when it was built, else null. Any thread.
    static HouseAdsService* existingInstance();
    // Any thread: the service, built on the GL thread first when it does not
    // exist yet (the calling thread waits for that as for an answer: at most
    // a second, ended by a pause of the engine). Null when it could not be
    // built in that time.
    static HouseAdsService* instanceForRequest();

    // Replaces the items with copies of the list's apps (not installed first,
    // then installed ones while fewer than 3 are held) and throws away every
    // composed banner. The caller keeps its list. GL thread.
    void setBookList(const std::vector<BookItem*>& list);

    // GL thread: prepares the answer of request number `request`.
    void getHouseAdAsync(std::uint64_t request);
    // GL thread: prepares the answer of the latest request.
    void getHouseAdAsync();

    // The Java thread's side of a request: false (nothing to answer) when
    // the engine is paused, or the wait ended by a pause or timed out; else
    // the answer: the banner taken, or, without one (no items, none
    // composable), the previous answer, empty strings before the first.
    bool requestHouseAd(Answer& answer);

    // The steps of a banner; each refuses (false, null) on a missing piece.
    bool createBanner(HouseAdsItem& item, int index, const std::string& iconPath, const std::string& marketingName,
                      const std::string& title, const std::string& text);
    engine::Node* createMaskedIcon(const std::string& iconPath);
    std::string getResourceFullPath(const std::string& name) const;
    Answer getClickParams(const HouseAdsItem& item) const;
    // scale = (height / 90) / (width / 728); false (scale stays unset) for a
    // zero dimension.
    bool setScale(float width, float height);

    // Title and text as drawn: cut by code points, "..." appended.
    static std::string shortenTitle(const std::string& title, float scale);
    static std::string shortenText(const std::string& text, float scale);
    // Whether a link may be handed to Java (http, https, market).
    static bool isOpenableLink(const std::string& link);

    // State, for tests.
    const std::vector<HouseAdsItem*>& items() const { return m_items; }
    const std::string& bannerFolder() const { return m_bannerFolder; }
    float scale() const { return m_scale; }
    std::uint32_t turnIndex() const { return m_turnIndex; }
    Answer currentAnswer();

    // Items, banners, answer and scale dropped, the banner folder read again,
    // the pause hook registered again. Tests (GL thread).
    static void resetForTests();
    // The service destroyed, as before its first use. Tests (GL thread, no
    // request under way).
    static void discardForTests();

    ~HouseAdsService() override;

private:
    HouseAdsService();
    void clearItems();
    void registerPauseHook();
    void addIcon(engine::RenderTexture* target, engine::Node* icon) const;
    void addTitle(engine::RenderTexture* target, const std::string& title, float width, float height) const;
    void addText(engine::RenderTexture* target, const std::string& text, float width) const;
    void addMarktingIcon(engine::RenderTexture* target, engine::Node* picture) const;
    void addButton(engine::RenderTexture* target, const std::string& priceTier) const;

    // Guarded by m_mutex: the ready flag with the request it answers, the
    // answer, the request counter and the pause count.
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_ready = false;
    std::uint64_t m_readyFor = 0;
    std::uint64_t m_requests = 0;
    std::uint64_t m_pauses = 0;
    Answer m_current;

    // GL thread only.
    std::int32_t m_bannersComposed = 0;
    std::uint32_t m_turnIndex = 0;
    std::vector<HouseAdsItem*> m_items; // owned
    std::string m_bannerFolder;         // ends in "/"; empty: no banners
    float m_scale = -1.0f;
};

} // namespace qvServices
