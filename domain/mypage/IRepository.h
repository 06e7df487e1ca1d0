#pragma once

#include <memory>

#include "domain/mypage/Enums.h"
#include "domain/mypage/IMypage.h"
#include "domain/mypage/PopUpId.h"
#include "domain/mypage/Records.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Mypage {

// The home screen as the server and the master data present it.
class IRepository {
public:
    virtual ~IRepository() = default;

    virtual Platform::Task<System::IResult<std::shared_ptr<const IMypage>>> GetMypage() = 0;
    // True when the server confirmed that notice dialog as seen.
    virtual Platform::Task<System::IResult<bool>> PostMyPageDialogConfirmed(NoticeDialogType type) = 0;
    virtual Platform::Task<System::IResult<MypageFavoriteCardsResult>> GetFavoriteCharactersInfo() = 0;
    // Records the news item as shown today; answers its id.
    virtual Platform::Task<System::IResult<PopUpId>> SavePopupRead(PopUpId Id) = 0;
};

}  // namespace VRDA::Domain::Mypage
