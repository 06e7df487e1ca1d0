#pragma once

#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Story::STO006::UI {

// One option of a choice, numbered from 1 within its group.
class SelectButton final : public Platform::Engine::Component {
public:
    using Callback = std::function<Platform::Task<void>()>;

    // Called by the template builder before the button awakens.
    void SetText(Platform::UI::Text* text) noexcept { m_text = text; }

    void Init(const std::string& text);
    std::string Text() const;
    int SelectId() const noexcept { return m_selectId; }
    void SetSelectId(int id) noexcept { m_selectId = id; }
    void Active();
    // Forgets the callback and destroys the button.
    void Destroy();
    void RegisterOnClickSelectButtonCallBack(Callback callback) {
        m_onClickSelectButtonCallBack = std::move(callback);
    }
    // Bound to the button's click by the layout.
    void OnClickSelectButton();

private:
    Platform::UI::Text* m_text = nullptr;
    Callback m_onClickSelectButtonCallBack;
    int m_selectId = 0;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
