/*
 * Builds an image's quads in one of three ways: a plain or rimmed rectangle without a sprite, nine
 * slices for a sliced sprite with a border, or the sprite stretched over the whole rectangle.
 * Setters only mark the mesh dirty; Graphic::Rebuild later stores the rectangle and calls
 * OnPopulateMesh, which reads it through LastRect. PixelsToUnits scales both the preferred size
 * and the slice borders, so the two agree.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/assets/Texture2D.h"
#include "platform/engine/RectTransform.h"

namespace Platform::UI {

using Engine::Rect;
using Engine::Vector2;

void Image::SetSprite(std::shared_ptr<Assets::Sprite> sprite) {
    // Compares pointers, so only a different sprite object causes a rebuild.
    if (sprite != m_sprite) {
        m_sprite = std::move(sprite);
        SetVerticesDirty();
    }
}

void Image::SetType(Type type) {
    if (type != m_type) {
        m_type = type;
        SetVerticesDirty();
    }
}

void Image::SetRim(float width, Color color) {
    m_rimWidth = std::max(width, 0.0f);
    m_rimColor = color;
    SetVerticesDirty();
}

float Image::PixelsToUnits() const {
    return m_sprite ? REFERENCE_PIXELS_PER_UNIT / m_sprite->PixelsPerUnit() : 1;
}

float Image::PreferredWidth() {
    return m_sprite ? m_sprite->GetRect().width * PixelsToUnits() : 0;
}
float Image::PreferredHeight() {
    return m_sprite ? m_sprite->GetRect().height * PixelsToUnits() : 0;
}

void Image::SetNativeSize() {
    Engine::RectTransform* rect = GetRectTransform();
    if (!m_sprite || !rect) {
        return;
    }
    // With both anchors at one point, the size delta is the full size and no longer depends on the
    // parent's.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({PreferredWidth(), PreferredHeight()});
    SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const Rect rect = LastRect();
    const Color32 color = GetColor().ToColor32();
    if (!m_sprite) {
        // At most half the shorter side, so opposite strips can meet but not cross: a rim of 8 on
        // a 100 by 10 rectangle becomes 5.
        const float rim = std::min({m_rimWidth, rect.width / 2, rect.height / 2});
        if (rim <= 0) {
            vh.AddRect(rect.Min(), rect.Max(), {0, 0}, {1, 1}, color);
            return;
        }
        const Color32 frame = m_rimColor.ToColor32();
        const Vector2 min = rect.Min();
        const Vector2 max = rect.Max();
        // The centre and the four strips share edges without overlapping, so translucent colours
        // are not blended twice. The top and bottom strips own the corners; the side strips fit
        // between them.
        vh.AddRect({min.x + rim, min.y + rim}, {max.x - rim, max.y - rim}, {0, 0}, {1, 1}, color);
        vh.AddRect({min.x, max.y - rim}, max, {0, 0}, {1, 1}, frame);
        vh.AddRect(min, {max.x, min.y + rim}, {0, 0}, {1, 1}, frame);
        vh.AddRect({min.x, min.y + rim}, {min.x + rim, max.y - rim}, {0, 0}, {1, 1}, frame);
        vh.AddRect({max.x - rim, min.y + rim}, {max.x, max.y - rim}, {0, 0}, {1, 1}, frame);
        return;
    }
    if (m_type == Type::Sliced && !m_sprite->Border().IsZero()) {
        AddSliced(vh, rect, color);
        return;
    }
    const Rect uv = m_sprite->UvRect();
    vh.AddRect(rect.Min(), rect.Max(), uv.Min(), uv.Max(), color);
}

// Nine quads between four columns and four rows of edges. When the rectangle is smaller than
// the two borders together, both borders shrink in proportion so the slices never overlap.
void Image::AddSliced(VertexHelper& vh, Rect rect, Color32 color) const {
    const Assets::SpriteBorder border = m_sprite->Border();
    const float scale = PixelsToUnits();
    float left = border.left * scale;
    float right = border.right * scale;
    float bottom = border.bottom * scale;
    float top = border.top * scale;
    // Borders of 30 and 30 in a width of 40 shrink by 2/3 to 20 each, leaving the middle column
    // empty. The second test avoids dividing by zero when there is no border.
    if (left + right > rect.width && left + right > 0) {
        const float shrink = rect.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float shrink = rect.height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const float xs[] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};

    const Rect spriteRect = m_sprite->GetRect();
    const auto width = static_cast<float>(m_sprite->Texture()->Width());
    const auto height = static_cast<float>(m_sprite->Texture()->Height());
    // Texture edges use the border in sprite pixels, without the scale or the shrinking above, so
    // a shrunken corner shows its whole artwork squeezed rather than cut off.
    const float us[] = {spriteRect.x / width, (spriteRect.x + border.left) / width,
                        (spriteRect.x + spriteRect.width - border.right) / width,
                        (spriteRect.x + spriteRect.width) / width};
    const float vs[] = {spriteRect.y / height, (spriteRect.y + border.bottom) / height,
                        (spriteRect.y + spriteRect.height - border.top) / height,
                        (spriteRect.y + spriteRect.height) / height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Drops slices without area, such as those of a zero border or of a middle closed up
            // by shrinking.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) {
                continue;
            }
            vh.AddRect({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                       {us[column + 1], vs[row + 1]}, color);
        }
    }
}

}  // namespace Platform::UI
