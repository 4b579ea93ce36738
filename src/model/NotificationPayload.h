// The text payload of the model's notifications: an engine dictionary of
// engine strings, owned for the duration of one post.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace engine {
class Dictionary;
}

class NotificationPayload {
public:
    NotificationPayload(std::initializer_list<std::pair<const char*, std::string>> entries);
    ~NotificationPayload();
    NotificationPayload(const NotificationPayload&) = delete;
    NotificationPayload& operator=(const NotificationPayload&) = delete;

    // Valid for the life of this object; observers that keep it retain it.
    engine::Dictionary* get() const { return m_dictionary; }

private:
    engine::Dictionary* m_dictionary; // never null, one reference owned
};
