#pragma once

#include "engine/content/fields.h"

namespace engine {

class Node;

/// The node or component that a reference written on `from` leads to. Fails at `reference` when there is none.
Object& FollowReference(const Data& reference, Node& from, Reader::Wanted wanted);

/// `node` itself when that is what is wanted, or else the first of its components that is; `type` narrows the choice.
Object& PickWanted(const Data& reference, Node& node, std::string_view type, Reader::Wanted wanted);

}  // namespace engine
