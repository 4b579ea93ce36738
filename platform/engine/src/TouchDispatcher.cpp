/*
 * Hands touches to registered delegates in rising order of priority. Targeted delegates come first
 * and see touches one by one, following those they claimed at Began; standard delegates then get
 * whatever was not swallowed as one list. Callbacks may add or remove delegates, so while
 * m_dispatching is above zero m_handlers keeps its size and order: removals only set a flag and
 * additions wait in m_pending. applyPending carries out both when the outermost dispatch ends.
 */
#include "engine/TouchDispatcher.h"

#include "engine/Log.h"
#include "engine/Object.h"

#include <algorithm>

namespace engine {
namespace {

// Only delegates that are also Objects are kept alive by their registration; any other must stay
// alive until it is removed.
void retainDelegate(TouchDelegate* d) {
    if (auto* o = dynamic_cast<Object*>(d)) o->retain();
}

void releaseDelegate(TouchDelegate* d) {
    if (auto* o = dynamic_cast<Object*>(d)) o->release();
}

bool claims(const std::vector<Touch*>& claimed, const Touch* t) {
    return std::find(claimed.begin(), claimed.end(), t) != claimed.end();
}

} // namespace

TouchDispatcher::~TouchDispatcher() { removeAllDelegates(); }

TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) {
    // Handlers flagged as removed are skipped, so a delegate removed during a dispatch can be
    // added again in the same dispatch.
    for (Handler& h : m_handlers)
        if (!h.removed && h.delegate == delegate) return &h;
    for (Handler& h : m_pending)
        if (h.delegate == delegate) return &h;
    return nullptr;
}

void TouchDispatcher::insert(Handler h) {
    // upper_bound places a handler after those of equal priority, so ties run in order of
    // registration: adding 0 to priorities 0, 0, 5 puts it third.
    auto at = std::upper_bound(m_handlers.begin(), m_handlers.end(), h.priority,
                               [](int p, const Handler& e) { return p < e.priority; });
    m_handlers.insert(at, std::move(h));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    add(Handler{delegate, priority, true, swallowsTouches, {}});
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    add(Handler{delegate, priority, false, false, {}});
}

void TouchDispatcher::add(Handler h) {
    if (!h.delegate) return;
    if (find(h.delegate)) {
        Log::write("TouchDispatcher: the delegate is already registered");
        return;
    }
    // Balanced by one releaseDelegate, made when a pending handler is removed or when applyPending
    // drops a flagged one.
    retainDelegate(h.delegate);
    if (m_dispatching > 0)
        m_pending.push_back(std::move(h));
    else
        insert(std::move(h));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it)
        if (it->delegate == delegate) {
            // Dispatch never walks m_pending, so a waiting handler can go at once.
            m_pending.erase(it);
            releaseDelegate(delegate);
            return;
        }
    for (Handler& h : m_handlers)
        if (!h.removed && h.delegate == delegate) {
            h.removed = true;
            break;
        }
    if (m_dispatching == 0) applyPending();
}

void TouchDispatcher::removeAllDelegates() {
    for (Handler& h : m_handlers) h.removed = true;
    std::vector<Handler> pending;
    // Emptied before the releases, because a destructor they run may call back into the
    // dispatcher.
    pending.swap(m_pending);
    for (Handler& h : pending) releaseDelegate(h.delegate);
    if (m_dispatching == 0) applyPending();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    return const_cast<TouchDispatcher*>(this)->find(delegate) != nullptr;
}

void TouchDispatcher::setPriority(TouchDelegate* delegate, int priority) {
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it)
        if (!it->removed && it->delegate == delegate) {
            // Moving a handler now would shift the indexes dispatch is using. A handler still in
            // m_pending can take its new priority at any time.
            if (m_dispatching > 0) {
                Log::write("TouchDispatcher::setPriority: not during a dispatch");
                return;
            }
            // The whole handler moves, so touches it has claimed stay claimed.
            Handler h = std::move(*it);
            m_handlers.erase(it);
            h.priority = priority;
            insert(std::move(h));
            return;
        }
    for (Handler& h : m_pending)
        if (h.delegate == delegate) h.priority = priority;
}

void TouchDispatcher::applyPending() {
    std::vector<TouchDelegate*> dropped;
    m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(),
                                    [&](const Handler& h) {
                                        // remove_if applies its predicate exactly once to each
                                        // handler, so each dropped delegate is noted once for its
                                        // release.
                                        if (h.removed) dropped.push_back(h.delegate);
                                        return h.removed;
                                    }),
                     m_handlers.end());
    std::vector<Handler> pending;
    pending.swap(m_pending);
    for (Handler& h : pending) insert(std::move(h));
    for (TouchDelegate* d : dropped) releaseDelegate(d); // last: a release may run destructors
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<Touch*>& touches) {
    if (!m_enabled || touches.empty()) return;
    ++m_dispatching;
    // Held until the end, so a callback that releases a touch cannot destroy it while later
    // delegates still need it.
    for (Touch* t : touches) t->retain();
    TouchEvent event{phase};
    std::vector<Touch*> remaining = touches; // for the standard delegates
    // Stays right throughout the loops, since nothing is inserted into or erased from m_handlers
    // during a dispatch.
    const std::size_t count = m_handlers.size();

    for (Touch* touch : touches) {
        bool swallowed = false;
        for (std::size_t i = 0; i < count && !swallowed; ++i) {
            if (m_handlers[i].removed || !m_handlers[i].targeted) continue;
            TouchDelegate* d = m_handlers[i].delegate;
            const bool swallows = m_handlers[i].swallows;
            if (phase == TouchPhase::Began) {
                if (!d->onTouchBegan(touch, &event)) continue;
                // The delegate may have removed itself inside onTouchBegan; then no claim is
                // stored, but its answer still decides the swallowing.
                if (!m_handlers[i].removed) m_handlers[i].claimed.push_back(touch);
                swallowed = swallows;
                continue;
            }
            // Later phases reach only the handlers that claimed this touch at Began.
            if (!claims(m_handlers[i].claimed, touch)) continue;
            if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
                auto& c = m_handlers[i].claimed;
                // The claim ends before the callback, so it is gone whatever the callback does.
                c.erase(std::find(c.begin(), c.end(), touch));
            }
            switch (phase) {
            case TouchPhase::Moved:
                d->onTouchMoved(touch, &event);
                break;
            case TouchPhase::Ended:
                d->onTouchEnded(touch, &event);
                break;
            case TouchPhase::Cancelled:
                d->onTouchCancelled(touch, &event);
                break;
            case TouchPhase::Began:
                break;
            }
            swallowed = swallows;
        }
        // A swallowed touch stops at this handler for later targeted ones too. If A is swallowed
        // out of A and B, the standard delegates receive just B.
        if (swallowed) remaining.erase(std::find(remaining.begin(), remaining.end(), touch));
    }

    if (!remaining.empty())
        for (std::size_t i = 0; i < count; ++i) {
            if (m_handlers[i].removed || m_handlers[i].targeted) continue;
            TouchDelegate* d = m_handlers[i].delegate;
            switch (phase) {
            case TouchPhase::Began:
                d->onTouchesBegan(remaining, &event);
                break;
            case TouchPhase::Moved:
                d->onTouchesMoved(remaining, &event);
                break;
            case TouchPhase::Ended:
                d->onTouchesEnded(remaining, &event);
                break;
            case TouchPhase::Cancelled:
                d->onTouchesCancelled(remaining, &event);
                break;
            }
        }

    --m_dispatching;
    if (m_dispatching == 0) applyPending();
    for (Touch* t : touches) t->release();
}

} // namespace engine
