/*
 * Abstract asynchronous calls that fill the home screen and mark its notices as read. The two
 * reads carry data, the three Read calls answer with a ResponseSimple, so a caller wanting fresh
 * screen data has to fetch it again.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/mypage/FavoriteCardData.h"
#include "infrastructure/data/mypage/MypageInfoData.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The home screen: banners, the favourite cards with their lines, news pop-ups, badges and notices.
class IMypageApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    using ResponseSimple = ::VRDA::Infrastructure::Response::ResponseSimple;

    virtual ~IMypageApi() = default;

    virtual Platform::Task<Response<std::shared_ptr<const Data::Mypage::MypageInfoData>>> GetMypageInfo() = 0;
    virtual Platform::Task<Response<Data::List<Data::Mypage::FavoriteCardData>>> GetFavoriteCardList() = 0;
    virtual Platform::Task<ResponseSimple> ReadMissionNotification() = 0;
    virtual Platform::Task<ResponseSimple> ReadPresentCaution() = 0;
    // Marks one entry, hence the id, which is 64 bits wide; the two calls above take none.
    virtual Platform::Task<ResponseSimple> ReadInfomation(std::int64_t id) = 0;
};

}  // namespace VRDA::Infrastructure::Api
