#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Prelude.h"

namespace MySystem::RemoteSys {

/// When one placement may show an interstitial. A number of 0 or less switches its check off.
struct AdInterConditional {
    static void Describe(Type<AdInterConditional>& type);

    bool enable = true;
    /// None before the player has reached this level index.
    int levelIndex = -1;
    /// The least real seconds since the last interstitial anywhere, and since the last one here.
    float globalTime = -1, localTime = -1;
    /// Caps for one run, anywhere and here. A cap of N lets N + 1 through.
    int globalCount = -1, localCount = -1;
};

/// By placement key. A null rule counts as none.
using AdInterConditionalDictionary = OrderedMap<std::string, std::optional<AdInterConditional>>;

struct AdInterConditionalData {
    static void Describe(Type<AdInterConditionalData>& type);

    AdInterConditionalDictionary adInterConditionals;
};

/// The shape of the remote text, which may lack the rules altogether.
struct AdInterConditionalDataConvert {
    static void Describe(Type<AdInterConditionalDataConvert>& type);

    std::optional<AdInterConditionalDictionary> adInterConditionals;
};

/// When the rate popup offers itself.
struct Ui_PopupRate_ConditionalData {
    static void Describe(Type<Ui_PopupRate_ConditionalData>& type);
    void ReadJson(const Json& json, Reader& reader);

    /// Level numbers, counted from 1.
    std::vector<int> level = {5, 10, 20, 35, 50};
    /// After the last of them, every so many levels; 0 for never again.
    int loopLevel = 25;
};

}  // namespace MySystem::RemoteSys
