#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "kits/Answer.h"

namespace Kits {

/// Delivers the stand-ins' callbacks in a later frame, as a real service would. An app-local.
class Courier {
public:
    Courier();

    /// From any thread. Callbacks that fall due in the same frame keep their order.
    void Post(float realSeconds, std::function<void()> callback);

    /// Delivers on another thread, which runs beside the frame and is joined before the frame ends.
    bool usesThread = false;

private:
    struct Letter {
        double due;
        std::function<void()> callback;
    };

    void DeliverDue();

    std::mutex mutex;
    std::vector<Letter> letters;
    std::jthread worker;
};

/// How a stand-in is told to end an operation.
enum class Outcome { Success, Failure, Cancellation };

/// An answer that the courier settles in the next frame, with `value` if it is to succeed.
template <class T, class... Value>
Answer<T> AnswerSoon(Courier& courier, Outcome outcome, Value... value) {
    auto promise = std::make_shared<std::promise<T>>();
    courier.Post(0, [=] {
        if (outcome == Outcome::Success) promise->set_value(value...);
        if (outcome == Outcome::Failure) promise->set_exception(std::make_exception_ptr(std::runtime_error("Refused")));
    });
    return promise->get_future();
}

}  // namespace Kits
