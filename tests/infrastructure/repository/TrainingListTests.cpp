/*
 * Checks what the training repository makes of a list reply, how the cache holds the list and the
 * current training, and how the playback speed reaches the save file. The list tests script a
 * server reply, await the repository and then read the cache directly, so a list is checked both
 * as returned and as stored. A reply has to be scripted before the call that uses it. A refused
 * request or a failed lookup ends in a failure with an error code, while data that cannot be
 * turned into trainings ends in a fault. The speed tests build their own repository over a given
 * save connection.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "platform/core/DateTime.h"
#include "tests/infrastructure/repository/TrainingFixture.h"

namespace VRDA::Infrastructure::Repository {
namespace {

namespace Training = Domain::Training;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TrainingListTest : public Tests::Repository::TrainingFixture {
protected:
    // Order and repeated ids are kept, so ElementsAre on the result checks the sequence too. The
    // pointers are dereferenced unchecked: the list must hold no null.
    std::vector<int> Ids(const std::vector<TrainingPtr>& trainings) {
        std::vector<int> ids;
        for (const auto& training : trainings) {
            ids.push_back(training->Id().Value());
        }
        return ids;
    }
    // Reads the stored list without a request. The answer is taken as a success unchecked, so an
    // empty list has to be a success as well, as the tests that expect IsEmpty need.
    std::vector<int> CachedIds() { return Ids(Await(cache().FetchAll()).AsSuccess()->Result().Trainings()); }
};

TEST_F(TrainingListTest, EachListedTrainingIsShownWithItsMasterRowInReplyOrder) {
    // 504 is put before 501 so that a result sorted by id would fail the check.
    server.Reply(LIST, ListBody({Listed(504, 1, 1), Listed(501, 3, 0)}, 504));

    const auto answer = Await(repository().GetTraingListInfo());

    ASSERT_TRUE(answer.IsSuccess());
    const auto& trainings = answer.AsSuccess()->Result().Trainings();
    ASSERT_THAT(Ids(trainings), ElementsAre(504, 501));
    const auto& hard = *trainings[0];
    // The reply carries only id, clear state and type for a training. The name, difficulty,
    // points, gains and resource code can therefore only come from the master row of 504.
    EXPECT_EQ(hard.Name().Value(), "地獄の強化合宿");
    EXPECT_EQ(hard.Difficultly(), Training::Difficulty::Expart);
    EXPECT_EQ(hard.ConsumedTP().Value(), 40);
    // Clear state 1 reads as Incomplete here and 3 as Locked for training 501 below.
    EXPECT_EQ(hard.Status(), Training::State::Incomplete);
    EXPECT_EQ(hard.TrainingType(), Training::TrainingType::Limited);
    // Ongoing because the suspension id of the reply is 504 too; 501 in the same reply is not.
    EXPECT_TRUE(hard.IsOngoing());
    EXPECT_EQ(hard.PlayerAcquiredExp(), Domain::Player::Exp(60));
    EXPECT_EQ(hard.FighterAcquiredExp(), Domain::PlayableFighter::Exp(320));
    EXPECT_EQ(hard.FighterAcquiredFriendship().Value(), 12);
    EXPECT_EQ(hard.BreakedTargetCount().Value(), 0);
    EXPECT_EQ(hard.ResourceCode().Value(), "training_0504");
    // A list reply has no hash and no fighters for a training. They arrive with a start or resume
    // reply, so even an ongoing training has neither yet.
    EXPECT_FALSE(hard.Hash().has_value());
    EXPECT_TRUE(hard.Entry().empty());
    const auto& basic = *trainings[1];
    EXPECT_EQ(basic.Difficultly(), Training::Difficulty::Easy);
    EXPECT_EQ(basic.Status(), Training::State::Locked);
    EXPECT_EQ(basic.TrainingType(), Training::TrainingType::Daily);
    EXPECT_FALSE(basic.IsOngoing());
    // The list is cached as listed; the current training is not touched.
    EXPECT_THAT(CachedIds(), ElementsAre(504, 501));
    // Shared pointers compare by address, so this asks for the very object that was returned, not
    // for an equal copy.
    EXPECT_EQ(Await(cache().FindById(Training::TrainingId(501))).AsSuccess()->Result(), trainings[1]);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(TrainingListTest, OnlyTheTrainingOfTheSuspensionIdIsOngoing) {
    // The flags stand for 501, 502 and 504 in that order. Id 502 marks the middle one; 999 and 0
    // match none of the three, which has to be accepted and leave all of them not ongoing.
    const struct {
        int suspensionId;
        std::vector<bool> ongoing;
    } cases[] = {{502, {false, true, false}}, {999, {false, false, false}}, {0, {false, false, false}}};
    for (const auto& c : cases) {
        server.ReplyOnce(LIST, ListBody({Listed(501), Listed(502), Listed(504)}, c.suspensionId));
        const auto answer = Await(repository().GetTraingListInfo());
        ASSERT_TRUE(answer.IsSuccess());
        std::vector<bool> ongoing;
        for (const auto& training : answer.AsSuccess()->Result().Trainings()) {
            ongoing.push_back(training->IsOngoing());
        }
        EXPECT_EQ(ongoing, c.ongoing) << c.suspensionId;
    }
}

TEST_F(TrainingListTest, ASecondListReplacesTheFirstWhole) {
    // The replies are used up in order: the first call gets 501 and 502, the second gets 504.
    server.ReplyOnce(LIST, ListBody({Listed(501), Listed(502)}));
    server.ReplyOnce(LIST, ListBody({Listed(504)}));

    ASSERT_TRUE(Await(repository().GetTraingListInfo()).IsSuccess());
    ASSERT_TRUE(Await(repository().GetTraingListInfo()).IsSuccess());

    EXPECT_THAT(CachedIds(), ElementsAre(504));
    // 501 was only in the first list. Looking it up is an ordinary failure with a code, not a
    // fault.
    EXPECT_EQ(CodeOf(Await(cache().FindById(Training::TrainingId(501)))), ErrorCode::E99999999);
}

TEST_F(TrainingListTest, AListThatCannotBeShownFaultsAndLeavesTheCachedListAsItWas) {
    // A good list goes first, so that a kept list can be told from an emptied one afterwards.
    server.ReplyOnce(LIST, ListBody({Listed(502)}));
    ASSERT_TRUE(Await(repository().GetTraingListInfo()).IsSuccess());

    // The first two values lie just past the ones accepted elsewhere: clear state 3 and training
    // type 1 still work. The last body has an object where the array belongs.
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"clear state 4", ListBody({Listed(501, 4)})},
        {"training type 2", ListBody({Listed(501, 0, 2)})},
        {"a training without a master row", ListBody({Listed(999)})},
        {"a body that is no list", R"({"training_list":{}})"},
    };
    for (const auto& c : cases) {
        server.ReplyOnce(LIST, c.body);
        EXPECT_TRUE(AwaitFault(repository().GetTraingListInfo())) << c.what;
    }
    // 502 outlasts all four bad replies, so the entries have to be converted before the stored
    // list is replaced.
    EXPECT_THAT(CachedIds(), ElementsAre(502));

    // A repeated id is only found while the list is stored: the list then holds what came before it.
    server.ReplyOnce(LIST, ListBody({Listed(501), Listed(501)}));
    // The first 501 is stored and the second one faults. The old 502 is gone by then, and the
    // fault does not bring it back.
    EXPECT_TRUE(AwaitFault(repository().GetTraingListInfo()));
    EXPECT_THAT(CachedIds(), ElementsAre(501));
}

TEST_F(TrainingListTest, AMasterRowOutsideItsRangesFaultsTheList) {
    const struct {
        const char* what;
        const char* sql;
    } cases[] = {
        {"difficulty 4", "UPDATE m_training SET difficulty = 4 WHERE training_id = 501"},
        {"training points 401", "UPDATE m_training SET use_tp = 401 WHERE training_id = 501"},
    };
    for (const auto& c : cases) {
        namespace Sets = Tests::Support::Repository::Sets;
        // The master data is built anew for each case, so the difficulty changed by the first is
        // back to its set value when the second changes the training points.
        OpenMaster(Tests::Support::Repository::MasterFixture()
                       .With(Sets::Fighters())
                       .With(Sets::Items())
                       .With(Sets::Cards())
                       .With(Sets::Trainings())
                       .Sql(c.sql));
        server.ReplyOnce(LIST, ListBody({Listed(501)}));
        EXPECT_TRUE(AwaitFault(repository().GetTraingListInfo())) << c.what;
    }
}

TEST_F(TrainingListTest, AFailedListIsPassedOnAndCachesNothing) {
    server.ReplyStatus(LIST, 400, R"({"error_code":21010002})");
    const auto answer = Await(repository().GetTraingListInfo());
    // The code is the one in the reply body, passed on unchanged; the HTTP status 400 does not
    // show in it.
    EXPECT_EQ(CodeOf(answer), Code(21010002));
    EXPECT_THAT(CachedIds(), IsEmpty());
}

// The cache on its own.

TEST_F(TrainingListTest, TheCacheHoldsTheCurrentTrainingByReferenceUntilItIsCleared) {
    // Having no current training is a success with a null result, not a failure.
    EXPECT_EQ(Current(), nullptr);
    server.ReplyOnce(LIST, ListBody({Listed(501)}));
    // Taken by value, since the answer is a temporary that ends with this statement and a
    // reference into it could dangle.
    const auto listed = Await(repository().GetTraingListInfo()).AsSuccess()->Result().Trainings();

    EXPECT_EQ(Await(cache().Register(listed[0])).AsSuccess()->Result(), listed[0]);
    EXPECT_EQ(Current(), listed[0]);
    const auto cleared = Await(cache().InitTraining());
    ASSERT_TRUE(cleared.IsSuccess());
    // Clearing answers with the id of the training it dropped. With no current training there is
    // no id to give, and the second call below faults.
    EXPECT_EQ(cleared.AsSuccess()->Result(), Training::TrainingId(501));
    EXPECT_EQ(Current(), nullptr);
    // Clearing again has nothing to clear.
    EXPECT_TRUE(AwaitFault(cache().InitTraining()));
}

TEST_F(TrainingListTest, ARepeatedIdEndsTheRegistrationWithTheTrainingsBeforeIt) {
    server.ReplyOnce(LIST, ListBody({Listed(501), Listed(502)}));
    const auto listed = Await(repository().GetTraingListInfo()).AsSuccess()->Result().Trainings();

    // The order is turned round against the stored list of 501 and 502. The result 502, 501 thus
    // shows the new registration, cut off at the third entry, and not the old list.
    EXPECT_TRUE(AwaitFault(cache().RegisterList({listed[1], listed[0], listed[1]})));
    EXPECT_THAT(CachedIds(), ElementsAre(502, 501));
}

TEST_F(TrainingListTest, DisposeEmptiesTheListAndTheCurrentTraining) {
    server.ReplyOnce(LIST, ListBody({Listed(501)}));
    const auto listed = Await(repository().GetTraingListInfo()).AsSuccess()->Result().Trainings();
    // Listing alone sets no current training, so one is registered to give Dispose both parts to
    // empty.
    Await(cache().Register(listed[0]));

    cache().Dispose();

    EXPECT_EQ(Current(), nullptr);
    EXPECT_THAT(CachedIds(), IsEmpty());
    EXPECT_EQ(CodeOf(Await(cache().FindById(Training::TrainingId(501)))), ErrorCode::E99999999);
}

// The playback speed.

TEST_F(TrainingListTest, TheSpeedIsKeptInTheSaveFileAcrossARestart) {
    Tests::Support::TempDirectory directory;
    const auto path = directory / "savedata";
    {
        // The block ends the life of this connection and its repository before the file is opened
        // again.
        SaveData::SaveDataConnection::SaveDataConnectionImpl file(path);
        // A save has to exist before the speed can be set; the next test shows the fault without
        // one.
        file.Save(SaveData::Data("u1", "k1", std::nullopt, false, false, true, std::nullopt,
                                 Platform::DateTime::MinValue(), std::nullopt));
        Cache::TrainingCache::TrainingCacheImpl ownCache;
        TrainingRepository::TrainingRepositoryImpl speeds(
            ownCache, Networking::VRDAServerHttpClientWithAuth::Instance(), file);
        const auto set = Await(speeds.SetTrainingSpeed(true));
        ASSERT_TRUE(set.IsSuccess());
        EXPECT_TRUE(set.AsSuccess()->Result());
    }
    // Connection, cache and repository are all new here, so the true read below can only come from
    // the file.
    SaveData::SaveDataConnection::SaveDataConnectionImpl reopened(path);
    Cache::TrainingCache::TrainingCacheImpl ownCache;
    TrainingRepository::TrainingRepositoryImpl speeds(
        ownCache, Networking::VRDAServerHttpClientWithAuth::Instance(), reopened);
    const auto got = Await(speeds.GetTrainingSpeed());
    ASSERT_TRUE(got.IsSuccess());
    EXPECT_TRUE(got.AsSuccess()->Result());

    // Setting it back to false shows that a stored true can be overwritten and that the getter
    // does not simply answer true.
    ASSERT_TRUE(Await(speeds.SetTrainingSpeed(false)).IsSuccess());
    EXPECT_FALSE(Await(speeds.GetTrainingSpeed()).AsSuccess()->Result());
}

TEST_F(TrainingListTest, AnUnreadableSaveFileFailsBothSpeedOperationsAndWritesNothing) {
    Tests::Support::FakeSaveDataConnection missing;
    TrainingRepository::TrainingRepositoryImpl speeds(
        cache(), Networking::VRDAServerHttpClientWithAuth::Instance(), missing);
    EXPECT_TRUE(AwaitFault(speeds.SetTrainingSpeed(true)));
    EXPECT_TRUE(AwaitFault(speeds.GetTrainingSpeed()));
    // The failed set must not leave a new save behind in place of the one it could not read.
    EXPECT_EQ(missing.SaveCount(), 0);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
