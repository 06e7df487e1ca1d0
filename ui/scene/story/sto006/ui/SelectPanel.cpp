/*
 * Keeps the choice buttons in lists by group id and shows or removes one list at a time.
 * AddSelectButton makes a button inactive and appends it, Display activates the list and moves the
 * scroll list to suit its length, and Hide destroys the buttons and empties the list. Display
 * leaves other groups' buttons as they are, so a shown group has to go through Hide before the
 * next is shown.
 */
#include "ui/scene/story/sto006/ui/SelectPanel.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "ui/scene/story/sto006/ui/SelectButton.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

void SelectPanel::Init() {
    Inactive();
}

SelectButton* SelectPanel::AddSelectButton(const std::string& text, int groupId) {
    Platform::Engine::GameObject* parent =
        m_parts.rootContent != nullptr ? m_parts.rootContent : &GetGameObject();
    Platform::Engine::GameObject* object =
        Platform::Engine::Templates::Instantiate(m_parts.selectButtonTemplate, parent, false);
    object->SetActive(false);
    SelectButton* button = object->GetComponent<SelectButton>();
    // A template without the component would leave a stray object under the list, so the new
    // object is destroyed before giving up.
    if (button == nullptr) {
        Platform::Engine::Destroy(object);
        return nullptr;
    }
    button->Init(text);
    std::vector<SelectButton*>& group = m_selectButtonDictionary[groupId];
    group.push_back(button);
    // The size is read after the push, so the first button gets 1, not 0.
    button->SetSelectId(static_cast<int>(group.size()));
    // Stacked down from the list's top, one button's pitch apart: twice the list's move per button,
    // so the list's place keeps any number up to three centred.
    if (Platform::Engine::RectTransform* rect = object->GetRectTransform()) {
        const float pitch = SCROLL_ADJUSTMENT_Y * 2;
        // With a pitch of 239, the first button's y is minus half its height and the third's lies
        // 478 below that.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x,
                                   -rect->SizeDelta().y / 2 - pitch * static_cast<float>(group.size() - 1)});
    }
    return button;
}

void SelectPanel::Display(int groupId) {
    const auto found = m_selectButtonDictionary.find(groupId);
    if (found == m_selectButtonDictionary.end()) {
        Platform::Log::Error(Platform::Text::Format::Composite(
            "対象のグループIDが選択肢ボタンの辞書(m_selectButtonDictionary)に存在しません。groupId:{0}",
            groupId));
        Inactive();
        return;
    }
    if (found->second.empty()) {
        Inactive();
        return;
    }
    for (SelectButton* button : found->second) {
        button->Active();
    }
    if (m_parts.scrollList != nullptr) {
        const int shown = std::min(static_cast<int>(found->second.size()), MAX_SELECT_BUTTON);
        Platform::Engine::Vector2 position = m_parts.scrollList->AnchoredPosition();
        // One button gives -248, two -128.5 and three -9; a longer group stays at -9, since the
        // count is capped at three.
        position.y = SCROLL_CENTERING_POSITION_Y + SCROLL_ADJUSTMENT_Y * static_cast<float>(shown);
        m_parts.scrollList->SetAnchoredPosition(position);
    }
    Active();
}

void SelectPanel::Hide(int groupId) {
    const auto found = m_selectButtonDictionary.find(groupId);
    if (found != m_selectButtonDictionary.end()) {
        for (SelectButton* button : found->second) {
            button->Destroy();
        }
        // The pointers are dead once the buttons are destroyed. The empty list stays under its
        // key, so a later Display hides the panel without logging, and new buttons number from 1
        // again.
        found->second.clear();
    }
    Inactive();
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
