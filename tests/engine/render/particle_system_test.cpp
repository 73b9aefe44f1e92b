/*
 * Runs two small effects on simulated time and checks their particle counts, bounds and playing
 * state. Pop is a single burst with a delayed child, Fountain a loop that waits for Play. An
 * effect counts as playing while it or a child still has something to show.
 */
#include "engine/render/particle_system.h"

#include "support/test_app.h"

namespace engine {
namespace {

class Particles : public testing::Test {
protected:
    test::TestApp app{{.files = {{"Pop.yaml", R"(
components: [ParticleSystem: {duration: 0.1, burst: 12, lifetime: 0.3, speed: 0, size: 1, radius: 0}]
children: [{name: Smoke, components: [ParticleSystem: {duration: 0.1, delay: 0.5, burst: 3, lifetime: 0.3}]}]
)"},
                                 {"Fountain.yaml",
                                  "components: [ParticleSystem: {loop: true, playOnEnable: false, "
                                  "duration: 0.3, rate: 20, lifetime: 1}]"}}}};
};

TEST_F(Particles, AnEffectPlaysUntilItsLastChildIsDone) {
    auto& pop = *app.Spawn("Pop").GetComponent<ParticleSystem>();
    app.RunSeconds(0.2F);
    EXPECT_EQ(pop.ParticleCount(), 12);
    // Pop's own particles die by about 0.4 s, but Smoke bursts at 0.5 s and lasts until 0.8 s. The
    // checks fall at 0.2, 0.7 and 0.9 s.
    app.RunSeconds(0.5F);
    EXPECT_EQ(pop.ParticleCount(), 0);
    EXPECT_TRUE(pop.IsPlaying());
    app.RunSeconds(0.2F);
    EXPECT_FALSE(pop.IsPlaying());
}

TEST_F(Particles, AReusedEffectBurstsWhereItIsPutAfterActivation) {
    Node& node = app.Spawn("Pop");
    app.RunFrames(3);
    node.SetActive(false);
    node.SetActive(true);
    // Moved after activation, so a burst made at once would be left at the old place. With no
    // speed or radius, the bounds are a single particle: size 1 times scale 3.
    node.SetPosition({10, 0, 0});
    node.SetLocalScale(Vec3(3));
    app.RunFrames();

    const auto& pop = *node.GetComponent<ParticleSystem>();
    EXPECT_EQ(pop.ParticleCount(), 12);
    EXPECT_THAT(pop.WorldBounds().center, test::IsNear({10, 0, 0}));
    EXPECT_THAT(pop.WorldBounds().Size(), test::IsNear(Vec3(3)));
}

TEST_F(Particles, ALoopKeepsItsRateOnScaledTimeUntilStopped) {
    auto& fountain = *app.Spawn("Fountain").GetComponent<ParticleSystem>();
    EXPECT_FALSE(fountain.IsPlaying());

    // A copy of the shared generator. If particles drew from the shared one, its next value would
    // differ from the copy's.
    RandomGenerator untouched = Random();
    fountain.Play();
    app.RunSeconds(3);
    // 20 particles a second that live 1 s settle at about 20.
    EXPECT_NEAR(fountain.ParticleCount(), 20, 1);
    EXPECT_EQ(Random().Value(), untouched.Value());

    fountain.Stop();
    // Stop ends emission but lets live particles finish. At scale 0 they do not age, so the effect
    // still plays after 2 s; 1.1 s of running time then outlasts their 1 s.
    Time::SetScale(0);
    app.RunSeconds(2);
    EXPECT_TRUE(fountain.IsPlaying());
    Time::SetScale(1);
    app.RunSeconds(1.1F);
    EXPECT_FALSE(fountain.IsPlaying());
}

}  // namespace
}  // namespace engine
