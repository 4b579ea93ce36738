// The host's stand-in for the playground's "balloons" game, until the real
// game is plugged into its row: a board that wins a level per tap; the tap
// on the second level ends the run with the game-over dialog. A tap while
// the game is paused, or after its level's report, does nothing.
#pragma once

// Plugs the stand-in into the launcher's "balloons" row. False when the
// table refuses it.
bool registerSampleTapGame();
