#pragma once

#include <vector>

#include "engine/core/AppLocal.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A kind of component whose running instances can be walked through.
template <class T>
class Listed : public Component {
public:
    /// In the order in which they were enabled.
    static const std::vector<T*>& All() { return AppLocal<List>().members; }

protected:
    void OnEnable() override { AppLocal<List>().members.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(AppLocal<List>().members, static_cast<T*>(this)); }

private:
    struct List {
        /// Components such as voices are enabled and disabled all through a fight, and find this room already there.
        List() { members.reserve(64); }
        std::vector<T*> members;
    };
};

}  // namespace Engine
