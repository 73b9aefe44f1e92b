#pragma once

#include <string>

/// The shaders of the world. On a software renderer every instruction of a fragment shader is paid half a million
/// times a frame, so they do next to nothing unless a switch (SKINNED, GLOSSY, CUT) asks for more.
namespace engine::shaders {

std::string MeshVertex();
std::string MeshFragment();
std::string PatchVertex();
std::string PatchFragment();

}  // namespace engine::shaders
