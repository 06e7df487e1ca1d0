#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/card/IRepository.h"
#include "domain/mycard/CardId.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/IRepository.h"
#include "domain/mycard/PriceInfo.h"
#include "domain/system/IProtocol.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::MyCard {

// Owned card ids take any number, so the conversion always succeeds.
using CardIdsProtocol = Domain::System::IProtocol<std::vector<Domain::MyCard::CardId>>;

class SellCardUseCaseOutput {
public:
    class SellCardInfo {
    public:
        // The player's fight stars and SR and SSR trophies before and after the sale.
        const std::shared_ptr<const Domain::MyCard::IPriceInfo>& Before() const noexcept { return m_before; }
        void SetBefore(std::shared_ptr<const Domain::MyCard::IPriceInfo> before) {
            m_before = std::move(before);
        }
        const std::shared_ptr<const Domain::MyCard::IPriceInfo>& After() const noexcept { return m_after; }
        void SetAfter(std::shared_ptr<const Domain::MyCard::IPriceInfo> after) { m_after = std::move(after); }
        // A payout went past what may be held.
        bool Overflow() const noexcept { return m_overflow; }
        void SetOverflow(bool overflow) noexcept { m_overflow = overflow; }

    private:
        std::shared_ptr<const Domain::MyCard::IPriceInfo> m_before;
        std::shared_ptr<const Domain::MyCard::IPriceInfo> m_after;
        bool m_overflow = false;
    };

    class MyCardInfo {
    public:
        const std::shared_ptr<const Domain::MyCard::ICard>& IMyCard() const noexcept { return m_myCard; }
        void SetIMyCard(std::shared_ptr<const Domain::MyCard::ICard> card) { m_myCard = std::move(card); }
        const std::shared_ptr<const Domain::Card::ICard>& ICard() const noexcept { return m_card; }
        void SetICard(std::shared_ptr<const Domain::Card::ICard> card) { m_card = std::move(card); }

    private:
        std::shared_ptr<const Domain::MyCard::ICard> m_myCard;
        std::shared_ptr<const Domain::Card::ICard> m_card;
    };

    const SellCardInfo& SellCard() const noexcept { return m_sellCard; }
    void SetSellCard(SellCardInfo info) { m_sellCard = std::move(info); }
    // The cards the player holds after the sale, by master card and then in owned order; absent
    // when they could not be read after the sale (which stands all the same).
    const std::optional<std::vector<MyCardInfo>>& CardInfo() const noexcept { return m_cardInfo; }
    void SetCardInfo(std::optional<std::vector<MyCardInfo>> cards) { m_cardInfo = std::move(cards); }

private:
    SellCardInfo m_sellCard;
    std::optional<std::vector<MyCardInfo>> m_cardInfo;
};

// Sells cards for fight stars and trophies. The server decides which cards may go (locked ones,
// ones set in teams, repeated ids).
class SellCardUseCase final : public UseCase<SellCardUseCaseOutput, std::vector<Domain::MyCard::CardId>> {
public:
    class SellCardProtocol {
    public:
        SellCardProtocol() = delete;
        static std::shared_ptr<const CardIdsProtocol> Create(std::vector<std::int64_t> uid) {
            return MakeSequenceProtocol<Domain::MyCard::CardId>(std::move(uid));
        }
    };

    SellCardUseCase(Domain::MyCard::IRepository& myCardRepository, Domain::Card::IRepository& cardRepository)
        : m_myCardRepository(myCardRepository), m_cardRepository(cardRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::vector<Domain::MyCard::CardId> ids) override;

private:
    Platform::Task<std::optional<std::vector<SellCardUseCaseOutput::MyCardInfo>>> ReadCardsAfterSale();

    Domain::MyCard::IRepository& m_myCardRepository;
    Domain::Card::IRepository& m_cardRepository;
};

class GetSellPriceUseCaseOutput {
public:
    // The holdings now and after selling the cards asked about.
    const std::shared_ptr<const Domain::MyCard::IPriceInfo>& Before() const noexcept { return m_before; }
    void SetBefore(std::shared_ptr<const Domain::MyCard::IPriceInfo> before) { m_before = std::move(before); }
    const std::shared_ptr<const Domain::MyCard::IPriceInfo>& After() const noexcept { return m_after; }
    void SetAfter(std::shared_ptr<const Domain::MyCard::IPriceInfo> after) { m_after = std::move(after); }

private:
    std::shared_ptr<const Domain::MyCard::IPriceInfo> m_before;
    std::shared_ptr<const Domain::MyCard::IPriceInfo> m_after;
};

// What selling cards would pay. Sells nothing.
class GetSellPriceUseCase final
    : public UseCase<GetSellPriceUseCaseOutput, std::vector<Domain::MyCard::CardId>> {
public:
    class GetSellPriceProtocol {
    public:
        GetSellPriceProtocol() = delete;
        static std::shared_ptr<const CardIdsProtocol> Create(std::vector<std::int64_t> uid) {
            return MakeSequenceProtocol<Domain::MyCard::CardId>(std::move(uid));
        }
    };

    explicit GetSellPriceUseCase(Domain::MyCard::IRepository& myCardRepository)
        : m_myCardRepository(myCardRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::vector<Domain::MyCard::CardId> ids) override;

private:
    Domain::MyCard::IRepository& m_myCardRepository;
};

}  // namespace VRDA::UseCase::MyCard

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::SellCardUseCase::InstanceResult,
                                               ::VRDA::UseCase::MyCard::SellCardUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::MyCard::GetSellPriceUseCase::InstanceResult,
    ::VRDA::UseCase::MyCard::GetSellPriceUseCase::InstanceProtocol>;
