// Reacts to the model's "LevelUp": announces the level, asks for the
// marketing pop-up, logs analytics, and opens the level-up dialog with the
// tools unlocked 0.75 s later. While a mini-game runs or is announced only
// the postponed flag is set; the screen posts "LevelUp" again after the
// game. Level-ups before the dialog opened add their tools to one dialog.
// GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <engine/Object.h>

class GameCharacterInterface;
class GamesManager;
class MoplinViewControllerInterface;

namespace engine {
class Array;
}

class LevelUpHelper : public engine::Object {
public:
    static constexpr float kDialogDelay = 0.75f; // seconds after the level-up
    static constexpr int kMarketingHook = 4;

    // Created with one reference, which the screen owns.
    LevelUpHelper(MoplinViewControllerInterface& screen, GameCharacterInterface& model, GamesManager& launcher);
    ~LevelUpHelper() override;

    void onLevelUp();
    void launchLevelUpDialog();
    bool isLevelUpDialogPostponed() const { return m_postponed; }
    void setIsLevelUpDialogPostponed(bool postponed) { m_postponed = postponed; }
    void logLevelUpAnalytics();

private:
    bool inGame() const;
    void releaseTools();

    MoplinViewControllerInterface& m_screen;
    GameCharacterInterface& m_model;
    GamesManager& m_launcher;
    bool m_postponed = false;
    engine::Array* m_tools = nullptr; // retained from the level-up until the dialog opens; null otherwise
    NQS::NotificationRegistration m_registration;
};
