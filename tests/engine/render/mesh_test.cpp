/*
 * Builds meshes from short YAML shapes and checks their geometry: volume, facing, placement,
 * scatter, bones and error messages. Build is the way in for every test; it loads the shape in a
 * temporary application and hands back the mesh data. Expected values are mostly simple geometry
 * that can be worked out by hand.
 */
#include "engine/render/mesh.h"

#include "support/test_app.h"

namespace engine {
namespace {

using test::IsNear;
using testing::HasSubstr;

// The shape becomes the one entry of Model's list, next to a Post asset that shapes can include.
// The result is returned by value, so it outlives the application, which ends with this call.
// Faulty content throws from here.
MeshData Build(const std::string& shape, const std::string& bones = "[]") {
    test::TestApp app({.files = {{"Model.yaml", fmt::format("asset: Mesh\nbones: {}\nshapes:\n  - {}", bones, shape)},
                                 {"Post.yaml", "{asset: Mesh, color: '#f00', shadow: round, box: [1, 2], on: 0}"}}});
    return Content::Find<Mesh>("Model")->Model();
}

// Passes the corners in index order, which callers rely on to tell a triangle's front from its
// back.
template <class Visit>
void EachTriangle(const MeshData& model, Visit visit) {
    for (std::size_t i = 0; i < model.indices.size(); i += 3) {
        visit(model.vertices[model.indices[i]], model.vertices[model.indices[i + 1]],
              model.vertices[model.indices[i + 2]]);
    }
}

TEST(Mesh, SolidsAreClosedAndFaceOutwards) {
    // Volumes follow from the sizes: a torus 5 wide and 1 thick has radii 2 and 0.5, so 2 * pi^2 *
    // 2 * 0.25 = 9.87. A capsule 2 wide and 3 high is a sphere of 4.19 plus a cylinder of 3.14.
    // The mirrored wedge counts twice, 2 * 3 = 6.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 0.1", 7.885F},
        {"box: 3, taper: 0", 9},
        {"wedge: [1, 2, 3]", 3},
        {"roof: [1, 2, 3]", 3},
        {"sphere: 2, smooth: true", 4.19F},
        {"dome: [2, 1]", 2.09F},
        {"dome: [2, 1], arc: 180", 1.05F},
        {"cylinder: [2, 1], bevel: 0.01, rows: 3", 3.14F},
        {"cone: [2, 3]", 3.14F},
        {"capsule: [2, 3]", 7.33F},
        {"torus: [5, 1], rows: 32", 9.87F},
        {"gem: 2", 4.12F},
        {"rock: 2", 3.66F},
        {"lathe: [[1, 1], [1, 0]]", 3.14F},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6},
        {"tube: [[0, 0, 0], [0, 10, 0]], radius: [1, 0], rows: 4", 11.1F},
        {"wedge: [1, 2, 3], turn: [20, 30, 40], mirror: true", 6},
    };
    for (const auto& [shape, expectedVolume] : cases) {
        SCOPED_TRACE(shape);
        // Away from the origin, a hole in the surface spoils the volume.
        const MeshData model = Build(fmt::format("{{{}, detail: 48, at: [7, 8, 9]}}", shape));
        float volume = 0;
        int facingAgainstTheirNormal = 0;
        EachTriangle(model, [&](const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
            // Half the cross product is the triangle's area along its facing. A third of its dot
            // product with a corner is the signed volume of the tetrahedron to the origin; over a
            // closed surface these add up to the volume inside, and a triangle turned inwards
            // spoils the sum.
            const Vec3 area = Cross(b.position - a.position, c.position - a.position) / 2.0F;
            volume += Dot(a.position, area) / 3;
            // The small margin passes triangles with practically no area, whose direction is mere
            // rounding.
            facingAgainstTheirNormal += Dot(area, a.normal) < -1e-6F;
        });
        // Round shapes are made of flat pieces and fall slightly short, hence the two percent.
        EXPECT_NEAR(volume, expectedVolume, expectedVolume * 0.02F);
        EXPECT_EQ(facingAgainstTheirNormal, 0);
    }
}

TEST(Mesh, ShapesGoWhereTheyArePlaced) {
    // Each case gives the expected lowest and highest corner. In the Post case, the place [10, 5,
    // 90, 2] means x, z, turn and scale: a post 1 wide and 2 high becomes 2 by 4 around (10, 5)
    // and reaches (11, 4, 6). In the last, scale applies before the shift: x runs from 1 - 2 to 1
    // + 2.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"{cylinder: [2, 4, 6], detail: 4, on: [0, 1, 0]}", {-1, 1, -3}, {1, 5, 3}},
        {"{box: [2, 4], on: 0, turn: [90, 0, 0]}", {-1, -1, 0}, {1, 1, 4}},
        {"{box: 2, repeat: {count: 3, step: [5, 0, 0]}}", {-1, -1, -1}, {11, 1, 1}},
        {"{box: 2, at: [0, 0, 3], around: 4}", {-4, -1, -4}, {4, 1, 4}},
        {"{box: 2, at: [3, 0, 0], mirror: true}", {-4, -1, -1}, {4, 1, 1}},
        {"{mesh: Post, places: [[0, 0], [10, 5, 90, 2]]}", {-0.5F, 0, -0.5F}, {11, 4, 6}},
        {"{at: [1, 0, 0], scale: 2, shapes: [{ground: [2, 4], at: [0, 1, 0]}]}", {-1, 2, -4}, {3, 2, 4}},
    };
    for (const auto& [shape, min, max] : cases) {
        const Bounds bounds = Build(shape).bounds;
        EXPECT_THAT(bounds.Min(), IsNear(min)) << shape;
        EXPECT_THAT(bounds.Max(), IsNear(max)) << shape;
    }
}

TEST(Mesh, ScatterKeepsItsDistancesAndRecoloursWhatItIncludes) {
    const char* wood = "{mesh: Post, colors: ['#0f0'], scatter: {count: 40, area: 60, clear: 20, spacing: 4}}";
    const MeshData model = Build(wood);
    // Every post brings one round shadow, so the shadows serve as the list of post positions.
    ASSERT_EQ(model.shadows.size(), 40U);
    for (const Blob& post : model.shadows) {
        // An area of 60 reaches 30 from the centre and a clearing of 20 reaches 10, so the larger
        // coordinate lies within 20 plus or minus 10.
        EXPECT_NEAR(std::max(std::abs(post.centre.x), std::abs(post.centre.z)), 20, 10.001F);
        const auto isClose = [&](const Blob& other) { return Distance(post.centre, other.centre) < 3.99F; };
        // The one close blob is the post itself, at distance 0.
        EXPECT_EQ(std::ranges::count_if(model.shadows, isClose), 1);
    }
    EXPECT_THAT(model.vertices[0].color, testing::ElementsAre(0, 255, 0, 255));
    // Scattering must give the same result on every build.
    EXPECT_TRUE(model.vertices == Build(wood).vertices);
}

TEST(Mesh, MirroredShapesGoToTheTwinBone) {
    const MeshData model = Build("{box: 1, at: [2, 0, 0], bone: LegR, mirror: true}", "[{name: LegR}, {name: LegL}]");
    // Named bones count from 1 in listed order: LegR is 1 and LegL is 2. The mirrored half has
    // negative x.
    for (const MeshVertex& vertex : model.vertices) EXPECT_EQ(vertex.bones[0], vertex.position.x > 0 ? 1 : 2);
}

TEST(Mesh, FaultsAreReportedWithTheirLine) {
    // The first two break the same rule from both sides, with two shapes and with none.
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, sphere: 1}", "exactly one"},
        {"{at: 1}", "exactly one"},
        {"{sphere: 1, detail: 2}", "detail"},
        {"{tube: [[0, 0, 0]]}", "two points"},
        {"{ground: 9, pattern: checks}", "needs colors"},
        {"{box: 1, bone: Tail}", "no bone Tail"},
        {"{mesh: Model}", "includes itself"},
    };
    for (const auto& [shape, problem] : cases) {
        EXPECT_THAT([shape = shape] { Build(shape); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("Model.yaml:"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace engine
