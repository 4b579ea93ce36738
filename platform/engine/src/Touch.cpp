/*
 * Records a touch's latest position and the one before; the first call sets start and previous
 * alike, giving no movement.
 */
#include "engine/Touch.h"

namespace engine {

void Touch::setLocations(const Point& world, const Point& view) {
    if (!m_started) {
        m_started = true;
        m_start = m_previous = world;
        m_previousView = view;
    } else {
        m_previous = m_location;
        m_previousView = m_viewLocation;
    }
    m_location = world;
    m_viewLocation = view;
}

} // namespace engine
