#include "ui/scene/story/sto006/data/CommandFactory.h"

#include <iterator>

#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/command/None.h"

namespace VRDA::UI::Scene::Story::STO006::Data {
namespace {

using Number = StoryConstant::NovelConst::Command;

template <class T>
std::unique_ptr<AbstractCommand> Make() {
    return std::make_unique<T>();
}

// One row per command number; a number without a row plays as None.
const CommandFactory::Entry ENTRIES[] = {
    {Number::None, &Make<Command::None>},
};

}  // namespace

std::optional<StoryConstant::NovelConst::Command> CommandFactory::CommandOf(std::string_view command) {
    if (command.empty()) {
        return std::nullopt;
    }
    const auto number = ArgumentReader::ReadWholeNumber(command);
    if (!number) {
        return std::nullopt;
    }
    return StoryConstant::NovelConst::ToCommand(*number);
}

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
    if (number) {
        if (const Entry* entry = FindEntry(*number)) {
            return entry->make();
        }
    }
    return std::make_unique<Command::None>();
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data
