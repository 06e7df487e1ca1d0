/*
 * Fills a one-button dialog with one row per story title, reusing the rows already under the list
 * content and instantiating more only when those run out. Existing rows are all hidden first, then
 * the needed ones are switched back on and given their text. The layout's top padding shrinks with
 * each row, so the row count sets where the list starts.
 */
#include "ui/scene/common/StoryOpenDialog.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Common {

void StoryOpenDialog::OnInit() {
    SetButtonText("ＯＫ");
    SetTitle("ストーリー解放");
}

void StoryOpenDialog::SetStory(const std::vector<std::string>& titles) {
    Platform::Engine::RectTransform* contentRect =
        m_listParts.scrollRect ? m_listParts.scrollRect->Content() : nullptr;
    if (!contentRect) {
        throw Platform::InvalidOperationException("the story dialog has no list content");
    }
    Platform::Engine::GameObject& content = contentRect->GetGameObject();
    if (m_listParts.storyTextBase) {
        m_listParts.storyTextBase->SetActive(true);
    }
    // Rows left over from a longer list stay hidden: after five titles, a list of three reuses
    // rows 0 to 2 and leaves 3 and 4 off.
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        content.GetChild(i)->SetActive(false);
    }
    for (std::size_t i = 0; i < titles.size(); ++i) {
        Platform::Engine::GameObject* row = nullptr;
        if (i < content.ChildCount()) {
            row = content.GetChild(i);
            row->SetActive(true);
        } else {
            row = Platform::Engine::Templates::Instantiate(m_listParts.rowTemplate, &content);
            row->GetTransform().SetLocalPosition({0, 0, 0});
            row->GetTransform().SetLocalScale({1, 1, 1});
        }
        if (auto* text = row->GetComponentInChildren<Platform::UI::Text>(true)) {
            text->SetText(titles[i]);
        }
        if (m_listParts.verticalLayoutGroup) {
            Platform::UI::RectOffset padding = m_listParts.verticalLayoutGroup->Padding();
            // The last row's value is the one that stays: one title gives 150, three give 150 - 25
            // * 2 = 100, seven or more give 0.
            padding.top = std::max(MAX_FALLING_WIDTH - FALLING_WIDTH * static_cast<int>(i), 0);
            m_listParts.verticalLayoutGroup->SetPadding(padding);
        }
    }
    if (m_listParts.storyTextBase) {
        m_listParts.storyTextBase->SetActive(false);
    }
}

}  // namespace VRDA::UI::Scene::Common
