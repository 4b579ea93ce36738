// Records the notifications of the given names posted on the system's
// notification centre, with the payload's text values and the thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

struct RecordedNotification {
    std::string name;
    std::map<std::string, std::string> payload;
    std::thread::id thread;
};

class NotificationRecorder {
public:
    // Registers one callback per name, all with this object as the observer, which lets the
    // destructor drop them with a single call. The callbacks capture this, so the recorder must
    // stay at one address while it is registered.
    explicit NotificationRecorder(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            NQS::NotificationCenter::m_sharedInstance.addObserver(
                name, this, [this](const std::string& posted, const NQS::NotificationData& data) {
                    RecordedNotification r{posted, {}, std::this_thread::get_id()};
                    // A notification may come without a dictionary; it is still recorded, with an
                    // empty payload.
                    if (data.dictionary != nullptr) {
                        for (const auto& [key, value] : data.dictionary->entries()) {
                            // Values of other types are skipped, so a key missing from the payload
                            // can also mean a value that was not text.
                            if (auto* text = dynamic_cast<engine::String*>(value)) {
                                r.payload[key] = text->text();
                            }
                        }
                    }
                    seen.push_back(std::move(r));
                });
        }
    }
    ~NotificationRecorder() { NQS::NotificationCenter::m_sharedInstance.removeObserver(this); }
    // A copy would receive nothing, since the registered callbacks point at the original.
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const RecordedNotification& r : seen) {
            result.push_back(r.name);
        }
        return result;
    }

    std::vector<RecordedNotification> seen;
};
