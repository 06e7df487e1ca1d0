/*
 * Serves the event screens: event info, ranking, rewards and the trespassing fight. The public
 * methods hand FacadeFrame a factory for a use case and a protocol made from the arguments; those
 * that return data also pass a converter. The converters in the unnamed namespace turn the use
 * case's answer into Data records, looking up pictures and voices in the resource database.
 * Converters for reads throw when a row they need is missing, while the one for a finished fight
 * leaves the icon empty. Finishing is the one call with work before its use case, because it first
 * reads the held fight from EventCache.
 */
#include "infrastructure/api/EventApi.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "domain/event/IEvent.h"
#include "domain/event/IOutbreakFight.h"
#include "domain/event/IRanking.h"
#include "domain/event/OutbreakFightResult.h"
#include "domain/fight/IEnemyTeam.h"
#include "domain/fight/IPlayerFighter.h"
#include "domain/fight/IPlayerTeam.h"
#include "domain/fight/stage/IStage.h"
#include "domain/reward/Type.h"
#include "domain/story/IEpisode.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/FightApi.h"
#include "infrastructure/api/FightPlayerData.h"
#include "infrastructure/api/FightResultData.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/data/card/CardExt.h"
#include "infrastructure/data/event/GradeExt.h"
#include "infrastructure/db/resource/CharacterImage.h"
#include "infrastructure/db/resource/EventImage.h"
#include "infrastructure/db/resource/FightVoice.h"
#include "infrastructure/db/resource/TutorialImage.h"
#include "infrastructure/repository/EventRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/StoryRepository.h"
#include "infrastructure/repository/cache/EventCache.h"
#include "usecase/event/CancelOutbreakFightUseCase.h"
#include "usecase/event/EventIdProtocol.h"
#include "usecase/event/FinishOutbreakFightUseCase.h"
#include "usecase/event/GetActiveEventUseCase.h"
#include "usecase/event/GetOutbreakFightUseCase.h"
#include "usecase/event/GetRankingRewardUseCase.h"
#include "usecase/event/GetRankingUseCase.h"
#include "usecase/event/OutbreakFightAttackResultUseCase.h"
#include "usecase/event/RetireOutbreakFightUseCase.h"
#include "usecase/event/StartOutbreakFightUseCase.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Resource = DB::Resource;
using Data::Event::EventRewardData;

// Tutorial rows of this type supply the help titles and pictures of the event info; rows of other
// types are skipped.
constexpr std::int32_t EVENT_HELP_TUTORIAL_TYPE = 17;

// Turns a null answer into an exception, so converters can work with a plain reference. The
// reference owns nothing: the output or shared pointer it came from must stay alive while it is
// used.
template <class Event>
const Event& Require(const std::shared_ptr<const Event>& event) {
    if (!event) {
        throw Platform::InvalidOperationException("the use case answered no event");
    }
    return *event;
}

// Used where a missing icon may fail the whole answer, since GetIconImage throws. ConvertToReward
// builds its records itself, because it has to survive that case.
Data::Shared<Data::Event::RewardData> Reward(const Domain::Event::Reward& reward,
                                             const std::vector<Resource::ItemImage>& items,
                                             const std::vector<Resource::CardThumbnailImage>& thumbnails) {
    return std::make_shared<const Data::Event::RewardData>(reward.RewardName().Value(),
                                                           reward.Quantity().Value(),
                                                           EventApi::GetIconImage(items, thumbnails, reward));
}

// Keeps the order of the rewards and gives an empty list for none. One reward without an icon row
// throws and so loses the whole list, not just its own entry.
Data::List<EventRewardData::PointRewardData> PointRewards(
    const std::vector<Domain::Event::PointReward>& rewards, const std::vector<Resource::ItemImage>& items,
    const std::vector<Resource::CardThumbnailImage>& thumbnails) {
    Data::List<EventRewardData::PointRewardData> list;
    for (const auto& reward : rewards) {
        list.push_back(std::make_shared<const EventRewardData::PointRewardData>(
            Reward(reward, items, thumbnails), reward.Require().Value(), reward.IsAcquired()));
    }
    return list;
}

// Reads each table once up front and searches the rows in memory. The event must have its own
// EventImage row, but having no help rows just leaves the titles and the help map empty.
std::shared_ptr<const Data::Event::EventInfoData> ConvertToEventInfo(
    const UseCase::Event::GetActiveEventUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const auto& event = Require(output.ActiveEvent());
    const auto eventImages = ResourceRows::All<Resource::EventImage>(resource);
    const auto items = ResourceRows::All<Resource::ItemImage>(resource);
    const auto thumbnails = ResourceRows::All<Resource::CardThumbnailImage>(resource);
    const auto tutorials = ResourceRows::All<Resource::TutorialImage>(resource);

    std::vector<std::string> titles;
    Data::Event::EventInfoData::HelpMap help;
    for (const auto& row : tutorials) {
        // Titles and help pictures are filled in the same pass, so both take the table's row
        // order. Filtering them separately would risk the two drifting apart.
        if (row.TutorialType == EVENT_HELP_TUTORIAL_TYPE) {
            titles.push_back(row.TutorialTitle);
            help.Add(row.Image, row.DisplayCaption());
        }
    }
    // The code serves both as the search key and as part of the text handed to First, which names
    // the table and key that were looked for.
    const std::string& code = event.ResourceCode().Value();
    const auto& image = ResourceRows::First(eventImages, "EventImage", "resource_code " + code,
                                            [&](const auto& row) { return row.ResourceCode == code; });
    // An event without point rewards has no next reward to show.
    const std::string nextIcon = event.PointRewards().empty()
                                     ? std::string()
                                     : EventApi::GetIconImage(items, thumbnails, event.NextPointReward());
    // The end time may be absent. It then becomes a default DateTime, which is a filler and not a
    // real time; ExistsOutbreak is passed along separately for telling whether there is an
    // outbreak.
    const auto& outbreakEnd = event.OutbreakEndAt();
    return std::make_shared<const Data::Event::EventInfoData>(
        event.Id().Value(), event.EndAt().Value(), event.CurrentPoint().Value(), event.NextPoint().Value(),
        event.CurrentRank().Value(), image.EventTopBackGround, std::move(titles), std::move(help),
        event.ExistsOutbreak(), outbreakEnd ? outbreakEnd->Value() : Platform::DateTime(), output.IsUnread(),
        nextIcon);
}

// The player's own row is recognised by its rank number, not by an id. With ownRank 57, a row
// ranked 57 gets true and one ranked 58 gets false.
Data::List<Data::Event::EventRankingData::UserData> Users(
    const std::vector<Domain::Event::RankingUser>& users,
    const std::vector<Resource::CardThumbnailImage>& thumbnails, std::int32_t ownRank) {
    Data::List<Data::Event::EventRankingData::UserData> list;
    // The join yields one entry per matching thumbnail row, so callers should narrow the
    // thumbnails first if they want one line per user. The entries point into thumbnails, which
    // outlives this loop. A user without a row still gets a line, with an empty icon.
    for (const auto& joined : EventApi::LeftOuterJoinRankingUserOnImage(users, thumbnails)) {
        const auto& user = joined.RankingUser;
        list.push_back(std::make_shared<const Data::Event::EventRankingData::UserData>(
            user.Rank().Value(), user.Name().Value(), user.PlayerRank().Value(), user.Acquired().Value(),
            user.Rank().Value() == ownRank,
            joined.CardThumbnailImage ? joined.CardThumbnailImage->Icon : std::string()));
    }
    return list;
}

std::shared_ptr<const Data::Event::EventRankingData> ConvertToRanking(
    const UseCase::Event::GetRankingUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const auto& event = Require(output.ActiveEvent());
    const auto& ranking = Require(output.Ranking());
    // Only the unawakened picture of a leader card: a card never shows up twice.
    auto thumbnails = ResourceRows::All<Resource::CardThumbnailImage>(resource);
    std::erase_if(thumbnails, [](const auto& row) { return row.Awakening != 0; });
    // The same rank goes to both lists, so the player can be marked in the top list and again in
    // the list around them.
    const std::int32_t rank = event.CurrentRank().Value();
    return std::make_shared<const Data::Event::EventRankingData>(
        rank, event.CurrentPoint().Value(), Users(ranking.Top100(), thumbnails, rank),
        Users(ranking.AroundPlayer100(), thumbnails, rank));
}

// Ranking rewards are nested: each border becomes one record holding its own list of rewards, plus
// its rank range and grade. Point rewards come from the event itself, not from the ranking output,
// and form a flat list.
std::shared_ptr<const EventRewardData> ConvertToRewards(
    const UseCase::Event::GetRankingRewardUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const auto& event = Require(output.ActiveEvent());
    const auto items = ResourceRows::All<Resource::ItemImage>(resource);
    const auto thumbnails = ResourceRows::All<Resource::CardThumbnailImage>(resource);
    Data::List<EventRewardData::RankingRewardData> ranking;
    for (const auto& border : output.RankingRewards()) {
        // Declared inside the loop because it is moved into the border's record below; each border
        // must start with a fresh list.
        Data::List<Data::Event::RewardData> rewards;
        for (const auto& reward : border.Rewards()) {
            rewards.push_back(Reward(reward, items, thumbnails));
        }
        ranking.push_back(std::make_shared<const EventRewardData::RankingRewardData>(
            std::move(rewards), border.Border().Value(), border.Top().Value(), border.Bottom().Value(),
            Data::Event::GradeExt::Convert(border.Grade()), border.TopPercent().Value()));
    }
    return std::make_shared<const EventRewardData>(event.CurrentRank().Value(), event.CurrentPoint().Value(),
                                                   std::move(ranking),
                                                   PointRewards(event.PointRewards(), items, thumbnails));
}

// Here the use case's answer is the fight pointer itself, so the null check applies to the
// parameter directly.
std::shared_ptr<const Data::Event::TrespassingFightData> ConvertToTrespassingFight(
    const std::shared_ptr<const Domain::Event::IOutbreakFight>& outbreak,
    Platform::Sqlite::Database& resource) {
    const auto& fight = Require(outbreak);
    const auto& enemies = fight.EnemyTeam();
    // A fight without enemies cannot be displayed, as both the hit points and the fighter list
    // come from the team. A missing stage is milder and only turns the attribute into None.
    if (!enemies) {
        throw Platform::InvalidOperationException("the trespassing fight has no enemy team");
    }
    const auto images = ResourceRows::All<Resource::CharacterImage>(resource);
    Data::List<Data::Fight::EnemyFighterDetailData> list;
    // Every enemy needs a CharacterImage row with its id. A single enemy without one fails the
    // whole read.
    for (const auto& enemy : enemies->Fighters()) {
        const std::int32_t id = enemy->Id().Value();
        const auto& image =
            ResourceRows::First(images, "CharacterImage", "character_id " + std::to_string(id),
                                [&](const auto& row) { return row.CharacterId == id; });
        list.push_back(FightPlayerData::EnemyDetail(*enemy, image.FighterIcon, image.CharaUpBody02Shadow));
    }
    const auto& stage = fight.Stage();
    // Hit points lose their fraction and are not rounded: 1234.9 becomes 1234, and 0.6 becomes 0
    // although the team still has some left.
    return std::make_shared<const Data::Event::TrespassingFightData>(
        fight.Id().Value(), fight.FightLevel().Value(), fight.RecommendRank().Value(),
        static_cast<std::int32_t>(std::trunc(enemies->HP().Value())),
        static_cast<std::int32_t>(std::trunc(enemies->MaxHP().Value())), fight.ConsumedFp().Value(),
        stage ? Data::Card::CardExt::Convert(stage->Attribute()) : Data::Card::CardData::Attribute::None,
        fight.EndAt().Value(), std::move(list));
}

// The player's fighters and the fight resources are built from the same FighterCards, so the two
// describe the same team. The enemies come from the fight alone.
std::shared_ptr<const Data::Fight::EventFightData> ConvertToEventFight(
    const UseCase::Event::StartOutbreakFightUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const auto& fight = Require(output.OutbreakFight());
    auto resources = FightApi::CreateFightResources(fight, output.FighterCards(), resource);
    return std::make_shared<const Data::Fight::EventFightData>(
        FightPlayerData::PlayerFighters(fight, output.FighterCards(), resource),
        FightPlayerData::EnemyFighters(fight, resource), std::move(resources), false);
}

// Shared by the won and the lost case; isClear affects the team's result and the flag in the
// reward. The optional is filled on both paths, so a lost fight also answers a reward record.
std::optional<Data::Event::TrespassingFightReward> ConvertToReward(
    bool isClear, const Domain::Event::OutbreakFightResult& result, Platform::Sqlite::Database& resource) {
    const auto images = ResourceRows::All<Resource::CharacterImage>(resource);
    const auto voices = ResourceRows::All<Resource::FightVoice>(resource);
    const auto items = ResourceRows::All<Resource::ItemImage>(resource);
    const auto thumbnails = ResourceRows::All<Resource::CardThumbnailImage>(resource);
    // The server has recorded the finish: a picture or voice row that is missing leaves a name empty.
    const auto icon = [&](const Domain::Event::Reward& reward) {
        // Catches just InvalidOperationException, which GetIconImage also throws for a reward type
        // it has no icon for. Such a reward therefore keeps its quantity and has an empty icon.
        // Other exceptions still pass through.
        try {
            return EventApi::GetIconImage(items, thumbnails, reward);
        } catch (const Platform::InvalidOperationException&) {
            return std::string();
        }
    };

    // The team carries two things: the fighters' results and one line with its message and voice.
    // Both are moved out into the reward further down, so the team must not be read after that.
    auto team = FightResultData::TeamOf(result.ResultFighters(), isClear, FightResultData::Form::Trespassing,
                                        images, voices);
    Data::List<Data::Training::ResultRewardData> rewards;
    for (const auto& reward : result.OutbreakRewards()) {
        rewards.push_back(std::make_shared<const Data::Training::ResultRewardData>(
            Data::Training::RewardTypeEX::Convert(reward.RewardType()), reward.Quantity().Value(),
            reward.BonusQuantity().Value(), icon(reward)));
    }
    std::vector<std::string> stories;
    // Null episodes are skipped, so the list can be shorter than Episodes: three entries with one
    // null give two names.
    for (const auto& episode : result.Episodes()) {
        if (episode) {
            stories.push_back(episode->EpisodeName().Value());
        }
    }
    Data::Fight::FightReward reward(
        isClear, FightResultData::Player(result.ResultPlayer(), FightResultData::Form::Trespassing),
        std::move(team.Fighters), std::move(rewards), std::move(stories), result.IsOverflowReward(),
        std::move(team.Line.Message), std::move(team.Line.Voice));
    // Built by hand and not through PointRewards, whose icon lookup would throw on a missing row.
    // Here the tolerant icon function is used.
    Data::List<EventRewardData::PointRewardData> points;
    for (const auto& point : result.PointRewards()) {
        points.push_back(std::make_shared<const EventRewardData::PointRewardData>(
            std::make_shared<const Data::Event::RewardData>(point.RewardName().Value(),
                                                            point.Quantity().Value(), icon(point)),
            point.Require().Value(), point.IsAcquired()));
    }
    return Data::Event::TrespassingFightReward(std::move(reward), result.ChangePoint().Value(),
                                               result.TotalPoint().Value(), std::move(points));
}

// Fixes isClear to true so that the function has the two-parameter form of the other converters. A
// plain function pointer cannot carry the flag along.
std::optional<Data::Event::TrespassingFightReward> ConvertWon(
    const Domain::Event::OutbreakFightResult& result, Platform::Sqlite::Database& resource) {
    return ConvertToReward(true, result, resource);
}

// Must keep the same signature as ConvertWon, because Finish picks one of the two in a single
// conditional expression.
std::optional<Data::Event::TrespassingFightReward> ConvertLost(
    const Domain::Event::OutbreakFightResult& result, Platform::Sqlite::Database& resource) {
    return ConvertToReward(false, result, resource);
}

// The fighter ids standing at positions in the held fight's player team; a position without a
// fighter there is left out.
std::vector<std::int32_t> YellFighterIds(const Domain::Event::IOutbreakFight& fight,
                                         const std::vector<std::int32_t>& positions) {
    std::vector<std::int32_t> ids;
    // Without a player team there is nobody to look up, so the answer is empty whatever positions
    // were given.
    if (!fight.PlayerTeam()) {
        return ids;
    }
    const auto fighters = fight.PlayerTeam()->Fighters();
    // The outer loop runs over positions, so the ids follow their order. With fighter 101 at
    // position 1 and 103 at position 3, the positions 3, 1 give 103, 101. If nobody stands at 5,
    // adding 5 changes nothing, so ids and positions cannot be paired by index.
    for (const std::int32_t position : positions) {
        for (const auto& fighter : fighters) {
            if (fighter && Domain::Fight::Position::Value(fighter->Position()) == position) {
                ids.push_back(fighter->Id().Value());
                // At most one id per requested position: the first fighter found there wins. A
                // position listed twice still gives its id twice.
                break;
            }
        }
    }
    return ids;
}

}  // namespace

// With two rows for the first user's card and none for the second's, the result has three entries:
// the first user twice, then the second with null. Users are copied, but the row pointers refer to
// the caller's vector, which must outlive the result and not be changed meanwhile.
std::vector<EventApi::LeftOuterJoinRankingUserOnImageResult> EventApi::LeftOuterJoinRankingUserOnImage(
    const std::vector<Domain::Event::RankingUser>& rankingUsers,
    const std::vector<DB::Resource::CardThumbnailImage>& cardThumbnailImages) {
    std::vector<LeftOuterJoinRankingUserOnImageResult> joined;
    for (const auto& user : rankingUsers) {
        bool matched = false;
        for (const auto& row : cardThumbnailImages) {
            if (row.ResourceCode == user.LeaderCardIconResourceCode().Value()) {
                joined.push_back({user, &row});
                matched = true;
            }
        }
        // This is what makes the join an outer one; without it, a user whose leader card has no
        // thumbnail would vanish from the ranking.
        if (!matched) {
            joined.push_back({user, nullptr});
        }
    }
    return joined;
}

std::string EventApi::GetIconImage(const std::vector<DB::Resource::ItemImage>& itemImages,
                                   const std::vector<DB::Resource::CardThumbnailImage>& cardThumbnailImages,
                                   const Domain::Event::Reward& reward) {
    const std::string& code = reward.ResourceCode().Value();
    // Item and card codes are looked up in different tables, so the reward type has to be decided
    // before the code means anything. The icon is also taken from a different column: Image for
    // items, Icon for cards.
    switch (reward.RewardType()) {
        case Domain::Reward::Type::Item:
            return ResourceRows::First(itemImages, "ItemImage", "resource_code " + code,
                                       [&](const auto& row) { return row.ResourceCode == code; })
                .Image;
        // Awakening is not compared, so when a card has several rows the first in table order
        // decides the icon.
        case Domain::Reward::Type::Card:
            return ResourceRows::First(cardThumbnailImages, "CardThumbnailImage", "resource_code " + code,
                                       [&](const auto& row) { return row.ResourceCode == code; })
                .Icon;
        // Needs no row and ignores the resource code, so a story reward cannot fail here.
        case Domain::Reward::Type::Story:
            return STORY_REWARD_ICON;
        default:
            // The type is given as a number in the message. ConvertToReward relies on this
            // exception class to turn the failure into an empty icon, so changing the class would
            // make a finished fight fail there.
            throw Platform::InvalidOperationException(
                "a reward of type " + std::to_string(static_cast<std::int32_t>(reward.RewardType())) +
                " has no icon");
    }
}

// The only event call that also needs the story repository. The factory lambda captures nothing;
// the event id travels in the protocol.
Platform::Task<IEventApi::Response<std::shared_ptr<const Data::Event::EventInfoData>>>
EventApi::GetEventInfoData(std::int32_t eventId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Event::GetActiveEventUseCase>(
                Repository::EventRepository::Instance(), Repository::StoryRepository::Instance());
        },
        UseCase::Event::GetActiveEventProtocol::Create(eventId), &ConvertToEventInfo);
}

Platform::Task<IEventApi::Response<std::shared_ptr<const Data::Event::TrespassingFightData>>>
EventApi::GetTrespassingFightData(std::int32_t eventId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Event::GetOutbreakFightUseCase>(
                Repository::EventRepository::Instance());
        },
        UseCase::Event::GetOutbreakFightProtocol::Create(eventId), &ConvertToTrespassingFight);
}

Platform::Task<IEventApi::Response<std::shared_ptr<const Data::Event::EventRankingData>>>
EventApi::GetRankingData(std::int32_t eventId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Event::GetRankingUseCase>(
                Repository::EventRepository::Instance());
        },
        UseCase::Event::GetRankingProtocol::Create(eventId), &ConvertToRanking);
}

Platform::Task<IEventApi::Response<std::shared_ptr<const Data::Event::EventRewardData>>>
EventApi::GetRewardData(std::int32_t eventId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Event::GetRankingRewardUseCase>(
                Repository::EventRepository::Instance());
        },
        UseCase::Event::GetRankingRewardProtocol::Create(eventId), &ConvertToRewards);
}

// Holding a fight runs the retire use case, which takes the player repository as well. Cancelling
// is a separate use case that works with the event repository alone. Neither has data to convert,
// so both go through RunSimple.
Platform::Task<IEventApi::ResponseSimple> EventApi::HoldTrespassingFight(std::int32_t eventId) {
    return FacadeFrame::RunSimple(
        [] {
            return std::make_unique<UseCase::Event::RetireOutbreakFightUseCase>(
                Repository::EventRepository::Instance(), Repository::PlayerRepository::Instance());
        },
        UseCase::Event::RetireOutbreakFightProtocol::Create(eventId));
}

Platform::Task<IEventApi::ResponseSimple> EventApi::CancelTrespassingFight(std::int32_t eventId) {
    return FacadeFrame::RunSimple(
        [] {
            return std::make_unique<UseCase::Event::CancelOutbreakFightUseCase>(
                Repository::EventRepository::Instance());
        },
        UseCase::Event::CancelOutbreakFightProtocol::Create(eventId));
}

Platform::Task<IEventApi::Response<std::shared_ptr<const Data::Fight::EventFightData>>>
EventApi::StartTrespassingFight(std::int32_t eventId, std::int32_t, std::int32_t teamNumber) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Event::StartOutbreakFightUseCase>(
                Repository::EventRepository::Instance());
        },
        UseCase::Event::StartOutbreakFightProtocol::Create(eventId, teamNumber), &ConvertToEventFight);
}

// Takes no event id and sends an empty protocol. The converter is shared with FightApi, so a
// change to PlaceAttackEffects affects these results too.
Platform::Task<IEventApi::Response<std::vector<Domain::Fight::AttackResult>>>
EventApi::CreateTrespassingFightAttackResults() {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Event::OutbreakFightAttackResultUseCase>(
                Repository::EventRepository::Instance());
        },
        Domain::System::Protocol::Void(), &FightApi::PlaceAttackEffects);
}

// Only forwards to Finish, which is the coroutine. Finish is static and takes its arguments by
// value, so its frame owns them across each suspension and does not depend on this object staying
// alive.
Platform::Task<IEventApi::Response<std::optional<Data::Event::TrespassingFightReward>>>
EventApi::FinishTrespassingFight(Data::Fight::FightResult result, EnemyHpDictionary enemyHpDictionary) {
    return Finish(std::move(result), std::move(enemyHpDictionary));
}

Platform::Task<IEventApi::Response<std::optional<Data::Event::TrespassingFightReward>>> EventApi::Finish(
    Data::Fight::FightResult result, EnemyHpDictionary enemyHpDictionary) {
    std::vector<UseCase::Event::FinishOutbreakFightProtocol::RawEnemyStatus> statuses;
    // Each dictionary entry becomes one status: the key is the enemy's position and the value its
    // hit points.
    for (const auto& position : enemyHpDictionary.Keys()) {
        statuses.emplace_back(position, enemyHpDictionary.At(position));
    }
    // The playback knows the yell positions; the server wants the fighters standing there.
    std::vector<std::int32_t> yells = result.YellMaxFighterPositions();
    // The lookup has to finish before the protocol is created below, since the yell list is moved
    // into it there.
    Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Event::IOutbreakFight>>> loading =
        Repository::Cache::EventCache::Instance().LoadOutbreakFight();
    const auto held = co_await loading;
    // Checks two things: that the load succeeded and that it really holds a fight, as a success
    // may carry a null pointer that must not be dereferenced.
    if (const auto* success = held.AsSuccess(); success && success->Result()) {
        yells = YellFighterIds(*success->Result(), yells);
    }
    // IsClear is used twice, once in the protocol sent and once to choose the converter, so what
    // is reported and what is displayed agree on the outcome.
    Platform::Task<Response<std::optional<Data::Event::TrespassingFightReward>>> finishing =
        FacadeFrame::RunWithResources(
            [] {
                return std::make_unique<UseCase::Event::FinishOutbreakFightUseCase>(
                    Repository::EventRepository::Instance(), Repository::PlayerRepository::Instance());
            },
            UseCase::Event::FinishOutbreakFightProtocol::Create(result.IsClear(), std::move(statuses),
                                                                std::move(yells)),
            result.IsClear() ? &ConvertWon : &ConvertLost);
    co_return co_await finishing;
}

}  // namespace VRDA::Infrastructure::Api
