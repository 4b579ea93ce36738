// A mini-game's progress: a filling bar or dial with an optional moving icon
// and a number label (ProgressView), a timer bar that pulses and changes
// colour near its end (TimerProgressView), a bar with marks that light up
// when their goals are passed (AchievementsProgressView), and a row of items
// that appear and disappear (DiscreteProgressView). Built from a
// ProgressViewModel; positions are points in the view's own space.
//
//   ProgressView* view = ProgressView::create(model);
//   if (view == nullptr) log(ProgressView::getLastErrorMsg());
//   scene->addChild(view);
//   view->setValue(score, 0.3f);
#pragma once

#include "framework/common2d/ProgressViewModel.h"

#include <engine/Node.h>
#include <engine/Point.h>

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace Qv2dCommon {

class ProgressView : public engine::Node {
public:
    // The view of the model's type, autoreleased; null (with the reason in
    // getLastErrorMsg) when it cannot be made.
    static ProgressView* create(ProgressViewModel* model);
    static const std::string& getLastErrorMsg() { return m_lastErrorMsg; }

    using engine::Node::init;
    virtual bool init(ProgressViewModel* model);
    // False with the reason in error when the view cannot work.
    virtual bool isValid(std::string& error);
    virtual void createProgressBar(ProgressViewModel* model);
    // duration in seconds; above 0 animates the change.
    virtual void setValue(int value, float duration);

    // Where the bar ends now, in world points; (0, 0) without a bar.
    engine::Point getProgressPosition() const;

    engine::Sprite* getBackground() const { return m_background; }
    engine::Sprite* getIcon() const { return m_icon; }
    engine::ProgressTimer* getProgressTimer() const { return m_progressTimer; }
    engine::LabelTTF* getLabel() const { return m_label; }
    int getStyleIndex() const { return m_styleIndex; }

protected:
    static bool isRadial(int styleIndex) { return styleIndex == 0 || styleIndex == 1; }
    static int styleIndexOf(const std::string& style);
    // The model's file resolved by the content manager; empty when missing.
    static std::string resolve(const std::string& file);
    static void playSound(const std::string& path);

    // Children, owned by the node tree; null when missing.
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::ProgressTimer* m_progressTimer = nullptr;
    engine::LabelTTF* m_label = nullptr;
    engine::Node* m_marks = nullptr;
    int m_maxValue = 0;
    float m_lastPercentage = 0;
    int m_styleIndex = 4;
    engine::Point m_iconStart;
    engine::Point m_iconTravel;
    engine::Point m_iconTarget;

    static std::string m_lastErrorMsg;
};

class TimerProgressView : public ProgressView {
public:
    bool init(ProgressViewModel* model) override;
    void setValue(int value, float duration) override;
    bool isAlarming() const { return m_alarming; }

private:
    int m_alarmThreshold = 0;
    bool m_alarmOn = false;
    std::string m_backgroundPath;
    std::string m_alarmBackgroundPath;
    engine::Color3B m_labelColor{0, 0, 0};
    engine::Color3B m_alarmLabelColor{0, 0, 0};
    std::string m_alarmSoundPath;
    bool m_alarming = false;
};

struct AchievementData {
    bool achieved = false;
    engine::Sprite* mark = nullptr;                               // a child of the marks' container
    std::string image, achievedImage, achievedSound, losingSound; // resolved paths
    int goal = 0;
};

class AchievementsProgressView : public ProgressView {
public:
    bool init(ProgressViewModel* model) override;
    bool isValid(std::string& error) override;
    void setValue(int value, float duration) override;
    const std::vector<AchievementData>& getAchievements() const { return m_achievements; }

private:
    std::vector<AchievementData> m_achievements;
};

class DiscreteProgressView : public ProgressView {
public:
    bool init(ProgressViewModel* model) override;
    bool isValid(std::string& error) override;
    void createProgressBar(ProgressViewModel* model) override;
    void setValue(int value, float duration) override;
    const std::vector<engine::Sprite*>& getItems() const { return m_items; }

private:
    std::string m_winningSound;
    std::string m_losingSound;
    std::vector<engine::Sprite*> m_items; // children, in row order
    std::vector<bool> m_shown;            // per item: shown, or appearing
    bool m_built = false;
};

} // namespace Qv2dCommon
