/*
 * Turns analytics values into text and gives backends a shared way to refuse a call.
 */
#include "services/analytics/IAnalyticsController.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/TypeName.h"
#include "framework/core/ExtString.h"

namespace MySystem::AnalyticsSys {

std::string ToText(const AnalyticsValue& value) {
    // Flags are handled first because fmt would write "true" in lower case.
    if (const bool* flag = std::get_if<bool>(&value)) return std::string(ExtString::ToText(*flag));
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

void IAnalyticsController::ThrowNotImplemented() const {
    // The object is polymorphic, so typeid names the concrete backend.
    throw std::logic_error("Not implemented by " + Engine::TypeName(typeid(*this)));
}

}  // namespace MySystem::AnalyticsSys
