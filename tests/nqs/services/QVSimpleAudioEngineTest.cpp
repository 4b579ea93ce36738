/*
 * Checks the audio engine in both directions: the arguments that reach Java's EngineSound, and the
 * events that the registered sound manager hears back. The fixture writes a short WAV file into a
 * temporary directory, points the fake asset directory at it and registers a recording manager on
 * the shared engine. Tests then call the engine and compare the recorded Java calls with the
 * manager's list.
 */
#include "../jni/JavaServiceTest.h"

#include "nqs/services/ISoundManager.h"
#include "nqs/services/QVSimpleAudioEngine.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using qvSimpleAudioEngine::QVSimpleAudioEngine;
using Args = std::vector<std::string>;

// Turns each callback into one line of text, so a test can compare events of different kinds, and
// their order, in a single list.
class RecordingSoundManager : public NQS::ISoundManager {
public:
    void effectStarted(const std::string& key, const std::string& file) override {
        told.push_back("started " + key + " " + file);
    }
    void effectPaused(const std::string& a, const std::string& b) override { told.push_back("paused " + a + " " + b); }
    void effectResumed(const std::string& a, const std::string& b) override {
        told.push_back("resumed " + a + " " + b);
    }
    void soundFinished(const std::string& a, const std::string& b) override {
        told.push_back("finished " + a + " " + b);
    }
    std::vector<std::string> told;
};

// An 8-bit mono WAV of the given number of samples at 8000 Hz.
void writeWav(const fs::path& file, std::uint32_t samples) {
    std::ofstream out(file, std::ios::binary);
    // Copies the bytes in the host's order, which matches the little-endian WAV format only on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte chunk header: the file has 44 header bytes plus the
    // samples, so 4000 samples give 4036.
    u32(36 + samples);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes per second: with one channel and one byte per sample it equals the sample rate.
    u32(8000);
    u16(1);
    u16(8);
    out << "data";
    u32(samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // Unsigned 8-bit samples are centred on 128, so this is silence.
        out.put(static_cast<char>(128));
    }
}

class Sound : public JavaServiceTest {
protected:
    void SetUp() override {
        JavaServiceTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir = fs::path(testing::TempDir()) / ("sounds_" + std::to_string(::getpid()));
        fs::create_directories(dir / "sounds");
        // 4000 samples at 8000 Hz last 0.5 s, the value the duration test expects.
        writeWav(dir / "sounds" / "tap.wav", 4000);
        javatest::setState("RepositoryService.assetsDir", dir.string());
        audio.registerSoundManager(&manager);
    }
    void TearDown() override {
        // The engine is shared and outlives the fixture, so it must let go of the manager before
        // that member is destroyed.
        audio.registerSoundManager(nullptr);
        fs::remove_all(dir);
        JavaServiceTest::TearDown();
    }
    fs::path dir;
    RecordingSoundManager manager;
    QVSimpleAudioEngine& audio = *QVSimpleAudioEngine::sharedEngine();
};

TEST_F(Sound, PlayingAnEffectTellsTheSoundManager) {
    int id = audio.playEffect("sounds/tap.wav", 1, "tap");
    EXPECT_GE(id, 1);
    EXPECT_EQ(manager.told, Args{"started tap sounds/tap.wav"});
    // The short form of playEffect fills in 1.0, 0.0 and 1.0 for the three floats that the long
    // form below takes from its caller.
    EXPECT_EQ(javatest::callsTo("EngineSound", "playEffectWithPitch")[0].args,
              (Args{"sounds/tap.wav", "1.0", "0.0", "1.0", "1", "tap"}));
    EXPECT_NE(audio.playEffect("sounds/tap.wav", 0.5f, -1.0f, 0.25f, 0, "k"), id);
    EXPECT_EQ(javatest::callsTo("EngineSound", "playEffectWithPitch")[1].args,
              (Args{"sounds/tap.wav", "0.5", "-1.0", "0.25", "0", "k"}));
}

TEST_F(Sound, AnEffectThatIsNotPlayedIsMinusOneAndNobodyIsTold) {
    EXPECT_EQ(audio.playEffect("sounds/missing.wav", 0, "m"), -1);
    // Object is a class that exists but has no such method, so the class lookup succeeds and the
    // method lookup fails.
    NQS::jni::redirectClassForTests("org/engine2d/lib/EngineSound", "java/lang/Object");
    EXPECT_EQ(audio.playEffect("sounds/tap.wav", 0, "m"), -1);
    EXPECT_EQ(audio.playEffect("sounds/tap.wav", 0, 0.5f, "m"), -1);
    EXPECT_TRUE(logged("get method id of playEffectWithPitch error"));
    EXPECT_FLOAT_EQ(audio.getFileDuration("sounds/tap.wav"), 0.0f);
    EXPECT_TRUE(manager.told.empty());
}

TEST_F(Sound, FileDurationIsTheJavaAnswer) {
    EXPECT_FLOAT_EQ(audio.getFileDuration("sounds/tap.wav"), 0.5f);
    EXPECT_FLOAT_EQ(audio.getFileDuration("sounds/missing.wav"), 0.0f);
}

TEST_F(Sound, StoppingAListOfEffects) {
    // An empty list is not dropped: Java still gets a call, with empty text and a count of 0.
    // Otherwise the ids are joined by commas and followed by their number.
    audio.stopEffects({});
    audio.stopEffects({3, 4});
    auto stops = javatest::callsTo("EngineSound", "stopEffects");
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].args, (Args{"", "0"}));
    EXPECT_EQ(stops[1].args, (Args{"3,4", "2"}));
}

TEST_F(Sound, PausingAndResumingTellTheSoundManager) {
    audio.pauseEffects({7, 8}, "scene", {"a", "b"});
    audio.resumeEffects({7}, "scene", {"a", "b"});
    // Ids and names are paired by position, and the ids decide how many pairs there are: resuming
    // {7} with two names reports only "a".
    EXPECT_EQ(manager.told, (Args{"paused scene a", "paused scene b", "resumed scene a"}));
    EXPECT_EQ(javatest::callsTo("EngineSound", "pauseEffect")[1].args, (Args{"8", "b"}));
    EXPECT_EQ(javatest::callsTo("EngineSound", "resumeEffect")[0].args, Args{"7"});
}

TEST_F(Sound, FinishedSoundsExceptMinusOne) {
    // This is the id, as text, that playEffect gives for an effect that was not played, so the
    // manager never hears of it.
    audio.finishedPlayingSound("-1", "x");
    audio.finishedPlayingSound("5", "tap");
    EXPECT_EQ(manager.told, Args{"finished 5 tap"});
}

TEST_F(Sound, BackgroundMusic) {
    EXPECT_TRUE(audio.willPlayBackgroundMusic());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.setOffsetTime(2.5f);
    audio.playBackgroundMusic("sounds/tap.wav", true, 0.0f);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.setBackgroundMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.25f);
    audio.setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.5f);
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(javatest::callsTo("EngineSound", "playBackgroundMusic")[0].args, (Args{"sounds/tap.wav", "true", "0.0"}));
    EXPECT_EQ(javatest::callsTo("EngineSound", "setOffsetTime")[0].args, Args{"2.5"});
}

} // namespace
