#pragma once

#include <memory>

#include "framework/core/IInitializable.h"
#include "framework/core/IVersion.h"
#include "framework/core/Prelude.h"

namespace MySystem {

/// A saved record. Its `Describe` lists the saved members in their saved order, with `Base<IData>()` at the place of
/// "IsInitialized" and "Version". Its parent or manager holds it in a `shared_ptr`; all others use a `Ref`.
class IData : public Object, public virtual IInitializable, public IVersion {
public:
    static void Describe(Type<IData>& type);

    /// Stamps the application version and marks the record initialised. An override sets its own members first.
    void Initialize() override;

    /// Hands over the record of the other copy, when this one's copy could not be checked, so that a part that proves
    /// damaged here may be taken from there.
    virtual void TakeFallback(const std::shared_ptr<IData>& /*other*/) {}
    /// True once reading a part has left out something that its copy held, or has started it afresh.
    virtual bool HasLostPart() const { return false; }
};

}  // namespace MySystem
