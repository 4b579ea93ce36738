// Configuration reads go through the core dictionaries many times per build
// of the pet model, and logging calls sit on every path even when logging is
// off: these stay cheap.
#include "core/qvzorb/QVAutoreleasePool.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"
#include "core/log/qvLog.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace qvzorb;

// Logging is switched off before the loop and stays off when this returns. The timed part is the
// call alone: passing a level, a tag, a format and three arguments that are never meant to be
// formatted.
static void BM_QvLogDisabled(benchmark::State& state) {
    qvLogEnable(false);
    for (auto _ : state) qvLog(QvLogLevel::Debug, "QV", "%s %d %f", "formatting skipped", 42, 1.5);
}
BENCHMARK(BM_QvLogDisabled);

static void BM_DictionaryLookup(benchmark::State& state) {
    QVDictionary* dictionary = new QVDictionary();
    const int entries = static_cast<int>(state.range(0));
    for (int i = 0; i < entries; ++i) {
        QVString* value = new QVString(std::to_string(i));
        dictionary->setObject(value, "configurationKey" + std::to_string(i));
        // The creating reference is given up once the dictionary has the value, so from here the
        // entry lives through the dictionary alone.
        value->release();
    }
    // Built before the loop so that no string joining is timed. The key is one that was stored: 16
    // entries look up configurationKey8, so the default of 0 stands for no missing entry.
    const std::string key = "configurationKey" + std::to_string(entries / 2);
    for (auto _ : state) benchmark::DoNotOptimize(dictionary->intForKey(key, 0));
    dictionary->release();
}
BENCHMARK(BM_DictionaryLookup)->Arg(16)->Arg(1024);

static void BM_PropertyListFromMemory(benchmark::State& state) {
    std::string text = "<plist><dict>";
    for (int i = 0; i < state.range(0); ++i)
        text += "<key>need" + std::to_string(i) +
                "</key><dict><key>rate</key><real>0.25</real>"
                "<key>critical</key><true/><key>tools</key><array><string>a</string><string>b</string></array></dict>";
    text += "</dict></plist>";
    for (auto _ : state) {
        QVDictionary* root =
            QVDictionary::createWithContentsOfFile(text.data(), static_cast<unsigned int>(text.size()));
        benchmark::DoNotOptimize(root);
        // The root is not released by hand. Popping the pool in each iteration keeps parsed trees
        // from piling up, and its cost counts in the time.
        QVPoolManager::sharedPoolManager()->pop();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PropertyListFromMemory)->Arg(10)->Arg(200);
