#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "domain/mypage/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The home screen repository.
class MockMypageRepository : public Domain::Mypage::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockMypageRepository();
    ~MockMypageRepository() override;

    using Mypage = std::shared_ptr<const Domain::Mypage::IMypage>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Mypage>>), GetMypage, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), PostMyPageDialogConfirmed,
                (Domain::Mypage::NoticeDialogType type), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Mypage::MypageFavoriteCardsResult>>),
                GetFavoriteCharactersInfo, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Mypage::PopUpId>>), SavePopupRead,
                (Domain::Mypage::PopUpId Id), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockMypageRepository);
