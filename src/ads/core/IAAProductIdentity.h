#pragma once

#include "elements/pool/Identity.h"

namespace MySystem::PluginSys::IAASys {

/// Whatever names one rewarded placement.
class IIAAProductIdentity {
public:
    virtual ~IIAAProductIdentity() = default;

    virtual const std::string& Id() const = 0;
    /// What `IAAAPI::ShowAdRewarded` takes; 0 for an empty name.
    int IdKey() const { return IdOfName(Id()); }
    operator int() const { return IdKey(); }

    bool operator==(const IIAAProductIdentity& other) const { return IdKey() == other.IdKey(); }
    bool operator==(int idKey) const { return IdKey() == idKey; }
    /// An empty identity equals no text, not even an empty one.
    bool operator==(std::string_view text) const { return !text.empty() && Id() == text; }
};

/// Content writes just the name.
class IAAProductIdentity : public IIAAProductIdentity {
public:
    IAAProductIdentity() = default;
    explicit IAAProductIdentity(std::string name) : id(std::move(name)) {}

    void ReadJson(const Json& json, Reader&) { id = json.AsString(); }

    const std::string& Id() const override { return id; }

private:
    std::string id;
};

}  // namespace MySystem::PluginSys::IAASys
