/*
 * Writes the full-screen text into one of two sets of lines, ten normal or two centred.
 * m_currentLine is the first line of the current page; the writing methods add addLine to it and
 * find the target through LineAt, which also absorbs indexes out of range. NextLine moves on by a
 * page, and ShowWindow starts again from an empty first line.
 */
#include "ui/scene/story/sto006/ui/FullSpeechPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

namespace {

void SetShown(Platform::UI::Button* button, bool shown) {
    if (button != nullptr) {
        button->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void FullSpeechPanel::Init() {
    // Hidden directly and not through HideWindow, which returns early while m_isShowWindow is
    // false and would leave a window that starts out active on screen.
    if (m_parts.window != nullptr) {
        m_parts.window->SetActive(false);
    }
    m_isShowWindow = false;
    InactiveReadButton();
    InactiveSendTextSkipButton();
    m_currentLine = 0;
    ClearText();
}

void FullSpeechPanel::ShowWindow() {
    if (m_isShowWindow) {
        return;
    }
    m_currentLine = 0;
    // Cleared before the window is activated, so that text from the last showing does not
    // reappear.
    ClearText();
    if (m_parts.window != nullptr) {
        m_parts.window->SetActive(true);
    }
    m_isShowWindow = true;
}

void FullSpeechPanel::HideWindow() {
    if (!m_isShowWindow) {
        return;
    }
    // The text and the current line are kept here; the next ShowWindow resets them.
    if (m_parts.window != nullptr) {
        m_parts.window->SetActive(false);
    }
    m_isShowWindow = false;
}

// Clears both layouts whichever is in use, so switching the centring leaves no old text behind.
void FullSpeechPanel::ClearText() {
    for (Platform::UI::Text* text : m_parts.speechText) {
        if (text != nullptr) {
            text->SetText("");
        }
    }
    for (Platform::UI::Text* text : m_parts.speechCenteringText) {
        if (text != nullptr) {
            text->SetText("");
        }
    }
}

Platform::UI::Text* FullSpeechPanel::LineAt(int index) const {
    if (index < 0) {
        return nullptr;
    }
    if (m_isCentering) {
        return index < MAX_FULLSPEECH_CENTERING_LINE
                   ? m_parts.speechCenteringText[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    return index < MAX_FULLSPEECH_LINE ? m_parts.speechText[static_cast<std::size_t>(index)] : nullptr;
}

void FullSpeechPanel::SetSpeechText(const std::string& text, int addLine) {
    if (Platform::UI::Text* line = LineAt(m_currentLine + addLine)) {
        line->SetText(text);
    }
}

void FullSpeechPanel::AddSpeechText(const std::string& character, int addLine) {
    if (Platform::UI::Text* line = LineAt(m_currentLine + addLine)) {
        line->SetText(line->GetText() + character);
    }
}

void FullSpeechPanel::SetTextColor(Platform::UI::Color color) {
    // Two lines make up a page, matching NEXT_FULLSPEECH_LINE.
    for (int add = 0; add < 2; ++add) {
        if (Platform::UI::Text* line = LineAt(m_currentLine + add)) {
            line->SetColor(color);
        }
    }
}

// Runs 0, 2, 4, 6, 8; the next step gives 10, which is above 9, and returns to 0. The limit is
// that of the ten-line layout even while centring. Only the index moves: old text stays until it
// is overwritten or cleared.
void FullSpeechPanel::NextLine() {
    m_currentLine += NEXT_FULLSPEECH_LINE;
    if (m_currentLine > MAX_FULLSPEECH_LINE - 1) {
        m_currentLine = 0;
    }
}

void FullSpeechPanel::ActiveReadButton() {
    SetShown(m_parts.readButton, true);
}
void FullSpeechPanel::InactiveReadButton() {
    SetShown(m_parts.readButton, false);
}
void FullSpeechPanel::ActiveTextSkipButton() {
    SetShown(m_parts.sendTextSkipButton, true);
}
void FullSpeechPanel::InactiveSendTextSkipButton() {
    SetShown(m_parts.sendTextSkipButton, false);
}

// Takes an absolute index and picks the layout by the argument, not by m_isCentering, so either
// one can be read at any time. A bad index or an unset line gives an empty string.
std::string FullSpeechPanel::LineText(int index, bool centering) const {
    const Platform::UI::Text* text = nullptr;
    if (centering) {
        text = index >= 0 && index < MAX_FULLSPEECH_CENTERING_LINE
                   ? m_parts.speechCenteringText[static_cast<std::size_t>(index)]
                   : nullptr;
    } else {
        text = index >= 0 && index < MAX_FULLSPEECH_LINE ? m_parts.speechText[static_cast<std::size_t>(index)]
                                                         : nullptr;
    }
    return text != nullptr ? text->GetText() : std::string();
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
