#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/card/IRepository.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/IRepository.h"
#include "domain/system/Protocol.h"
#include "domain/user/CardCapacity.h"
#include "domain/user/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/mycard/GetDetailUseCase.h"

namespace VRDA::UseCase::MyCard {

class FetchCardsUseCaseOutput {
public:
    using CardInfo = OwnedCardWithMaster;

    // In the order of the owned cards; a card whose master card is unknown is left out.
    const std::vector<CardInfo>& CardInfos() const noexcept { return m_cardInfos; }
    void SetCardInfos(std::vector<CardInfo> infos) { m_cardInfos = std::move(infos); }
    // How many cards the player may hold.
    Domain::User::CardCapacity CardCapacity() const noexcept { return m_cardCapacity; }
    void SetCardCapacity(Domain::User::CardCapacity capacity) noexcept { m_cardCapacity = capacity; }

private:
    std::vector<CardInfo> m_cardInfos;
    Domain::User::CardCapacity m_cardCapacity{0};
};

// The player's cards with their master cards, and the card capacity.
class FetchCardsUseCase final
    : public UseCase<FetchCardsUseCaseOutput, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    FetchCardsUseCase(Domain::Card::IRepository& cardRepository,
                      Domain::MyCard::IRepository& myCardRepository,
                      Domain::User::IRepository& userRepository)
        : m_cardRepository(cardRepository),
          m_myCardRepository(myCardRepository),
          m_userRepository(userRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid> input) override;

private:
    Domain::Card::IRepository& m_cardRepository;
    Domain::MyCard::IRepository& m_myCardRepository;
    Domain::User::IRepository& m_userRepository;
};

}  // namespace VRDA::UseCase::MyCard

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::FetchCardsUseCase::InstanceResult,
                                               ::VRDA::UseCase::MyCard::FetchCardsUseCase::InstanceProtocol>;
