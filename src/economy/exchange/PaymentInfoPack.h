#pragma once

#include "economy/exchange/ExchangeInfo.h"

namespace MySystem::GameCoreSys::GameFoundation::Payment {

/// A named list of costs, with one line for each currency or item.
struct PaymentInfoPack {
    void AddPaymentInfo(const ExchangeInfo& line) { AddLine(paymentInfos, line); }
    bool TryFindPaymentInfo(const auto& identity, ExchangeInfo& line) const {
        return TryFindLine(paymentInfos, identity, line);
    }
    void Reset() { paymentInfos.clear(); }
    /// Also gives up the memory, which `Reset` keeps for the next use.
    void Dispose() { paymentInfos = ExchangeInfos(); }

    std::string paymentName;
    ExchangeInfos paymentInfos;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Payment
