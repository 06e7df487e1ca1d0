#pragma once

#include <array>
#include <string>

#include "platform/ui/Color.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Story::STO006::UI {

// The full-screen text: ten lines filled two per page from the top, or two lines centred.
class FullSpeechPanel final : public NovelUiPanelBase {
public:
    static constexpr int MAX_FULLSPEECH_LINE = 10;
    static constexpr int MAX_FULLSPEECH_CENTERING_LINE = 2;
    static constexpr int NEXT_FULLSPEECH_LINE = 2;

    struct Parts {
        Platform::Engine::GameObject* window = nullptr;
        std::array<Platform::UI::Text*, MAX_FULLSPEECH_LINE> speechText{};
        std::array<Platform::UI::Text*, MAX_FULLSPEECH_CENTERING_LINE> speechCenteringText{};
        Platform::UI::Button* readButton = nullptr;
        Platform::UI::Button* sendTextSkipButton = nullptr;
    };

    // Called by the template builder before the panel awakens.
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init() override;

    // Showing a hidden window starts it clear on its first line; each does nothing in the state it gives.
    void ShowWindow();
    void HideWindow();
    bool IsShowWindow() const noexcept { return m_isShowWindow; }

    void ClearText();
    // Line currentLine + addLine of the layout in use; a line past its last is ignored.
    void SetSpeechText(const std::string& text, int addLine);
    void AddSpeechText(const std::string& character, int addLine);
    // The current line and the one after it, where there is one.
    void SetTextColor(Platform::UI::Color color);
    // Two lines on; past the last line back to the first.
    void NextLine();
    bool IsFirstLine() const noexcept { return m_currentLine == 0; }
    void ReturnFirstLine() noexcept { m_currentLine = 0; }
    int CurrentLine() const noexcept { return m_currentLine; }
    void ActiveCentering() noexcept { m_isCentering = true; }
    void InactiveCentering() noexcept { m_isCentering = false; }
    bool IsCentering() const noexcept { return m_isCentering; }

    void ActiveReadButton();
    void InactiveReadButton();
    void ActiveTextSkipButton();
    void InactiveSendTextSkipButton();

    void RegisterClickReadButtonCallback(Callback callback) { m_readCallback = std::move(callback); }
    void RegisterClickSendTextSkipButtonCallback(Callback callback) {
        m_textSkipCallback = std::move(callback);
    }
    // Bound to the buttons' clicks by the layout.
    void OnClickReadButton() { StartCallback(m_readCallback); }
    void OnClickTextSkippButton() { StartCallback(m_textSkipCallback); }

    // The text of a line of the normal (or centred) layout.
    std::string LineText(int index, bool centering = false) const;

private:
    Platform::UI::Text* LineAt(int index) const;

    Parts m_parts;
    Callback m_readCallback;
    Callback m_textSkipCallback;
    bool m_isCentering = false;
    bool m_isShowWindow = false;
    int m_currentLine = 0;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
