#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Platform::UI {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

void Dropdown::SetOptions(std::vector<OptionData> options) {
    m_options = std::move(options);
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
    const int last = std::max(static_cast<int>(m_options.size()) - 1, 0);
    value = std::clamp(value, 0, last);
    if (value == m_value) {
        return;
    }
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
    Hide();
}

// The list lives under the root canvas with a sorting order of its own, so it draws (and takes
// hits) above every other part of the screen; the blocker behind it covers the whole canvas.
void Dropdown::Show() {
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
    if (!parent) {
        blockerRect.SetSizeDelta(Canvas::ReferenceSize());
        blockerRect.SetAnchoredPosition(Canvas::ReferenceSize() * 0.5f);
    }
    blocker->AddComponent<Image>().SetColor(Color::Clear());
    blocker->AddComponent<Button>().OnClick().AddListener([this] { Hide(); });

    GameObject* list = GameObject::CreateUI("Dropdown List", parent);
    list->AddComponent<Canvas>().SetSortingOrder(LIST_SORTING_ORDER);
    list->AddComponent<Image>();
    Engine::RectTransform& listRect = *list->GetRectTransform();
    Vector3 corners[4];
    GetRectTransform()->GetWorldCorners(corners);
    const float width = corners[3].x - corners[0].x;
    const float height = ITEM_HEIGHT * static_cast<float>(m_options.size());
    const Vector3 topLeft = parent ? parent->GetTransform().InverseTransformPoint(corners[0]) : corners[0];
    listRect.SetPivot({0, 1});
    listRect.SetSizeDelta({width, height});
    listRect.SetLocalPosition(topLeft);

    const Engine::WeakRef<Dropdown> self(this);
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        GameObject* item = GameObject::CreateUI("Item " + std::to_string(i) + ": " + m_options[i].text, list);
        Engine::RectTransform& rect = *item->GetRectTransform();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, ITEM_HEIGHT});
        rect.SetAnchoredPosition({0, -ITEM_HEIGHT * static_cast<float>(i)});
        item->AddComponent<Image>();
        auto& toggle = item->AddComponent<Toggle>();
        toggle.SetIsOnWithoutNotify(static_cast<int>(i) == m_value);
        GameObject* label = GameObject::CreateUI("Item Label", item);
        label->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
        label->GetRectTransform()->SetSizeDelta({0, 0});
        auto& text = label->AddComponent<Text>();
        text.SetText(m_options[i].text);
        text.SetRaycastTarget(false);
        const int index = static_cast<int>(i);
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
    m_list.Reset();
    m_blocker.Reset();
}

}  // namespace Platform::UI
