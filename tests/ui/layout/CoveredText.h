/*
 * Finds the pictures that cover a text on screen. PicturesOver gets the text's glyph rectangles
 * from GlyphRects, then looks for graphics that come later in the draw order, are not fully
 * transparent and, once clipped by their masks, overlap a glyph. Everything is compared in world
 * units, so objects under different parents can be set against each other. DrawnCharacters stands
 * apart from this and counts from the string alone.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "tests/ui/layout/WorldExtent.h"

namespace VRDA::UI::Layout {

// The object's path below root, for messages.
inline std::string PathBelow(const Platform::Engine::GameObject& object,
                             const Platform::Engine::GameObject& root) {
    std::string path = object.Name();
    // Root itself is left out of the path. If root is not above the object, the walk ends at the
    // top and gives the whole path.
    for (const Platform::Engine::GameObject* up = object.Parent(); up != nullptr && up != &root;
         up = up->Parent()) {
        path = up->Name() + "/" + path;
    }
    return path;
}

namespace detail {

inline Platform::Engine::Rect RectOf(const Extent& e) {
    return {e.left, e.bottom, e.right - e.left, e.top - e.bottom};
}

// The two rectangles share more than a hair.
inline bool Overlap(const Platform::Engine::Rect& a, const Platform::Engine::Rect& b) {
    constexpr float HAIR = 1;
    // Each difference is the length of the shared span, negative when the two lie apart. Spans of
    // 0 to 10 and 9.5 to 20 share 0.5, which does not count.
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > HAIR &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > HAIR;
}

// Where a picture is drawn: its rectangle, clipped by the masks above it; none when clipped away.
inline std::optional<Platform::Engine::Rect> DrawnRect(const Platform::UI::Graphic& picture) {
    Platform::Engine::Rect rect = RectOf(ExtentOf(picture.GetGameObject()));
    if (const auto clip = Platform::UI::Mask::ClipRectOf(picture.GetGameObject())) {
        const float left = std::max(rect.x, clip->x);
        const float right = std::min(rect.x + rect.width, clip->x + clip->width);
        const float bottom = std::max(rect.y, clip->y);
        const float top = std::min(rect.y + rect.height, clip->y + clip->height);
        // A rectangle that only touches the clip's edge has no area left and counts as clipped
        // away.
        if (right <= left || top <= bottom) {
            return std::nullopt;
        }
        rect = {left, bottom, right - left, top - bottom};
    }
    return rect;
}

}  // namespace detail

// How many glyphs a text draws whole: one per character but spaces and line breaks.
inline std::size_t DrawnCharacters(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the first byte of
        // each is counted: a two-byte letter adds 1.
        if ((byte & 0xC0) != 0x80 && byte != ' ' && byte != '\n') {
            ++count;
        }
    }
    return count;
}

// Where a text's glyphs are drawn, in world units.
inline std::vector<Platform::Engine::Rect> GlyphRects(Platform::UI::Text& text) {
    // Called for its effect on the glyph placements read below; the result is not used.
    text.Mesh();
    std::vector<Platform::Engine::Rect> rects;
    const Platform::Engine::Transform& transform = text.GetGameObject().GetTransform();
    for (const Platform::UI::GlyphPlacement& glyph : text.Glyphs()) {
        const Platform::Engine::Vector3 low = transform.TransformPoint({glyph.rect.x, glyph.rect.y, 0});
        const Platform::Engine::Vector3 high =
            transform.TransformPoint({glyph.rect.x + glyph.rect.width, glyph.rect.y + glyph.rect.height, 0});
        // A negative scale can swap the two corners, so the smaller values become the origin and
        // the lengths are made positive.
        rects.push_back({std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                         std::abs(high.y - low.y)});
    }
    return rects;
}

// The pictures below root that are drawn after text and over one of its glyphs: what hides it.
inline std::vector<std::string> PicturesOver(Platform::UI::Text& text,
                                             const Platform::Engine::GameObject& root) {
    const std::vector<Platform::Engine::GameObject*> order =
        Platform::Engine::FrameLoop::Require().DrawOrder();
    std::map<const Platform::Engine::GameObject*, std::size_t> drawn;
    for (std::size_t i = 0; i < order.size(); ++i) {
        drawn[order[i]] = i;
    }
    const std::vector<Platform::Engine::Rect> glyphs = GlyphRects(text);
    std::vector<std::string> over;
    for (const Platform::UI::Graphic* picture : root.GetComponentsInChildren<Platform::UI::Graphic>()) {
        // An object missing from the draw order gets 0 from the map, so such a picture is passed
        // over as not later than the text.
        if (dynamic_cast<const Platform::UI::Text*>(picture) != nullptr ||
            picture->GetColor().a * picture->EffectiveAlpha() <= 0 ||
            drawn[&picture->GetGameObject()] <= drawn[&text.GetGameObject()]) {
            continue;
        }
        const auto rect = detail::DrawnRect(*picture);
        // One covered glyph is enough to report a picture, and a text without glyphs gives an
        // empty result.
        if (rect && std::any_of(glyphs.begin(), glyphs.end(),
                                [&](const auto& g) { return detail::Overlap(g, *rect); })) {
            over.push_back(PathBelow(picture->GetGameObject(), root));
        }
    }
    return over;
}

}  // namespace VRDA::UI::Layout
