/*
 * Declares the lookup of a card's default detail, from the raw number to the answer. The protocol
 * turns the number into a CardId, the use case reads card and fighter from two repositories, and
 * the output carries the pair back as shared, read-only objects. The use case keeps no state
 * between runs beyond its repository references.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "domain/card/CardId.h"
#include "domain/card/ICard.h"
#include "domain/card/IRepository.h"
#include "domain/playablefighter/IFighter.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Result.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::Card {

class GetDefaultDetailProtocol {
public:
    GetDefaultDetailProtocol() = delete;
    // Returned as a shared pointer to the interface, so callers depend on neither the concrete
    // protocol type nor its size.
    static std::shared_ptr<const Domain::System::IProtocol<Domain::Card::CardId>> Create(std::int32_t id) {
        // Master card ids take any number, so the conversion always succeeds.
        return MakeValueProtocol<Domain::Card::CardId>(id);
    }
};

// Starts with both pointers null and is filled through the setters; the use case hands it out only
// after both reads have succeeded.
class GetDetailUseCaseOutput {
public:
    const std::shared_ptr<const Domain::Card::ICard>& ICard() const noexcept { return m_card; }
    void SetICard(std::shared_ptr<const Domain::Card::ICard> card) { m_card = std::move(card); }
    const std::shared_ptr<const Domain::PlayableFighter::IFighter>& IFighter() const noexcept {
        return m_fighter;
    }
    void SetIFighter(std::shared_ptr<const Domain::PlayableFighter::IFighter> fighter) {
        m_fighter = std::move(fighter);
    }

private:
    std::shared_ptr<const Domain::Card::ICard> m_card;
    std::shared_ptr<const Domain::PlayableFighter::IFighter> m_fighter;
};

// A master card with its fighter, whether or not the player owns a copy.
class GetDefaultDetailUseCase final : public UseCase<GetDetailUseCaseOutput, Domain::Card::CardId> {
public:
    // Both repositories are held by reference and not owned: they must outlive the use case and
    // each task it has started.
    GetDefaultDetailUseCase(Domain::Card::IRepository& cardRepository,
                            Domain::PlayableFighter::IRepository& fighterRepository)
        : m_cardRepository(cardRepository), m_fighterRepository(fighterRepository) {}

protected:
    // The id is taken by value, so the coroutine has its own copy while it waits.
    Platform::Task<Answer> ExecuteImpl(Domain::Card::CardId id) override;

private:
    Domain::Card::IRepository& m_cardRepository;
    Domain::PlayableFighter::IRepository& m_fighterRepository;
};

}  // namespace VRDA::UseCase::Card

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Card::GetDefaultDetailUseCase::InstanceResult,
    ::VRDA::UseCase::Card::GetDefaultDetailUseCase::InstanceProtocol>;
