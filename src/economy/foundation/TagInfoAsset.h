#pragma once

#include "economy/foundation/Identities.h"

namespace MySystem::GameCoreSys::GameFoundation::Tag {

class TagInfoAsset : public ITagIdentity {
public:
    static void Describe(Type<TagInfoAsset>& type);
    /// Without a name of its own, the tag takes the asset's, less " TagInfo".
    void OnLoaded();

    const std::string& Name() const override { return tagName; }
    int Id() const override { return tagId; }
    void SetId(int value) { tagId = value; }

private:
    std::string assetName;
    std::string tagName;
    int tagId = 0;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Tag
