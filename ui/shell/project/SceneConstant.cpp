#include "ui/shell/project/SceneConstant.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace VRDA::UI::Defines {

namespace {
// Indexed by type minus one. Some codes do not follow their type's name (Novel, Exchange, Team,
// TrespassingFight): they are the scenes' own names.
constexpr std::array<std::string_view, 33> SCENE_NAMES = {
    "SPL001", "SPL002", "TIT001", "DOW001", "MYP001", "STO001", "STO002", "STO003", "STO004",
    "STO006", "BAT001", "BAT002", "BAT003", "TRA001", "TRA002", "TRA003", "GAC001", "GAC002",
    "GAC003", "FIG001", "KOU001", "CAR001", "HEN001", "LOG001", "ITE001", "ALB001", "ALB002",
    "ALB003", "ALB004", "MUS001", "EVE001", "EVE002", "SHO001",
};
}  // namespace

std::string SceneConstant::ToName(Type type) {
    // One unsigned comparison covers None and every negative value as well as those past the end.
    const auto index = static_cast<std::uint32_t>(static_cast<std::int32_t>(type)) - 1u;
    if (index >= SCENE_NAMES.size()) {
        return {};
    }
    return std::string(SCENE_NAMES[index]);
}

}  // namespace VRDA::UI::Defines
