/*
 * Checks that fetching the cards joins three requests: the master cards, the owned cards and the
 * card capacity. The first test follows the joined data, where an owned card finds its master card
 * by cardId and keeps its place in the owned order. The second holds one answer back to show that
 * the use case waits for all three and then picks the failure by a fixed rank.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "domain/system/Protocol.h"
#include "tests/support/fakes/card/MockCardRepository.h"
#include "tests/support/fakes/mycard/MockMyCardRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"
#include "tests/usecase/mycard/CollectionFixtures.h"
#include "usecase/mycard/FetchCardsUseCase.h"

namespace VRDA::Tests::UseCase::Collection {
namespace {

using Domain::User::CardCapacity;
using ::testing::Return;
using ::testing::StrictMock;
namespace M = VRDA::UseCase::MyCard;

struct FetchCardsTest : CollectionTest {
    // Strict mocks fail the test on a call it did not expect, so a surplus request does not pass
    // unnoticed.
    StrictMock<Support::MockCardRepository> cards;
    StrictMock<Support::MockMyCardRepository> myCards;
    StrictMock<Support::MockUserRepository> users;
};

TEST_F(FetchCardsTest, PairsEachOwnedCardWithItsMasterCardInOwnedOrder) {
    Domain::Card::FetchAllResult masters;
    masters.SetCards({MakeMaster(1), MakeMaster(2), MakeMaster(3)});
    // Card 11 points to master card 9, which is not in the list, while 10 and 13 share master card
    // 3 and nobody owns 2. That leaves 10, 12 and 13.
    Domain::MyCard::FetchAllResult owned;
    // An owned card whose master card is unknown is left out.
    owned.SetCards({MakeCard(10, 3), MakeCard(11, 9), MakeCard(12, 1), MakeCard(13, 3)});
    EXPECT_CALL(cards, FetchAll()).WillOnce(Return(Answers::Ok(masters)));
    EXPECT_CALL(myCards, FetchAll()).WillOnce(Return(Answers::Ok(owned)));
    EXPECT_CALL(users, GetCardCapacity()).WillOnce(Return(Answers::Ok(CardCapacity(200))));

    M::FetchCardsUseCase useCase(cards, myCards, users);
    const auto output = ValueOf(main.Await(useCase.Execute(Domain::System::Protocol::Void())));
    // Asserted and not just expected, because the loop below indexes three entries.
    ASSERT_EQ(output.CardInfos().size(), 3U);
    const std::int64_t ids[] = {10, 12, 13};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(output.CardInfos()[i].ICard()->Id().Value(), ids[i]);
        EXPECT_EQ(output.CardInfos()[i].CCard()->Id(), output.CardInfos()[i].ICard()->CardId());
    }
    EXPECT_EQ(output.CardCapacity(), CardCapacity(200));
}

TEST_F(FetchCardsTest, WaitsForAllThreeAndTheMasterListsFailureWinsThenTheOwnedThenTheCapacitys) {
    struct Case {
        bool masters, owned, capacity;
        std::int32_t expected;
    };
    // The flags tell which requests fail. With false, true, true the owned list's code 2 has to
    // win over the capacity's 3.
    for (const auto& c :
         {Case{true, true, true, 1}, Case{false, true, true, 2}, Case{false, false, true, 3}}) {
        SCOPED_TRACE(c.expected);
        // This answer arrives last in every row, yet in the first row its code 1 wins, so the
        // order of arrival does not decide.
        Answers::Held<Domain::Card::FetchAllResult> masters;
        EXPECT_CALL(cards, FetchAll()).WillOnce(Return(masters.Task()));
        EXPECT_CALL(myCards, FetchAll())
            .WillOnce(Return(c.owned ? Answers::Fail<Domain::MyCard::FetchAllResult>(Code(2))
                                     : Answers::Ok(Domain::MyCard::FetchAllResult())));
        EXPECT_CALL(users, GetCardCapacity())
            .WillOnce(
                Return(c.capacity ? Answers::Fail<CardCapacity>(Code(3)) : Answers::Ok(CardCapacity(1))));
        M::FetchCardsUseCase useCase(cards, myCards, users);
        const auto task = useCase.Execute(Domain::System::Protocol::Void());
        // Runs what is ready; the task must still be open, although a failure has already been
        // answered.
        main.RunPending();
        EXPECT_FALSE(task.IsCompleted());
        c.masters ? masters.Fail(Code(1)) : masters.Succeed(Domain::Card::FetchAllResult());
        ExpectFailure(main.Await(task), Code(c.expected));
    }
}

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
