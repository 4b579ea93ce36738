// Every Java-backed call logs an entry and an exit line, so a log line must
// stay cheap next to a JNI call.
#include <android/log.h>
#include <android/log_sink.h>
#include <benchmark/benchmark.h>

static void BM_AndroidLogPrint(benchmark::State& state) {
    androidlog::setEcho(false);
    for (auto _ : state) {
        __android_log_print(ANDROID_LOG_DEBUG, "QV", "CMService::lookForFile(%s) -->", "gameData/GameData.plist");
        if (state.iterations() % 4096 == 0) {
            androidlog::clear();
        }
    }
    androidlog::clear();
}
BENCHMARK(BM_AndroidLogPrint);
