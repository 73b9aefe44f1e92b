#pragma once

#include <algorithm>

#include "engine/math/math.h"
#include "model/saving/auto_save_load.h"
#include "model/stats/entity_level.h"

namespace Tarvenhold {

/// One row of a level table.
struct LevelData {
    /// What it takes to reach this level from the one below.
    float reqExp = 0;
    ENGINE_FIELDS(LevelData, reqExp)
};

struct LevelSaveData {
    virtual ~LevelSaveData() = default;
    virtual void Reset() {
        currLevel = 0;
        currExp = 0;
    }

    /// Brings back what only a damaged file holds, which no experience would ever lift, with a warning for each.
    void Mend(std::string_view owner);

    int currLevel = 0;
    float currExp = 0;
    ENGINE_STORED("Tarvenhold.Characters.ShareComponents.LevelSaveData", currLevel, currExp)
};

/// A saved level and experience over a table. A stored level beyond the table is kept, and counts as the last; one
/// below it, or experience that is negative or no number, loads as 0.
template <std::derived_from<LevelData> TLevelData = LevelData,
          std::derived_from<LevelSaveData> TSaveData = LevelSaveData>
class ExpLevelBase : public AutoSaveLoadClass, public IEntityLevel {
public:
    int Level() const override { return objLevelData->currLevel; }
    float CurrExp() const { return objLevelData->currExp; }
    int MaxLevel() const { return static_cast<int>(levelsData.size()) - 1; }
    bool IsMaxLevel() const { return Level() >= MaxLevel(); }
    float MaxExp() const override { return IsMaxLevel() ? 0 : RowOf(Level() + 1).reqExp; }
    float PrevMaxExp() const { return levelsData.empty() ? 0 : CurrLevelData().reqExp; }
    const TLevelData& CurrLevelData() const { return RowOf(Level()); }
    const TLevelData& PrevLevelData() const { return RowOf(std::max(Level(), 1) - 1); }
    float ExpProgress() const { return MaxExp() <= 0 ? 0 : engine::Clamp01(CurrExp() / MaxExp()); }

    /// Carries over into as many levels as it pays for. The level event, if any, comes before the experience event.
    virtual void AddExp(float amount) {
        objLevelData->currExp += amount;
        const int oldLevel = Level();
        while (!IsMaxLevel() && CurrExp() >= MaxExp()) {
            objLevelData->currExp -= MaxExp();
            ++objLevelData->currLevel;
        }
        if (Level() != oldLevel) OnLevelChanged();
        OnExpChanged();
    }

    void LevelUp() {
        if (!IsMaxLevel()) AddExp(MaxExp() - CurrExp());
    }

    /// Raises nothing.
    void SetLevel(int level) {
        objLevelData->currLevel = level;
        objLevelData->currExp = 0;
    }

    engine::StoredObject GetData() override { return objLevelData; }
    void LoadData(const engine::StoredObject& record) override { LoadData(record, true); }
    void LoadData(const engine::StoredObject& record, bool doCallbacks) {
        if (std::shared_ptr<TSaveData> stored = RecordOf<TSaveData>(record, SaveKey())) {
            objLevelData = std::move(stored);
            objLevelData->Mend(SaveKey());
        } else {
            objLevelData->Reset();
        }
        if (!doCallbacks) return;
        OnExpChanged();
        OnLevelChanged();
    }

protected:
    virtual void OnExpChanged() { OnExpChangedEvent(CurrExp()); }
    virtual void OnLevelChanged() { OnLevelChangedEvent(Level()); }

    std::shared_ptr<TSaveData> objLevelData = std::make_shared<TSaveData>();
    std::vector<TLevelData> levelsData = std::vector<TLevelData>(1);
    ENGINE_FIELDS(ExpLevelBase, levelsData)

private:
    const TLevelData& RowOf(int level) const { return levelsData.at(engine::Clamp(level, 0, MaxLevel())); }
};

}  // namespace Tarvenhold
