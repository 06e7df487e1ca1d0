/*
 * Sells owned cards through the repository, and separately quotes what a sale would bring without
 * selling. The sale stops on a repository failure; otherwise it copies the holdings before and
 * after and the overflow flag into the output. It then reads the owned and master cards and joins
 * them by id, so the caller gets the new card list with the payout. The quote is one repository
 * call whose two holdings are copied out.
 */
#include "usecase/mycard/SellCardUseCase.h"

#include "domain/system/Result.h"
#include "usecase/ReadAfterCommit.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::MyCard {

using Domain::System::Result;

Platform::Task<SellCardUseCase::Answer> SellCardUseCase::ExecuteImpl(
    std::vector<Domain::MyCard::CardId> ids) {
    auto sale = m_myCardRepository.SellCards(std::move(ids));
    const auto sold = co_await sale;
    // The failure is wrapped again because the answer's success type differs from that of the
    // repository's result.
    if (const auto* failure = sold.AsFailure()) {
        co_return Result::Failure<SellCardUseCaseOutput>(*failure);
    }
    const auto& payout = sold.AsSuccess()->Result().SellCardInfo();
    SellCardUseCaseOutput::SellCardInfo sellCard;
    sellCard.SetBefore(payout.Before());
    sellCard.SetAfter(payout.After());
    sellCard.SetOverflow(payout.IsOverflow());

    // The cards are gone from here on: the card list only completes the answer.
    auto cardsRead = ReadCardsAfterSale();
    // An absent list still ends in Success below, since a failure here would tell the caller that
    // a completed sale had not happened.
    auto cards = co_await cardsRead;
    SellCardUseCaseOutput output;
    output.SetSellCard(std::move(sellCard));
    output.SetCardInfo(std::move(cards));
    co_return Result::Success(std::move(output));
}

Platform::Task<std::optional<std::vector<SellCardUseCaseOutput::MyCardInfo>>>
SellCardUseCase::ReadCardsAfterSale() {
    auto ownedRead = ReadAfterCommit(m_myCardRepository.FetchAll());
    const auto owned = co_await ownedRead;
    // Absent means unread; a player who holds no cards gets an empty vector instead.
    if (!owned) {
        co_return std::nullopt;
    }
    auto mastersRead = ReadAfterCommit(m_cardRepository.FetchAll());
    const auto masters = co_await mastersRead;
    if (!masters) {
        co_return std::nullopt;
    }
    // Master order, then owned order.
    std::vector<SellCardUseCaseOutput::MyCardInfo> pairs;
    // Masters 1 and 2 with owned cards A (master 2), B (master 1) and C (master 2) give B, A, C.
    // An owned card whose master is not in the list gets no pair.
    for (const auto& master : masters->Cards()) {
        for (const auto& card : owned->Cards()) {
            if (Required(master)->Id() == Required(card)->CardId()) {
                SellCardUseCaseOutput::MyCardInfo pair;
                pair.SetIMyCard(card);
                pair.SetICard(master);
                pairs.push_back(std::move(pair));
            }
        }
    }
    co_return pairs;
}

Platform::Task<GetSellPriceUseCase::Answer> GetSellPriceUseCase::ExecuteImpl(
    std::vector<Domain::MyCard::CardId> ids) {
    auto priceRead = m_myCardRepository.GetSellCardsPrice(std::move(ids));
    const auto price = co_await priceRead;
    if (const auto* failure = price.AsFailure()) {
        co_return Result::Failure<GetSellPriceUseCaseOutput>(*failure);
    }
    const auto& calculated = price.AsSuccess()->Result().CalculateInfo();
    GetSellPriceUseCaseOutput output;
    output.SetBefore(calculated.Before());
    output.SetAfter(calculated.After());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::MyCard

// Pairs with the extern template declarations in the header; without these definitions, code using
// the base class may fail to link.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::SellCardUseCase::InstanceResult,
                                        ::VRDA::UseCase::MyCard::SellCardUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::GetSellPriceUseCase::InstanceResult,
                                        ::VRDA::UseCase::MyCard::GetSellPriceUseCase::InstanceProtocol>;
