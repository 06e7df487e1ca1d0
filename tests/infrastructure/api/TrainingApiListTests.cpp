/*
 * Checks the training list screen from the server's reply to the finished view data. Each test
 * scripts one reply for the list path, asks the API for the list and inspects the outcome: order
 * and labels, an empty screen, or a fault. Open events come from the event mock and not from the
 * server reply, so the first test replaces the fixture's empty answer to get banners and an end
 * date.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/infrastructure/api/TrainingApiFixture.h"

namespace VRDA::Infrastructure::Api {
namespace {

using namespace TrainingApiFixture;

// Id, sort order, suspended, locked, state of each listed training.
using Row = std::tuple<std::int32_t, std::int32_t, bool, bool, Training::TrainingData::ClearState>;
// Flattens the list into tuples so that one comparison covers both the order and the values of its
// entries.
std::vector<Row> Rows(const Data::List<Training::TrainingData>& list) {
    std::vector<Row> rows;
    for (const auto& training : list) {
        rows.emplace_back(training->TrainingID(), training->SortOrder(), training->IsSuspend(),
                          training->IsLocked(), training->State());
    }
    return rows;
}

TEST_F(TrainingApiTest, TheListPutsTheOngoingRunFirstThenEasyToHardAndNumbersEachListFromOne) {
    using State = Training::TrainingData::ClearState;
    // The entries are sent out of order and with both types mixed, so the expected order can come
    // only from the API. The last argument marks 603 as suspended.
    server.Reply("/training/list", ListBody({Listed(601, 0, 0), Listed(604, 2, 1), Listed(602, 1, 0),
                                             Listed(603, 2, 0), Listed(605, 0, 1), Listed(504, 3, 0)},
                                            603));
    auto active = Domain::Event::ActiveEventFactory::Create(
        Domain::Event::EventId(1), Domain::Event::StartAt(Platform::DateTime(2019, 11, 1, 0, 0, 0)),
        Domain::Event::EndAt(Platform::DateTime(2019, 11, 30, 0, 0, 0)),
        Domain::Event::EventType::ChallengerEvent, Domain::Event::Rank(0), Domain::Event::Point(0),
        Domain::Event::Point(0), Domain::Event::OutbreakEndAt(Platform::DateTime(2019, 11, 3, 18, 0, 0)), {},
        Domain::ResourceCode("event_1"));
    // This later ON_CALL takes precedence over the one in the fixture, which answers with no
    // events.
    ON_CALL(events, FetchOpenEvents()).WillByDefault([] {
        Domain::Event::FetchOpenEventsResult open;
        // The unknown kind stands between the two known ones, so a loop that stopped at it would
        // lose event 2 and fail the test.
        open.SetEvents({Event(1, Domain::Event::EventType::ChallengerEvent),
                        Event(3, static_cast<Domain::Event::EventType>(3)),
                        Event(2, Domain::Event::EventType::DropEvent)});
        return Answers::Ok(open);
    });
    ON_CALL(events, FindActiveEventById(_)).WillByDefault([active](auto) {
        return Answers::Ok(std::shared_ptr<const Domain::Event::IActiveEvent>(active));
    });

    const auto response = Await(api.GetTrainingListInfoData());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& list = *response.Data();
    // 603 leads although it is Hard, because its run is on hold. Sort numbers then run 1 to 4 here
    // and start again at 1 in the limited list.
    EXPECT_EQ(Rows(list.DailyTrainingList()), (std::vector<Row>{{603, 1, true, false, State::Cleared},
                                                                {601, 2, false, false, State::New},
                                                                {602, 3, false, false, State::NoLabel},
                                                                {504, 4, false, true, State::None}}));
    EXPECT_EQ(Rows(list.LimitedTrainingList()),
              (std::vector<Row>{{605, 1, false, false, State::New}, {604, 2, false, false, State::Cleared}}));
    EXPECT_EQ(list.DailyTrainingList()[0]->DifficultyType(), Training::TrainingData::Difficulty::Hard);
    EXPECT_EQ(list.DailyTrainingList()[0]->TeamName(), "hard");
    EXPECT_EQ(list.DailyTrainingList()[0]->RequireTp(), 30);
    // The picture is that of 601, not of the suspended 603 that heads the list.
    EXPECT_EQ(list.TeamImageResourceId(), "team_0601");
    EXPECT_EQ(list.CampaignList(), (std::vector<Training::ListInfoData::Campaign>{
                                       Training::ListInfoData::Campaign::Intimacy,
                                       Training::ListInfoData::Campaign::LimitBreakMaterial}));
    // The event of an unknown kind is left out; the others keep their order.
    ASSERT_EQ(list.EventBannerList().size(), 2u);
    EXPECT_EQ(list.EventBannerList()[0]->EventID(), 1);
    EXPECT_EQ(list.EventBannerList()[0]->EventType(), Training::EventBannerData::Event::ChallengerEvent);
    EXPECT_EQ(list.EventBannerList()[0]->BannerResourceID(), "banner_1");
    EXPECT_EQ(list.EventBannerList()[1]->EventType(), Training::EventBannerData::Event::DropEvent);
    // The date is the outbreak end of the active event, 18:00 on the same day, and not the event's
    // own end on 30 November.
    EXPECT_EQ(list.TrespassingFightEndDate(), Platform::DateTime(2019, 11, 3, 18, 0, 0));
}

// No event is open here, so the end date falls back to the smallest DateTime instead of being an
// error.
TEST_F(TrainingApiTest, AnEmptyListIsAnEmptyScreenWithoutEventEndDate) {
    server.Reply("/training/list", ListBody({}));
    const auto response = Await(api.GetTrainingListInfoData());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    EXPECT_TRUE(response.Data()->DailyTrainingList().empty());
    EXPECT_TRUE(response.Data()->LimitedTrainingList().empty());
    EXPECT_TRUE(response.Data()->EventBannerList().empty());
    EXPECT_EQ(response.Data()->TeamImageResourceId(), "");
    EXPECT_EQ(response.Data()->TrespassingFightEndDate(), Platform::DateTime::MinValue());
}

TEST_F(TrainingApiTest, AListedTrainingWithoutPictureFaultsTheList) {
    // Resources() adds pictures for 0504 and 0601 to 0605, and 502 is not among them. The call
    // ends in a fault, not in a response with an error code.
    server.Reply("/training/list", ListBody({Listed(502, 0, 0)}));
    EXPECT_NE(AwaitFault(api.GetTrainingListInfoData()), nullptr);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
