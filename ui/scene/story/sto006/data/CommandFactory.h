#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "ui/scene/story/sto006/data/AbstractCommand.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace VRDA::UI::Scene::Story::STO006::Data {

// Turns a row's command text into the command object that plays it. Stateless; one per novel scene.
class CommandFactory {
public:
    using Maker = std::unique_ptr<AbstractCommand> (*)();
    struct Entry {
        StoryConstant::NovelConst::Command command;
        Maker make;
    };

    // Never null: an empty text, a text that is no whole number or a number that is no command
    // gives the None command.
    std::unique_ptr<AbstractCommand> CreateCommand(std::string_view command) const;

    // The command a row's text names: none for an empty text, no whole number or no member.
    static std::optional<StoryConstant::NovelConst::Command> CommandOf(std::string_view command);
    // The maker of each command built, one entry per command number.
    static const Entry* FindEntry(StoryConstant::NovelConst::Command command);
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data
