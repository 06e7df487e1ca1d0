/*
 * Checks how the present box facade lists waiting and received presents, and what it answers after
 * a receive. The present box and player repositories are mocked, while item images and card
 * thumbnails come from rows inserted in SetUp. Listing combines the box with the separately read
 * history; a receive combines its own result with that history and with the player's balances.
 * Gifts are mocks whose kind and resource code decide the thumbnail, so a gift that cannot be
 * resolved faults the whole task.
 */
#include "infrastructure/api/PresentBoxApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "domain/crystal/CrystalFactory.h"
#include "domain/fightstar/FightStarFactory.h"
#include "domain/system/NonLimit.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/card/MockCard.h"
#include "tests/support/fakes/item/MockItem.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/presentbox/MockPresentBoxRepository.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Box = Domain::PresentBox;
using Data::Mypage::CautionData;
using Data::PresentBox::PresentThumbnailData;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::ReturnRef;
using Tests::Support::Api::StandIn;
using EntryPtr = std::shared_ptr<const Box::IPresentBox<Box::IPresent>>;
using Caution = CautionData::Caution;

// Gifts answer their name and code by reference: each lives with its mock.
template <class Mock, class Name>
struct Gift {
    Gift(Name giftName, Domain::ResourceCode giftCode)
        : name(std::move(giftName)), code(std::move(giftCode)) {}

    // The mock's actions return references to these two members, so they must live exactly as long
    // as the mock does.
    Name name;
    Domain::ResourceCode code;
    NiceMock<Mock> mock;
};

std::shared_ptr<const Box::IPresent> Item(std::string code) {
    auto gift = std::make_shared<Gift<Tests::Support::MockItem, Domain::Item::Name>>(
        Domain::Item::Name("item " + code), Domain::ResourceCode(code));
    ON_CALL(gift->mock, Name()).WillByDefault(ReturnRef(gift->name));
    ON_CALL(gift->mock, ResourceCode()).WillByDefault(ReturnRef(gift->code));
    // The aliasing constructor yields a pointer to the mock that shares ownership of the whole
    // gift, keeping the name and code alive for as long as an entry holds the present.
    return std::shared_ptr<const Box::IPresent>(gift, &gift->mock);
}

std::shared_ptr<const Box::IPresent> Card(std::string code) {
    auto gift = std::make_shared<Gift<Tests::Support::MockCard, Domain::Card::Name>>(
        Domain::Card::Name("card " + code), Domain::ResourceCode(code));
    // The action refers to the member without owning the gift; capturing the shared pointer here
    // would make the gift own itself and never be freed.
    ON_CALL(gift->mock, Name()).WillByDefault(ReturnRef(gift->name));
    ON_CALL(gift->mock, ResourceCode()).WillByDefault(ReturnRef(gift->code));
    return std::shared_ptr<const Box::IPresent>(gift, &gift->mock);
}

const Platform::DateTime Acquired(2019, 10, 20, 9, 0, 0);

// The id doubles as the quantity and appears in the description, so Entry(3, ...) is three of its
// gift, described as "gift 3". Without a receive time the entry counts as waiting.
EntryPtr Entry(std::int64_t id, std::shared_ptr<const Box::IPresent> gift,
               std::optional<Platform::DateTime> expireAt = std::nullopt,
               std::optional<Platform::DateTime> receivedAt = std::nullopt) {
    return Box::PresentBoxFactory<>::Create(
        Box::PresentBoxId(id), Domain::Reward::Quantity(static_cast<int>(id)), std::move(gift),
        Box::Description("gift " + std::to_string(id)), Box::AcquiredAt(Acquired), Box::ExpireAt(expireAt),
        Box::ReceivedAt(receivedAt));
}

template <class List>
std::vector<std::int64_t> Ids(const List& list) {
    std::vector<std::int64_t> ids;
    for (const auto& entry : list) {
        ids.push_back(entry->ID());
    }
    return ids;
}

class PresentBoxApiTest : public Tests::Support::Api::FacadeTest {
protected:
    void SetUp() override {
        // The awakened row of card_101 is inserted before the unawakened one, so a lookup that
        // took the first match instead of checking the stage would return icon_101_awake.
        OpenData({},
                 "INSERT INTO m_item_image (resource_code, image) VALUES ('ticket', 'icon_ticket');"
                 "INSERT INTO m_card_thumbnail_image (resource_code, awakening, thumbnail, icon, "
                 "transparent_image, ssr_mypage_image, ssr_still_image) VALUES "
                 "('card_101', 1, '', 'icon_101_awake', '', '', ''), "
                 "('card_101', 0, '', 'icon_101', '', '', '');");
        // The getters return references to the fixture's own pointers, so these members have to
        // stay in place while the player is in use.
        ON_CALL(*player, Crystal()).WillByDefault(ReturnRef(crystal));
        ON_CALL(*player, FightStar()).WillByDefault(ReturnRef(fightStar));
        ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([this] {
            return Answers::Ok(std::shared_ptr<const Domain::Player::IPlayer>(player));
        });
    }

    // Sets what both reads answer from now on, each action holding its own copy of the result. The
    // two lists are passed on unfiltered, so a test can put a received entry in the box or an
    // unreceived one in the history.
    void Holding(Box::Entries waiting, Box::Entries history, bool overDisplayable = false) {
        Box::FetchAllPresentBoxesResult box;
        box.SetPresentBoxes(std::move(waiting));
        box.SetIsOverDisplayable(overDisplayable);
        Box::PresentHistoryResult received;
        received.SetPresentBoxes(std::move(history));
        ON_CALL(repository, FetchAllPresentBoxes()).WillByDefault([box] { return Answers::Ok(box); });
        ON_CALL(repository, GetHistoryList()).WillByDefault([received] { return Answers::Ok(received); });
    }

    // The first quantity is the paid one and the second the free one, as the receive test reads
    // them back as 30 paid and 70 free. Unequal amounts make a swap visible.
    std::shared_ptr<const Domain::Crystal::ICrystal> crystal =
        Domain::Crystal::CrystalFactory::Create(Domain::Crystal::Quantity(30), Domain::Crystal::Quantity(70));
    std::shared_ptr<const Domain::FightStar::IFightStar> fightStar =
        Domain::FightStar::FightStarFactory::Create(Domain::FightStar::Quantity(12));
    std::shared_ptr<NiceMock<Tests::Support::MockPlayer>> player =
        std::make_shared<NiceMock<Tests::Support::MockPlayer>>();
    NiceMock<Tests::Support::MockPlayerRepository> players;
    NiceMock<Tests::Support::MockPresentBoxRepository> repository;
    StandIn<Domain::Player::IRepository> playerStandIn{"PlayerRepository", players};
    StandIn<Box::IRepository> boxStandIn{"PresentBoxRepository", repository};
};

TEST_F(PresentBoxApiTest, TheBoxListsWhatWaitsWithLimitsAndTheHistoryWithReceiveTimes) {
    // A due date equal to this value means no limit, just as an absent date does; a date one
    // minute earlier is already a real limit.
    const auto open = Domain::System::NonLimit::Value();
    const Platform::DateTime received(2019, 10, 30, 18, 0, 0);
    // Entry 4 sits in the box but has a receive time, and entry 6 sits in the history without one.
    // Both must be left out, leaving 1, 2 and 3 waiting and only 5 as history.
    Holding({Entry(1, Item("ticket")), Entry(2, Card("card_101"), open),
             Entry(3, Item("ticket"), open.AddMinutes(-1)), Entry(4, Item("ticket"), std::nullopt, received)},
            {Entry(5, Card("card_101"), std::nullopt, received), Entry(6, Item("ticket"))}, true);

    const auto response = Await(PresentBoxApi().GetPresentBoxInfo());
    ASSERT_TRUE(response.IsSuccess());
    const auto& info = *response.Data();
    EXPECT_EQ(Ids(info.PresentList()), (std::vector<std::int64_t>{1, 2, 3}));
    using Row = std::tuple<PresentThumbnailData::ItemType, std::string, std::string, bool>;
    std::vector<Row> rows;
    for (const auto& present : info.PresentList()) {
        rows.emplace_back(present->ThumbnailData()->Type(), present->ThumbnailData()->ResourceID(),
                          present->ItemName(), present->ExistsLimitDate());
    }
    EXPECT_EQ(rows,
              (std::vector<Row>{{PresentThumbnailData::ItemType::Item, "icon_ticket", "item ticket", false},
                                {PresentThumbnailData::ItemType::Card, "icon_101", "card card_101", false},
                                {PresentThumbnailData::ItemType::Item, "icon_ticket", "item ticket", true}}));
    EXPECT_EQ(info.PresentList()[2]->LimitDate(), open.AddMinutes(-1));
    EXPECT_EQ(info.PresentList()[0]->ItemDescript(), "gift 1");
    EXPECT_EQ(info.PresentList()[0]->AcquiredDate(), Acquired);

    EXPECT_EQ(Ids(info.HistoryList()), (std::vector<std::int64_t>{5}));
    // For history the acquired date carries the time of receipt, not the date on which the present
    // arrived.
    EXPECT_EQ(info.HistoryList()[0]->AcquiredDate(), received);
    // The over-displayable flag of the box raises only the general overflow; the limit overflow
    // stays off even then.
    EXPECT_TRUE(info.IsPresentOverflow());
    EXPECT_FALSE(info.IsLimitPresentOverflow());
}

TEST_F(PresentBoxApiTest, AGiftWithoutItsIconOrOfNoKnownKindFaultsTheTask) {
    const std::vector<std::pair<const char*, std::shared_ptr<const Box::IPresent>>> cases{
        {"no gift", nullptr},
        {"an item without its image row", Item("unknown")},
        {"a card without its unawakened thumbnail", Card("card_999")},
    };
    for (const auto& [name, gift] : cases) {
        SCOPED_TRACE(name);
        // The bad gift follows a good one, showing that a single unresolved present faults the
        // whole list instead of being skipped.
        Holding({Entry(1, Item("ticket")), Entry(2, gift)}, {});
        EXPECT_TRUE(AwaitFault(PresentBoxApi().GetPresentBoxInfo()));
    }
}

TEST_F(PresentBoxApiTest, AReceiveAnswersTheBoxAfterItTheBalancesTheBadgeAndTheCautions) {
    // The box read is scripted empty, so the presents expected after a receive can come only from
    // the receive result, whereas entry 9 can come only from the history read.
    Holding({}, {Entry(9, Item("ticket"), std::nullopt, Platform::DateTime(2019, 10, 31, 7, 0, 0))});
    // The two flags are independent and every combination is tried. When both are set, the expired
    // caution comes before the full one.
    const std::vector<std::tuple<bool, bool, std::vector<Caution>>> cases{
        {true, true, {Caution::Expired, Caution::HavingFull}},
        {false, true, {Caution::HavingFull}},
        {true, false, {Caution::Expired}},
        {false, false, {}},
    };
    for (const auto& [timeOut, full, cautions] : cases) {
        SCOPED_TRACE(testing::Message() << "time-out " << timeOut << ", full " << full);
        Box::RecievePresentResult result;
        result.SetPresentBoxes({Entry(2, Item("ticket")), Entry(3, Card("card_101"))});
        result.SetPresentInfo({{Domain::Reward::Name("ticket"), Domain::Reward::Quantity(3)}});
        result.SetIsOverDisplayable(true);
        result.SetIsTimeOut(timeOut);
        result.SetIsOverflow(full);
        // The ids must be passed on in the order given, 7 before 1. Each pass adds a new
        // expectation, and gmock tries the newest first, so the one already used up by the
        // previous pass is not matched again.
        EXPECT_CALL(repository, RecievePresent(std::vector<Box::PresentBoxId>{Box::PresentBoxId(7),
                                                                              Box::PresentBoxId(1)}))
            .WillOnce(Return(Answers::Ok(result)));

        const auto response = Await(PresentBoxApi().RecievePresent({7, 1}));
        ASSERT_TRUE(response.IsSuccess());
        const auto& data = *response.Data();
        EXPECT_EQ(data.CautionList(), cautions);
        EXPECT_EQ(data.RecievedItems(),
                  (std::vector<Data::PresentBox::ResultData::RecievedItem>{{"ticket", 3}}));
        EXPECT_EQ(Ids(data.PresentList()), (std::vector<std::int64_t>{2, 3}));
        // The badge counts the entries left, 2, and not their quantities, which would add up to 5.
        EXPECT_EQ(data.PresentBadgeCount(), 2);
        EXPECT_EQ(Ids(data.HistoryList()), (std::vector<std::int64_t>{9}));
        EXPECT_EQ(std::make_tuple(data.FreeCrystalQuantity(), data.PaidCrystalQuantity(), data.FightStar()),
                  std::make_tuple(70, 30, 12));
        EXPECT_TRUE(data.IsPresentOverflow());
        EXPECT_FALSE(data.IsLimitPresentOverflow());
    }
}

TEST_F(PresentBoxApiTest, AReceiveOfNothingStillAsksTheServerAndAFailureAnswersTheErrorAlone) {
    Holding({}, {});
    // An empty request is not cut short in the facade: the repository must still be called once
    // with an empty list.
    EXPECT_CALL(repository, RecievePresent(std::vector<Box::PresentBoxId>{}))
        .WillOnce(Return(Answers::Ok(Box::RecievePresentResult())));
    const auto nothing = Await(PresentBoxApi().RecievePresent({}));
    ASSERT_TRUE(nothing.IsSuccess());
    EXPECT_TRUE(nothing.Data()->RecievedItems().empty());
    EXPECT_EQ(nothing.Data()->PresentBadgeCount(), 0);

    // This newer expectation takes precedence over the one for the empty list, which has already
    // had its single call.
    EXPECT_CALL(repository, RecievePresent(_))
        .WillOnce(
            Return(Answers::Fail<Box::RecievePresentResult>(Domain::System::Handling::Code(RetryCode))));
    const auto failed = Await(PresentBoxApi().RecievePresent({1}));
    ASSERT_FALSE(failed.IsSuccess());
    EXPECT_EQ(failed.ErrorCode(), RetryCode);
    EXPECT_EQ(failed.ErrorMessage(), std::optional<std::string>(RetryMessage));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
