/*
 * Runs the player repository against scripted server replies and prepared master data, and checks
 * what it answers, sends and caches. A header read combines the reply with the rank and recovery
 * settings of the master data and stores the resulting player in the cache, which later stamina
 * queries answer from. Recoveries and profile changes are two steps, a change request and then a
 * read, and several tests fail only the second step to fix what the caller gets then. The fixture
 * works on the shared repository and cache instances, and a test opens the master data before its
 * first call. Two kinds of bad outcome are kept apart throughout: a failure result with an error
 * code, and a faulted task.
 */
#include "infrastructure/repository/PlayerRepository.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "domain/player/UserInfoFactory.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/cache/PlayerCache.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/PlayerSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::System::Handling::Code;
namespace Player = Domain::Player;

constexpr const char* HEADER_PATH = "/info/header";
constexpr const char* PROFILE_PATH = "/user/profile";

// A header whose gauges are full since long ago, so TP and FP read their full values.
std::string Header(std::int64_t totalExp, int tpMax = 100, int tpOverflow = 0, int paid = 7, int free = 3) {
    // The recovery time of 1000 is one second after the epoch in milliseconds. Mind the order of
    // the last two parameters: paid comes before free, though the text has free first, so
    // Header(50, 100, 5, 70, 30) holds 70 paid and 30 free crystals.
    return R"({"total_exp":)" + std::to_string(totalExp) + R"(,"ap":{"recovery_time":1000,"overflow":)" +
           std::to_string(tpOverflow) + R"(,"max_point":)" + std::to_string(tpMax) +
           R"(},"bp":{"recovery_time":1000,"overflow":0,"max_point":5},"crystal":{"free":)" +
           std::to_string(free) + R"(,"paid":)" + std::to_string(paid) + R"(},"fight_star":4})";
}

// The birth argument is a raw piece of JSON with both birthday fields, so that a case can pass
// null for either. The name is put in unescaped and must not hold a quote.
std::string Profile(const std::string& name,
                    const std::string& birth = R"("avatar_birth_month":3,"avatar_birth_day":14)") {
    return R"({"user":{"user_hash":"user-hash-1","player_name":")" + name +
           R"(","create_at":"2019-10-01 10:00:00","avatar_name_sei":"Sei","avatar_name_mei":"Mei",)" + birth +
           R"(},"total_login_days":12,"total_exp":0,"leader_card":{"card_id":201,"card_graphic":1}})";
}

class PlayerRepositoryTest : public RepositoryTest {
protected:
    // The extra statements come last in the chain because they change or delete rows that the sets
    // before them bring in.
    void OpenPlayer(std::string sql = {}) {
        OpenMaster(MasterFixture()
                       .With(Sets::Config())
                       .With(Sets::UserRanks())
                       .With(Sets::Fighters())
                       .With(Sets::Cards())
                       .Sql(std::move(sql)));
    }
    // The cache is the same instance that the repository fills, so a test can look at what a call
    // stored or empty it between calls.
    Player::IRepository& repository = PlayerRepository::Instance();
    Cache::PlayerCache::PlayerCacheImpl& cache = Cache::PlayerCache::Instance();
};

TEST_F(PlayerRepositoryTest, TheHeaderTakesTheFirstRankRowHoldingTheTotalBothEndsIncluded) {
    // Rank 1 is 0..39 and rank 2 40..119; rank 2 is made to start at 39 for the tie.
    OpenPlayer("UPDATE m_user_rank SET min_exp = 39 WHERE rank = 2;");
    // A total of 39 fits both ranks and must give rank 1, the first row. With 40 only rank 2 is
    // left, and its minimum reads 39 as changed above. The 119 case shows that the upper end
    // belongs to the rank.
    const struct {
        std::int64_t exp;
        int rank;
        std::int64_t min, max;
    } cases[] = {{0, 1, 0, 39}, {39, 1, 0, 39}, {40, 2, 39, 119}, {119, 2, 39, 119}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        // Each case queues one reply of its own, so a read cannot be answered with the header of
        // the case before.
        server.ReplyOnce(HEADER_PATH, Header(c.exp));
        const auto player = Await(repository.GetHeaderInfoRefresh()).AsSuccess()->Result();
        EXPECT_EQ(player->Rank().Value(), c.rank);
        EXPECT_EQ(player->Exp(), Player::Exp(c.exp));
        EXPECT_EQ(player->MinExp(), Player::Exp(c.min));
        EXPECT_EQ(player->MaxExp(), Player::Exp(c.max));
    }
}

// The header gives a maximum of 100 and an overflow of 5, so TP reads 105 while MaxTP stays 100.
// The FP gauge has no overflow and reads 5 of 5.
TEST_F(PlayerRepositoryTest, TheOverflowRaisesTheFullGaugeButNotTheMaximum) {
    OpenPlayer();
    server.Reply(HEADER_PATH, Header(50, 100, 5, 70, 30));
    const auto player = Await(repository.GetHeaderInfoRefresh()).AsSuccess()->Result();
    EXPECT_EQ(player->TP().Value(), 105);
    EXPECT_EQ(player->MaxTP().Value(), 100);
    EXPECT_EQ(player->FP().Value(), 5);
    EXPECT_EQ(player->MaxFP().Value(), 5);
    EXPECT_EQ(player->Crystal()->PaidQuantity().Value(), 70);
    EXPECT_EQ(player->Crystal()->FreeQuantity().Value(), 30);
    EXPECT_EQ(player->FightStar()->Quantity().Value(), 4);
    // The cache hands back the player that the call answered, so callers of either see the same
    // state.
    EXPECT_EQ(Await(cache.Load()).AsSuccess()->Result(), player);
}

// Items near a full gauge leave the server holding more than the gauge's range: the header reads
// at the range's top and keeps the plain maximum, where it once failed on every later start.
TEST_F(PlayerRepositoryTest, AGaugeFilledPastTheRangeReadsAtItsTop) {
    OpenPlayer();
    // 399 + 2 is 401 and 400 + 41 is 441, and both read 400. The third case adds the largest
    // 32-bit int, so the sum itself does not fit in an int and still has to end at 400. The last
    // one sits exactly on the top without any overflow.
    const struct {
        int max, overflow;
        int tp;
    } cases[] = {{399, 2, 400}, {400, 41, 400}, {400, 2147483647, 400}, {400, 0, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overflow);
        server.ReplyOnce(HEADER_PATH, Header(0, c.max, c.overflow));
        const auto read = Await(repository.GetHeaderInfoRefresh());
        ASSERT_TRUE(read.IsSuccess());
        EXPECT_EQ(read.AsSuccess()->Result()->TP().Value(), c.tp);
        EXPECT_EQ(read.AsSuccess()->Result()->MaxTP().Value(), c.max);
    }
}

// Each case spoils one input, either a master row or the reply, and must end in a faulted task
// rather than a failure result. Nothing may be stored, or later stamina queries would answer from
// a half-valid player.
TEST_F(PlayerRepositoryTest, ABrokenHeaderFaultsAndLeavesTheCacheEmpty) {
    const struct {
        const char* what;
        std::string sql;
        std::string header;
    } cases[] = {
        {"no rank holds the total", "DELETE FROM m_user_rank WHERE rank = 10;", Header(99999999999)},
        {"a negative balance", "", Header(0, 100, 0, -1)},
        {"no TP time per point", "DELETE FROM m_config WHERE key = 'AP_RECOVERY_SEC';", Header(0)},
        {"a time per point that is no number",
         "UPDATE m_config SET value = '3m' WHERE key = 'BP_RECOVERY_SEC';", Header(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The master data is opened afresh for each case, so that a row deleted for one is back
        // for the next.
        OpenPlayer(c.sql);
        server.ReplyOnce(HEADER_PATH, c.header);
        EXPECT_TRUE(AwaitFault(repository.GetHeaderInfoRefresh()));
        EXPECT_FALSE(cache.IsStored());
    }
}

TEST_F(PlayerRepositoryTest, TheStaminaQueryAsksTheServerOnlyWhileNothingIsHeld) {
    OpenPlayer();
    server.Reply(HEADER_PATH, Header(10));
    // Both find the cache empty, so each makes its own request.
    auto first = repository.GetTPFPInfo();
    // The second query has to start before the first is awaited. Awaiting the first would fill the
    // cache, and the count below would be 1 instead of 2.
    auto second = repository.GetTPFPInfo();
    Await(first);
    Await(second);
    EXPECT_EQ(server.Count(HEADER_PATH), 2u);
    // With a player held the answer is complete as soon as the call returns, which is checked
    // before Await could hide a wait. Three such calls leave the request count at 2.
    for (int frame = 0; frame < 3; ++frame) {
        auto answer = repository.GetTPFPInfo();
        EXPECT_TRUE(answer.IsCompleted());
        EXPECT_TRUE(Await(answer).IsSuccess());
    }
    EXPECT_EQ(server.Count(HEADER_PATH), 2u);
    // Emptying the cache sends the next query back to the server, the third request.
    cache.Dispose();
    Await(repository.GetTPFPInfo());
    EXPECT_EQ(server.Count(HEADER_PATH), 3u);
}

// The server goes on answering 500 after the first header, so the last query can succeed only from
// the cache. A failed refresh must neither clear nor replace the held player.
TEST_F(PlayerRepositoryTest, AFailedHeaderKeepsTheHeldPlayer) {
    OpenPlayer();
    server.ReplyOnce(HEADER_PATH, Header(10));
    const auto held = Await(repository.GetHeaderInfoRefresh()).AsSuccess()->Result();
    server.ReplyStatus(HEADER_PATH, 500);
    EXPECT_TRUE(Await(repository.GetHeaderInfoRefresh()).IsFailure());
    EXPECT_EQ(Await(repository.GetTPFPInfo()).AsSuccess()->Result(), held);
}

// A recovery posts the change, reads the header again and answers from both: the recovered amount
// comes from the first reply, the gauges and crystals from the second.
TEST_F(PlayerRepositoryTest, ARecoveryAnswersTheRefreshedHeaderAndStoresIt) {
    OpenPlayer();
    server.Reply("/recovery/AP", R"({"target":"ap","result":60,"crystal_quantity":50})");
    server.Reply(HEADER_PATH, Header(10, 120));
    const auto result = Await(repository.RecoveryTpByCrystal()).AsSuccess()->Result();
    EXPECT_EQ(server.Last("/recovery/AP").body, "{}");
    EXPECT_EQ(result.RecoveryTP().Value(), 60);
    EXPECT_EQ(result.MaxTP().Value(), 120);
    // The 7 is the header's paid balance, not the crystal_quantity of 50 in the recovery reply.
    EXPECT_EQ(result.Crystal()->PaidQuantity().Value(), 7);
    EXPECT_EQ(Await(cache.Load()).AsSuccess()->Result()->MaxTP().Value(), 120);

    server.Reply("/item/use/recovery",
                 R"({"item":{"item_id":5001,"total_quantity":2},"target":"bp","result":3})");
    const auto item = Await(repository.RecoveryFPByItem(Domain::Item::ItemId(5001))).AsSuccess()->Result();
    EXPECT_EQ(server.Last("/item/use/recovery").body, R"({"item_id":5001})");
    EXPECT_EQ(item.ItemQuantity().Value(), 2);
    EXPECT_EQ(item.RecoveryFp().Value(), 3);
    // The answer carries the same player that was just stored, so the screen and the cache do not
    // differ after using an item.
    EXPECT_EQ(item.Player(), Await(cache.Load()).AsSuccess()->Result());
}

// The recovery requests succeed throughout, and only the header read after them is refused. What
// the caller gets then depends on whether a player is already held.
TEST_F(PlayerRepositoryTest, ARecoveryTheServerAcceptedStandsWhenTheHeaderReadAfterItFails) {
    OpenPlayer();
    server.Reply("/recovery/AP", R"({"target":"ap","result":60,"crystal_quantity":50})");
    server.Reply("/recovery/BP", R"({"target":"bp","result":5,"crystal_quantity":50})");
    server.Reply("/item/use/recovery",
                 R"({"item":{"item_id":5001,"total_quantity":2},"target":"ap","result":30})");
    server.ReplyStatus(HEADER_PATH, 400, R"({"error_code":21000001})");

    // With nothing held the failed read is the answer.
    const auto unheld = Await(repository.RecoveryTpByCrystal());
    ASSERT_TRUE(unheld.IsFailure());
    // The code is the header read's own, passed on unchanged although the recovery itself went
    // through.
    EXPECT_EQ(unheld.AsFailure()->ErrorCode(), Code(21000001));
    EXPECT_TRUE(Await(repository.RecoveryTPByItem(Domain::Item::ItemId(5001))).IsFailure());

    // The single reply is used up before the standing 400, so exactly one refresh succeeds and
    // puts a player in the cache. Later header reads are refused again.
    server.ReplyOnce(HEADER_PATH, Header(10, 100));
    const auto held = Await(repository.GetHeaderInfoRefresh()).AsSuccess()->Result();

    // The amount of 60 is still known from the recovery reply, while the gauge values come from
    // the held player and may therefore be older than the recovery.
    const auto tp = Await(repository.RecoveryTpByCrystal()).AsSuccess()->Result();
    EXPECT_EQ(tp.RecoveryTP().Value(), 60);
    EXPECT_EQ(tp.TP(), held->TP());
    EXPECT_EQ(tp.MaxTP().Value(), 100);
    // Crystals are null here instead of the held player's balance, which was read before the
    // recovery. Whoever shows the balance has to allow for null.
    EXPECT_EQ(tp.Crystal(), nullptr);
    const auto fp = Await(repository.RecoveryFpByCrystal()).AsSuccess()->Result();
    EXPECT_EQ(fp.RecoveryFP().Value(), 5);
    EXPECT_EQ(fp.Crystal(), nullptr);
    // The item variant falls back to the held player as a whole, together with the 30 points of
    // the reply.
    const auto item = Await(repository.RecoveryTPByItem(Domain::Item::ItemId(5001))).AsSuccess()->Result();
    EXPECT_EQ(item.Player(), held);
    EXPECT_EQ(item.RecoveryTp().Value(), 30);
}

TEST_F(PlayerRepositoryTest, TheProfileIsBuiltFromTheUserRowAndTheLeaderCard) {
    OpenPlayer();
    // A birthday counts as registered only with both month and day. A month of 3 with a null day
    // is read without error, but as not registered.
    const struct {
        const char* what;
        std::string birth;
        bool registered;
    } cases[] = {
        {"both set", R"("avatar_birth_month":3,"avatar_birth_day":14)", true},
        {"a null day", R"("avatar_birth_month":3,"avatar_birth_day":null)", false},
        {"neither", R"("avatar_birth_month":null,"avatar_birth_day":null)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.ReplyOnce(PROFILE_PATH, Profile("Hayato", c.birth));
        const auto info = Await(repository.GetUserInfo()).AsSuccess()->Result();
        EXPECT_EQ(info->Birthday().IsRegistered(), c.registered);
        EXPECT_EQ(info->Name().Value(), "Hayato");
        EXPECT_EQ(info->HeroineInfo().LastName().Value(), "Sei");
        EXPECT_EQ(info->HeroineInfo().FirstName().Value(), "Mei");
        EXPECT_EQ(info->LoginDays().Value(), 12);
        EXPECT_EQ(info->LeaderCard()->ResourceCode().Value(), "card_0201");
    }
    // This reply lacks the name fields and names card 999 as leader. The read ends in a fault, not
    // in a failure result that a caller could handle by its code.
    server.ReplyOnce(PROFILE_PATH, R"({"user":{"create_at":"2019-10-01 10:00:00"},"total_login_days":1,)"
                                   R"("total_exp":0,"leader_card":{"card_id":999,"card_graphic":0}})");
    EXPECT_TRUE(AwaitFault(repository.GetUserInfo()));
}

TEST_F(PlayerRepositoryTest, OnlyThePlayerRenameAnswersTheRequestedName) {
    OpenPlayer();
    server.Reply("/user/playerName", "{}");
    server.Reply("/user/avatarFirstName", "{}");
    // The profile keeps the old name on purpose, so that the answer shows which source each field
    // came from.
    server.Reply(PROFILE_PATH, Profile("Stale"));
    const auto renamed = Await(repository.RenamePlayer(Player::Name("Fresh"))).AsSuccess()->Result();
    EXPECT_EQ(server.Last("/user/playerName").body, R"({"player_name":"Fresh"})");
    // The requested name wins over the profile's "Stale", while the login days of 12 still come
    // from the profile.
    EXPECT_EQ(renamed->Name().Value(), "Fresh");
    EXPECT_EQ(renamed->LoginDays().Value(), 12);
    const auto heroine =
        Await(repository.RenameAvatarFirstName(Player::HeroineFirstName("Asked"))).AsSuccess()->Result();
    EXPECT_EQ(server.Last("/user/avatarFirstName").body, R"({"avatar_name_mei":"Asked"})");
    // Here the profile wins: "Asked" was sent, but the answer holds the "Mei" that the server
    // returned.
    EXPECT_EQ(heroine->HeroineInfo().FirstName().Value(), "Mei");
}

// Two of the three names are refused with different codes, so the answer shows which refusal
// counts: the player name's 21000003, not the first name's 21000004.
TEST_F(PlayerRepositoryTest, RegisterSendsAllThreeNamesAndAnswersTheFirstRejection) {
    OpenPlayer();
    server.ReplyStatus("/user/playerName", 400, R"({"error_code":21000003})");
    server.ReplyStatus("/user/avatarFirstName", 400, R"({"error_code":21000004})");
    server.Reply("/user/avatarLastName", "{}");
    const auto info = Player::UserInfoFactory::Create(
        Domain::Login::UserIdHash("user-hash-1"), Player::Name("Bad"),
        Player::Heroine(Player::HeroineLastName("L"), Player::HeroineFirstName("F")));
    const auto answer = Await(repository.Register(info));
    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(21000003));
    // The refused player name does not hold back the other two requests; both still reach the
    // server.
    EXPECT_EQ(server.Last("/user/avatarFirstName").body, R"({"avatar_name_mei":"F"})");
    EXPECT_EQ(server.Last("/user/avatarLastName").body, R"({"avatar_name_sei":"L"})");
    // After a refusal the profile is not read at all.
    EXPECT_EQ(server.Count(PROFILE_PATH), 0u);
}

// The changes are accepted and only the profile read fails, so each call still answers success,
// because a failure would suggest that the change was not made.
TEST_F(PlayerRepositoryTest, AProfileChangeTheServerAcceptedStandsWhenTheReadAfterItFails) {
    OpenPlayer();
    for (const char* path :
         {"/user/playerName", "/user/avatarFirstName", "/user/avatarLastName", "/user/birthday"}) {
        server.Reply(path, "{}");
    }
    server.ReplyStatus(PROFILE_PATH, 500);
    const auto info = Player::UserInfoFactory::Create(
        Domain::Login::UserIdHash("user-hash-1"), Player::Name("N"),
        Player::Heroine(Player::HeroineLastName("L"), Player::HeroineFirstName("F")));
    // Registration can fall back to the user info it was given. The single changes below have no
    // full profile at hand and answer success with null, so a caller must test the result before
    // using it.
    EXPECT_EQ(Await(repository.Register(info)).AsSuccess()->Result(), info);
    EXPECT_EQ(Await(repository.RenamePlayer(Player::Name("N2"))).AsSuccess()->Result(), nullptr);
    EXPECT_EQ(Await(repository.RenameAvatarLastName(Player::HeroineLastName("L2"))).AsSuccess()->Result(),
              nullptr);
    // February 29 is accepted, as the birthday holds no year to check it against.
    const auto birthday =
        Player::Birthday::RegisteredBirthday(Player::MonthOfBirthday(2), Player::DayOfBirthday(29));
    EXPECT_EQ(Await(repository.RegisterBirthDay(birthday)).AsSuccess()->Result(), nullptr);
    EXPECT_EQ(server.Last("/user/birthday").body, R"({"avatar_birth_month":2,"avatar_birth_day":29})");
    // The profile itself is never answered from anything but the server.
    EXPECT_TRUE(Await(repository.GetUserInfo()).IsFailure());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
