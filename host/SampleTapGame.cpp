#include "SampleTapGame.h"

#include "screens/minigames/IExternalLayer.h"
#include "screens/minigames/MiniGameTable.h"

#include <engine/ColorLayer.h>
#include <engine/Director.h>
#include <engine/Sprite.h>

#include <string>

namespace {

// The run's last level: its tap ends the game.
constexpr int kLastLevel = 2;
// Above the screens' own delegates (1000 minus their z order).
constexpr int kTouchPriority = -10;

class SampleTapGame;

// The level's board: takes every tap while the game plays.
class TapBoard : public engine::ColorLayer {
public:
    explicit TapBoard(SampleTapGame& game) : m_game(game) {}
    bool onTouchBegan(engine::Touch*, engine::TouchEvent*) override;
    void onTouchEnded(engine::Touch*, engine::TouchEvent*) override;

private:
    SampleTapGame& m_game;
};

class SampleTapGame final : public IExternalLayer {
public:
    engine::Node* create(const ExternalLayerConfig& config, IExternalLayerCallback* callback) override {
        m_callback = callback;
        const auto level = config.parameters.find("level");
        m_level = level != config.parameters.end() ? std::atoi(level->second.c_str()) : 1;
        const engine::Size window = engine::Director::instance().getWinSize();
        auto* board = new TapBoard(*this);
        board->initWithColor(engine::Color4B{0, 0, 0, 0}, window.width, window.height);
        board->autorelease();
        const std::string picture = "miniGames/sample/level" + std::to_string(m_level > 1 ? 2 : 1) + ".png";
        if (engine::Sprite* back = engine::Sprite::create(picture)) {
            back->setScale(8);
            back->setPosition(window.width / 2, window.height / 2);
            board->addChild(back);
        }
        board->setTouchMode(engine::TouchMode::OneByOne);
        board->setTouchPriority(kTouchPriority);
        board->setSwallowsTouches(true);
        board->setTouchEnabled(true);
        m_board = board;
        // Play begins at once: no welcome, no tutorial.
        board->scheduleOnce(
            "start", [this](float) { m_callback->notifyGameStart(); }, 0);
        return board;
    }
    void destroy() override {
        if (m_board != nullptr) m_board->unscheduleAllSelectors();
    }
    void pause() override { m_paused = true; }
    void resume() override { m_paused = false; }

    bool takesTaps() const { return !m_paused && !m_reported; }
    void tapped() {
        if (!takesTaps()) return;
        m_reported = true;
        // The launcher's reader goes on while the value reaches the next
        // level: the last level's report ends the run.
        m_callback->notify({{"success", std::to_string(kLastLevel)}}, this);
    }

private:
    IExternalLayerCallback* m_callback = nullptr;
    engine::Node* m_board = nullptr; // the tree's, then the launcher's
    int m_level = 1;
    bool m_paused = false;
    bool m_reported = false;
};

bool TapBoard::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return m_game.takesTaps(); }
void TapBoard::onTouchEnded(engine::Touch*, engine::TouchEvent*) { m_game.tapped(); }

} // namespace

bool registerSampleTapGame() {
    return MiniGameTable::instance().registerGame(MiniGameNames::kBalloons,
                                                  [] { return makeExternalLayer<SampleTapGame>(); });
}
