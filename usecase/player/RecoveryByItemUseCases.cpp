/*
 * Uses a recovery item and reports what it did. Both use cases first look up the held item, then
 * ask the player repository to use it, and finally combine the two answers. The lookup comes first
 * because the use answers only amounts, a count and a header, while the item's name and
 * description come from the lookup.
 */
#include "usecase/player/RecoveryByItemUseCases.h"

#include <memory>

#include "domain/item/EffectValue.h"
#include "domain/possessionitem/ItemFactory.h"
#include "usecase/Required.h"
#include "usecase/player/PlayerSteps.h"

namespace VRDA::UseCase::Player {

namespace {

using ItemPtr = std::shared_ptr<const Domain::PossessionItem::IItem>;

// The item held before the use, now with the amount restored as its effect and the count left.
ItemPtr UsedItem(const ItemPtr& before, std::int32_t restored, Domain::PossessionItem::Quantity left) {
    // The held item is const and stays unchanged; a new one is made from it. With 30 points
    // restored and 4 pieces left, the copy has effect value 30 and quantity 4, and everything else
    // is as before.
    const auto& item = *Required(before);
    return Domain::PossessionItem::ItemFactory::Create(
        item.Id(), item.Types(), item.Name(), item.Description(), item.UseEffect(),
        Domain::Item::EffectValue(restored), left, item.ResourceCode());
}

}  // namespace

::Platform::Task<RecoveryFPByItemUseCase::Answer> RecoveryFPByItemUseCase::ExecuteImpl(
    Domain::Item::ItemId itemId) {
    auto& players = m_playerRepository;
    // A failed lookup ends the chain here, so no item is used.
    return Domain::System::ResultExt::FlatMapAsync(
        m_possessionItemRepository.FindById(itemId), [&players, itemId](const ItemPtr& before) {
            // The item and its id are captured by value because these steps can run after
            // ExecuteImpl has returned.
            return Domain::System::ResultExt::MapAsync(
                players.RecoveryFPByItem(itemId),
                [before](const Domain::Player::RecoveryFPByUseItemResult& used) {
                    // The gauge values come from the header answered with the use, so they already
                    // belong to the state after it.
                    const auto& header = *Required(used.Player());
                    return Domain::Player::RecoveryFPByItemResult(
                        UsedItem(before, used.RecoveryFp().Value(), used.ItemQuantity()), header.FP(),
                        used.RecoveryFp(), header.RecoveryTimeFP());
                });
        });
}

::Platform::Task<RecoveryTPByItemUseCase::Answer> RecoveryTPByItemUseCase::ExecuteImpl(
    Domain::Item::ItemId itemId) {
    // Captured in place of this, as for the fight points.
    auto& players = m_playerRepository;
    return Domain::System::ResultExt::FlatMapAsync(
        m_possessionItemRepository.FindById(itemId), [&players, itemId](const ItemPtr& before) {
            return Domain::System::ResultExt::MapAsync(
                players.RecoveryTPByItem(itemId),
                [before](const Domain::Player::RecoveryTPByUseItemResult& used) {
                    const auto& header = *Required(used.Player());
                    // The argument order differs from the fight-point result: the restored amount
                    // comes before the current points, and the maximum is passed as well.
                    return Domain::Player::RecoveryTPByItemResult(
                        UsedItem(before, used.RecoveryTp().Value(), used.ItemQuantity()), used.RecoveryTp(),
                        header.TP(), header.MaxTP(), header.RecoveryTimeTP());
                });
        });
}

}  // namespace VRDA::UseCase::Player

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Player::RecoveryFPByItemUseCase::InstanceResult,
                                        ::VRDA::UseCase::Player::RecoveryFPByItemUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Player::RecoveryTPByItemUseCase::InstanceResult,
                                        ::VRDA::UseCase::Player::RecoveryTPByItemUseCase::InstanceProtocol>;
