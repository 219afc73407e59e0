#include "shell/menus/CatalogViews.h"

#include "economy/exchange/PaymentManager.h"
#include "economy/skills/SkillManager.h"
#include "economy/wallet/WalletManager.h"
#include "engine/render/RenderTexture.h"

namespace GameFlows::MainFlow::Ui {

using namespace GameCoreSys::GameFoundation;
using GameCores::SkillSys::SkillManager;

namespace {

const PixelSize videoSize{455, 256};

bool LoadIcon(const ACatalogElementInfoAsset& element, std::string_view key, UiImage& icon) {
    Property property;
    if (!element.TryGetProperties(key, property)) return false;
    property.LoadAsync<Sprite>(icon, [&icon](std::shared_ptr<Sprite> sprite) {
        if (sprite) icon.SetSprite(std::move(sprite));
    });
    return true;
}

}  // namespace

void ShowAmount(const ExchangeInfo& line, UiImage& icon, UiText& amount) {
    std::shared_ptr<CurrencyInfoAsset> currency;
    if (WalletManager::TryFindCurrencyInfoAsset(line.currencyIdentity, currency))
        LoadIcon(*currency, "Icon Medium", icon);
    amount.SetText(line.amount.ToString());
}

void ShowSkillIcon(const SkillInfoAsset* skill, UiImage& icon) {
    icon.SetEnabled(skill && LoadIcon(*skill, "Icon", icon));
}

std::shared_ptr<SkillInfoAsset> FindSkill(const SkillIdentity& skill) {
    std::shared_ptr<SkillInfoAsset> info;
    return SkillManager::Instance()->TryGetSkillInfo(skill, info) ? info : nullptr;
}

bool BuySkill(const SkillInfoAsset& skill) {
    if (!PaymentManager::Instance()->Purchase("Skill", true, true, {skill.cost})) return false;
    SkillManager::Instance()->OpenSkill(skill);
    return true;
}

void SkillVideo::Describe(Type<SkillVideo>& type) {
    type.Field("videoPlayer", &SkillVideo::videoPlayer).Field("videoRI", &SkillVideo::videoRI);
}

void SkillVideo::Show(const SkillInfoAsset& skill) {
    Stop();
    Property video;
    if (!skill.TryGetProperties("Video", video)) return;

    const auto videoRT = std::make_shared<RenderTexture>(videoSize);
    SetTarget(videoRT);
    clipKey = video.AsAddressString();
    video.LoadAsync<VideoClip>(*videoPlayer, [player = videoPlayer, videoRT](std::shared_ptr<VideoClip> clip) {
        const bool isStillWanted = player->targetTexture == videoRT;
        if (!isStillWanted) return;
        player->SetClip(std::move(clip));
        player->Play();
    });
}

void SkillVideo::Stop() {
    videoPlayer->SetClip(nullptr);
    SetTarget(nullptr);
    if (!clipKey.empty()) Assets::Release(std::exchange(clipKey, {}));
}

void SkillVideo::SetTarget(const std::shared_ptr<RenderTexture>& videoRT) {
    videoPlayer->targetTexture = videoRT;
    videoRI->texture = videoRT;
    videoRI->SetEnabled(videoRT != nullptr);
}

}  // namespace GameFlows::MainFlow::Ui
