#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/EngineError.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Safe to call from any thread. A lone text is written as it stands; with arguments it is an fmt format.
namespace Log {

void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void Exception(const std::exception& exception);

/// The line is put together on the stack, so that a short one asks the heap for nothing.
inline void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    fmt::memory_buffer text;
    fmt::vformat_to(std::back_inserter(text), format, arguments);
    Write(level, std::string_view(text.data(), text.size()));
}

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Write(LogLevel::Info, format, fmt::make_format_args(first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Write(LogLevel::Warning, format, fmt::make_format_args(first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Write(LogLevel::Error, format, fmt::make_format_args(first, rest...));
}

}  // namespace Log

/// Hears every line of the log for as long as it lives, on the thread that wrote it. What it logs itself goes nowhere.
class LogSink {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Listener listener);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    static Listener ToStandardError();
    /// Keeps the last few megabytes in `file` and its numbered siblings. Throws when the file cannot be opened.
    static Listener ToRotatingFile(const std::filesystem::path& file);

private:
    Listener listener;
};

/// Runs `action` and logs an exception of that kind instead of passing it on. False when there was one.
template <class Caught = std::exception, class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const Caught& exception) {
        Log::Exception(exception);
        return false;
    }
}

}  // namespace Engine
