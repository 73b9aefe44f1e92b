/*
 * Checks a global event bus whose handlers are keyed by data type and listener: who hears a raise,
 * in what order, and what happens when a handler changes the bus, destroys a listener or throws in
 * the middle of one. The fixture's handlers append a mark to a shared string, which Raise returns
 * and empties, so an expected value reads as the order of calls.
 */
#include "events/event_aggregator.h"

#include "support/allocations.h"
#include "support/test_app.h"

using namespace engine;
using namespace Oxa;

namespace {

struct Ping {
    int number = 0;
};
struct Pong {};

struct Counter : Tracked {
    void Add(Ping ping) { total += ping.number; }

    int total = 0;
};

class GlobalBus : public testing::Test {
protected:
    template <class TData = Ping>
    void Listen(
        const Tracked& listener, std::string mark, std::function<void()> then = [] {}) {
        EventAggregator::AddListener<TData>(&listener, [this, mark, then](TData) {
            heard += mark;
            then();
        });
    }
    template <class TData = Ping>
    std::string Raise() {
        EventAggregator::Invoke(TData());
        return std::exchange(heard, "");
    }

    test::TestApp app{{.files = {{"Empty.yaml", "{scene: Empty, objects: []}"}}}};
    Tracked a, b, c;
    std::string heard;
};

TEST_F(GlobalBus, RegisteringAgainReplacesTheHandlerAndGoesLast) {
    Listen(a, "a");
    Listen<Pong>(a, "p");
    Listen(b, "b");
    Listen(a, "A");
    // The second registration of a gives up its old place, so it now comes after b.
    EXPECT_EQ(Raise(), "bA");

    EventAggregator::RemoveListener<Ping>(&a);
    EventAggregator::RemoveListener<Ping>(&c);
    EXPECT_EQ(Raise(), "b");
    EXPECT_EQ(Raise<Pong>(), "p");
}

TEST_F(GlobalBus, ChangesDuringARaiseCountFromTheNext) {
    Listen(a, "a", [&] {
        EventAggregator::RemoveListener<Ping>(&b);
        Listen(c, "c");
    });
    Listen(b, "b");
    // b still hears the raise that removed it, and c waits for the next one.
    EXPECT_EQ(Raise(), "ab");
    EXPECT_EQ(Raise(), "ac");

    Listen(a, "a", EventAggregator::ForceClean);
    Listen(b, "b");
    // Registering a again moved it behind c. ForceClean runs at a, yet b is still heard in this
    // raise.
    EXPECT_EQ(Raise(), "cab");
    EXPECT_EQ(Raise(), "");
}

TEST_F(GlobalBus, ADeadListenerIsSkippedAndItsHandlerFreed) {
    auto doomed = std::make_unique<Tracked>();
    const auto captured = std::make_shared<int>();
    Listen(a, "a", [&] { doomed.reset(); });
    Listen(*doomed, "d", [captured] {});
    EventAggregator::AddListener<Ping>(static_cast<Tracked*>(nullptr), [&](Ping) { heard += "null"; });

    // The handler of a destroys the next listener before its turn, so d is missing from this very
    // raise.
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(Raise(), "a");
    // Only the local pointer is left: the bus freed the dead listener's handler without a call to
    // RemoveListener.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(GlobalBus, AFailureEndsOnlyThatRaise) {
    bool fails = true;
    Listen(a, "a", [&] {
        if (std::exchange(fails, false)) throw std::runtime_error("no");
    });
    Listen(b, "b");
    EXPECT_THROW(Raise(), std::runtime_error);
    // The throw kept Raise from emptying the string, so the first a is from the failed raise and
    // ab from this one.
    EXPECT_EQ(Raise(), "aab");
}

TEST_F(GlobalBus, UnloadingASceneEmptiesItUnlessThatIsSwitchedOff) {
    app.LoadScene("Empty");
    Listen(a, "a");
    EventAggregator::SetForceCleanOnSceneUnloaded(false);
    app.LoadScene("Empty");
    EXPECT_EQ(Raise(), "a");

    EventAggregator::SetForceCleanOnSceneUnloaded(true);
    app.LoadScene("Empty");
    EXPECT_EQ(Raise(), "");
}

TEST_F(GlobalBus, ARaiseAllocatesNothing) {
    Counter counter;
    EventAggregator::AddListener<Ping>(&counter, &Counter::Add);
    // The same method is bound under a second listener, so one raise of 3 adds up to 6.
    EventAggregator::AddListener<Ping>(&a, Delegate<void(Ping)>(&counter, &Counter::Add));
    EXPECT_EQ(test::AllocationsIn([] { EventAggregator::Invoke(Ping{3}); }), 0U);
    EXPECT_EQ(counter.total, 6);
}

}  // namespace
