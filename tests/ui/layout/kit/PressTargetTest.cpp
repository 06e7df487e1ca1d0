#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/CoveredText.h"
#include "tests/ui/layout/WorldExtent.h"
#include "ui/layout/LayoutKit.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/common/OverlayCanvas.h"

namespace VRDA::UI::Layout {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using VRDA::Testing::Shell::ShellWorld;

// The pointer's rules, read off a template built hidden (never started): what is drawn in which
// order, what takes a press there and which handler the press then goes to.
class PressMap {
public:
    explicit PressMap(GameObject& root) : m_root(root) { Visit(root, 0); }

    const std::vector<GameObject*>& Order() const { return m_order; }

    static bool TakesPresses(const GameObject& object) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            const auto& component = object.ComponentAt(i);
            if (component.Enabled() && component.RaycastTarget()) {
                return true;
            }
        }
        return false;
    }

    static bool HandlesPresses(const GameObject& object) {
        using namespace Platform::Engine;
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            auto& component = object.ComponentAt(i);
            if (component.Enabled() &&
                (dynamic_cast<IPointerDownHandler*>(&component) ||
                 dynamic_cast<IPointerUpHandler*>(&component) ||
                 dynamic_cast<IPointerClickHandler*>(&component) ||
                 dynamic_cast<IBeginDragHandler*>(&component) || dynamic_cast<IDragHandler*>(&component))) {
                return true;
            }
        }
        return false;
    }

    // The handler a press on object goes to, within the template.
    const GameObject* HandlerOf(const GameObject& object) const {
        for (const GameObject* up = &object; up; up = up == &m_root ? nullptr : up->Parent()) {
            if (HandlesPresses(*up)) {
                return up;
            }
        }
        return nullptr;
    }

    // Whether object would keep a press at point: no group or mask above it lets it through.
    bool KeepsPressAt(const GameObject& object, Vector2 point) const {
        for (const GameObject* up = &object; up; up = up == &m_root ? nullptr : up->Parent()) {
            for (std::size_t i = 0; i < up->ComponentCount(); ++i) {
                auto& component = up->ComponentAt(i);
                const auto* filter = dynamic_cast<const Platform::Engine::IRaycastFilter*>(&component);
                if (filter && component.Enabled() && !filter->IsRaycastLocationValid(point)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Where object takes presses: its rectangle, clipped by the masks above it.
    static std::optional<Rect> PressRect(const GameObject& object) {
        const Extent e = ExtentOf(object);
        Rect rect{e.left, e.bottom, e.right - e.left, e.top - e.bottom};
        if (const auto clip = Platform::UI::Mask::ClipRectOf(object)) {
            rect = Intersection(rect, *clip).value_or(Rect{});
        }
        if (rect.width <= 1 || rect.height <= 1) {
            return std::nullopt;
        }
        return rect;
    }

    // Whether two objects belong to one piece of the template: a screen holds panels and dialogs
    // built from templates of their own, each shown on its own at its time and held by its own
    // template's walk.
    static bool OnePiece(const GameObject& a, const GameObject& b) {
        const GameObject* common = &a;
        while (common && !b.IsChildOf(common)) {
            common = common->Parent();
        }
        return !PieceBelow(a, common) && !PieceBelow(b, common);
    }

    static std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
        const float left = std::max(a.x, b.x);
        const float right = std::min(a.x + a.width, b.x + b.width);
        const float bottom = std::max(a.y, b.y);
        const float top = std::min(a.y + a.height, b.y + b.height);
        // Neighbours that share an edge, or a hair of it, take no press from each other.
        if (right - left <= 1 || top - bottom <= 1) {
            return std::nullopt;
        }
        return Rect{left, bottom, right - left, top - bottom};
    }

private:
    static bool PieceBelow(const GameObject& object, const GameObject* top) {
        for (const GameObject* up = &object; up && up != top; up = up->Parent()) {
            if (up->Name().ends_with("(Clone)") || up->GetComponent<Common::DialogBase>() != nullptr) {
                return true;
            }
        }
        return false;
    }

    void Visit(GameObject& object, int inherited) {
        if (!object.ActiveSelf()) {
            return;
        }
        const int order = object.SortingOrder().value_or(inherited);
        m_sorted.emplace_back(order, &object);
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            Visit(*object.GetChild(i), order);
        }
        if (&object == &m_root) {
            std::stable_sort(m_sorted.begin(), m_sorted.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [_, each] : m_sorted) {
                m_order.push_back(each);
            }
        }
    }

    GameObject& m_root;
    std::vector<std::pair<int, GameObject*>> m_sorted;
    std::vector<GameObject*> m_order;
};

// The covers meant to keep presses from the controls under them, by the end of their path.
const std::vector<std::string> COVERS = {
    // The novel's fades and the dim behind its choices: a tap then reads nothing on.
    "MainLayer/Fade/Image",
    "MainLayer/SkipFade/Image",
    "MainLayer/Select/Dim",
    // The messenger's open stamp area over its conversation.
    "Sns/StampRoot/StampArea",
};

bool IsCover(const std::string& path) {
    return std::any_of(COVERS.begin(), COVERS.end(), [&](const std::string& cover) {
        return path == cover || path.ends_with("/" + cover);
    });
}

// A control the player cannot use (a gauge) needs no press area, nor does a mark that is a control
// inside another one, which takes its presses; a scroll view takes its presses through its rows.
bool NeedsPressArea(const GameObject& handler) {
    if (handler.GetComponent<Platform::UI::ScrollRect>() != nullptr) {
        return false;
    }
    for (const GameObject* up = handler.Parent(); up; up = up->Parent()) {
        if (up->GetComponent<Platform::UI::Selectable>() != nullptr) {
            return false;
        }
    }
    const auto* control = handler.GetComponent<Platform::UI::Selectable>();
    return control == nullptr || control->Interactable();
}

// A decoration drawn over a control, beside it rather than inside it, took every press over it and
// the press did nothing. Over every registered template: for each control, whatever is drawn after
// it over its press area and is not its own part takes no press, unless it is a control of its own
// laid over it or one of the covers named above; and every control keeps a press area of its own.
TEST(PressTargetTest, NothingDrawnOverAControlTakesItsPressesButControlsAndTheNamedCovers) {
    ShellWorld world;
    // Built under a hidden screen-sized holder: measured as shown, never started.
    GameObject* holder = GameObject::CreateUI("Holder", world.Root().OverlayCanvas()->OverlayDialogRoot());
    MakeRect(*holder);
    holder->SetActive(false);
    const std::vector<std::string> templates = Platform::Engine::Templates::Names();
    ASSERT_GT(templates.size(), 100u);
    std::set<std::string> coversSeen;
    for (const std::string& name : templates) {
        SCOPED_TRACE(name);
        GameObject* made = Platform::Engine::Templates::Instantiate(name, holder);
        ASSERT_NE(made, nullptr);
        const PressMap map(*made);
        const std::vector<GameObject*>& order = map.Order();
        for (std::size_t h = 0; h < order.size(); ++h) {
            const GameObject& handler = *order[h];
            if (!PressMap::HandlesPresses(handler)) {
                continue;
            }
            bool hasArea = false;
            for (std::size_t t = h; t < order.size() && order[t]->IsChildOf(&handler); ++t) {
                const GameObject& area = *order[t];
                const auto areaRect = PressMap::PressRect(area);
                if (!PressMap::TakesPresses(area) || map.HandlerOf(area) != &handler || !areaRect) {
                    continue;
                }
                hasArea = true;
                for (std::size_t o = t + 1; o < order.size(); ++o) {
                    const GameObject& over = *order[o];
                    if (over.IsChildOf(&handler) || !PressMap::TakesPresses(over) ||
                        !PressMap::OnePiece(handler, over)) {
                        continue;
                    }
                    const auto overRect = PressMap::PressRect(over);
                    const auto shared =
                        overRect ? PressMap::Intersection(*areaRect, *overRect) : std::nullopt;
                    if (!shared) {
                        continue;
                    }
                    const Vector2 point{shared->x + shared->width / 2, shared->y + shared->height / 2};
                    if (!map.KeepsPressAt(area, point) || !map.KeepsPressAt(over, point)) {
                        continue;
                    }
                    // A control laid over another takes its own presses; a press on a part that
                    // goes to no handler, or to one that holds the control, is lost to the control.
                    const GameObject* taker = map.HandlerOf(over);
                    if (taker != nullptr && !handler.IsChildOf(taker)) {
                        continue;
                    }
                    const std::string path = PathBelow(over, *made);
                    if (IsCover(path)) {
                        coversSeen.insert(path);
                        continue;
                    }
                    ADD_FAILURE() << path << " takes the presses of " << PathBelow(handler, *made) << " at "
                                  << point.x << "," << point.y;
                }
            }
            EXPECT_TRUE(hasArea || !NeedsPressArea(handler))
                << PathBelow(handler, *made) << " takes no press anywhere";
        }
        Platform::Engine::Destroy(made);
        world.Host().Step();
    }
    // A cover the walk never met was renamed or dropped: the list says nothing of it any more.
    for (const std::string& cover : COVERS) {
        EXPECT_TRUE(std::any_of(coversSeen.begin(), coversSeen.end(),
                                [&](const std::string& seen) { return seen.ends_with(cover); }))
            << cover << " covers nothing";
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout
