// What a screen controller keeps of its touches: its touchable-node
// manager, the touches its nodes took, its node-touch observers and the
// single-touch hold. A member of NQViewController; the dispatch itself is
// the controller's (NQViewControllerTouches.cpp). GL thread.
#pragma once

#include "framework/touch/NQNodeInterfaces.h"
#include "framework/touch/NQTouchableNodeManager.h"

#include <engine/Node.h>
#include <engine/Object.h>
#include <engine/PointValue.h>
#include <engine/Touch.h>

#include <map>

// The engine object that carries a finger's position in
// "touchPointNotification" (world points, y up).
using CompatabilityPoint = engine::PointValue;

struct NQScreenTouches {
    NQScreenTouches() = default;
    ~NQScreenTouches();
    NQScreenTouches(const NQScreenTouches&) = delete;
    NQScreenTouches& operator=(const NQScreenTouches&) = delete;

    // A touch a node took: the node is not retained (it leaves on its exit);
    // its id guards against a node that died without leaving.
    struct Holder {
        engine::Node* node = nullptr;
        engine::Object::Id nodeId = 0;
    };

    NQTouchableNodeManager manager;
    std::map<engine::Touch*, Holder> touches; // touches retained
    // Observers that are nodes keep their id (a dead one is dropped); 0 for
    // any other observer, which unregisters itself before it goes.
    std::map<NQNodeTouchObserverInterface*, engine::Object::Id> observers;
    // In single-touch mode, the touch the screen took while it is held
    // (retained); null when none. Let go when it ends, is cancelled, or the
    // screen leaves the stage (whose view then hears no end of it).
    engine::Touch* singleTouchHolder = nullptr;

    void setSingleTouchHolder(engine::Touch* touch) { engine::assignRetained(singleTouchHolder, touch); }
    // The live node touch maps to; null when none (or it died).
    engine::Node* nodeFor(engine::Touch* touch) const;
    void forget(engine::Touch* touch);
};
