#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/mypage/Records.h"
#include "infrastructure/api/IMypageApi.h"
#include "infrastructure/data/mypage/BannerData.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/FighterVoice.h"
#include "infrastructure/db/resource/MypageBannerImage.h"

namespace VRDA::Infrastructure::Api {

class MypageApi final : public IMypageApi {
public:
    // Left outer joins of the home data with its resource rows: the resource side is empty when no
    // row matched, and a conversion that needs it throws InvalidOperationException.
    struct LeftOuterJoinBannerOnImageResult {
        Domain::Mypage::Banner Banner;
        std::optional<DB::Resource::MypageBannerImage> MypageBannerImage;

        // The banner's kind by its type; a type outside the four throws InvalidOperationException.
        Data::Shared<Data::Mypage::BannerData> ConvertToBannerData() const;
    };
    struct LeftOuterJoinCardOnImageResult {
        Domain::Mypage::Card Card;
        std::optional<DB::Resource::CardThumbnailImage> CardThumbnailImage;
    };
    struct LeftOuterJoinVoiceOnFighterVoiceResult {
        Domain::Mypage::Voice Voice;
        std::optional<DB::Resource::FighterVoice> FighterVoice;
    };

    // The news page on the web-content host; empty (and logged) when the host is not https.
    static std::string InformationUrl();

    // When the server asks for the present notice, the box is read and the earliest dated present
    // gives the receive limit (its whole days left plus one, at least 3): the caution shows for a
    // present due in less than three days. A failed box read with an error record fails the call.
    Platform::Task<Response<std::shared_ptr<const Data::Mypage::MypageInfoData>>> GetMypageInfo() override;
    Platform::Task<Response<Data::List<Data::Mypage::FavoriteCardData>>> GetFavoriteCardList() override;
    Platform::Task<ResponseSimple> ReadMissionNotification() override;
    Platform::Task<ResponseSimple> ReadPresentCaution() override;
    // Records the news pop-up as read today on this device.
    Platform::Task<ResponseSimple> ReadInfomation(std::int64_t id) override;
};

}  // namespace VRDA::Infrastructure::Api
