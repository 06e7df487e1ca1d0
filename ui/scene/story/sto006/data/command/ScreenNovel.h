#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/OwnedTask.h"
#include "platform/ui/Color.h"
#include "ui/scene/story/sto006/data/AbstractCommand.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// Narration on the full screen: typed two lines a page below what the screen already holds (or
// centred on a clear screen), read on by a tap, auto mode or the fast forward, and written to the backlog.
class ScreenNovel final : public AbstractCommand {
public:
    static constexpr int WAIT_DISPLAY_CHARACTER_DURATION_MILLISEC = 50;
    static constexpr int AUTO_MODE_WAIT_TIME = 1500;
    static constexpr int MAX_DISPLAY_LINE_COUNT = 2;
    static constexpr Platform::UI::Color DEFAULT_COLOR{228.0f / 255, 221.0f / 255, 202.0f / 255, 1};
    static constexpr Platform::UI::Color CHARACTER_COLOR{255.0f / 255, 185.0f / 255, 48.0f / 255, 1};
    static constexpr Platform::UI::Color MYSELF_COLOR{236.0f / 255, 181.0f / 255, 246.0f / 255, 1};

    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    // A non-numeric alignment is a script error, as for every enumerated argument.
    void SetCommandInfo(const NovelCommand& command) override;

    StoryConstant::NovelConst::SpeechColor ColorPattern() const noexcept { return m_colorPattern; }
    StoryConstant::NovelConst::TextAlignment TextAlignment() const noexcept { return m_textAlignment; }

private:
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, ScreenNovel* self,
                                                  Platform::CancellationToken token);
    static Platform::Engine::OwnedTask<void> ClickWaitReadButton(UI::UiContainer& ui,
                                                                 Platform::CancellationToken token);

    std::int32_t m_characterID = 0;
    StoryConstant::NovelConst::SpeechColor m_colorPattern = StoryConstant::NovelConst::SpeechColor::Default;
    StoryConstant::NovelConst::TextAlignment m_textAlignment = StoryConstant::NovelConst::TextAlignment::Left;
    std::vector<std::string> m_lineSentences;
};

// Empties the full screen and goes back to its first line.
class ClearScreenNovel final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand&) override {}
};

// Leaves the full screen and brings the characters back.
class ScreenNovelOff final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand&) override {}
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
