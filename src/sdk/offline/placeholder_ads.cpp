/*
 * Simulates an ad with a card and a timer. Show hands Play to the background host, and Play drives
 * the card, the progress and both callbacks over the following frames. There is one set of
 * progress and skip fields for all ads, so callers ask CanLoad and CanShow before Show, which
 * checks neither.
 */
#include "sdk/offline/placeholder_ads.h"

#include "engine/content/content.h"
#include "engine/core/statics.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "sdk/offline/stand_in.h"

namespace sdk {

using namespace engine;

namespace {

constexpr float kAdSeconds = 2;
/// Where the simulated player loses patience.
constexpr float kSkipProgress = 0.25F;

Handle<Node> PutCardUp() {
    const Node* original = Content::Find<Node>("sdk/AdCard");
    if (!original) return nullptr;
    Node* card = Instantiate(*original);
    card->KeepAcrossScenes();
    return card;
}

}  // namespace

PlaceholderAds& PlaceholderAds::Instance() {
    return Static<PlaceholderAds>();
}

bool PlaceholderAds::CanLoad() const {
    return behaviour != AdBehaviour::FailLoad && App::IsOnline();
}

void PlaceholderAds::Show(Action displayed, Delegate<void(bool)> closed) {
    RunInBackground(Play(std::move(displayed), std::move(closed)));
}

Routine PlaceholderAds::Play(Action displayed, Delegate<void(bool)> closed) {
    isShowing = true;
    isSkipped = false;
    progress = 0;
    const Handle<Node> card = PutCardUp();
    co_await NextFrame();
    displayed();

    // Unscaled: most ads are offered by windows that hold game time still.
    while (progress < 1 && !isSkipped) {
        co_await NextFrame();
        progress = std::min(progress + Time::UnscaledDelta() / kAdSeconds, 1.0F);
        // A quarter of two seconds is reached after about half a second, and closed then hears
        // false.
        if (behaviour == AdBehaviour::Skip && progress >= kSkipProgress) Skip();
    }
    // Null when the content has no card; the timing and the callbacks run all the same.
    if (card) card->Destroy();
    // Cleared before closed is called, so that the callback can already show another ad.
    isShowing = false;
    closed(!isSkipped);
}

}  // namespace sdk
