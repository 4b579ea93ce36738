#include "Script.h"

#include <cctype>
#include <map>
#include <sstream>

namespace host {
namespace {

struct Arity {
    size_t min;
    size_t max;
    const char* usage;
};

// Every verb the host understands, with how many words it takes.
const std::map<std::string, Arity>& verbs() {
    static const std::map<std::string, Arity> table{
        {"advance", {1, 1, "advance <duration>, e.g. advance 90s"}},
        {"background", {0, 0, "background"}},
        {"foreground", {0, 0, "foreground"}},
        {"terminate", {0, 0, "terminate"}},
        {"consume", {1, 1, "consume <tool>"}},
        {"buy", {1, 1, "buy <tool>"}},
        {"click", {0, 0, "click"}},
        {"apply-influences", {0, 0, "apply-influences"}},
        {"status", {0, 0, "status"}},
    };
    return table;
}

// Splits a line into words; "quoted words" keep their spaces. A '#' outside
// quotes starts a comment.
bool splitWords(const std::string& line, std::vector<std::string>* words, std::string* problem) {
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            quoted = true;
            inWord = true;
        } else if (c == '#') {
            break;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            if (inWord) {
                words->push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) {
        *problem = "unterminated quote";
        return false;
    }
    if (inWord) {
        words->push_back(word);
    }
    return true;
}

} // namespace

std::optional<double> parseDuration(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    double total = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) {
            ++i;
        }
        if (i == start || i == text.size()) {
            return std::nullopt; // a number must be followed by its unit
        }
        double amount = 0;
        try {
            size_t used = 0;
            amount = std::stod(text.substr(start, i - start), &used);
            if (used != i - start) {
                return std::nullopt;
            }
        } catch (...) {
            return std::nullopt;
        }
        switch (text[i++]) {
        case 's':
            total += amount;
            break;
        case 'm':
            total += amount * 60;
            break;
        case 'h':
            total += amount * 3600;
            break;
        case 'd':
            total += amount * 86400;
            break;
        default:
            return std::nullopt;
        }
    }
    return total;
}

bool parseScript(const std::string& text, std::vector<Step>* steps, ScriptError* error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    int terminatedAt = 0;
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> words;
        std::string problem;
        if (!splitWords(line, &words, &problem)) {
            *error = {number, problem};
            return false;
        }
        if (words.empty()) {
            continue;
        }
        auto verb = verbs().find(words[0]);
        if (verb == verbs().end()) {
            *error = {number, "unknown step '" + words[0] + "'"};
            return false;
        }
        if (terminatedAt) {
            *error = {number, "nothing can follow terminate (line " + std::to_string(terminatedAt) +
                                  "); run the host again to relaunch the app"};
            return false;
        }
        Step step{number, words[0], {words.begin() + 1, words.end()}};
        const Arity& arity = verb->second;
        if (step.args.size() < arity.min || step.args.size() > arity.max) {
            *error = {number, std::string("expected: ") + arity.usage};
            return false;
        }
        if (step.verb == "advance" && !parseDuration(step.args[0])) {
            *error = {number, "bad duration '" + step.args[0] + "' (use e.g. 90s, 15m, 3h, 2d, 1h30m)"};
            return false;
        }
        if (step.verb == "terminate") {
            terminatedAt = number;
        }
        steps->push_back(std::move(step));
    }
    return true;
}

} // namespace host
