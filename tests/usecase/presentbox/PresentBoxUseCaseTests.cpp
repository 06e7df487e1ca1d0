/*
 * Exercises fetching the present box and receiving presents from it. Both use cases read the
 * history after their main call, but they treat a failure of that read differently: fetching fails
 * as a whole, whereas a receive has already changed the server and keeps its success, with the
 * unread parts absent. After the history, a receive also reads a refreshed header for the crystal
 * and fight star balances. The helpers build the server answers, and entries are told apart by id.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/presentbox/IPresentBox.h"
#include "domain/system/Protocol.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/presentbox/MockPresentBoxRepository.h"
#include "tests/usecase/mycard/CollectionFixtures.h"
#include "usecase/presentbox/PresentBoxUseCases.h"

namespace VRDA::Tests::UseCase::Collection {
namespace {

using Domain::PresentBox::PresentBoxId;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;
namespace P = VRDA::UseCase::PresentBox;
using Receive = P::ReceivePresentBoxUseCase;
using Entry = std::shared_ptr<const Domain::PresentBox::IPresentBox<Domain::PresentBox::IPresent>>;

// Entries differ by id alone. The dates are fixed, and the entry has neither an expiry nor a
// received time.
Entry MakeEntry(std::int64_t id) {
    return Domain::PresentBox::PresentBoxFactory<>::Create(
        PresentBoxId(id), Domain::Reward::Quantity(1), nullptr, Domain::PresentBox::Description("login"),
        Domain::PresentBox::AcquiredAt(Platform::DateTime(2019, 11, 1)),
        Domain::PresentBox::ExpireAt(std::nullopt), Domain::PresentBox::ReceivedAt(std::nullopt));
}

Domain::PresentBox::PresentHistoryResult History(std::vector<Entry> entries) {
    Domain::PresentBox::PresentHistoryResult history;
    history.SetPresentBoxes(std::move(entries));
    return history;
}

// The server received entry 1 and kept entry 2 back: the possessions are full.
Domain::PresentBox::RecievePresentResult Received() {
    Domain::PresentBox::RecievePresentResult result;
    result.SetPresentBoxes({MakeEntry(2)});
    // The second reward has quantity 0. The tests still count two rewards, so the use case must
    // not drop such a row.
    result.SetPresentInfo({{Domain::Reward::Name("ticket"), Domain::Reward::Quantity(3)},
                           {Domain::Reward::Name(""), Domain::Reward::Quantity(0)}});
    result.SetIsOverDisplayable(true);
    result.SetIsOverflow(true);
    return result;
}

// Strict mocks turn a read that should not happen into a test failure, which the refused receive
// relies on.
struct PresentBoxUseCaseTest : CollectionTest {
    StrictMock<Support::MockPresentBoxRepository> box;
    StrictMock<Support::MockPlayerRepository> players;
};

TEST_F(PresentBoxUseCaseTest, TheBoxIsItsEntriesInTheServersOrderWithTheHistory) {
    Domain::PresentBox::FetchAllPresentBoxesResult waiting;
    // The ids run 5, 4, so the checks by position notice an answer sorted in ascending order.
    waiting.SetPresentBoxes({MakeEntry(5), MakeEntry(4)});
    waiting.SetIsOverDisplayable(true);
    {
        InSequence order;
        EXPECT_CALL(box, FetchAllPresentBoxes()).WillOnce(Return(Answers::Ok(waiting)));
        EXPECT_CALL(box, GetHistoryList()).WillOnce(Return(Answers::Ok(History({MakeEntry(1)}))));
    }
    P::FetchPresentBoxesUseCase useCase(box);
    const auto infos = ValueOf(main.Await(useCase.Execute(Domain::System::Protocol::Void())));
    ASSERT_EQ(infos.PresentBoxs().size(), 2U);
    EXPECT_EQ(infos.PresentBoxs()[0].Box()->Id(), PresentBoxId(5));
    EXPECT_EQ(infos.PresentBoxs()[1].Box()->Id(), PresentBoxId(4));
    // Guards the access below: dereferencing an empty optional is undefined behaviour.
    ASSERT_TRUE(infos.History().has_value());
    EXPECT_EQ(infos.History()->at(0).Box()->Id(), PresentBoxId(1));
    EXPECT_TRUE(infos.IsOverDisplayable());

    // Nothing received here, so a history that cannot be read fails the box.
    EXPECT_CALL(box, FetchAllPresentBoxes()).WillOnce(Return(Answers::Ok(waiting)));
    EXPECT_CALL(box, GetHistoryList())
        .WillOnce(Return(Answers::Fail<Domain::PresentBox::PresentHistoryResult>(Code(10000500))));
    ExpectFailure(main.Await(useCase.Execute(Domain::System::Protocol::Void())), Code(10000500));
}

TEST_F(PresentBoxUseCaseTest, ReceivingAnswersWhatWasGrantedWhatRemainsAndTheBalancesAfterIt) {
    const auto header = MakeHeader(1, 2, 300);
    {
        InSequence order;
        EXPECT_CALL(box, RecievePresent(std::vector<PresentBoxId>{PresentBoxId(1), PresentBoxId(2)}))
            .WillOnce(Return(Answers::Ok(Received())));
        EXPECT_CALL(box, GetHistoryList()).WillOnce(Return(Answers::Ok(History({MakeEntry(1)}))));
        EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Ok(header)));
    }
    Receive useCase(box, players);
    const auto output =
        ValueOf(main.Await(useCase.Execute(*Receive::ReceivePresentBoxProtocol::Create({1, 2}))));
    // Ids 1 and 2 were requested and the server kept 2, so 2 is what remains while the history
    // read brings one entry.
    ASSERT_EQ(output.Boxs().PresentBoxs().size(), 1U);
    EXPECT_EQ(output.Boxs().PresentBoxs()[0].Box()->Id(), PresentBoxId(2));
    EXPECT_EQ(output.Boxs().History()->size(), 1U);
    // The remaining boxes carry false here although the receive result set the flag; that flag is
    // found on the output itself, checked below.
    EXPECT_FALSE(output.Boxs().IsOverDisplayable());
    ASSERT_EQ(output.RewardInfos().size(), 2U);
    EXPECT_EQ(output.RewardInfos()[0].Name().Value(), "ticket");
    EXPECT_EQ(output.RewardInfos()[0].Quantity().Value(), 3);
    EXPECT_EQ(output.RewardInfos()[1].Quantity().Value(), 0);
    EXPECT_EQ(output.Crystal(), header->Crystal());
    EXPECT_EQ(output.FightStar(), header->FightStar());
    EXPECT_TRUE(output.IsOverDisplayable());
    EXPECT_TRUE(output.IsHavingFull());
    EXPECT_FALSE(output.IsTimeOut());
}

TEST_F(PresentBoxUseCaseTest, AReceiveStandsWhenTheReadsAfterItFail) {
    // An empty id list is not refused or skipped: the request goes out with an empty vector.
    EXPECT_CALL(box, RecievePresent(std::vector<PresentBoxId>{})).WillOnce(Return(Answers::Ok(Received())));
    EXPECT_CALL(box, GetHistoryList())
        .WillOnce(Return(Answers::Fail<Domain::PresentBox::PresentHistoryResult>(Code(10000500))));
    // The balances are still read after a history that failed.
    EXPECT_CALL(players, GetHeaderInfoRefresh())
        .WillOnce(Return(
            Answers::Throw<PlayerPtr>(std::make_exception_ptr(Platform::InvalidOperationException()))));
    // One read after the receive ends in a failure result and the other in an exception; neither
    // may escape into the answer.
    Receive useCase(box, players);
    const auto output = ValueOf(main.Await(useCase.Execute(*Receive::ReceivePresentBoxProtocol::Create({}))));
    EXPECT_EQ(output.RewardInfos().size(), 2U);
    EXPECT_EQ(output.Boxs().PresentBoxs().size(), 1U);
    // An absent history means it could not be read, which differs from a history with no entries.
    // The unread balances are null pointers in the same way.
    EXPECT_FALSE(output.Boxs().History().has_value());
    EXPECT_EQ(output.Crystal(), nullptr);
    EXPECT_EQ(output.FightStar(), nullptr);
    EXPECT_TRUE(output.IsHavingFull());

    // A receive the server refuses is the answer, and nothing more is read.
    EXPECT_CALL(box, RecievePresent(std::vector<PresentBoxId>{PresentBoxId(9)}))
        .WillOnce(Return(Answers::Fail<Domain::PresentBox::RecievePresentResult>(Code(21000001))));
    // The history and header expectations are spent, so a read after the refusal would be a
    // surplus call.
    ExpectFailure(main.Await(useCase.Execute(*Receive::ReceivePresentBoxProtocol::Create({9}))),
                  Code(21000001));
}

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
