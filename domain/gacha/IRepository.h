#pragma once

#include <memory>
#include <vector>

#include "domain/card/CardId.h"
#include "domain/gacha/GachaId.h"
#include "domain/gacha/Results.h"
#include "domain/item/ItemId.h"
#include "domain/possessionitem/IItem.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Gacha {

// The gachas as the master data and the server offer them. The server decides every draw and charge.
class IRepository {
public:
    virtual ~IRepository() = default;

    // The groups and gachas offered now.
    virtual Platform::Task<System::IResult<FetchEnablesResult>> FetchEnables() = 0;
    // The tickets among the player's items, with what each leads to.
    virtual Platform::Task<System::IResult<GetTicketsResult>> GetTickets(
        std::vector<std::shared_ptr<const PossessionItem::IItem>> items) = 0;
    // Executes the gacha once at the server.
    virtual Platform::Task<System::IResult<DrawResult>> Draw(GachaId id) = 0;
    // The gachas offered now in the category of that gacha, read again after a draw.
    virtual Platform::Task<System::IResult<FindGachaGroupByGachaIdResult>> FindGachaGroupByGachaId(
        GachaId id) = 0;
    // Spends a select ticket on the chosen card.
    virtual Platform::Task<System::IResult<PlaySelectTicketResult>> PlaySelectTicket(Item::ItemId itemId,
                                                                                     Card::CardId cardId) = 0;
};

}  // namespace VRDA::Domain::Gacha
