// The input is a remote value's text, and is tried as each of the records that arrive that way.

#include "ads/core/AdControllerRemoteIDs.h"
#include "services/remote/RemoteJson.h"
#include "shell/menus/UiPopupRate.h"
#include "support/Fuzz.h"

void Fuzz::TryInput(std::string_view input) {
    using namespace RemoteSys;
    using namespace PluginSys::IAASys;

    ReadRemoteRecord<AdInterConditionalDataConvert>(input, "interstitials");
    if (const auto rule = ReadRemoteRecord<Ui_PopupRate_ConditionalData>(input, "rating")) {
        for (const int level : {0, 9, INT32_MAX}) GameFlows::MainFlow::Ui::UiPopupRate::IsDueAfter(level, *rule);
    }
    if (const auto ids = AdControllerRemoteIDs::GetAAAdControllerRemoteIDs(input)) {
        for (const int index : {-1, 0, 3}) ids->GetAdRemoteId(AdType::Rewarded, index, "");
    }
}
