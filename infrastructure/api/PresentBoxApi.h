#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/presentbox/IPresentBox.h"
#include "infrastructure/api/IPresentBoxApi.h"
#include "infrastructure/data/presentbox/PresentThumbnailData.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/ItemImage.h"
#include "usecase/presentbox/PresentBoxUseCases.h"

namespace VRDA::Infrastructure::Api {

class PresentBoxApi final : public IPresentBoxApi {
public:
    using Entry = UseCase::PresentBox::PresentBoxInfos::PresentBox;

    // An entry with the image row of its gift: a card's unawakened thumbnail or an item's image.
    struct LeftOuterJoinPresentBoxOnImageResult {
        Entry PresentBox;
        std::optional<DB::Resource::CardThumbnailImage> CardThumbnailImage;
        std::optional<DB::Resource::ItemImage> ItemImage;
    };

    // The entries not yet received and the history; more waiting than shown is IsPresentOverflow.
    Platform::Task<Response<std::shared_ptr<const Data::PresentBox::PresentBoxInfoData>>> GetPresentBoxInfo()
        override;
    // The ids go to the server as given. The answer holds the box and history after the receive, the
    // balances, the badge (the entries left) and the cautions: Expired, then HavingFull.
    Platform::Task<Response<std::shared_ptr<const Data::PresentBox::ResultData>>> RecievePresent(
        std::vector<std::int64_t> presentIdList) override;

    // A gift that is neither an item nor a card (or no gift) throws InvalidOperationException; so
    // does a gift whose image row is missing.
    static std::string GetPresentName(const Entry& presentBox);
    static std::string GetPresentImageResource(
        const Entry& presentBox, const std::optional<DB::Resource::CardThumbnailImage>& cardThumbnailImage,
        const std::optional<DB::Resource::ItemImage>& itemImage);
    static Data::PresentBox::PresentThumbnailData::ItemType ConvertToType(
        const Domain::PresentBox::IPresent* present);
    static std::int32_t GetRewardId(const Domain::PresentBox::IPresent* present);

    static std::vector<LeftOuterJoinPresentBoxOnImageResult> LeftOuterJoinPresentBoxOnImage(
        const std::vector<Entry>& presentBoxes,
        const std::vector<DB::Resource::CardThumbnailImage>& cardThumbnailImages,
        const std::vector<DB::Resource::ItemImage>& itemImages);
};

}  // namespace VRDA::Infrastructure::Api
