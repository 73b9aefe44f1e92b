#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace CorvelFramework {

/// Once the phase list is through, only the reusable phases come again.
enum class PhaseType { Reusable, OneTimePlay };
ENGINE_ENUM(PhaseType, Reusable, OneTimePlay)

/// One entry of the phase list. Each edition has a record of its own, which names its scene.
class ABasePhaseData : public engine::Record {
public:
    virtual std::string GameScene() const = 0;

    PhaseType Type = PhaseType::Reusable;
    ENGINE_FIELDS(ABasePhaseData, Type)
};

using PhaseList = std::vector<std::shared_ptr<ABasePhaseData>>;

}  // namespace CorvelFramework
