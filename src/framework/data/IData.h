#pragma once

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
};

}  // namespace MySystem
