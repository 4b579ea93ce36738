// The device's accelerometer. Headless, samples come from feed(); each is
// passed to the registered delegates in registration order.
#pragma once

#include <vector>

namespace engine {

// Acceleration in g along the device axes; timestamp in seconds.
struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

class AccelerationDelegate {
public:
    virtual ~AccelerationDelegate() = default;
    virtual void onAcceleration(const Acceleration& sample) = 0;
};

class Accelerometer {
public:
    static Accelerometer& instance();
    static void resetForTests();

    // Not retained; a delegate must remove itself before it dies.
    void addDelegate(AccelerationDelegate* delegate);
    void removeDelegate(AccelerationDelegate* delegate);
    bool hasDelegate(const AccelerationDelegate* delegate) const;
    // Seconds between samples the platform is asked for (recorded).
    void setInterval(double seconds) { m_interval = seconds; }
    double getInterval() const { return m_interval; }

    // Delivers one sample (delegates removed meanwhile are skipped).
    void feed(const Acceleration& sample);

private:
    Accelerometer() = default;
    std::vector<AccelerationDelegate*> m_delegates;
    double m_interval = 1.0 / 60;
};

} // namespace engine
