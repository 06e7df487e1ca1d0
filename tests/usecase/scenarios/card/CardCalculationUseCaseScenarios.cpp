/*
 * Runs the awakening, limit break and strengthening calculations for a card on mocked
 * repositories. Each scenario prepares doubles for the cards, items and balances it needs, gives
 * every stubbed repository read an answer wrapped by StartedAnswer, awaits the use case on the
 * fake main thread and checks the assembled output. The mocks are lenient, so the number and order
 * of calls are not checked. Where a stub names exact arguments, a call with others falls to the
 * default action instead of the prepared answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/fightstar/FightStarFactory.h"
#include "domain/possessionitem/ItemFactory.h"
#include "domain/system/Result.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/card/MockCard.h"
#include "tests/support/fakes/card/MockCardRepository.h"
#include "tests/support/fakes/fightstar/MockFightStarRepository.h"
#include "tests/support/fakes/mycard/MockMyCard.h"
#include "tests/support/fakes/mycard/MockMyCardRepository.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/possessionitem/MockPossessionItemRepository.h"
#include "tests/usecase/scenarios/card/CardScenarioSupport.h"
#include "usecase/mycard/CalculateAwakeningUseCase.h"
#include "usecase/mycard/CalculateLimitbreakUseCase.h"
#include "usecase/mycard/CalculateStrengthenUseCase.h"

namespace VRDA::Test::Player::UseCase::MyCard {
namespace {

using Domain::MyCard::Awakening;
using Domain::MyCard::LimitBreakState;
using Domain::System::Result;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::ReturnRef;
namespace Support = Tests::Support;
using OwnedCard = std::shared_ptr<const Domain::MyCard::ICard>;
using MasterCard = std::shared_ptr<const Domain::Card::ICard>;
using Item = std::shared_ptr<const Domain::PossessionItem::IItem>;

// An item the scenarios only compare by identity.
Item RequiredItem() {
    return Domain::PossessionItem::ItemFactory::Create(
        Domain::Item::ItemId(0), {}, Domain::Item::Name(""), Domain::Item::Description(""),
        Domain::Item::UseEffect::None, Domain::Item::EffectValue(0), Domain::PossessionItem::Quantity(0),
        Domain::ResourceCode(""));
}

// The two ids are separate: id names one owned copy, cardId the master card it belongs to, so
// several copies can share a cardId. Other getters fall to the mock's default action unless a
// scenario stubs them.
std::shared_ptr<NiceMock<Support::MockMyCard>> OwnedDouble(std::int64_t id, std::int32_t cardId) {
    auto card = std::make_shared<NiceMock<Support::MockMyCard>>();
    ON_CALL(*card, Id()).WillByDefault(Return(Domain::MyCard::CardId(id)));
    ON_CALL(*card, CardId()).WillByDefault(Return(Domain::Card::CardId(cardId)));
    return card;
}

class CalculateAwakeningUseCaseSpec : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the main thread double and destroyed after it,
    // as members go in declaration order.
    LibraryDefaults defaults;
    Support::MainThread main;
};

TEST_F(CalculateAwakeningUseCaseSpec, カード覚醒情報を取得できる) {
    // Answered by both Awake() and GetAfterAwakeningInfo further down, so the identity check at
    // the end holds whichever of the two the use case takes it from.
    const OwnedCard awakened = std::make_shared<NiceMock<Support::MockMyCard>>();
    const auto card = OwnedDouble(1, 1);
    ON_CALL(*card, AwakeningStatus()).WillByDefault(Return(Awakening::First));
    ON_CALL(*card, Awake()).WillByDefault(Return(Result::Success(awakened)));
    // Three further copies of card 1, with own ids 2, 3 and 4, that can serve as material.
    const std::vector<OwnedCard> others{OwnedDouble(2, 1), OwnedDouble(3, 1), OwnedDouble(4, 1)};
    const MasterCard master = Support::MockCard::WithId(1);
    // The list includes the card to be awakened. Of the 4 copies only 3 may come back as material,
    // because a card is not its own material.
    std::vector<OwnedCard> owned{card};
    owned.insert(owned.end(), others.begin(), others.end());
    // The master with id 1 is joined by four blank doubles, so the use case has to pick the right
    // one from the list by its id.
    std::vector<MasterCard> masters{master};
    for (int i = 0; i < 4; ++i) {
        masters.push_back(std::make_shared<NiceMock<Support::MockCard>>());
    }
    const auto item = RequiredItem();
    Domain::MyCard::FetchByCardIdResult copies;
    copies.SetCards(owned);
    Domain::Card::FetchAllResult masterList;
    masterList.SetCards(masters);

    NiceMock<Support::MockMyCardRepository> myCards;
    NiceMock<Support::MockCardRepository> cards;
    NiceMock<Support::MockPossessionItemRepository> items;
    // The cast matters: the repository answers a pointer to const ICard, and a result holding the
    // mock's own type would be a different type.
    ON_CALL(myCards, FindById(_)).WillByDefault(Return(StartedAnswer(Result::Success(OwnedCard(card)))));
    ON_CALL(myCards, FetchByCardId(Domain::Card::CardId(1)))
        .WillByDefault(Return(StartedAnswer(Result::Success(copies))));
    ON_CALL(cards, FetchAll()).WillByDefault(Return(StartedAnswer(Result::Success(masterList))));
    // Prepared for the stage the card is at (First): the use case asks for the requirement of the
    // awakening from the current stage, not for the stage after it.
    ON_CALL(items, FindRequiresAwakeningByCard(Domain::Card::CardId(1), Awakening::First))
        .WillByDefault(Return(StartedAnswer(Result::Success(item))));
    // The calls the use case makes besides: the held quantity and the after-awakening card.
    ON_CALL(items, FindById(_)).WillByDefault(Return(StartedAnswer(Result::Success(item))));
    ON_CALL(myCards, GetAfterAwakeningInfo(_))
        .WillByDefault(Return(StartedAnswer(Result::Success(awakened))));

    VRDA::UseCase::MyCard::CalculateAwakeningUseCase usecase(myCards, cards, items);
    const auto result =
        main.Await(usecase.Execute(*VRDA::UseCase::MyCard::CalculateAwakeningProtocol::Create(1)));

    ASSERT_TRUE(result.IsSuccess());
    const auto& output = result.AsSuccess()->Result();
    ASSERT_EQ(output.MaterialCards().size(), 3U);
    // Each copy is paired with the shared master and stays in the order in which it was owned. The
    // size check above keeps the index in range.
    for (std::size_t i = 0; i < others.size(); ++i) {
        EXPECT_EQ(output.MaterialCards()[i].Card(), master);
        EXPECT_EQ(output.MaterialCards()[i].MyCard(), others[i]);
    }
    EXPECT_EQ(output.MaterialItem(), item);
    EXPECT_EQ(output.Before(), awakened);
    (void)output.HasQuantity();
}

class CalculateLimitbreakUseCaseSpec : public ::testing::Test {
protected:
    LibraryDefaults defaults;
    Support::MainThread main;
};

TEST_F(CalculateLimitbreakUseCaseSpec, カード上限突破を取得できる) {
    // Its own id is 0 while the request asks for 1. That has no effect, because the FindById stub
    // accepts any id.
    const auto before = OwnedDouble(0, 1);
    ON_CALL(*before, LimitBreakStatus()).WillByDefault(Return(LimitBreakState::First));
    const OwnedCard after = std::make_shared<NiceMock<Support::MockMyCard>>();
    // One object answers both the requirement and the held item, and the output must carry it.
    const auto item = RequiredItem();

    NiceMock<Support::MockMyCardRepository> myCards;
    NiceMock<Support::MockPossessionItemRepository> items;
    ON_CALL(myCards, FindById(_)).WillByDefault(Return(StartedAnswer(Result::Success(OwnedCard(before)))));
    ON_CALL(myCards, GetLimitBreakedById(_)).WillByDefault(Return(StartedAnswer(Result::Success(after))));
    ON_CALL(items, FetchRequiresLimitBreakByCard(_, _))
        .WillByDefault(Return(StartedAnswer(Result::Success(item))));
    // The held quantity, which the use case reads besides.
    ON_CALL(items, FindById(_)).WillByDefault(Return(StartedAnswer(Result::Success(item))));

    VRDA::UseCase::MyCard::CalculateLimitbreakUseCase usecase(myCards, items);
    const auto result =
        main.Await(usecase.Execute(*VRDA::UseCase::MyCard::CalculateLimitbreakProtocol::Create(1)));

    ASSERT_TRUE(result.IsSuccess());
    const auto& output = result.AsSuccess()->Result();
    EXPECT_EQ(output.Before(), before);
    EXPECT_EQ(output.After(), after);
    EXPECT_EQ(output.Item(), item);
    (void)output.HasItemQunatity();
}

class CalculateStrengthenUseCaseSpec : public ::testing::Test {
protected:
    LibraryDefaults defaults;
    Support::MainThread main;
};

TEST_F(CalculateStrengthenUseCaseSpec, カード強化情報を取得できる) {
    // Cards in this scenario are identified by the pair of card id and level, so only those two
    // getters are stubbed.
    const auto levelled = [](std::int32_t cardId, std::int32_t level) {
        auto card = std::make_shared<NiceMock<Support::MockMyCard>>();
        ON_CALL(*card, CardId()).WillByDefault(Return(Domain::Card::CardId(cardId)));
        ON_CALL(*card, Level()).WillByDefault(Return(Domain::MyCard::Level(level)));
        return OwnedCard(card);
    };
    Domain::MyCard::FetchForMaxRankByIdResult levels;
    // Order here is (1, 1), (1, 2), (3, 3), unlike the requirements below, which start with (3,
    // 3).
    levels.SetCards({levelled(1, 1), levelled(1, 2), levelled(3, 3)});
    using Requirement = Domain::FightStar::FetchRequiresByCardLevelResult::FightStarInfo;
    // All required amounts are 0, which sets them apart from the player's balance of 100.
    const auto star = [] {
        return Domain::FightStar::FightStarFactory::Create(Domain::FightStar::Quantity(0));
    };
    Domain::FightStar::FetchRequiresByCardLevelResult requirements;
    requirements.SetFightStarInfos({Requirement(Domain::Card::CardId(3), Domain::MyCard::Level(3), star()),
                                    Requirement(Domain::Card::CardId(1), Domain::MyCard::Level(1), star()),
                                    Requirement(Domain::Card::CardId(1), Domain::MyCard::Level(2), star())});
    // Must have exactly this type and outlive the player's calls, since ReturnRef hands out a
    // reference to the variable; a temporary would not do.
    const std::shared_ptr<const Domain::FightStar::IFightStar> fightStar =
        Domain::FightStar::FightStarFactory::Create(Domain::FightStar::Quantity(100));
    auto player = std::make_shared<NiceMock<Support::MockPlayer>>();
    ON_CALL(*player, FightStar()).WillByDefault(ReturnRef(fightStar));

    NiceMock<Support::MockMyCardRepository> myCards;
    NiceMock<Support::MockFightStarRepository> fightStars;
    NiceMock<Support::MockPlayerRepository> players;
    ON_CALL(myCards, FetchForMaxRankById(_)).WillByDefault(Return(StartedAnswer(Result::Success(levels))));
    ON_CALL(fightStars, FetchRequiresByCardLevel(_))
        .WillByDefault(Return(StartedAnswer(Result::Success(requirements))));
    ON_CALL(players, GetHeaderInfoRefresh())
        .WillByDefault(
            Return(StartedAnswer(Result::Success(std::shared_ptr<const Domain::Player::IPlayer>(player)))));

    VRDA::UseCase::MyCard::CalculateStrengthenUseCase usecase(myCards, fightStars, players);
    const auto result =
        main.Await(usecase.Execute(*VRDA::UseCase::MyCard::CalculateStrengthenProtocol::Create(1)));

    ASSERT_TRUE(result.IsSuccess());
    const auto& output = result.AsSuccess()->Result();
    ASSERT_EQ(output.CardInfos().size(), 3U);
    // Requirement order, not the order of the cards: card C comes first.
    for (std::size_t i = 0; i < 3; ++i) {
        // For i = 0 the entry is (3, 3), which sits at index 2 of the card list; a use case that
        // kept card order would put (1, 1) there and fail.
        const auto& entry = requirements.FightStarInfos()[i];
        EXPECT_EQ(output.CardInfos()[i].ICard()->CardId(), entry.CardId());
        EXPECT_EQ(output.CardInfos()[i].ICard()->Level(), entry.CardLevel());
    }
    // Comes from the refreshed header, not from a requirement, whose quantity is 0.
    EXPECT_EQ(output.IFightStar()->Quantity().Value(), 100);
}

}  // namespace
}  // namespace VRDA::Test::Player::UseCase::MyCard
