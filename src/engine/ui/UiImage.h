#pragma once

#include <memory>

#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiStyle.h"

namespace Engine {

/// Shows a sprite, or a raw texture in the sprite's shape. With neither it draws nothing.
class UiImage : public UiGraphic {
public:
    static void Describe(Type<UiImage>& type);

    void SetSprite(std::shared_ptr<Sprite> newSprite) { sprite = std::move(newSprite); }
    void Draw(UiPainter& painter, Vec2 size) override;

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Texture> texture;
    /// Multiplies the sprite's colours.
    Color color;
    /// Empty is the plain look.
    std::shared_ptr<UiMaterial> material;
    UiFillMethod fillMethod = UiFillMethod::Right;
    /// How much of it is drawn, 0..1.
    float fillAmount = 1;
    /// Keeps presses and the selection from what lies behind it. A control needs none of this to be pressed.
    bool blocksPointer = false;
};

}  // namespace Engine
