#include "ui/common/component/text/Ellipsis.h"

#include <cstddef>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Component::Text {

namespace {

using Platform::UI::HorizontalWrapMode;
using Platform::UI::VerticalWrapMode;

bool Fits(const Platform::UI::Text& label, const Platform::Engine::Rect& box) {
    constexpr float SLACK = 0.5f;
    if (label.HorizontalOverflow() == HorizontalWrapMode::Wrap) {
        return label.StackHeight(label.Layout(box.width)) <= box.height + SLACK;
    }
    for (const Platform::UI::Text::Line& line : label.Layout(0)) {
        if (line.width > box.width + SLACK) {
            return false;
        }
    }
    return true;
}

// A place the text may be cut at, and the closing tags of the tags still open there: a rich text's
// tag that is never closed is drawn as it is written.
struct CutPoint {
    std::size_t offset = 0;
    std::string closing;
};

// After each character, never inside a tag of a rich text, and never after a space (the mark would
// then stand apart from the word it ends).
std::vector<CutPoint> CutPoints(const std::string& text, bool richText) {
    std::vector<CutPoint> points;
    std::vector<std::string> open;
    const auto closing = [&open] {
        std::string tags;
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            tags += "</" + *it + ">";
        }
        return tags;
    };
    for (std::size_t i = 0; i < text.size();) {
        if (richText && text[i] == '<') {
            const std::size_t end = text.find('>', i);
            if (end != std::string::npos) {
                const std::string tag = text.substr(i + 1, end - i - 1);
                if (tag.starts_with('/')) {
                    if (!open.empty()) {
                        open.pop_back();
                    }
                } else {
                    open.push_back(tag.substr(0, tag.find('=')));
                }
                i = end + 1;
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const bool space = text[i] == ' ' || text[i] == '\n';
        i += length;
        if (!space && i < text.size()) {
            points.push_back({i, closing()});
        }
    }
    return points;
}

std::string Cut(const std::string& text, const CutPoint& point) {
    return text.substr(0, point.offset) + ELLIPSIS + point.closing;
}

}  // namespace

void SetTextWithEllipsis(Platform::UI::Text& label, const std::string& text) {
    label.SetText(text);
    if (label.ResizeTextForBestFit() || label.VerticalOverflow() == VerticalWrapMode::Overflow) {
        return;
    }
    const Platform::Engine::RectTransform* rect = label.GetGameObject().GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const Platform::Engine::Rect box = rect->GetRect();
    if (text.empty() || Fits(label, box)) {
        return;
    }
    const std::vector<CutPoint> points = CutPoints(text, label.SupportRichText());
    // The longest head that fits with the mark; a shorter head fits whenever a longer one does.
    std::size_t low = 0;
    std::size_t high = points.size();
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        label.SetText(Cut(text, points[middle - 1]));
        if (Fits(label, box)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    label.SetText(low == 0 ? std::string(ELLIPSIS) : Cut(text, points[low - 1]));
}

}  // namespace VRDA::UI::Component::Text
