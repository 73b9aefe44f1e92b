/*
 * Checks the small helpers for lists, random draws, number formatting, ballistics, hashing, layers
 * and transforms. Most tests run tables of inputs with expected results, chosen at the edges where
 * ties, rounding, negative numbers or limits matter. Those that need nodes, random numbers or the
 * log set up an application first.
 */
#include <climits>
#include <set>

#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "toolkit/toolkit_app.h"
#include "toolkit/utils/array_ex.h"
#include "toolkit/utils/array_utils.h"
#include "toolkit/utils/hash_code_utils.h"
#include "toolkit/utils/mathf_ex.h"
#include "toolkit/utils/one_layer.h"
#include "toolkit/utils/transform_ex.h"
#include "toolkit/utils/vector2_ex.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

TEST(ListHelpers, SortsKeepTheirTieOrders) {
    TestApp app;
    using Entry = std::pair<float, char>;
    std::vector<Entry> byKey{{3, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}}, byTest = byKey;
    ArrayUtils::OrderBy(byKey, [](Entry entry) { return entry.first; });
    // The test answers whether a belongs after b, so "greater" gives ascending order. Both sorts
    // keep b before d, the order in which the equal keys came.
    ArrayEx::SortByIncrease(byTest, [](Entry a, Entry b) { return a.first > b.first; });
    EXPECT_THAT(byKey, ElementsAre(Entry{1, 'b'}, Entry{1, 'd'}, Entry{2, 'c'}, Entry{3, 'a'}));
    EXPECT_EQ(byTest, byKey);

    std::vector<Handle<Component>> spots;
    // An empty list gives an empty handle from both calls.
    EXPECT_FALSE(ArrayUtils::GetClosest(spots, {}) || ArrayEx::GetOneRandom(spots));
    for (const float x : {2, -2, 1}) {
        spots.emplace_back(Node::Create(ToText(x))->AddComponent<Component>())->GetNode().SetPosition({x, 0, 0});
    }
    // The spots at 2 and 1 are both 0.5 away, and the one earlier in the list wins.
    EXPECT_EQ(ArrayUtils::GetClosest(spots, {1.5F, 0, 0})->Name(), "2");
    ArrayUtils::OrderByDistance(spots, {});
    // The names read 1, -2, 2. The last two are equally far from the origin and come out in the
    // reverse of their list order, unlike in the sorts above.
    EXPECT_EQ(spots[0]->Name() + spots[1]->Name() + spots[2]->Name(), "1-22");

    spots[0]->Destroy();
    spots[1] = nullptr;
    app.RunFrames();
    ArrayEx::ClearNulls(spots);
    EXPECT_EQ(spots.size(), 2);
}

TEST(ListHelpers, DrawsStayInRangeAndShufflesKeepTheElements) {
    TestApp app;
    const std::array source{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> shuffled;
    ArrayUtils::RandomSortWithCopy(source, shuffled);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(source));
    EXPECT_FALSE(std::ranges::is_sorted(shuffled));
    int value = 1;
    // Index 8 is one past the end. The old value 1 must be overwritten with 0 and not left for the
    // caller to mistake for a result.
    EXPECT_FALSE(ArrayEx::TryGetValue(source, 8, value) || value);

    std::set<float> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(Vector2Ex::RandomRangeInt({1.9F, 4.2F}));
    // The bounds are cut to the whole numbers 1 and 4 and the upper one is excluded, which leaves
    // 1, 2 and 3.
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
}

TEST(MathfEx, GivesTheExpectedNumbers) {
    using namespace MathfEx;
    TestApp app;
    // InverseFloat mirrors within the range: 0 + 10 - 2 = 8. An arc of pi on radius 2 is half of
    // pi in radians, so 90 degrees. RoundNumber goes down, not to the nearest: -1.231 becomes
    // -1.24, and -1 digits turns 79 into 70. As a float 0.7 lies slightly below 0.7 and must still
    // not drop to 0.6. With 0 digits the double 7.9 comes back unchanged, unlike the float.
    const std::pair<double, double> cases[] = {
        {NormalizeTo01(15, 0, 10), 1},
        {InverseFloat01(-3), 1},
        {InverseFloat(2, 0, 10), 8},
        {Angle(Vec2(), Vec2(0, -1)), -90},
        {Angle(Vec2(1), Vec2(1)), 0},
        {Angle360(Vec3(), Vec3(0, 5, -1)), 270},
        {DistanceToAngle(kPi, 2), 90},
        {Dot01(kUp, kRight), 0.5},
        {GetScreenPercentDistance({0, 0}, {162, 384}), 0.5},
        {RoundNumber(1.2345F, 2), 1.23},
        {RoundNumber(-1.231F, 2), -1.24},
        {RoundNumber(0.7F, 1), 0.7},
        {RoundNumber(7.9F, 0), 7},
        {RoundNumber(79.0F, -1), 70},
        {RoundNumber(7.9, 0), 7.9},
    };
    for (const auto& [actual, expected] : cases) EXPECT_NEAR(actual, expected, 1e-4);
}

TEST(MathfEx, ShortensByWholeThousands) {
    // Input, shortened number, and how many times it was divided by a thousand. 1500 gives 1.5 and
    // 1, while 0.005 is multiplied instead and gives 5 and -1. Zero and negative numbers pass
    // unchanged, and infinity is marked with INT_MIN.
    const std::tuple<float, float, int> cases[] = {
        {1500, 1.5F, 1},
        {999'999, 999.999F, 1},
        {1e6F, 1, 2},
        {0.5F, 0.5F, 0},
        {0.005F, 5, -1},
        {0, 0, 0},
        {-5, -5, 0},
        {kInfinity, kInfinity, INT_MIN},
        // Just below a power of a thousand, where a rounded logarithm already reaches the next one.
        {999.99994F, 999.99994F, 0},
        {999'999.5F, 999.9995F, 1},
        {999'999.94F, 999.99994F, 1},
        {1e9F, 1, 3}};
    for (const auto& [number, shortened, pairs] : cases) {
        // Starts at a value that no case expects, so a result that was not written shows up.
        int counted = 99;
        EXPECT_FLOAT_EQ(MathfEx::GetShortNumber(number, counted), shortened);
        EXPECT_EQ(counted, pairs) << number;
    }
}

TEST(MathfEx, ABallisticShotLandsOnItsTarget) {
    TestApp app;
    const Vec3 from(1, 0, 1), to(7, 2, -7);
    const Vec3 velocity = MathfEx::GetBallisticVelocityFromTo(from, to, 50);
    // The horizontal way is 6 along x and 8 along z, so 10 in length. Dividing by the horizontal
    // speed gives the flight time, as gravity does not change that speed.
    const float time = 10 / Length(Flat(velocity));
    EXPECT_THAT(from + velocity * time + Physics::Gravity() * (time * time / 2), IsNear(to));
}

TEST(HashCodeUtils, PairsSignedNumbers) {
    // The expected values fit this rule: n becomes 2n, or -2n - 1 if negative; the two results A
    // and B pair to A*A + A + B if A >= B, else A + B*B; that is halved, and turned into -C - 1 if
    // the signs differ. For 2 and 3 it is 4 + 36 = 40, so 20. Two INT_MIN fill the 64 bits
    // exactly.
    const std::tuple<int, int, std::int64_t> cases[] = {
        {0, 0, 0},   {1, 0, 3},   {0, 1, 2},  {-1, 0, -2},
        {0, -1, -1}, {-1, -1, 1}, {2, 3, 20}, {INT_MIN, INT_MIN, INT64_MAX}};
    for (const auto& [a, b, hash] : cases) EXPECT_EQ(HashCodeUtils::HashTwoInts(a, b), hash);
}

TEST(OneLayer, TakesOnlyOneToThirtyOne) {
    OneLayer layer;
    // The first index is accepted, giving 1 << 8 = 256. The two outside the range must leave it in
    // place.
    for (const int index : {8, 0, 32}) layer.Set(index);
    EXPECT_EQ(layer.Mask().bits, 256);
}

TEST(TransformEx, SetsTheWorldScaleUnlessNoFiniteScaleCan) {
    TestApp app;
    Node* parent = Node::Create("Parent");
    Node& child = *Node::Create("Child", parent);
    parent->SetLocalScale(Vec3(2));
    // From a zero scale no factor can reach the wanted size, so the helper first sets the scale to
    // one and warns.
    child.SetLocalScale(Vec3(0));
    TransformEx::SetWorldScale(child, Vec3(1));
    // The two-dimensional form changes x and y and keeps z: 4 / 2 and 6 / 2 give 2 and 3, beside
    // the 0.5 set before.
    TransformEx::SetWorldScale(child, Vec2(4, 6));
    // With a parent flattened on x no local scale gives a world width of 1, so the call warns and
    // the child keeps its scale.
    parent->SetLocalScale({0, 1, 1});
    TransformEx::SetWorldScale(child, Vec3(1));
    EXPECT_THAT(child.LocalScale(), IsNear({2, 3, 0.5F}));
    EXPECT_THAT(app.Log(), ElementsAre("[warning] Local scale is Vector3.zero. Auto set to Vector3.one",
                                       "[warning] Cant set WorldScale! Target scale: (1.00, 1.00, 1.00), "
                                       "currLossyScale: (0.00, 3.00, 0.50)"));
}

}  // namespace
}  // namespace Oxa
