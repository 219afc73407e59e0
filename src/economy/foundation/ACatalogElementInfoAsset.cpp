/*
 * Describes the fields of a catalog definition, completes its id after loading, and answers
 * lookups of its tags and properties.
 */
#include "economy/foundation/ACatalogElementInfoAsset.h"

namespace MySystem::GameCoreSys::GameFoundation {

void ACatalogElementInfoAsset::Describe(Type<ACatalogElementInfoAsset>& type) {
    type.Field("elementName", &ACatalogElementInfoAsset::elementName)
        .Field("elementId", &ACatalogElementInfoAsset::elementId)
        .Field("tags", &ACatalogElementInfoAsset::tags)
        .Field("description", &ACatalogElementInfoAsset::description)
        .Field("staticProperties", &ACatalogElementInfoAsset::staticProperties);
}

void ACatalogElementInfoAsset::OnLoaded() {
    // Zero stands for an id that the content did not state. A stated id is kept, so a renamed
    // element can still match what saves hold.
    if (elementId == 0) elementId = IdOfName(elementName);
}

bool ACatalogElementInfoAsset::IsTag(const TagKey& tag) const {
    // Empty entries in the tag list are skipped, not dereferenced.
    return std::ranges::any_of(tags, [&](const auto& own) { return own && tag.Matches(*own); });
}

bool ACatalogElementInfoAsset::TryGetProperties(std::string_view key, Property& property) const {
    const Property* found = staticProperties.Find(key);
    // Overwrites the caller's property on a miss too, so no value from an earlier lookup remains
    // in it.
    property = found ? *found : Property();
    return found != nullptr;
}

}  // namespace MySystem::GameCoreSys::GameFoundation
