#pragma once

#include "engine/core/enum.h"
#include "framework/helpers/event_behaviour.h"
#include "framework/helpers/ref.h"

// What a scene module and the phase machine say to each other.
namespace CorvelFramework {

/// How a level ends. `Pass` and `Restart` show no end screen; the modal kinds show theirs over the level.
enum class EndModuleType { None, Pass, Lose, LoseShowModal, Win, WinShowModal, Restart };
ENGINE_ENUM(EndModuleType, None, Pass, Lose, LoseShowModal, Win, WinShowModal, Restart)

enum class PostType { SaveCustomData, SoundOn, VibroOn };
enum class GetDataType { SoundOn, VibroOn, AllPhases, PhaserObject };

/// In place of a level index.
inline constexpr int kFollowingLevel = -1;
inline constexpr int kSameLevel = -2;

/// Comes first in a scene's announcement: a module connects by writing itself to it.
using ModuleRef = Dravik::Ref<engine::Handle<Dravik::EventBehaviour>>;

}  // namespace CorvelFramework
