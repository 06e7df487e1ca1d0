/*
 * Builds sprites whose geometry is checked once, at creation, so that later size and
 * texture-coordinate calculations need no checks of their own. The short Create passes the whole
 * texture on to the full one.
 */
#include "platform/assets/Sprite.h"

#include <cmath>

#include "platform/assets/Texture2D.h"
#include "platform/core/Exceptions.h"

namespace Platform::Assets {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Engine::Rect rect,
                                       Engine::Vector2 pivot, float pixelsPerUnit, SpriteBorder border) {
    if (!texture) {
        throw ArgumentNullException("A sprite needs a texture.");
    }
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    // Written as a negation so that a NaN size is refused too. Touching the edge is allowed: in a
    // texture 64 wide, x 32 with width 32 passes, while x 33 gives 65 and throws.
    if (!(rect.width > 0 && rect.height > 0) || rect.x < 0 || rect.y < 0 || rect.x + rect.width > width ||
        rect.y + rect.height > height) {
        throw ArgumentException("The sprite's rectangle must be non-empty and inside its texture.");
    }
    // BoundsSize divides by this value, so zero, NaN and infinity are all refused.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        throw ArgumentException("A sprite's pixels per unit must be positive.");
    }
    // Opposite borders may meet but not overlap: 10 and 22 fit a rectangle 32 wide, 10 and 23 do
    // not.
    if (border.left < 0 || border.right < 0 || border.top < 0 || border.bottom < 0 ||
        border.left + border.right > rect.width || border.top + border.bottom > rect.height) {
        throw ArgumentException("The sprite's border must fit inside its rectangle.");
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    // The name must be copied before the next line moves the texture pointer away.
    sprite->m_name = texture->Name();
    sprite->m_texture = std::move(texture);
    sprite->m_rect = rect;
    sprite->m_pivot = pivot;
    sprite->m_pixelsPerUnit = pixelsPerUnit;
    sprite->m_border = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    if (!texture) {
        throw ArgumentNullException("A sprite needs a texture.");
    }
    const Engine::Rect whole(0, 0, static_cast<float>(texture->Width()),
                             static_cast<float>(texture->Height()));
    return Create(std::move(texture), whole, {0.5f, 0.5f});
}

Engine::Rect Sprite::UvRect() const noexcept {
    const auto width = static_cast<float>(m_texture->Width());
    const auto height = static_cast<float>(m_texture->Height());
    // In a texture of 256 by 128, the rectangle (64, 0, 64, 128) becomes (0.25, 0, 0.25, 1).
    // Create accepts no rectangle in a texture of zero width or height, so neither divisor was
    // zero then.
    return {m_rect.x / width, m_rect.y / height, m_rect.width / width, m_rect.height / height};
}

}  // namespace Platform::Assets
