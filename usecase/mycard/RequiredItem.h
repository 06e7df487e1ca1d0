#pragma once

#include <memory>

#include "domain/possessionitem/IItem.h"
#include "domain/possessionitem/IRepository.h"
#include "domain/possessionitem/Quantity.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::UseCase::MyCard {

// The item a card operation consumes (its quantity the amount needed) and how many of it the
// player holds. No item and 0 held when the operation needs none.
struct RequiredItem {
    std::shared_ptr<const Domain::PossessionItem::IItem> item;
    Domain::PossessionItem::Quantity held{0};
};

// Looks the held quantity of the required item up; the first failure of the two reads is the answer.
// The repository must outlive the task.
Platform::Task<Domain::System::IResult<RequiredItem>> WithHeldQuantity(
    Domain::PossessionItem::IRepository& itemRepository,
    Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::PossessionItem::IItem>>> required);

}  // namespace VRDA::UseCase::MyCard
