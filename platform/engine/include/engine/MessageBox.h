// The engine's modal message box.
//
// Headless, show() records the message (tests and the host read it), writes a
// log line, and calls the host's handler when one is installed; it returns
// when the handler does, as the real box returns when dismissed.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class MessageBox {
public:
    struct Message {
        std::string title;
        std::string text;
        bool operator==(const Message& o) const { return title == o.title && text == o.text; }
    };

    static void show(const std::string& title, const std::string& text);

    // Every message shown since the last clear, oldest first.
    static const std::vector<Message>& shown();
    static void clear();
    static void setHandler(std::function<void(const Message&)> handler);
};

} // namespace engine
