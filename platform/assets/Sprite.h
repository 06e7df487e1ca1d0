#pragma once

#include <memory>
#include <string>

#include "platform/engine/Math.h"

namespace Platform::Assets {

class Texture2D;

// The widths, in texture pixels, of a sprite's edges that a sliced image keeps unstretched.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool IsZero() const noexcept { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SpriteBorder&) const = default;
};

// A rectangle of a texture drawn as one picture: the rectangle in texture pixels (origin at the
// texture's bottom-left), the pivot as a fraction of the rectangle, the border for slicing, and
// the pixels per world unit that give its own size.
class Sprite {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    // Throws ArgumentNullException without a texture, ArgumentException when rect is empty or
    // leaves the texture, when the border does not fit inside it, or when pixelsPerUnit is not positive.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Engine::Rect rect,
                                          Engine::Vector2 pivot,
                                          float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT,
                                          SpriteBorder border = {});
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    const std::string& Name() const noexcept { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<Texture2D>& Texture() const noexcept { return m_texture; }
    Engine::Rect GetRect() const noexcept { return m_rect; }
    Engine::Vector2 Pivot() const noexcept { return m_pivot; }
    SpriteBorder Border() const noexcept { return m_border; }
    float PixelsPerUnit() const noexcept { return m_pixelsPerUnit; }
    // The size in world units: the rectangle over the pixels per unit.
    Engine::Vector2 BoundsSize() const noexcept { return m_rect.Size() / m_pixelsPerUnit; }
    // The rectangle as fractions of the texture (u to the right, v upwards).
    Engine::Rect UvRect() const noexcept;

private:
    Sprite() = default;

    std::string m_name;
    std::shared_ptr<Texture2D> m_texture;
    Engine::Rect m_rect;
    Engine::Vector2 m_pivot;
    SpriteBorder m_border;
    float m_pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
};

}  // namespace Platform::Assets
