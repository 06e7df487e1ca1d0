/*
 * Types story text on the full screen page by page, and clears or closes that screen. Play
 * prepares the stage, types the lines character by character, hands over to ClickWaitReadButton at
 * the end of a page and finally writes a backlog entry. Button callbacks raise shared flags, which
 * the loops poll between waits. A cancel does not drop the text: Play catches it, puts the lines
 * up whole and still logs them. Text stays on the panel between commands, so a row can follow on
 * from the one before.
 */
#include "ui/scene/story/sto006/data/command/ScreenNovel.h"

#include <chrono>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/command/CommandSupport.h"
#include "ui/scene/story/sto006/ui/CameraPanel.h"
#include "ui/scene/story/sto006/ui/CharacterPanel.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"
#include "ui/scene/story/sto006/ui/DialogPanel.h"
#include "ui/scene/story/sto006/ui/EffectPanel.h"
#include "ui/scene/story/sto006/ui/EmotionPanel.h"
#include "ui/scene/story/sto006/ui/FullSpeechPanel.h"
#include "ui/scene/story/sto006/ui/LongTapPanel.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/SpeechPanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

namespace {

using Const = StoryConstant::NovelConst;
using Platform::Engine::OwnedTask;
using std::chrono::milliseconds;

}  // namespace

void ScreenNovel::SetCommandInfo(const NovelCommand& command) {
    // Without a readable id the speaker is 0 and the colour Default; the player's own id gives
    // Myself, and another id gives Character.
    const auto id = ArgumentReader::ReadWholeNumber(command.Arg1());
    m_characterID = id.value_or(0);
    m_colorPattern = !id                                 ? Const::SpeechColor::Default
                     : *id == Const::CHARACTER_MYSELF_ID ? Const::SpeechColor::Myself
                                                         : Const::SpeechColor::Character;
    // A colour number in Arg2 wins over the speaker's colour, but only if the enum defines it.
    if (const auto color = ArgumentReader::ReadWholeNumber(command.Arg2());
        color && Const::IsDefined<Const::SpeechColor>(*color)) {
        m_colorPattern = static_cast<Const::SpeechColor>(*color);
    }
    m_textAlignment = ArgumentReader::ReadEnum(command.Arg3(), Const::TextAlignment::Left, "Arg3");
    m_lineSentences = command.LineSentences().value_or(std::vector<std::string>{});
}

// The coroutine reads this object's lines by reference, so the command must stay alive and must
// not be filled again until the task ends.
Platform::Task<void> ScreenNovel::Run(UI::UiContainer& uiContainer, ChangeId,
                                      Platform::CancellationToken token) {
    return Play(uiContainer, this, std::move(token));
}

OwnedTask<void> ScreenNovel::Play(UI::UiContainer& ui, ScreenNovel* self, Platform::CancellationToken token) {
    UI::FullSpeechPanel& screen = ui.FullSpeech();
    const bool centering = self->m_textAlignment == Const::TextAlignment::Center;
    if (!ui.LongTap().GetGameObject().ActiveSelf()) {
        ui.LongTap().Active();
    }
    ui.Menu().Active();
    ui.CharacterPanel().InactiveCharacter();
    ui.EffectBack().Clear();
    ui.EffectFront().Clear();
    ui.Emotion().Clear();
    // The speech windows' tap areas stay up after their last line and lie above the full screen.
    for (UI::SpeechPanel* window : {&ui.Speech(), &ui.StillSpeech()}) {
        window->HideWindow();
        window->InactiveTapAreas();
    }
    // Earlier text is kept only if the screen is past its first line and neither the old nor the
    // new text is centred. Otherwise the new text would mix with a different layout, so the screen
    // starts blank.
    if (screen.IsFirstLine() || screen.IsCentering() || centering) {
        screen.ClearText();
        screen.ReturnFirstLine();
        screen.InactiveCentering();
    }
    if (centering) {
        screen.ActiveCentering();
    }
    ui.Camera().EnabledScreenRender();
    screen.ShowWindow();
    screen.ActiveTextSkipButton();
    // Shared with the callback, which may outlive this coroutine and would otherwise write to a
    // dead local.
    auto textSkip = std::make_shared<bool>(false);
    screen.RegisterClickSendTextSkipButtonCallback(CommandSupport::Raise(textSkip));
    screen.SetTextColor(self->m_colorPattern == Const::SpeechColor::Character ? CHARACTER_COLOR
                        : self->m_colorPattern == Const::SpeechColor::Myself  ? MYSELF_COLOR
                                                                              : DEFAULT_COLOR);

    const std::vector<std::string>& lines = self->m_lineSentences;
    bool cancelled = false;
    try {
        // Counts lines within the page, not within the row.
        int pageLine = 0;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            bool hurried = false;
            // Named: g++ 12 mishandles a temporary that lives across a co_await.
            const std::vector<std::string> characters = CommandSupport::SplitCharacters(lines[index]);
            for (const std::string& character : characters) {
                // Thrown and not returned, so that the completion of the text and the backlog
                // entry after the catch still run.
                if (token.IsCancellationRequested()) {
                    throw Platform::OperationCanceledException();
                }
                if (ui.LongTap().IsLongTap()) {
                    *textSkip = true;
                }
                // The flag stays up until the page ends, so one tap completes the rest of it: if
                // the first line is cut short, the second breaks out before its first character
                // and is set whole.
                if (*textSkip) {
                    hurried = true;
                    break;
                }
                screen.AddSpeechText(character, pageLine);
                co_await Platform::Engine::Delay(milliseconds(WAIT_DISPLAY_CHARACTER_DURATION_MILLISEC),
                                                 token);
            }
            if (hurried) {
                // Under a long tap each line still costs one delay, so the fast forward shows line
                // after line. A tap on the button has no such pause.
                if (ui.LongTap().IsLongTap()) {
                    co_await Platform::Engine::Delay(milliseconds(WAIT_DISPLAY_CHARACTER_DURATION_MILLISEC),
                                                     token);
                }
                screen.SetSpeechText(lines[index], pageLine);
            }
            ++pageLine;
            // A page ends when it is full or the row runs out. With a limit of 2, three lines make
            // a page of two and a page of one: after index 2, pageLine is 1, but index + 1 is 3,
            // so the loop does not skip the wait.
            if (pageLine < MAX_DISPLAY_LINE_COUNT && index + 1 < lines.size()) {
                continue;
            }
            *textSkip = false;
            // Only the first page can be completed by the button.
            screen.InactiveSendTextSkipButton();
            Platform::Task<void> wait = ClickWaitReadButton(ui, token);
            co_await wait;
            // ClickWaitReadButton returns normally on a cancel, so without this test the next page
            // would begin.
            if (token.IsCancellationRequested()) {
                throw Platform::OperationCanceledException();
            }
            // Auto mode ends the wait above by itself, so this delay is the reader's time for the
            // page.
            if (ui.Menu().IsAuto()) {
                co_await Platform::Engine::Delay(milliseconds(AUTO_MODE_WAIT_TIME), token);
            }
            screen.NextLine();
            pageLine = 0;
        }
    } catch (const Platform::OperationCanceledException&) {
        cancelled = true;
    }

    if (cancelled) {
        for (std::size_t index = 0; index < lines.size(); ++index) {
            screen.SetSpeechText(lines[index], static_cast<int>(index));
        }
        screen.NextLine();
    }
    std::string name;
    // The player's name comes from the data panel; an id missing from the name table leaves the
    // name empty.
    if (self->m_characterID == Const::CHARACTER_MYSELF_ID) {
        name = ui.Data().GetMyselfName();
    } else if (const auto found = ui.Data().CharacterNames().find(self->m_characterID);
               found != ui.Data().CharacterNames().end()) {
        name = found->second;
    }
    // Reached after a cancel too. A missing line is logged as an empty string.
    ui.Dialog().AddScreenLog(name, !lines.empty() ? lines[0] : std::string(),
                             lines.size() > 1 ? lines[1] : std::string());
}

OwnedTask<void> ScreenNovel::ClickWaitReadButton(UI::UiContainer& ui, Platform::CancellationToken token) {
    UI::FullSpeechPanel& screen = ui.FullSpeech();
    screen.ActiveReadButton();
    auto read = std::make_shared<bool>(false);
    screen.RegisterClickReadButtonCallback(CommandSupport::Raise(read));
    UI::UiContainer* container = &ui;
    // Named: g++ 12 destroys a capturing lambda twice inside a co_await expression.
    const std::function<bool()> condition = [read, container, token] {
        // The token is polled here so that a cancel ends the wait without an exception and the
        // read button is still hidden below.
        return *read || container->LongTap().IsLongTap() || container->Menu().IsAuto() ||
               token.IsCancellationRequested();
    };
    Platform::Engine::FrameWait wait = Platform::Engine::WaitUntil(condition);
    co_await wait;
    screen.InactiveReadButton();
}

// Leaves the window as it is and resets the line, so the next ScreenNovel row finds the screen at
// its first line.
Platform::Task<void> ClearScreenNovel::Run(UI::UiContainer& uiContainer, ChangeId,
                                           Platform::CancellationToken) {
    uiContainer.FullSpeech().ClearText();
    uiContainer.FullSpeech().ReturnFirstLine();
    return Platform::Tasks::CompletedTask();
}

// Ends the full screen that ScreenNovel opened and brings back the characters it hid. The text is
// not cleared here.
Platform::Task<void> ScreenNovelOff::Run(UI::UiContainer& uiContainer, ChangeId,
                                         Platform::CancellationToken) {
    uiContainer.Camera().DisabledScreenRender();
    uiContainer.FullSpeech().HideWindow();
    uiContainer.CharacterPanel().ActiveCharacter();
    return Platform::Tasks::CompletedTask();
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
