/*
 * Runs the player use cases against mock repositories and checks which calls they make, in what
 * order, and what their answers carry. A typical test sets expectations on the mocks, builds the
 * use case on them, awaits its task on the fake main thread, then inspects the success value or
 * the failure code. A failed step ends the call with its code, except that a profile change still
 * succeeds when the header read after it fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "domain/item/ItemGroup.h"
#include "domain/notification/LocalNotification.h"
#include "domain/possessionitem/ItemFactory.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Log.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/notification/MockNotificationRepository.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/possessionitem/MockPossessionItemRepository.h"
#include "tests/usecase/player/PlayerStubs.h"
#include "usecase/player/GetFPlUseCase.h"
#include "usecase/player/GetProfileUseCase.h"
#include "usecase/player/GetTPlUseCase.h"
#include "usecase/player/ProfileChangeUseCases.h"
#include "usecase/player/RecoveryByCrystalUseCases.h"
#include "usecase/player/RecoveryByItemUseCases.h"

namespace VRDA::Tests::UseCase {
namespace {

namespace Answers = Support::Answers;
using Domain::Notification::LocalNotification;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using ::testing::_;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;
namespace P = VRDA::UseCase::Player;
using PlayerPtr = std::shared_ptr<const Domain::Player::IPlayer>;
using UserInfoPtr = std::shared_ptr<const Domain::Player::IUserInfo>;

// The mocks are strict: a call without a matching expectation fails the test. That is how the
// tests below prove that a step did not run, without stating it as an expectation. GoogleTest
// builds a new fixture for each test, so neither the expectations nor changes to header carry
// over.
struct PlayerUseCaseTest : ::testing::Test {
    Support::MainThread main;
    Platform::Log::ScopedCapture log;
    StrictMock<Support::MockPlayerRepository> players;
    StrictMock<Support::MockNotificationRepository> notifications;
    StrictMock<Support::MockPossessionItemRepository> items;
    std::shared_ptr<StubPlayer> header = std::make_shared<StubPlayer>();
};

// ASSERT_TRUE returns from this helper only, which keeps AsFailure() from being read on a success
// but lets the calling test continue after the failed check.
template <class T>
void ExpectFailure(const Domain::System::IResult<T>& result, Code code) {
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), code);
}

// --- gauges ---

TEST_F(PlayerUseCaseTest, EachGaugeReadReschedulesItsFullNotificationForTheLatestHeader) {
    // Differs from header in its gauge and its full instant: FP is 5 of 5 instead of 3 of 5.
    // Different instants let the two SetLocalNotification expectations tell the two reads apart.
    auto later = std::make_shared<StubPlayer>();
    later->fp = Domain::Player::FP(5);
    later->allFPRecoveryTime = Platform::DateTime(2024, 5, 2, 9, 0, 0);
    {
        // Orders the calls across both mocks: read, schedule, read, schedule. A notification set
        // before its header was read would break the sequence.
        InSequence order;
        EXPECT_CALL(players, GetTPFPInfo()).WillOnce(Return(Answers::Ok(PlayerPtr(header))));
        EXPECT_CALL(notifications,
                    SetLocalNotification(LocalNotification::FPRecovery(), header->allFPRecoveryTime))
            .WillOnce(Return(Answers::Ok(true)));
        EXPECT_CALL(players, GetTPFPInfo()).WillOnce(Return(Answers::Ok(PlayerPtr(later))));
        // A full gauge: the header's full instant is already reached, scheduled all the same.
        EXPECT_CALL(notifications,
                    SetLocalNotification(LocalNotification::FPRecovery(), later->allFPRecoveryTime))
            .WillOnce(Return(Answers::Ok(true)));
    }
    P::GetFPlUseCase useCase(players, notifications);
    const auto first = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(first.IsSuccess());
    // 3, 5 and 40'000 are the StubPlayer defaults, so changing them there means changing these
    // checks too.
    EXPECT_EQ(first.AsSuccess()->Result().FP(), Domain::Player::FP(3));
    EXPECT_EQ(first.AsSuccess()->Result().MaxFP(), Domain::Player::FP(5));
    EXPECT_EQ(first.AsSuccess()->Result().RecoveryTime(), Domain::Player::RecoveryTime(40'000));
    // Runs the same object again; the header must be read anew, since the check below wants 5 and
    // the first header said 3.
    const auto second = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(second.IsSuccess());
    EXPECT_EQ(second.AsSuccess()->Result().FP(), Domain::Player::FP(5));
}

TEST_F(PlayerUseCaseTest, TrainingGaugeSucceedsWhenPushNotificationsAreOffAndNothingIsScheduled) {
    EXPECT_CALL(players, GetTPFPInfo()).WillOnce(Return(Answers::Ok(PlayerPtr(header))));
    // The call itself succeeds and carries false. The use case must treat that as a normal outcome
    // and still answer the gauge, unlike the failed result in the next test.
    EXPECT_CALL(notifications,
                SetLocalNotification(LocalNotification::TPRecovery(), header->allTPRecoveryTime))
        .WillOnce(Return(Answers::Ok(false)));
    P::GetTPlUseCase useCase(players, notifications);
    const auto result = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result().TP(), Domain::Player::TP(120));
    EXPECT_EQ(result.AsSuccess()->Result().MaxTP(), Domain::Player::TP(200));
    EXPECT_EQ(result.AsSuccess()->Result().RecoveryTime(), Domain::Player::RecoveryTime(95'000));
}

TEST_F(PlayerUseCaseTest, AGaugeReadFailsWithTheFirstFailedStep) {
    // The header cannot be read: nothing is scheduled.
    EXPECT_CALL(players, GetTPFPInfo()).WillOnce(Return(Answers::Fail<PlayerPtr>(Code(10000001))));
    P::GetTPlUseCase tp(players, notifications);
    ExpectFailure(main.Await(tp.Execute(Protocol::Void())), Code(10000001));

    // Scheduling fails: that failure is the answer.
    EXPECT_CALL(players, GetTPFPInfo()).WillOnce(Return(Answers::Ok(PlayerPtr(header))));
    // Arguments are left open because only the outcome counts here. The successful header read
    // before it must not hide this failure.
    EXPECT_CALL(notifications, SetLocalNotification(_, _)).WillOnce(Return(Answers::Unexpected<bool>()));
    P::GetFPlUseCase fp(players, notifications);
    ExpectFailure(main.Await(fp.Execute(Protocol::Void())), ErrorCode::E99999999);
}

// --- profile ---

TEST_F(PlayerUseCaseTest, ProfileReadsAFreshHeaderThenTheProfile) {
    // Kept in a variable because the checks below compare pointers: the answer has to carry this
    // very object, not an equal profile.
    const auto profile = UserInfo("u-1", "Kai");
    {
        InSequence order;
        EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Ok(PlayerPtr(header))));
        EXPECT_CALL(players, GetUserInfo()).WillOnce(Return(Answers::Ok(profile)));
    }
    P::GetProfileUseCase useCase(players);
    const auto result = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result().IUserInfo(), profile);
    EXPECT_EQ(result.AsSuccess()->Result().IPlayer(), header);

    // Only the header gets a new expectation. The one for GetUserInfo is already used up, so a
    // profile read after the failed header would be one call too many and fail the test.
    EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Fail<PlayerPtr>(Code(10000000))));
    ExpectFailure(main.Await(useCase.Execute(Protocol::Void())), Code(10000000));
}

// The four profile changes: the change, then a fresh header; a failed change reads no header.
TEST_F(PlayerUseCaseTest, ProfileChangesAnswerTheServersProfileWithAFreshHeader) {
    const auto changed = UserInfo("u-1", "Kai");
    // Each row pairs the repository call to expect with a function that runs the matching use
    // case. The four use cases take different protocol types, and hiding those behind one function
    // signature lets the loop put them all through the same three outcomes.
    struct Case {
        const char* name;
        std::function<void(Support::MockPlayerRepository&,
                           Platform::Task<Domain::System::IResult<UserInfoPtr>>)>
            expectChange;
        // Runs the use case to its end: a use case must outlive its task.
        std::function<Domain::System::IResult<P::PlayerProfile>(Support::MockPlayerRepository&,
                                                                Support::MainThread&)>
            run;
    };
    const Case cases[] = {
        {"player name",
         [](auto& repo, auto answer) {
             EXPECT_CALL(repo, RenamePlayer(Domain::Player::Name("Kai"))).WillOnce(Return(answer));
         },
         [](auto& repo, auto& thread) {
             P::RenamePlayerUseCase useCase(repo);
             return thread.Await(
                 useCase.Execute(P::RenamePlayerUseCase::RenamePlayerProtocol::Create("Kai")));
         }},
        {"heroine first name",
         [](auto& repo, auto answer) {
             EXPECT_CALL(repo, RenameAvatarFirstName(Domain::Player::HeroineFirstName("Mei")))
                 .WillOnce(Return(answer));
         },
         [](auto& repo, auto& thread) {
             P::RenameAvatarFirstNameUseCase useCase(repo);
             return thread.Await(useCase.Execute(
                 P::RenameAvatarFirstNameUseCase::RenameAvatarFirstNameProtocol::Create("Mei")));
         }},
        {"heroine last name",
         [](auto& repo, auto answer) {
             EXPECT_CALL(repo, RenameAvatarLastName(Domain::Player::HeroineLastName("")))
                 .WillOnce(Return(answer));
         },
         [](auto& repo, auto& thread) {
             P::RenameAvatarLastNameUseCase useCase(repo);
             return thread.Await(
                 useCase.Execute(P::RenameAvatarLastNameUseCase::RenameAvatarLastNameProtocol::Create("")));
         }},
        {"birthday, day not checked against the month",
         [](auto& repo, auto answer) {
             EXPECT_CALL(repo, RegisterBirthDay(Domain::Player::Birthday::RegisteredBirthday(
                                   Domain::Player::MonthOfBirthday(2), Domain::Player::DayOfBirthday(31))))
                 .WillOnce(Return(answer));
         },
         [](auto& repo, auto& thread) {
             P::RegisterBirthdayUseCase useCase(repo);
             return thread.Await(
                 useCase.Execute(P::RegisterBirthdayUseCase::RegisterBirthdayProtocol::Create(2, 31)));
         }},
    };
    // Each row runs three times: change and header succeed, change succeeds but header fails,
    // change fails. The mock is verified and cleared at the end of a row, so a missing call is
    // reported under that row's trace and nothing leaks into the next. A failed ASSERT ends the
    // whole test, leaving later rows unrun.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        {
            InSequence order;
            each.expectChange(players, Answers::Ok(changed));
            EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Ok(PlayerPtr(header))));
        }
        const auto result = each.run(players, main);
        ASSERT_TRUE(result.IsSuccess());
        EXPECT_EQ(result.AsSuccess()->Result().IUserInfo(), changed);
        EXPECT_EQ(result.AsSuccess()->Result().IPlayer(), header);

        // The change is committed: a header that cannot be read again leaves it absent.
        each.expectChange(players, Answers::Ok(changed));
        // GoogleMock tries the newest matching expectation first, so this failing answer is used
        // rather than the spent one from the successful run.
        EXPECT_CALL(players, GetHeaderInfoRefresh())
            .WillOnce(Return(Answers::Fail<PlayerPtr>(Code(10000000))));
        const auto withoutHeader = each.run(players, main);
        ASSERT_TRUE(withoutHeader.IsSuccess());
        EXPECT_EQ(withoutHeader.AsSuccess()->Result().IUserInfo(), changed);
        EXPECT_EQ(withoutHeader.AsSuccess()->Result().IPlayer(), nullptr);

        // No header expectation is added for this run and the earlier ones are spent, so a header
        // read after the refused change would fail the test.
        each.expectChange(players, Answers::Fail<UserInfoPtr>(Code(20000000)));
        ExpectFailure(each.run(players, main), Code(20000000));
        ::testing::Mock::VerifyAndClearExpectations(&players);
    }
}

TEST_F(PlayerUseCaseTest, ABirthdayMonthOutsideTheYearFailsBeforeAnyRequest) {
    // No repository expectation is set at all, so the request must be stopped before the strict
    // mock is reached.
    P::RegisterBirthdayUseCase useCase(players);
    // The neighbours of the valid range 1 to 12. Day 1 is passed with both, so that only the month
    // can be the cause.
    for (const int month : {0, 13}) {
        ExpectFailure(main.Await(useCase.Execute(
                          P::RegisterBirthdayUseCase::RegisterBirthdayProtocol::Create(month, 1))),
                      ErrorCode::E99999999);
    }
}

// --- recoveries ---

TEST_F(PlayerUseCaseTest, CrystalRecoveriesAnswerTheRepositorysResultUnchanged) {
    // The first TP argument, 100, is the one RecoveryTP() gives back; the value 200 in the other
    // two makes a mix-up visible.
    const Domain::Player::RecoveryTPByCrystalResult tpResult(header->crystal, Domain::Player::TP(100),
                                                             Domain::Player::TP(200), Domain::Player::TP(200),
                                                             Domain::Player::RecoveryTime(0));
    EXPECT_CALL(players, RecoveryTpByCrystal()).WillOnce(Return(Answers::Ok(tpResult)));
    P::RecoveryTPByCrystalUseCase tp(players);
    const auto tpAnswer = main.Await(tp.Execute(Protocol::Void()));
    ASSERT_TRUE(tpAnswer.IsSuccess());
    EXPECT_EQ(tpAnswer.AsSuccess()->Result().RecoveryTP(), Domain::Player::TP(100));
    EXPECT_EQ(tpAnswer.AsSuccess()->Result().Crystal(), header->crystal);

    EXPECT_CALL(players, RecoveryFpByCrystal())
        .WillOnce(Return(Answers::Fail<Domain::Player::RecoveryFPByCrystalResult>(Code(30000001))));
    P::RecoveryFPByCrystalUseCase fp(players);
    ExpectFailure(main.Await(fp.Execute(Protocol::Void())), Code(30000001));
}

// Builds the item as the player holds it before use: effect value 50, quantity 3. The results in
// the tests carry other numbers, so an answer that merely repeated this item would be caught.
std::shared_ptr<const Domain::PossessionItem::IItem> RecoveryItem(Domain::Item::UseEffect effect) {
    Domain::Item::IItem::GroupMap groups;
    groups.Add(Domain::Item::ItemGroup::IType::Consumption, Domain::Item::Seq(4));
    return Domain::PossessionItem::ItemFactory::Create(
        Domain::Item::ItemId(501), std::move(groups), Domain::Item::Name("Energy drink"),
        Domain::Item::Description("Restores points"), effect, Domain::Item::EffectValue(50),
        Domain::PossessionItem::Quantity(3), Domain::ResourceCode("item_501"));
}

// Checks that a used item is the old one with two values replaced, the effect value and the
// quantity, while everything else compared here matches before. Both pointers are dereferenced;
// the assertion covers item, and before has to be valid already.
void ExpectUsedItem(const std::shared_ptr<const Domain::PossessionItem::IItem>& item,
                    const std::shared_ptr<const Domain::PossessionItem::IItem>& before, int effect,
                    int left) {
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->EffectValue(), Domain::Item::EffectValue(effect)) << "what the server restored";
    EXPECT_EQ(item->Quantity(), Domain::PossessionItem::Quantity(left));
    EXPECT_EQ(item->Id(), before->Id());
    EXPECT_EQ(item->Name(), before->Name());
    EXPECT_EQ(item->Description(), before->Description());
    EXPECT_EQ(item->UseEffect(), before->UseEffect());
    EXPECT_EQ(item->ResourceCode(), before->ResourceCode());
    EXPECT_EQ(item->Types().Count(), 1U);
}

TEST_F(PlayerUseCaseTest, TrainingItemRecoveryShowsTheAmountTheServerRestoredAndTheCountLeft) {
    const auto before = RecoveryItem(Domain::Item::UseEffect::TpRecovery);
    Domain::Player::RecoveryTPByUseItemResult used;
    used.SetItemQuantity(Domain::PossessionItem::Quantity(2));
    used.SetPlayer(header);
    used.SetRecoveryTp(Domain::Player::TP(80));  // not the master's 50: the server capped it
    {
        // The lookup has to come first: its item supplies the name, description and other
        // unchanged parts of the answer, and a missing item must stop the request.
        InSequence order;
        EXPECT_CALL(items, FindById(Domain::Item::ItemId(501))).WillOnce(Return(Answers::Ok(before)));
        EXPECT_CALL(players, RecoveryTPByItem(Domain::Item::ItemId(501))).WillOnce(Return(Answers::Ok(used)));
    }
    P::RecoveryTPByItemUseCase useCase(players, items);
    const auto result =
        main.Await(useCase.Execute(P::RecoveryTPByItemUseCase::RecoveryTPByItemProtocol::Create(501)));
    ASSERT_TRUE(result.IsSuccess());
    const auto& answer = result.AsSuccess()->Result();
    ExpectUsedItem(answer.Item(), before, 80, 2);
    EXPECT_EQ(answer.RecoveryTP(), Domain::Player::TP(80));
    // These readings come from the player inside the result. A separate header read would hit the
    // strict mock without an expectation.
    EXPECT_EQ(answer.TP(), header->tp);
    EXPECT_EQ(answer.MaxTP(), header->maxTP);
    EXPECT_EQ(answer.RecoveryTime(), header->recoveryTimeTP);
}

TEST_F(PlayerUseCaseTest, FightItemRecoveryUsesTheHeaderTheRepositoryRefreshed) {
    const auto before = RecoveryItem(Domain::Item::UseEffect::FpRecovery);
    Domain::Player::RecoveryFPByUseItemResult used;
    // None is left according to the server, though the item held 3 before. The answer must take
    // the 0 as given and still contain the item rather than a null pointer, as ExpectUsedItem
    // asserts.
    used.SetItemQuantity(Domain::PossessionItem::Quantity(0));
    used.SetPlayer(header);
    used.SetRecoveryFp(Domain::Player::FP(2));
    EXPECT_CALL(items, FindById(Domain::Item::ItemId(501))).WillOnce(Return(Answers::Ok(before)));
    EXPECT_CALL(players, RecoveryFPByItem(Domain::Item::ItemId(501))).WillOnce(Return(Answers::Ok(used)));
    P::RecoveryFPByItemUseCase useCase(players, items);
    const auto result =
        main.Await(useCase.Execute(P::RecoveryFPByItemUseCase::RecoveryFPByItemProtocol::Create(501)));
    ASSERT_TRUE(result.IsSuccess());
    const auto& answer = result.AsSuccess()->Result();
    ExpectUsedItem(answer.Item(), before, 2, 0);
    EXPECT_EQ(answer.RecoveryFP(), Domain::Player::FP(2));
    EXPECT_EQ(answer.FP(), header->fp);
    EXPECT_EQ(answer.RecoveryTime(), header->recoveryTimeFP);
}

TEST_F(PlayerUseCaseTest, AnItemRecoveryStopsBeforeSendingWhenThePlayerHasNoSuchItem) {
    // The lookup fails and no recovery call is expected, so sending one would fail the test.
    EXPECT_CALL(items, FindById(Domain::Item::ItemId(9)))
        .WillOnce(Return(Answers::Unexpected<std::shared_ptr<const Domain::PossessionItem::IItem>>()));
    P::RecoveryTPByItemUseCase tp(players, items);
    ExpectFailure(main.Await(tp.Execute(P::RecoveryTPByItemUseCase::RecoveryTPByItemProtocol::Create(9))),
                  ErrorCode::E99999999);

    // The server refuses the use: its code is the answer.
    EXPECT_CALL(items, FindById(Domain::Item::ItemId(501)))
        .WillOnce(Return(Answers::Ok(RecoveryItem(Domain::Item::UseEffect::FpRecovery))));
    EXPECT_CALL(players, RecoveryFPByItem(Domain::Item::ItemId(501)))
        .WillOnce(Return(Answers::Fail<Domain::Player::RecoveryFPByUseItemResult>(Code(30001000))));
    P::RecoveryFPByItemUseCase fp(players, items);
    ExpectFailure(main.Await(fp.Execute(P::RecoveryFPByItemUseCase::RecoveryFPByItemProtocol::Create(501))),
                  Code(30001000));
}

}  // namespace
}  // namespace VRDA::Tests::UseCase
