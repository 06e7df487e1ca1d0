#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "domain/crystal/ICrystal.h"
#include "domain/player/IRepository.h"
#include "domain/possessionitem/IRepository.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Result.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"
#include "usecase/possessionitem/FetchPossessionItemsUseCase.h"

namespace VRDA::UseCase::PossessionItem {

class FindPossessionItemsUseCaseOutput {
public:
    const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const noexcept { return m_crystal; }
    void SetCrystal(std::shared_ptr<const Domain::Crystal::ICrystal> crystal) {
        m_crystal = std::move(crystal);
    }
    // Only items the player holds.
    const ItemList& Items() const noexcept { return m_items; }
    void SetItems(ItemList items) { m_items = std::move(items); }

private:
    std::shared_ptr<const Domain::Crystal::ICrystal> m_crystal;
    ItemList m_items;
};

// The items of one group that the player holds, with the premium-currency balance.
class FindPossessionItemsUseCase final : public UseCase<FindPossessionItemsUseCaseOutput, std::int32_t> {
public:
    // Keeps the group number as given; it becomes a group only when the use case runs.
    class FindPossessionItemsProtocol {
    public:
        FindPossessionItemsProtocol() = delete;
        static std::shared_ptr<const Domain::System::IProtocol<std::int32_t>> Create(std::int32_t itemGroup) {
            return MakeValueProtocol<std::int32_t>(itemGroup);
        }
    };

    FindPossessionItemsUseCase(Domain::Player::IRepository& userRepository,
                               Domain::PossessionItem::IRepository& possessionItemRepository)
        : m_userRepository(userRepository), m_possessionItemRepository(possessionItemRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::int32_t itemGroup) override;

private:
    Domain::Player::IRepository& m_userRepository;
    Domain::PossessionItem::IRepository& m_possessionItemRepository;
};

}  // namespace VRDA::UseCase::PossessionItem

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PossessionItem::FindPossessionItemsUseCase::InstanceResult,
    ::VRDA::UseCase::PossessionItem::FindPossessionItemsUseCase::InstanceProtocol>;
