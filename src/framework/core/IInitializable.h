#pragma once

namespace MySystem {

/// Something that its owner sets up after creating it. Inherit it virtually: a manager reaches it both through its
/// singleton base and through the marker interface by which its owner finds it.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual void Initialize() = 0;
    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }

protected:
    /// Set last by `Initialize`, since others poll it.
    bool isInitialized = false;
};

}  // namespace MySystem
