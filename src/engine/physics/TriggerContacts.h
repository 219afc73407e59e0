#pragma once

#include <vector>

#include "engine/physics/HitList.h"

namespace Engine {

struct Body;

/// Tells objects what their triggers have met and left, at the end of each physics step: trigger by trigger in the
/// order of enabling, and for one trigger in the order of meeting. A trigger is swept from where it was, so what it
/// passes right through is entered and left in one step. One that is disabled forgets its contacts without a word.
class TriggerContacts {
public:
    TriggerContacts();
    /// Has contacts reported from now until the application ends.
    static void Start();

private:
    struct Notice {
        Ref<Collider> trigger;
        uint64_t triggerSerial;
        Ref<Collider> other;
        bool entered;
    };

    void MarkStarts();
    void Report();
    void Examine(Body& trigger);
    void SweepShapes(std::span<const Convex> shapes, Vec3 motion, float startTime, const Body& trigger, HitList& hits);

    HitList passed, touching;
    std::vector<Notice> notices;
};

}  // namespace Engine
