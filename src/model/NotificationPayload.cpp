/*
 * Turns key and text pairs into an engine dictionary whose single reference is dropped on
 * destruction.
 */
#include "model/NotificationPayload.h"

#include "engine/Dictionary.h"
#include "engine/String.h"

NotificationPayload::NotificationPayload(std::initializer_list<std::pair<const char*, std::string>> entries)
    : m_dictionary(new engine::Dictionary()) {
    for (const auto& entry : entries) {
        auto* text = new engine::String(entry.second);
        m_dictionary->setObject(text, entry.first);
        // Drops the reference from new, leaving the dictionary's own.
        text->release();
    }
}

NotificationPayload::~NotificationPayload() { m_dictionary->release(); }
