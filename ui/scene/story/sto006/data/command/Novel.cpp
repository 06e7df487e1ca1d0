/*
 * Types a spoken line into the speech window character by character, with its voice, and waits for
 * the reader before clearing it. Play prepares the stage and window, loads the voice, types the
 * lines page by page and calls ClickWaitReadButton at the end of each page. Taps reach the
 * coroutine through shared flags that it polls, while fast forward, auto mode and cancellation are
 * read from the panels and the token. A cancellation is thrown out of the typing loops to one
 * handler, which puts the text up at once. Both endings add the line to the backlog.
 */
#include "ui/scene/story/sto006/data/command/Novel.h"

#include <chrono>
#include <utility>

#include "platform/assets/AudioClip.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"
#include "ui/scene/story/sto006/data/command/CommandSupport.h"
#include "ui/scene/story/sto006/ui/CameraPanel.h"
#include "ui/scene/story/sto006/ui/CharacterPanel.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"
#include "ui/scene/story/sto006/ui/DialogPanel.h"
#include "ui/scene/story/sto006/ui/FullSpeechPanel.h"
#include "ui/scene/story/sto006/ui/KeyItemPanel.h"
#include "ui/scene/story/sto006/ui/LongTapPanel.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/SpeechPanel.h"
#include "ui/scene/story/sto006/ui/StillPanel.h"
#include "ui/scene/story/sto006/ui/StoryLogDialog.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

namespace {

using Clip = std::shared_ptr<Platform::Assets::AudioClip>;
using Platform::Engine::OwnedTask;
using std::chrono::milliseconds;

// Null when there is no scene root, so callers test the result before use.
Project::SoundManager* Sound() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root != nullptr ? root->Sound() : nullptr;
}

void StopVoice() {
    if (Project::SoundManager* sound = Sound()) {
        sound->StopVoice();
    }
}

// Asked again after waits instead of being kept, because a still may have appeared or gone in the
// meantime.
UI::SpeechPanel& WindowOf(UI::UiContainer& ui) {
    return ui.Still().IsShowStill() ? ui.StillSpeech() : ui.Speech();
}

// Throwing leaves the nested typing loops in one step and lands in Play's catch.
void ThrowIfCancelled(const Platform::CancellationToken& token) {
    if (token.IsCancellationRequested()) {
        throw Platform::OperationCanceledException();
    }
}

// The backlog's replay of a line: plays its clip as the voice and keeps it for the release when the
// backlog closes. The clip's sample data was released after the line; playing loads it again.
Platform::Task<void> Replay(Platform::Engine::WeakRef<UI::UiContainer> container, Clip clip) {
    // The backlog's callback can outlive the stage, so the container is held weakly and looked up
    // at the moment of replay. The voice setting is also read anew: a line heard at first stays
    // silent if voices have since been turned off.
    UI::UiContainer* ui = container.Get();
    if (ui == nullptr || !ui->Data().IsPlayVoice() || !clip) {
        co_return;
    }
    if (Project::SoundManager* sound = Sound()) {
        sound->PlayVoice(clip, false);
    }
    if (UI::StoryLogDialog* dialog = ui->Dialog().GetStoryLogDialog()) {
        dialog->AddVoiceAudioClips(clip);
    }
}

}  // namespace

void Novel::SetCommandInfo(const NovelCommand& command) {
    const auto id = ArgumentReader::ReadWholeNumber(command.Arg1());
    m_characterID = id.value_or(0);
    m_voiceID = command.Arg2();
    // The player's own lines do not take the name in Arg10. If Text2 is empty as well, the name
    // stays empty, and Play uses that to put in the player's chosen name.
    if (id && *id != StoryConstant::NovelConst::CHARACTER_MYSELF_ID) {
        m_defineCharacterName = command.Arg10();
    }
    m_characterName = !command.Text2().empty() ? command.Text2() : m_defineCharacterName;
    // A row without sentences becomes an empty list: the typing loop is passed over and the
    // backlog gets an entry with empty text.
    m_lineSentences = command.LineSentences().value_or(std::vector<std::string>{});
}

Platform::Task<void> Novel::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken token) {
    // Play works on this object through a plain pointer and also writes the loaded clip to it, so
    // the command must live until the task has finished.
    return Play(uiContainer, this, std::move(token));
}

OwnedTask<void> Novel::Play(UI::UiContainer& ui, Novel* self, Platform::CancellationToken token) {
    UI::SpeechPanel& window = WindowOf(ui);
    if (!ui.LongTap().GetGameObject().ActiveSelf()) {
        ui.LongTap().Active();
    }
    ui.Camera().DisabledScreenRender();
    ui.FullSpeech().HideWindow();
    // Characters are brought back only when neither a still nor a key item is on show.
    if (!ui.Still().IsShowStill() && !ui.KeyItemFront().IsShowKeyItem() &&
        !ui.KeyItemBack().IsShowKeyItem()) {
        ui.CharacterPanel().ActiveCharacter();
    }
    ui.Menu().Active();
    // The other window's tap areas stay up after its last line and, the still's lying above, would
    // take this line's taps.
    UI::SpeechPanel& other = &window == &ui.Speech() ? ui.StillSpeech() : ui.Speech();
    other.InactiveTapAreas();
    window.ShowWindow();
    window.ClearSpeechText();
    ui.CharacterPanel().SetSpeakColor(self->m_characterID);

    std::string shownName = self->m_characterName;
    if (shownName.empty() && self->m_characterID == StoryConstant::NovelConst::CHARACTER_MYSELF_ID) {
        shownName = ui.Data().GetMyselfName();
    }
    if (!shownName.empty()) {
        window.SetCharacterName(shownName);
        window.ActiveCharacterNameWindow();
    } else {
        window.InactiveCharacterNameWindow();
    }

    window.ActiveTextSkipButton();
    // Registered before the voice is loaded, so a tap during the load already counts and the first
    // line then appears whole.
    auto textSkip = std::make_shared<bool>(false);
    window.RegisterClickSendTextSkipButtonCallback(CommandSupport::Raise(textSkip));

    // Read once, so that the backlog entry below agrees with what was decided for this line even
    // if the setting changes meanwhile.
    const bool playVoice = ui.Data().IsPlayVoice();
    if (playVoice && !self->m_voiceID.empty()) {
        Platform::Task<Clip> load = CommandSupport::LoadVoice(self->m_voiceID);
        // Kept in the command because ClickWaitReadButton releases its sample data and the backlog
        // entry needs the clip for replay.
        self->m_voiceAudioClip = co_await load;
        if (self->m_voiceAudioClip) {
            if (Project::SoundManager* sound = Sound()) {
                sound->PlayVoice(self->m_voiceAudioClip, false);
            }
        }
    }

    const std::vector<std::string>& lines = self->m_lineSentences;
    bool cancelled = false;
    try {
        // The slot is the row of the window being filled. If the maximum is 2, three sentences go
        // to slot 1, slot 2 and, after a wait and a clear, slot 1 again.
        int slot = 1;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            UI::SpeechPanel& current = WindowOf(ui);
            bool hurried = false;
            // Named: g++ 12 mishandles a temporary that lives across a co_await.
            const std::vector<std::string> characters = CommandSupport::SplitCharacters(lines[index]);
            for (const std::string& character : characters) {
                ThrowIfCancelled(token);
                // Fast forward acts as a tap on the skip button, so both take the same way out of
                // the typing.
                if (ui.LongTap().IsLongTap()) {
                    *textSkip = true;
                }
                if (*textSkip) {
                    hurried = true;
                    break;
                }
                slot == 1 ? current.AddSpeechText1(character) : current.AddSpeechText2(character);
                co_await Platform::Engine::Delay(milliseconds(WAIT_DISPLAY_CHARACTER_DURATION_MILLISEC),
                                                 token);
            }
            if (hurried) {
                if (ui.LongTap().IsLongTap()) {
                    // Under fast forward one typing delay is kept for each line, so that held
                    // lines still pass at a steady pace.
                    co_await Platform::Engine::Delay(milliseconds(WAIT_DISPLAY_CHARACTER_DURATION_MILLISEC),
                                                     token);
                }
                // Sets the text instead of adding to it, replacing the part already typed; adding
                // would show the beginning twice.
                slot == 1 ? current.SetSpeechText1(lines[index]) : current.SetSpeechText2(lines[index]);
            }
            // Moves to the next slot without waiting while the page has room and sentences remain.
            // The skip flag stays raised here, so one tap completes the whole page; it is lowered
            // before the wait so that the next page is typed normally.
            if (slot < MAX_DISPLAY_LINE_COUNT && index + 1 < lines.size()) {
                ++slot;
                continue;
            }
            *textSkip = false;
            current.InactiveReadButton();
            Platform::Task<void> wait = ClickWaitReadButton(ui, self, token);
            co_await wait;
            // The wait returns normally on cancellation, so the token is checked here to reach the
            // handler.
            ThrowIfCancelled(token);
            if (ui.Menu().IsAuto()) {
                co_await Platform::Engine::Delay(milliseconds(AUTO_MODE_WAIT_TIME));
            }
            current.ClearSpeechText();
            // The line read, its speaker goes with its text: rows that show no line, a character's
            // entry or a change of scene, would otherwise play under the name over an empty window.
            if (index + 1 == lines.size()) {
                current.InactiveCharacterNameWindow();
            }
            slot = 1;
        }
    } catch (const Platform::OperationCanceledException&) {
        cancelled = true;
    }

    if (cancelled) {
        // A cancelled row leaves its text standing whole instead of half typed, and its voice is
        // cut off.
        UI::SpeechPanel& current = WindowOf(ui);
        for (std::size_t index = 0; index < lines.size(); ++index) {
            index == 0 ? current.SetSpeechText1(lines[index]) : current.SetSpeechText2(lines[index]);
        }
        StopVoice();
    }
    // The lambda holds the clip by shared ownership, so it remains available for replay after this
    // command is gone.
    ui.Dialog().AddDefaultLog(shownName, !lines.empty() ? lines[0] : std::string(),
                              lines.size() > 1 ? lines[1] : std::string(),
                              playVoice ? self->m_voiceID : std::string(),
                              [container = Platform::Engine::WeakRef<UI::UiContainer>(&ui),
                               clip = self->m_voiceAudioClip] { return Replay(container, clip); });
}

// Shows the read mark and button, then waits for a tap, fast forward, auto mode or cancellation.
// Its caller has to tell these apart, as the return is the same for each.
OwnedTask<void> Novel::ClickWaitReadButton(UI::UiContainer& ui, Novel* self,
                                           Platform::CancellationToken token) {
    UI::SpeechPanel& window = WindowOf(ui);
    window.ActiveReadImage();
    window.ActiveReadButton();
    window.MoveReadImage();
    auto read = std::make_shared<bool>(false);
    window.RegisterClickReadButtonCallback(CommandSupport::Raise(read));
    UI::UiContainer* container = &ui;
    // Named: g++ 12 destroys a capturing lambda twice inside a co_await expression.
    const std::function<bool()> condition = [read, container, token] {
        const Project::SoundManager* sound = Sound();
        const bool voicePlaying = sound != nullptr && sound->IsPlayingVoice();
        // Auto mode goes on only after the voice has ended. A line without a voice passes at once,
        // and the reading time comes from the pause in Play.
        return *read || container->LongTap().IsLongTap() || (container->Menu().IsAuto() && !voicePlaying) ||
               token.IsCancellationRequested();
    };
    Platform::Engine::FrameWait wait = Platform::Engine::WaitUntil(condition);
    co_await wait;
    // A tap can come while the voice is still sounding, so it is stopped before its sample data is
    // released. This happens at the end of each page, so the voice does not carry over to a second
    // one.
    StopVoice();
    if (self->m_voiceAudioClip) {
        self->m_voiceAudioClip->UnloadAudioData();
    }
    window.InactiveReadImage();
    window.InactiveReadButton();
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
