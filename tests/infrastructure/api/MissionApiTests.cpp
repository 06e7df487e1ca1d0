/*
 * Checks how the mission facade turns repository results into display records: their order, icons,
 * limit dates, badge count and expiry caution. The fixture fixes the game time, opens a master
 * database with image rows and registers the mocked repository, and Listing or an expectation then
 * sets what it answers. The list call and both receive calls order missions alike, with receivable
 * ones first, then open ones, then received ones.
 */
#include "infrastructure/api/MissionApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "domain/mission/Reward.h"
#include "domain/system/NonLimit.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/mission/MockMissionRepository.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Mission = Domain::Mission;
using Data::Mission::MissionData;
using Data::Mypage::CautionData;
using Mission::Attribute;
using Mission::State;
using ::testing::NiceMock;
using ::testing::Return;
using Tests::Support::Api::StandIn;
using MissionPtr = std::shared_ptr<const Mission::IMission>;
using RewardPtr = std::shared_ptr<const Mission::Reward::IType>;

// The limits used below lie on both sides of this moment: November 4 is still to come and October
// 1 has passed.
const Platform::DateTime Now(2019, 10, 31, 12, 0, 0);

// The type can be set apart from the item shape, which lets one case below pass an item off as a
// fighter reward.
RewardPtr ItemReward(std::string code, std::int32_t quantity = 3,
                     Mission::RewardType type = Mission::RewardType::Item) {
    return Mission::Reward::Item(type, Mission::Name("item " + code), Domain::ResourceCode(code),
                                 Domain::Item::ItemId(7), Domain::PossessionItem::Quantity(quantity));
}

// The card id is always 101; what varies is the resource code, and the thumbnail is looked up by
// that code. The quantity of 1 shows up again in the received items.
RewardPtr CardReward(std::string code) {
    return Mission::Reward::Card(Mission::RewardType::Card, Mission::Name("card " + code),
                                 Domain::ResourceCode(code), Domain::Card::CardId(101), Mission::Quantity(1));
}

RewardPtr VoiceReward() {
    return Mission::Reward::Voice(Mission::RewardType::Voice, Domain::Fighter::FighterId(1),
                                  Domain::Voice::VoiceId(1002), Mission::Name("a line"),
                                  Domain::ResourceCode("voice_1002"));
}

// Progress follows from the id: mission 3 stands at 3 of 30. The default limit is the open-end
// date, which means no limit.
MissionPtr Make(std::int32_t id, State state, RewardPtr reward = ItemReward("gem"),
                Attribute::IType attribute = Attribute::Main,
                Platform::DateTime limit = Domain::System::NonLimit::Value()) {
    return Mission::MissionFactory::Create(Mission::MissionId(id), attribute,
                                           Mission::Title("mission " + std::to_string(id)), state,
                                           std::move(reward), Mission::LimitDateTime(limit),
                                           Mission::Achievement(id), Mission::Achievement(10 * id));
}

std::vector<std::int32_t> Ids(const Data::List<MissionData>& list) {
    std::vector<std::int32_t> ids;
    for (const auto& mission : list) {
        ids.push_back(mission->ID());
    }
    return ids;
}

class MissionApiTest : public Tests::Support::Api::FacadeTest {
protected:
    // Two rows are there to catch wrong lookups. The card's code is also in the item table with
    // "wrong_table", and its awakened thumbnail is inserted before the plain one, so neither the
    // wrong table nor simply the first row gives the expected "thumb_101".
    void SetUp() override {
        SetGameTime(Now);
        OpenData({},
                 "INSERT INTO m_item_image (resource_code, image) VALUES ('gem', 'icon_gem'), "
                 "('card_101', 'wrong_table');"
                 "INSERT INTO m_card_thumbnail_image (resource_code, awakening, thumbnail, icon, "
                 "transparent_image, ssr_mypage_image, ssr_still_image) VALUES "
                 "('card_101', 1, 'thumb_101_awake', '', '', '', ''), "
                 "('card_101', 0, 'thumb_101', '', '', '', '');");
    }

    // The lambda keeps its own copy of the result, so each call gets the same missions. Calling
    // Listing again replaces the answer, which the loop over the reward cases depends on.
    void Listing(std::vector<MissionPtr> missions) {
        Mission::FetchMissionDataResult result;
        result.SetMissions(std::move(missions));
        ON_CALL(repository, FetchMissionData()).WillByDefault([result] { return Answers::Ok(result); });
    }

    NiceMock<Tests::Support::MockMissionRepository> repository;
    // Refers to the mock above, so it has to be declared after it and is destroyed before it.
    StandIn<Mission::IRepository> standIn{"MissionRepository", repository};
};

// Mission 3 can be received and leads, 2 and 4 are open and keep their order, and 1 is already
// received and goes last.
TEST_F(MissionApiTest, ListsReceivableFirstThenOpenThenReceivedEachInTheUseCasesOrder) {
    Listing({Make(1, State::Received), Make(2, State::Incomplete), Make(3, State::Completed),
             Make(4, State::Incomplete)});
    const auto response = Await(MissionApi().GetMissionList());
    ASSERT_TRUE(response.IsSuccess());
    EXPECT_EQ(Ids(response.Data()), (std::vector<std::int32_t>{3, 2, 4, 1}));
    const MissionData& first = *response.Data()[0];
    EXPECT_EQ(first.State(), MissionData::MissionState::Cleared);
    EXPECT_EQ(first.Descript(), "mission 3");
    EXPECT_EQ(first.ItemName(), "item gem");
    EXPECT_EQ(first.ItemQuantity(), 3);
    EXPECT_TRUE(first.IsDisplayItemQuantity());
    EXPECT_EQ(first.ThumbnailResourceID(), "icon_gem");
    EXPECT_EQ(std::make_tuple(first.CurrentValue(), first.GoalValue()), std::make_tuple(3, 30));
}

TEST_F(MissionApiTest, EachRewardKindHasItsIconAndEachTabItsLimitRule) {
    const Platform::DateTime limit(2019, 11, 4, 4, 0, 0);
    // All four are incomplete, so the order given here is kept and the rows can be compared by
    // position.
    Listing({Make(1, State::Incomplete, CardReward("card_101"), Attribute::Daily),
             Make(2, State::Incomplete, VoiceReward(), Attribute::Begginer),
             Make(3, State::Incomplete, ItemReward("gem"), Attribute::Event, limit),
             Make(4, State::Incomplete, ItemReward("gem"), Attribute::Main)});
    const auto response = Await(MissionApi().GetMissionList());
    ASSERT_TRUE(response.IsSuccess());
    const auto& list = response.Data();
    ASSERT_EQ(list.size(), 4u);

    using Row = std::tuple<MissionData::Tab, MissionData::MissionRewardType, std::string, bool>;
    std::vector<Row> rows;
    for (const auto& mission : list) {
        rows.emplace_back(mission->TabType(), mission->RewardType(), mission->ThumbnailResourceID(),
                          mission->ExistsLimitDate());
    }
    // A daily mission has a limit date although none was given, and the event one because it was
    // given a date. The other two have the open end and show none. The voice icon is a fixed name
    // that is not in the image tables opened for this test.
    EXPECT_EQ(
        rows,
        (std::vector<Row>{
            {MissionData::Tab::Daily, MissionData::MissionRewardType::Card, "thumb_101", true},
            {MissionData::Tab::Beginner, MissionData::MissionRewardType::Voice, "item_icon_000037", false},
            {MissionData::Tab::Event, MissionData::MissionRewardType::Item, "icon_gem", true},
            {MissionData::Tab::Main, MissionData::MissionRewardType::Item, "icon_gem", false},
        }));
    // A daily mission shows even the open-end date.
    EXPECT_EQ(list[0]->LimitDate(), Domain::System::NonLimit::Value());
    EXPECT_EQ(list[2]->LimitDate(), limit);
    // A voice line has no amount worth showing, while the item rewards elsewhere do show theirs.
    EXPECT_FALSE(list[1]->IsDisplayItemQuantity());
}

TEST_F(MissionApiTest, ARewardWithoutAnIconFaultsTheTask) {
    // In the first case the code has an image row, so the kind of reward itself must fault. In the
    // third, "gem" has an item icon but no card thumbnail, and the item icon must not be used in
    // its place.
    const std::vector<std::pair<const char*, RewardPtr>> cases{
        {"a fighter reward", ItemReward("gem", 1, Mission::RewardType::Fighter)},
        {"an item without its image row", ItemReward("unknown")},
        {"a card without its unawakened thumbnail", CardReward("gem")},
    };
    for (const auto& [name, reward] : cases) {
        SCOPED_TRACE(name);
        // Even a received mission's reward is converted.
        Listing({Make(1, State::Incomplete), Make(2, State::Received, reward)});
        // The first mission is sound in every case, so the fault comes from the second: one bad
        // reward faults the whole list and is not skipped.
        EXPECT_TRUE(AwaitFault(MissionApi().GetMissionList()));
    }
}

// The answer is built from the repository's result alone. The received item shows 5, the quantity
// of the reward just granted, not the 3 of the listed missions.
TEST_F(MissionApiTest, AReceiveAnswersTheRefreshedListWithBadgeAndExpiryCaution) {
    Mission::ReceiveMissionRewardResult result;
    result.SetReward(ItemReward("gem", 5));
    result.SetMissions(
        {Make(1, State::Received, ItemReward("gem"), Attribute::Main, Platform::DateTime(2019, 10, 1)),
         Make(2, State::Completed), Make(3, State::Incomplete), Make(4, State::Completed)});
    result.SetIsPresentBox(true);
    // The id 9 must reach the repository unchanged, and exactly once.
    EXPECT_CALL(repository, ReceiveMissionReward(Mission::MissionId(9)))
        .WillOnce(Return(Answers::Ok(result)));

    const auto response = Await(MissionApi().RecieveMissionReward(9));
    ASSERT_TRUE(response.IsSuccess());
    const auto& data = *response.Data();
    EXPECT_EQ(data.ReceivedItems(), (std::vector<Data::Mission::ResultData::ReceivedItem>{{"item gem", 5}}));
    EXPECT_EQ(Ids(data.MissionList()), (std::vector<std::int32_t>{2, 4, 3, 1}));
    // The badge counts the missions that can still be received, here 2 and 4.
    EXPECT_EQ(data.MissionBadgeCount(), 2);
    // The past limit is that of a mission already received: the caution still shows.
    EXPECT_EQ(data.CautionType(), CautionData::Caution::Expired);
    EXPECT_TRUE(data.IsPresentBoxs());
}

TEST_F(MissionApiTest, ReceivingAllWithNothingToReceiveAnswersEmptyListsAndNoCaution) {
    // A default result has no rewards and no missions. This must be a success with empty lists and
    // a badge of zero, never a fault on missing data.
    EXPECT_CALL(repository, ReceiveMissionRewardAll())
        .WillOnce(Return(Answers::Ok(Mission::ReceiveMissionRewardAllResult())));
    const auto response = Await(MissionApi().RecieveMissionRewardAll());
    ASSERT_TRUE(response.IsSuccess());
    EXPECT_TRUE(response.Data()->ReceivedItems().empty());
    EXPECT_TRUE(response.Data()->MissionList().empty());
    EXPECT_EQ(response.Data()->MissionBadgeCount(), 0);
    EXPECT_EQ(response.Data()->CautionType(), CautionData::Caution::None);
    EXPECT_FALSE(response.Data()->IsPresentBoxs());

    Mission::ReceiveMissionRewardAllResult two;
    two.SetRewards({ItemReward("gem", 2), CardReward("card_101")});
    two.SetMissions({Make(1, State::Received)});
    // The newer expectation is matched first, so the second call gets this result and the one
    // above stays used up.
    EXPECT_CALL(repository, ReceiveMissionRewardAll()).WillOnce(Return(Answers::Ok(two)));
    const auto received = Await(MissionApi().RecieveMissionRewardAll());
    ASSERT_TRUE(received.IsSuccess());
    // Both rewards are reported in the order the repository gave them, each with its own quantity.
    EXPECT_EQ(received.Data()->ReceivedItems(),
              (std::vector<Data::Mission::ResultData::ReceivedItem>{{"item gem", 2}, {"card card_101", 1}}));
}

// The repository supplies only a code; the message expected below is the one that belongs to that
// code. Neither a list nor received items are looked at after a failure.
TEST_F(MissionApiTest, AFailedReceiveAnswersTheErrorRecordAlone) {
    EXPECT_CALL(repository, ReceiveMissionReward(Mission::MissionId(9)))
        .WillOnce(Return(
            Answers::Fail<Mission::ReceiveMissionRewardResult>(Domain::System::Handling::Code(RetryCode))));
    const auto response = Await(MissionApi().RecieveMissionReward(9));
    ASSERT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.ErrorCode(), RetryCode);
    EXPECT_EQ(response.ErrorMessage(), std::optional<std::string>(RetryMessage));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
