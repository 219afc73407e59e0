/*
 * Maps a tag's fields to content, and after loading fills the ones left blank.
 */
#include "economy/foundation/TagInfoAsset.h"

#include "elements/pool/ANamedAsset.h"

namespace MySystem::GameCoreSys::GameFoundation::Tag {

void TagInfoAsset::Describe(Type<TagInfoAsset>& type) {
    type.Field("name", &TagInfoAsset::assetName)
        .Field("tagName", &TagInfoAsset::tagName)
        .Field("tagId", &TagInfoAsset::tagId);
}

void TagInfoAsset::OnLoaded() {
    if (tagName.empty()) tagName = WithoutTypeSuffix(assetName, " TagInfo");
    // Must follow the line above, as the id is made from the final name.
    if (tagId == 0) tagId = IdOfName(tagName);
}

}  // namespace MySystem::GameCoreSys::GameFoundation::Tag
