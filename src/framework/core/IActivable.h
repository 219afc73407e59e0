/*
 * Declares how callers read and switch an active state, which the implementing class holds.
 */
#pragma once

namespace MySystem {

class IActivable {
public:
    virtual ~IActivable() = default;

    virtual bool Active() const = 0;
    virtual void SetActive(bool value) = 0;
    virtual void Activate() = 0;
    virtual void Deactive() = 0;
};

}  // namespace MySystem
