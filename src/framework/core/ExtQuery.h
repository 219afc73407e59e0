#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MySystem::ExtQuery {

using NameValueCollection = std::vector<std::pair<std::string, std::vector<std::string>>>;

/// Percent-encodes all but the unreserved characters of RFC 3986.
std::string Escape(std::string_view text);

/// Gives "a=1&a=2&b=x%20y". Blank keys are skipped.
std::string ToQueryString(const NameValueCollection& collection);

}  // namespace MySystem::ExtQuery
