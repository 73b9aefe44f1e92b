/*
 * Checks that the manager plays one-shots through one source per pair of clip and mixer group, and
 * makes a new source when a pair has none yet. The test reads the sources on the manager's node as
 * text, priority and playing state in order, before and after playing and stopping.
 */
#include "toolkit/audio/audio_manager_2d.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "toolkit/toolkit_app.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;

TEST(AudioManager2D, KeepsOneSourceForEachClipAndGroup) {
    const TemporaryFolder content;
    for (const char* name : {"tick.wav", "tock.wav"}) {
        std::filesystem::copy_file(ContentFolder() / "sounds/click.wav", content.Path() / name);
    }
    TestApp app({.types = {RegisterToolkitTypes},
                 .files = {{"Music.yaml", "asset: AudioMixerGroup"}, {"Sounds.yaml", R"(
components:
  - AudioManager2D:
      defaultAudioSettings: [{audioClip: /tick, settings: {priority: 200}}, {}, {audioClip: /tick}])"}},
                 .contentFolder = content.Path()});
    const Node& node = app.Spawn("Sounds");
    const auto priorities = [&] {
        std::vector<AudioSource*> sources;
        node.CollectComponents<AudioSource>(sources);
        std::string text;
        for (const AudioSource* source : sources) {
            text += fmt::format("{}{} ", source->Priority(), source->IsPlaying() ? " playing" : "");
        }
        return text;
    };
    // The entry without a clip makes no source, and the repeated tick makes just the warning.
    EXPECT_EQ(priorities(), "200 ");
    EXPECT_THAT(app.Log(), testing::ElementsAre("[warning] AudioManager - contains duplicate clips"));

    AudioManager2D& manager = AudioManager2D::Instance();
    AudioClip* tick = Content::Find<AudioClip>("tick");
    manager.PlayOneShot(nullptr);
    // Reuses the source made from the defaults, so its priority stays 200 rather than 10; the same
    // clip with a mixer group gets a second source.
    manager.PlayOneShot(tick, {.priority = 10});
    manager.PlayOneShot(tick, {.output = Content::Find<AudioMixerGroup>("Music"), .priority = 10});
    manager.PlayOneShot(Content::Find<AudioClip>("tock"));
    EXPECT_EQ(priorities(), "200 playing 10 playing 128 playing ");
    manager.StopAll();
    EXPECT_EQ(priorities(), "200 10 128 ");
}

}  // namespace
}  // namespace Oxa
