#pragma once

#include "platform/core/Exceptions.h"
#include "ui/api/ApiLinks.h"

// The success steps of the adapter call: the replies that report premium currency or fight stars
// leave them with the player manager before the caller resumes. The player manager is looked up at
// the moment of the step. Crystals are always passed free first, then paid, and before fight stars.
namespace VRDA::UI::Api::Adapter {

struct NoStep {};

namespace detail {
// A successful reply always carries its record; a missing one faults the call rather than crash.
template <class P>
const auto& Must(const P& pointer) {
    if (!pointer) {
        throw Platform::NullReferenceException("a successful reply without its record");
    }
    return *pointer;
}
}  // namespace detail

// Player status: the header's crystals, then its fight stars.
struct StatusStep {
    template <class R>
    void operator()(const R& response) const {
        const auto& header = detail::Must(detail::Must(response.Data()).HeaderData());
        ApiLinks::PlayerSink().SetCrystal(header.FreeCrystal(), header.PaidCrystal());
        ApiLinks::PlayerSink().SetFightStar(header.FightStar());
    }
};

// Recoveries by crystal and both gacha draws: the crystals the record reports.
struct CrystalStep {
    template <class R>
    void operator()(const R& response) const {
        const auto& data = detail::Must(response.Data());
        ApiLinks::PlayerSink().SetCrystal(data.FreeCrystal(), data.PaidCrystal());
    }
};

// Card enhancement data and level-up: the fight stars held.
struct FightStarStep {
    template <class R>
    void operator()(const R& response) const {
        ApiLinks::PlayerSink().SetFightStar(detail::Must(response.Data()).FightStar());
    }
};

// Card sale: the fight stars after the sale (the before-sale figures are never used).
struct SellStep {
    template <class R>
    void operator()(const R& response) const {
        const auto& price = detail::Must(detail::Must(response.Data()).SellPriceData());
        ApiLinks::PlayerSink().SetFightStar(detail::Must(price.AfterData()).FightStar());
    }
};

// Recovery-item lists: they only read, yet carry the crystals held, which replace the player's.
struct RecoveryItemStep {
    template <class R>
    void operator()(const R& response) const {
        const auto& crystal = detail::Must(detail::Must(response.Data()).CrystalData());
        ApiLinks::PlayerSink().SetCrystal(crystal.FreeQuantity(), crystal.PaidQuantity());
    }
};

// Receiving presents: crystals, then fight stars.
struct PresentStep {
    template <class R>
    void operator()(const R& response) const {
        const auto& data = detail::Must(response.Data());
        ApiLinks::PlayerSink().SetCrystal(data.FreeCrystalQuantity(), data.PaidCrystalQuantity());
        ApiLinks::PlayerSink().SetFightStar(data.FightStar());
    }
};

}  // namespace VRDA::UI::Api::Adapter
