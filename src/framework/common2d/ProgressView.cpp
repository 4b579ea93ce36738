/*
 * Shows a value out of a maximum as a bar, a radial sweep, a row of items or a number, with an
 * optional icon, goal marks or alarm. create picks the view class from the model, runs init, then
 * isValid and the max value check, and gives out a view only when they pass. The base init calls
 * the virtual createProgressBar, where the discrete view builds its row of sprites instead of a
 * bar. Afterwards setValue drives the view: the timer and achievements views let the base move
 * bar, icon and label, then add their own pictures and sounds.
 */
#include "framework/common2d/ProgressView.h"

#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"

#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/InstantActions.h>
#include <engine/AppearanceActions.h>
#include <engine/LabelTTF.h>
#include <engine/MoveActions.h>
#include <engine/ProgressFromTo.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <engine/TransformActions.h>

namespace Qv2dCommon {

// Shared by all view kinds and overwritten by the next create. It is empty after a success, but
// also when the engine's node init fails, so the null result is the sign of failure, not the
// message.
std::string ProgressView::m_lastErrorMsg;

namespace {

const char* const kNoBarNoLabel = "Cant create a progress view without label and without progress image";
const char* const kIconWithRadial =
    "Cant use progress bar icon in progress view with clockwise or counterClockwise styles";
const char* const kAchievementsRadial = "Cant use achievements progress bar with clockwise or counterClockwise styles";
const char* const kAchievementsNoBar = "Cant use achievements progress bar icon without progress image";
const char* const kDiscreteRadial = "Cant use live progress bar with clockwise or counterClockwise styles";
const char* const kNoMaxValue = "Cant create a progress view without a maxValue above 0";

// The new view's reference belongs to the caller: create either releases it on failure or hands it
// to the autorelease pool.
template <class View> View* make() { return new View(); }

// Shows the whole of the picture at path on sprite; false when it cannot be
// loaded (the sprite is unchanged).
bool showPicture(engine::Sprite* sprite, const std::string& path) {
    // Callers rely on both tests: a timer view without a background passes a null sprite, and a
    // picture that was not configured comes as an empty path.
    if (sprite == nullptr || path.empty()) return false;
    engine::Texture* texture = engine::TextureCache::instance().addImage(path);
    if (texture == nullptr) return false;
    const engine::Size size = texture->getContentSize();
    sprite->setTexture(texture);
    // The rect follows the new texture's size, since the two pictures swapped on a sprite need not
    // be equally large.
    sprite->setTextureRect(engine::Rect{0, 0, size.width, size.height});
    return true;
}

} // namespace

// Plain view ---------------------------------------------------------------------------

ProgressView* ProgressView::create(ProgressViewModel* model) {
    if (model == nullptr) {
        m_lastErrorMsg = "Cant create a progress view without a model";
        return nullptr;
    }
    const std::string& type = model->getProgressViewType();
    // An unknown type gives the plain view. That arm comes last because its ProgressView* is the
    // type the derived pointers of the other arms convert to.
    ProgressView* view = type == "achievements" ? make<AchievementsProgressView>()
                         : type == "timer"      ? make<TimerProgressView>()
                         : type == "discrete"   ? make<DiscreteProgressView>()
                                                : make<ProgressView>();
    // Cleared before init, not after it, because the achievements view's init writes its own
    // reason here.
    m_lastErrorMsg.clear();
    std::string error;
    bool ok = view->init(model);
    if (ok && !view->isValid(error)) {
        m_lastErrorMsg = error;
        ok = false;
    }
    // Every percentage and every item position divides by the max value.
    if (ok && model->getMaxValue() <= 0) {
        m_lastErrorMsg = kNoMaxValue;
        ok = false;
    }
    if (!ok) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

// The numbers are used directly by the switch in createProgressBar and by the discrete view's
// direction tests, so they must change together. Any other text, an empty one included, means 4:
// from the bottom up.
int ProgressView::styleIndexOf(const std::string& style) {
    if (style == "clockwise") return 0;
    if (style == "counterClockwise") return 1;
    if (style == "leftToRight") return 2;
    if (style == "rightToLeft") return 3;
    if (style == "topDown") return 5;
    return 4;
}

// An empty name stays empty without a look-up; the callers take an empty path as "no picture" or
// "no sound".
std::string ProgressView::resolve(const std::string& file) {
    return file.empty() ? std::string() : NQS::CMService::lookForFile(file);
}

void ProgressView::playSound(const std::string& path) {
    if (!path.empty()) qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(path, 1, "-1");
}

bool ProgressView::init(ProgressViewModel* model) {
    if (model == nullptr || !engine::Node::init()) return false;
    // Must come before createProgressBar, which chooses the bar's direction from it in both the
    // base and the discrete view.
    m_styleIndex = styleIndexOf(model->getProgressStyle());
    const std::string background = resolve(model->getProgressBarBackground());
    // A discrete view puts this picture behind each of its items instead of once behind the whole
    // view.
    if (!background.empty() && model->getProgressViewType() != "discrete") {
        m_background = engine::Sprite::create(background);
        if (m_background != nullptr) addChild(m_background);
    }
    createProgressBar(model);
    if (model->getShowLabel()) {
        m_label =
            engine::LabelTTF::create("0", model->getLabelFontType(), static_cast<float>(model->getLabelFontSize()));
        if (m_label != nullptr) {
            m_label->setColor(model->getLabelColor());
            m_label->setPosition(engine::Point{0, 0});
            addChild(m_label);
        }
    }
    // Made for every kind of view, though only the achievements view puts marks into it, from its
    // init once this one has returned.
    m_marks = engine::Node::create();
    addChild(m_marks);
    const std::string icon = resolve(model->getProgressBarIcon());
    if (!icon.empty()) {
        m_icon = engine::Sprite::create(icon);
        if (m_icon != nullptr) {
            // m_iconStart is worked out by createProgressBar, so the icon can only be placed after
            // that call.
            m_icon->setPosition(m_iconStart);
            addChild(m_icon);
        }
    }
    m_maxValue = model->getMaxValue();
    m_lastPercentage = 0;
    return true;
}

void ProgressView::createProgressBar(ProgressViewModel* model) {
    const std::string image = resolve(model->getProgressBarImage());
    engine::Sprite* sprite = image.empty() ? nullptr : engine::Sprite::create(image);
    if (sprite != nullptr) {
        m_progressTimer = engine::ProgressTimer::create(sprite);
        m_progressTimer->setPercentage(0);
        const engine::Size size = sprite->getContentSize();
        switch (m_styleIndex) {
        case 0:
        case 1:
            m_progressTimer->setType(engine::ProgressTimerType::Radial);
            m_progressTimer->setReverseDirection(m_styleIndex == 1);
            // A sweep has no straight path for an icon to follow; isValid turns down an icon with
            // these styles.
            m_iconTravel = engine::Point{};
            break;
        case 2:
            m_progressTimer->setType(engine::ProgressTimerType::Bar);
            m_progressTimer->setMidpoint(engine::Point{0, 0});
            m_progressTimer->setBarChangeRate(engine::Point{1, 0});
            // In each bar style the midpoint is the edge the bar grows from, the change rate is
            // the axis it grows along, and m_iconTravel is the icon's move from empty to full. The
            // three must agree, or the icon drifts away from the bar's end.
            m_iconTravel = engine::Point{size.width, 0};
            break;
        case 3:
            m_progressTimer->setType(engine::ProgressTimerType::Bar);
            m_progressTimer->setMidpoint(engine::Point{1, 0});
            m_progressTimer->setBarChangeRate(engine::Point{1, 0});
            m_iconTravel = engine::Point{-size.width, 0};
            break;
        case 5:
            m_progressTimer->setType(engine::ProgressTimerType::Bar);
            m_progressTimer->setMidpoint(engine::Point{0, 1});
            m_progressTimer->setBarChangeRate(engine::Point{0, 1});
            m_iconTravel = engine::Point{0, -size.height};
            break;
        default:
            m_progressTimer->setType(engine::ProgressTimerType::Bar);
            m_progressTimer->setMidpoint(engine::Point{0, 0});
            m_progressTimer->setBarChangeRate(engine::Point{0, 1});
            m_iconTravel = engine::Point{0, size.height};
            break;
        }
        addChild(m_progressTimer);
    }
    const engine::Point at = m_progressTimer != nullptr ? m_progressTimer->getPosition() : engine::Point{};
    // The bar's position is taken as its middle, so the icon starts half a length back. A 200 wide
    // leftToRight bar at x 0 has a travel of 200 and a start of -100; rightToLeft has -200 and
    // starts at 100.
    m_iconStart = engine::Point{at.x - m_iconTravel.x / 2, at.y - m_iconTravel.y / 2};
    m_iconTarget = m_iconStart;
}

bool ProgressView::isValid(std::string& error) {
    if (m_progressTimer == nullptr && m_label == nullptr) {
        error = kNoBarNoLabel;
        return false;
    }
    if (m_icon != nullptr && isRadial(m_styleIndex)) {
        error = kIconWithRadial;
        return false;
    }
    return true;
}

void ProgressView::setValue(int value, float duration) {
    // The guard is needed although create refuses a max value of 0: the timer view's init calls
    // setValue before that check, and 0 / 0 would give NaN.
    const float percentage =
        m_maxValue > 0 ? static_cast<float>(value) * 100.0f / static_cast<float>(m_maxValue) : 0.0f;
    if (m_progressTimer != nullptr) {
        if (duration > 0) {
            m_progressTimer->stopAllActions();
            // Runs from the last value set, not from what the bar shows at this moment;
            // m_lastPercentage may therefore change only after this line.
            m_progressTimer->runAction(engine::ProgressFromTo::create(duration, m_lastPercentage, percentage));
        } else {
            m_progressTimer->setPercentage(percentage);
        }
    }
    // Kept even without an icon, because getProgressPosition reports it. With a value of 30 out of
    // 120 the percentage is 25, and a 200 wide leftToRight bar starting at -100 gives x -50.
    m_iconTarget = engine::Point{m_iconStart.x + m_iconTravel.x * percentage / 100,
                                 m_iconStart.y + m_iconTravel.y * percentage / 100};
    if (m_label != nullptr) m_label->setString(std::to_string(value));
    if (m_icon != nullptr) {
        if (duration > 0) {
            m_icon->stopAllActions();
            m_icon->runAction(engine::MoveTo::create(duration, m_iconTarget));
        } else {
            m_icon->setPosition(m_iconTarget);
        }
    }
    m_lastPercentage = percentage;
}

// World position of the bar's end for the last value set. During an animation this is already the
// place it is heading for. Without a bar, as in a discrete view, it is the zero point.
engine::Point ProgressView::getProgressPosition() const {
    if (m_progressTimer == nullptr || m_progressTimer->getParent() == nullptr) return engine::Point{};
    return m_progressTimer->getParent()->convertToWorldSpace(m_iconTarget);
}

// Timer view -----------------------------------------------------------------------------

bool TimerProgressView::init(ProgressViewModel* model) {
    if (!ProgressView::init(model)) return false;
    m_alarmThreshold = model->getTimeToAnimateBeforeOver();
    m_alarmOn = model->getAnimateBeforeOver();
    m_backgroundPath = resolve(model->getProgressBarBackground());
    m_alarmBackgroundPath = resolve(model->getTimerAlarmImage());
    m_labelColor = model->getLabelColor();
    m_alarmLabelColor = model->getAlarmLabelColor();
    m_alarmSoundPath = resolve(model->getTimerAlarmSound());
    // Starts full. This is a virtual call into the timer's own setValue, which goes straight into
    // the alarm when the max value is not above the threshold, so the paths, colours and threshold
    // must be set before it.
    setValue(m_maxValue, 0);
    return true;
}

// The alarm holds from the threshold down: with a threshold of 10, a value of 11 is normal and 10
// alarms. Each call in the alarm sounds and pulses again, while the background is swapped only on
// entering and leaving it.
void TimerProgressView::setValue(int value, float duration) {
    ProgressView::setValue(value, duration);
    if (m_alarmOn && value <= m_alarmThreshold) {
        if (!m_alarming) showPicture(m_background, m_alarmBackgroundPath);
        if (m_label != nullptr) m_label->setColor(m_alarmLabelColor);
        playSound(m_alarmSoundPath);
        const float d = duration;
        // The parts add up to the duration, so a pulse fits between two evenly timed calls: for
        // 1.2 s it waits 0.4 s, scales three times for 0.2 s each and waits 0.2 s.
        runAction(engine::Sequence::create({engine::Delay::create(d / 3), engine::ScaleTo::create(d / 6, 1.1f, 0.9f),
                                            engine::ScaleTo::create(d / 6, 0.95f, 1.05f),
                                            engine::ScaleTo::create(d / 6, 1.0f, 1.0f), engine::Delay::create(d / 6)}));
        m_alarming = true;
        return;
    }
    if (m_alarming) showPicture(m_background, m_backgroundPath);
    if (m_label != nullptr) m_label->setColor(m_labelColor);
    // Ends a pulse still under way. It also stops any other action run on this view, at every
    // value outside the alarm; the actions of the bar and the icon are on child nodes and go on.
    stopAllActions();
    m_alarming = false;
}

// Achievements view --------------------------------------------------------------------------

bool AchievementsProgressView::init(ProgressViewModel* model) {
    if (!ProgressView::init(model)) return false;
    // Goals are placed along the bar, so there must be one. As a failed init keeps create from
    // calling isValid, the reason is stored here directly.
    if (m_progressTimer == nullptr) {
        m_lastErrorMsg = kAchievementsNoBar;
        return false;
    }
    for (const Achievement& achievement : model->getAchievements()) {
        AchievementData data;
        const float share =
            m_maxValue > 0 ? static_cast<float>(achievement.goal) / static_cast<float>(m_maxValue) : 0.0f;
        // The point the icon reaches when the value equals the goal: a goal of 30 out of 120 lies
        // a quarter of the travel from the start.
        const engine::Point at{m_iconStart.x + m_iconTravel.x * share, m_iconStart.y + m_iconTravel.y * share};
        data.image = resolve(achievement.image);
        data.achievedImage = resolve(achievement.achievedImage);
        data.achievedSound = resolve(achievement.achievedSound);
        data.losingSound = resolve(achievement.losingSound);
        data.goal = achievement.goal;
        // A null mark is allowed. The achievement is still tracked and its sounds still play.
        data.mark = data.image.empty() ? nullptr : engine::Sprite::create(data.image);
        if (data.mark != nullptr) {
            data.mark->setPosition(at);
            m_marks->addChild(data.mark);
        }
        m_achievements.push_back(data);
    }
    return true;
}

bool AchievementsProgressView::isValid(std::string& error) {
    if (!ProgressView::isValid(error)) return false;
    if (isRadial(m_styleIndex)) {
        error = kAchievementsRadial;
        return false;
    }
    if (m_progressTimer == nullptr) {
        error = kAchievementsNoBar;
        return false;
    }
    return true;
}

// Only a crossing of a goal changes a mark or plays a sound, and one call may cross several. With
// goals 10, 20 and 30 and none achieved, a value of 25 achieves the first two; a later 15 loses
// the second.
void AchievementsProgressView::setValue(int value, float duration) {
    ProgressView::setValue(value, duration);
    for (AchievementData& data : m_achievements) {
        if (!data.achieved && value >= data.goal) {
            showPicture(data.mark, data.achievedImage);
            playSound(data.achievedSound);
            data.achieved = true;
        } else if (data.achieved && value < data.goal) {
            showPicture(data.mark, data.image);
            playSound(data.losingSound);
            data.achieved = false;
        }
    }
}

// Discrete view --------------------------------------------------------------------------------

bool DiscreteProgressView::init(ProgressViewModel* model) {
    if (model == nullptr) return false;
    return ProgressView::init(model); // builds the items through createProgressBar
}

void DiscreteProgressView::createProgressBar(ProgressViewModel* model) {
    // A second run would add another full row of items over the first.
    if (m_built) return;
    m_built = true;
    m_winningSound = resolve(model->getWinningSound());
    m_losingSound = resolve(model->getLosingSound());
    // Taken from the model because the base init sets m_maxValue only after this call.
    const int count = model->getMaxValue();
    const std::string image = resolve(model->getProgressBarImage());
    if (count <= 0 || image.empty()) return;
    const std::string background = resolve(model->getProgressBarBackground());
    const bool horizontal = m_styleIndex == 2 || m_styleIndex == 3;
    // Item 0 is the first to be filled, so these two styles mirror the row to put it at the right
    // or at the top.
    const bool reversed = m_styleIndex == 3 || m_styleIndex == 5;
    const engine::Size screen = engine::Director::instance().getWinSize();
    // The model's size is a percentage of the window along the row: 50 in an 800 wide window gives
    // 400.
    const float length = static_cast<float>(model->getSize()) / 100.0f * (horizontal ? screen.width : screen.height);
    for (int i = 0; i < count; ++i) {
        engine::Sprite* item = engine::Sprite::create(image);
        if (item == nullptr) return;
        const float w = horizontal ? item->getContentSize().width : item->getContentSize().height;
        // One item sits in the middle; more spread over the length.
        const float gap = count > 1 ? (length - w * static_cast<float>(count)) / static_cast<float>(count - 1) : 0.0f;
        // Positions are item centres around the view's origin. Five items of 60 over a length of
        // 500 have gaps of 50 and stand at -220, -110, 0, 110 and 220. Items too large for the
        // length get a negative gap and overlap, with the outer edges still on the ends.
        const float first = count > 1 ? -length / 2 + w / 2 : 0.0f;
        const float along = (first + static_cast<float>(i) * (w + gap)) * (reversed ? -1.0f : 1.0f);
        const engine::Point at = horizontal ? engine::Point{along, 0} : engine::Point{0, along};
        if (!background.empty()) {
            if (engine::Sprite* back = engine::Sprite::create(background)) {
                back->setPosition(at);
                addChild(back, 0);
            }
        }
        item->setPosition(at);
        addChild(item, 1);
        m_items.push_back(item);
        // Items start out visible, so the first setValue fades or hides those above its value.
        m_shown.push_back(true);
    }
}

// Leaves out the base's check, which would refuse a view without a label: m_progressTimer is not
// set for this kind.
bool DiscreteProgressView::isValid(std::string& error) {
    if (isRadial(m_styleIndex)) {
        error = kDiscreteRadial;
        return false;
    }
    return true;
}

// The first value items are shown and the others hidden; only items whose state changes are
// touched. From five shown, a value of 3 fades out items 3 and 4. A negative value changes
// nothing.
void DiscreteProgressView::setValue(int value, float duration) {
    if (value < 0) return;
    bool fadedIn = false;
    bool fadedOut = false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        engine::Sprite* item = m_items[i];
        const bool show = static_cast<int>(i) < value;
        // What the item is becoming counts, not what it shows mid-fade.
        const bool shown = m_shown[i];
        m_shown[i] = show;
        if (show && !shown) {
            item->stopAllActions();
            if (duration > 0) {
                // The fade begins at nothing even when it cuts short a fade-out, whose action was
                // stopped above.
                item->setOpacity(0);
                item->setVisible(true);
                item->runAction(engine::FadeTo::create(duration, 255));
                fadedIn = true;
            } else {
                // Needed after an earlier fade-out, which leaves the opacity at 0.
                item->setOpacity(255);
                item->setVisible(true);
            }
        } else if (!show && shown) {
            item->stopAllActions();
            if (duration > 0) {
                item->setOpacity(255);
                // Hide comes last in the sequence, so the item stays visible while it fades.
                item->runAction(
                    engine::Sequence::create({engine::FadeTo::create(duration, 0), engine::Hide::create()}));
                fadedOut = true;
            } else {
                item->setVisible(false);
            }
        }
    }
    // Played after the loop, so a change of several items gives one sound. An immediate change,
    // with no duration, is silent.
    if (fadedOut) playSound(m_losingSound);
    if (fadedIn) playSound(m_winningSound);
}

} // namespace Qv2dCommon
