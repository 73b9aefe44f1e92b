/*
 * Checks a state machine that keeps one state per class and passes control through their Enter,
 * Execute and Exit hooks. The states write a letter and a mark into the Diary they get as context,
 * so a whole run reads as one string. The machine is tested on its own, with the door as mere
 * owner, and then inside the pooled door component.
 */
#include "toolkit/state_machine/state_machine_poolable.h"
#include "toolkit/toolkit_app.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;

struct Diary {
    std::string text;
};

struct Door : StateMachinePoolable<Door, Diary> {
    using StateMachinePoolable::InitializeStateMachine;
};

// Marks: * created, > entered, . executed, < left, ~ disposed. Entering state A for the first time
// thus reads A*A>.
template <char Letter>
struct Step : StateBase<Door, Diary> {
    void OnCreated() override { Note('*'); }
    void Enter() override { Note('>'); }
    void Execute() override { Note('.'); }
    void Exit() override { Note('<'); }
    void Dispose() override { Note('~'); }
    void Note(char what) { Context().text += {Letter, what}; }
};

using A = Step<'A'>;
using B = Step<'B'>;

struct Shortcut : A {
    // Switches away while still being entered, so its own entry leaves no mark.
    void Enter() override { GotoState<B>(); }
    // Writes a question mark if the machine has already moved on, which proves that Exit runs
    // while the state is still current.
    void Exit() override { Note(Owner().IsCurrentState<Shortcut>() ? '<' : '?'); }
};

class StateMachineTest : public testing::Test {
protected:
    std::string Heard() { return std::exchange(diary.text, {}); }

    TestApp app = ToolkitApp<Door>({{"Door.yaml", "components: [Door: {enableLog: true}]"}});
    Handle<Door> door = ItemsPool<Door>::Instance().GetItem(TemplateOf<Door>("Door"));
    Diary diary;
    StateMachineClass<Door, Diary> machine{door.Get(), &diary};
};

TEST_F(StateMachineTest, CreatesStatesOnDemandAndReentersTheCurrentOne) {
    // Without a current state an update does nothing, as the text below starts with the creation
    // of A.
    machine.DoUpdate();
    machine.GotoState<A>();
    EXPECT_FALSE(machine.IsPreviosState<A>());
    machine.GotoState<A>();
    EXPECT_TRUE(machine.IsPreviosState<A>());
    EXPECT_EQ(Heard(), "A*A>A<A>");
    machine.GotoState<B>();
    machine.Dispose();
    machine.DoUpdate();
    // B is created before A is left. Dispose reaches both states but does not call Exit or clear
    // the current one, so the later update still runs B.
    EXPECT_EQ(Heard(), "B*A<B>A~B~B.");
}

TEST_F(StateMachineTest, AStateIsKeyedByTheNamedClassAndKeepsItsFirstContext) {
    const auto own = std::make_shared<Diary>();
    struct Special : A {};
    machine.SetAutoCreateStates(false);
    machine.AddState<A>(std::make_unique<Special>(), own);
    // A is already taken, so this call changes neither the stored Special nor its context.
    machine.AddState<A>(&diary);
    machine.GotoState<A>();
    // With automatic creation off, going to an unknown state is ignored and A stays current
    // without being left.
    machine.GotoState<B>();
    // Lookup goes by the class named in AddState, while IsCurrentState also accepts the real class
    // of the object.
    EXPECT_FALSE(machine.HasState<Special>());
    EXPECT_TRUE(machine.IsCurrentState<Special>() && machine.IsCurrentState<A>());
    EXPECT_EQ(machine.GetStateContext<A>(), own.get());
    EXPECT_EQ(machine.GetStateContext<B>(), nullptr);
    EXPECT_EQ(own->text + Heard(), "A*A>");
}

TEST_F(StateMachineTest, AStateWithoutAnyContextIsRefused) {
    StateMachineClass<Door, Diary> bare(door.Get(), nullptr);
    EXPECT_THAT([&] { bare.GotoState<A>(); },
                testing::ThrowsMessage<MissingReference>("[Door] [AddState] context or DefaultContext is null"));
    // The exception must come before the state is stored, or a state without a context would stay
    // behind.
    EXPECT_FALSE(bare.HasState<A>());
}

TEST_F(StateMachineTest, AComponentInitialisesOnceAndAStateMaySwitchWhileEntering) {
    EXPECT_THROW(door->DoUpdate(), MissingReference);
    door->InitializeStateMachine(&diary);
    // The second call is ignored; otherwise the marks would land in the new Diary and Heard would
    // come back empty.
    door->InitializeStateMachine(std::make_shared<Diary>());
    door->GotoState<Shortcut>();
    EXPECT_EQ(Heard(), "A*B*A<B>");
    EXPECT_TRUE(door->IsCurrentState<B>() && door->IsPreviosState<Shortcut>());
}

}  // namespace
}  // namespace Oxa
