/*
 * Checks how the possession item use cases list items, filter a group and choose between two
 * failures. The full list is passed on as the repository gives it, while the group search reads a
 * refreshed header as well, drops items not held and answers the crystal balance beside the rest.
 * A group number that is not known stops the search before either repository is called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "domain/item/ItemGroup.h"
#include "domain/system/Protocol.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/possessionitem/MockPossessionItemRepository.h"
#include "tests/usecase/mycard/CollectionFixtures.h"
#include "usecase/possessionitem/FetchPossessionItemsUseCase.h"
#include "usecase/possessionitem/FindPossessionItemsUseCase.h"

namespace VRDA::Tests::UseCase::Collection {
namespace {

using Domain::Item::ItemGroup;
using ::testing::Return;
using ::testing::StrictMock;
namespace I = VRDA::UseCase::PossessionItem;
using Find = I::FindPossessionItemsUseCase;

struct PossessionItemUseCaseTest : CollectionTest {
    StrictMock<Support::MockPlayerRepository> players;
    StrictMock<Support::MockPossessionItemRepository> items;
    ItemPtr held = MakeItem(1, 2);
    ItemPtr none = MakeItem(2, 0);
};

TEST_F(PossessionItemUseCaseTest, TheFullListKeepsItemsNotHeldAndAGroupShowsOnlyThoseHeld) {
    Domain::PossessionItem::FetchAllResult all;
    // none comes before held, so an answer sorted or filtered by mistake would differ from the
    // expected vector.
    all.SetItems({none, held});
    EXPECT_CALL(items, FetchAll()).WillOnce(Return(Answers::Ok(all)));
    I::FetchPossessionItemsUseCase fetch(items);
    EXPECT_EQ(ValueOf(main.Await(fetch.Execute(Domain::System::Protocol::Void()))).Items(),
              (std::vector<ItemPtr>{none, held}));

    Domain::PossessionItem::FindByGroupResult tickets;
    tickets.SetItems({none, held});
    const auto header = MakeHeader(3, 4);
    EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Ok(header)));
    EXPECT_CALL(items, FindByGroup(ItemGroup::Ticket)).WillOnce(Return(Answers::Ok(tickets)));
    Find find(players, items);
    // The number 7 selects ItemGroup::Ticket, as the FindByGroup expectation requires; 1 selects
    // All in the last test.
    const auto output = ValueOf(main.Await(find.Execute(*Find::FindPossessionItemsProtocol::Create(7))));
    EXPECT_EQ(output.Items(), std::vector<ItemPtr>{held});
    EXPECT_EQ(output.Crystal(), header->Crystal());
}

TEST_F(PossessionItemUseCaseTest, AnUnknownGroupIsRefusedBeforeAnyRequest) {
    Find find(players, items);
    ExpectFailure(main.Await(find.Execute(*Find::FindPossessionItemsProtocol::Create(0))),
                  ErrorCode::E99999999);
}

TEST_F(PossessionItemUseCaseTest, TheHeadersFailureWinsOverTheGroupsWhenBothFail) {
    // Leaves the header read open until the test ends it, so the group read can fail first.
    Answers::Held<PlayerPtr> header;
    EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(header.Task()));
    EXPECT_CALL(items, FindByGroup(ItemGroup::All))
        .WillOnce(Return(Answers::Fail<Domain::PossessionItem::FindByGroupResult>(Code(2))));
    Find find(players, items);
    const auto task = find.Execute(*Find::FindPossessionItemsProtocol::Create(1));
    // Lets the failed group read be processed. The task must still be open, or the answer would be
    // the group's Code(2).
    main.RunPending();
    EXPECT_FALSE(task.IsCompleted()) << "both reads end before the answer";
    header.Fail(Code(1));
    ExpectFailure(main.Await(task), Code(1));
}

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
