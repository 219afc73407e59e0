/*
 * Switches a button's background, icon and label between two sets of looks according to one flag.
 * Activate and Deactive change the flag and redraw through ShowState only when it really changes,
 * while the first frame draws the configured state if autoActivable is set.
 */
#include "shell/ui/UiButtonActive.h"

#include <utility>

namespace MySystem::UiSys {
namespace {

// The two assets treat empty differently: an empty sprite keeps the current one, but an empty
// material is assigned and so clears the one set for the other state.
void Dress(Ref<UiImage> image, const std::shared_ptr<Sprite>& sprite, const std::shared_ptr<UiMaterial>& material) {
    if (!image) return;
    if (sprite) image->sprite = sprite;
    image->material = material;
}

}  // namespace

void UiButtonActive::Describe(Type<UiButtonActive>& type) {
    type.Field("autoActivable", &UiButtonActive::autoActivable)
        .Field("btActiveSpr", &UiButtonActive::btActiveSpr)
        .Field("btDeactiveSpr", &UiButtonActive::btDeactiveSpr)
        .Field("btActiveMat", &UiButtonActive::btActiveMat)
        .Field("btDeactiveMat", &UiButtonActive::btDeactiveMat)
        .Field("iconActiveSpr", &UiButtonActive::iconActiveSpr)
        .Field("iconDeactiveSpr", &UiButtonActive::iconDeactiveSpr)
        .Field("iconActiveMat", &UiButtonActive::iconActiveMat)
        .Field("iconDeactiveMat", &UiButtonActive::iconDeactiveMat)
        .Field("textActiveColor", &UiButtonActive::textActiveColor)
        .Field("textDeactiveColor", &UiButtonActive::textDeactiveColor)
        .Field("textActiveMat", &UiButtonActive::textActiveMat)
        .Field("textDeactiveMat", &UiButtonActive::textDeactiveMat)
        .Field("btImg", &UiButtonActive::btImg)
        .Field("iconImg", &UiButtonActive::iconImg)
        .Field("textTmp", &UiButtonActive::textTmp)
        .Field("active", &UiButtonActive::active);
}

void UiButtonActive::Activate() {
    // The old value decides, so after SetActive(true) this call does nothing and the look stays as
    // it was.
    if (!std::exchange(active, true)) ShowState();
}

void UiButtonActive::Deactive() {
    if (std::exchange(active, false)) ShowState();
}

void UiButtonActive::OnFirstFrame() {
    if (autoActivable) ShowState();
}

void UiButtonActive::ShowState() {
    Dress(btImg, active ? btActiveSpr : btDeactiveSpr, active ? btActiveMat : btDeactiveMat);
    Dress(iconImg, active ? iconActiveSpr : iconDeactiveSpr, active ? iconActiveMat : iconDeactiveMat);
    if (!textTmp) return;
    const Color color = active ? textActiveColor : textDeactiveColor;
    // The test sums the squares of all four channels, so opaque black (0, 0, 0, 1) gives 1 and is
    // applied, while all zeros gives 0 and is skipped.
    if (glm::dot(color.Rgba(), color.Rgba()) >= 1e-10f) textTmp->color = color;
    if (const auto& style = active ? textActiveMat : textDeactiveMat) textTmp->style = style;
}

}  // namespace MySystem::UiSys
