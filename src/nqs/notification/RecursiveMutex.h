#pragma once

#include <pthread.h>

namespace NQS {

// An operating-system mutex of the recursive type: the thread holding it may
// lock it again; each lock needs its unlock.
class RecursiveMutex {
public:
    RecursiveMutex();
    ~RecursiveMutex();
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    void lock();
    void unlock();

private:
    pthread_mutex_t m_mutex;
};

// Holds the mutex for its scope.
class LockGuard {
public:
    explicit LockGuard(RecursiveMutex& mutex) : m_mutex(mutex) { m_mutex.lock(); }
    ~LockGuard() { m_mutex.unlock(); }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;

private:
    RecursiveMutex& m_mutex;
};

} // namespace NQS
