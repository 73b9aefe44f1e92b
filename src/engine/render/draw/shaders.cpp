/*
 * Holds the GLSL of the world as string constants and hands it out as two pairs, one for meshes
 * and one for patches. The sources carry no version line or macro values, since the program that
 * compiles them puts both in front. Meshes are lit by a shared function, called per vertex
 * normally and per fragment under GLOSSY.
 */
#include "engine/render/draw/shaders.h"

#include <fmt/format.h>

namespace engine::shaders {
namespace {

// The sun term is 1 head-on and fades to 0 only where the dot product falls to about -0.22, a
// little past the edge of the lit half. The remaining light blends from bounce for normals
// pointing down to sky for those pointing up. A glow of 1 returns the bare colour, without light
// or rim.
constexpr const char* kLighting = R"(
uniform vec3 eye, toSun, sun, sky, bounce, rimColor;

vec3 Lit(vec3 color, vec3 normal, vec3 toEye, float glow, float rim) {
    // The sun wraps a little around a form, which keeps its dark side friendly.
    float sunlit = max(dot(normal, toSun) * 0.82 + 0.18, 0.0);
    vec3 light = mix(bounce, sky, normal.y * 0.5 + 0.5) + sun * sunlit;
    float edge = 1.0 - abs(dot(normal, toEye));
    return mix(color * light + rimColor * (rim * edge * edge * edge), color, glow);
}
)";

// x, y and z are the rows of a 3x4 matrix, taken from the instance or, under SKINNED, blended from
// two bones in the palette. A bone fills three rows, so bone 2 of a mesh whose first bone is 10
// starts at row 36. The 1e-30 keeps a normal that scaling has flattened to zero from dividing by
// zero. Haze leaves here unclamped so that it interpolates evenly across a triangle, and an
// extra.y of 0 switches it off.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 surface;  // glow, tint, along, weight
layout(location = 4) in vec2 bones;
layout(location = 5) in vec4 row0;
layout(location = 6) in vec4 row1;
layout(location = 7) in vec4 row2;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 flash;
layout(location = 10) in vec4 finish;  // glow, rim, gloss, fill
layout(location = 11) in vec2 extra;   // first bone, fog

uniform mat4 worldToClip;
uniform vec3 forward;
uniform vec2 fog;
uniform float handedness;

out vec4 shade;
out float haze;
#ifdef SKINNED
layout(std140) uniform Palette { vec4 palette[PALETTE_ROWS]; };
#endif
#ifdef GLOSSY
out vec3 worldNormal, towardsEye;
flat out vec4 flashed;
out vec3 polish;
#endif
#ifdef CUT
out float remaining;
#endif

void main() {
#ifdef SKINNED
    ivec2 at = ivec2(bones + extra.x) * 3;
    vec4 x = mix(palette[at.x], palette[at.y], surface.w);
    vec4 y = mix(palette[at.x + 1], palette[at.y + 1], surface.w);
    vec4 z = mix(palette[at.x + 2], palette[at.y + 2], surface.w);
#else
    vec4 x = row0, y = row1, z = row2;
#endif
    vec3 world = vec4(position, 1.0) * mat3x4(x, y, z);
    // Cofactors turn normals correctly under any scale.
    vec3 facing = normal * mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz), cross(x.xyz, y.xyz));
    facing *= handedness * inversesqrt(max(dot(facing, facing), 1e-30));

#ifdef SILHOUETTE
    // Brought nearer by a share of its size, so that what it merely touches, such as the ground that its feet sink
    // into, leaves no silhouette.
    world += normalize(eye - world) * (SILHOUETTE_ALLOWANCE * length(vec3(x.x, y.x, z.x)));
#endif
    vec3 albedo = color.rgb * mix(vec3(1.0), tint.rgb, surface.y);
    float glow = max(surface.x, finish.x);
    gl_Position = worldToClip * vec4(world, 1.0);
    haze = (dot(world - eye, forward) * fog.x + fog.y) * extra.y;
#if defined(SILHOUETTE)
    shade = vec4(tint.rgb, 1.0);
#elif defined(GLOSSY)
    shade = vec4(albedo, color.a * tint.a);
    worldNormal = facing;
    towardsEye = eye - world;
    flashed = flash;
    polish = vec3(glow, finish.yz);
#else
    shade = vec4(mix(Lit(albedo, facing, normalize(eye - world), glow, finish.y), flash.rgb, flash.a), color.a * tint.a);
#endif
#ifdef CUT
    remaining = finish.w - surface.z;
#endif
}
)";

// Under CUT, a fill of 0.6 drops a fragment whose share along the shape is 0.7, as -0.1 remains.
// GLOSSY normalizes its vectors again because interpolation shortens them. The flash goes over the
// highlight, and the haze over both.
constexpr const char* kMeshFragment = R"(
uniform vec3 background;

in vec4 shade;
in float haze;
#ifdef GLOSSY
in vec3 worldNormal, towardsEye;
flat in vec4 flashed;
in vec3 polish;
#endif
#ifdef CUT
in float remaining;
#endif
out vec4 pixel;

void main() {
#ifdef CUT
    if (remaining < 0.0) discard;
#endif
#ifdef GLOSSY
    vec3 normal = normalize(worldNormal), toEye = normalize(towardsEye);
    float glint = dot(normal, normalize(toSun + toEye));
    float highlight = 0.7 * smoothstep(0.982, 0.992, glint) + 0.15 * smoothstep(0.8, 1.0, glint);
    vec3 color = Lit(shade.rgb, normal, toEye, polish.x, polish.y) + highlight * polish.z;
    color = mix(color, flashed.rgb, flashed.a);
#else
    vec3 color = shade.rgb;
#endif
    pixel = vec4(mix(color, background, clamp(haze, 0.0, 1.0)), shade.a);
}
)";

// Vertices 0 to 3 become the corners (0,0), (1,0), (0,1) and (1,1), the order a triangle strip
// needs. As side runs from -1 to 1, across and ahead are half the patch's width and length. With
// four stamps, stamp 1 would span u from 0.25 to 0.5.
constexpr const char* kPatchVertex = R"(
layout(location = 0) in vec4 centre;  // w: which stamp
layout(location = 1) in vec3 across;
layout(location = 2) in vec3 ahead;
layout(location = 3) in vec4 color;

uniform mat4 worldToClip;

out vec2 uv;
flat out vec4 shade;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vec2 side = corner * 2.0 - 1.0;
    gl_Position = worldToClip * vec4(centre.xyz + across * side.x + ahead * side.y, 1.0);
    uv = vec2((centre.w + corner.x) / float(STAMP_COUNT), corner.y);
    shade = color;
}
)";

// The stamp scales all four channels, alpha included, which keeps the colour premultiplied for the
// blending.
constexpr const char* kPatchFragment = R"(
uniform sampler2D stamps;

in vec2 uv;
flat in vec4 shade;
out vec4 pixel;

void main() {
    pixel = shade * texture(stamps, uv).r;
}
)";

}  // namespace

// The lighting goes first because GLSL needs a function declared before its use.
std::string MeshVertex() {
    return fmt::format("{}{}", kLighting, kMeshVertex);
}

std::string MeshFragment() {
    return fmt::format("{}{}", kLighting, kMeshFragment);
}

std::string PatchVertex() {
    return kPatchVertex;
}

std::string PatchFragment() {
    return kPatchFragment;
}

}  // namespace engine::shaders
