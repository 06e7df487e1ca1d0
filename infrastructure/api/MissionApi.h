#pragma once

#include <optional>
#include <vector>

#include "domain/mission/IMission.h"
#include "infrastructure/api/IMissionApi.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/ItemImage.h"

namespace VRDA::Infrastructure::Api {

class MissionApi final : public IMissionApi {
public:
    // A mission with the image rows its reward matched: the item image of its resource code and the
    // card thumbnail of that code at awakening 0 (a reward card is always shown unawakened).
    struct LeftOuterJoinMissionOnImageResult {
        std::shared_ptr<const Domain::Mission::IMission> Mission;
        std::optional<DB::Resource::ItemImage> ItemImage;
        std::optional<DB::Resource::CardThumbnailImage> CardThumbnailImage;

        // The tab's record. A reward other than an item, a card or a voice, an item or card reward
        // without its image row, or an unknown category throws InvalidOperationException.
        Data::Shared<Data::Mission::MissionData> ConvertToMissionData() const;
    };

    // The missions whose reward can be received first, then those not yet achieved, then those
    // received, each group in the use case's order.
    Platform::Task<Response<Data::List<Data::Mission::MissionData>>> GetMissionList() override;
    // The refreshed list with the one reward received, the completed missions still to receive as
    // the badge, and Expired when any listed mission is past its limit.
    Platform::Task<Response<std::shared_ptr<const Data::Mission::ResultData>>> RecieveMissionReward(
        std::int32_t missionId) override;
    // As one receive, with every reward received in order (none is an empty list).
    Platform::Task<Response<std::shared_ptr<const Data::Mission::ResultData>>> RecieveMissionRewardAll()
        override;

    static std::vector<LeftOuterJoinMissionOnImageResult> LeftOuterJoinMissionOnImage(
        const std::vector<std::shared_ptr<const Domain::Mission::IMission>>& missions,
        const std::vector<DB::Resource::ItemImage>& itemImages,
        const std::vector<DB::Resource::CardThumbnailImage>& cardThumbnailImages);
};

}  // namespace VRDA::Infrastructure::Api
