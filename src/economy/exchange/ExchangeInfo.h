#pragma once

#include <string>
#include <vector>

#include "economy/foundation/Identities.h"
#include "framework/safevalue/SafeValue.h"

namespace MySystem::GameCoreSys::GameFoundation::Transaction {

enum class ExchangeType { Currency, Item };

/// An amount of one currency or one item.
struct ExchangeInfo {
    static void Describe(Type<ExchangeInfo>& type);

    ExchangeInfo() = default;
    ExchangeInfo(CurrencyIdentity currency, SafeLong amount) : currencyIdentity(std::move(currency)), amount(amount) {}
    ExchangeInfo(ItemIdentity item, SafeLong amount)
        : exchangeType(ExchangeType::Item), itemIdentity(std::move(item)), amount(amount) {}

    explicit operator SafeLong() const { return amount; }
    explicit operator CurrencyIdentity() const { return currencyIdentity; }
    explicit operator ItemIdentity() const { return itemIdentity; }

    /// Whether both are about the same thing, whatever their amounts.
    bool Equals(const ExchangeInfo& other) const;
    bool Equals(const ICurrencyIdentity& currency) const;
    bool Equals(const IItemIdentity& item) const;
    /// "Cash - 300"
    std::string GetName() const;

    ExchangeType exchangeType = ExchangeType::Currency;
    CurrencyIdentity currencyIdentity;
    ItemIdentity itemIdentity;
    SafeLong amount;
};

using ExchangeInfos = std::vector<ExchangeInfo>;

/// Adds the amount to the line about the same thing, or else appends the line.
void AddLine(ExchangeInfos& lines, const ExchangeInfo& line);

/// Copies out the first line about that currency or item, or else clears `found`.
bool TryFindLine(const ExchangeInfos& lines, const auto& identity, ExchangeInfo& found) {
    const auto line = std::ranges::find_if(lines, [&](const ExchangeInfo& each) { return each.Equals(identity); });
    found = line == lines.end() ? ExchangeInfo() : *line;
    return line != lines.end();
}

/// The source under which an exchange is reported: the caller's, unless that is empty.
inline std::string_view NamedSource(std::string_view source) {
    return source.empty() ? "Undentity" : source;
}

}  // namespace MySystem::GameCoreSys::GameFoundation::Transaction
