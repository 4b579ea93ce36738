// The six result readers: each turns one game's report into points, the
// next level or the end of the run. "level" is the score "BalloonsGameLevel"
// read when the report arrives; a won level earns level + 9 (toss-ball: the
// score of each hit); the next level is level + 1 of the same game in the
// same host. Unless a reader says otherwise only the first pair is read, an
// empty report is a lost level and unknown keys are ignored. GL thread.
#pragma once

#include "screens/minigames/GenericGameCallback.h"

// "slicingGame": ("result", "win") first wins and always goes on; anything
// else ends the run.
class SlicingGameCallback : public GenericGameCallback {
public:
    using GenericGameCallback::GenericGameCallback;
    void notify(const ExternalLayerResults& results, IExternalLayer* sender) override;
};

// "catchingGame": a first key "success" wins; it goes on unless the value is
// "lastLevel". A run that ends releases the catching model's configuration.
class CatchingGameCallback : public GenericGameCallback {
public:
    using GenericGameCallback::GenericGameCallback;
    void notify(const ExternalLayerResults& results, IExternalLayer* sender) override;
};

// "servingGame": as catching, releasing the serving model's configuration.
class ServingGameCallback : public GenericGameCallback {
public:
    using GenericGameCallback::GenericGameCallback;
    void notify(const ExternalLayerResults& results, IExternalLayer* sender) override;
};

// "eatingContest": a first key "success" wins; only the value
// "notLastLevel" goes on. A run that ends releases the eating-contest
// model's configuration.
class EatingContestGameCallback : public GenericGameCallback {
public:
    using GenericGameCallback::GenericGameCallback;
    void notify(const ExternalLayerResults& results, IExternalLayer* sender) override;
};

// "balloons" (the conveyor-belt tap game): a first key "success" wins; its
// value is a decimal level N, and the game goes on while N is at least
// level + 1 (N equal to the level: the last level was won).
class BalloonsTapGameCallback : public GenericGameCallback {
public:
    using GenericGameCallback::GenericGameCallback;
    void notify(const ExternalLayerResults& results, IExternalLayer* sender) override;
};

// "tossBallTarget": every pair is read; the last value of each of
// "success", "score", "levelUp" and "hit" counts (a missing one is empty).
// "hit" "yes" adds the decimal "score"; then "levelUp" "yes" starts the next
// level, else a non-empty "success" ends the run, else nothing more happens
// (a per-toss report). An empty report is ignored.
class TossingBallGameCallback : public GenericGameCallback {
public:
    using GenericGameCallback::GenericGameCallback;
    void notify(const ExternalLayerResults& results, IExternalLayer* sender) override;
};
