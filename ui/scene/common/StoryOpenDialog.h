#pragma once

#include <string>
#include <vector>

#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class ScrollRect;
class Text;
class VerticalLayoutGroup;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common {

// The stories just unlocked. Its rows are reused from one list to the next; a short list sits
// lower in the window.
class StoryOpenDialog final : public Dialog::SingleButtonDialog {
public:
    static constexpr int MAX_FALLING_WIDTH = 150;
    static constexpr int FALLING_WIDTH = 25;

    struct ListParts {
        Platform::UI::ScrollRect* scrollRect = nullptr;
        Platform::UI::VerticalLayoutGroup* verticalLayoutGroup = nullptr;
        // The row as laid out (outside the list content) and the template rows are made from.
        Platform::Engine::GameObject* storyTextBase = nullptr;
        std::string rowTemplate;
    };

    void SetListParts(ListParts parts) { m_listParts = std::move(parts); }
    const ListParts& GetListParts() const noexcept { return m_listParts; }

    // Fills the list; it does not open the dialog.
    void SetStory(const std::vector<std::string>& titles);

protected:
    void OnInit() override;

private:
    ListParts m_listParts;
};

}  // namespace VRDA::UI::Scene::Common
