/*
 * Draws a sprite, a bare texture or both combined through the painter, tinted and filled as the
 * fields say.
 */
#include "engine/ui/UiImage.h"

#include "engine/data/Type.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

void UiImage::Describe(Type<UiImage>& type) {
    type.Field("sprite", &UiImage::sprite)
        .Field("color", &UiImage::color)
        .Field("material", &UiImage::material)
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("blocksPointer", &UiImage::blocksPointer);
}

void UiImage::Draw(UiPainter& painter, Vec2 size) {
    if (!sprite && !texture) return;
    // A copy, so putting in another texture leaves the shared sprite as it was.
    Sprite shown = sprite ? *sprite : Sprite();
    if (texture) shown.texture = texture;
    // Multiplies onto the painter's material, which keeps the tint it came with.
    painter.material = painter.material * UiMaterial{color} * (material ? *material : UiMaterial());
    painter.Draw(shown, size, fillMethod, fillAmount);
}

}  // namespace Engine
