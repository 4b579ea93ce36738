// What the eating contest's controller and view share: who eats, the view's
// game states and the ways a level starts.
#pragma once

namespace EatingContestGame {

enum PlayerType { kPlayer = 0, kOpponent = 1 };

enum GameState {
    kNotStarted = 0,
    kTutorialPopup = 1, // the opening pop-up waits for a touch
    kTutorialHelp = 2,  // pick up an item
    kTutorialTap = 3,   // tap the item to eat it
    kCountingDown = 4,
    kPlaying = 5,
    kLevelOver = 6,
};

} // namespace EatingContestGame
