// Decides when the pet shows a "wants" bubble (a need it asks for): every
// 5 s, when the player has been idle for the "Idle" period (and that long
// has passed since the last bubble), or when the "Active" period has passed
// since the last bubble; at once on "launchBabyWants". Never while the pet
// sleeps or a mini-game runs or is announced. A bubble nobody answers closes
// on the third tick after it appeared ("babyWants.exit"). GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <engine/Object.h>

#include <string>

class GameCharacterInterface;
class GamesManager;
class MoplinViewControllerInterface;

class BabyWantsHelper : public engine::Object {
public:
    static constexpr float kTickSeconds = 5.0f;
    // Ticks a bubble stays up unanswered.
    static constexpr int kTicksShown = 3;

    // Created with one reference, which the screen owns; the tick starts now.
    BabyWantsHelper(MoplinViewControllerInterface& screen, GameCharacterInterface& model, GamesManager& launcher);
    ~BabyWantsHelper() override;

    // force: show a want even when no period has passed; select is handed
    // to the screen's selectNeedForWants.
    void launchBabyWants(bool force, bool select);
    // Posts "babyWants.exit", restarts the periods and the tick. The shown
    // flag stays as it is.
    void closeBabyWants();

    bool isShown() const { return m_shown; }
    // The screen has taken the bubble away: the next want may show.
    void clearShown() { m_shown = false; }
    const std::string& getCurrentWants() const { return m_currentWants; }

private:
    void scheduleTick();
    static double nowSeconds();

    bool m_shown = false;
    int m_ticksShown = 0;
    std::string m_currentWants = "none";
    double m_lastChange; // seconds since the epoch, to the millisecond
    MoplinViewControllerInterface& m_screen;
    GameCharacterInterface& m_model;
    GamesManager& m_launcher;
    NQS::NotificationRegistration m_registration;
};
