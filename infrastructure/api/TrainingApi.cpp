/*
 * Runs the training feature from the list over start, turns and resume to the result. The public
 * methods combine a use case with a converter from the anonymous namespace; those that show
 * pictures or voices use RunWithResources, which also gives the converter the resource database,
 * and the others use Run or RunSimple. A converter loads the tables it needs first and then looks
 * rows up in them by character id or resource code. Load is the exception: it drives its use case
 * through a coroutine of its own, so that it can treat an unhandled failure as false.
 */
#include "infrastructure/api/TrainingApi.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/item/IItem.h"
#include "domain/system/Protocol.h"
#include "domain/training/EnemyHp.h"
#include "domain/training/TrainingType.h"
#include "infrastructure/api/EpisodeText.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/FightResultData.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/data/training/EventTypeEx.h"
#include "infrastructure/data/training/TrainingExt.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/CharacterImage.h"
#include "infrastructure/db/resource/CharacterSpine.h"
#include "infrastructure/db/resource/EventImage.h"
#include "infrastructure/db/resource/FightVoice.h"
#include "infrastructure/db/resource/ItemImage.h"
#include "infrastructure/db/resource/ResourceConstants.h"
#include "infrastructure/db/resource/TrainingImage.h"
#include "infrastructure/db/resource/TrainingVoice.h"
#include "infrastructure/repository/CampaignRepository.h"
#include "infrastructure/repository/EventRepository.h"
#include "infrastructure/repository/FighterRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/TrainingRepository.h"
#include "infrastructure/repository/UserRepository.h"
#include "platform/core/Log.h"
#include "usecase/training/FinishTrainingUseCase.h"
#include "usecase/training/GetTrainingListInfoDataUseCase.h"
#include "usecase/training/StartTrainingUseCase.h"
#include "usecase/training/TrainingPassThroughUseCases.h"
#include "usecase/training/TrainingUseCase.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Resource = DB::Resource;
namespace Training = Data::Training;
using Domain::Training::ITraining;
using Repository::TrainingRepository;

// Every attack of a training fighter plays this one effect.
constexpr const char* COMMON_EFFECT = "battle_effect_00000_common";

// Gives a reference to the object or throws with the name of what is missing. The reference lives
// no longer than the object's owners, so it should not be kept beyond the output it came from.
template <class T>
const T& Require(const std::shared_ptr<T>& value, const char* what) {
    if (!value) {
        throw Platform::InvalidOperationException(std::string("the answer holds no ") + what);
    }
    return *value;
}

// Ongoing runs first, then from Easy to Expart; equal keys keep the server's order.
Data::List<Training::TrainingData> TrainingList(const std::vector<std::shared_ptr<ITraining>>& trainings,
                                                Domain::Training::TrainingType type) {
    // Plain pointers are enough for sorting, since the caller's vector owns the trainings
    // throughout this call.
    std::vector<const ITraining*> kept;
    for (const auto& training : trainings) {
        // Null entries are skipped here and raise no error; entries of another type are left for
        // the other call.
        if (training && training->TrainingType() == type) {
            kept.push_back(training.get());
        }
    }
    // Difficulty is compared only when both are ongoing or both are not, so an ongoing run on the
    // hardest level still stands before an idle one on Easy. Two equal entries must give false in
    // both directions, as the sort requires a strict order.
    std::stable_sort(kept.begin(), kept.end(), [](const ITraining* left, const ITraining* right) {
        if (left->IsOngoing() != right->IsOngoing()) {
            return left->IsOngoing();
        }
        return Training::TrainingExt::ConvertToInt(left->Difficultly()) <
               Training::TrainingExt::ConvertToInt(right->Difficultly());
    });
    Data::List<Training::TrainingData> list;
    std::int32_t order = 0;
    // The position is counted after sorting and starts at 1 in each list, so the daily and the
    // limited list both have a first entry. Counting before the sort would number the entries in
    // the server's order instead.
    for (const ITraining* training : kept) {
        list.push_back(std::make_shared<const Training::TrainingData>(
            training->Id().Value(), Training::TrainingExt::Convert(training->Difficultly()),
            Training::TrainingExt::Convert(training->Status()), training->Name().Value(),
            training->ConsumedTP().Value(), training->Status() == Domain::Training::State::Locked,
            training->IsOngoing(), ++order));
    }
    return list;
}

// Makes one banner for each event that leads to a screen of its own, in the order of the events.
// Null events are passed over quietly, other kinds with a log entry.
Data::List<Training::EventBannerData> EventBanners(
    const std::vector<std::shared_ptr<const Domain::Event::IEvent>>& events,
    const std::vector<Resource::EventImage>& images) {
    Data::List<Training::EventBannerData> banners;
    for (const auto& event : events) {
        if (!event) {
            continue;
        }
        const auto type = event->EventType();
        if (type != Domain::Event::EventType::ChallengerEvent &&
            type != Domain::Event::EventType::DropEvent) {
            // A banner only leads to the two kinds of event screens; the others are not offered.
            Platform::Log::Warning("training list: event " + std::to_string(event->Id().Value()) +
                                   " of type " + std::to_string(static_cast<std::int32_t>(type)) +
                                   " has no banner and is left out");
            continue;
        }
        const std::string& code = event->ResourceCode().Value();
        // The lookup comes after the type check, so an event that gets no banner needs no image
        // row. For the remaining ones a row is expected, as First returns a reference and not a
        // pointer that could be null.
        const auto& image = ResourceRows::First(images, "EventImage", "resource_code " + code,
                                                [&](const auto& row) { return row.ResourceCode == code; });
        banners.push_back(std::make_shared<const Training::EventBannerData>(
            event->Id().Value(), Training::EventTypeEx::Convert(type), image.EventBannerMin));
    }
    return banners;
}

// Turns the training list, the campaigns and the events into the data of the list screen. The
// trainings arrive as one vector and are split by type further down.
std::shared_ptr<const Training::ListInfoData> ConvertToListInfo(
    const UseCase::Training::GetTrainingListInfoDataUseCaseOutput& output,
    Platform::Sqlite::Database& resource) {
    const auto trainingImages = ResourceRows::All<Resource::TrainingImage>(resource);
    const auto eventImages = ResourceRows::All<Resource::EventImage>(resource);

    // With no training listed there is no team picture; the screen shows its empty lists.
    std::string teamImage;
    const auto& trainings = output.Trainings();
    // The picture is taken from the first training as the server sent it, before sorting and
    // whatever its type. The check for an empty list has to come first because front() needs an
    // element.
    if (!trainings.empty()) {
        const std::string& code = Require(trainings.front(), "training").ResourceCode().Value();
        teamImage = ResourceRows::First(trainingImages, "TrainingImage", "resource_code " + code,
                                        [&](const auto& row) { return row.ResourceCode == code; })
                        .TrainingTeamImage;
    }
    std::vector<Training::ListInfoData::Campaign> campaigns;
    // The number of the attribute is cast directly to the Campaign enum of the data layer. The two
    // enums must therefore use the same numbers; a value added to one has to be added to the
    // other.
    for (const auto& campaign : output.Campaigns()) {
        if (campaign) {
            campaigns.push_back(static_cast<Training::ListInfoData::Campaign>(
                Domain::Campaign::Attribute::Value(campaign->Attribute())));
        }
    }
    // The minimum date stands for no end date. It remains when there is no active event and also
    // when the active event has no end of its own.
    Platform::DateTime endDate = Platform::DateTime::MinValue();
    if (const auto& active = output.ActiveEvent(); active && active->OutbreakEndAt()) {
        endDate = active->OutbreakEndAt()->Value();
    }
    // The list is filtered twice, once per type, and a training that is neither Daily nor Limited
    // would appear in neither result.
    return std::make_shared<const Training::ListInfoData>(
        TrainingList(trainings, Domain::Training::TrainingType::Daily),
        TrainingList(trainings, Domain::Training::TrainingType::Limited), std::move(campaigns),
        EventBanners(output.Events(), eventImages), std::move(teamImage), endDate);
}

// The rows a run's fighters and background are drawn from.
struct StartRows {
    // Loads all four tables when it is constructed. The converters keep it as a local and pass it
    // on by reference, so the rows are read once per conversion and not once per fighter.
    explicit StartRows(Platform::Sqlite::Database& resource)
        : trainingImages(ResourceRows::All<Resource::TrainingImage>(resource)),
          images(ResourceRows::All<Resource::CharacterImage>(resource)),
          spines(ResourceRows::All<Resource::CharacterSpine>(resource)),
          voices(ResourceRows::All<Resource::FightVoice>(resource)) {}

    // Searched by resource code for the background; the three tables below are searched by
    // character id.
    std::vector<Resource::TrainingImage> trainingImages;
    std::vector<Resource::CharacterImage> images;
    std::vector<Resource::CharacterSpine> spines;
    std::vector<Resource::FightVoice> voices;
};

// Collects pictures, animations and voices for the given fighters. Both a new and a resumed run
// use it, which is why it takes bare ids and not fighter objects. The order of the ids decides the
// position: 7 and 3 become fighters 1 and 2.
Data::List<Training::TrainingStartData::FighterData> StartFighters(const std::vector<std::int32_t>& ids,
                                                                   const StartRows& rows) {
    Data::List<Training::TrainingStartData::FighterData> fighters;
    std::int32_t order = 0;
    for (const std::int32_t id : ids) {
        const std::string key = "character_id " + std::to_string(id);
        // One generic lambda works for the three tables, because their row types all have a
        // CharacterId. A new table can use it only if its rows have that field too.
        const auto byId = [id](const auto& row) { return row.CharacterId == id; };
        const auto& image = ResourceRows::First(rows.images, "CharacterImage", key, byId);
        const auto& spine = ResourceRows::First(rows.spines, "CharacterSpine", key, byId);
        const auto& voice = ResourceRows::First(rows.voices, "FightVoice", key, byId);
        // The first normal attack has its own animation, while the second and the strong one share
        // AnimationNomal2. The strong attack differs in its factor of 2.0F, in its voice and in
        // carrying the message that goes with that voice.
        auto resources = std::make_shared<const Data::Training::FighterResourceData>(
            spine.CharacterSpine1, image.CharaUpFace,
            std::make_shared<const Training::FighterResourceData::NormalAttackData>(
                COMMON_EFFECT, spine.AnimationNomal1, 1.0F, voice.AttackVoice01),
            std::make_shared<const Training::FighterResourceData::NormalAttackData>(
                COMMON_EFFECT, spine.AnimationNomal2, 1.0F, voice.AttackVoice02),
            std::make_shared<const Training::FighterResourceData::StrongAttackData>(
                COMMON_EFFECT, spine.AnimationNomal2, 2.0F, voice.DisplaySpStartVoiceMessage(),
                voice.SpStartVoice));
        fighters.push_back(std::make_shared<const Training::TrainingStartData::FighterData>(
            id, ++order, std::move(resources)));
    }
    return fighters;
}

// Returns a copy of the name, so the result does not depend on the rows, which end with the
// converter that loaded them.
std::string Background(const ITraining& training, const StartRows& rows) {
    const std::string& code = training.ResourceCode().Value();
    return ResourceRows::First(rows.trainingImages, "TrainingImage", "resource_code " + code,
                               [&](const auto& row) { return row.ResourceCode == code; })
        .TrainingBackGround;
}

// Describes a run that has just begun: the enemy count is the full MaxEnemyNum, and no items or
// cards are passed, in contrast to ConvertResumed.
std::shared_ptr<const Training::TrainingStartData> ConvertStarted(
    const UseCase::Training::StartTrainingUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const StartRows rows(resource);
    std::vector<std::int32_t> ids;
    for (const auto& fighter : output.Fighters()) {
        // A null fighter throws instead of being skipped. Skipping would close the gap and give
        // the following fighters a wrong position.
        ids.push_back(Require(fighter, "fighter").Id().Value());
    }
    return std::make_shared<const Training::TrainingStartData>(
        StartFighters(ids, rows), TrainingApi::MaxEnemyNum, DB::ResourceConstants::Fight::EffectSeMap(),
        Background(Require(output.Training(), "training"), rows));
}

// Rebuilds the start data of a run that is already under way, with its remaining enemies and the
// items and cards won so far.
std::shared_ptr<const Training::TrainingStartData> ConvertResumed(const std::shared_ptr<ITraining>& resumed,
                                                                  Platform::Sqlite::Database& resource) {
    const StartRows rows(resource);
    const auto& training = Require(resumed, "training");
    std::vector<std::int32_t> ids;
    // The ids come from the training's own entry list, so resuming needs no fighter repository,
    // and the positions follow that list.
    for (const auto& id : training.Entry()) {
        ids.push_back(id.Value());
    }
    // What is passed on is the number of enemies left: if MaxEnemyNum were 10 and 3 targets were
    // broken, it would be 7. The background is found in the same way as for a new run.
    return std::make_shared<const Training::TrainingStartData>(
        StartFighters(ids, rows), TrainingApi::MaxEnemyNum - training.BreakedTargetCount().Value(),
        training.GetItemNum().Value(), training.GetCardNum().Value(),
        DB::ResourceConstants::Fight::EffectSeMap(), Background(training, rows));
}

// Turns the attacks of one turn into records for the screen and adds the state after it. Only the
// voice table is loaded, as the pictures were already part of the start data.
std::shared_ptr<const Training::TrainingProgressData> ConvertTurn(
    const UseCase::Training::TrainingUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const auto voices = ResourceRows::All<Resource::FightVoice>(resource);
    Data::List<Training::TrainingAttackData> attacks;
    // The attacks keep the order of the output, and the enemy's HP is stored with each one, so the
    // screen can lower the bar step by step. The strong attack's message is filled in whatever the
    // type of the attack is.
    for (const auto& turn : output.Turns()) {
        const auto& attack = Require(turn, "attack");
        const std::int32_t id = attack.AttackerFighterID().Value();
        const auto& voice = ResourceRows::First(voices, "FightVoice", "character_id " + std::to_string(id),
                                                [id](const auto& row) { return row.CharacterId == id; });
        attacks.push_back(std::make_shared<const Training::TrainingAttackData>(
            id, voice.DisplaySpStartVoiceMessage(), attack.EnemyHp().Value(),
            Training::TrainingAttackData::AttackTypeExt::Convert(attack.AttackType())));
    }
    const auto& drops = Require(output.Drops(), "drops");
    // As in ConvertResumed, the enemy count is what remains after the broken ones are taken off.
    // The maximum HP goes along with it, since the HP values of the attacks mean little without
    // it.
    return std::make_shared<const Training::TrainingProgressData>(
        std::move(attacks), TrainingApi::MaxEnemyNum - output.BrokeCount().Value(),
        Domain::Training::EnemyHp::Max().Value(), drops.DropItemNum().Value(), drops.DropCardNum().Value());
}

// The use case answers an event id, which leaves the facade as its plain number.
std::int32_t ConvertProgress(const Domain::Event::EventId& eventId) {
    return eventId.Value();
}

// Gathers rewards, fighters, stories and the leader's voice into the result screen's data. Missing
// objects throw, but missing pictures or voices only leave their field empty, so a finished run
// can still be shown when a resource row is absent.
std::shared_ptr<const Training::TrainingResultData> ConvertResult(
    const Domain::Training::TrainingResult& result, Platform::Sqlite::Database& resource) {
    const auto thumbnails = ResourceRows::All<Resource::CardThumbnailImage>(resource);
    const auto images = ResourceRows::All<Resource::CharacterImage>(resource);
    const auto itemImages = ResourceRows::All<Resource::ItemImage>(resource);
    const auto fightVoices = ResourceRows::All<Resource::FightVoice>(resource);
    const auto trainingVoices = ResourceRows::All<Resource::TrainingVoice>(resource);

    Data::List<Training::ResultRewardData> rewards;
    // All item rewards are added before the card rewards, and the combined list keeps that order;
    // the category tells the two apart.
    for (const auto& reward : result.ItemRewards()) {
        const auto& item = Require(reward.Item(), "item");
        // The pointer leads into the loaded table and is null if no row has the item's code. It
        // has to be tested before use, as the conditional below does.
        const auto* image = ResourceRows::FirstOrNull(
            itemImages, [&](const auto& row) { return row.ResourceCode == item.ResourceCode().Value(); });
        rewards.push_back(std::make_shared<const Training::ResultRewardData>(
            Training::ResultRewardData::Category::Item, reward.Quantity().Value(),
            reward.BonusQuantity().Value(), image ? image->Image : std::string()));
    }
    // Works like the items above, but takes the small icon of the card and not its full thumbnail.
    // The search uses only the resource code, so the first row with that code is used, whatever
    // its awakening stage.
    for (const auto& reward : result.CardRewards()) {
        const auto& card = Require(reward.Card(), "card");
        const auto* thumbnail = ResourceRows::FirstOrNull(
            thumbnails, [&](const auto& row) { return row.ResourceCode == card.ResourceCode().Value(); });
        rewards.push_back(std::make_shared<const Training::ResultRewardData>(
            Training::ResultRewardData::Category::Card, reward.Quantity().Value(),
            reward.BonusQuantity().Value(), thumbnail ? thumbnail->Icon : std::string()));
    }

    Data::List<Training::ResultFighterData> fighters;
    // A null entry throws here. The code for the leader's voice further down relies on that when
    // it reads the first fighter without another check.
    for (const auto& each : result.ResultFighters()) {
        const auto& fighter = Require(each, "result fighter");
        // The fight result's record with the training picture in place of the win picture.
        const auto fought =
            FightResultData::Fighter(fighter, true, FightResultData::Form::Fight, images, fightVoices);
        const std::int32_t id = fought->ID();
        // The training picture is searched in the same image table that was given to
        // FightResultData. If no row matches, the picture name stays empty and the fighter is
        // still listed.
        const auto* image =
            ResourceRows::FirstOrNull(images, [id](const auto& row) { return row.CharacterId == id; });
        // The fields are taken over one by one because the two records are separate types. A field
        // added to the training record has to be filled in this call as well.
        fighters.push_back(std::make_shared<const Training::ResultFighterData>(
            id, fought->Order(), fought->Exp(), fought->BonusExp(), fought->Intimacy(),
            fought->BonusIntimacy(), fought->BeforeStatus(), fought->AfterStatus(), fought->RankMax(),
            image ? image->CharaTraining : std::string(), fought->RankUpImageResourceID(),
            fought->VoiceResourceID()));
    }

    std::vector<std::string> stories;
    // One text for each episode, in the order of the result; a missing episode throws.
    for (const auto& episode : result.Episodes()) {
        stories.push_back(EpisodeText::Of(Require(episode, "episode")));
    }

    std::string message;
    std::string voice;
    // The first result fighter speaks the closing line. Without fighters, message and voice both
    // remain empty.
    if (!result.ResultFighters().empty()) {
        const std::int32_t leader = FightResultData::FighterId(*result.ResultFighters().front());
        // The message and the voice come from the same row, so text and sound belong together.
        // Without a row for this character neither is set.
        if (const auto* row = ResourceRows::FirstOrNull(
                trainingVoices, [leader](const auto& each) { return each.CharacterId == leader; })) {
            message = row->DisplayTrainingResultVoiceMessage();
            voice = row->TrainingResultVoice;
        }
    }
    // The player's part is built by the same helper and with the same form as a fight result, so
    // changes to FightResultData reach this screen too.
    return std::make_shared<const Training::TrainingResultData>(
        FightResultData::Player(result.ResultPlayer(), FightResultData::Form::Fight), std::move(fighters),
        std::move(rewards), std::move(stories), result.IsOverflowReward(), std::move(message),
        std::move(voice));
}

// Hands the flag through unchanged. Run expects a converter even when the use case already answers
// the final type.
bool Stored(bool flag) {
    return flag;
}

// The stored flag; a failure the handler has no error for reads as false.
Platform::Task<ITrainingApi::Response<bool>> LoadSpeed(
    std::unique_ptr<UseCase::Training::GetTrainingSpeedUseCase> useCase) {
    using Handled = Domain::System::IResult<std::shared_ptr<const Domain::System::Handling::IError>>;
    // The use case is a parameter taken by value, so the coroutine's frame owns it and keeps it
    // alive until the awaited work is finished.
    Platform::Task<UseCase::Training::GetTrainingSpeedUseCase::Answer> executing =
        useCase->Execute(Domain::System::Protocol::Void());
    const auto result = co_await executing;
    // A null pointer here means that the result is a failure, which is why AsFailure can be read
    // further down without a test.
    if (const auto* success = result.AsSuccess()) {
        co_return ITrainingApi::Response<bool>::Success(success->Result());
    }
    // The handler is asked to translate the code into an error with type, id and message, and it
    // may come back with nothing.
    Platform::Task<Handled> handling =
        ErrorHandler::Instance().Handle(result.AsFailure()->ErrorCode(), Domain::System::Handling::Message());
    const Handled handled = co_await handling;
    // The body returns at the first error, so the loop runs at most once and serves as a test for
    // whether there is one. An empty result falls through to the answer of false.
    for (const auto& error : handled) {
        co_return ITrainingApi::Response<bool>::Failure(error->Type(), error->Id().Value(),
                                                        error->Message().Value());
    }
    co_return ITrainingApi::Response<bool>::Success(false);
}

}  // namespace

// Needs no input. The three repositories supply the trainings, events and campaigns that the
// converter joins.
Platform::Task<ITrainingApi::Response<std::shared_ptr<const Training::ListInfoData>>>
TrainingApi::GetTrainingListInfoData() {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Training::GetTrainingListInfoDataUseCase>(
                TrainingRepository::Instance(), Repository::EventRepository::Instance(),
                Repository::CampaignRepository::Instance());
        },
        Domain::System::Protocol::Void(), &ConvertToListInfo);
}

// The two numbers are packed into a protocol by its Create method, and the raw values are not
// checked here. The answer has the same type as that of ResumeTraining, so a screen can treat both
// alike.
Platform::Task<ITrainingApi::Response<std::shared_ptr<const Training::TrainingStartData>>>
TrainingApi::StartTraining(std::int32_t trainingId, std::int32_t teamNumber) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Training::StartTrainingUseCase>(
                TrainingRepository::Instance(), Repository::FighterRepository::Instance(),
                Repository::PlayerRepository::Instance());
        },
        UseCase::Training::StartTrainingUseCase::TrainingStartProtocol::Create(trainingId, teamNumber),
        &ConvertStarted);
}

// Plays one turn and answers its attacks. EndTurn is a separate call and is not made from here.
Platform::Task<ITrainingApi::Response<std::shared_ptr<const Training::TrainingProgressData>>>
TrainingApi::StartTurn(std::int32_t trainingId) {
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<UseCase::Training::TrainingUseCase>(TrainingRepository::Instance()); },
        UseCase::Training::TrainingUseCase::TrainingProtocol::Create(trainingId), &ConvertTurn);
}

// Uses the same protocol type as StartTurn, although the use case is another one, so a change to
// that protocol affects both calls. It needs no resource rows and therefore goes through Run.
Platform::Task<ITrainingApi::Response<std::int32_t>> TrainingApi::EndTurn(std::int32_t trainingId) {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<UseCase::Training::NotifyTrainingProgressUseCase>(
                TrainingRepository::Instance());
        },
        UseCase::Training::TrainingUseCase::TrainingProtocol::Create(trainingId), &ConvertProgress);
}

// This call takes the most repositories of the class, as it involves the training, the fighters,
// the player and the user.
Platform::Task<ITrainingApi::Response<std::shared_ptr<const Training::TrainingResultData>>>
TrainingApi::FinishTraining(std::int32_t trainingId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Training::FinishTrainingUseCase>(
                TrainingRepository::Instance(), Repository::FighterRepository::Instance(),
                Repository::PlayerRepository::Instance(), Repository::UserRepository::Instance());
        },
        UseCase::Training::FinishTrainingUseCase::FinishTrainingProtocol::Create(trainingId), &ConvertResult);
}

// Only the training repository is needed, because ConvertResumed takes the fighters, the count and
// the winnings from the training itself.
Platform::Task<ITrainingApi::Response<std::shared_ptr<const Training::TrainingStartData>>>
TrainingApi::ResumeTraining(std::int32_t trainingId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Training::ResumeTrainingUseCase>(TrainingRepository::Instance());
        },
        UseCase::Training::ResumeTrainingUseCase::ResumeTrainingProtocol::Create(trainingId),
        &ConvertResumed);
}

// The id is left unnamed because it is not passed on: the use case runs with a Void protocol, so
// the argument has no influence on which run is retired.
Platform::Task<ITrainingApi::ResponseSimple> TrainingApi::RetireTraining(std::int32_t) {
    return FacadeFrame::RunSimple(
        [] {
            return std::make_unique<UseCase::Training::RetireTrainingUseCase>(TrainingRepository::Instance());
        },
        Domain::System::Protocol::Void());
}

// In contrast to RetireTraining, the id goes into the protocol here. Only the outcome is answered,
// so there is no converter.
Platform::Task<ITrainingApi::ResponseSimple> TrainingApi::SuspendTraining(std::int32_t trainingId) {
    return FacadeFrame::RunSimple(
        [] {
            return std::make_unique<UseCase::Training::SuspendTrainingUseCase>(
                TrainingRepository::Instance());
        },
        UseCase::Training::SuspendTrainingUseCase::SuspendTrainingProtocol::Create(trainingId));
}

// Answers the flag that the use case returns and not the argument itself. Failures take the usual
// path through Run, whereas Load has its own handling.
Platform::Task<ITrainingApi::Response<bool>> TrainingApi::Save(bool isSpeedUp) {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<UseCase::Training::SetTrainingSpeedUseCase>(
                TrainingRepository::Instance());
        },
        UseCase::Training::SetTrainingSpeedUseCase::SetTrainingSpeedProtocol::Create(isSpeedUp), &Stored);
}

Platform::Task<ITrainingApi::Response<bool>> TrainingApi::Load() {
    // This method is not a coroutine itself, so an exception while the use case is being created
    // would reach the caller directly. The catch block turns it into a failed task, and the caller
    // meets the error when awaiting, as with the other calls.
    try {
        return LoadSpeed(
            std::make_unique<UseCase::Training::GetTrainingSpeedUseCase>(TrainingRepository::Instance()));
    } catch (...) {
        // The exception has to be picked up inside the handler, since current_exception is null
        // once the handler has been left.
        return Platform::Tasks::FromException<Response<bool>>(std::current_exception());
    }
}

}  // namespace VRDA::Infrastructure::Api
