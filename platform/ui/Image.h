#pragma once

#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {

// A sprite drawn over the object's rectangle, tinted by the colour: stretched whole (simple)
// or in nine slices that keep the sprite's border unstretched (sliced). Without a sprite it is
// a plain rectangle of the colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };

    // Canvas units per sprite pixel are this over the sprite's pixels per unit.
    static constexpr float REFERENCE_PIXELS_PER_UNIT = 100;

    const std::shared_ptr<Assets::Sprite>& GetSprite() const noexcept { return m_sprite; }
    void SetSprite(std::shared_ptr<Assets::Sprite> sprite);
    Type GetType() const noexcept { return m_type; }
    void SetType(Type type);

    // A frame of width units drawn inside the rectangle's edge in its own colour, around the
    // fill: the placeholder look of a button's face (drawn only without a sprite, which carries
    // its own). The fill and the frame never overlap, so a faded tint fades both evenly.
    float RimWidth() const noexcept { return m_rimWidth; }
    Color RimColor() const noexcept { return m_rimColor; }
    void SetRim(float width, Color color);

    // Makes the rectangle the sprite's own size in canvas units; nothing without a sprite.
    void SetNativeSize();

    float PreferredWidth() override;
    float PreferredHeight() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void AddSliced(VertexHelper& vh, Engine::Rect rect, Color32 color) const;
    float PixelsToUnits() const;

    std::shared_ptr<Assets::Sprite> m_sprite;
    Type m_type = Type::Simple;
    float m_rimWidth = 0;
    Color m_rimColor = Color::Clear();
};

}  // namespace Platform::UI
