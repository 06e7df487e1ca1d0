/*
 * Checks the still repository together with the cache behind it: which calls reach the server,
 * what the cache holds afterwards, and which errors leave it filled or empty. A test opens the
 * master, scripts the list and finish replies, and then goes through the repository, looking into
 * the cache directly where the stored state matters. FetchAll takes a flag that forces a new
 * request; without it a stored list is answered. FinishStill works on the stored list, so a fetch
 * has to come first.
 */
#include "infrastructure/repository/StillRepository.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/db/CachedQueries.h"
#include "infrastructure/repository/cache/StillCache.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/StillSets.h"
#include "tests/support/repository/sets/StorySets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::Still::StillCategory;
using Domain::Still::StillId;
using Domain::System::Handling::ErrorCode;
// id, possession, new
using Marks = std::vector<std::tuple<std::int32_t, bool, bool>>;

constexpr const char* LIST = "/album/still/list";
constexpr const char* FINISH = "/album/still/finish";

// Reduces each still to the three values that fetching and finishing can change, in list order, so
// one comparison covers both the order and the marks.
Marks MarksOf(const std::vector<std::shared_ptr<const Domain::Still::IStill>>& stills) {
    Marks marks;
    for (const auto& still : stills) {
        marks.emplace_back(still->Id().Value(), still->IsPossession(), still->IsNew());
    }
    return marks;
}

class StillRepositoryTest : public RepositoryTest {
protected:
    // The SQL is added after both sets because the tests use it to alter rows already in place.
    // Cached queries are cleared once the new master is open; a test that opens several masters in
    // turn could otherwise be answered from the previous one.
    void Open(std::string sql = {}) {
        OpenMaster(MasterFixture().With(Sets::Stories()).With(Sets::Stills()).Sql(std::move(sql)));
        Infrastructure::DB::CachedQueries::ClearAll();
    }

    Domain::Still::IRepository& repository = StillRepository::Instance();
    // This is the instance the repository stores into, so the tests can see the effect of a fetch
    // or finish without another repository call.
    Cache::StillCache::StillCacheImpl& cache = Cache::StillCache::Instance();
};

TEST_F(StillRepositoryTest, TheListFollowsSortOrderWithTheFieldsOfEachKind) {
    Open();
    // The reply names still 2 before still 1 and leaves out 3 and 4. The answer still holds all
    // four in master order: 1 is unfinished and so new, 2 is finished and only possessed, and the
    // unnamed two are neither.
    server.Reply(
        LIST,
        R"({"activates":[{"still_id":2,"create_at":"2019-10-01 00:00:00","finish_at":"2019-10-02 00:00:00"},)"
        R"({"still_id":1,"create_at":"2019-10-01 00:00:00","finish_at":null}]})");
    const auto fetched = Await(repository.FetchAll(false));
    ASSERT_TRUE(fetched.IsSuccess());
    const auto& stills = fetched.AsSuccess()->Result().Stills();
    EXPECT_EQ(MarksOf(stills),
              (Marks{{1, true, true}, {2, true, false}, {3, false, false}, {4, false, false}}));

    // Numbers that a kind of still does not have are expected as 0, while a missing event name is
    // an empty optional.
    const struct {
        StillCategory category;
        std::int32_t fighter, chapter, episode, event;
        std::optional<std::string> eventName;
    } expected[] = {
        {StillCategory::Main, 1, 1, 2, 0, std::nullopt},
        {StillCategory::Fighter, 3, 0, 0, 0, std::nullopt},
        {StillCategory::Card, 2, 0, 0, 0, std::nullopt},
        {StillCategory::Event, 0, 0, 0, 77, "雨の祭典"},
    };
    for (std::size_t i = 0; i < stills.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& still = *stills[i];
        EXPECT_EQ(still.Category(), expected[i].category);
        EXPECT_EQ(still.FighterId().Value(), expected[i].fighter);
        EXPECT_EQ(still.ChapterNumber().Value(), expected[i].chapter);
        EXPECT_EQ(still.EpisodeNumber().Value(), expected[i].episode);
        EXPECT_EQ(still.EventId().Value(), expected[i].event);
        // Unwraps the name's value object into an optional string, so that an absent name and a
        // present one go through the same comparison.
        EXPECT_EQ(still.EventName().has_value() ? std::optional(still.EventName()->Value()) : std::nullopt,
                  expected[i].eventName);
    }
    EXPECT_EQ(stills[0]->Caption().Value(), "出会いの\nリング");
    EXPECT_EQ(stills[0]->ResourceCode().Value(), "still_1");
}

TEST_F(StillRepositoryTest, AFinishedStillIsNoLongerNewInTheCacheAndIsSentOnlyOnce) {
    Open();
    // With no list fetched yet there is no still to finish, and the call fails without a request.
    EXPECT_EQ(Await(repository.FinishStill(StillId(1))).AsFailure()->ErrorCode(), ErrorCode::E99999999);
    EXPECT_EQ(server.Count(), 0u);

    // The row has no finish_at at all, which counts as unfinished just like an explicit null.
    server.Reply(LIST, R"({"activates":[{"still_id":1,"create_at":"2019-10-01 00:00:00"}]})");
    server.Reply(FINISH, "{}");
    Await(repository.FetchAll(false));
    EXPECT_FALSE(Await(repository.FinishStill(StillId(1))).AsSuccess()->Result()->IsNew());
    EXPECT_EQ(server.Last(FINISH).body, R"({"still_id":1})");
    // Still 1 was finished a moment ago and still 3 is not possessed. Neither is new, so both are
    // answered from the cache and the finish count stays at 1.
    for (const std::int32_t seen : {1, 3}) {
        EXPECT_FALSE(Await(repository.FinishStill(StillId(seen))).AsSuccess()->Result()->IsNew());
    }
    EXPECT_EQ(server.Count(FINISH), 1u);
    EXPECT_EQ(Await(repository.FinishStill(StillId(9))).AsFailure()->ErrorCode(), ErrorCode::E99999999);

    // Answered from the cache: still 1 has lost its new mark there, although the list was
    // requested only once.
    const auto cached = Await(repository.FetchAll(false));
    EXPECT_EQ(MarksOf(cached.AsSuccess()->Result().Stills()),
              (Marks{{1, true, false}, {2, false, false}, {3, false, false}, {4, false, false}}));
    EXPECT_EQ(server.Count(LIST), 1u);

    server.ReplyStatus(FINISH, 400, R"({"error_code":21000001})");
    server.Reply(LIST, R"({"activates":[{"still_id":1,"create_at":"2019-10-01 00:00:00"}]})");
    // The forced fetch replaces the cached list, and since the reply has no finish time still 1 is
    // new again. That makes the next finish go to the server, where it is refused.
    Await(repository.FetchAll(true));
    EXPECT_EQ(server.Count(LIST), 2u);
    EXPECT_EQ(Await(repository.FinishStill(StillId(1))).AsFailure()->ErrorCode().Value(), 21000001);
    // The mark is cleared only after the server accepts, so a refused finish leaves the still new.
    EXPECT_TRUE(Await(cache.FindById(StillId(1))).AsSuccess()->Result()->IsNew());

    // Disposing brings back the state before the first fetch: finishing fails, and even an
    // unforced fetch has to ask the server, the third list request.
    cache.Dispose();
    EXPECT_EQ(Await(repository.FinishStill(StillId(1))).AsFailure()->ErrorCode(), ErrorCode::E99999999);
    Await(repository.FetchAll(false));
    EXPECT_EQ(server.Count(LIST), 3u);
}

TEST_F(StillRepositoryTest, AFailedListKeepsTheCache) {
    Open();
    server.ReplyOnce(LIST, R"({"activates":[]})");
    Await(repository.FetchAll(false));
    server.ReplyNetworkError(LIST);
    // The forced request fails before anything is stored, so the earlier list remains. It has four
    // entries although the reply activated none, since locked stills are listed too.
    EXPECT_EQ(Await(repository.FetchAll(true)).AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_TRUE(cache.IsStored());
    EXPECT_EQ(Await(repository.FetchAll(false)).AsSuccess()->Result().Stills().size(), 4u);
}

TEST_F(StillRepositoryTest, AStillThatCannotBeBuiltFaultsTheRefreshAndStoresNothing) {
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"unknown kind", "UPDATE m_still SET still_category = 7 WHERE still_id = 3;"},
        {"event still without event", "DELETE FROM m_event;"},
        {"chapter number out of range",
         "UPDATE m_story_chapter SET chapter = 5 WHERE story_chapter_id = 101;"},
    };
    // No still is activated, so each fault below comes from the altered master rows and not from
    // the reply.
    server.Reply(LIST, R"({"activates":[]})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.sql);
        EXPECT_NE(AwaitFault(repository.FetchAll(false)), nullptr);
        EXPECT_FALSE(cache.IsStored());
    }
}

TEST_F(StillRepositoryTest, AStillActivatedTwiceFaultsTheStoreAndLeavesTheListNotStored) {
    Open();
    server.ReplyOnce(LIST, R"({"activates":[]})");
    Await(repository.FetchAll(false));
    // Still 2 appears twice, which breaks the store itself and not the request. By then the
    // earlier list is gone, so the cache ends up not stored, whereas a failed request keeps the
    // old list.
    server.ReplyOnce(LIST, R"({"activates":[{"still_id":2,"create_at":"2019-10-01 00:00:00"},)"
                           R"({"still_id":2,"create_at":"2019-10-02 00:00:00"}]})");
    EXPECT_NE(AwaitFault(repository.FetchAll(true)), nullptr);
    EXPECT_FALSE(cache.IsStored());
    EXPECT_EQ(Await(cache.FetchAll()).AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
