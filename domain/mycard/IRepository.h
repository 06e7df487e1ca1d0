#pragma once

#include <memory>
#include <vector>

#include "domain/card/CardId.h"
#include "domain/mycard/CardId.h"
#include "domain/mycard/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::MyCard {

// The player's owned cards as the server keeps them.
class IRepository {
public:
    virtual ~IRepository() = default;

    // Stores which picture the card shows.
    virtual Platform::Task<System::IResult<std::shared_ptr<const ICard>>> SaveCardGraphic(
        std::shared_ptr<const ICard> card) = 0;
    // Every owned card that is not sold.
    virtual Platform::Task<System::IResult<FetchAllResult>> FetchAll() = 0;
    // The owned card of that id; the unexpected failure when there is none.
    virtual Platform::Task<System::IResult<std::shared_ptr<const ICard>>> FindById(MyCard::CardId id) = 0;
    virtual Platform::Task<System::IResult<FindByIdsResult>> FindByIds(std::vector<MyCard::CardId> ids) = 0;
    // The card as it would stand at each level from its level up to its cap, level ascending.
    virtual Platform::Task<System::IResult<FetchForMaxRankByIdResult>> FetchForMaxRankById(
        MyCard::CardId id) = 0;
    // The card as it would stand after one more limit break; nothing is stored.
    virtual Platform::Task<System::IResult<std::shared_ptr<const ICard>>> GetLimitBreakedById(
        MyCard::CardId id) = 0;
    // The unsold owned copies of that master card.
    virtual Platform::Task<System::IResult<FetchByCardIdResult>> FetchByCardId(Card::CardId Id) = 0;
    virtual Platform::Task<System::IResult<FetchByCardIdsResult>> FetchByCardIds(
        std::vector<Card::CardId> Ids) = 0;
    // card already carries the target level.
    virtual Platform::Task<System::IResult<UpdateCardLevelResult>> UpdateCardLevel(
        std::shared_ptr<const ICard> card) = 0;
    // card already carries the next limit-break state.
    virtual Platform::Task<System::IResult<UpdateLimitBreakStatusResult>> UpdateLimitBreakStatus(
        std::shared_ptr<const ICard> card) = 0;
    virtual Platform::Task<System::IResult<UpdateAwakeningStatusWithCardResult>>
    UpdateAwakeningStatusWithCard(MyCard::CardId baseCardId, MyCard::CardId materialCardId) = 0;
    virtual Platform::Task<System::IResult<UpdateAwakeningStatusWithItemResult>>
    UpdateAwakeningStatusWithItem(MyCard::CardId baseCardId) = 0;
    // Sends the card's lock flag and yields the card given.
    virtual Platform::Task<System::IResult<std::shared_ptr<const ICard>>> LockUnlock(
        std::shared_ptr<const ICard> card) = 0;
    virtual Platform::Task<System::IResult<SellCardsResult>> SellCards(std::vector<MyCard::CardId> ids) = 0;
    virtual Platform::Task<System::IResult<GetSellCardsPriceResult>> GetSellCardsPrice(
        std::vector<MyCard::CardId> ids) = 0;
    // The card one awakening stage higher, nothing stored; the same card at Third.
    virtual Platform::Task<System::IResult<std::shared_ptr<const ICard>>> GetAfterAwakeningInfo(
        std::shared_ptr<const ICard> card) = 0;
};

}  // namespace VRDA::Domain::MyCard
