/*
 * Picks the command object for the command column of a script row. The text is read as a whole
 * number, the number is checked against the command enumeration, and the matching entry of a
 * constant table supplies a function that builds the object. A miss at any step ends in a None
 * command, so the caller gets an object for every text. Nothing is kept between calls, and each
 * call builds a new object that the caller owns.
 */
#include "ui/scene/story/sto006/data/CommandFactory.h"

#include <iterator>

#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/command/CharacterCommands.h"
#include "ui/scene/story/sto006/data/command/DisplaySelect.h"
#include "ui/scene/story/sto006/data/command/EffectCommands.h"
#include "ui/scene/story/sto006/data/command/End.h"
#include "ui/scene/story/sto006/data/command/Jump.h"
#include "ui/scene/story/sto006/data/command/None.h"
#include "ui/scene/story/sto006/data/command/Novel.h"
#include "ui/scene/story/sto006/data/command/PictureCommands.h"
#include "ui/scene/story/sto006/data/command/ScreenNovel.h"
#include "ui/scene/story/sto006/data/command/SetSelect.h"
#include "ui/scene/story/sto006/data/command/SoundCommands.h"
#include "ui/scene/story/sto006/data/command/StageCommands.h"
#include "ui/scene/story/sto006/data/command/Start.h"
#include "ui/scene/story/sto006/data/command/Wait.h"

namespace VRDA::UI::Scene::Story::STO006::Data {
namespace {

using Number = StoryConstant::NovelConst::Command;

// Gives each command type a plain function whose address fits Maker in the table below. The result
// converts to the base pointer, so T must derive from AbstractCommand and have a default
// constructor.
template <class T>
std::unique_ptr<AbstractCommand> Make() {
    return std::make_unique<T>();
}

// One row per command number; a number without a row plays as None.
const CommandFactory::Entry ENTRIES[] = {
    {Number::None, &Make<Command::None>},
    {Number::Novel, &Make<Command::Novel>},
    {Number::ScreenNovel, &Make<Command::ScreenNovel>},
    {Number::ClearScreenNovel, &Make<Command::ClearScreenNovel>},
    {Number::ScreenNovelOff, &Make<Command::ScreenNovelOff>},
    {Number::DisplayCharacter, &Make<Command::DisplayCharacter>},
    {Number::HideCharacter, &Make<Command::HideCharacter>},
    {Number::CharacterEffect, &Make<Command::CharacterEffect>},
    {Number::CharacterEmotion, &Make<Command::CharacterEmotion>},
    {Number::ChangeStateCharacter, &Make<Command::ChangeStateCharacter>},
    {Number::ActionCharacter, &Make<Command::ActionCharacter>},
    {Number::Start, &Make<Command::Start>},
    {Number::End, &Make<Command::End>},
    {Number::BackGround, &Make<Command::BackGround>},
    {Number::DisplayKeyItem, &Make<Command::DisplayKeyItem>},
    {Number::HideKeyItem, &Make<Command::HideKeyItem>},
    {Number::DisplayStill, &Make<Command::DisplayStill>},
    {Number::HideStill, &Make<Command::HideStill>},
    {Number::MoveStill, &Make<Command::MoveStill>},
    {Number::FadeIn, &Make<Command::FadeIn>},
    {Number::FadeOut, &Make<Command::FadeOut>},
    {Number::SetSelect, &Make<Command::SetSelect>},
    {Number::DisplaySelect, &Make<Command::DisplaySelect>},
    {Number::ScreenEffect, &Make<Command::ScreenEffect>},
    {Number::ShakeScreen, &Make<Command::ShakeScreen>},
    {Number::CameraEffect, &Make<Command::CameraEffect>},
    {Number::CameraEffectOff, &Make<Command::CameraEffectOff>},
    {Number::BGM, &Make<Command::Bgm>},
    {Number::StopBGM, &Make<Command::StopBgm>},
    {Number::SE, &Make<Command::Se>},
    {Number::Voice, &Make<Command::Voice>},
    {Number::Jump, &Make<Command::Jump>},
    {Number::SetCutIn, &Make<Command::SetCutIn>},
    {Number::FadeInCutIn, &Make<Command::FadeInCutIn>},
    {Number::FadeOutCutIn, &Make<Command::FadeOutCutIn>},
    {Number::Wait, &Make<Command::Wait>},
    {Number::DisplayLargeCharacter, &Make<Command::DisplayLargeCharacter>},
};

}  // namespace

std::optional<StoryConstant::NovelConst::Command> CommandFactory::CommandOf(std::string_view command) {
    if (command.empty()) {
        return std::nullopt;
    }
    // Going through the number makes different spellings equal: "022" and " 22 " both read as 22
    // and name the same command.
    const auto number = ArgumentReader::ReadWholeNumber(command);
    if (!number) {
        return std::nullopt;
    }
    return StoryConstant::NovelConst::ToCommand(*number);
}

// Searches the table from the top, so the order of its entries does not matter as long as no
// number occurs twice; with two, the first would win. The pointer leads into the constant table,
// so it stays valid and must not be freed. Null means that the command has no entry.
const CommandFactory::Entry* CommandFactory::FindEntry(StoryConstant::NovelConst::Command command) {
    for (const auto& entry : ENTRIES) {
        if (entry.command == command) {
            return &entry;
        }
    }
    return nullptr;
}

std::unique_ptr<AbstractCommand> CommandFactory::CreateCommand(std::string_view command) const {
    const auto number = CommandOf(command);
    // Two different misses meet at the last line: a text that names no command, and a member of
    // the enumeration without an entry in the table.
    if (number) {
        if (const Entry* entry = FindEntry(*number)) {
            return entry->make();
        }
    }
    return std::make_unique<Command::None>();
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data
