#pragma once

#include <string>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Story::STO006::UI {

// The two-line speech window at the bottom of the picture: the name plate, the two text lines, the
// read marker of a finished page and the buttons that read on, complete the page and leave auto mode.
class SpeechPanel final : public NovelUiPanelBase {
public:
    static constexpr float READ_IMAGE_MOVE_TIME = 0.65f;
    static constexpr float READ_IMAGE_ANIMATION_DISTANCE = 10.0f;

    struct Parts {
        Platform::Engine::GameObject* window = nullptr;
        Platform::UI::Text* characterName = nullptr;
        Platform::UI::Text* speechText1 = nullptr;
        Platform::UI::Text* speechText2 = nullptr;
        Platform::Engine::GameObject* readImageGroup = nullptr;
        Platform::UI::Button* readButton = nullptr;
        Platform::UI::Button* sendTextSkipButton = nullptr;
        Platform::UI::Button* autoCancelButton = nullptr;
        Platform::Engine::GameObject* characterNameWindowObject = nullptr;
    };

    // Called by the template builder before the panel awakens.
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init() override;

    // The window with its two lines; each does nothing in the state it gives.
    void ShowWindow();
    void HideWindow();
    bool IsShowWindow() const noexcept { return m_isShowWindow; }

    void ActiveReadImage() { SetShown(m_parts.readImageGroup, true); }
    void InactiveReadImage() { SetShown(m_parts.readImageGroup, false); }
    void ActiveReadButton();
    void InactiveReadButton();
    void ActiveTextSkipButton();
    void InactiveSendTextSkipButton();
    // Both tap areas down, so that a window that has had its last line takes no more taps.
    void InactiveTapAreas() {
        InactiveReadButton();
        InactiveSendTextSkipButton();
    }
    void ActiveCharacterNameWindow() { SetShown(m_parts.characterNameWindowObject, true); }
    void InactiveCharacterNameWindow() { SetShown(m_parts.characterNameWindowObject, false); }
    void ActiveAutoCancelButton();
    void InactiveAutoCancelButton();

    void SetCharacterName(const std::string& name);
    void SetSpeechText1(const std::string& text);
    void SetSpeechText2(const std::string& text);
    // One character (a whole code point) appended to a line.
    void AddSpeechText1(const std::string& character);
    void AddSpeechText2(const std::string& character);
    void ClearSpeechText();
    std::string SpeechText1() const;
    std::string SpeechText2() const;
    std::string CharacterName() const;

    // Moves the read marker up and down while it is shown; puts it back and ends once it is hidden.
    Platform::Engine::OwnedTask<void> MoveReadImage();

    void RegisterClickReadButtonCallback(Callback callback) { m_readCallback = std::move(callback); }
    void RegisterClickSendTextSkipButtonCallback(Callback callback) {
        m_textSkipCallback = std::move(callback);
    }
    void RegisterAutoCancelButtonCallback(Callback callback) { m_autoCancelCallback = std::move(callback); }
    // Bound to the buttons' clicks by the layout.
    void OnClickReadButton() { StartCallback(m_readCallback); }
    void OnClickTextSkippButton() { StartCallback(m_textSkipCallback); }
    void OnClickAutoCancelButton() { StartCallback(m_autoCancelCallback); }

private:
    static void SetShown(Platform::Engine::GameObject* object, bool shown);
    static void SetShown(Platform::UI::Button* button, bool shown);

    Parts m_parts;
    Callback m_readCallback;
    Callback m_textSkipCallback;
    Callback m_autoCancelCallback;
    bool m_isShowWindow = false;
    bool m_isMovingReadImage = false;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
