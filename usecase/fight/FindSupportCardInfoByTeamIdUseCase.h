#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/card/IRepository.h"
#include "domain/fight/IRepository.h"
#include "domain/fight/SupportUpRatio.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/IRepository.h"
#include "domain/team/TeamNumber.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::Fight {

class FindSupportCardInfoByTeamIdUseCaseOutput {
public:
    // One ratio per support card that has a support effect.
    const std::vector<Domain::Fight::SupportUpRatio>& SupportUpRatios() const noexcept {
        return m_supportUpRatios;
    }
    void SetSupportUpRatios(std::vector<Domain::Fight::SupportUpRatio> value) {
        m_supportUpRatios = std::move(value);
    }
    // The master cards of the support cards, each card id once.
    const std::vector<std::shared_ptr<const Domain::Card::ICard>>& Cards() const noexcept { return m_cards; }
    void SetCards(std::vector<std::shared_ptr<const Domain::Card::ICard>> value) {
        m_cards = std::move(value);
    }
    const std::vector<std::shared_ptr<const Domain::MyCard::ICard>>& MyCards() const noexcept {
        return m_myCards;
    }
    void SetMyCards(std::vector<std::shared_ptr<const Domain::MyCard::ICard>> value) {
        m_myCards = std::move(value);
    }

private:
    std::vector<Domain::Fight::SupportUpRatio> m_supportUpRatios;
    std::vector<std::shared_ptr<const Domain::Card::ICard>> m_cards;
    std::vector<std::shared_ptr<const Domain::MyCard::ICard>> m_myCards;
};

// The support cards of a team with what they add to it.
class FindSupportCardInfoByTeamIdUseCase final
    : public UseCase<FindSupportCardInfoByTeamIdUseCaseOutput, Domain::Team::TeamNumber> {
public:
    struct FindSupportCardInfoByTeamIdProtocol {
        // A team number outside 1 to 4 is refused when the use case converts the protocol.
        static ValueProtocol<Domain::Team::TeamNumber, std::int32_t> Create(std::int32_t teamNum) {
            return ValueProtocol<Domain::Team::TeamNumber, std::int32_t>(teamNum);
        }
    };

    FindSupportCardInfoByTeamIdUseCase(Domain::Fight::IRepository& fightRepository,
                                       Domain::Card::IRepository& cardRepository,
                                       Domain::MyCard::IRepository& myCardRepository)
        : m_fightRepository(fightRepository),
          m_cardRepository(cardRepository),
          m_myCardRepository(myCardRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Team::TeamNumber teamNumber) override;

private:
    Domain::Fight::IRepository& m_fightRepository;
    Domain::Card::IRepository& m_cardRepository;
    Domain::MyCard::IRepository& m_myCardRepository;
};

}  // namespace VRDA::UseCase::Fight

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Fight::FindSupportCardInfoByTeamIdUseCase::InstanceResult,
    ::VRDA::UseCase::Fight::FindSupportCardInfoByTeamIdUseCase::InstanceProtocol>;
