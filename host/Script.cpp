/*
 * Turns script text into checked steps, and looks up and lists the verbs those steps may name.
 * parseScript takes each line through splitWords, findVerb, the verb's word limits and then its
 * own argument check, so a step it stores names a known verb with an accepted count of words. No
 * handler runs here. Problems come back through return values and out parameters, and
 * parseDuration stands apart as a converter for time words.
 */
#include "Script.h"

#include <cctype>
#include <algorithm>
#include <sstream>

namespace host {
namespace {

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
            // The quote itself starts the word, so "" gives an empty word rather than none. A
            // closing quote does not end it: a"b c"d is the one word ab cd.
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
    // The last word has no space after it to push it, so it is pushed here.
    if (inWord) {
        words->push_back(word);
    }
    return true;
}

} // namespace

// arguments must not be null, since its first character is read to see whether a separating space
// is needed.
std::string Verb::usage() const { return *arguments ? std::string(name) + " " + arguments : std::string(name); }

// The result points into the table, so the caller must not free it.
const Verb* findVerb(const std::string& name) {
    for (const Verb& verb : verbs()) {
        if (name == verb.name) {
            return &verb;
        }
    }
    return nullptr;
}

// Two passes: the first finds the widest usage, the second pads to it. With a width of 14, a usage
// of 10 characters gets 6 spaces before its help.
std::string verbsHelp() {
    size_t width = 0;
    for (const Verb& verb : verbs()) {
        width = std::max(width, verb.usage().size());
    }
    std::string text;
    for (const Verb& verb : verbs()) {
        std::string usage = verb.usage();
        text += "  " + usage + std::string(width - usage.size() + 2, ' ') + verb.help + "\n";
    }
    return text;
}

// Adds up number and unit pairs from left to right: "1h30m" gives 1 * 3600 + 30 * 60 = 5400. Signs
// and spaces are refused, so a result is never negative.
std::optional<double> parseDuration(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    double total = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        // The cast is needed because isdigit is undefined for a negative char.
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
            // stod stops at a second dot: for "1.2.3s" it uses 3 of the 5 characters, and the text
            // is refused.
            if (used != i - start) {
                return std::nullopt;
            }
        } catch (...) {
            // stod throws for a lone "." and for a number too large for a double.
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

// Steps are appended and the vector is not cleared; after a failure it still holds the steps read
// before the bad line. error is written only on failure.
bool parseScript(const std::string& text, std::vector<Step>* steps, ScriptError* error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    int lastLine = 0; // the step that ends the script, once read
    std::string lastVerb;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so errors name the line as the file has it.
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
        const Verb* verb = findVerb(words[0]);
        if (!verb) {
            *error = {number, "unknown step '" + words[0] + "'"};
            return false;
        }
        // Line numbers start at 1, so 0 means no last step yet. Blank and comment lines have
        // already been passed over and may still follow one.
        if (lastLine) {
            *error = {number, "nothing can follow " + lastVerb + " (line " + std::to_string(lastLine) +
                                  "); run the host again to relaunch the app"};
            return false;
        }
        Step step{number, words[0], {words.begin() + 1, words.end()}};
        if (step.args.size() < verb->minArgs || step.args.size() > verb->maxArgs) {
            *error = {number, "expected: " + verb->usage()};
            return false;
        }
        // Runs after the count check, so checkArgs can rely on having at least minArgs words.
        if (verb->checkArgs) {
            std::string badArgs = verb->checkArgs(step.args);
            if (!badArgs.empty()) {
                *error = {number, badArgs};
                return false;
            }
        }
        if (verb->flags & Verb::kLastStep) {
            lastLine = number;
            lastVerb = step.verb;
        }
        // The move comes last because lastVerb is copied from the step above.
        steps->push_back(std::move(step));
    }
    return true;
}

} // namespace host
