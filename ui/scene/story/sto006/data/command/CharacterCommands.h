/*
 * These five commands bring a character onto the story stage, alter or animate it there, and take
 * it off again. Run is given no script row, so SetCommandInfo has to come first: it receives the
 * row, and the private fields carry its values over to the playing. A command run without that
 * step has just the defaults written here, such as character id 0. Four of the five hold a wait
 * kind that starts as Wait; ChangeStateCharacter has none and keeps its columns as text.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/data/AbstractCommand.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// Brings a character in at a position and size; one of the same id already there goes at once with
// its marks and effects.
class DisplayCharacter final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

    // Before SetCommandInfo has run, these return the defaults of the fields below, so a face id
    // of 1 or a scale of 106 does not prove that a row asked for it.
    std::int32_t CharacterId() const noexcept { return m_characterID; }
    std::int32_t Position() const noexcept { return m_position; }
    std::int32_t FaceId() const noexcept { return m_faceID; }
    std::int32_t ClothesId() const noexcept { return m_clothesID; }
    std::int32_t DisplayScale() const noexcept { return m_scale; }
    StoryConstant::NovelConst::CharacterEntryExit EntryKind() const noexcept { return m_entry; }
    float Time() const noexcept { return m_time; }
    StoryConstant::NovelConst::Wait WaitKind() const noexcept { return m_wait; }

private:
    std::int32_t m_characterID = 0;
    std::int32_t m_position = 0;
    std::int32_t m_faceID = 1;
    std::int32_t m_clothesID = 1;
    std::int32_t m_scale = 106;
    // Ways in and ways out share one enum: a kind added for entries also becomes a possible value
    // of HideCharacter's m_exit.
    StoryConstant::NovelConst::CharacterEntryExit m_entry =
        StoryConstant::NovelConst::CharacterEntryExit::Fade;
    float m_time = 0;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::Wait;
};

// Brings a character in big in the middle of the stage.
class DisplayLargeCharacter final : public AbstractCommand {
public:
    // Fixed for the class, which is why there is no position or scale field here as in
    // DisplayCharacter. It is about 1.3 times that class's default of 106.
    static constexpr float LARGE_CHARACTER_SCALE = 138.0f;

    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    std::int32_t m_characterID = 0;
    std::int32_t m_faceID = 1;
    std::int32_t m_clothesID = 1;
    StoryConstant::NovelConst::CharacterEntryExit m_entry =
        StoryConstant::NovelConst::CharacterEntryExit::Fade;
    float m_time = 0;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::Wait;
};

// Takes a character out by a fade or a slide; one already leaving is left alone.
class HideCharacter final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    std::int32_t m_characterID = 0;
    StoryConstant::NovelConst::CharacterEntryExit m_exit =
        StoryConstant::NovelConst::CharacterEntryExit::Fade;
    float m_time = 0;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::Wait;
    std::int32_t m_id = 0;
};

// Changes a character's face, clothes or size while it stays; a large character keeps its size.
class ChangeStateCharacter final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    // Static, with the texts taken by value: a coroutine keeps such parameters in its own frame,
    // so the change does not depend on the command object while it is suspended. The container is
    // a reference and must outlive the task.
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, std::int32_t id, std::string faceText,
                                                  std::string clothesText, std::string scaleText);

    std::int32_t m_characterID = 0;
    // Text rather than a number, so that an empty column can still be told from a 0 when the
    // change is played.
    std::string m_faceID;
    std::string m_clothesID;
    std::string m_scale;
};

// Makes a character hop or shake.
class ActionCharacter final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

    StoryConstant::NovelConst::CharacterActionPattern Pattern() const noexcept { return m_actionPattern; }

private:
    std::int32_t m_characterID = 0;
    StoryConstant::NovelConst::CharacterActionPattern m_actionPattern =
        StoryConstant::NovelConst::CharacterActionPattern::Vertically;
    // Distance, time and count start at 0, which describes no movement; a visible action needs
    // them from the row.
    float m_moveDistance = 0;
    float m_time = 0;
    std::int32_t m_count = 0;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::Wait;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
