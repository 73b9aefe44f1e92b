#pragma once

#include <vector>

namespace engine {

class NavigationSurface;
class Node;

/// The one Detour tile of a scene's template; empty when nothing in it can be walked on.
std::vector<unsigned char> BakeNavigationTile(const Node& scene, const NavigationSurface& surface);

}  // namespace engine
