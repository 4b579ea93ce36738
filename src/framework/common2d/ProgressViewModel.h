// What a mini-game's progress view shows, read from a configuration
// dictionary: the view type ("achievements", "timer", "discrete", anything
// else a plain bar), its images and style, the value that fills it, its
// label, the timer's alarm and the discrete row's sounds, and the
// achievement marks. File names are resolved by the views.
#pragma once

#include <engine/Color.h>
#include <engine/Object.h>

#include <string>
#include <vector>

namespace qvzorb {
class QVDictionary;
}

namespace engine {
class Dictionary;
}

namespace Qv2dCommon {

struct Achievement {
    std::string image;
    std::string achievedImage;
    std::string achievedSound;
    std::string losingSound;
    int goal = 0;
};

class ProgressViewModel : public engine::Object {
public:
    // Autoreleased, never null; a null dictionary gives an empty model.
    static ProgressViewModel* create(const qvzorb::QVDictionary* config);
    static ProgressViewModel* create(const engine::Dictionary* config);

#define QV_PROGRESS_FIELD(Type, Name, member)                                                                          \
    virtual const Type& get##Name() const { return member; }                                                           \
    virtual void set##Name(const Type& value) { member = value; }
    QV_PROGRESS_FIELD(std::string, ProgressViewType, m_type)
    QV_PROGRESS_FIELD(std::string, ProgressBarImage, m_barImage)
    QV_PROGRESS_FIELD(std::string, ProgressBarBackground, m_background)
    QV_PROGRESS_FIELD(std::string, ProgressBarIcon, m_icon)
    QV_PROGRESS_FIELD(std::string, ProgressStyle, m_style)
    QV_PROGRESS_FIELD(int, MaxValue, m_maxValue)
    QV_PROGRESS_FIELD(int, Size, m_size) // per cent of the screen (discrete row)
    QV_PROGRESS_FIELD(bool, ShowLabel, m_showLabel)
    QV_PROGRESS_FIELD(std::string, LabelFontType, m_fontType)
    QV_PROGRESS_FIELD(int, LabelFontSize, m_fontSize)
    QV_PROGRESS_FIELD(int, TimeToAnimateBeforeOver, m_alarmThreshold)
    QV_PROGRESS_FIELD(bool, AnimateBeforeOver, m_alarmOn)
    QV_PROGRESS_FIELD(std::string, TimerAlarmImage, m_alarmImage)
    QV_PROGRESS_FIELD(std::string, TimerAlarmSound, m_alarmSound)
    QV_PROGRESS_FIELD(std::string, LosingSound, m_losingSound)
    QV_PROGRESS_FIELD(std::string, WinningSound, m_winningSound)
#undef QV_PROGRESS_FIELD

    const engine::Color3B& getLabelColor() const { return m_labelColor; }
    void setLabelColor(const engine::Color3B& color) { m_labelColor = color; }
    const engine::Color3B& getAlarmLabelColor() const { return m_alarmLabelColor; }
    void setAlarmLabelColor(const engine::Color3B& color) { m_alarmLabelColor = color; }

    const std::vector<Achievement>& getAchievements() const { return m_achievements; }
    void addAchievement(const Achievement& achievement) { m_achievements.push_back(achievement); }
    // index counts from 1; out of range changes nothing.
    void setAchievementGoal(int index, int goal);

private:
    std::string m_type, m_barImage, m_background, m_icon, m_style;
    int m_maxValue = 0;
    int m_size = 0;
    bool m_showLabel = false;
    std::string m_fontType;
    int m_fontSize = 0;
    int m_alarmThreshold = 0;
    bool m_alarmOn = false;
    std::string m_alarmImage, m_alarmSound, m_losingSound, m_winningSound;
    engine::Color3B m_labelColor{0, 0, 0};
    engine::Color3B m_alarmLabelColor{0, 0, 0};
    std::vector<Achievement> m_achievements;
};

} // namespace Qv2dCommon
