// A fight of the week through the client's fight repository, and what it changes in the header.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "domain/fight/AttackResult.h"
#include "domain/fight/IRepository.h"
#include "domain/fight/Position.h"
#include "infrastructure/api/FightApi.h"
#include "infrastructure/data/fight/FightResult.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/protocol/Battle/BattleFormatters.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleFormatters.h"
#include "infrastructure/repository/EventRepository.h"
#include "infrastructure/repository/FightRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::FightRepository;
using Infrastructure::Repository::PlayerRepository;

// Monday 2020-01-06, noon in Tokyo: the day of the sample world's fight 1001.
constexpr std::int64_t MONDAY_NOON = 1578279600000;
// Monday 2025-06-02, noon in Tokyo: the sample world's challenger event 1 is running.
constexpr std::int64_t INTRUDER_DAY_NOON = 1748833200000;

// A fighter's master status at a rank.
struct RankStatus {
    std::int32_t fighterId;
    std::int32_t hp;
    std::int32_t atk;
    std::int32_t agi;
};

class SampleServerFightTest : public SampleServerTest {
protected:
    // The start reply's records as the server sent them, for a fight or an intruder fight.
    template <class Reply>
    Reply StartReply(const std::string& path, const std::string& body) {
        const auto response =
            Await(Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance().Post(path, body));
        if (response.statusCode != 200) {
            ADD_FAILURE() << path << " answered " << response.statusCode;
            throw std::runtime_error("no start");
        }
        return Infrastructure::Networking::WebRequestExt::Deserialize<Reply>(response);
    }
    static void ExpectAllies(const auto& allies, std::int32_t rank, const std::vector<RankStatus>& statuses) {
        ASSERT_EQ(allies.size(), statuses.size());
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            SCOPED_TRACE(statuses[i].fighterId);
            EXPECT_EQ(allies[i].FighterId, statuses[i].fighterId);
            EXPECT_EQ(allies[i].Rank, rank);
            EXPECT_EQ(allies[i].Hp, statuses[i].hp);
            EXPECT_EQ(allies[i].Atk, statuses[i].atk);
            EXPECT_EQ(allies[i].Agi, statuses[i].agi);
        }
    }

    // Team 2 leads with a fourth fighter's card and leaves the first fighter out: 104, 102, 103.
    void StoreSecondTeam(const std::string& userId) {
        server.WithState([&](PlayerStore& store) {
            const OwnedCard added = store.AddCard(userId, 401, MONDAY_NOON);
            std::vector<TeamSlot> team{{104, added.serial, std::nullopt}};
            for (const OwnedCard& card : store.Cards(userId)) {
                if (card.cardId == 201 || card.cardId == 301) {
                    team.push_back({100 + card.cardId / 100, card.serial, std::nullopt});
                }
            }
            store.StoreTeam(userId, "battle", 2, team);
        });
    }
    std::int64_t Favorite(const std::string& userId, std::int32_t fighter) {
        return server.WithState(
            [&](PlayerStore& store) { return store.Tally(userId, "favorite/" + std::to_string(fighter)); });
    }

    std::shared_ptr<const Domain::Player::IPlayer> Header() {
        const auto header = Await(PlayerRepository::Instance().GetHeaderInfoRefresh());
        if (!header.IsSuccess()) {
            ADD_FAILURE() << "the header failed: " << header.AsFailure()->ErrorCode().Value();
            throw std::runtime_error("no header");
        }
        return header.AsSuccess()->Result();
    }
};

TEST_F(SampleServerFightTest, AWonFightSpendsAnFPAndItsExperienceShowsInTheNextHeader) {
    server.Clock().Fix(MONDAY_NOON);
    CreateAndLogIn();
    const auto before = Header();
    auto& fights = FightRepository::Instance();
    const auto started =
        Await(fights.GetFightStartData(Domain::Fight::FightId(1001), Domain::Team::TeamNumber(1)));
    ASSERT_TRUE(started.IsSuccess()) << started.AsFailure()->ErrorCode().Value();
    const auto finished = Await(fights.Finish(true, {}));
    ASSERT_TRUE(finished.IsSuccess()) << finished.AsFailure()->ErrorCode().Value();

    const auto after = Header();
    EXPECT_EQ(after->FP().Value(), before->FP().Value() - 1);
    EXPECT_EQ(after->Exp().Value(), before->Exp().Value() + 20);
    // The win dropped at least one of the fight's items, which the server now holds.
    const auto userId = *Stored().UserHash;
    EXPECT_FALSE(server.WithState([&](PlayerStore& store) { return store.Items(userId); }).empty());
    // Half an hour later the point is back.
    server.Clock().Advance(std::chrono::minutes(30));
    EXPECT_EQ(Header()->FP().Value(), before->FP().Value());

    // The same fight cannot be finished twice.
    const auto again = Await(fights.Finish(true, {}));
    ASSERT_TRUE(again.IsFailure());
    EXPECT_EQ(again.AsFailure()->ErrorCode().Value(), 30000000);
}

// Each fighter's experience before the reward is what the fighter had, which the result counts its
// gauge from: a fighter at the second rank does not start the count at the first.
TEST_F(SampleServerFightTest, AWonFightReportsEachFightersExperienceBeforeItsReward) {
    server.Clock().Fix(MONDAY_NOON);
    CreateAndLogIn();
    GiveFightersExp(150);
    auto& fights = FightRepository::Instance();
    ASSERT_TRUE(Await(fights.GetFightStartData(Domain::Fight::FightId(1001), Domain::Team::TeamNumber(1)))
                    .IsSuccess());
    const auto finished = Ok(Await(fights.Finish(true, {})));
    ASSERT_EQ(finished.FighterInfos().size(), 3u);
    for (const auto& fighter : finished.FighterInfos()) {
        SCOPED_TRACE(fighter.FighterId().Value());
        EXPECT_GT(fighter.FighterExp().Value(), 0);
        EXPECT_EQ(fighter.FighterExpBefore().Value(), 150);
        EXPECT_EQ(fighter.FighterExpBefore().Value(),
                  fighter.FighterExpTotal().Value() - fighter.FighterExp().Value());
    }
}

// A fight is fought with the stored team of its number. A lost one's finish, ordinary or intruder,
// names that team in its order, each fighter with what it had: nothing is gained, neither by the
// fighters nor by the player. A won one rewards those three alone.
TEST_F(SampleServerFightTest, AFightIsFoughtWithTheStoredTeamOfItsNumberAndALostOneGainsNothing) {
    server.Clock().Fix(INTRUDER_DAY_NOON);
    CreateAndLogIn();
    const auto userId = *Stored().UserHash;
    StoreSecondTeam(userId);
    GiveFightersExp(150);
    const auto expBefore = Header()->Exp().Value();
    // A fighter of a finish as it lists it.
    struct Listed {
        std::int32_t id;
        std::int64_t expGained;
        std::int64_t friendshipGained;
        std::int64_t expBefore;
        std::int64_t expAfter;
    };
    const auto expectNothingGained = [&](const std::vector<Listed>& finish) {
        std::vector<std::int32_t> ids;
        for (const Listed& fighter : finish) {
            SCOPED_TRACE(fighter.id);
            ids.push_back(fighter.id);
            EXPECT_EQ(fighter.expGained, 0);
            EXPECT_EQ(fighter.friendshipGained, 0);
            EXPECT_EQ(fighter.expBefore, 150);
            EXPECT_EQ(fighter.expAfter, 150);
            EXPECT_EQ(Favorite(userId, fighter.id), 0);
        }
        EXPECT_EQ(ids, (std::vector<std::int32_t>{104, 102, 103}));
    };
    auto& fights = FightRepository::Instance();
    const auto startFight = [&] {
        return Await(fights.GetFightStartData(Domain::Fight::FightId(1001), Domain::Team::TeamNumber(2)))
            .IsSuccess();
    };

    ASSERT_TRUE(startFight());
    const auto lost = Ok(Await(fights.Finish(false, {})));
    std::vector<Listed> listed;
    for (const auto& fighter : lost.FighterInfos()) {
        listed.push_back({fighter.FighterId().Value(),
                          fighter.FighterExp().Value() + fighter.FighterBonusExp().Value(),
                          fighter.Favoritechange().Value(), fighter.FighterExpBefore().Value(),
                          fighter.FighterExpTotal().Value()});
    }
    expectNothingGained(listed);
    EXPECT_EQ(lost.PlayerExp().Value(), 0);
    EXPECT_TRUE(lost.Items().empty());
    EXPECT_TRUE(lost.Cards().empty());

    auto& events = Infrastructure::Repository::EventRepository::Instance();
    ASSERT_TRUE(Ok(Await(events.FindActiveEventById(Domain::Event::EventId(1))))->ExistsOutbreak());
    ASSERT_TRUE(
        Await(events.StartOutbreakFight(Domain::Event::EventId(1), Domain::Team::TeamNumber(2))).IsSuccess());
    const auto lostAttempt = Ok(Await(events.FinishOutbreakFight(false, {}, {})));
    listed.clear();
    for (const auto& fighter : lostAttempt.ResultFighters()) {
        listed.push_back({fighter->FighterId().Value(), fighter->Exp().Value(), fighter->Intimacy().Value(),
                          fighter->BeforeStatus().first->Exp().Value(),
                          fighter->AfterStatus().first->Exp().Value()});
    }
    expectNothingGained(listed);
    EXPECT_EQ(lostAttempt.ResultPlayer()->Exp().Value(), 0);
    EXPECT_TRUE(lostAttempt.OutbreakRewards().empty());
    EXPECT_EQ(lostAttempt.ChangePoint().Value(), 0);
    EXPECT_EQ(Header()->Exp().Value(), expBefore);

    ASSERT_TRUE(startFight());
    ASSERT_TRUE(Await(fights.Finish(true, {})).IsSuccess());
    EXPECT_GT(Favorite(userId, 104), 0);
    EXPECT_GT(Favorite(userId, 102), 0);
    EXPECT_EQ(Favorite(userId, 101), 0) << "the first owned card's fighter is not in team 2";
}

// What the result screen is handed after a lost fight: the three who fought in their upper-body
// pictures, and the leader's lose line with its voice.
TEST_F(SampleServerFightTest, ALostFightsResultShowsTheTeamAndTheLeadersLoseLine) {
    server.Clock().Fix(MONDAY_NOON);
    CreateAndLogIn();
    ASSERT_TRUE(Await(FightRepository::Instance().GetFightStartData(Domain::Fight::FightId(1001),
                                                                    Domain::Team::TeamNumber(1)))
                    .IsSuccess());
    const auto finished =
        Await(Infrastructure::Api::FightApi().Finish(Infrastructure::Data::Fight::FightResult(false, {})));
    ASSERT_TRUE(finished.IsSuccess()) << finished.ErrorCode();
    const auto& reward = *finished.Data();
    EXPECT_FALSE(reward.IsWin());
    EXPECT_EQ(reward.FinishMessage(), "くそっ……\n次は負けねえ！");
    EXPECT_EQ(reward.VoiceResourceID(), "voice_0101_lose");
    std::vector<std::string> pictures;
    for (const auto& fighter : reward.FighterList()) {
        pictures.push_back(fighter->ImageResourceID());
        EXPECT_EQ(fighter->Exp(), 0);
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"chara_up_body_0101_01", "chara_up_body_0102_01",
                                                  "chara_up_body_0103_01"}));
    EXPECT_TRUE(reward.RewardList().empty());
}

// The offer reads "FPを1回復" for the price of the master data: one point for it, from any level and
// with nothing kept beyond what was bought; TP by crystals is the full refill it says it is.
TEST_F(SampleServerFightTest, CrystalsBuyOneFPAPointAndAWholeTPGauge) {
    server.Clock().Fix(MONDAY_NOON);
    CreateAndLogIn();
    const auto userId = *Stored().UserHash;
    auto& player = PlayerRepository::Instance();
    struct Case {
        std::int32_t fpBefore;
        std::int32_t fpAfter;
    };
    for (const Case& row : {Case{0, 1}, Case{7, 8}}) {
        server.WithState([&](PlayerStore& store) {
            auto stored = *store.Find(userId);
            stored.fpFullAt = MONDAY_NOON + (10LL - row.fpBefore) * 1800 * 1000;
            stored.fpOverflow = 0;
            stored.freeCrystal = 30;
            stored.paidCrystal = 100;
            store.Update(stored);
        });
        const auto recovered = Await(player.RecoveryFpByCrystal());
        ASSERT_TRUE(recovered.IsSuccess()) << recovered.AsFailure()->ErrorCode().Value();
        EXPECT_EQ(recovered.AsSuccess()->Result().RecoveryFP().Value(), 1) << row.fpBefore;
        const auto header = Header();
        EXPECT_EQ(header->FP().Value(), row.fpAfter) << row.fpBefore;
        // The price of 50: the 30 free crystals first, then 20 paid ones.
        EXPECT_EQ(header->Crystal()->FreeQuantity().Value(), 0);
        EXPECT_EQ(header->Crystal()->PaidQuantity().Value(), 80);
        EXPECT_EQ(server.WithState([&](PlayerStore& store) { return store.Find(userId)->fpOverflow; }), 0)
            << row.fpBefore;
    }
    // The point bought from an empty gauge starts the day's fight.
    server.WithState([&](PlayerStore& store) {
        auto stored = *store.Find(userId);
        stored.fpFullAt = MONDAY_NOON + 10LL * 1800 * 1000;
        stored.freeCrystal = 50;
        store.Update(stored);
    });
    ASSERT_TRUE(Await(player.RecoveryFpByCrystal()).IsSuccess());
    EXPECT_TRUE(Await(FightRepository::Instance().GetFightStartData(Domain::Fight::FightId(1001),
                                                                    Domain::Team::TeamNumber(1)))
                    .IsSuccess());
    EXPECT_EQ(Header()->FP().Value(), 0);

    server.WithState([&](PlayerStore& store) {
        auto stored = *store.Find(userId);
        stored.tpFullAt = MONDAY_NOON + 100LL * 180 * 1000;  // 100 TP missing
        stored.freeCrystal = 50;
        store.Update(stored);
    });
    const auto tp = Await(player.RecoveryTpByCrystal());
    ASSERT_TRUE(tp.IsSuccess()) << tp.AsFailure()->ErrorCode().Value();
    const auto header = Header();
    EXPECT_EQ(header->TP().Value(), header->MaxTP().Value());
}

TEST_F(SampleServerFightTest, ARecoveryItemFillsItsGaugeByItsEffectAndIsUsedUp) {
    server.Clock().Fix(MONDAY_NOON);
    CreateAndLogIn();
    const auto userId = *Stored().UserHash;
    server.WithState([&](PlayerStore& store) {
        auto player = *store.Find(userId);
        player.tpFullAt = MONDAY_NOON + 100LL * 180 * 1000;  // 100 TP missing
        player.fpFullAt = MONDAY_NOON + 10LL * 1800 * 1000;  // every FP missing
        store.Update(player);
        store.AddItem(userId, 1001, 1);  // 50 TP
        store.AddItem(userId, 1002, 1);  // 5 FP
    });
    auto& player = PlayerRepository::Instance();
    const auto tp = Await(player.RecoveryTPByItem(Domain::Item::ItemId(1001)));
    ASSERT_TRUE(tp.IsSuccess()) << tp.AsFailure()->ErrorCode().Value();
    EXPECT_EQ(tp.AsSuccess()->Result().ItemQuantity().Value(), 0);
    const auto fp = Await(player.RecoveryFPByItem(Domain::Item::ItemId(1002)));
    ASSERT_TRUE(fp.IsSuccess()) << fp.AsFailure()->ErrorCode().Value();
    const auto header = Header();
    EXPECT_EQ(header->TP().Value(), header->MaxTP().Value() - 50);
    EXPECT_EQ(header->FP().Value(), 5);

    // None left: refused, nothing filled.
    const auto again = Await(player.RecoveryFPByItem(Domain::Item::ItemId(1002)));
    ASSERT_TRUE(again.IsFailure());
    EXPECT_EQ(again.AsFailure()->ErrorCode().Value(), 31000002);
    EXPECT_EQ(Header()->FP().Value(), 5);
}

TEST_F(SampleServerFightTest, WithoutFPTheStartIsRefusedAndNothingIsSpent) {
    server.Clock().Fix(MONDAY_NOON);
    CreateAndLogIn();
    const auto userId = *Stored().UserHash;
    server.WithState([&](PlayerStore& store) {
        auto player = *store.Find(userId);
        player.fpFullAt = MONDAY_NOON + 10LL * 1800 * 1000;  // every point missing
        store.Update(player);
    });
    const auto refused = Await(FightRepository::Instance().GetFightStartData(Domain::Fight::FightId(1001),
                                                                             Domain::Team::TeamNumber(1)));
    ASSERT_TRUE(refused.IsFailure());
    EXPECT_EQ(refused.AsFailure()->ErrorCode().Value(), 31003000);
    EXPECT_EQ(Header()->FP().Value(), 0);
}

// Monday: fight 1001 is listed, the other days' fights are not; a started fight is incomplete until won.
TEST_F(SampleServerFightTest, TheFightListShowsEachFightsStateForThePlayerAndTheDay) {
    server.Clock().Fix(MONDAY_NOON);
    CreateAndLogIn();
    auto& fights = FightRepository::Instance();
    const auto states = [&] {
        std::vector<std::pair<std::int32_t, Domain::Fight::State>> listed;
        const auto all = Ok(Await(fights.FetchAllFights()));
        for (const auto& fight : all.Fights()) {
            listed.emplace_back(fight->Id().Value(), fight->Status());
        }
        return listed;
    };
    using State = Domain::Fight::State;
    using Listed = std::vector<std::pair<std::int32_t, State>>;
    EXPECT_EQ(states(), (Listed{{1001, State::New}}));
    ASSERT_TRUE(Await(fights.GetFightStartData(Domain::Fight::FightId(1001), Domain::Team::TeamNumber(1)))
                    .IsSuccess());
    ASSERT_TRUE(Await(fights.Finish(false, {})).IsSuccess());
    EXPECT_EQ(states().front().second, State::Incomplete);
    ASSERT_TRUE(Await(fights.GetFightStartData(Domain::Fight::FightId(1001), Domain::Team::TeamNumber(1)))
                    .IsSuccess());
    ASSERT_TRUE(Await(fights.Finish(true, {})).IsSuccess());
    EXPECT_EQ(states().front().second, State::Completed);
    // Another player's list is its own.
    CreateAnotherAndLogIn();
    EXPECT_EQ(states().front().second, State::New);
}

// A new player's team, the three fighters every player starts with, wins a fight on every day of the
// week whatever the seed of the fight's random numbers, so the day's missions of won fights can move;
// each day's first listed fight is a fight of its own.
TEST_F(SampleServerFightTest, EveryDayOfTheWeekListsAFightANewPlayersTeamWins) {
    server.Clock().Fix(MONDAY_NOON);
    CreateAndLogIn();
    auto& fights = FightRepository::Instance();
    const auto wonWhateverTheSeed = [&] {
        for (std::int32_t seed = 1; seed <= 40; ++seed) {
            Domain::Algorithm::Ramdom::SeededRandom random(seed);
            Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
            const auto results = Ok(Await(fights.GetAttackResults())).AttackResults();
            if (results.empty() || !results.back().IsLastAttack() ||
                !Domain::Fight::Position::IsPlayer(results.back().Attacker().Position())) {
                return false;
            }
        }
        return true;
    };
    std::vector<std::int32_t> firsts;
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        const auto all = Ok(Await(fights.FetchAllFights()));
        ASSERT_FALSE(all.Fights().empty()) << "no fight today";
        const std::int32_t first = all.Fights().front()->Id().Value();
        EXPECT_EQ(std::count(firsts.begin(), firsts.end(), first), 0) << "a day of its own";
        firsts.push_back(first);
        std::optional<Domain::Fight::FightId> won;
        for (const auto& fight : all.Fights()) {
            EXPECT_EQ(fight->Status(), Domain::Fight::State::New);
            ASSERT_TRUE(
                Await(fights.GetFightStartData(fight->Id(), Domain::Team::TeamNumber(1))).IsSuccess());
            const bool wins = !won && wonWhateverTheSeed();
            ASSERT_TRUE(Await(fights.Finish(wins, {})).IsSuccess());
            if (wins) {
                won = fight->Id();
            }
        }
        ASSERT_TRUE(won.has_value()) << "no fight today that a new player's team wins";
        const auto listed = Ok(Await(fights.FetchAllFights())).Fights();
        const auto completed = std::find_if(listed.begin(), listed.end(),
                                            [&](const auto& fight) { return fight->Id() == *won; });
        ASSERT_NE(completed, listed.end());
        EXPECT_EQ((*completed)->Status(), Domain::Fight::State::Completed);
        server.Clock().Advance(std::chrono::hours(24));
    }
}

// The start reply says what each attack adds to the special gauge, so the sample world's fighters
// fill it in the fight the device plays and use their special skill (which brings its cut-in).
TEST_F(SampleServerFightTest, TheSampleFightersFillTheirSpecialGaugeAndUseTheirSpecialSkill) {
    server.Clock().Fix(MONDAY_NOON);
    CreateAndLogIn();
    auto& fights = FightRepository::Instance();
    for (const std::int32_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Domain::Algorithm::Ramdom::SeededRandom random(seed);
        Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
        ASSERT_TRUE(Await(fights.GetFightStartData(Domain::Fight::FightId(1001), Domain::Team::TeamNumber(1)))
                        .IsSuccess());
        const auto results = Ok(Await(fights.GetAttackResults())).AttackResults();
        const auto special =
            std::find_if(results.begin(), results.end(), [](const Domain::Fight::AttackResult& result) {
                return Domain::Fight::Position::IsPlayer(result.Attacker().Position()) &&
                       result.SkillNumber() == Domain::Fight::SkillNumber::SpecialSkill1;
            });
        ASSERT_NE(special, results.end())
            << "no player fighter reached its special skill in " << results.size() << " actions";
        EXPECT_EQ(special->Attacker().SPIncreasePoint(), -100);
        ASSERT_TRUE(Await(fights.Finish(false, {})).IsSuccess());
        server.WithState([&](PlayerStore& store) {
            auto player = store.Find(*Stored().UserHash);
            player->fpFullAt = 0;
            store.Update(*player);
        });
    }
}

// The support cards of a team are the player's other cards of the team's fighters.
TEST_F(SampleServerFightTest, ASupportCardIsAnotherCardOfAFighterInTheTeam) {
    CreateAndLogIn();
    const auto userId = *Stored().UserHash;
    const auto [second, outsider] = server.WithState([&](PlayerStore& store) {
        return std::pair{store.AddCard(userId, 102, MONDAY_NOON).serial,   // fighter 101, in team 1
                         store.AddCard(userId, 402, MONDAY_NOON).serial};  // fighter 104, outside it
    });
    auto& fights = FightRepository::Instance();
    const auto support = Ok(Await(fights.GetSupportCardUIds(Domain::Team::TeamNumber(1)))).CardIds();
    ASSERT_EQ(support.size(), 1u);
    EXPECT_EQ(support[0].Value(), second);
    EXPECT_NE(support[0].Value(), outsider);

    auto& client = Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance();
    for (const char* path : {"/team/support/0", "/team/support/5", "/team/support/one"}) {
        EXPECT_EQ(Await(client.Get(path)).statusCode, 400) << path;
    }
    // A second player sees none of the first one's cards.
    CreateAnotherAndLogIn();
    EXPECT_TRUE(Ok(Await(fights.GetSupportCardUIds(Domain::Team::TeamNumber(1)))).CardIds().empty());
}

// Each ally starts at the rank its experience reaches (rank r holds 50*(r-1)*r to 50*r*(r+1)-1),
// with the master's HP, attack and agility of that rank; the fight the client builds from the reply
// holds the same, raised by the third card's passive skill (+3.0 % HP for the whole team).
TEST_F(SampleServerFightTest, EachAllyStartsWithTheStatusOfTheRankItsExperienceReaches) {
    server.Clock().Fix(MONDAY_NOON);
    CreateAndLogIn();
    struct Case {
        std::int64_t expGiven;
        std::int32_t rank;
        std::vector<RankStatus> statuses;
        float teamHp;
    };
    const std::vector<Case> cases{
        {0, 1, {{101, 1200, 130, 120}, {102, 1000, 150, 110}, {103, 1400, 120, 90}}, 3708},
        {100, 2, {{101, 1260, 138, 125}, {102, 1060, 158, 115}, {103, 1460, 128, 95}}, 3894},
        {199, 2, {{101, 1260, 138, 125}, {102, 1060, 158, 115}, {103, 1460, 128, 95}}, 3894},
        {1, 3, {{101, 1320, 146, 130}, {102, 1120, 166, 120}, {103, 1520, 136, 100}}, 4080},
    };
    auto& fights = FightRepository::Instance();
    std::int64_t exp = 0;
    for (const Case& row : cases) {
        GiveFightersExp(row.expGiven);
        exp += row.expGiven;
        SCOPED_TRACE(exp);
        const auto reply =
            StartReply<Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse>(
                "/battle/start", R"({"battle_id":1001,"team_num":1})");
        ASSERT_TRUE(reply.Allies.has_value());
        ExpectAllies(*reply.Allies, row.rank, row.statuses);
        EXPECT_EQ(reply.SupportSkillEffectValue, 0) << "no support card";

        const auto started =
            Ok(Await(fights.GetFightStartData(Domain::Fight::FightId(1001), Domain::Team::TeamNumber(1))));
        const auto& team = *started.Fight()->PlayerTeam();
        EXPECT_EQ(team.Leader()->Rank().Value(), row.rank);
        EXPECT_EQ(team.Leader()->Attack().Value(), row.statuses[0].atk);
        EXPECT_EQ(team.MaxHP().Value(), row.teamHp);
    }
}

// The rate the fight start gives all three allies is the sum the support dialog shows for the team
// (in tenths of a per cent): card 102 (rarity 2, not awakened) 1.0 % and card 202 (rarity 1, second
// awakening) 1.5 %; card 402's fighter is outside the team and adds nothing.
TEST_F(SampleServerFightTest, TheFightStartsWithTheSupportRateTheTeamsSupportCardsShow) {
    server.Clock().Fix(MONDAY_NOON);
    CreateAndLogIn();
    const auto userId = *Stored().UserHash;
    server.WithState([&](PlayerStore& store) {
        store.AddCard(userId, 102, MONDAY_NOON);
        OwnedCard awakened = store.AddCard(userId, 202, MONDAY_NOON);
        awakened.awakening = 2;
        store.UpdateCard(userId, awakened);
        OwnedCard outsider = store.AddCard(userId, 402, MONDAY_NOON);
        outsider.awakening = 3;
        store.UpdateCard(userId, outsider);
    });
    const auto dialog = Await(Infrastructure::Api::FightApi().GetSupportCardInfo(1));
    ASSERT_TRUE(dialog.IsSuccess()) << dialog.ErrorCode();
    EXPECT_FLOAT_EQ(dialog.Data()->HpUpRatio(), 2.5f);

    const auto reply = StartReply<Infrastructure::Networking::API::Protocol::Battle::BattleStartPostResponse>(
        "/battle/start", R"({"battle_id":1001,"team_num":1})");
    EXPECT_EQ(reply.SupportSkillEffectValue, 25);
    const auto started = Ok(Await(FightRepository::Instance().GetFightStartData(
        Domain::Fight::FightId(1001), Domain::Team::TeamNumber(1))));
    for (const auto& fighter : started.Fight()->PlayerTeam()->Fighters()) {
        SCOPED_TRACE(fighter->Id().Value());
        // The support rate and the third card's +3.0 % for the whole team.
        EXPECT_EQ(fighter->Buff().HPRate().Value(), 25 + 30);
    }
    // The first ally's 1200 HP raised by 5.5 %.
    EXPECT_EQ(started.Fight()->PlayerTeam()->Leader()->HP().Value(), 1266.0f);
}

// An intruder fight's allies start at their ranks as well, with the team's support rate.
TEST_F(SampleServerFightTest, AnIntruderFightsAlliesStartAtTheirRanksWithTheSupportRate) {
    server.Clock().Fix(INTRUDER_DAY_NOON);
    CreateAndLogIn();
    GiveFightersExp(300);
    const auto userId = *Stored().UserHash;
    server.WithState([&](PlayerStore& store) { store.AddCard(userId, 102, INTRUDER_DAY_NOON); });
    // The event's standing is what brings its intruder.
    ASSERT_TRUE(Ok(Await(Infrastructure::Repository::EventRepository::Instance().FindActiveEventById(
                       Domain::Event::EventId(1))))
                    ->ExistsOutbreak());
    const auto reply = StartReply<
        Infrastructure::Networking::API::Protocol::OutbreakBattle::OutbreakBattleStartPostResponse>(
        "/outbreakBattle/start", R"({"event_id":1,"team_num":1})");
    ASSERT_TRUE(reply.Allies.has_value());
    ExpectAllies(*reply.Allies, 3, {{101, 1320, 146, 130}, {102, 1120, 166, 120}, {103, 1520, 136, 100}});
    EXPECT_EQ(reply.SupportSkillEffectValue, 10);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
