// Shared by the bookshelf and house-ads tests: a fresh assets folder (the
// app's files, also the engine's content root) and cache folder per test,
// pictures made on the spot, and book lists written as text.
#pragma once

#include "shell/ShellTest.h"

#include <engine/FileUtils.h>
#include <engine/Image.h>

#include <pthread.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

class MarketingTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        m_root = std::filesystem::temp_directory_path() /
                 ("pet-marketing-" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(assets());
        std::filesystem::create_directories(cache());
        javatest::setState("RepositoryService.assetsDir", assets().string());
        javatest::setState("RepositoryService.cacheDir", cache().string());
        javatest::setState("RepositoryService.bundleID", "com.brevlin.self");
        engine::FileUtils::instance().setContentRoot(assets().string());
    }
    void TearDown() override {
        // The reset after each test asks for the cache folder again, and the
        // Java side makes the folder it is told: let it make its own.
        javatest::removeState("RepositoryService.cacheDir");
        ShellTest::TearDown();
        engine::FileUtils::resetForTests();
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    std::filesystem::path root() const { return m_root; }
    std::filesystem::path assets() const { return m_root / "assets"; }
    std::filesystem::path cache() const { return m_root / "cache"; }
    std::filesystem::path shelfCache() const { return cache() / "appshelf"; }

    static void write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static bool exists(const std::filesystem::path& file) { return std::filesystem::exists(file); }

    // A picture of one colour (0xRRGGBBAA), or of two halves side by side.
    static void picture(const std::filesystem::path& file, int width, int height, std::uint32_t left,
                        std::uint32_t right = 0) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t c = (right != 0 && x >= width / 2) ? right : left;
                unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
                p[0] = c >> 24, p[1] = (c >> 16) & 0xFF, p[2] = (c >> 8) & 0xFF, p[3] = c & 0xFF;
            }
        std::filesystem::create_directories(file.parent_path());
        engine::Image* image = engine::Image::createWithRawData(pixels.data(), width, height, true);
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->saveToFile(file.string()));
    }
    // An opaque disc on a clear square.
    static void disc(const std::filesystem::path& file, int size) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(size) * size * 4, 0);
        const float r = size / 2.0f;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float dx = x + 0.5f - r, dy = y + 0.5f - r;
                if (dx * dx + dy * dy <= r * r)
                    for (int k = 0; k < 4; ++k) pixels[(static_cast<std::size_t>(y) * size + x) * 4 + k] = 255;
            }
        std::filesystem::create_directories(file.parent_path());
        engine::Image* image = engine::Image::createWithRawData(pixels.data(), size, size, true);
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->saveToFile(file.string()));
    }

    // Runs body on a new thread with a 1 MiB stack, as an app's threads have
    // (std::thread cannot choose one), and waits for it; this thread does
    // nothing meanwhile, so body may act as the GL thread.
    static void onAppSizedStack(const std::function<void()>& body) {
        pthread_attr_t attributes;
        ASSERT_EQ(pthread_attr_init(&attributes), 0);
        ASSERT_EQ(pthread_attr_setstacksize(&attributes, 1024 * 1024), 0);
        const auto run = [](void* argument) -> void* {
            (*static_cast<const std::function<void()>*>(argument))();
            // The library attached this thread to the JVM for its Java calls.
            javaside::vm()->DetachCurrentThread();
            return nullptr;
        };
        pthread_t thread;
        const int created = pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&body));
        pthread_attr_destroy(&attributes);
        ASSERT_EQ(created, 0);
        pthread_join(thread, nullptr);
    }

    // Everything under a folder, relative, sorted.
    static std::vector<std::string> listing(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        if (!std::filesystem::exists(folder)) return names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            names.push_back(std::filesystem::relative(entry.path(), folder).string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path m_root;
    static inline int s_counter = 0;
};
