/*
 * Derives a body part's id from its name, given as a bone or in content.
 */
#include "combat/character/MBodyPart.h"

#include "elements/pool/Identity.h"

namespace MCharacterController {

// `bodyPart` is declared before `bodyPartId`, so the name is ready when its id is taken.
MBodyPart::MBodyPart(HumanBone bone)
    : mBodyType(MBodyType::Human), bodyPart(EnumName(bone)), bodyPartId(IdOfName(bodyPart)) {}

void MBodyPart::ReadJson(const Json& json, Reader&) {
    bodyPart = json.AsString();
    bodyPartId = IdOfName(bodyPart);
    mBodyType = ParseEnum<HumanBone>(bodyPart) ? MBodyType::Human : MBodyType::Generic;
}

}  // namespace MCharacterController
