/*
 * Defines the catalog's reward and payment bundles, each a catalog element plus a list of exchange
 * lines. The managers pass an asset's element name as the source and its lines as the amounts.
 */
#pragma once

// The catalog's named rewards and payments.

#include "economy/exchange/ExchangeInfo.h"
#include "economy/foundation/ACatalogElementInfoAsset.h"

namespace MySystem::GameCoreSys::GameFoundation::Reward {

// An empty type that serves as a template argument, so that reward and payment identities are
// different types and cannot be mixed up.
struct RewardKind {};
using IRewardedIdentity = IIdentity<RewardKind>;

class RewardInfoAsset : public ACatalogElementOf<RewardKind> {
public:
    static void Describe(Type<RewardInfoAsset>& type) {
        type.Base<ACatalogElementInfoAsset>().Field("rewardInfos", &RewardInfoAsset::rewardInfos);
    }

    ExchangeInfos rewardInfos;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Reward

namespace MySystem::GameCoreSys::GameFoundation::Payment {

struct PaymentKind {};
using IPaymentIdentity = IIdentity<PaymentKind>;

class PaymentInfoAsset : public ACatalogElementOf<PaymentKind> {
public:
    static void Describe(Type<PaymentInfoAsset>& type) {
        type.Base<ACatalogElementInfoAsset>().Field("paymentInfos", &PaymentInfoAsset::paymentInfos);
    }

    ExchangeInfos paymentInfos;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Payment
