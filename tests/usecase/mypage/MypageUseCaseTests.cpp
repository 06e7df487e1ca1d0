/*
 * Checks that the home screen's use cases pass their input to the repository and its answer back
 * unchanged. Each test scripts one call on the mock, awaits the use case on the test's main thread
 * and compares the value or the failure code. The ids travel inside protocol objects, and the
 * mock's argument matchers check what arrives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "domain/mypage/IMypage.h"
#include "domain/system/Protocol.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/mypage/MockMypageRepository.h"
#include "usecase/mypage/MypageUseCases.h"

namespace VRDA::Tests::UseCase {
namespace {

namespace Answers = Support::Answers;
namespace M = VRDA::UseCase::Mypage;
using Domain::Mypage::NoticeDialogType;
using Domain::Mypage::PopUpId;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using ::testing::Return;
using ::testing::StrictMock;

struct MypageUseCaseTest : ::testing::Test {
    Support::MainThread main;
    // Being strict, the mock also fails a test in which a use case makes a call that was not
    // scripted.
    StrictMock<Support::MockMypageRepository> home;
};

TEST_F(MypageUseCaseTest, TheHomeScreenAndItsVoicesAreTheRepositorysAnswers) {
    const auto mypage = Domain::Mypage::MypageFactory::Create({}, {}, {}, {}, true, false);
    EXPECT_CALL(home, GetMypage()).WillOnce(Return(Answers::Ok(mypage)));
    M::GetMypageUseCase screen(home);
    const auto result = main.Await(screen.Execute(Protocol::Void()));
    // Stops here on a failure, because the next line dereferences the success.
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), mypage);

    // The failure path is checked with the voices: the repository's code has to come out as it
    // went in.
    EXPECT_CALL(home, GetFavoriteCharactersInfo())
        .WillOnce(Return(Answers::Fail<Domain::Mypage::MypageFavoriteCardsResult>(Code(10000001))));
    M::GetCharacterVoicestUseCase voices(home);
    EXPECT_EQ(main.Await(voices.Execute(Protocol::Void())).AsFailure()->ErrorCode(), Code(10000001));
}

TEST_F(MypageUseCaseTest, NoticesAndPopUpsAreMarkedSeenByTheirOwnIds) {
    EXPECT_CALL(home, PostMyPageDialogConfirmed(NoticeDialogType::PresentDeletionNotice))
        .WillOnce(Return(Answers::Ok(true)));
    M::ReadNotificationUseCase notice(home);
    const auto confirmed = main.Await(
        notice.Execute(M::MyPageConfimedProtocol::Create(NoticeDialogType::PresentDeletionNotice)));
    ASSERT_TRUE(confirmed.IsSuccess());
    EXPECT_TRUE(confirmed.AsSuccess()->Result());

    // The id does not fit in 32 bits. Cut down on the way it would become 410065409, and the call
    // would no longer match.
    EXPECT_CALL(home, SavePopupRead(PopUpId(9'000'000'001)))
        .WillOnce(Return(Answers::Ok(PopUpId(9'000'000'001))));
    M::SavePopUpReadUseCase popUp(home);
    const auto saved = main.Await(popUp.Execute(M::SavePopUpReadProtocol::Create(9'000'000'001)));
    ASSERT_TRUE(saved.IsSuccess());
    EXPECT_EQ(saved.AsSuccess()->Result(), PopUpId(9'000'000'001));
}

}  // namespace
}  // namespace VRDA::Tests::UseCase
