/*
 * Declares the story commands that show, move and remove stills, key items and cut-in portraits.
 * They share one pattern: SetCommandInfo fills the fields from a row, then Run starts the work on
 * the panels and returns a task for it. The fields hold only the row's values; what is on screen
 * lives in the panels, which is how one command can act on a picture that another put there. The
 * Play coroutines are static and take the UiContainer by reference, so the container has to
 * outlive their tasks.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/data/AbstractCommand.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// Shows a still over the stage in place of the characters, faded in at a scale and focus point;
// in auto mode it then stands 3 seconds.
class DisplayStill final : public AbstractCommand {
public:
    // Divisor that turns the percentage into a factor: 100 gives 1 and 250 gives 2.5. As a float
    // it also keeps the fraction in the division.
    static constexpr float STILL_DEFAULT_SCALE = 100.0f;
    // In seconds, since it is compared with a sum of frame times.
    static constexpr float AUTO_MODE_WAIT_TIME = 3.0f;

    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    // The values the coroutine owns across its awaits. Run fills it by position, so the order of
    // these members must match the list there.
    struct Info {
        std::string stillId;
        std::int32_t scale;
        std::int32_t x;
        std::int32_t y;
        float time;
        StoryConstant::NovelConst::Wait wait;
        std::int32_t id;
    };
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, Info info,
                                                  Platform::CancellationToken token);

    // Empty means there is nothing to show, and Run returns a finished task.
    std::string m_stillId;
    std::int32_t m_scale = 100;
    // Focus point before scaling. Play negates and scales it, so 0 and 0 put the still at position
    // 0, 0 at any scale.
    std::int32_t m_xPosition = 0;
    std::int32_t m_yPosition = 0;
    float m_time = 0;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::Wait;
    // Handed to the memory panel, which answers with a still that can be released at this row.
    std::int32_t m_id = 0;
};

// Pans and zooms the still.
class MoveStill final : public AbstractCommand {
public:
    // Must equal the value in DisplayStill, or the same scale column would give two different
    // sizes.
    static constexpr float STILL_DEFAULT_SCALE = 100.0f;

    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    std::int32_t m_scale = 100;
    std::int32_t m_xPosition = 0;
    std::int32_t m_yPosition = 0;
    float m_time = 0;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::Wait;
};

// Fades the still out and brings the characters back.
class HideStill final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    // Used only for a row that waits; Run handles the other case without a coroutine.
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, float time,
                                                  Platform::CancellationToken token);

    float m_time = 0;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::Wait;
};

// Slides a key item in from the right while the characters are hidden.
class DisplayKeyItem final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    // The id comes by value so that the coroutine has its own copy while the picture loads.
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, std::string keyItemId, float time,
                                                  StoryConstant::NovelConst::KeyItemDepth depth,
                                                  StoryConstant::NovelConst::Wait wait, std::int32_t id,
                                                  Platform::CancellationToken token);

    // Empty makes Run finish at once, with the characters left in view.
    std::string m_keyItemId;
    float m_time = 0;
    // Chooses between the back and the front panel; the stage is covered in both cases.
    StoryConstant::NovelConst::KeyItemDepth m_keyItemDepth =
        StoryConstant::NovelConst::KeyItemDepth::BackCamera;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::Wait;
    std::int32_t m_id = 0;
};

// Takes the key item away (the back one first) and brings the characters back.
class HideKeyItem final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    // Run has already chosen slide or fade, so only the task of that exit is passed in. Taking it
    // by value keeps it alive during the await.
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, Platform::Task<void> leaving);

    float m_time = 0;
    // Slide calls SlideOut; another value fades.
    StoryConstant::NovelConst::KeyItemExit m_keyItemExit = StoryConstant::NovelConst::KeyItemExit::Fade;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::Wait;
};

// Prepares a cut-in portrait for a place, hidden.
class SetCutIn final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

    // The portrait's picture name.
    std::string FileName() const;

private:
    // Owns the file name, which Run builds beforehand, so the load does not depend on the command.
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui,
                                                  StoryConstant::NovelConst::CutInPosition place,
                                                  std::string fileName);

    std::int32_t m_characterID = 0;
    // Held as a plain number and cast to CutInPosition in Run.
    std::int32_t m_cutInPosition = 0;
    // Goes into the file name between the character and the picture number, so it selects another
    // picture and does not turn the portrait on screen.
    std::int32_t m_cutInRotation = 1;
    std::int32_t m_imageId = 1;
};

// Slides a prepared portrait in with its sound.
class FadeInCutIn final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    // Takes the place and not a portrait pointer, because the sound load comes first and the
    // portrait could be replaced during it.
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui,
                                                  StoryConstant::NovelConst::CutInPosition place,
                                                  StoryConstant::NovelConst::CutInEntryExit entry, float time,
                                                  StoryConstant::NovelConst::Wait wait,
                                                  Platform::CancellationToken token);

    std::int32_t m_cutInPosition = 0;
    StoryConstant::NovelConst::CutInEntryExit m_cutInEntry =
        StoryConstant::NovelConst::CutInEntryExit::RightSlide;
    float m_time = 0;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::Wait;
};

// Slides a portrait out and discards it.
class FadeOutCutIn final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    // Has to name a place that SetCutIn has filled; for an empty one Run returns a finished task.
    std::int32_t m_cutInPosition = 0;
    // Despite its name, this is the side the portrait leaves by.
    StoryConstant::NovelConst::CutInEntryExit m_cutInEntry =
        StoryConstant::NovelConst::CutInEntryExit::RightSlide;
    float m_time = 0;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::Wait;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
