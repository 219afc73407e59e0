/*
 * Builds a percent-encoded query string from names that may each have several values: "a" with 1
 * and 2 gives a=1&a=2.
 */
#include "framework/core/ExtQuery.h"

#include <fmt/format.h>

namespace MySystem::ExtQuery {

std::string Escape(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        const bool isUnreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                  c == '-' || c == '.' || c == '_' || c == '~';
        // Works on bytes, so a space becomes %20 and a UTF-8 "ü" %C3%BC. The cast keeps bytes
        // above 127 from turning negative.
        escaped += isUnreserved ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string ToQueryString(const NameValueCollection& collection) {
    std::string query;
    for (const auto& [key, values] : collection) {
        // An empty or blank name is dropped with all its values.
        if (key.find_first_not_of(" \t\n\v\f\r") == std::string::npos) continue;
        for (const std::string& value : values) {
            if (!query.empty()) query += '&';
            query += fmt::format("{0}={1}", Escape(key), Escape(value));
        }
    }
    return query;
}

}  // namespace MySystem::ExtQuery
