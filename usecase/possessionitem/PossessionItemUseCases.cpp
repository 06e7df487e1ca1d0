/*
 * Answers two questions about the player's items: the whole list, and one group's held items
 * together with the crystal. The first is a single repository call whose result is repacked. The
 * second makes two calls, waits for both, lets either failure end it, then filters the items. The
 * template instantiations at the end match the extern declarations in the two headers, so they
 * must stay in step with them.
 */
#include "domain/item/ItemGroup.h"
#include "usecase/Required.h"
#include "usecase/possessionitem/FetchPossessionItemsUseCase.h"
#include "usecase/possessionitem/FindPossessionItemsUseCase.h"

namespace VRDA::UseCase::PossessionItem {

using Domain::System::Result;

Platform::Task<FetchPossessionItemsUseCase::Answer> FetchPossessionItemsUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid> /*input*/) {
    // The lambda only repacks a FetchAllResult and drops nothing, which is how items with quantity
    // 0 stay in this list.
    return Domain::System::ResultExt::MapAsync(m_repository.FetchAll(),
                                               [](const Domain::PossessionItem::FetchAllResult& result) {
                                                   FetchPossessionItemsUseCaseOutput output;
                                                   output.SetItems(result.Items());
                                                   return output;
                                               });
}

Platform::Task<FindPossessionItemsUseCase::Answer> FindPossessionItemsUseCase::ExecuteImpl(
    std::int32_t itemGroup) {
    // An unknown group throws here, before anything is sent.
    const auto group = Domain::Item::ItemGroup::CreateBy(itemGroup);
    // Both calls are made before the first await, so neither waits for the other's answer. The
    // tasks stay in locals because their results are read from them afterwards.
    auto player = m_userRepository.GetHeaderInfoRefresh();
    auto items = m_possessionItemRepository.FindByGroup(group);
    auto both = Platform::Tasks::WhenAll(player, items);
    co_await both;

    const auto& header = player.Result();
    // When both reads failed, the player's failure is the one answered.
    if (const auto* failure = header.AsFailure()) {
        co_return Result::Failure<FindPossessionItemsUseCaseOutput>(*failure);
    }
    const auto& found = items.Result();
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<FindPossessionItemsUseCaseOutput>(*failure);
    }
    ItemList held;
    for (const auto& item : found.AsSuccess()->Result().Items()) {
        // Quantities 3, 0 and 1 leave the items with 3 and 1, in their original order.
        if (Required(item)->Quantity().Value() != 0) {
            held.push_back(item);
        }
    }
    FindPossessionItemsUseCaseOutput output;
    output.SetCrystal(Required(header.AsSuccess()->Result())->Crystal());
    output.SetItems(std::move(held));
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::PossessionItem

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PossessionItem::FetchPossessionItemsUseCase::InstanceResult,
    ::VRDA::UseCase::PossessionItem::FetchPossessionItemsUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PossessionItem::FindPossessionItemsUseCase::InstanceResult,
    ::VRDA::UseCase::PossessionItem::FindPossessionItemsUseCase::InstanceProtocol>;
