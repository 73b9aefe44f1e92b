#include "sdk/offline/stand_in.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/app.h"
#include "engine/scene/component.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace sdk {

using namespace engine;

namespace {

class RoutineHost final : public Component {};

/// Read once in a run, when a value is first needed.
struct RemoteFile {
    RemoteFile() {
        const std::filesystem::path path = App::DataFolder() / "remote-config.json";
        try {
            // A missing file reads as an empty object, so it gives no warning.
            values = Json::Parse(Files::Read(path).value_or("{}"));
            if (!values.Is(Json::Kind::Object)) throw StorageError("The file holds no JSON object");
        } catch (const StorageError& error) {
            Log::Warning("[sdk] {} cannot be read, so the defaults apply. {}", path.string(), error.what());
        }
    }

    Json values;
};

}  // namespace

// Level 5 completed with 120 points gives: [sdk] publisher level-completed 5 score=120. An empty
// name takes its space with it.
void LogCall(std::string_view service, std::string_view call, std::string_view name, const Parameters& values) {
    std::string line = fmt::format("[sdk] {} {}{}{}", service, call, name.empty() ? "" : " ", name);
    for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value);
    Log::Write(LogLevel::Info, line);
}

void RunInBackground(Routine routine) {
    // At quitting the routine is dropped unrun, so a callback that waits in it is not called.
    if (App::IsQuitting()) return;
    auto& host = Static<Handle<RoutineHost>>();
    if (!host) {
        host = Node::Create("OfflineServices")->AddComponent<RoutineHost>();
        host->GetNode().KeepAcrossScenes();
    }
    host->StartRoutine(std::move(routine));
}

std::optional<std::string> RemoteFileValue(std::string_view key) {
    const Json& value = Static<RemoteFile>().values[key];
    // A key set to null counts as absent.
    return value.Is(Json::Kind::Null) ? std::nullopt : std::optional(value.Text());
}

}  // namespace sdk
