#include "ui/scene/gacha/gac001/GachaDrawCheck.h"

namespace VRDA::UI::Scene::Gacha::GAC001 {
namespace {

using Infrastructure::Data::Gacha::GachaData;
using Infrastructure::Data::Gacha::UseTicketGachaData;
using Step = GachaDrawCheck::Step;

}  // namespace

GachaDrawCheck GachaDrawCheck::Of(const GachaData& entry, PlayerCrystals crystals) {
    switch (entry.PaymentType()) {
        case GachaData::Payment::PaidCrystal:
            return crystals.paid >= entry.RequireQuantity() ? GachaDrawCheck{Step::CrystalConfirmation, true}
                                                            : GachaDrawCheck{Step::CrystalShortage, true};
        case GachaData::Payment::Crystal:
            return crystals.Total() >= entry.RequireQuantity()
                       ? GachaDrawCheck{Step::CrystalConfirmation, false}
                       : GachaDrawCheck{Step::CrystalShortage, false};
        case GachaData::Payment::Ticket: {
            if (entry.GachaKind() != GachaData::Kind::UseTicket) {
                return {};
            }
            const auto& ticket = static_cast<const UseTicketGachaData&>(entry).TicketItemData();
            return ticket && ticket->Quantity() >= 1 ? GachaDrawCheck{Step::TicketUse, false}
                                                     : GachaDrawCheck{Step::TicketShortage, false};
        }
        default:
            return {};
    }
}

}  // namespace VRDA::UI::Scene::Gacha::GAC001
