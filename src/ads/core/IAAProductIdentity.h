#pragma once

#include "elements/pool/Identity.h"

namespace MySystem::PluginSys::IAASys {

/// Names one rewarded placement. Content writes just the name.
class IAAProductIdentity {
public:
    IAAProductIdentity() = default;
    explicit IAAProductIdentity(std::string name) : id(std::move(name)), idKey(IdOfName(id)) {}
    void ReadJson(const Json& json, Reader&) { *this = IAAProductIdentity(json.AsString()); }

    const std::string& Id() const { return id; }
    /// What `IAAAPI::ShowAdRewarded` takes; 0 for an empty name.
    int IdKey() const { return idKey; }
    operator int() const { return idKey; }

    /// An empty identity equals no text, not even an empty one.
    bool operator==(std::string_view text) const { return !id.empty() && id == text; }

private:
    std::string id;
    int idKey = 0;
};

}  // namespace MySystem::PluginSys::IAASys
