/*
 * Builds the story's log as rows under the scroll view's content, each made from a named template
 * and then filled in. The AddDefaultLog, AddScreenLog and AddSelectLog methods choose the template
 * and set texts, frames and colours, while AddLog does the shared work of placing the row and
 * resizing the content. The rows are not kept in a list of their own: Logs collects them from the
 * content's children. Voice clips are gathered separately, and their audio data stays loaded until
 * UnloadVoiceAudioClips is called.
 */
#include "ui/scene/story/sto006/ui/StoryLogDialog.h"

#include <algorithm>

#include "platform/assets/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/scene/story/sto006/ui/NovelLog.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

void StoryLogDialog::OnEnable() {
    // OnEnable can run many times, and a second listener would fire the close event twice per
    // click. Without a button the flag stays down, so a later enable can still attach.
    if (m_isListening || m_logParts.closeButton == nullptr) {
        return;
    }
    m_isListening = true;
    m_logParts.closeButton->OnClick().AddListener([this] {
        // The event is read at the time of the click, so it may be set or replaced after the
        // listener was added.
        if (m_closeButtonClickEvent) {
            InvokeClickCallback(m_closeButtonClickEvent);
        }
    });
}

void StoryLogDialog::SetButtonText(const std::string& text) {
    if (m_logParts.buttonText != nullptr) {
        m_logParts.buttonText->SetText(text);
    }
}

NovelLog* StoryLogDialog::AddLog(const std::string& templateName) {
    Platform::Engine::RectTransform* content =
        m_logParts.scrollView != nullptr ? m_logParts.scrollView->Content() : nullptr;
    // Without a scroll content the row goes under the dialog's own object.
    Platform::Engine::GameObject* parent = content != nullptr ? &content->GetGameObject() : &GetGameObject();
    Platform::Engine::GameObject* row = Platform::Engine::Templates::Instantiate(templateName, parent);
    // Last in sibling order keeps the rows from oldest to newest, the order in which Logs returns
    // them.
    row->SetAsLastSibling();
    row->SetActive(true);
    row->GetTransform().SetLocalScale({1, 1, 1});
    row->GetTransform().SetLocalPosition({0, 0, 0});
    // Comes after the row is in place, so that its height is counted too.
    FitContent();
    return row->GetComponent<NovelLog>();
}

void StoryLogDialog::ShowName(NovelLog& log, const std::string& characterName) {
    if (!characterName.empty()) {
        log.SetCharacterName(characterName);
        log.ActiveNameObject();
    } else {
        // Hides the name part explicitly, since the name template is also used for rows without a
        // name.
        log.InactiveNameObject();
    }
}

void StoryLogDialog::FitContent() {
    Platform::Engine::RectTransform* content =
        m_logParts.scrollView != nullptr ? m_logParts.scrollView->Content() : nullptr;
    if (content == nullptr) {
        return;
    }
    Platform::Engine::GameObject& parent = content->GetGameObject();
    float height = 0;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        if (const Platform::Engine::RectTransform* row = parent.GetChild(i)->GetRectTransform()) {
            // Spacing goes before each row but the first: three rows of 100 with a spacing of 10
            // make 320. Inactive children count as well, as only the size is looked at.
            height += row->SizeDelta().y + (i > 0 ? m_logParts.rowSpacing : 0);
        }
    }
    Platform::Engine::Vector2 size = content->SizeDelta();
    // Only the height is replaced; the width stays as the layout set it.
    size.y = height;
    content->SetSizeDelta(size);
}

NovelLog* StoryLogDialog::AddDefaultLog(const std::string& characterName, const std::string& text1,
                                        const std::string& text2, const std::string& voiceId,
                                        std::function<Platform::Task<void>()> voicePlayAction) {
    // The default template serves only lines with neither name nor voice. A voiced line without a
    // name takes the name template and has its name part hidden.
    const bool plain = characterName.empty() && voiceId.empty();
    NovelLog* log = AddLog(plain ? m_logParts.defaultLogTemplate : m_logParts.nameLogTemplate);
    if (log == nullptr) {
        return nullptr;
    }
    ShowName(*log, characterName);
    log->SetDefaultText1(text1);
    log->SetDefaultText2(text2);
    if (!voiceId.empty()) {
        // The play action is registered only for a line with a voice id; otherwise it is dropped
        // and the button hidden.
        log->RegisterVoiceButtonCallback(std::move(voicePlayAction));
        log->ActiveVoiceButton();
    } else {
        log->InactiveVoiceButton();
    }
    log->ActiveDefaultFrame();
    log->InactiveScreenFrame();
    log->DefaultTextColor();
    return log;
}

NovelLog* StoryLogDialog::AddScreenLog(const std::string& characterName, const std::string& text1,
                                       const std::string& text2) {
    // The name alone decides here, as a screen line has no voice and its voice button is hidden in
    // either template.
    NovelLog* log =
        AddLog(characterName.empty() ? m_logParts.defaultLogTemplate : m_logParts.nameLogTemplate);
    if (log == nullptr) {
        return nullptr;
    }
    ShowName(*log, characterName);
    log->InactiveVoiceButton();
    log->SetDefaultText1(text1);
    log->SetDefaultText2(text2);
    log->ActiveScreenFrame();
    // Exactly one of the two frames is left on, the reverse of AddDefaultLog.
    log->InactiveDefaultFrame();
    log->ScreenTextColor();
    return log;
}

// Sets only the first text and the colour; name, voice button and frames stay as the template has
// them.
NovelLog* StoryLogDialog::AddSelectLog(const std::string& text) {
    NovelLog* log = AddLog(m_logParts.selectLogTemplate);
    if (log == nullptr) {
        return nullptr;
    }
    log->SetDefaultText1(text);
    log->DefaultTextColor();
    return log;
}

void StoryLogDialog::BottomPosition() {
    if (m_logParts.scrollView != nullptr) {
        // Zero is the bottom end of the scroll range, where the newest row stands.
        m_logParts.scrollView->SetVerticalNormalizedPosition(0);
    }
}

void StoryLogDialog::AddVoiceAudioClips(std::shared_ptr<Platform::Assets::AudioClip> clip) {
    // Ignores null and compares pointers, so a clip replayed by several lines is held once and
    // unloaded once.
    if (clip &&
        std::find(m_voiceAudioClips.begin(), m_voiceAudioClips.end(), clip) == m_voiceAudioClips.end()) {
        m_voiceAudioClips.push_back(std::move(clip));
    }
}

void StoryLogDialog::UnloadVoiceAudioClips() {
    for (const auto& clip : m_voiceAudioClips) {
        clip->UnloadAudioData();
    }
    // Drops the dialog's shares only after the unloading; a clip held elsewhere lives on without
    // its audio data.
    m_voiceAudioClips.clear();
}

std::vector<NovelLog*> StoryLogDialog::Logs() const {
    std::vector<NovelLog*> logs;
    Platform::Engine::RectTransform* content =
        m_logParts.scrollView != nullptr ? m_logParts.scrollView->Content() : nullptr;
    if (content == nullptr) {
        return logs;
    }
    Platform::Engine::GameObject& parent = content->GetGameObject();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        // Children without a NovelLog are passed over, so the result can be shorter than the child
        // count.
        if (NovelLog* log = parent.GetChild(i)->GetComponent<NovelLog>()) {
            logs.push_back(log);
        }
    }
    return logs;
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
