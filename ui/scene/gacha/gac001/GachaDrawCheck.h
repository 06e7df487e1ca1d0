#pragma once

#include <cstdint>
#include <functional>

#include "infrastructure/data/gacha/GachaData.h"
#include "platform/async/Task.h"

namespace Platform::Engine {
class GameObject;
}
namespace VRDA::UI::Project {
class CrystalConsumConfirmDialog;
}
namespace VRDA::UI::Scene::Common::Dialog {
class DoubleButtonDialog;
}

namespace VRDA::UI::Scene::Gacha::GAC001 {

// The player's crystals at the moment of a tap.
struct PlayerCrystals {
    std::int32_t free = 0;
    std::int32_t paid = 0;

    std::int32_t Total() const noexcept { return free + paid; }
};

// What a tap on a draw button leads to.
struct GachaDrawCheck {
    enum class Step { Nothing, CrystalShortage, CrystalConfirmation, TicketShortage, TicketUse };

    Step step = Step::Nothing;
    // For the confirmation: only paid crystals pay for the draw.
    bool isPaidOnlyGacha = false;

    // A paid-only draw against the paid crystals, a crystal draw against both, a ticket draw against
    // its ticket's count alone (its price is not compared); any other entry leads nowhere.
    static GachaDrawCheck Of(const Infrastructure::Data::Gacha::GachaData& entry, PlayerCrystals crystals);
};

inline constexpr const char* CRYSTAL_SHORTAGE_MESSAGE =
    "クリスタルが不足しています。\nショップで購入しますか？";

// The question of a draw the crystals do not pay for, built (not opened) under parent: "いいえ" closes
// it, "はい" opens the crystal shop and leaves the question standing under it. A new one for each use.
Common::Dialog::DoubleButtonDialog* CreateCrystalShortageDialog(Platform::Engine::GameObject* parent);

// Fills the held crystal confirmation for the draw and opens it; its OK closes it, then runs draw.
void OpenCrystalConfirmation(Project::CrystalConsumConfirmDialog& dialog, PlayerCrystals crystals,
                             const GachaDrawCheck& check, const Infrastructure::Data::Gacha::GachaData& entry,
                             std::function<Platform::Task<void>()> draw);

}  // namespace VRDA::UI::Scene::Gacha::GAC001
