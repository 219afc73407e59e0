#include "engine/core/Log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/TypeName.h"

namespace Engine {

namespace {

std::mutex mutex;
std::vector<const LogSink::Listener*> listeners;
thread_local bool isWriting = false;

LogSink::Listener Through(spdlog::sink_ptr sink) {
    auto logger = std::make_shared<spdlog::logger>("", std::move(sink));
    logger->set_pattern("%Y-%m-%d %T.%e %L %v");
    logger->flush_on(spdlog::level::info);
    return [logger](LogLevel level, std::string_view text) {
        constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                        spdlog::level::critical};
        logger->log(levels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
    };
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (isWriting) return;
    const std::lock_guard lock(mutex);
    isWriting = true;
    for (const LogSink::Listener* listener : listeners) Guarded([&] { (*listener)(level, text); });
    isWriting = false;
}

void Log::Exception(const std::exception& exception) {
    Write(LogLevel::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}

LogSink::LogSink(Listener listener) : listener(std::move(listener)) {
    const std::lock_guard lock(mutex);
    listeners.push_back(&this->listener);
}

LogSink::~LogSink() {
    const std::lock_guard lock(mutex);
    std::erase(listeners, &listener);
}

LogSink::Listener LogSink::ToStandardError() {
    return Through(std::make_shared<spdlog::sinks::stderr_sink_st>());
}

LogSink::Listener LogSink::ToRotatingFile(const std::filesystem::path& file) {
    constexpr size_t fileSize = 1 << 20, olderFiles = 2;
    return Through(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), fileSize, olderFiles));
}

}  // namespace Engine
