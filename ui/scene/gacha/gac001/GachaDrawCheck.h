#pragma once

#include <cstdint>

#include "infrastructure/data/gacha/GachaData.h"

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

}  // namespace VRDA::UI::Scene::Gacha::GAC001
