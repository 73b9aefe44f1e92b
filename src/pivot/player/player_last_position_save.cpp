/*
 * Keeps the player's position for the save file, reading it from the node given to Init whenever
 * data is asked for. Loading just fills LastSavedPos; it doesn't move the node.
 */
#include "pivot/player/player_last_position_save.h"

#include "engine/core/text.h"
#include "engine/scene/node.h"

using namespace engine;

namespace Tarvenhold::Pivot {

std::string Vector3Serializable::ToString() const {
    return "{" + ToText(x) + ", " + ToText(y) + ", " + ToText(z) + "}";
}

void PlayerLastPositionSave::Init(Node& player) {
    transform = &player;
}

StoredObject PlayerLastPositionSave::GetData() {
    // Without a node, as before Init, zero replaces any position loaded earlier.
    LastSavedPos = transform ? transform->Position() : Vec3();
    return StoredObject::Of(Vector3Serializable::From(LastSavedPos));
}

void PlayerLastPositionSave::LoadData(const StoredObject& record) {
    // A record that yields no position leaves LastSavedPos as it was.
    if (const auto position = RecordOf<Vector3Serializable>(record, SaveKey())) LastSavedPos = position->ToVector();
}

}  // namespace Tarvenhold::Pivot
