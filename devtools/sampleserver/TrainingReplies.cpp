// Trainings: the list (the day's, each cleared once finished), one run at a time started
// with the training's TP and the chosen training team, its progress of up to ten targets, resuming,
// retiring, and the finish (experience and friendship for the team's fighters, and the run's drops).
// The third target of a run brings the intruder of a running challenger event.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devtools/sampleserver/Drops.h"
#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Gauges.h"
#include "devtools/sampleserver/Intruders.h"
#include "devtools/sampleserver/Lottery.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "devtools/sampleserver/Stories.h"
#include "devtools/sampleserver/Tallies.h"
#include "devtools/sampleserver/Teams.h"
#include "devtools/sampleserver/Tokens.h"
#include "infrastructure/db/component/RewardType.h"
#include "infrastructure/db/master/StageRewardLot.h"
#include "infrastructure/db/master/Training.h"
#include "infrastructure/net/endpoint/Training.h"
#include "infrastructure/protocol/Training/TrainingFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::Training;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;

constexpr std::int32_t REFUSED_TODAY = 21010001;
constexpr std::int32_t TARGETS = 10;
// Compared with the progress after a step, so the intruder comes with the request that moves a run
// from 2 to 3.
constexpr std::int32_t INTRUDER_TARGET = 3;
constexpr std::int32_t STATE_NEW = 0;
constexpr std::int32_t STATE_CLEARED = 2;
constexpr std::int32_t STATE_LOCKED = 3;

// One drop of a run: the reward entry and the target that drops it.
struct Drop {
    // Counted from 1 to TARGETS, like the SortNum of the drop steps; the 0 here matches no step.
    std::int32_t target = 0;
    Master::StageRewardLot lot;
};

// A number of the run's own: the same key gives the same numbers, so that the start, a resume and
// the finish of a run name the same drops without keeping them.
std::uint64_t DrawOf(const std::string& hashKey, std::int32_t index) {
    // Folds the text in byte by byte with wrapping 64-bit arithmetic, then mixes high bits down
    // into low ones, which matters because callers may take a remainder. Changing a constant or
    // the text's form would change the drops of runs already started.
    std::uint64_t value = 14695981039346656037ULL;
    for (const char each : hashKey + "/" + std::to_string(index)) {
        // The cast keeps a negative char from being sign-extended, which would flip the upper bits
        // and make the result depend on the platform's char.
        value = (value ^ static_cast<unsigned char>(each)) * 1099511628211ULL;
    }
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// A run's drops, as a fight's: how many from the training's drop box, each one of the training's
// reward entries, at one of the targets.
std::vector<Drop> DropsOf(const SampleWorld& world, const Master::Training& training,
                          const std::string& hashKey) {
    const DropTable table =
        DropTable::Read(world, training.DropBoxLotId, DropTable::STAGE_TYPE_TRAINING, training.TrainingId);
    // Index 0 decides the count. Drop i then uses 2i+1 for its entry and 2i+2 for its target, so
    // drop 0 takes 1 and 2, drop 1 takes 3 and 4, and no draw is used twice.
    const std::int32_t count = table.CountAt(Lottery::PickBy(table.countWeights, DrawOf(hashKey, 0)));
    std::vector<Drop> drops;
    for (std::int32_t i = 0; i < count; ++i) {
        const int picked = Lottery::PickBy(table.lotWeights, DrawOf(hashKey, 2 * i + 1));
        // A negative pick means no entry could be chosen. It must stop here, before the cast to
        // size_t turns it into a huge index.
        if (picked < 0) {
            break;
        }
        // The remainder is 0 to 9, so adding one gives targets 1 to 10: a draw of 27 lands on
        // target 8. Several drops may share a target.
        const auto target = static_cast<std::int32_t>(DrawOf(hashKey, 2 * i + 2) % TARGETS) + 1;
        drops.push_back({target, table.lots[static_cast<std::size_t>(picked)]});
    }
    return drops;
}

// One drop step per target, each naming the reward entries dropped there: the client breaks a
// target only when the run names its step.
template <class Reward>
std::vector<Reward> DropSteps(const std::vector<Drop>& drops) {
    // The result has ten steps in target order, whatever the drops. A target without drops still
    // gets its step, with both lists present and empty.
    std::vector<Reward> steps;
    for (std::int32_t target = 1; target <= TARGETS; ++target) {
        Reward step;
        step.SortNum = target;
        step.DropItems.emplace();
        step.DropCards.emplace();
        for (const Drop& drop : drops) {
            if (drop.target != target) {
                continue;
            }
            // Cards and other rewards go to separate lists, and both carry only the id of the
            // reward entry, not the reward itself.
            if (drop.lot.RewardType == Infrastructure::DB::Component::REWARD_CARD) {
                step.DropCards->push_back({drop.lot.StageRewardLotId});
            } else {
                step.DropItems->push_back({drop.lot.StageRewardLotId});
            }
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// The tally name that marks a training as finished. Finish adds to it and List reads it, so both
// must build it here.
std::string Cleared(std::int32_t trainingId) {
    return "training_cleared/" + std::to_string(trainingId);
}

// Returns a copy of the master row, and refuses an unknown id rather than returning an empty
// training, so callers may use the result unchecked.
Master::Training FindTraining(const SampleWorld& world, std::int32_t trainingId) {
    for (auto& training : Master::Training::Map().ReadAll(*world.Master())) {
        if (training.TrainingId == trainingId) {
            return training;
        }
    }
    throw Refusal(400, RefusalCodes::BAD_REQUEST, "no training " + std::to_string(trainingId));
}

// Reads the team as it stands now, with the starting team if none is stored. Empty slots are left
// out, so the result may be shorter than three, or empty for a team the player cleared.
std::vector<std::int32_t> TeamFighters(Call& call, std::int32_t number) {
    std::vector<std::int32_t> fighters;
    for (const TeamSlot& slot : Teams::Slots(call, Teams::TRAINING, number)) {
        if (slot.fighterId) {
            fighters.push_back(*slot.fighterId);
        }
    }
    return fighters;
}

// The open run of the training the request names, with the key it was started with.
Run OpenRun(Call& call, std::int32_t trainingId, const std::optional<std::string>& hashKey) {
    // The store is asked for the player's one open training run, and the request must match it.
    // The key is compared only when given: Resume passes none, since its reply is what hands the
    // key back to the client.
    const auto run = call.store.OpenRun(call.Signed().userId, RunKind::Training);
    if (!run || run->id != trainingId || (hashKey && *hashKey != run->hashKey)) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "no such training run was started");
    }
    return *run;
}

// Fills the team part of the start and resume replies, whose types differ but share these fields.
// A run keeps only its team number, so the fighters are looked up again each time.
template <class Team>
Team TeamOf(Call& call, const Run& run) {
    Team team;
    team.TeamNum = run.teamNumber;
    team.Entries.emplace();
    for (const std::int32_t fighter : TeamFighters(call, run.teamNumber)) {
        team.Entries->push_back({fighter});
    }
    return team;
}

Infrastructure::Networking::API::Protocol::Row::ApRow TpOf(const Player& player) {
    return {player.tpFullAt, player.tpOverflow, Gauges::TPMaximum()};
}

Infrastructure::Networking::API::Protocol::Row::BpRow FpOf(const Player& player) {
    return {player.fpFullAt, player.fpOverflow, Gauges::FPMaximum()};
}

// Today's trainings, and the one of a suspended run whatever its day, so that it can be resumed: the
// other days' were listed locked, and a new player met a list of locked courses with the day's open
// one somewhere among them, and nothing saying when the others open.
Reply List(Call& call) {
    const auto run = call.store.OpenRun(call.Signed().userId, RunKind::Training);
    const std::int32_t today = ServerClock::Weekday(call.now);
    Protocol::TrainingListGetResponse reply;
    reply.TrainingList.emplace();
    for (const auto& training : Master::Training::Map().ReadAll(*call.world.Master())) {
        // A training of another day is passed over unless it is the one the open run belongs to.
        if (training.Weekday != today && !(run && run->id == training.TrainingId)) {
            continue;
        }
        Protocol::TrainingListGetResponse::TrainingGetResponse entry;
        entry.TrainingId = training.TrainingId;
        entry.TrainingType = training.IsEvent != 0 ? 1 : 0;
        // The weekday is tested first, so a suspended run's training from another day shows as
        // locked even if it was cleared before. Cleared looks at the total and not at today's
        // count, so a training finished last week is still shown as cleared.
        entry.ClearState = training.Weekday != today                                ? STATE_LOCKED
                           : Tallies::Total(call, Cleared(training.TrainingId)) > 0 ? STATE_CLEARED
                                                                                    : STATE_NEW;
        reply.TrainingList->push_back(entry);
    }
    // 0 tells the client that no run is waiting to be resumed.
    reply.SuspensionId = run ? run->id : 0;
    reply.DefaultTeamNum = 1;
    reply.TeamList.emplace();
    // Sends all four training teams along, so the player can choose one for the start.
    for (std::int32_t number = 1; number <= Teams::COUNT; ++number) {
        Protocol::TrainingListGetResponse::TeamListGetResponse team;
        team.TeamNum = number;
        team.Entry.emplace();
        for (const std::int32_t fighter : TeamFighters(call, number)) {
            team.Entry->push_back({fighter});
        }
        reply.TeamList->push_back(std::move(team));
    }
    return Reply::Json(reply);
}

Reply Start(Call& call) {
    const auto request = call.Read<Protocol::TrainingStartPostRequest>();
    const Master::Training training = FindTraining(call.world, request.TrainingId);
    // The weekday, the team number and the fighters are all checked before any TP is spent, so a
    // request refused for one of them costs the player nothing.
    if (training.Weekday != ServerClock::Weekday(call.now)) {
        throw Refusal(400, REFUSED_TODAY, "the training is not open today");
    }
    // The range test comes first, so TeamFighters is asked only for numbers 1 to 4. A team the
    // player emptied has no fighters and is refused.
    if (request.TeamNum < 1 || request.TeamNum > Teams::COUNT ||
        TeamFighters(call, request.TeamNum).empty()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "a training needs a team with a fighter");
    }
    Player& player = call.Signed();
    // Comes before StartRun, so that a player short of TP, refused with the code passed here, gets
    // no run.
    Gauges::Spend(player.tpFullAt, player.tpOverflow, Gauges::TPMaximum(),
                  Gauges::TPMillisecondsPerPoint(call.world), call.now, training.UseTp,
                  RefusalCodes::NOT_ENOUGH_TP);
    // The new key decides the run's drops, and the progress starts at 0 targets.
    const Run run{training.TrainingId, Tokens::HashKey(), request.TeamNum, 0};
    call.store.StartRun(player.userId, RunKind::Training, run);
    Protocol::TrainingStartPostResponse reply;
    reply.HashKey = run.hashKey;
    reply.TrainingId = run.id;
    // Read after the spending, so the client sees the gauge as the start left it.
    reply.Ap = TpOf(player);
    reply.Bp = FpOf(player);
    reply.Team = TeamOf<Protocol::TrainingStartPostResponse::TeamPostResponse>(call, run);
    // Worked out from the key rather than stored. Resume and Finish call DropsOf with the same
    // training and key and so reach the same drops, provided the master data has not changed.
    reply.Rewards = DropSteps<Protocol::TrainingStartPostResponse::RewardPostResponse>(
        DropsOf(call.world, training, run.hashKey));
    return Reply::Json(reply);
}

Reply Progress(Call& call) {
    const auto request = call.Read<Protocol::TrainingSaveProgressPostRequest>();
    const Run run = OpenRun(call, request.TrainingId, request.HashKey);
    // Each request counts one target, whatever the client has done. Progress goes from 9 to 10 and
    // then stays at 10 if the request is repeated.
    const std::int32_t progress = std::min(run.progress + 1, TARGETS);
    call.store.SetRunProgress(call.Signed().userId, RunKind::Training, progress);
    Protocol::TrainingSaveProgressPostResponse reply;
    reply.HashKey = run.hashKey;
    reply.TrainingId = run.id;
    reply.TrainingNumber = progress;
    // True only for the step from 2 to 3, so later steps of the same run do not call for the
    // intruder again. In other steps EventId keeps its default.
    if (progress == INTRUDER_TARGET && run.progress < INTRUDER_TARGET) {
        reply.EventId = Intruders::OnTrainingTurn(call);
    }
    return Reply::Json(reply);
}

Reply Resume(Call& call) {
    std::int32_t trainingId = 0;
    const auto [end, error] =
        std::from_chars(call.pathTail.data(), call.pathTail.data() + call.pathTail.size(), trainingId);
    // The whole rest of the path must be a number: an empty one sets the error, and "12a" leaves
    // end short of the tail's end. Whether the number names the open run is left to OpenRun.
    if (error != std::errc() || end != call.pathTail.data() + call.pathTail.size()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the training is not a number");
    }
    const Run run = OpenRun(call, trainingId, std::nullopt);
    Protocol::TrainingResumeGetResponse reply;
    reply.HashKey = run.hashKey;
    reply.TrainingId = run.id;
    // The stored progress is sent unchanged, so the client goes on after the last target it
    // reported.
    reply.TrainingNumber = run.progress;
    reply.Team = TeamOf<Protocol::TrainingResumeGetResponse::TeamGetResponse>(call, run);
    reply.Rewards = DropSteps<Protocol::TrainingResumeGetResponse::RewardPostResponse>(
        DropsOf(call.world, FindTraining(call.world, run.id), run.hashKey));
    return Reply::Json(reply);
}

Reply Retire(Call& call) {
    const auto request = call.Read<Protocol::TrainingRetirePostRequest>();
    const Run run = OpenRun(call, request.TrainingId, request.HashKey);
    // Ends the run without granting drops or experience, counting the training or giving back TP.
    // run is a copy, so its key and id can still be used in the reply.
    call.store.EndRun(call.Signed().userId, RunKind::Training);
    Protocol::TrainingRetirePostResponse reply;
    reply.HashKey = run.hashKey;
    reply.TrainingId = run.id;
    return Reply::Json(reply);
}

Reply Finish(Call& call) {
    const auto request = call.Read<Protocol::TrainingFinishPostRequest>();
    const Run run = OpenRun(call, request.TrainingId, request.HashKey);
    // Looked up before EndRun: if the master data no longer has the training, the refusal leaves
    // the run open.
    const Master::Training training = FindTraining(call.world, run.id);
    Player& player = call.Signed();
    // Once ended, the run is no longer there for OpenRun to find, so a repeated finish is refused
    // instead of being rewarded again.
    call.store.EndRun(player.userId, RunKind::Training);
    Protocol::TrainingFinishPostResponse reply;
    reply.TrainingId = run.id;
    reply.HashKey = run.hashKey;
    // Taken before the addition below. With 500 experience and a training worth 30, the reply says
    // 500 before, 30 change and 530 total.
    reply.User.ExpBefore = static_cast<std::int32_t>(player.exp);
    // player is a reference to the signed player, so this changes the player's experience itself,
    // and the story check further down sees the new value.
    player.exp += training.AddPlayerExp;
    reply.User.ExpChange = training.AddPlayerExp;
    reply.User.ExpTotoal = static_cast<std::int32_t>(player.exp);
    reply.Fighters.emplace();
    for (const std::int32_t fighter : TeamFighters(call, run.teamNumber)) {
        Protocol::TrainingFinishPostResponse::FighterPostResponse entry;
        entry.FighterId = fighter;
        // Must be read before Count adds to the same tally. The total is then read back from the
        // store rather than summed here, so it shows what was really kept.
        entry.ExpBefore = static_cast<std::int32_t>(Tallies::Total(call, Tallies::FighterExp(fighter)));
        Tallies::Count(call, Tallies::FighterExp(fighter), training.AddFighterExp);
        entry.ExpChange = training.AddFighterExp;
        entry.ExpTotoal = static_cast<std::int32_t>(Tallies::Total(call, Tallies::FighterExp(fighter)));
        entry.FavoriteChange = training.AddFighterFavorite;
        Tallies::Count(call, Tallies::Favorite(fighter), training.AddFighterFavorite);
        entry.FavoriteTotal = static_cast<std::int32_t>(Tallies::Total(call, Tallies::Favorite(fighter)));
        reply.Fighters->push_back(entry);
    }
    // The first count serves the missions and covers all trainings; the second is for this
    // training alone and makes List show it as cleared.
    Tallies::Count(call, Tallies::TRAININGS);
    Tallies::Count(call, Cleared(run.id));
    reply.Ap = TpOf(player);
    reply.Bp = FpOf(player);
    reply.Stories.emplace();
    // The experience may reach the rank an episode waits for.
    for (const std::int32_t story : Stories::OpenReached(call, player.userId, player.exp)) {
        reply.Stories->push_back({story});
    }
    // A finished run has broken every target: all its drops are the player's.
    std::vector<Master::StageRewardLot> dropped;
    // The same key gives the drops announced at the start. Their targets no longer matter here, so
    // only the reward entries are kept.
    for (Drop& drop : DropsOf(call.world, training, run.hashKey)) {
        dropped.push_back(std::move(drop.lot));
    }
    reply.Rewards.emplace();
    for (const auto& lot : InListedOrder(call.world, std::move(dropped))) {
        // Granted one by one, each with its own outcome. The flags below gather them with or, so a
        // single overflowing reward marks the whole reply.
        const Rewards::Sent sent = Rewards::Grant(call, lot.RewardType, lot.RewardId, lot.RewardQuantity);
        reply.IsItemOverflow |= sent.items ? 1 : 0;
        reply.IsCardOverflow |= sent.cards ? 1 : 0;
        reply.Rewards->push_back({lot.RewardType, lot.RewardId, lot.RewardQuantity, 0});
    }
    return Reply::Json(reply);
}

}  // namespace

// Connects the paths to the handlers above. Resume is a prefix because the training id follows in
// the path; the other paths are matched without a tail.
void AddTrainingReplies(GameApi& api) {
    api.Get(EndPoint::Training::List, List);
    api.Post(EndPoint::Training::Start, Start);
    api.Post(EndPoint::Training::SaveProgress, Progress);
    api.AddPrefix("GET", EndPoint::Training::Resume(""), Resume);
    api.Post(EndPoint::Training::Retire, Retire);
    api.Post(EndPoint::Training::Finish, Finish);
}

}  // namespace VRDA::DevTools::SampleServer
