/*
 * Sets up a pthread mutex of the recursive type, which lets a thread that holds the lock take it
 * again instead of blocking on itself.
 */
#include "nqs/notification/RecursiveMutex.h"

namespace NQS {

RecursiveMutex::RecursiveMutex() {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_mutex, &attributes);
    // The initialised mutex no longer depends on the attributes.
    pthread_mutexattr_destroy(&attributes);
}

RecursiveMutex::~RecursiveMutex() { pthread_mutex_destroy(&m_mutex); }

void RecursiveMutex::lock() { pthread_mutex_lock(&m_mutex); }

void RecursiveMutex::unlock() { pthread_mutex_unlock(&m_mutex); }

} // namespace NQS
