/*
 * Records each message in a list, logs it and passes it to an optional handler; show opens no
 * window itself and returns no answer.
 */
#include "engine/MessageBox.h"

#include "engine/Log.h"

namespace engine {
namespace {

struct State {
    std::vector<MessageBox::Message> shown;
    std::function<void(const MessageBox::Message&)> handler;
};

State& state() {
    static auto* s = new State;
    return *s;
}

} // namespace

void MessageBox::show(const std::string& title, const std::string& text) {
    Message m{title, text};
    state().shown.push_back(m);
    Log::write("MessageBox: " + title + ": " + text);
    // The handler gets the local m, so it may call clear without losing its argument.
    if (state().handler) state().handler(m);
}

const std::vector<MessageBox::Message>& MessageBox::shown() { return state().shown; }

void MessageBox::clear() { state().shown.clear(); }

void MessageBox::setHandler(std::function<void(const Message&)> handler) { state().handler = std::move(handler); }

} // namespace engine
