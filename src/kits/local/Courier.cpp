#include "kits/local/Courier.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Phase.h"
#include "engine/core/Time.h"

namespace Kits {

using namespace Engine;

Courier::Courier() {
    // After the platform's notices, so that the game has its focus back when it hears that an ad has closed.
    OnPhase(Phase::Input, [this] { DeliverDue(); });
    OnPhase(Phase::Sound, [this] { worker = {}; });
}

void Courier::Post(float realSeconds, std::function<void()> callback) {
    const std::lock_guard lock(mutex);
    letters.push_back({Time::Unscaled() + realSeconds, std::move(callback)});
}

void Courier::DeliverDue() {
    std::vector<Letter> due;
    {
        const std::lock_guard lock(mutex);
        const auto isDue = [](const Letter& letter) { return letter.due <= Time::Unscaled(); };
        std::copy_if(letters.begin(), letters.end(), std::back_inserter(due), isDue);
        std::erase_if(letters, isDue);
    }
    if (due.empty()) return;

    auto deliver = [due = std::move(due)] {
        for (const Letter& letter : due) Guarded(letter.callback);
    };
    if (usesThread) {
        worker = std::jthread(std::move(deliver));
    } else {
        deliver();
    }
}

}  // namespace Kits
