#pragma once

#include "economy/exchange/TransactionPack.h"
#include "economy/foundation/IGameFoundationController.h"
#include "framework/core/ASingleton.h"

namespace MySystem::GameCoreSys::GameFoundation::Transaction {

class TransactionManager : public ASingleton<TransactionManager>, public Interface::IGameFoundationController {
public:
    /// The source, the costs and the gains.
    using OnTradeHandler = Event<std::string_view, const ExchangeInfos&, const ExchangeInfos&>;

    void Initialize() override { isInitialized = true; }
    /// Takes the costs and grants the gains. Does neither when the costs cannot be paid, or a line is negative.
    bool Trading(std::string_view source, TransactionPack pack, bool updateDisplay);

    OnTradeHandler OnTraded;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Transaction
