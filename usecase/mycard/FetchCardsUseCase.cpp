/*
 * Joins the player's owned cards with their master cards and adds the card capacity. The three
 * reads are awaited together, and the join starts only when all of them have succeeded, so one
 * failure leaves no partial answer. The input carries nothing and is ignored.
 */
#include "usecase/mycard/FetchCardsUseCase.h"

#include "domain/system/Result.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::MyCard {

using Domain::System::Result;
using Output = FetchCardsUseCaseOutput;

Platform::Task<FetchCardsUseCase::Answer> FetchCardsUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid> /*input*/) {
    // Started together; when all have ended the master list's failure wins, then the owned list's,
    // then the capacity's.
    auto masters = m_cardRepository.FetchAll();
    auto owned = m_myCardRepository.FetchAll();
    auto capacity = m_userRepository.GetCardCapacity();
    // The tasks stay in named variables because their results are read from them after this wait.
    auto all = Platform::Tasks::WhenAll(masters, owned, capacity);
    co_await all;

    const auto& masterList = masters.Result();
    if (const auto* failure = masterList.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    const auto& ownedList = owned.Result();
    if (const auto* failure = ownedList.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    const auto& cardCapacity = capacity.Result();
    if (const auto* failure = cardCapacity.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }

    // Owned order, then master order.
    std::vector<Output::CardInfo> infos;
    for (const auto& card : ownedList.AsSuccess()->Result().Cards()) {
        for (const auto& master : masterList.AsSuccess()->Result().Cards()) {
            // Owned cards 7 and 3 against masters 3 and 7 come out as 7, then 3. Two owned cards
            // of one master each get an entry. Every pair is compared, so 200 owned cards and 500
            // masters take 100,000 comparisons.
            if (Required(master)->Id() == Required(card)->CardId()) {
                Output::CardInfo info;
                info.SetCCard(master);
                info.SetICard(card);
                infos.push_back(std::move(info));
            }
        }
    }
    Output output;
    output.SetCardInfos(std::move(infos));
    output.SetCardCapacity(cardCapacity.AsSuccess()->Result());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::MyCard

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::FetchCardsUseCase::InstanceResult,
                                        ::VRDA::UseCase::MyCard::FetchCardsUseCase::InstanceProtocol>;
