#pragma once

#include <memory>

#include "domain/card/CardId.h"
#include "domain/item/ItemGroup.h"
#include "domain/item/ItemId.h"
#include "domain/mycard/Awakening.h"
#include "domain/mycard/LimitBreakState.h"
#include "domain/possessionitem/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::PossessionItem {

// The player's items with their held quantities, the items that limit breaks and awakenings
// require, and the local bookkeeping of changes.
class IRepository {
public:
    virtual ~IRepository() = default;

    // Every item of the master data with the quantity held (0 when none).
    virtual Platform::Task<System::IResult<FetchAllResult>> FetchAll() = 0;
    // The item a limit break of that card to that state requires, with the amount needed as its
    // quantity.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IItem>>> FetchRequiresLimitBreakByCard(
        Card::CardId id, MyCard::LimitBreakState limitBreak) = 0;
    // The item an awakening to that stage requires, with the amount needed as its quantity; no item
    // (null) when the stage needs none.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IItem>>> FindRequiresAwakeningByCard(
        Card::CardId id, MyCard::Awakening::IType awakening) = 0;
    virtual Platform::Task<System::IResult<FetchPresentItemResult>> FetchPresentItem() = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IItem>>> FindById(Item::ItemId id) = 0;
    virtual Platform::Task<System::IResult<FindByGroupResult>> FindByGroup(Item::ItemGroup::IType group) = 0;
    // Adds the item to the cache and yields it.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IItem>>> Save(
        std::shared_ptr<const IItem> item) = 0;
    // Yields the item as updated in the cache.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IItem>>> Update(
        std::shared_ptr<const IItem> item) = 0;
};

}  // namespace VRDA::Domain::PossessionItem
