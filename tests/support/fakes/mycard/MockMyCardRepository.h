/*
 * Scripts the owned-card repository: lookups, upgrades, locking and selling. No collection sits
 * behind it, so selling or updating a card leaves later lookups unchanged until the test scripts
 * them otherwise. Two kinds of id run through the calls, the owned card's and the master card's,
 * and each alias is tied to one of them.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "domain/mycard/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The owned-card repository.
class MockMyCardRepository : public Domain::MyCard::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockMyCardRepository();
    ~MockMyCardRepository() override;

    using Card = std::shared_ptr<const Domain::MyCard::ICard>;
    using CardIds = std::vector<Domain::MyCard::CardId>;
    using MasterCardIds = std::vector<Domain::Card::CardId>;

    // Card arguments are shared_ptrs, so passing one to an expectation matches that same instance;
    // matching on content needs a matcher that looks at the id.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Card>>), SaveCardGraphic, (Card card), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::MyCard::FetchAllResult>>), FetchAll, (),
                (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Card>>), FindById, (Domain::MyCard::CardId id),
                (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::MyCard::FindByIdsResult>>), FindByIds,
                (CardIds ids), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::MyCard::FetchForMaxRankByIdResult>>),
                FetchForMaxRankById, (Domain::MyCard::CardId id), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Card>>), GetLimitBreakedById,
                (Domain::MyCard::CardId id), (override));
    // Looks up by master card id, unlike FindById, which takes the owned card's id. The two id
    // types keep the calls apart.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::MyCard::FetchByCardIdResult>>), FetchByCardId,
                (Domain::Card::CardId Id), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::MyCard::FetchByCardIdsResult>>),
                FetchByCardIds, (MasterCardIds Ids), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::MyCard::UpdateCardLevelResult>>),
                UpdateCardLevel, (Card card), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::MyCard::UpdateLimitBreakStatusResult>>),
                UpdateLimitBreakStatus, (Card card), (override));
    // Both ids have the same type, so swapping base and material still compiles. Give the two
    // different values in a test, such as 1 and 2, so that an expectation catches the swap.
    MOCK_METHOD(
        (Platform::Task<Domain::System::IResult<Domain::MyCard::UpdateAwakeningStatusWithCardResult>>),
        UpdateAwakeningStatusWithCard,
        (Domain::MyCard::CardId baseCardId, Domain::MyCard::CardId materialCardId), (override));
    // The item route names only the base card, so an expectation cannot check which item was used.
    MOCK_METHOD(
        (Platform::Task<Domain::System::IResult<Domain::MyCard::UpdateAwakeningStatusWithItemResult>>),
        UpdateAwakeningStatusWithItem, (Domain::MyCard::CardId baseCardId), (override));
    // One call serves both directions and carries no flag, so the card passed in is all an
    // expectation can inspect.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Card>>), LockUnlock, (Card card), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::MyCard::SellCardsResult>>), SellCards,
                (CardIds ids), (override));
    // Takes the same id list as SellCards but is scripted separately; keep the two answers
    // consistent when a test checks a quoted price against the sale.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::MyCard::GetSellCardsPriceResult>>),
                GetSellCardsPrice, (CardIds ids), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Card>>), GetAfterAwakeningInfo, (Card card),
                (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockMyCardRepository);
