#pragma once

#include <string>

#include "engine/content/fields.h"

namespace Tarvenhold {

/// The stages in which a target is a match for the player. Two tiers are equal while the current stage lies in both;
/// otherwise the one that reaches higher is the greater.
struct ObjectTier {
    /// The first and the last stage index. Content writes `[first, last]`.
    struct LevelRange {
        void ReadContent(const engine::Data& data, engine::Reader& reader);

        int x = 0;
        int y = 0;
    };

    ObjectTier() = default;
    ObjectTier(LevelRange levelRange, int level, float statsMultiplier)
        : levelRange(levelRange), statsMultiplier(statsMultiplier), level(level) {}
    /// The tier of one stage, which is what the player has.
    explicit ObjectTier(int stageIndex) : ObjectTier({stageIndex, stageIndex}, stageIndex, 1) {}

    static bool InRange(LevelRange range, int value) { return range.x <= value && value <= range.y; }
    /// Whether an `IStageIndexSource` is registered. Without one, equality warns and is false.
    static bool IsComparable();
    std::string ToString() const;

    bool operator==(const ObjectTier& other) const;
    bool operator>(const ObjectTier& other) const { return *this != other && levelRange.y > other.levelRange.y; }
    bool operator>=(const ObjectTier& other) const { return *this == other || levelRange.y > other.levelRange.y; }
    bool operator<(const ObjectTier& other) const { return !(*this >= other); }
    bool operator<=(const ObjectTier& other) const { return !(*this > other); }

    LevelRange levelRange;
    /// Scales the object's rewards at its first spawn.
    float statsMultiplier = 0;
    int level = 0;
    ENGINE_FIELDS(ObjectTier, levelRange, statsMultiplier, level)
};

}  // namespace Tarvenhold
