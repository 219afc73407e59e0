#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "economy/foundation/Property.h"
#include "economy/foundation/TagInfoAsset.h"

namespace MySystem::GameCoreSys::GameFoundation {

/// A definition in the catalog.
class ACatalogElementInfoAsset {
public:
    static void Describe(Type<ACatalogElementInfoAsset>& type);
    void OnLoaded();
    virtual ~ACatalogElementInfoAsset() = default;

    bool IsTag(const TagKey& tag) const;
    /// Gives the empty property for a missing key. The menus read "Icon", "Icon Medium" and "Video".
    bool TryGetProperties(std::string_view key, Property& property) const;

    std::string elementName;
    /// Saves hold this id, so content that renames an element should state the old one.
    int elementId = 0;
    std::vector<std::shared_ptr<TagInfoAsset>> tags;
    std::string description;

private:
    PropertyDictionary staticProperties;
};

/// A definition that serves wherever an identity of that kind is wanted.
template <class Kind>
class ACatalogElementOf : public ACatalogElementInfoAsset, public IIdentity<Kind> {
public:
    const std::string& Name() const override { return elementName; }
    int Id() const override { return elementId; }
};

template <class Element>
using CatalogList = std::span<const std::shared_ptr<Element>>;

/// The first element that matches and is a `T`; empty when there is none.
template <class T, class Element, class Kind>
std::shared_ptr<T> FindInCatalog(CatalogList<Element> elements, const IdentityKey<Kind>& key) {
    for (const std::shared_ptr<Element>& element : elements) {
        if (auto found = std::dynamic_pointer_cast<T>(element); found && key.Matches(*found)) return found;
    }
    return nullptr;
}

}  // namespace MySystem::GameCoreSys::GameFoundation
