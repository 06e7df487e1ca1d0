/*
 * Ends a fight and converts its outcome into the reward data the caller receives. Finish gives the
 * frame a use case factory, the protocol and one of two converters, picked by whether the fight
 * was cleared. The converter joins the use case's output with the resource tables: fighters with
 * character images and voices, items and cards with their pictures, and episodes with a line of
 * text.
 */
#include <string>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/item/IItem.h"
#include "domain/story/IEpisode.h"
#include "domain/story/PartType.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/FightApi.h"
#include "infrastructure/api/FightResultData.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/CharacterImage.h"
#include "infrastructure/db/resource/FightVoice.h"
#include "infrastructure/db/resource/ItemImage.h"
#include "infrastructure/repository/FightRepository.h"
#include "infrastructure/repository/FighterRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/UserRepository.h"
#include "usecase/fight/FightFinishUseCase.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Resource = DB::Resource;
using Data::Training::ResultRewardData;
using UseCase::Fight::FightFinishUseCaseOutput;

// The part type's name, an ideographic space, then the reward title and the episode name.
std::string StoryText(const Domain::Story::IEpisode& episode) {
    // Nothing separates the last two parts: a part type named A, a title B and an episode C give
    // A, the space, then BC.
    return Domain::Story::PartType::NameOf(episode.PartType()).Value() + "\u3000" +
           episode.RewardTitle().Value() + episode.EpisodeName().Value();
}

Data::List<ResultRewardData> Rewards(const FightFinishUseCaseOutput& output,
                                     Platform::Sqlite::Database& resource) {
    // Both tables are loaded once here because the loops below scan them again for each reward.
    const auto itemImages = ResourceRows::All<Resource::ItemImage>(resource);
    const auto thumbnails = ResourceRows::All<Resource::CardThumbnailImage>(resource);
    Data::List<ResultRewardData> rewards;
    // A reward without a picture row is left out (inner joins); a card shows its unawakened icon.
    for (const auto& item : output.Items()) {
        // The scan does not stop at the first match, so an item whose code stands on two picture
        // rows yields two rewards, as a join would.
        for (const auto& row : itemImages) {
            if (item.Item() && row.ResourceCode == item.Item()->ResourceCode().Value()) {
                rewards.push_back(std::make_shared<const ResultRewardData>(
                    ResultRewardData::Category::Item, item.RewardQuantity().Value(),
                    item.BonusRewardQuantity().Value(), row.Image));
            }
        }
    }
    for (const auto& card : output.Cards()) {
        for (const auto& row : thumbnails) {
            // The null check has to come before the code comparison, which dereferences the card.
            if (card.Card() && row.Awakening == 0 &&
                row.ResourceCode == card.Card()->ResourceCode().Value()) {
                rewards.push_back(std::make_shared<const ResultRewardData>(
                    ResultRewardData::Category::Card, card.RewardQuantity().Value(),
                    card.BonusRewardQuantity().Value(), row.Icon));
            }
        }
    }
    return rewards;
}

// The optional holds a reward for a lost fight too; isClear picks the team's form and is passed on
// in the result.
std::optional<Data::Fight::FightReward> ConvertToFightReward(bool isClear,
                                                             const FightFinishUseCaseOutput& output,
                                                             Platform::Sqlite::Database& resource) {
    const auto images = ResourceRows::All<Resource::CharacterImage>(resource);
    const auto voices = ResourceRows::All<Resource::FightVoice>(resource);

    // Not const, because the fighters and the leading line are moved out of it in the return
    // below.
    auto team = FightResultData::TeamOf(output.ResultFighters(), isClear, FightResultData::Form::Fight,
                                        images, voices);
    std::vector<std::string> stories;
    for (const auto& episode : output.Episodes()) {
        // A null episode is skipped, so the list can be shorter than the output's episodes.
        if (episode) {
            stories.push_back(StoryText(*episode));
        }
    }
    return Data::Fight::FightReward(
        isClear, FightResultData::Player(output.ResultPlayer(), FightResultData::Form::Fight),
        std::move(team.Fighters), Rewards(output, resource), std::move(stories), output.Flag(),
        std::move(team.Line.Message), std::move(team.Line.Voice));
}

// The frame calls a converter with just the output and the database, so the outcome is fixed by
// choosing between this function and ConvertLost.
std::optional<Data::Fight::FightReward> ConvertWon(const FightFinishUseCaseOutput& output,
                                                   Platform::Sqlite::Database& resource) {
    return ConvertToFightReward(true, output, resource);
}

std::optional<Data::Fight::FightReward> ConvertLost(const FightFinishUseCaseOutput& output,
                                                    Platform::Sqlite::Database& resource) {
    return ConvertToFightReward(false, output, resource);
}

}  // namespace

Platform::Task<IFightApi::Response<std::optional<Data::Fight::FightReward>>> FightApi::Finish(
    Data::Fight::FightResult result) {
    // Protocol and converter both take the outcome from the same result, which keeps the use case
    // and the reward in agreement.
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Fight::FightFinishUseCase>(
                Repository::FightRepository::Instance(), Repository::FighterRepository::Instance(),
                Repository::PlayerRepository::Instance(), Repository::UserRepository::Instance());
        },
        UseCase::Fight::FightFinishProtocol::Create(result.IsClear(), result.YellMaxFighterPositions()),
        result.IsClear() ? &ConvertWon : &ConvertLost);
}

}  // namespace VRDA::Infrastructure::Api
