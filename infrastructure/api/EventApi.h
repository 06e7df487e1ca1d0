#pragma once

#include <memory>
#include <string>
#include <vector>

#include "domain/event/Rewards.h"
#include "domain/training/IResultFighter.h"
#include "infrastructure/api/IEventApi.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/FightVoice.h"
#include "infrastructure/db/resource/ItemImage.h"

namespace VRDA::Infrastructure::Api {

class EventApi final : public IEventApi {
public:
    // The icon of every story reward.
    static constexpr const char* STORY_REWARD_ICON = "item_icon_000036";

    // One ranking user with one of the thumbnail rows of its leader card, or none.
    struct LeftOuterJoinRankingUserOnImageResult {
        Domain::Event::RankingUser RankingUser;
        const DB::Resource::CardThumbnailImage* CardThumbnailImage = nullptr;
    };

    Platform::Task<Response<std::shared_ptr<const Data::Event::EventInfoData>>> GetEventInfoData(
        std::int32_t eventId) override;
    Platform::Task<Response<std::shared_ptr<const Data::Event::TrespassingFightData>>>
    GetTrespassingFightData(std::int32_t eventId) override;
    Platform::Task<Response<std::shared_ptr<const Data::Event::EventRankingData>>> GetRankingData(
        std::int32_t eventId) override;
    Platform::Task<Response<std::shared_ptr<const Data::Event::EventRewardData>>> GetRewardData(
        std::int32_t eventId) override;
    Platform::Task<ResponseSimple> HoldTrespassingFight(std::int32_t eventId) override;
    Platform::Task<ResponseSimple> CancelTrespassingFight(std::int32_t eventId) override;
    // fightId is not sent: the server starts the event's current trespassing fight.
    Platform::Task<Response<std::shared_ptr<const Data::Fight::EventFightData>>> StartTrespassingFight(
        std::int32_t eventId, std::int32_t fightId, std::int32_t teamNumber) override;
    // The yell positions of the result are sent as the fighter ids standing at them in the held fight.
    Platform::Task<Response<std::optional<Data::Event::TrespassingFightReward>>> FinishTrespassingFight(
        Data::Fight::FightResult result, EnemyHpDictionary enemyHpDictionary) override;
    Platform::Task<Response<std::vector<Domain::Fight::AttackResult>>> CreateTrespassingFightAttackResults()
        override;

    // Every user in order, once per thumbnail row of its leader card's code (once with none).
    static std::vector<LeftOuterJoinRankingUserOnImageResult> LeftOuterJoinRankingUserOnImage(
        const std::vector<Domain::Event::RankingUser>& rankingUsers,
        const std::vector<DB::Resource::CardThumbnailImage>& cardThumbnailImages);

    // An item's picture, a card's first thumbnail icon, or the story icon; a missing row or another
    // reward type throws.
    static std::string GetIconImage(const std::vector<DB::Resource::ItemImage>& itemImages,
                                    const std::vector<DB::Resource::CardThumbnailImage>& cardThumbnailImages,
                                    const Domain::Event::Reward& reward);

private:
    static Platform::Task<Response<std::optional<Data::Event::TrespassingFightReward>>> Finish(
        Data::Fight::FightResult result, EnemyHpDictionary enemyHpDictionary);
};

}  // namespace VRDA::Infrastructure::Api
