/*
 * Carries a training run through its life: listing, starting, resuming, saving progress,
 * finishing, retiring and suspending. The server issues and settles runs, master data rows supply
 * the display values, and the training cache holds the list and the runs that are registered with
 * it. Listing, Start, Resume and Suspend write to that cache. Progress, Retire, Finish and
 * GetTrainingFighters take their run from it and answer a failure when it holds none, so a run has
 * to be registered before they are called. The training speed is separate and lives in the local
 * save data.
 */
#include "infrastructure/repository/TrainingRepository.h"

#include <optional>
#include <string>
#include <utility>

#include "domain/system/Datetime.h"
#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"
#include "domain/training/TrainingFactory.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/component/StageRewardLotEx.h"
#include "infrastructure/db/component/StoryPartExt.h"
#include "infrastructure/db/master/CardExt.h"
#include "infrastructure/db/master/ItemExt.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/Training.h"
#include "infrastructure/protocol/Training/TrainingFormatters.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/TrainingCache.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace VRDA::Infrastructure::Repository {

namespace {

namespace Training = Domain::Training;
namespace Messages = Networking::API::Protocol::Training;
namespace EndPoint = Networking::API::EndPoint;
using Domain::System::IResult;
using Domain::System::Result;
using Domain::System::Handling::ErrorCode;
using TrainingPtr = TrainingRepository::TrainingRepositoryImpl::TrainingPtr;

// The empty vector is static so that a reference to it can be returned. When the list is present
// the reference points into the optional, so the message that owns it has to outlive the use; a
// temporary must not be passed.
template <class T>
const std::vector<T>& OrEmpty(const std::optional<std::vector<T>>& list) {
    static const std::vector<T> empty;
    return list ? *list : empty;
}

// An id without a row gives an empty optional here; RequireTrainingRow is the variant that treats
// this as an error.
std::optional<DB::Master::Training> FindTrainingRow(const DB::DatabaseHandle& connection,
                                                    Training::TrainingId trainingId) {
    return DB::Master::Training::Map().ReadFirst(
        DB::Component::RequireDatabase(connection),
        {Platform::Sqlite::Where(&DB::Master::Training::TrainingId, Platform::Sqlite::Compare::Equal,
                                 trainingId.Value())});
}

DB::Master::Training RequireTrainingRow(const DB::DatabaseHandle& connection,
                                        Training::TrainingId trainingId) {
    auto row = FindTrainingRow(connection, trainingId);
    if (!row) {
        throw Platform::InvalidOperationException("training " + std::to_string(trainingId.Value()) +
                                                  " has no master row");
    }
    // The row is moved out of the local optional. Returning *row alone would copy it, because it
    // is not the name of a local variable.
    return std::move(*row);
}

// Every lot row of each drop's lot id, in lot order; a lot id without rows gives nothing.
template <class Id, class Drop>
std::vector<Id> LotRewards(const std::vector<Drop>& drops,
                           const std::vector<std::shared_ptr<const DB::Master::StageRewardLot>>& lots) {
    // Duplicates are kept. With lot rows 5 to 101, 5 to 102 and 6 to 103, drops naming lots 5 and
    // 5 give 101, 102, 101, 102.
    std::vector<Id> ids;
    for (const Drop& drop : drops) {
        for (const auto& lot : lots) {
            if (lot->StageRewardLotId == drop.StageRewardLotId) {
                ids.emplace_back(lot->RewardId);
            }
        }
    }
    return ids;
}

// Steps stay in the order of the reply; SortNum is handed on as the sequence number and is not
// used for sorting here. The lot rows are fetched once and used for all steps, for cards and items
// alike. A step with no drops is still added, with empty lists.
template <class RewardMessage>
std::vector<std::shared_ptr<const Training::IReward>> RewardSteps(
    const std::optional<std::vector<RewardMessage>>& rewards, const DB::DatabaseHandle& connection) {
    const auto lots = DB::Component::StageRewardLotEx::FetchStageRewardLots(connection);
    std::vector<std::shared_ptr<const Training::IReward>> steps;
    for (const RewardMessage& reward : OrEmpty(rewards)) {
        steps.push_back(Training::RewardFactory::Create(
            Training::RewardSeq(reward.SortNum),
            LotRewards<Domain::Card::CardId>(OrEmpty(reward.DropCards), *lots),
            LotRewards<Domain::Item::ItemId>(OrEmpty(reward.DropItems), *lots)));
    }
    return steps;
}

// Fighters keep the order of the reply, and a team without an entry list gives an empty vector.
// This is the list that GetTrainingFighters later returns from the cached run.
template <class TeamMessage>
std::vector<Domain::Fighter::FighterId> EntryOf(const TeamMessage& team) {
    std::vector<Domain::Fighter::FighterId> entry;
    for (const auto& member : OrEmpty(team.Entries)) {
        entry.emplace_back(member.FighterId);
    }
    return entry;
}

// The run the server issued, started on the listed training.
template <class RunMessage>
IResult<TrainingPtr> StartRun(const Training::ITraining& listed, const RunMessage& run,
                              const DB::DatabaseHandle& connection, Training::BrokeCount brokeCount) {
    // Serves both the start and the resume reply, which only have to share the hash key, team and
    // reward fields. The listed training is const and is not changed; Start answers with the run
    // as a separate result, which the caller must register for later calls to find it.
    return listed.Start(Training::Hash(run.HashKey.value_or(std::string())),
                        Domain::Team::TeamNumber(run.Team.TeamNum), EntryOf(run.Team),
                        RewardSteps(run.Rewards, connection), brokeCount);
}

// Converts the finish reply with the help of master data. The reward list is gone through once for
// cards and once for items, each pass picking its own reward type; rewards of other types appear
// in neither list.
Training::FinishResult ToFinishResult(const Messages::TrainingFinishPostResponse& reply,
                                      const DB::DatabaseHandle& connection) {
    using Messages::TrainingFinishPostResponse;
    const auto& rewards = OrEmpty(reply.Rewards);
    Training::FinishResult result;

    const auto storySets = DB::Component::StoryPartExt::FetchStorySets(connection);
    std::vector<std::shared_ptr<const Domain::Story::IEpisode>> episodes;
    for (const auto& story : OrEmpty(reply.Stories)) {
        // Points into the vector held by storySets, so that pointer has to stay in scope until the
        // episode has been converted.
        const DB::Component::StoryPartExt::StorySet* found = nullptr;
        for (const auto& set : *storySets) {
            // Sets without a story are passed over before their id is read. The first set with a
            // matching story id is taken.
            if (set.Story() && set.Story()->StoryId == story.StoryId) {
                found = &set;
                break;
            }
        }
        if (!found) {
            // The run is settled at the server already; an episode this master data does not know
            // is not worth losing the rest of the result for.
            Platform::Log::Warning("training finish: story " + std::to_string(story.StoryId) +
                                   " has no master story set and is left out");
            continue;
        }
        episodes.push_back(found->ConvertEpisode(Domain::Story::State::New));
    }
    result.SetEpisodes(std::move(episodes));

    // Card and item rewards in master order, and for one master row in reply order.
    std::vector<Training::FinishResult::CardReward> cards;
    // The outer loop runs over the master cards, and that is what fixes the order: with master
    // cards 10 and 20, rewards listed as 20, 10 come out as 10, 20.
    for (const auto& card : *DB::Component::CardExt::FetchCards(connection)) {
        for (const auto& reward : rewards) {
            // The type has to be compared as well as the id, because cards and items have separate
            // ids: an item reward with id 10 must not be taken for card 10.
            if (reward.RewardType == TrainingRepository::REWARD_CARD && reward.RewardId == card->CardId) {
                // Each matching reward gets an entry of its own. Two rewards of the same card give
                // two entries, and their quantities are not added up. A reward whose id matches no
                // master card gives no entry.
                Training::FinishResult::CardReward cardReward;
                cardReward.SetCard(DB::Master::CardExt::Convert(*card, 0, false));
                cardReward.SetRewardQuantity(Domain::Reward::Quantity(reward.RewardQuantity));
                cardReward.SetRewardQuantityBonus(Domain::Reward::Quantity(reward.RewardBonus));
                cards.push_back(std::move(cardReward));
            }
        }
    }
    result.SetCards(std::move(cards));

    std::vector<Training::FinishResult::ItemReward> items;
    for (const auto& item : *DB::Component::ItemEx::FetchItems(connection)) {
        for (const auto& reward : rewards) {
            if (reward.RewardType == TrainingRepository::REWARD_ITEM && reward.RewardId == item->ItemId) {
                Training::FinishResult::ItemReward itemReward;
                itemReward.SetItem(DB::Master::ItemExt::Convert(*item));
                // The quantity and the bonus are passed on as two values and are not summed, so
                // whoever shows a total has to add them.
                itemReward.SetRewardQuantity(Domain::Reward::Quantity(reward.RewardQuantity));
                itemReward.SetRewardQuantityBonus(Domain::Reward::Quantity(reward.RewardBonus));
                items.push_back(std::move(itemReward));
            }
        }
    }
    result.SetItems(std::move(items));

    // The experience values are taken over as the server sent them. Nothing here works out the
    // total from the value before, the change and the bonus.
    result.SetPlayerExpTotal(Domain::Player::Exp(reply.User.ExpTotoal));
    result.SetPlayerExpBefore(Domain::Player::Exp(reply.User.ExpBefore));
    result.SetPlayerExpChange(Domain::Player::Exp(reply.User.ExpChange));
    result.SetPlayerExpBonus(Domain::Player::Exp(reply.User.ExpBonus));

    std::vector<Training::FinishResult::FighterInfo> fighters;
    // Fighters keep the reply's order and are not looked up in master data, so an id that master
    // data does not know is still passed on.
    for (const auto& fighter : OrEmpty(reply.Fighters)) {
        Training::FinishResult::FighterInfo info;
        info.SetFighterExpTotal(Domain::PlayableFighter::Exp(fighter.ExpTotoal));
        info.SetFighterExpBefore(Domain::PlayableFighter::Exp(fighter.ExpBefore));
        info.SetFighterExp(Domain::PlayableFighter::Exp(fighter.ExpChange));
        info.SetFighterBonusExp(Domain::PlayableFighter::Exp(fighter.ExpBonus));
        info.SetFavoriteChange(Training::Intimacy(fighter.FavoriteChange));
        info.SetFavoriteBonus(Training::Intimacy(fighter.FavoriteBonus));
        info.SetFighterId(Domain::Fighter::FighterId(fighter.FighterId));
        fighters.push_back(info);
    }
    result.SetFighters(std::move(fighters));

    // Only the exact OVERFLOW value sets a flag; any other number reads as not sent to the box.
    result.SetIsItemSendToBox(reply.IsItemOverflow == TrainingRepository::OVERFLOW);
    result.SetIsCardSendToBox(reply.IsCardOverflow == TrainingRepository::OVERFLOW);
    return result;
}

// An absent hash stays absent in the request instead of turning into an empty text. Progress,
// Retire and Finish all fill their hash key through this.
std::optional<std::string> HashText(const Training::ITraining& training) {
    if (!training.Hash()) {
        return std::nullopt;
    }
    return training.Hash()->Value();
}

// A reply together with the master connection it was awaited with.
template <class Message>
std::pair<Message, DB::DatabaseHandle> WithConnection(Message message, const DB::DatabaseHandle& connection) {
    // The pair holds its own copy of the handle, so a caller can look up master rows after the
    // await with the same connection that came with the reply. It is passed as the converter where
    // that conversion needs more than the reply, such as the training id or the cached training.
    return {std::move(message), connection};
}

}  // namespace

// The repository gets its cache, HTTP client and save data from their shared instances. Other code
// that uses the same cache instance therefore sees the runs registered here, and can change them.
Domain::Training::IRepository& TrainingRepository::Instance() {
    static LazyInstance<Domain::Training::IRepository> instance("TrainingRepository", [] {
        return std::make_shared<TrainingRepositoryImpl>(Cache::TrainingCache::Instance(),
                                                        Networking::VRDAServerHttpClientWithAuth::Instance(),
                                                        SaveData::SaveDataConnection::Instance());
    });
    return instance.Get();
}

// Maps the list reply's clear state. An unknown number throws instead of falling back to a
// default, and as the list is converted in one loop, a single unknown state fails the whole list.
Training::State TrainingRepository::TrainingRepositoryImpl::ConvertDomainClearState(std::int32_t clearState) {
    switch (clearState) {
        case 0:
            return Training::State::New;
        case 1:
            return Training::State::Incomplete;
        case 2:
            return Training::State::Completed;
        case 3:
            return Training::State::Locked;
        default:
            throw Platform::ArgumentOutOfRangeException("clear_state " + std::to_string(clearState));
    }
}

// Used for list entries only. For a training that is not in the cache, Start derives the type from
// the master row's IsEvent instead.
Training::TrainingType TrainingRepository::TrainingRepositoryImpl::ConvertDomainTrainingType(
    std::int32_t trainingType) {
    switch (trainingType) {
        case 0:
            return Training::TrainingType::Daily;
        case 1:
            return Training::TrainingType::Limited;
        default:
            throw Platform::ArgumentOutOfRangeException("training_type " + std::to_string(trainingType));
    }
}

// The number comes from the master row, not from the server's reply, so an unknown one throws for
// every training built from that row, both in the list and in the fallback of Start.
Training::Difficulty::IType TrainingRepository::TrainingRepositoryImpl::ConvertDomainDifficulty(
    std::int32_t difficulty) {
    switch (difficulty) {
        case 0:
            return Training::Difficulty::Easy;
        case 1:
            return Training::Difficulty::Normal;
        case 2:
            return Training::Difficulty::Hard;
        case 3:
            return Training::Difficulty::Expart;
        default:
            throw Platform::ArgumentOutOfRangeException("training difficulty " + std::to_string(difficulty));
    }
}

// Combines the fixed values of the master row with the three values it cannot give: state, type
// and whether the training is ongoing. The result describes a training that is not running: its
// broken target count is 0, and the hash, team and entry come only with StartRun.
TrainingPtr TrainingRepository::TrainingRepositoryImpl::CreateDisplay(const DB::Master::Training& row,
                                                                      Training::State status,
                                                                      Training::TrainingType trainingType,
                                                                      bool isOngoing) {
    return Training::TrainingFactory::CreateDisplay({
        .id = Training::TrainingId(row.TrainingId),
        .titleName = Training::Name(row.TrainingName),
        .difficultly = ConvertDomainDifficulty(row.Difficulty),
        .consumedTP = Domain::Player::TP(row.UseTp),
        .status = status,
        .trainingType = trainingType,
        .isOngoing = isOngoing,
        .playerAcquiredExp = Domain::Player::Exp(row.AddPlayerExp),
        .fighterAcquiredExp = Domain::PlayableFighter::Exp(row.AddFighterExp),
        .fighterAcquiredFriendship = Domain::PlayableFighter::Friendship(row.AddFighterFavorite),
        .breakedTargetCount = Training::BrokeCount(0),
        .resourceCode = Domain::ResourceCode(row.ResourceCode),
    });
}

// Success does not mean that there is a run. The pointer inside can be null, which is why the
// methods below test it before use, and callers of this one have to do the same.
Platform::Task<IResult<TrainingPtr>> TrainingRepository::TrainingRepositoryImpl::Fetch() {
    return m_cache.Load();
}

Platform::Task<IResult<Training::GetTraingListInfoResult>>
TrainingRepository::TrainingRepositoryImpl::GetTraingListInfo() {
    auto listTask = ServerCall::GetWithMaster<Messages::TrainingListGetResponse>(
        m_httpClient, EndPoint::Training::List, WithConnection<Messages::TrainingListGetResponse>);
    const auto decoded = co_await listTask;
    if (const auto* failure = decoded.AsFailure()) {
        co_return Result::Failure<Training::GetTraingListInfoResult>(*failure);
    }
    co_await Platform::Tasks::Yield();

    // These names refer into decoded, which stays in the coroutine frame, so they remain good
    // across the awaits below.
    const auto& [reply, connection] = decoded.AsSuccess()->Result();
    std::vector<TrainingPtr> trainings;
    for (const auto& listed : OrEmpty(reply.TrainingList)) {
        const Training::TrainingId id(listed.TrainingId);
        // A missing master row or an unknown code throws out of the loop before RegisterList is
        // reached, so the cache is never handed part of a list.
        trainings.push_back(CreateDisplay(
            RequireTrainingRow(connection, id), ConvertDomainClearState(listed.ClearState),
            ConvertDomainTrainingType(listed.TrainingType), reply.SuspensionId == listed.TrainingId));
    }
    auto registerTask = m_cache.RegisterList(std::move(trainings));
    const auto registered = co_await registerTask;
    if (const auto* failure = registered.AsFailure()) {
        co_return Result::Failure<Training::GetTraingListInfoResult>(*failure);
    }
    Training::GetTraingListInfoResult result;
    // The answer is what the cache returned, not the local vector, which was moved into
    // RegisterList and must not be read any more.
    result.SetTrainings(registered.AsSuccess()->Result().Trainings());
    co_return Result::Success(std::move(result));
}

// Checks the training locally, has the server start the run, joins the reply with the training's
// display data and registers the outcome. The order matters: whatever can be refused without the
// server is refused before the post, because after it the run exists.
Platform::Task<IResult<TrainingPtr>> TrainingRepository::TrainingRepositoryImpl::Start(
    Training::TrainingId trainingId, Domain::Team::TeamNumber teamNum) {
    Messages::TrainingStartPostRequest request;
    request.TrainingId = trainingId.Value();
    request.TeamNum = teamNum.Value();

    const DB::Master::Training row = RequireTrainingRow(DB::Connection::Master(), trainingId);
    // A training can be started only on its own weekday. A Monday row requested on a Tuesday
    // answers E21010001, and no request is sent.
    if (row.DayOfWeek() != Domain::System::Datetime::Now().DayOfWeek()) {
        co_return Result::Failure<TrainingPtr>(ErrorCode::E21010001);
    }

    auto startTask = ServerCall::Post<Messages::TrainingStartPostResponse>(
        m_httpClient, EndPoint::Training::Start, request);
    const auto decoded = co_await startTask;
    if (const auto* failure = decoded.AsFailure()) {
        co_return Result::Failure<TrainingPtr>(*failure);
    }

    // The server has started the run and taken its points: a training that no list of this process
    // shows is built from its master row as the list would show it, so the run is never lost.
    auto findTask = m_cache.FindById(trainingId);
    const auto found = co_await findTask;
    TrainingPtr listed;
    // A failed lookup is not passed on here, in contrast to Resume and Suspend; it selects the
    // fallback below.
    if (const auto* success = found.AsSuccess()) {
        listed = success->Result();
    } else {
        // Without a list entry there is no clear state or type from the server, so the state is
        // New and the type comes from the row: IsEvent 0 gives Daily, any other value gives
        // Limited.
        listed = CreateDisplay(
            row, Training::State::New,
            row.IsEvent != 0 ? Training::TrainingType::Limited : Training::TrainingType::Daily, false);
    }

    // A new run starts with no broken targets, so the count is 0; Resume takes it from the reply.
    const auto started =
        StartRun(*listed, decoded.AsSuccess()->Result(), DB::Connection::Master(), Training::BrokeCount(0));
    if (const auto* failure = started.AsFailure()) {
        co_return Result::Failure<TrainingPtr>(*failure);
    }
    // The hash key and team issued by the server reach the cache only through this step. Without
    // it, Progress, Retire and Finish could not send the key of the new run.
    auto registerTask = m_cache.Register(started.AsSuccess()->Result());
    co_return co_await registerTask;
}

Platform::Task<IResult<TrainingPtr>> TrainingRepository::TrainingRepositoryImpl::Resume(
    Training::TrainingId trainingId) {
    auto resumeTask = ServerCall::GetWithMaster<Messages::TrainingResumeGetResponse>(
        m_httpClient, EndPoint::Training::Resume(std::to_string(trainingId.Value())),
        WithConnection<Messages::TrainingResumeGetResponse>);
    const auto decoded = co_await resumeTask;
    if (const auto* failure = decoded.AsFailure()) {
        co_return Result::Failure<TrainingPtr>(*failure);
    }
    // The training has to be in the cache already. There is no fallback to the master row as in
    // Start, so an unknown id ends in the lookup's failure even though the server has answered.
    auto findTask = m_cache.FindById(trainingId);
    const auto found = co_await findTask;
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<TrainingPtr>(*failure);
    }
    const auto& [reply, connection] = decoded.AsSuccess()->Result();
    // TrainingNumber from the reply becomes the broken target count: a reply with 3 resumes the
    // run at 3, where Start would use 0.
    const auto started =
        StartRun(*found.AsSuccess()->Result(), reply, connection, Training::BrokeCount(reply.TrainingNumber));
    if (const auto* failure = started.AsFailure()) {
        co_return Result::Failure<TrainingPtr>(*failure);
    }
    auto registerTask = m_cache.Register(started.AsSuccess()->Result());
    co_return co_await registerTask;
}

Platform::Task<IResult<Domain::Event::EventId>> TrainingRepository::TrainingRepositoryImpl::Progress() {
    auto loadTask = m_cache.Load();
    const auto loaded = co_await loadTask;
    if (const auto* failure = loaded.AsFailure()) {
        co_return Result::Failure<Domain::Event::EventId>(*failure);
    }
    const TrainingPtr current = loaded.AsSuccess()->Result();
    // Load can succeed with a null pointer when there is no run. This has to be caught before
    // current is dereferenced below, and it is returned as a failure result instead of being
    // thrown.
    if (!current) {
        co_return Result::Unexpected<Domain::Event::EventId>(
            std::make_exception_ptr(Platform::InvalidOperationException("no training run to save")));
    }
    Messages::TrainingSaveProgressPostRequest request;
    // Id and hash key both come from the cached run, so they belong together. The caller passes
    // neither.
    request.HashKey = HashText(*current);
    request.TrainingId = current->Id().Value();
    auto progressTask = ServerCall::Post<Messages::TrainingSaveProgressPostResponse>(
        m_httpClient, EndPoint::Training::SaveProgress, request,
        [](const Messages::TrainingSaveProgressPostResponse& reply) {
            return Domain::Event::EventId(reply.EventId);
        });
    const auto decoded = co_await progressTask;
    // The converter has already made the value an event id, so the result has the return type and
    // is passed on as it is, failure included. Only a success goes through the yield below.
    if (decoded.IsFailure()) {
        co_return decoded;
    }
    co_await Platform::Tasks::Yield();
    co_return decoded;
}

Platform::Task<IResult<Training::TrainingId>> TrainingRepository::TrainingRepositoryImpl::Retire() {
    auto loadTask = m_cache.Load();
    const auto loaded = co_await loadTask;
    if (const auto* failure = loaded.AsFailure()) {
        co_return Result::Failure<Training::TrainingId>(*failure);
    }
    const TrainingPtr current = loaded.AsSuccess()->Result();
    if (!current) {
        co_return Result::Unexpected<Training::TrainingId>(
            std::make_exception_ptr(Platform::InvalidOperationException("no training run to retire")));
    }
    Messages::TrainingRetirePostRequest request;
    request.HashKey = HashText(*current);
    request.TrainingId = current->Id().Value();
    auto retireTask = ServerCall::Post<Messages::TrainingRetirePostResponse>(
        m_httpClient, EndPoint::Training::Retire, request,
        [](const Messages::TrainingRetirePostResponse&) { return true; });
    const auto decoded = co_await retireTask;
    // The cached run is cleared only once the server has accepted the retirement. After a failure
    // it is still there, with its hash key, and the call can be repeated.
    if (const auto* failure = decoded.AsFailure()) {
        co_return Result::Failure<Training::TrainingId>(*failure);
    }
    auto clearTask = m_cache.InitTraining();
    co_return co_await clearTask;
}

// The id argument has no effect: the run that is finished is the one the cache holds. This method
// does not change the cache, so the run is still registered there afterwards.
Platform::Task<IResult<Training::FinishResult>> TrainingRepository::TrainingRepositoryImpl::Finish(
    Training::TrainingId /*trainingId*/) {
    auto loadTask = m_cache.Load();
    const auto loaded = co_await loadTask;
    if (const auto* failure = loaded.AsFailure()) {
        co_return Result::Failure<Training::FinishResult>(*failure);
    }
    const TrainingPtr current = loaded.AsSuccess()->Result();
    if (!current) {
        co_return Result::Unexpected<Training::FinishResult>(
            std::make_exception_ptr(Platform::InvalidOperationException("no training run to finish")));
    }
    Messages::TrainingFinishPostRequest request;
    request.TrainingId = current->Id().Value();
    request.HashKey = HashText(*current);
    // ToFinishResult runs on the reply with the master connection, so the server has settled the
    // run by the time rewards and episodes are looked up.
    auto finishTask = ServerCall::PostWithMaster<Messages::TrainingFinishPostResponse>(
        m_httpClient, EndPoint::Training::Finish, request, ToFinishResult);
    co_return co_await finishTask;
}

// Works on the cache alone and sends no request. It finds the training by the id given, unlike
// Progress, Retire and Finish, which take the current run.
Platform::Task<IResult<TrainingPtr>> TrainingRepository::TrainingRepositoryImpl::Suspend(
    Training::TrainingId trainingId) {
    auto findTask = m_cache.FindById(trainingId);
    const auto found = co_await findTask;
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<TrainingPtr>(*failure);
    }
    // Cancel can refuse. Its failure is returned before Register is called, so the cached training
    // stays as it was; on success the cancelled training it returned is registered.
    const auto cancelled = found.AsSuccess()->Result()->Cancel();
    if (const auto* failure = cancelled.AsFailure()) {
        co_return Result::Failure<TrainingPtr>(*failure);
    }
    auto registerTask = m_cache.Register(cancelled.AsSuccess()->Result());
    co_return co_await registerTask;
}

Platform::Task<IResult<std::vector<Domain::Fighter::FighterId>>>
TrainingRepository::TrainingRepositoryImpl::GetTrainingFighters() {
    auto loadTask = m_cache.Load();
    const auto loaded = co_await loadTask;
    if (const auto* failure = loaded.AsFailure()) {
        co_return Result::Failure<std::vector<Domain::Fighter::FighterId>>(*failure);
    }
    const TrainingPtr current = loaded.AsSuccess()->Result();
    // Having no run is reported as a failure, so callers can tell it from a run whose entry is
    // empty.
    if (!current) {
        co_return Result::Unexpected<std::vector<Domain::Fighter::FighterId>>(std::make_exception_ptr(
            Platform::InvalidOperationException("no training run to read the fighters of")));
    }
    co_return Result::Success(current->Entry());
}

Platform::Task<IResult<bool>> TrainingRepository::TrainingRepositoryImpl::SetTrainingSpeed(bool isFaster) {
    auto loadTask = m_saveDataConnection.Load();
    // The whole save data is loaded, one field is changed and everything is written back. Saving a
    // freshly made Data instead would overwrite the other settings with their defaults.
    SaveData::Data data = co_await loadTask;
    data.IsTrainingFaster = isFaster;
    const SaveData::Data saved = m_saveDataConnection.Save(data);
    // Answers the value from the data that Save returned, not the argument, so the caller sees
    // what the save step reports.
    co_return Result::Success(saved.IsTrainingFaster);
}

// Reads the save data on each call and keeps no copy here. There is no failure branch: apart from
// an exception out of the load, the answer is a success.
Platform::Task<IResult<bool>> TrainingRepository::TrainingRepositoryImpl::GetTrainingSpeed() {
    auto loadTask = m_saveDataConnection.Load();
    const SaveData::Data data = co_await loadTask;
    co_return Result::Success(data.IsTrainingFaster);
}

}  // namespace VRDA::Infrastructure::Repository
