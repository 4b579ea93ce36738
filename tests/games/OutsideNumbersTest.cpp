// Numbers read from text that comes from outside (the remote configuration,
// stored user data, layout dictionaries, a launcher's parameters) hold at the
// int range instead of wrapping or being undefined; colour components hold
// at 0..255.
#include "JvmHarness.h"
#include "core/utils/cUtilities.h"
#include "framework/dressup/NQDressUpTextureSprite.h"
#include "games/toss/TossBallToTargetViewController.h"
#include "nqs/dictionary/NQDictionary.h"
#include "nqs/services/ConfigurationService.h"
#include "nqs/services/UserDataService.h"
#include "screens/minigames/MiniGameTable.h"
#include "shell/popups/CampaignManagerService.h"

#include <engine/String.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct Reading {
    const char* text;
    int number;    // every integer reader
    int component; // a colour component
    bool flag;     // a configuration flag
};

struct Ignored : IExternalLayerCallback {
    void notify(const ExternalLayerResults&, IExternalLayer*) override {}
    void notifyGameStart() override {}
};

TEST(OutsideNumbers, EveryReaderHoldsAtTheRange) {
    const Reading cases[] = {
        {"42", 42, 42, true},
        {"300", 300, 255, true}, // a colour component, cast to 8 bits, would be 44
        {"-7", -7, 0, true},
        {"2147483647", INT_MAX, 255, true},
        {"99999999999", INT_MAX, 255, true},
        {"4294967340", INT_MAX, 255, true}, // would wrap to 44
        {"-99999999999", INT_MIN, 0, true},
        {"  12abc", 12, 12, true},
        {"abc", 0, 0, false},
    };
    NQS::ConfigurationService& config = *NQS::ConfigurationService::instance();
    NQS::UserDataService& userData = *NQS::UserDataService::instance();
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(qvUtils::stoi(c.text), c.number);

        javatest::setState("ConfigurationService.n", c.text);
        EXPECT_EQ(config.getInt("n", 5), c.number);
        EXPECT_EQ(config.getBool("n", true), c.flag);

        const std::string text = c.text;
        const engine::Color3B colour = NQDictionary::colorFromString(engine::String::create(text + ",0," + text));
        EXPECT_EQ(colour.r, c.component);
        EXPECT_EQ(colour.g, 0);
        EXPECT_EQ(colour.b, c.component);

        // A stored dress-up index.
        userData.put("hat.TextureIndex", c.text);
        NQDressUpTextureSprite* hat = NQDressUpTextureSprite::create();
        hat->setProperty("toolId", "hat");
        EXPECT_EQ(hat->getIndex(), c.number);

        // A stored count of the full-page campaign.
        javatest::setState("UserDataService.campaignAppearanceAllSessions", c.text);
        qvServices::CampaignManagerService campaign;
        campaign.run();
        EXPECT_EQ(campaign.getShownAllSessions(), c.number);
        EXPECT_EQ(campaign.getMaxPerSession(), 1);

        // The level a launcher starts the toss-ball game at.
        ExternalLayerOwner game = MiniGameTable::instance().find(MiniGameNames::kTossBall)->makeGame();
        ExternalLayerConfig parameters;
        parameters.parameters = {{"initLevel", c.text}};
        Ignored reader;
        EXPECT_EQ(game->create(parameters, &reader), nullptr); // no game key: nothing started

        EXPECT_EQ(static_cast<TossBallToTargetViewController*>(game.get())->getLevel(), c.number);
    }
}

} // namespace
