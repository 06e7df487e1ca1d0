#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "domain/card/ICard.h"
#include "domain/card/IRepository.h"
#include "domain/mycard/CardId.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/mycard/OwnedCardProtocol.h"

namespace VRDA::UseCase::MyCard {

class LockCardInfo {
public:
    // The master card; null when it could not be read after the change.
    const std::shared_ptr<const Domain::Card::ICard>& Card() const noexcept { return m_card; }
    void SetCard(std::shared_ptr<const Domain::Card::ICard> card) { m_card = std::move(card); }
    // The card with its new lock flag.
    const std::shared_ptr<const Domain::MyCard::ICard>& Mycard() const noexcept { return m_mycard; }
    void SetMycard(std::shared_ptr<const Domain::MyCard::ICard> card) { m_mycard = std::move(card); }

private:
    std::shared_ptr<const Domain::Card::ICard> m_card;
    std::shared_ptr<const Domain::MyCard::ICard> m_mycard;
};

namespace detail {

// Sets a card's lock flag on the server. The request goes out even when the flag already holds,
// so the server's state is the one the player asked for.
class LockStateUseCase : public UseCase<LockCardInfo, Domain::MyCard::CardId> {
protected:
    LockStateUseCase(Domain::MyCard::IRepository& myCardRepository, Domain::Card::IRepository& cardRepository)
        : m_myCardRepository(myCardRepository), m_cardRepository(cardRepository) {}

    Platform::Task<Answer> ExecuteImpl(Domain::MyCard::CardId id) final;
    // The card with the flag wanted.
    virtual Domain::System::IResult<std::shared_ptr<const Domain::MyCard::ICard>> Change(
        const Domain::MyCard::ICard& card) const = 0;

private:
    Domain::MyCard::IRepository& m_myCardRepository;
    Domain::Card::IRepository& m_cardRepository;
};

}  // namespace detail

class LockCardUseCase final : public detail::LockStateUseCase {
public:
    LockCardUseCase(Domain::MyCard::IRepository& myCardRepository, Domain::Card::IRepository& cardRepository)
        : LockStateUseCase(myCardRepository, cardRepository) {}

protected:
    Domain::System::IResult<std::shared_ptr<const Domain::MyCard::ICard>> Change(
        const Domain::MyCard::ICard& card) const override {
        return card.Lock();
    }
};

class UnlockCardUseCase final : public detail::LockStateUseCase {
public:
    UnlockCardUseCase(Domain::MyCard::IRepository& myCardRepository,
                      Domain::Card::IRepository& cardRepository)
        : LockStateUseCase(myCardRepository, cardRepository) {}

protected:
    Domain::System::IResult<std::shared_ptr<const Domain::MyCard::ICard>> Change(
        const Domain::MyCard::ICard& card) const override {
        return card.Unlock();
    }
};

}  // namespace VRDA::UseCase::MyCard

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::MyCard::detail::LockStateUseCase::InstanceResult,
    ::VRDA::UseCase::MyCard::detail::LockStateUseCase::InstanceProtocol>;
