/*
 * Builds the small world that the event tests run in and keeps their journal. A stage turns the
 * test's YAML into a scene, loads it and sets aside what was noted meanwhile. After that, probes
 * and noting callbacks add words, and Noted hands them over and clears them.
 */
#include "events/stage.h"

#include "engine/core/statics.h"
#include "events/local/les_events_channel.h"
#include "events/types.h"
#include "toolkit/types.h"

using namespace engine;

namespace test {
namespace {

struct Journal {
    std::string text;
};

void RegisterTestTypes(TypeRegistry& types) {
    types.Add<Probe>();
    types.AddEnum<Cue>();
}

// The text goes straight under "objects:", so it must be a YAML list that fits there.
TestApp::Setup SetupOf(const std::string& objects, const std::filesystem::path& contentFolder) {
    std::map<std::string, std::string> files;
    files["Main.yaml"] = "scene: Main\nobjects:\n" + objects;
    files["Empty.yaml"] = "{scene: Empty, objects: []}";
    files["Radio.yaml"] = "asset: LESEventsChannel";
    files["Puff.yaml"] = "{scale: 3, components: [ParticleSystem: {burst: 1}]}";
    files["Hub.yaml"] = "components: [LESAggregator: {m_autoCollectListenersOnInit: true}]";
    return {.types = {Oxa::RegisterToolkitTypes, Oxa::RegisterEventTypes, RegisterTestTypes},
            .files = files,
            .contentFolder = contentFolder};
}

}  // namespace

void Note(const std::string& entry) {
    std::string& text = Static<Journal>().text;
    text += (text.empty() ? "" : " ") + entry;
}

std::string Noted() {
    // Reading also empties the journal, so no word is seen by two checks.
    return std::exchange(Static<Journal>().text, "");
}

Action Noting(std::string entry) {
    // The entry is captured by value, as the callback may run long after the caller's string is
    // gone.
    return [entry] { Note(entry); };
}

void Probe::OnLocalEventRecieved(ProbeContainer&) {
    Note(Name());
    whenHeard();
}

Stage::Stage(const std::string& objects, const std::filesystem::path& contentFolder)
    : TestApp(SetupOf(objects, contentFolder)) {
    LoadScene("Main");
    // Emptied here so that a test's first check doesn't see words from loading.
    atLoad = Noted();
}

void Stage::NoteReplies(std::string_view name) {
    for (const Cue cue : {Cue::B, Cue::C, Cue::D}) {
        Oxa::LESAggregatorCallbackEx::AddCallback(Hub(name), cue, Noting(EnumName(cue)));
    }
}

std::string Stage::Raise(Cue cue, std::string_view name) {
    Hub(name).Invoke(cue);
    return Noted();
}

std::vector<std::string> Stage::Warnings() const {
    // Filters a copy; the log itself keeps its lines.
    std::vector<std::string> lines = Log();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[warning]"); });
    return lines;
}

}  // namespace test
