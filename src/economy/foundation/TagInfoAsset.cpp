#include "economy/foundation/TagInfoAsset.h"

namespace MySystem::GameCoreSys::GameFoundation::Tag {

void TagInfoAsset::Describe(Type<TagInfoAsset>& type) {
    type.Field("name", &TagInfoAsset::assetName)
        .Field("tagName", &TagInfoAsset::tagName)
        .Field("tagId", &TagInfoAsset::tagId);
}

void TagInfoAsset::OnLoaded() {
    if (tagName.empty()) tagName = assetName.substr(0, assetName.rfind(" TagInfo"));
    if (tagId == 0) tagId = IdOfName(tagName);
}

}  // namespace MySystem::GameCoreSys::GameFoundation::Tag
