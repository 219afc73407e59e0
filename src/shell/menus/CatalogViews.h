#pragma once

#include <memory>

#include "economy/exchange/ExchangeInfo.h"
#include "economy/skills/SkillInfoAsset.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace GameFlows::MainFlow::Ui {

using GameCores::SkillSys::SkillIdentity;
using GameCores::SkillSys::SkillInfoAsset;
using GameCoreSys::GameFoundation::ExchangeInfo;

// Pictures arrive in a later frame. One that fails to load leaves the old one in place.

/// Shows the line's amount, and the icon of its currency.
void ShowAmount(const ExchangeInfo& line, UiImage& icon, UiText& amount);
/// Switches the image off for no skill, or for one without an icon.
void ShowSkillIcon(const SkillInfoAsset* skill, UiImage& icon);
/// Null for a skill that is not in the catalog.
std::shared_ptr<SkillInfoAsset> FindSkill(const SkillIdentity& skill);
/// Pays the skill's price and opens it. False, with nothing changed, when the player cannot afford it.
bool BuySkill(const SkillInfoAsset& skill);

}  // namespace GameFlows::MainFlow::Ui
