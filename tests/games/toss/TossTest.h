// Shared fixture of the toss-ball tests: a running scene in a window of a
// chosen size (points, y up), the frame clock stepped at 60 Hz, and a
// recorder of the notifications the tossing engine and the game post.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/GLView.h>
#include <engine/Scene.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tosstest {

// Every post of the names it listens to, with the payload's strings.
struct PostRecorder {
    struct Post {
        std::string name;
        engine::Dictionary* payload = nullptr; // alive only inside the post
        std::map<std::string, std::string> texts;
    };
    std::vector<Post> posts;
    std::vector<NQS::NotificationRegistration> registrations;
    std::function<void(const Post&)> onPost; // runs inside the post

    void listen(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            registrations.push_back(NQS::NotificationCenter::m_sharedInstance.observe(
                name, this, [this](const std::string& posted, const NQS::NotificationData& data) {
                    Post post{posted, data.dictionary, {}};
                    if (data.dictionary != nullptr) {
                        for (const auto& [key, value] : data.dictionary->entries()) {
                            if (auto* text = dynamic_cast<engine::String*>(value)) post.texts[key] = text->text();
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
};

class SceneTest : public testing::Test {
protected:
    // A window of width x height points at content scale 1.
    void startScene(float width, float height) {
        engine::GLView* view = engine::GLView::create(engine::Size{width, height});
        engine::Director::instance().setOpenGLView(view);
        engine::Director::instance().setContentScaleFactor(1);
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        frame(0);
    }
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    // Runs the clock on by seconds, in steps of 1/60 s.
    static void run(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }

    engine::Scene* scene = nullptr; // kept by the director
};

} // namespace tosstest
