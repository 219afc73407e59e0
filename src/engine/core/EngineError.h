#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

/// The engine's own kind of failure: an empty reference, a faulty content file, a refused request.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    template <class First, class... Rest>
    EngineError(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

}  // namespace Engine
