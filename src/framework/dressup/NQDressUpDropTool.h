// What a dress-up item asks of a tool dropped back on the tool bar (the pet
// screens' lazy tool sprite implements it): where the tool was picked up,
// where it is now, and which item of the category it stands for. Points in
// the tool's parent's space. GL thread.
#pragma once

#include <engine/Point.h>

class NQDressUpDropToolInterface {
public:
    virtual ~NQDressUpDropToolInterface() = default;
    // The home point (where the tool rests and is picked up).
    virtual engine::Point getDropHomePoint() = 0;
    // The tool's current position.
    virtual engine::Point getDropPosition() = 0;
    // The tool's int property "index"; false (index unchanged) when it has
    // none.
    virtual bool getDropIndex(int& index) = 0;
};
