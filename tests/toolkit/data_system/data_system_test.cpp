/*
 * Checks the packed record list that data systems keep, and the updater that runs those systems in
 * the phases of a frame. Records move within the list while handles find them by id and
 * generation, and removals made under a lock wait. Jobs serves the updater's tests: it notes its
 * passes and runs its records as actions.
 */
#include "toolkit/data_system/data_systems_updater.h"
#include "toolkit/toolkit_app.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;
using Phase = DataSystem::UpdateMethod;

std::vector<int> Records(StructsList<int>& list) {
    std::vector<int> records;
    for (auto walk = list.GetEnumerator(); walk.MoveNext();) records.push_back(walk.Current());
    return records;
}

std::vector<PackedDataID> Fill(StructsList<int>& list, int count) {
    std::vector<PackedDataID> handles;
    for (int i = 0; i < count; ++i) handles.push_back(list.Add(i));
    return handles;
}

TEST(StructsList, HandlesFollowTheirRecordsAndIdsAreReusedNewestFirst) {
    StructsList<int> list;
    std::vector<PackedDataID> handles = Fill(list, 9);
    EXPECT_EQ(list.Size(), 16);
    // A copy of the handle keeps its generation, so it stays dead once id 3 is given out again
    // with generation 2.
    PackedDataID stale = handles[3];
    handles[3].Delete();
    handles[5].Delete();
    // A deleted record's place is filled by the last one: 8 moves to index 3, then 7, by now the
    // last, to index 5.
    EXPECT_THAT(Records(list), ElementsAre(0, 1, 2, 8, 4, 7, 6));
    EXPECT_EQ(list.Add(50).ToString(), "[IDPack] id 5, gen 2");
    EXPECT_EQ(list.Add(30).ToString(), "[IDPack] id 3, gen 2");

    int record = 0;
    float other = 1;
    EXPECT_TRUE(handles[8].TryGetDataRaw(record));
    EXPECT_EQ(record, 8);
    EXPECT_FALSE(handles[8].TryGetDataRaw(other) || stale.TryGetDataRaw(record) || stale.IsAlive());
    // A failed read sets its output to zero: other was 1 and record was 8.
    EXPECT_EQ(record + other, 0);
    EXPECT_FALSE(list.Has(-1, 0) || list.Has(12, 0) || list.Has(99, 1));
}

TEST(StructsList, HandlesStayDeadAfterAClearAndWithoutTheirList) {
    auto list = std::make_unique<StructsList<int>>();
    PackedDataID old = list->Add(1);
    list->Clear();
    PackedDataID fresh = list->Add(2);
    EXPECT_EQ(fresh.ID(), old.ID());
    // The id is the same again, so the generation alone tells the two handles apart.
    EXPECT_FALSE(old.IsAlive());
    EXPECT_TRUE(fresh.IsAlive());
    list.reset();
    EXPECT_FALSE(fresh.IsAlive());
}

TEST(StructsList, RemovalsWaitForTheLastUnlockAndGoNewestFirst) {
    StructsList<int> list;
    Fill(list, 5);
    list.Lock();
    list.Lock();
    for (const int index : {0, 1, 1}) list.RemoveRaw(index);
    EXPECT_THAT([&] { list.Unlock(); }, testing::ThrowsMessage<std::logic_error>("Not balanced locks and unlocks"));
    EXPECT_EQ(list.Count(), 5);
    list.Unlock();
    list.Unlock();
    // The repeated index 1 counts once. Newest first, 1 goes and 4 fills its place, then 0 goes
    // and 3 fills that one; oldest first would leave 4, 3, 2.
    EXPECT_THAT(Records(list), ElementsAre(3, 4, 2));
}

TEST(StructsList, AWalkSurvivesGrowthAndUnlocksOnEveryWayOut) {
    StructsList<int> list(2);
    Fill(list, 2);
    for (auto walk = list.GetEnumerator(); walk.MoveNext();) {
        list.Add(7);
        // Comes after the Add, so Current must find the record in the grown list. The two added
        // records aren't visited.
        walk.Current() += 10;
    }
    const auto failingWalk = [&] {
        list.RemoveRaw(3);
        throw std::runtime_error("broken");
    };
    EXPECT_THROW(list.WhileLocked(failingWalk), std::runtime_error);
    EXPECT_THAT(Records(list), ElementsAre(10, 11, 7));
}

/// Runs each of its records once.
struct Jobs : DataSystemBase<Action> {
    void Update(List& list, float deltaTime) override {
        passes.emplace_back(CurrentUpdateType(), RoundToInt(deltaTime * 1000));
        list.Lock();
        for (int i = 0; i < list.Count(); ++i) {
            // Marked before the call, so a job that throws isn't run again in the next frame. The
            // lock holds the removal back, which keeps the indexes valid during the loop.
            list.RemoveRaw(i);
            Action(list.GetRaw(i))();
        }
        list.Unlock();
    }
    std::vector<std::pair<Phase, int>> passes;
};

TEST(DataSystemsUpdater, RunsEachPhaseWithItsOwnStepAndForgetsAStop) {
    using testing::Pair;
    TestApp app;
    const Handle<Jobs> jobs = DataSystemsUpdater::GetOrCreateSystem<Jobs>();
    DataSystemsUpdater::SetIsUpdate(false);
    app.RunSeconds(1);
    DataSystemsUpdater::SetIsUpdate(true);
    Time::SetScale(1.5F);
    app.RunFrames();
    // The stopped second left no passes. One frame is 16.7 ms of real time, or 25 ms at a scale of
    // 1.5; the fixed step stays at 20.
    EXPECT_THAT(jobs->passes, ElementsAre(Pair(Phase::FixedUpdate, 20), Pair(Phase::RealtimeUpdate, 17),
                                          Pair(Phase::Update, 25), Pair(Phase::LateUpdate, 25)));
}

TEST(DataSystemsUpdater, AHandlerThatThrowsLeavesTheListUsable) {
    TestApp app;
    const Handle<Jobs> jobs = DataSystemsUpdater::GetOrCreateSystem<Jobs>();
    jobs->Add([] { throw std::runtime_error("broken"); }, Phase::Update);
    jobs->Add([] { Log::Info("done"); }, Phase::Update);
    app.RunFrames(3);
    EXPECT_THAT(app.TakeLog(), ElementsAre(testing::HasSubstr("broken"), "[info] done"));
}

TEST(DataSystemsUpdater, KeepsTheFirstSystemAndTheFirstUpdater) {
    TestApp app;
    const Handle<Jobs> jobs = DataSystemsUpdater::GetOrCreateSystem<Jobs>();
    DataSystemsUpdater::AddSystem(std::make_shared<Jobs>());
    const Handle extra = Node::Create("Extra")->AddComponent<DataSystemsUpdater>();
    jobs->Add([] { Log::Info("cleared"); }, Phase::LateUpdate);
    // Empties the systems but keeps them: the job isn't run, and the same Jobs is found
    // afterwards.
    DataSystemsUpdater::ClearAll();
    app.RunFrames();
    EXPECT_FALSE(extra);
    EXPECT_EQ(DataSystemsUpdater::GetOrCreateSystem<Jobs>(), jobs);
    EXPECT_THAT(app.Log(), ElementsAre("[warning] Can't add Oxa.Jobs system twice!",
                                       "[warning] duplicate of DataSystemsUpdater destroyed."));
}

}  // namespace
}  // namespace Oxa
