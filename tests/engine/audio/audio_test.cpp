/*
 * Plays a generated tone and a few real sounds, and checks them in two ways: by the position and
 * state that a source reports, and by the samples that reach a recording device. The fixture
 * writes the sound files to a temporary folder before the app loads its content from there. The
 * recorder is attached at the first listen, so tests of timing alone do without it. Each listen
 * also moves the game on by a tenth of a second, which matters for a tone that lasts only half a
 * second.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/core/statics.h"
#include "engine/storage/files.h"
#include "support/test_app.h"

namespace {

using namespace engine;

/// Half a second of a mono tone, at nine tenths of full scale.
std::string ToneWav() {
    constexpr int kRate = 22050;
    constexpr int kSamples = kRate / 2;
    // Appends the raw bytes of each value, so the type of an argument sets the width of its field:
    // int gives four bytes, int16_t two. Replacing one type by the other would shift the rest of
    // the header.
    const auto bytes = [](auto... values) {
        return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
    };
    // The size after RIFF counts what follows it: 36 bytes of header and two for each of the 11025
    // samples, 22086 in all.
    std::string wav = "RIFF" + bytes(36 + 2 * kSamples) + "WAVEfmt " +
                      bytes(16, int16_t{1}, int16_t{1}, kRate, 2 * kRate, int16_t{2}, int16_t{16}) + "data" +
                      bytes(2 * kSamples);
    // An amplitude of 29500 out of 32767 is the nine tenths; 0.125 radians per sample come to
    // about 439 Hz.
    for (int i = 0; i < kSamples; ++i) wav += bytes(static_cast<int16_t>(29500 * std::sin(0.125 * i)));
    return wav;
}

class AudioTest : public testing::Test {
protected:
    /// The game's own sounds of a catch: the hook, the edible that bursts and the gulp.
    static constexpr const char* kCatch[] = {"whip", "pop_small", "gulp"};

    static test::TestApp::Setup SetupIn(const std::filesystem::path& folder) {
        Files::Write(folder / "tone.wav", ToneWav());
        for (const std::string name : kCatch) {
            std::filesystem::copy(test::ContentFolder() / "sounds" / (name + ".wav"), folder / (name + ".wav"));
        }
        return {.files = {{"Speaker.yaml", "components: [AudioSource: {clip: /tone, playOnEnable: false}]"},
                          {"Quiet.yaml", "{asset: AudioMixerGroup, volume: 0.5}"}},
                .contentFolder = folder};
    }

    AudioSource& NewSource() { return *app.Spawn("Speaker").GetComponent<AudioSource>(); }

    /// The loudest sample on the left and on the right, over the next tenth of a second.
    Vec2 Listen() {
        // The mixer takes ownership of the device, and the plain pointer is kept for reading. It
        // stays valid as long as the mixer keeps this device.
        if (!recorder) {
            auto device = AudioDevice::OpenRecorder();
            recorder = device.get();
            Static<AudioMixer>().SetDevice(std::move(device));
        }
        Vec2 peak{};
        // One frame's worth of stereo samples, left and right by turns: even indices go to x of
        // the peak, odd ones to y.
        std::array<float, 2 * AudioDevice::kRecordingRate / 60> samples;
        for (int frame = 0; frame < 6; ++frame) {
            app.RunFrames();
            recorder->Record(samples);
            // The first frames hold the fade from the sound before.
            for (int i = 0; frame >= settlingFrames && i < std::ssize(samples); ++i) {
                peak[i % 2] = std::max(peak[i % 2], std::abs(samples[i]));
            }
        }
        return peak;
    }

    // The order of these members matters: the folder must exist before the setup fills it, and the
    // app must have loaded the speaker before a source is spawned.
    test::TemporaryFolder content;
    test::TestApp app{SetupIn(content.Path())};
    AudioSource& source = NewSource();
    AudioDevice* recorder = nullptr;
    int settlingFrames = 3;
};

TEST_F(AudioTest, PositionFollowsTheUnscaledClockAndReadsZeroWhenFinished) {
    Time::SetScale(0);
    source.SetPosition(0.01F);
    source.Play();
    EXPECT_EQ(source.Position(), 0.01F);
    app.RunSeconds(0.25F);
    EXPECT_NEAR(source.Position(), 0.25F, 0.02F);

    source.SetPosition(0.4F);
    source.Play();
    EXPECT_EQ(source.Position(), 0.4F);
    // From 0.4 the tone has 0.1 s left, less than the wait.
    app.RunSeconds(0.15F);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Position(), 0);
}

TEST_F(AudioTest, ALoopRunsUntilStoppedAndOneShotsDoNotLoop) {
    source.SetLoop(true);
    source.Play();
    app.RunSeconds(1.25F);
    // 1.25 s are two full rounds of 0.5 and a remainder of 0.25.
    EXPECT_NEAR(source.Position(), 0.25F, 0.03F);
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    source.GetNode().SetActive(true);
    // The source is still set to loop, but the one-shot ends after its half second. It counts as
    // playing while leaving the source's own position at 0.
    source.PlayOneShot(source.Clip());
    app.RunSeconds(0.25F);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Position(), 0);
    app.RunSeconds(0.3F);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OnlyASoundThatLastsUntilTheMixIsReportedAsStarted) {
    int reported = 0;
    Static<AudioMixer>().started.Add([&](const AudioClip&) { ++reported; });
    // As a pooled copy is: made active, and put away at once.
    source.Play();
    source.GetNode().SetActive(false);
    app.RunFrames();
    EXPECT_EQ(reported, 0);

    source.GetNode().SetActive(true);
    source.PlayOneShot(source.Clip());
    // Three frames and one report: a sound is announced when it starts, not in each mix that
    // contains it.
    app.RunFrames(3);
    EXPECT_EQ(reported, 1);
}

TEST_F(AudioTest, APauseHoldsWhatPlaysAndLetsNothingPileUp) {
    source.Play();
    app.RunSeconds(0.2F);
    const float held = source.Position();
    AudioListener::SetPaused(true);
    AudioSource& late = NewSource();
    late.Play();
    EXPECT_LT(Listen().x, 0.001F);
    app.RunSeconds(1);
    EXPECT_EQ(source.Position(), held);
    // A sound begun during the pause is dropped, not kept for later. Otherwise all of them would
    // burst out together on resuming.
    EXPECT_FALSE(late.IsPlaying());

    AudioListener::SetPaused(false);
    // The held sound had some 0.3 s left, enough for this tenth of a second.
    EXPECT_GT(Listen().x, 0.3F);
}

TEST_F(AudioTest, VolumesMultiplyAndMuteSilences) {
    source.SetLoop(true);
    source.Play();
    const float full = Listen().x;
    ASSERT_GT(full, 0.3F);
    source.SetVolume(0.8F);
    source.SetOutput(Content::Find<AudioMixerGroup>("Quiet"));
    AudioListener::SetVolume(0.5F);
    // 0.8 of the source times 0.5 of the group times 0.5 of the listener is 0.2. Dividing by the
    // first peak makes the check independent of the tone's level.
    EXPECT_NEAR(Listen().x / full, 0.2F, 0.01F);
    source.SetMute(true);
    EXPECT_LT(Listen().x, 0.001F);
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    Node::Create("Ears")->AddComponent<AudioListener>();
    source.SetLoop(true);
    source.SetSpatialBlend(1);
    source.GetNode().SetPosition({1, 0, 0});
    source.Play();
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 2 * near.x);
    source.GetNode().SetPosition({4, 0, 0});
    // Four times the distance leaves a quarter of the volume.
    EXPECT_NEAR(Listen().y / near.y, 0.25F, 0.02F);
}

TEST_F(AudioTest, TwentySoundsAtOnceDoNotClip) {
    for (int i = 0; i < 20; ++i) source.PlayOneShot(source.Clip());
    // The start is where the sounds add up most sharply, so no frame may be skipped here.
    settlingFrames = 0;
    const Vec2 peak = Listen();
    EXPECT_GT(peak.x, 0.6F);
    EXPECT_LT(std::max(peak.x, peak.y), 1.001F);  // A recorder does not clamp: their plain sum is over 10.
}

TEST_F(AudioTest, TwentyCatchesAtOnceDoNotClip) {
    for (const char* name : kCatch) {
        for (int i = 0; i < 20; ++i) source.PlayOneShot(Content::Find<AudioClip>(name));
    }
    settlingFrames = 0;
    const Vec2 peak = Listen();
    EXPECT_GT(peak.x, 0.3F);
    EXPECT_LT(std::max(peak.x, peak.y), 1.001F);
}

TEST_F(AudioTest, TheLeastImportantSoundLosesItsVoiceUntilOneIsFree) {
    source.SetPriority(200);
    source.Play();
    AudioSource& crowd = NewSource();
    // These take every voice at volume 0. Anything still heard would be the first source, which
    // has given way to them.
    for (int i = 0; i < AudioDevice::kVoices; ++i) crowd.PlayOneShot(crowd.Clip(), 0);
    EXPECT_LT(Listen().x, 0.001F);
    crowd.Stop();
    // The tone ran on without a voice and is still within its half second, so it becomes audible
    // again partway through.
    EXPECT_GT(Listen().x, 0.3F);
}

}  // namespace
