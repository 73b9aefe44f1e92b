#pragma once

namespace Tarvenhold::Pivot {

/// A quest that can sit on an edible, which then starts it at every spawn. `LevelQuestBase` is one.
class ISpawnQuest {
public:
    virtual ~ISpawnQuest() = default;
    virtual void Initialize() = 0;
};

}  // namespace Tarvenhold::Pivot
