// Opens the platform game services' leaderboard and achievements for the pet
// screens, and tells the player when the services failed to connect
// ("SocialGameServiceFailedToConnect" with "errorCode"). GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <string>
#include <vector>

class GameCharacterInterface;
class MoplinViewControllerInterface;

class GameCenterHelper {
public:
    // The leaderboard of the pet's level.
    static constexpr const char* kLeaderboard = "Level";

    GameCenterHelper(MoplinViewControllerInterface& screen, GameCharacterInterface& model);
    ~GameCenterHelper();
    GameCenterHelper(const GameCenterHelper&) = delete;
    GameCenterHelper& operator=(const GameCenterHelper&) = delete;

    // "leaderboard" or "achievements"; anything else does nothing. The page
    // covers the app, so the model ignores the coming background step.
    void showGameCenter(const std::string& kind);

private:
    [[maybe_unused]] MoplinViewControllerInterface& m_screen;
    GameCharacterInterface& m_model;
    std::vector<NQS::NotificationRegistration> m_registrations;
};
