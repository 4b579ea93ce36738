// Routes touches to the registered delegates.
//
// Targeted delegates are served first, lower priority numbers first, equal
// priorities in registration order. On began, each is asked in turn; one
// that claims and swallows ends the walk for that touch, one that claims
// without swallowing lets it go on. Moved, ended and cancelled reach only the
// delegates that claimed that touch (ended and cancelled end the claim).
// Then standard delegates, in the same order, get the touches no swallowing
// claimer took.
//
// Registering during a dispatch takes effect after it (the new delegate is
// not called in that dispatch); a delegate removed during a dispatch is not
// called again. Delegates that are engine objects are retained while
// registered; others must unregister before they die.
#pragma once

#include "engine/Touch.h"
#include "engine/TouchDelegate.h"

#include <vector>

namespace engine {

class TouchDispatcher {
public:
    TouchDispatcher() = default;
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // A delegate already registered (of either kind) is refused with a log
    // line.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;
    // Moves a registered delegate to a new priority (after the others of it).
    void setPriority(TouchDelegate* delegate, int priority);

    // When off, touches are dropped.
    void setDispatchEvents(bool on) { m_enabled = on; }
    bool isDispatchEvents() const { return m_enabled; }

    void dispatch(TouchPhase phase, const std::vector<Touch*>& touches);

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool targeted;
        bool swallows;
        std::vector<Touch*> claimed; // targeted only
        bool removed = false;
    };
    // Registers now, or after the dispatch under way.
    void add(Handler h);
    void insert(Handler h);
    void applyPending();
    Handler* find(const TouchDelegate* delegate);

    std::vector<Handler> m_handlers; // sorted by priority, then registration
    std::vector<Handler> m_pending;  // registered during a dispatch
    bool m_enabled = true;
    int m_dispatching = 0;
};

} // namespace engine
