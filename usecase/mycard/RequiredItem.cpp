/*
 * Adds the quantity the player holds to a requirement whose read is handed in as a task. That task
 * is awaited first, because its item gives the id for the second read.
 */
#include "usecase/mycard/RequiredItem.h"

#include "domain/system/Result.h"
#include "platform/core/Exceptions.h"

namespace VRDA::UseCase::MyCard {

using Domain::System::IResult;
using Domain::System::Result;

Platform::Task<IResult<RequiredItem>> WithHeldQuantity(
    Domain::PossessionItem::IRepository& itemRepository,
    Platform::Task<IResult<std::shared_ptr<const Domain::PossessionItem::IItem>>> required) {
    const auto requirement = co_await required;
    if (const auto* failure = requirement.AsFailure()) {
        co_return Result::Failure<RequiredItem>(*failure);
    }
    RequiredItem answer;
    answer.item = requirement.AsSuccess()->Result();
    // Needing no item is a success: held stays 0 and nothing is looked up.
    if (!answer.item) {
        co_return Result::Success(std::move(answer));
    }
    auto heldRead = itemRepository.FindById(answer.item->Id());
    const auto held = co_await heldRead;
    if (const auto* failure = held.AsFailure()) {
        co_return Result::Failure<RequiredItem>(*failure);
    }
    if (!held.AsSuccess()->Result()) {
        throw Platform::NullReferenceException("the possessed-item repository answered no item");
    }
    // The two amounts are not compared here: needing 5 and holding 3 is still a success.
    answer.held = held.AsSuccess()->Result()->Quantity();
    co_return Result::Success(std::move(answer));
}

}  // namespace VRDA::UseCase::MyCard
