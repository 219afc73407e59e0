/*
 * Decides when two exchange lines are about the same thing, and uses that to merge a list into one
 * line per currency or item. AddLine searches with Equals, which looks only at the identity that
 * exchangeType selects.
 */
#include "economy/exchange/ExchangeInfo.h"

#include "framework/core/Saturating.h"

namespace MySystem::GameCoreSys::GameFoundation::Transaction {

void ExchangeInfo::Describe(Type<ExchangeInfo>& type) {
    type.Field("exchangeType", &ExchangeInfo::exchangeType)
        .Field("currencyIdentity", &ExchangeInfo::currencyIdentity)
        .Field("itemIdentity", &ExchangeInfo::itemIdentity)
        .Field("amount", &ExchangeInfo::amount);
}

bool ExchangeInfo::Equals(const ExchangeInfo& other) const {
    // The type test comes first because every line holds both identities: a currency line must not
    // match an item line through that line's unused currencyIdentity.
    return exchangeType == other.exchangeType && (Equals(other.currencyIdentity) || Equals(other.itemIdentity));
}

bool ExchangeInfo::Equals(const ICurrencyIdentity& currency) const {
    return exchangeType == ExchangeType::Currency && currencyIdentity.Id() == currency.Id();
}

bool ExchangeInfo::Equals(const IItemIdentity& item) const {
    return exchangeType == ExchangeType::Item && itemIdentity.Id() == item.Id();
}

std::string ExchangeInfo::GetName() const {
    std::string_view name;
    if (exchangeType == ExchangeType::Currency) name = currencyIdentity.Name();
    if (exchangeType == ExchangeType::Item) name = itemIdentity.Name();
    return name.empty() ? "Undefination" : fmt::format("{} - {}", name, amount.Value());
}

void AddLine(ExchangeInfos& lines, const ExchangeInfo& line) {
    const auto same = std::ranges::find_if(lines, [&](const ExchangeInfo& each) { return each.Equals(line); });
    if (same == lines.end()) {
        lines.push_back(line);
    } else {
        // Adding 200 to a line of 300 leaves one line of 500, and a sum past the 64-bit range
        // stops at its end.
        same->amount = SaturatingSum(same->amount, line.amount);
    }
}

}  // namespace MySystem::GameCoreSys::GameFoundation::Transaction
