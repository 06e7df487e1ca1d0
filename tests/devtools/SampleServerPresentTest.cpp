// The present box through the client's repository: what waits, receiving, the history.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "infrastructure/db/component/RewardType.h"
#include "infrastructure/repository/GachaRepository.h"
#include "infrastructure/repository/PossessionItemRepository.h"
#include "infrastructure/repository/PresentBoxRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Domain::PresentBox::PresentBoxId;
using Infrastructure::Repository::PresentBoxRepository;

// Drives the present box through the client's repositories while server.WithState reads or changes
// the same player's holdings directly in the store. A present waits there from the player's
// creation, from AddPresent or from a draw the card box cannot take, and RecievePresent moves it
// into the holdings. Its reply carries the presents still waiting, those just taken and whether
// something did not fit. CreateAndLogIn comes first in each test, since Stored().UserHash, the key
// to the store, is read from the login it leaves behind.
class SampleServerPresentTest : public SampleServerTest {};

TEST_F(SampleServerPresentTest, ReceivedPresentsLeaveTheBoxReachThePlayerAndShowInTheHistory) {
    CreateAndLogIn();
    const auto saved = Stored();
    // Counted before anything is received, because a new player's cards are the base for the
    // comparison below.
    const auto startingCards =
        server.WithState([&](PlayerStore& store) { return store.Cards(*saved.UserHash); });
    auto& box = PresentBoxRepository::Instance();
    const auto listed = Await(box.FetchAllPresentBoxes());
    ASSERT_TRUE(listed.IsSuccess()) << listed.AsFailure()->ErrorCode().Value();
    const auto& waiting = listed.AsSuccess()->Result().PresentBoxes();
    // Stops the test here, since both entries are indexed next. The order matters too: the first
    // is the item and the second the card.
    ASSERT_EQ(waiting.size(), 2u);

    const std::vector<PresentBoxId> both{waiting[0]->Id(), waiting[1]->Id()};
    const auto received = Await(box.RecievePresent(both));
    ASSERT_TRUE(received.IsSuccess()) << received.AsFailure()->ErrorCode().Value();
    EXPECT_TRUE(received.AsSuccess()->Result().PresentBoxes().empty());
    EXPECT_EQ(received.AsSuccess()->Result().PresentInfo().size(), 2u);

    // The server now holds the item and the card, once.
    const auto [items, cards] = server.WithState([&](PlayerStore& store) {
        // Both are read inside one WithState call, so they show the same state of the store.
        return std::pair{store.Items(*saved.UserHash), store.Cards(*saved.UserHash)};
    });
    ASSERT_EQ(items.size(), 1u);
    // A single entry with just the present's quantity shows that none was held before and none was
    // added twice.
    EXPECT_EQ(items[0].second, waiting[0]->Quantity().Value());
    EXPECT_EQ(cards.size(), startingCards.size() + 1);

    // The client's own item list shows the received item.
    const auto held = Await(Infrastructure::Repository::PossessionItemRepository::Instance().FetchAll());
    ASSERT_TRUE(held.IsSuccess()) << held.AsFailure()->ErrorCode().Value();
    const auto& owned = held.AsSuccess()->Result().Items();
    // Named first: clang 14 cannot capture a structured binding.
    const auto receivedId = items[0].first;
    const auto item = std::find_if(owned.begin(), owned.end(), [receivedId](const auto& each) {
        return each->Id().Value() == receivedId;
    });
    // Must stop the test when the item is absent, because the iterator is dereferenced on the next
    // line.
    ASSERT_NE(item, owned.end());
    EXPECT_EQ((*item)->Quantity().Value(), items[0].second);

    const auto history = Await(box.GetHistoryList());
    ASSERT_TRUE(history.IsSuccess());
    EXPECT_EQ(history.AsSuccess()->Result().PresentBoxes().size(), 2u);
    EXPECT_TRUE(Await(box.FetchAllPresentBoxes()).AsSuccess()->Result().PresentBoxes().empty());

    // A present taken already cannot be taken again.
    const auto again = Await(box.RecievePresent({both[0]}));
    // Naming only a taken present fails the whole call; it is not a success with an empty result.
    // The holdings compared below must be unchanged by it.
    ASSERT_TRUE(again.IsFailure());
    EXPECT_EQ(again.AsFailure()->ErrorCode().Value(), 30000000);
    EXPECT_EQ(server.WithState([&](PlayerStore& store) { return store.Items(*saved.UserHash); }), items);
}

// The waiting list was read once per receive, so each repeat of one id granted the present again.
TEST_F(SampleServerPresentTest, APresentNamedSeveralTimesInOneReceiveIsGrantedOnce) {
    CreateAndLogIn();
    const auto saved = Stored();
    const auto startingCards =
        server.WithState([&](PlayerStore& store) { return store.Cards(*saved.UserHash); });
    auto& box = PresentBoxRepository::Instance();
    const auto listed = Await(box.FetchAllPresentBoxes());
    ASSERT_TRUE(listed.IsSuccess()) << listed.AsFailure()->ErrorCode().Value();
    const auto& waiting = listed.AsSuccess()->Result().PresentBoxes();
    ASSERT_EQ(waiting.size(), 2u);
    const PresentBoxId item = waiting[0]->Id();
    const PresentBoxId card = waiting[1]->Id();

    // The item is named three times and the card twice, interleaved, so that dropping only
    // neighbouring repeats would not be enough. Granting each mention would give three times the
    // item's quantity and two more cards.
    const auto received = Await(box.RecievePresent({item, item, card, item, card}));
    ASSERT_TRUE(received.IsSuccess()) << received.AsFailure()->ErrorCode().Value();
    EXPECT_EQ(received.AsSuccess()->Result().PresentInfo().size(), 2u);
    const auto [items, cards] = server.WithState([&](PlayerStore& store) {
        return std::pair{store.Items(*saved.UserHash), store.Cards(*saved.UserHash)};
    });
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].second, waiting[0]->Quantity().Value());
    EXPECT_EQ(cards.size(), startingCards.size() + 1);
}

// A present the player's holdings have no room for stays in the box, and the reply says they are full:
// 9,995 dumbbells and a present of 10 made 10,005 of a limit of 9,999.
TEST_F(SampleServerPresentTest, APresentPastAHoldingLimitStaysInTheBoxAndTheReplySaysTheHoldingsAreFull) {
    constexpr std::int32_t DUMBBELL = 5001;  // held up to 9,999
    CreateAndLogIn();
    const auto userId = *Stored().UserHash;
    server.WithState([&](PlayerStore& store) {
        auto player = *store.Find(userId);
        // Capacity equal to the cards already held leaves no free place, so the card present in
        // the last case cannot fit.
        player.cardCapacity = static_cast<std::int32_t>(store.Cards(userId).size());
        store.Update(player);
        // Leaves room for exactly 4 more below the limit of 9,999.
        store.AddItem(userId, DUMBBELL, 9995);
    });
    struct Case {
        std::int32_t rewardType, rewardId, quantity;
        bool received;
        std::int32_t dumbbellsAfter;
    };
    using Infrastructure::DB::Component::REWARD_CARD;
    using Infrastructure::DB::Component::REWARD_ITEM;
    // The cases share one player and build on each other, so their order counts. 10 is refused
    // whole, not cut to the 4 that fit; 4 then reaches 9,999 exactly, which is allowed; after that
    // even 1 is too many. The card is refused by the full card box and leaves the dumbbells alone.
    for (const Case c :
         {Case{REWARD_ITEM, DUMBBELL, 10, false, 9995}, Case{REWARD_ITEM, DUMBBELL, 4, true, 9999},
          Case{REWARD_ITEM, DUMBBELL, 1, false, 9999}, Case{REWARD_CARD, 202, 1, false, 9999}}) {
        SCOPED_TRACE(std::to_string(c.rewardId) + " x" + std::to_string(c.quantity));
        const Present present = server.WithState([&](PlayerStore& store) {
            // The receive below uses the id of the Present returned here, not one chosen by the
            // test.
            return store.AddPresent(userId, {0, c.rewardType, c.rewardId, c.quantity, "テスト", 0, {}});
        });
        const auto received =
            Ok(Await(PresentBoxRepository::Instance().RecievePresent({PresentBoxId(present.presentId)})));
        // A present without room still gives a successful reply, which Ok unwraps; only the
        // overflow flag and the lists tell that it was not taken.
        EXPECT_EQ(received.IsOverflow(), !c.received);
        EXPECT_EQ(received.PresentInfo().size(), c.received ? 1u : 0u);
        const auto& left = received.PresentBoxes();
        // Looked up by id because the box also holds the welcome presents and those refused in
        // earlier cases, so its size alone would say little.
        EXPECT_EQ(std::any_of(left.begin(), left.end(),
                              [&](const auto& each) { return each->Id().Value() == present.presentId; }),
                  !c.received);
        EXPECT_EQ(server.WithState([&](PlayerStore& store) { return store.ItemQuantity(userId, DUMBBELL); }),
                  c.dumbbellsAfter);
    }
}

// The sample world speaks Japanese: the welcome presents and the card a full card box sent to the
// present box carried English texts.
TEST_F(SampleServerPresentTest, ThePresentTextsOfTheSampleWorldAreJapanese) {
    CreateAndLogIn();
    const auto userId = *Stored().UserHash;
    server.WithState([&](PlayerStore& store) {
        auto player = *store.Find(userId);
        // No free place is left, so the card drawn below has to go to the present box.
        player.cardCapacity = static_cast<std::int32_t>(store.Cards(userId).size());
        store.Update(player);
        // The one ticket that the draw below spends.
        store.AddItem(userId, 1102, 1);
    });
    const auto drawn = Await(Infrastructure::Repository::GachaRepository::Instance().PlaySelectTicket(
        Domain::Item::ItemId(1102), Domain::Card::CardId(401)));
    ASSERT_TRUE(drawn.IsSuccess()) << drawn.AsFailure()->ErrorCode().Value();
    // Proves that the setup worked: without the overflow there would be no third present whose
    // text could be checked.
    ASSERT_TRUE(drawn.AsSuccess()->Result().IsOverFlow());

    const auto listed = Await(PresentBoxRepository::Instance().FetchAllPresentBoxes());
    ASSERT_TRUE(listed.IsSuccess()) << listed.AsFailure()->ErrorCode().Value();
    const auto& waiting = listed.AsSuccess()->Result().PresentBoxes();
    ASSERT_EQ(waiting.size(), 3u) << "two welcome presents and the card";
    for (const auto& present : waiting) {
        const std::string& text = present->Description().Value();
        SCOPED_TRACE(text);
        // Needed beside the next check, since none_of is true for an empty text.
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char c) {
            // Only ASCII letters are refused; digits and punctuation pass. The bytes of a
            // multibyte UTF-8 character are all 0x80 or above, so Japanese text cannot match by
            // accident.
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        })) << "a Latin letter in a present's text";
    }
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
