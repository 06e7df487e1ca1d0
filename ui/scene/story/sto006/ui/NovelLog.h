#pragma once

#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Story::STO006::UI {

// One row of the backlog: a spoken line, a full-screen text or a taken choice. A row template may
// leave out any part but the first line and the speech frame; a missing part is left alone.
class NovelLog final : public Platform::Engine::Component {
public:
    using Callback = std::function<Platform::Task<void>()>;

    static constexpr Platform::UI::Color DEFAULT_TEXT_COLOR{6.0f / 255, 15.0f / 255, 55.0f / 255, 1};

    struct Parts {
        Platform::UI::Text* characterName = nullptr;
        Platform::UI::Text* logText1 = nullptr;
        Platform::UI::Text* logText2 = nullptr;
        Platform::Engine::GameObject* characterNameObject = nullptr;
        Platform::UI::Button* voiceButton = nullptr;
        Platform::Engine::GameObject* defaultFrame = nullptr;
        Platform::Engine::GameObject* screenFrame = nullptr;
    };

    // Called by the template builder before the row awakens.
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void SetCharacterName(const std::string& name);
    void SetDefaultText1(const std::string& text);
    void SetDefaultText2(const std::string& text);
    void ActiveNameObject() { SetShown(m_parts.characterNameObject, true); }
    void InactiveNameObject() { SetShown(m_parts.characterNameObject, false); }
    void ActiveVoiceButton();
    void InactiveVoiceButton();
    void ActiveDefaultFrame() { SetShown(m_parts.defaultFrame, true); }
    void InactiveDefaultFrame() { SetShown(m_parts.defaultFrame, false); }
    void ActiveScreenFrame() { SetShown(m_parts.screenFrame, true); }
    void InactiveScreenFrame() { SetShown(m_parts.screenFrame, false); }
    void DefaultTextColor() { SetTextColor(DEFAULT_TEXT_COLOR); }
    void ScreenTextColor() { SetTextColor(Platform::UI::Color::White()); }

    void RegisterVoiceButtonCallback(Callback callback) {
        m_onClickVoiceButtonCallback = std::move(callback);
    }
    // Bound to the replay button by the layout.
    void OnClickVoiceButton();

private:
    static void SetShown(Platform::Engine::GameObject* object, bool shown);
    void SetTextColor(Platform::UI::Color color);

    Parts m_parts;
    Callback m_onClickVoiceButtonCallback;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
