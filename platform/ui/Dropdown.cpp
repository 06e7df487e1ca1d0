/*
 * Keeps the chosen index within the options, mirrors it in the caption, and builds the open list
 * anew at each Show. Show creates two objects under the root canvas: a transparent blocker whose
 * click closes the list, and, one sorting step above it, a scrolling list with a toggle for each
 * option. A tap on a row goes through SetValue, which raises the event on a change, and then Hide,
 * which destroys both. The weak reference to the list doubles as the open state.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Platform::UI {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

void Dropdown::SetOptions(std::vector<OptionData> options) {
    m_options = std::move(options);
    // Fits the old index to the new options without an event: index 5 with three options becomes
    // 2. Set returns early when the index stands, so the refresh below is still needed to show the
    // new text.
    Set(m_value, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        m_options.push_back({text, nullptr});
    }
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // An empty list gives 0 here, which keeps the clamp's range valid and the value at 0.
    const int last = std::max(static_cast<int>(m_options.size()) - 1, 0);
    value = std::clamp(value, 0, last);
    if (value == m_value) {
        return;
    }
    // The value and the caption change before the event is raised, so listeners that read them see
    // the new choice.
    m_value = value;
    RefreshShownValue();
    if (notify) {
        m_onValueChanged.Invoke(m_value);
    }
}

void Dropdown::SetCaptionText(Text* text) {
    m_captionText = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    m_captionImage = image;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Index 0 of an empty list is out of range too; the caption is then blanked and its image
    // switched off.
    const OptionData* shown = m_value >= 0 && m_value < static_cast<int>(m_options.size())
                                  ? &m_options[static_cast<std::size_t>(m_value)]
                                  : nullptr;
    if (m_captionText) {
        m_captionText->SetText(shown ? shown->text : std::string());
    }
    if (m_captionImage) {
        m_captionImage->SetSprite(shown ? shown->image : nullptr);
        m_captionImage->SetEnabled(shown && shown->image);
    }
}

void Dropdown::OnPointerClick(Engine::PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list stands under the root canvas, not under this object, so it has to be closed
    // explicitly.
    Hide();
}

namespace {

// The list's looks: dark labels on light rows, the chosen row marked.
const Color ROW_COLOR{1, 1, 1, 1};
const Color CHOSEN_ROW_COLOR{0.78f, 0.88f, 1, 1};
const Color LABEL_COLOR{0.15f, 0.15f, 0.18f, 1};
// Kept free between the list and the canvas's edge when the room on each side is worked out.
constexpr float SCREEN_MARGIN = 10;

struct Span {
    float top;
    float height;
};

// Where the list stands between the canvas's bottom and top (world heights): below the
// drop-down when all its rows fit there, else above it when they fit there, else on the roomier
// side at that side's height, to be scrolled.
Span ListSpan(float ownBottom, float ownTop, float canvasBottom, float canvasTop, float rows, float most) {
    // On a canvas from 0 to 1080, five rows want 300. A drop-down at 500..560 has 490 below it, so
    // the list's top is 500. One at 100..160 has only 90 below but 910 above, so the list stands
    // on it with its top at 160 + 300 = 460.
    const float wanted = std::min(rows, most);
    const float below = std::max(ownBottom - canvasBottom - SCREEN_MARGIN, 0.0f);
    const float above = std::max(canvasTop - ownTop - SCREEN_MARGIN, 0.0f);
    if (wanted <= below)
        return {ownBottom, wanted};
    if (wanted <= above)
        return {ownTop + wanted, wanted};
    return below >= above ? Span{ownBottom, below} : Span{ownTop + above, above};
}

}  // namespace

// The list lives under the root canvas with a sorting order of its own, so it draws (and takes
// hits) above every other part of the screen; the blocker behind it covers the whole canvas. It
// is never taller than the room the screen leaves, scrolls (by finger and wheel) through options
// beyond that, and opens on the chosen one.
void Dropdown::Show() {
    // Opening twice would overwrite the references to the first list and blocker, and Hide could
    // no longer reach them.
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable() || m_options.empty())
        return;
    Canvas* root = Canvas::RootOf(GetGameObject());
    GameObject* parent = root ? &root->GetGameObject() : nullptr;

    GameObject* blocker = GameObject::CreateUI("Blocker", parent);
    blocker->AddComponent<Canvas>().SetSortingOrder(LIST_SORTING_ORDER - 1);
    Engine::RectTransform& blockerRect = *blocker->GetRectTransform();
    blockerRect.SetAnchors({0, 0}, {1, 1});
    blockerRect.SetSizeDelta({0, 0});
    blockerRect.SetAnchoredPosition({0, 0});
    // Without a root canvas there is no parent rectangle to stretch over, so the reference
    // screen's size and centre are set outright.
    if (!parent) {
        blockerRect.SetSizeDelta(Canvas::ReferenceSize());
        blockerRect.SetAnchoredPosition(Canvas::ReferenceSize() * 0.5f);
    }
    blocker->AddComponent<Image>().SetColor(Color::Clear());
    blocker->AddComponent<Button>().OnClick().AddListener([this] { Hide(); });

    Vector3 corners[4];
    // Corner 0 is read as the bottom-left, 1 as the top-left and 3 as the bottom-right.
    GetRectTransform()->GetWorldCorners(corners);
    float canvasBottom = 0;
    float canvasTop = Canvas::REFERENCE_HEIGHT;
    if (parent && parent->GetRectTransform()) {
        Vector3 canvasCorners[4];
        parent->GetRectTransform()->GetWorldCorners(canvasCorners);
        canvasBottom = canvasCorners[0].y;
        canvasTop = canvasCorners[1].y;
    }
    const float width = corners[3].x - corners[0].x;
    const float rows = ITEM_HEIGHT * static_cast<float>(m_options.size());
    const Span span =
        ListSpan(corners[0].y, corners[1].y, canvasBottom, canvasTop, rows, ITEM_HEIGHT * MAX_SHOWN_ITEMS);

    GameObject* list = GameObject::CreateUI("Dropdown List", parent);
    list->AddComponent<Canvas>().SetSortingOrder(LIST_SORTING_ORDER);
    list->AddComponent<Image>().SetColor(ROW_COLOR);
    list->AddComponent<Mask>();
    auto& scroll = list->AddComponent<ScrollRect>();
    Engine::RectTransform& listRect = *list->GetRectTransform();
    const Vector3 worldTopLeft{corners[0].x, span.top, corners[0].z};
    // The span is in world heights, but the list is placed relative to its parent. The pivot at
    // the top-left makes this very corner the list's position.
    const Vector3 topLeft =
        parent ? parent->GetTransform().InverseTransformPoint(worldTopLeft) : worldTopLeft;
    listRect.SetPivot({0, 1});
    listRect.SetSizeDelta({width, span.height});
    listRect.SetLocalPosition(topLeft);

    GameObject* content = GameObject::CreateUI("Content", list);
    Engine::RectTransform& contentRect = *content->GetRectTransform();
    // Hangs from the list's top edge at its full width, so raising the content's anchored y
    // scrolls towards later rows.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, rows});
    scroll.SetContent(&contentRect);
    scroll.SetViewport(&listRect);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    // The chosen row as near the middle as the ends allow.
    const float chosen = ITEM_HEIGHT * static_cast<float>(m_value) - (span.height - ITEM_HEIGHT) / 2;
    // With 20 options and 540 shown, the content is 1200 high and can move by 660. Row 10 gives
    // 600 - 240 = 360; row 1 gives -180, held at 0; row 19 gives 900, held at 660.
    contentRect.SetAnchoredPosition({0, std::clamp(chosen, 0.0f, std::max(rows - span.height, 0.0f))});

    // The rows hold the drop-down weakly, so a tap does nothing once it is gone.
    const Engine::WeakRef<Dropdown> self(this);
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        GameObject* item =
            GameObject::CreateUI("Item " + std::to_string(i) + ": " + m_options[i].text, content);
        Engine::RectTransform& rect = *item->GetRectTransform();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, ITEM_HEIGHT});
        rect.SetAnchoredPosition({0, -ITEM_HEIGHT * static_cast<float>(i)});
        const bool isChosen = static_cast<int>(i) == m_value;
        item->AddComponent<Image>().SetColor(isChosen ? CHOSEN_ROW_COLOR : ROW_COLOR);
        auto& toggle = item->AddComponent<Toggle>();
        // Marked without an event and before the listener is added, so building the list never
        // counts as a choice.
        toggle.SetIsOnWithoutNotify(isChosen);
        GameObject* label = GameObject::CreateUI("Item Label", item);
        label->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
        label->GetRectTransform()->SetSizeDelta({0, 0});
        auto& text = label->AddComponent<Text>();
        text.SetFontSize(static_cast<int>(ITEM_HEIGHT * 0.6f));
        text.SetColor(LABEL_COLOR);
        text.SetAlignment(TextAnchor::MiddleCenter);
        text.SetText(m_options[i].text);
        // The label covers the whole row; out of hit testing, it leaves the taps to the row
        // itself.
        text.SetRaycastTarget(false);
        const int index = static_cast<int>(i);
        // The toggle's new state is ignored: a tap on the row already chosen sets the same index,
        // which raises no event, and still closes the list.
        toggle.OnValueChanged().AddListener([self, index](bool) {
            if (Dropdown* dropdown = self.Get()) {
                dropdown->SetValue(index);
                dropdown->Hide();
            }
        });
    }
    m_list = list;
    m_blocker = blocker;
}

void Dropdown::Hide() {
    Engine::Destroy(m_list.Get());
    Engine::Destroy(m_blocker.Get());
    // Cleared at once, so IsExpanded answers false as soon as Hide returns.
    m_list.Reset();
    m_blocker.Reset();
}

}  // namespace Platform::UI
