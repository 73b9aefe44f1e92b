/*
 * Runs a three-stage lesson and follows it through the notes its stages write. The tests cover one
 * full run, a return in the middle from a save, and a reset, and each expected string gives the
 * exact order of starts and ends.
 */
#include "model/model_app.h"
#include "model/tutorial/tutorial_base.h"

namespace Tarvenhold {
namespace {

using namespace engine;

/// A condition, a wait of two seconds and a manual stage; it notes each start with "(" and each end with ")".
struct Lesson final : TutorialBase {
    void OnInited() override {
        AddStageWithCondition([this] { return isReady; }, Note("(a"), Note("a)"));
        AddStageWithWait(2, Note("(b"), Note("b)"));
        AddStageWithManualCondition(Note("(c"), Note("c)"));
    }
    Action Note(const char* text) {
        return {this, [this, text] { notes += text; }};
    }

    std::string notes;
    bool isReady = true;
};

struct TutorialTest : testing::Test {
    Lesson& Show() { return *app.Spawn("Lesson").GetComponent<Lesson>(); }

    ModelApp app{
        {.types = {test::TypesOf<Lesson>}, .files = {{"Lesson.yaml", "components: [Lesson: {tutorName: Eat}]"}}}};
};

TEST_F(TutorialTest, RunsItsStagesOnceForGood) {
    Lesson& lesson = Show();
    EXPECT_EQ(lesson.notes, "(a");
    app.RunSeconds(1.9F);
    EXPECT_EQ(lesson.notes, "(aa)(b");
    app.RunSeconds(0.3F);
    lesson.MoveNext(true);
    EXPECT_EQ(lesson.notes, "(aa)(bb)(cc)");

    app.saves->Save();
    const Lesson& again = Show();
    // A finished lesson runs no stage when shown again and switches its node off, yet it logs its
    // completion a second time.
    EXPECT_EQ(again.notes, "");
    EXPECT_FALSE(again.GetNode().IsActive());
    EXPECT_EQ(app.Logged("Eat is Done!"), 2);
}

TEST_F(TutorialTest, ResumesByFinishingThePreviousStageAgain) {
    Show();
    app.RunFrames(2);
    app.saves->Save();
    // The saved lesson was in its second stage. The new one runs only the end action of the first
    // stage and then starts the second afresh.
    EXPECT_EQ(Show().notes, "a)(b");
}

TEST_F(TutorialTest, AfterAResetItStartsOverWhenNextShown) {
    Lesson& lesson = Show();
    app.RunFrames(2);
    lesson.notes.clear();
    SaveLoadManager::DeleteSaves();
    app.saves->Load();
    app.RunSeconds(3);
    // After the reset neither time nor a manual step moves the lesson; it waits until its node is
    // switched on again.
    lesson.MoveNext(true);
    EXPECT_EQ(lesson.notes, "");
    EXPECT_FALSE(lesson.IsDone());

    lesson.GetNode().SetActive(false);
    lesson.GetNode().SetActive(true);
    app.RunSeconds(3);
    lesson.MoveNext(true);
    EXPECT_EQ(lesson.notes, "(aa)(bb)(cc)");
    EXPECT_TRUE(lesson.IsDone());
}

}  // namespace
}  // namespace Tarvenhold
