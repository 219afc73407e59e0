#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/HumanBone.h"
#include "framework/core/Prelude.h"

namespace MCharacterController {

enum class MBodyType { Generic, Human };

/// The key of per-limb data. Content writes only the name; that of a humanoid bone makes the part `Human`.
struct MBodyPart {
    MBodyPart() = default;
    explicit MBodyPart(MBodyType type) : mBodyType(type) {}
    explicit MBodyPart(HumanBone bone);

    void ReadJson(const Json& json, Reader& reader);

    /// A part whose id is 0 equals nothing, not even itself.
    bool operator==(int id) const { return bodyPartId != 0 && bodyPartId == id; }
    bool operator==(const MBodyPart& other) const { return *this == other.bodyPartId; }
    bool operator==(std::string_view name) const { return !name.empty() && bodyPart == name; }

    MBodyType mBodyType = MBodyType::Generic;
    std::string bodyPart;
    int bodyPartId = 0;
};

}  // namespace MCharacterController

template <>
struct std::hash<MCharacterController::MBodyPart> {
    size_t operator()(const MCharacterController::MBodyPart& part) const { return std::hash<int>()(part.bodyPartId); }
};
