#pragma once

#include <memory>

#include "economy/exchange/ExchangeInfo.h"
#include "economy/skills/SkillInfoAsset.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VideoPlayer.h"

namespace GameFlows::MainFlow::Ui {

using GameCores::SkillSys::SkillIdentity;
using GameCores::SkillSys::SkillInfoAsset;
using GameCoreSys::GameFoundation::ExchangeInfo;

// Pictures and videos arrive in a later frame. One that fails to load leaves the old one in place.

/// Shows the line's amount, and the icon of its currency.
void ShowAmount(const ExchangeInfo& line, UiImage& icon, UiText& amount);
/// Switches the image off for no skill, or for one without an icon.
void ShowSkillIcon(const SkillInfoAsset* skill, UiImage& icon);
/// Null for a skill that is not in the catalog.
std::shared_ptr<SkillInfoAsset> FindSkill(const SkillIdentity& skill);
/// Pays the skill's price and opens it. False, with nothing changed, when the player cannot afford it.
bool BuySkill(const SkillInfoAsset& skill);

/// The little screen on which a menu plays a skill's video.
class SkillVideo {
public:
    static void Describe(Type<SkillVideo>& type);

    /// Plays once the clip has arrived, if the player is shown by then. For a skill without a video, it stops.
    void Show(const SkillInfoAsset& skill);
    void Play() { videoPlayer->Play(); }
    /// Blanks the screen, and lets go of the clip and of its render target.
    void Stop();

private:
    void SetTarget(const std::shared_ptr<RenderTexture>& videoRT);

    Ref<VideoPlayer> videoPlayer;
    Ref<UiImage> videoRI;
    std::string clipKey;
};

}  // namespace GameFlows::MainFlow::Ui
