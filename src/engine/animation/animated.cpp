#include "engine/animation/animated.h"

#include "engine/core/prefetch.h"
#include "engine/core/statics.h"
#include "engine/scene/time.h"

namespace engine {
/// The enabled components of one stage. One that leaves leaves a gap, so that a walk can go on.
class AnimatedList : public Tracked {
public:
    explicit AnimatedList(FrameStage stage) { OnFrame(stage).Add(this, &AnimatedList::Run); }

    void Add(Animated& member) {
        member.listedAt = members.size();
        members.push_back(&member);
    }
    void Remove(const Animated& member) { members[member.listedAt] = nullptr; }

private:
    void Run() {
        CloseGaps();
        const float scaled = Time::Delta();
        const float unscaled = Time::UnscaledDelta();
        // Those enabled on the way get their first pose in this frame, but those that they enable must wait:
        // a component that restarts itself would otherwise hold the frame up for ever.
        std::size_t next = 0;
        const bool asks = members.size() >= kAskAheadFrom;
        for (int round = 0; round < 2; ++round) {
            for (const std::size_t end = members.size(); next < end; ++next) {
                if (asks) AskAhead(next, end);
                Animated* member = members[next];
                if (member) Guard(member, [&] { member->Animate(member->unscaled ? unscaled : scaled); });
            }
        }
    }

    // Each link of the chain needs the pointer that the one before brought in, so each is asked for nearer.
    void AskAhead(std::size_t at, std::size_t end) const {
        if (at + 12 < end) Prefetch(members[at + 12], 4 * kCacheLine);
        if (at + 8 < end && members[at + 8]) members[at + 8]->AskAhead(0);
        if (at + 4 < end && members[at + 4]) members[at + 4]->AskAhead(1);
    }

    void CloseGaps() {
        if (std::erase(members, nullptr) == 0) return;
        for (std::size_t i = 0; i < members.size(); ++i) members[i]->listedAt = i;
    }

    std::vector<Animated*> members;
};

namespace {

struct AnimatedLists {
    AnimatedList& Of(FrameStage stage) { return stage == FrameStage::Animation ? early : late; }

    AnimatedList early{FrameStage::Animation};
    AnimatedList late{FrameStage::LateAnimation};
};

}  // namespace

void Animated::OnEnable() {
    Static<AnimatedLists>().Of(stage).Add(*this);
}

void Animated::OnDisable() {
    Static<AnimatedLists>().Of(stage).Remove(*this);
}

Pose Animated::SmoothPose(const Node* node) {
    if (!node) return {};
    return node->DrawnPose();
}

}  // namespace engine
