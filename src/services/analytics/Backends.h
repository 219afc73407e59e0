#pragma once

#include <algorithm>
#include <vector>

#include "engine/platform/Host.h"
#include "framework/core/Prelude.h"

namespace MySystem {

/// The backends behind a reporting facade. There is no queue: one that registers late misses what came before.
template <class Backend>
class Backends {
public:
    void Add(Ref<Backend> backend) {
        if (backend && std::find(list.begin(), list.end(), backend) == list.end()) list.push_back(backend);
    }
    void Remove(Ref<Backend> backend) { std::erase(list, backend); }

    /// One backend's exception is logged, and the others are still called.
    template <class Call>
    void FanOut(Call call) {
        for (size_t i = 0, count = list.size(); i < std::min(count, list.size()); ++i) {
            if (const Ref<Backend> backend = list[i]) Guarded([&] { call(*backend); });
        }
    }

    /// Without an id, the device's own is sent.
    void SetupUserId(std::string userId) {
        if (userId.empty()) userId = Host::Current().deviceId;
        if (userId.empty()) userId = "n/a";
        FanOut([&](Backend& backend) { backend.SetupUserId(userId); });
        Log::Info("SetUserId\nuserId: {}", userId);
    }

private:
    std::vector<Ref<Backend>> list;
};

}  // namespace MySystem
