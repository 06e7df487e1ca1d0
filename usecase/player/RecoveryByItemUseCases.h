#pragma once

#include <cstdint>

#include "domain/item/ItemId.h"
#include "domain/player/IRepository.h"
#include "domain/player/Results.h"
#include "domain/possessionitem/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::Player {

// Restores the fight points with a recovery item. The item answered is the one the player held,
// with the points the server actually restored as its effect value and the count left.
class RecoveryFPByItemUseCase final
    : public UseCase<Domain::Player::RecoveryFPByItemResult, Domain::Item::ItemId> {
public:
    class RecoveryFPByItemProtocol {
    public:
        RecoveryFPByItemProtocol() = delete;
        static ValueProtocol<Domain::Item::ItemId, std::int32_t> Create(std::int32_t itemId) {
            return ValueProtocol<Domain::Item::ItemId, std::int32_t>(itemId);
        }
    };

    RecoveryFPByItemUseCase(Domain::Player::IRepository& playerRepository,
                            Domain::PossessionItem::IRepository& possessionItemRepository)
        : m_playerRepository(playerRepository), m_possessionItemRepository(possessionItemRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Item::ItemId itemId) override;

private:
    Domain::Player::IRepository& m_playerRepository;
    Domain::PossessionItem::IRepository& m_possessionItemRepository;
};

// Restores the training points with a recovery item.
class RecoveryTPByItemUseCase final
    : public UseCase<Domain::Player::RecoveryTPByItemResult, Domain::Item::ItemId> {
public:
    class RecoveryTPByItemProtocol {
    public:
        RecoveryTPByItemProtocol() = delete;
        static ValueProtocol<Domain::Item::ItemId, std::int32_t> Create(std::int32_t itemId) {
            return ValueProtocol<Domain::Item::ItemId, std::int32_t>(itemId);
        }
    };

    RecoveryTPByItemUseCase(Domain::Player::IRepository& playerRepository,
                            Domain::PossessionItem::IRepository& possessionItemRepository)
        : m_playerRepository(playerRepository), m_possessionItemRepository(possessionItemRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Item::ItemId itemId) override;

private:
    Domain::Player::IRepository& m_playerRepository;
    Domain::PossessionItem::IRepository& m_possessionItemRepository;
};

}  // namespace VRDA::UseCase::Player

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Player::RecoveryFPByItemUseCase::InstanceResult,
    ::VRDA::UseCase::Player::RecoveryFPByItemUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Player::RecoveryTPByItemUseCase::InstanceResult,
    ::VRDA::UseCase::Player::RecoveryTPByItemUseCase::InstanceProtocol>;
