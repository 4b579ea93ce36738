// Records every post of the names it listens to on the system's
// notification centre, in order, with the payload's string and integer
// values. Stops listening when it goes.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <engine/Dictionary.h>
#include <engine/Integer.h>
#include <engine/String.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct PostRecorder {
    struct Post {
        std::string name;
        engine::Dictionary* payload = nullptr;    // alive only inside the post (onPost); null once recorded
        std::map<std::string, std::string> texts; // the payload's engine::String values
        std::map<std::string, int> integers;      // the payload's engine::Integer values
    };
    std::vector<Post> posts;
    std::vector<NQS::NotificationRegistration> registrations;
    std::function<void(const Post&)> onPost; // runs inside the post, before it is recorded

    void listen(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            registrations.push_back(NQS::NotificationCenter::m_sharedInstance.observe(
                name, this, [this](const std::string& posted, const NQS::NotificationData& data) {
                    Post post{posted, data.dictionary, {}, {}};
                    if (data.dictionary != nullptr) {
                        for (const auto& [key, value] : data.dictionary->entries()) {
                            if (auto* text = dynamic_cast<engine::String*>(value)) post.texts[key] = text->text();
                            if (auto* number = dynamic_cast<engine::Integer*>(value))
                                post.integers[key] = number->getValue();
                        }
                    }
                    if (onPost) onPost(post);
                    post.payload = nullptr;
                    posts.push_back(post);
                }));
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Post& post : posts) out.push_back(post.name);
        return out;
    }
    int count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(posts.begin(), posts.end(), [&](const Post& post) { return post.name == name; }));
    }
    // The latest post of name; null when there is none. Valid until the next post or clear.
    const Post* last(const std::string& name) const {
        for (auto post = posts.rbegin(); post != posts.rend(); ++post) {
            if (post->name == name) return &*post;
        }
        return nullptr;
    }
    void clear() { posts.clear(); }
};
