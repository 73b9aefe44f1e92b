#pragma once

#include "events/local/les_aggregator.h"
#include "events/local/les_callback.h"
#include "events/local/les_do_event_selector.h"
#include "events/local/les_listener_base.h"
#include "support/test_app.h"

namespace test {

enum class Cue { A, B, C, D };
ENGINE_ENUM(Cue, A, B, C, D)

/// Adds a word to the journal.
void Note(const std::string& entry);
/// The words since the last call, with spaces between them.
std::string Noted();
engine::Action Noting(std::string entry);

struct ProbeContainer final : Oxa::LESContainerBase {};

/// Notes its object's name for each of its events, and that name after a "+" when it is initialised.
class Probe final : public Oxa::LESListenerBase<ProbeContainer> {
public:
    int InitializeOrder() const override { return order; }

    int order = 0;
    /// For a test that raises by selector.
    Oxa::LESDoDelayedEventSelector send;
    engine::Action whenHeard;

private:
    void OnInitialize() override { Note("+" + Name()); }
    void OnLocalEventRecieved(ProbeContainer&) override;

    ENGINE_FIELDS(Probe, order, send)
};

/// A scene of the given objects, with the channel `/Radio`, the effect `/Puff`, and the template `/Hub`, which is a
/// hub that collects.
class Stage : public TestApp {
public:
    explicit Stage(const std::string& objects, const std::filesystem::path& contentFolder = {});

    Oxa::LESAggregator& Hub(std::string_view name = "Hub") { return Get<Oxa::LESAggregator>(name); }
    /// Notes the name of every cue that reaches the hub, except `A`.
    void NoteReplies(std::string_view name = "Hub");
    /// Gives what was noted during the raise.
    std::string Raise(Cue cue, std::string_view name = "Hub");
    std::vector<std::string> Warnings() const;

    /// What was noted while the scene loaded.
    std::string atLoad;
};

}  // namespace test
