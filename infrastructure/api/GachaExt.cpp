/*
 * Turns one domain gacha into the record behind a draw button. The kind is found by casting, first
 * to a crystal gacha and then to a ticket gacha, and whatever is neither is refused with an
 * exception.
 */
#include "infrastructure/api/GachaExt.h"

#include <string>

#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/data/gacha/TicketItemData.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Api {

// The common values are read first and each kind adds its own. Exceptions are left to the caller,
// which either lets them fault the task or drops the one button.
Data::Shared<Data::Gacha::GachaData> GachaExt::Convert(
    const std::shared_ptr<const Domain::Gacha::IGacha>& gacha, const Domain::Gacha::IGachaGroup* gachaGroup,
    const std::vector<DB::Resource::ItemImage>& itemImages) {
    namespace Gacha = Data::Gacha;
    if (!gacha) {
        throw Platform::InvalidOperationException("no gacha to convert");
    }
    const std::int32_t id = gacha->Id().Value();
    const std::int32_t price = gacha->Price().Value();
    const std::int32_t draws = gacha->NumberOfDraw().Value();
    std::string description = gacha->PopMessage().Value();
    if (const auto* crystal = dynamic_cast<const Domain::Gacha::ICrystalGacha*>(gacha.get())) {
        // Tested before the paid-only flag is read, so a gacha that is both once a day and paid
        // only becomes a once-a-day button.
        if (crystal->IsOnceOneDay()) {
            return std::make_shared<const Gacha::OnceOneDayGachaData>(id, price, draws, crystal->IsEnable(),
                                                                      std::move(description));
        }
        return std::make_shared<const Gacha::UseCrystalGachaData>(
            id, crystal->IsPaidOnly(), price, draws, crystal->IsEnable(), std::move(description));
    }
    const auto* ticketGacha = dynamic_cast<const Domain::Gacha::ITicketGacha*>(gacha.get());
    if (ticketGacha == nullptr) {
        throw Platform::InvalidOperationException("gacha " + std::to_string(id) + " is of no known kind");
    }
    const auto& ticket = ticketGacha->Ticket();
    if (!ticket) {
        throw Platform::InvalidOperationException("ticket gacha " + std::to_string(id) + " has no ticket");
    }
    const std::string& code = ticket->ResourceCode().Value();
    // The reference points into itemImages, so the caller's vector has to live until the ticket
    // record is built.
    const auto& image = ResourceRows::First(itemImages, "ItemImage", "resource_code " + code,
                                            [&](const auto& row) { return row.ResourceCode == code; });
    // The quantity is not tested, so a button whose ticket is at 0 is still made; the offer's
    // ticket list leaves such tickets out.
    auto ticketData = std::make_shared<const Gacha::GachaTicketItemData>(
        ticket->Id().Value(), ticket->Name().Value(), ticket->Description().Value(),
        ticket->Quantity().Value(), image.Image, id,
        gachaGroup != nullptr ? gachaGroup->DetailPage().Value() : std::string());
    return std::make_shared<const Gacha::UseTicketGachaData>(id, std::move(ticketData), price, draws,
                                                             ticketGacha->IsEnable(), std::move(description));
}

}  // namespace VRDA::Infrastructure::Api
