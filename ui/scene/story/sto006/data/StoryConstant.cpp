/*
 * Turns a script's command number into its enumeration member, refusing anything outside 0 to 38
 * and the two gaps inside that range.
 */
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace VRDA::UI::Scene::Story::STO006::Data {

std::optional<StoryConstant::NovelConst::Command> StoryConstant::NovelConst::ToCommand(std::int64_t number) {
    if (number < 0 || number > static_cast<std::int64_t>(Command::DisplayLargeCharacter) || number == 30 ||
        number == 32) {
        return std::nullopt;
    }
    return static_cast<Command>(number);
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data
