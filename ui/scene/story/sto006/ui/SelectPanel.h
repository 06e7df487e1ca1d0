#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine

namespace VRDA::UI::Scene::Story::STO006::UI {

class SelectButton;

// The options of the choices: declared by group, shown a group at a time, centred on the screen.
class SelectPanel final : public NovelUiPanelBase {
public:
    static constexpr int MAX_SELECT_BUTTON = 3;
    static constexpr float SCROLL_CENTERING_POSITION_Y = -367.5f;
    static constexpr float SCROLL_ADJUSTMENT_Y = 119.5f;

    struct Parts {
        std::string selectButtonTemplate;
        Platform::Engine::GameObject* rootContent = nullptr;
        Platform::Engine::RectTransform* scrollList = nullptr;
    };

    // Called by the template builder before the panel awakens.
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init() override;

    // A hidden button appended to its group, numbered by its place there.
    SelectButton* AddSelectButton(const std::string& text, int groupId);
    // Shows the group's buttons centred; an undeclared (logged) or empty group leaves the panel hidden.
    void Display(int groupId);
    // Removes the group's buttons and hides the panel.
    void Hide(int groupId);

    const std::map<int, std::vector<SelectButton*>>& SelectButtonDictionary() const noexcept {
        return m_selectButtonDictionary;
    }

private:
    Parts m_parts;
    std::map<int, std::vector<SelectButton*>> m_selectButtonDictionary;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
