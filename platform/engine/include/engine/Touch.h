// One finger on the screen.
//
// Two spaces: the location in world points (y up, origin bottom left of the
// design area) and the view location in points of the design area with y
// down from its top (the screen's convention). The GL view fills both in.
#pragma once

#include "engine/Object.h"
#include "engine/Point.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// What accompanies a touch callback: which phase is being delivered.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
};

class Touch : public Object {
public:
    explicit Touch(int id = 0) : m_id(id) {}

    int getId() const { return m_id; }
    // World points, y up.
    Point getLocation() const { return m_location; }
    Point getPreviousLocation() const { return m_previous; }
    Point getStartLocation() const { return m_start; }
    Point getDelta() const { return m_location - m_previous; }
    // Design-area points, y down.
    Point getLocationInView() const { return m_viewLocation; }
    Point getPreviousLocationInView() const { return m_previousView; }

    // Sets both locations; the first call also sets the start and previous
    // locations.
    void setLocations(const Point& world, const Point& view);

private:
    int m_id;
    bool m_started = false;
    Point m_location, m_previous, m_start;
    Point m_viewLocation, m_previousView;
};

} // namespace engine
