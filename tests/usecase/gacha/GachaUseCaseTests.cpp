/*
 * Checks three gacha use cases against mocked repositories: the top screen, a draw and a select
 * ticket exchange. Each test scripts the repository answers, runs the use case on the test's main
 * thread and compares the output with the objects the mocks gave out. Two rules run through them:
 * a failed main step is the answer, while a failed read after a completed draw or exchange only
 * leaves its part of the output empty. Held answers keep a read open, so a test can see what was
 * started before anything came back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/gacha/IGachaQuantityOfStock.h"
#include "domain/item/ItemGroup.h"
#include "domain/system/Protocol.h"
#include "tests/support/fakes/gacha/MockGachaRepository.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/possessionitem/MockPossessionItemRepository.h"
#include "tests/usecase/mycard/CollectionFixtures.h"
#include "usecase/gacha/GachaUseCases.h"

namespace VRDA::Tests::UseCase::Collection {
namespace {

using Domain::Gacha::GachaId;
using ::testing::_;
using ::testing::Return;
using ::testing::StrictMock;
namespace G = VRDA::UseCase::Gacha;
using GachaPtr = std::shared_ptr<const Domain::Gacha::IGacha>;

// Only the id varies. Each call makes a new object, and shared pointers compare by address, so two
// calls with the same id do not give equal results.
GachaPtr MakeGacha(std::int32_t id) {
    return Domain::Gacha::GachaFactory::CreateCrystalGacha(
        GachaId(id), Domain::Gacha::GachaGroupId(1), Domain::Gacha::GachaName("g"),
        Domain::Gacha::GachaPrice(300), Domain::Gacha::GachaNumberOfDraw(10),
        Domain::Gacha::GachaQuantityOfStockFactory::CreateLimitedQuantity(1), false, false,
        Domain::Gacha::PopMessage(""));
}

std::shared_ptr<const Domain::Gacha::IGachaGroup> MakeGroup(std::int32_t id) {
    return Domain::Gacha::GachaGroupFactory::Create(
        Domain::Gacha::GachaGroupId(id), Domain::Gacha::Title("t"), Domain::Gacha::Body("b"),
        Domain::Gacha::Category::Normal, {GachaId(id)},
        Domain::Gacha::StartAt(Platform::DateTime(2019, 1, 1)),
        Domain::Gacha::EndAt(Platform::DateTime(2020, 1, 1)), Domain::Gacha::StepUp(0),
        Domain::ResourceCode("c"), Domain::ResourceCode("g"));
}

struct GachaUseCaseTest : CollectionTest {
    // Strict mocks turn a call without an expectation into a failure. That is how these tests
    // prove that something is not called, with no explicit zero-times expectation.
    StrictMock<Support::MockGachaRepository> gacha;
    StrictMock<Support::MockPlayerRepository> players;
    StrictMock<Support::MockPossessionItemRepository> items;
    PlayerPtr header = MakeHeader(40, 60);
};

// Puts gachas 50 and 51 under group 5 by placing them in one info entry. Every call builds new
// objects, so a test that compares them has to keep the result.
Domain::Gacha::FetchEnablesResult Offered() {
    Domain::Gacha::FetchEnablesResult::GachaGroupInfo info;
    info.SetGachaGroup(MakeGroup(5));
    info.SetGachas({MakeGacha(50), MakeGacha(51)});
    Domain::Gacha::FetchEnablesResult result;
    result.SetGachaGroups({info});
    return result;
}

TEST_F(GachaUseCaseTest, TheTopScreenIsTheBalanceTheGroupsAndTheTickets) {
    const auto ticket = MakeItem(70, 2);
    Domain::PossessionItem::FindByGroupResult held;
    held.SetItems({ticket});
    Domain::Gacha::GetTicketsResult tickets;
    tickets.SetTickets(
        {Domain::Gacha::Ticket(ticket, GachaId(50), Domain::Gacha::GachaGroupId(5), std::nullopt)});
    // Kept in a variable because the checks below compare with the very group and gachas the mock
    // returned.
    const auto offered = Offered();
    EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Ok(header)));
    EXPECT_CALL(gacha, FetchEnables()).WillOnce(Return(Answers::Ok(offered)));
    EXPECT_CALL(items, FindByGroup(Domain::Item::ItemGroup::Ticket)).WillOnce(Return(Answers::Ok(held)));
    // The argument has to equal the list that the ticket group lookup returned, which ties the
    // second step to the result of the first.
    EXPECT_CALL(gacha, GetTickets(std::vector<ItemPtr>{ticket})).WillOnce(Return(Answers::Ok(tickets)));

    G::FetchGachaInfosUseCase useCase(players, gacha, items);
    const auto output = ValueOf(main.Await(useCase.Execute(Domain::System::Protocol::Void())));
    EXPECT_EQ(output.Crystal(), header->Crystal());
    // ASSERT rather than EXPECT, because the next lines index the list and must not run when it is
    // empty.
    ASSERT_EQ(output.GachaInfos().size(), 1U);
    EXPECT_EQ(output.GachaInfos()[0].first, offered.GachaGroups()[0].GachaGroup());
    EXPECT_EQ(output.GachaInfos()[0].second, offered.GachaGroups()[0].Gachas());
    ASSERT_EQ(output.Tickets().size(), 1U);
    EXPECT_EQ(output.Tickets()[0].Item(), ticket);
}

// Fixes which error is reported when several reads fail. With all three failing, code 1 from the
// header wins; with gachas and items failing, code 2; with items alone, code 3. The header is held
// back and answers last, so its win in the first case cannot come from arriving first.
TEST_F(GachaUseCaseTest, TheTopScreensHeaderFailureWinsThenTheGachasThenTheTickets) {
    struct Case {
        // True means that this read fails; expected is the code that has to come out.
        bool header, gachas, items;
        std::int32_t expected;
    };
    for (const auto& c :
         {Case{true, true, true, 1}, Case{false, true, true, 2}, Case{false, false, true, 3}}) {
        SCOPED_TRACE(c.expected);
        Answers::Held<PlayerPtr> read;
        // Each turn sets new expectations on the same mocks. The newest matching one is tried
        // first, so the used-up ones from earlier turns do not get in the way.
        EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(read.Task()));
        EXPECT_CALL(gacha, FetchEnables())
            .WillOnce(Return(c.gachas ? Answers::Fail<Domain::Gacha::FetchEnablesResult>(Code(2))
                                      : Answers::Ok(Offered())));
        // The tickets are not asked for when the held items cannot be read.
        EXPECT_CALL(items, FindByGroup(_))
            .WillOnce(Return(Answers::Fail<Domain::PossessionItem::FindByGroupResult>(Code(3))));
        G::FetchGachaInfosUseCase useCase(players, gacha, items);
        const auto task = useCase.Execute(Domain::System::Protocol::Void());
        main.RunPending();
        // The other reads may have failed by now, yet the task has to wait for the header before
        // it can choose the error.
        EXPECT_FALSE(task.IsCompleted());
        c.header ? read.Fail(Code(1)) : read.Succeed(header);
        ExpectFailure(main.Await(task), Code(c.expected));
    }
}

// Ten cards with ids 100 to 109, of which 103 and 107 are new. The uneven pattern shows up any
// reordering or any flag attached to the wrong card.
Domain::Gacha::DrawResult TenCards() {
    std::vector<Domain::Gacha::DrawResult::CardInfo> cards;
    for (std::int32_t i = 0; i < 10; ++i) {
        Domain::Gacha::DrawResult::CardInfo card;
        card.SetCard(MakeMaster(100 + i));
        card.SetIsNew(i == 3 || i == 7);
        cards.push_back(std::move(card));
    }
    Domain::Gacha::DrawResult result;
    result.SetCards(std::move(cards));
    result.SetRewards({MakeItem(80, 1)});
    result.SetIsOverflow(true);
    return result;
}

TEST_F(GachaUseCaseTest, ADrawAnswersTheCardsInTheServersOrderWithTheStockAndBalanceReadTogetherAfterIt) {
    const std::vector<GachaPtr> refreshed{MakeGacha(50)};
    Domain::Gacha::FindGachaGroupByGachaIdResult category;
    category.SetGachas(refreshed);
    Answers::Held<Domain::Gacha::FindGachaGroupByGachaIdResult> stock;
    Answers::Held<PlayerPtr> balance;
    EXPECT_CALL(gacha, Draw(GachaId(50))).WillOnce(Return(Answers::Ok(TenCards())));
    EXPECT_CALL(gacha, FindGachaGroupByGachaId(GachaId(50))).WillOnce(Return(stock.Task()));
    EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(balance.Task()));

    G::DrawUseCase useCase(gacha, players);
    const auto task = useCase.Execute(*G::DrawProtocol::Create(50));
    main.RunPending();
    // Both reads are out before either answers.
    EXPECT_TRUE(::testing::Mock::VerifyAndClearExpectations(&gacha));
    EXPECT_TRUE(::testing::Mock::VerifyAndClearExpectations(&players));
    // Answered in the opposite order to their declaration; each result still has to land in its
    // own output field.
    balance.Succeed(header);
    stock.Succeed(category);
    const auto output = ValueOf(main.Await(task));
    ASSERT_EQ(output.CardInfos().size(), 10U);
    for (std::int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(output.CardInfos()[i].first->Id(), Domain::Card::CardId(100 + i));
        EXPECT_EQ(output.CardInfos()[i].second, i == 3 || i == 7);
    }
    EXPECT_EQ(output.Items().size(), 1U);
    EXPECT_TRUE(output.IsOverflow());
    EXPECT_EQ(output.Gachas(), refreshed);
    EXPECT_EQ(output.Crystal(), header->Crystal());
}

// The draw has already happened when the two reads fail, so the output is a success with the ten
// cards, no gachas and a null crystal. Draw is expected once for this id, so a retry would fail
// the test.
TEST_F(GachaUseCaseTest, ADrawStandsWhenTheReadsAfterItFailAndIsNotRepeated) {
    EXPECT_CALL(gacha, Draw(GachaId(50))).WillOnce(Return(Answers::Ok(TenCards())));
    EXPECT_CALL(gacha, FindGachaGroupByGachaId(_))
        .WillOnce(Return(Answers::Fail<Domain::Gacha::FindGachaGroupByGachaIdResult>(Code(10000500))));
    EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Fail<PlayerPtr>(Code(10000501))));
    G::DrawUseCase useCase(gacha, players);
    const auto output = ValueOf(main.Await(useCase.Execute(*G::DrawProtocol::Create(50))));
    EXPECT_EQ(output.CardInfos().size(), 10U);
    EXPECT_FALSE(output.Gachas().has_value());
    EXPECT_EQ(output.Crystal(), nullptr);

    // A draw the server refuses is the answer, and nothing is read after it.
    EXPECT_CALL(gacha, Draw(GachaId(0)))
        .WillOnce(Return(Answers::Fail<Domain::Gacha::DrawResult>(Code(21004001))));
    // The read expectations above are used up, so a read after the refused draw would exceed them
    // and fail.
    ExpectFailure(main.Await(useCase.Execute(*G::DrawProtocol::Create(0))), Code(21004001));
}

TEST_F(GachaUseCaseTest, ASelectTicketIsExchangedForTheChosenCardAndStandsWithoutTheBalance) {
    Domain::Gacha::PlaySelectTicketResult exchange;
    exchange.SetCard(MakeMaster(300));
    exchange.SetIsNew(true);
    exchange.SetIsOverFlow(true);
    // Repeats because the same exchange is run twice below, once with a readable balance and once
    // without.
    EXPECT_CALL(gacha, PlaySelectTicket(Domain::Item::ItemId(71), Domain::Card::CardId(300)))
        .WillRepeatedly(Return(Answers::Ok(exchange)));
    // The answers are used in order: the first run gets the header, the second the failure. A
    // third read would fail the test, which covers the refused exchange at the end.
    EXPECT_CALL(players, GetHeaderInfoRefresh())
        .WillOnce(Return(Answers::Ok(header)))
        .WillOnce(Return(Answers::Fail<PlayerPtr>(Code(10000500))));
    G::PlaySelectTicketUseCase useCase(gacha, players);
    const auto protocol = G::PlaySelectTicketProtocol::Create(71, 300);

    const auto output = ValueOf(main.Await(useCase.Execute(*protocol)));
    EXPECT_EQ(output.Card(), exchange.Card());
    EXPECT_TRUE(output.IsNew());
    EXPECT_TRUE(output.IsOverflow());
    EXPECT_EQ(output.Crystal(), header->Crystal());

    const auto unread = ValueOf(main.Await(useCase.Execute(*protocol)));
    EXPECT_EQ(unread.Card(), exchange.Card());
    EXPECT_EQ(unread.Crystal(), nullptr);

    EXPECT_CALL(gacha, PlaySelectTicket(Domain::Item::ItemId(0), Domain::Card::CardId(0)))
        .WillOnce(Return(Answers::Fail<Domain::Gacha::PlaySelectTicketResult>(Code(21004002))));
    ExpectFailure(main.Await(useCase.Execute(*G::PlaySelectTicketProtocol::Create(0, 0))), Code(21004002));
}

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
