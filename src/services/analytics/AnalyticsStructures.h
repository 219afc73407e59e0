#pragma once

#include <string>

namespace MySystem::AnalyticsSys {

/// Marks an event record. Its class gives the event's name, and its `Fields` the parameters in their order.
struct IAnalyticsEvent {};

namespace AnalyticsStructures {

/// One step of an advertisement.
struct IAA_Status : IAnalyticsEvent {
    enum class Type { None, AppOpen, Banner, Native, Interstitial, Rewarded, RewardedInterstitial };
    enum class Action { None, Start, Failed, Success, Rewarded };

    void Fields(auto add) const {
        add("type", type)("action", action)("id", id)("panel", panel)("message", message);
        add("enableAds", enableAds)("internetable", internetable)("networkable", networkable);
    }

    Type type = Type::None;
    Action action = Action::None;
    /// The rewarded placement, the panel on screen at the request, and a reason.
    std::string id, panel, message;
    /// "True" or "False".
    std::string enableAds, internetable, networkable;
};

/// The outcome of the rate popup.
struct Rate_Status : IAnalyticsEvent {
    enum class Action { None, Show, Rate, Skip };

    void Fields(auto add) const { add("action", action)("count", count)("value", value); }

    Action action = Action::None;
    /// How often the popup was shown, and the stars given.
    std::string count, value;
};

struct Level_Status : IAnalyticsEvent {
    enum class Action { None, Start, Action, End };
    enum class ActionSub { None, Break, Revive, WinGame, LoseGame };

    void Fields(auto add) const {
        add("action", action)("actionSub", actionSub)("level", level);
        add("playTime", playTime)("playCount", playCount)("message", message);
    }

    Action action = Action::None;
    ActionSub actionSub = ActionSub::None;
    std::string level, playTime, playCount, message;
};

struct Currency_Status : IAnalyticsEvent {
    enum class Type { None, Soft, Hard };
    enum class Action { None, In, Out };

    void Fields(auto add) const {
        add("type", type)("action", action)("id", id)("panel", panel)("message", message);
        add("previousAmount", previousAmount)("currentAmount", currentAmount);
    }

    Type type = Type::None;
    Action action = Action::None;
    std::string id, panel, message, previousAmount, currentAmount;
};

struct Item_Status : IAnalyticsEvent {
    enum class Action { None, In, Out };

    void Fields(auto add) const {
        add("action", action)("id", id)("panel", panel)("message", message);
        add("previousAmount", previousAmount)("currentAmount", currentAmount);
    }

    Action action = Action::None;
    std::string id, panel, message, previousAmount, currentAmount;
};

struct UserProperty {
    enum class PropertyName { ActiveDay, ActiveCount, ActiveTime, Level, PlayCount, PlayTime };

    PropertyName propertyName = PropertyName::ActiveDay;
    std::string propertyValue;
};

enum class MKTEvent {};

}  // namespace AnalyticsStructures

}  // namespace MySystem::AnalyticsSys
