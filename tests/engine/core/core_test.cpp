/*
 * Checks handles, delegates, events and text formatting against objects that die in mid-test.
 * Handle, Delegate and Event are each given a plain pointer to a Tracked object held by a
 * unique_ptr; the test then resets that owner and looks at what is left in the holder. The
 * formatting test stands apart and compares finished strings.
 */
#include "engine/core/event.h"
#include "engine/core/text.h"
#include "support/allocations.h"
#include "support/test_app.h"

namespace engine {
namespace {

struct IRinging {
    virtual ~IRinging() = default;
    virtual void Ring(int times) = 0;
};

struct Bell final : Tracked, IRinging {
    void Ring(int times) override { rung += times; }
    void Mute(int) { rung = 0; }
    int Rung() const { return rung; }

    int rung = 0;
};

TEST(Handle, TestsFalseAndThrowsOnceItsObjectIsGoneEvenIfTheSlotIsReused) {
    auto bell = std::make_unique<Bell>();
    const Handle<IRinging> handle = static_cast<IRinging*>(bell.get());
    handle->Ring(1);
    EXPECT_EQ(handle.As<Bell>(), bell.get());

    bell.reset();
    // Built straight after the free, so it may land in the same memory; the handle must still not
    // take it for its old target.
    const Bell successor;
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_THROW(handle->Ring(1), MissingReference);
    EXPECT_THROW(Handle<Bell>()->Ring(1), MissingReference);
}

TEST(Delegate, IsEqualByObjectAndMethodAndEndsWithItsOwner) {
    using Call = Delegate<void(int)>;
    auto bell = std::make_unique<Bell>();
    Bell other;
    const Call ring(bell.get(), &Bell::Ring);
    const Call closure(bell.get(), [&](int) { ++other.rung; });
    const Delegate<int()> ask(bell.get(), &Bell::Rung);

    EXPECT_EQ(ring, Call(bell.get(), &Bell::Ring));
    EXPECT_EQ(ring.Hash(), Call(bell.get(), &Bell::Ring).Hash());
    EXPECT_NE(ring, Call(bell.get(), &Bell::Mute));
    EXPECT_NE(ring, Call(&other, &Bell::Ring));
    EXPECT_EQ(closure, Call(closure));

    // With the owner gone a void call does nothing, but a call that has to return an int has
    // nothing to return, so it throws.
    bell.reset();
    ring(1);
    closure(1);
    EXPECT_EQ(other.rung, 0);
    EXPECT_THROW(ask(), MissingReference);
}

TEST(Event, CallsASnapshotSkipsTheDeadAndDoesNotAllocate) {
    Event<int> event;
    Bell removed;
    Bell added;
    auto killed = std::make_unique<Bell>();
    // Replaces the whole list while event(1) is walking it. The snapshot still holds removed,
    // which gets its 1, and killed, which is dead by then and skipped. The new listener added is
    // first called by event(10).
    event.Add([&](int) {
        event.Clear();
        event.Add(&added, &Bell::Ring);
        killed.reset();
    });
    event.Add(killed.get(), &Bell::Ring);
    event.Add(&removed, &Bell::Ring);

    event(1);
    EXPECT_EQ(test::AllocationsIn([&] { event(10); }), 0U);
    event.Remove(&added, &Bell::Ring);
    event(100);
    EXPECT_EQ(removed.rung, 1);
    EXPECT_EQ(added.rung, 10);
}

TEST(Format, FillsDesignersFormats) {
    EXPECT_EQ(Format("{1}:{0:D2} {{{2}}}", 7, "level", true), "level:07 {True}");
    EXPECT_EQ(Format("{0:0}:{1:00}", 1.5F, 5), "2:05");
    EXPECT_EQ(Format("{0} {1} {2}", 0.7F, 1.0F, -kInfinity), "0.7 1 -Infinity");
    EXPECT_EQ(Format("{0:0.##} {1:F1} {2:0}", 2.5F, -3, -0.2F), "2.5 -3.0 0");
    // In turn: an index with no argument, an unclosed brace, a lone closing brace, an index that
    // is no number, and an unknown format letter.
    for (const char* bad : {"{1}", "{0", "}", "{x}", "{0:Q}"})
        EXPECT_THROW(Format(bad, 1), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace engine
