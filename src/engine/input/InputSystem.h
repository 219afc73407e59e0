#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/input/InputControl.h"
#include "engine/platform/Host.h"

namespace Engine {

class InputActionAsset;

/// The state behind Input: the queue, the controls' values and the assets that listen to them.
class InputSystem {
public:
    struct Report {
        int control = 0;
        Vec2 value{0};
        bool isVirtual = false;
    };

    InputSystem();

    void Queue(const Report& report) { queue.push_back(report); }
    void Queue(const PointerSample& sample) { queuedPointers.push_back(sample); }
    void ReleaseAll();
    void Watch(Ref<InputActionAsset> asset) { assets.push_back(asset); }

    /// The stronger of the real control and its virtual twin.
    Vec2 Value(int control) const;
    bool WasPressed(int control) const { return controls[control].pressed; }
    std::span<const PointerSample> Pointers() const { return pointers; }

    /// Where the last queued move left the cursor.
    Vec2 mousePosition{0};
    std::vector<int> fingersDown;
    bool touchSeen = Host::Current().wantsTouchControls;

    /// How far a button must travel to count as down.
    static constexpr float pressPoint = 0.5f;

private:
    struct State {
        Vec2 real{0};
        Vec2 twin{0};
        bool pressed = false;
        /// The control must tell its actions in this frame even if its device says nothing.
        bool reportDue = false;
    };

    void Update();
    void BeginFrame();
    void Apply(const Report& report);
    void Notify(int control);
    template <class Visit>
    void ForEachMap(Visit visit);

    std::vector<State> controls = std::vector<State>(InputControl::All().size());
    std::vector<Report> queue;
    std::vector<Report> playing;
    std::vector<PointerSample> queuedPointers;
    std::vector<PointerSample> pointers;
    std::vector<Ref<InputActionAsset>> assets;
};

}  // namespace Engine
