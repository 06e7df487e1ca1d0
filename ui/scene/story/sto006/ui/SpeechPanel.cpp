/*
 * Drives the speech window by switching its parts on and off and writing into its text widgets.
 * Widgets may be missing: the small helpers here and SetShown skip null parts, and reading a
 * missing text gives an empty string. The window and its two lines follow m_isShowWindow, while
 * the read marker, buttons and name plate are switched separately and are not touched by
 * ShowWindow or HideWindow. MoveReadImage runs across frames and takes the marker's own active
 * state as its signal to stop.
 */
#include "ui/scene/story/sto006/ui/SpeechPanel.h"

#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

namespace {

void Write(Platform::UI::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

void Append(Platform::UI::Text* text, const std::string& value) {
    if (text != nullptr) {
        // Reads the whole line back and sets it again one piece longer, so the widget is the only
        // store of the text shown so far.
        text->SetText(text->GetText() + value);
    }
}

std::string Read(const Platform::UI::Text* text) {
    return text != nullptr ? text->GetText() : std::string();
}

}  // namespace

void SpeechPanel::SetShown(Platform::Engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void SpeechPanel::SetShown(Platform::UI::Button* button, bool shown) {
    if (button != nullptr) {
        button->GetGameObject().SetActive(shown);
    }
}

void SpeechPanel::Init() {
    // Switches the parts off directly instead of through HideWindow, which would return early
    // here: the flag starts out false whatever state the layout left the objects in.
    SetShown(m_parts.window, false);
    for (Platform::UI::Text* line : {m_parts.speechText1, m_parts.speechText2}) {
        if (line != nullptr) {
            line->GetGameObject().SetActive(false);
        }
    }
    m_isShowWindow = false;
    InactiveReadImage();
    InactiveReadButton();
    InactiveSendTextSkipButton();
    InactiveAutoCancelButton();
    InactiveCharacterNameWindow();
}

void SpeechPanel::ShowWindow() {
    // The flag, not the objects' state, decides. Anything that switches the window behind the
    // flag's back would make this call or HideWindow do nothing.
    if (m_isShowWindow) {
        return;
    }
    SetShown(m_parts.window, true);
    for (Platform::UI::Text* line : {m_parts.speechText1, m_parts.speechText2}) {
        if (line != nullptr) {
            line->GetGameObject().SetActive(true);
        }
    }
    m_isShowWindow = true;
}

void SpeechPanel::HideWindow() {
    if (!m_isShowWindow) {
        return;
    }
    SetShown(m_parts.window, false);
    for (Platform::UI::Text* line : {m_parts.speechText1, m_parts.speechText2}) {
        if (line != nullptr) {
            line->GetGameObject().SetActive(false);
        }
    }
    m_isShowWindow = false;
}

void SpeechPanel::ActiveReadButton() {
    SetShown(m_parts.readButton, true);
}
void SpeechPanel::InactiveReadButton() {
    SetShown(m_parts.readButton, false);
}
void SpeechPanel::ActiveTextSkipButton() {
    SetShown(m_parts.sendTextSkipButton, true);
}
void SpeechPanel::InactiveSendTextSkipButton() {
    SetShown(m_parts.sendTextSkipButton, false);
}

void SpeechPanel::ActiveAutoCancelButton() {
    if (m_parts.autoCancelButton != nullptr) {
        // Puts the scale back to 1 before each showing, so that a scale left on the button from
        // earlier does not carry over.
        m_parts.autoCancelButton->GetTransform().SetLocalScale({1, 1, 1});
    }
    SetShown(m_parts.autoCancelButton, true);
}

void SpeechPanel::InactiveAutoCancelButton() {
    SetShown(m_parts.autoCancelButton, false);
}

void SpeechPanel::SetCharacterName(const std::string& name) {
    Write(m_parts.characterName, name);
}
void SpeechPanel::SetSpeechText1(const std::string& text) {
    Write(m_parts.speechText1, text);
}
void SpeechPanel::SetSpeechText2(const std::string& text) {
    Write(m_parts.speechText2, text);
}
void SpeechPanel::AddSpeechText1(const std::string& character) {
    Append(m_parts.speechText1, character);
}
void SpeechPanel::AddSpeechText2(const std::string& character) {
    Append(m_parts.speechText2, character);
}

// Empties both lines but leaves the name plate's text as it is.
void SpeechPanel::ClearSpeechText() {
    Write(m_parts.speechText1, "");
    Write(m_parts.speechText2, "");
}

std::string SpeechPanel::SpeechText1() const {
    return Read(m_parts.speechText1);
}
std::string SpeechPanel::SpeechText2() const {
    return Read(m_parts.speechText2);
}
std::string SpeechPanel::CharacterName() const {
    return Read(m_parts.characterName);
}

// The marker has to be active before this is called: on a hidden one the loop never runs and the
// task ends at once. Hiding it later is noticed on the next frame's check.
Platform::Engine::OwnedTask<void> SpeechPanel::MoveReadImage() {
    Platform::Engine::GameObject* marker = m_parts.readImageGroup;
    // One animation at a time: a second start while the marker moves would fight over its place.
    if (marker == nullptr || m_isMovingReadImage) {
        co_return;
    }
    // Raised before the first wait, so a second call made while this one is suspended returns at
    // the check above.
    m_isMovingReadImage = true;
    Platform::Engine::Transform& transform = marker->GetTransform();
    // The place found at the start counts as the low end of the movement; the high end is 10 above
    // it.
    const Platform::Engine::Vector3 low = transform.LocalPosition();
    const Platform::Engine::Vector3 high{low.x, low.y + READ_IMAGE_ANIMATION_DISTANCE, low.z};
    float elapsed = 0;
    bool up = true;
    while (marker->ActiveSelf()) {
        // Adds one fixed step per frame, so the speed follows the number of frames and not the
        // real time between them.
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        const float t = elapsed / READ_IMAGE_MOVE_TIME;
        transform.SetLocalPosition(up ? Platform::Engine::Vector3::Lerp(low, high, t)
                                      : Platform::Engine::Vector3::Lerp(high, low, t));
        // One way takes 0.65 of counted time: at 0.325 the marker is 5 above its low place. Past
        // 0.65 the count restarts and the direction turns, dropping the small excess.
        if (elapsed > READ_IMAGE_MOVE_TIME) {
            elapsed = 0;
            up = !up;
        }
        co_await Platform::Engine::NextFrame();
    }
    // Without this the next run would take a half-raised place as its low end, and the marker
    // would creep upwards from run to run.
    transform.SetLocalPosition(low);
    m_isMovingReadImage = false;
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
