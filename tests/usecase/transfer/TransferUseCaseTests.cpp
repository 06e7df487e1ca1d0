/*
 * Checks how an account is linked to an external login, unlinked, and taken over on another
 * device, with the transfer server, the player data and the login all mocked. Tests script the
 * answers, run a use case through main.Await and look at both the requests it made and the result
 * it gave. Where a login is involved, the token from Open must be the one the following request
 * carries. Some tests run the same use case several times with new expectations, which works
 * because gMock tries the newest matching expectation first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "domain/crystal/CrystalFactory.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Log.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/account/MockAccountRepository.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/transfer/MockTransferRepository.h"
#include "tests/usecase/player/PlayerStubs.h"
#include "usecase/transfer/LinkUseCases.h"
#include "usecase/transfer/TakeOverUseCases.h"

namespace VRDA::Tests::UseCase {
namespace {

namespace Answers = Support::Answers;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using Domain::Transfer::LinkToken;
using Domain::Transfer::TransferType;
using ::testing::_;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;
namespace T = VRDA::UseCase::Transfer;
using UserInfoPtr = std::shared_ptr<const Domain::Player::IUserInfo>;
using HeaderInfoPtr = std::shared_ptr<const Domain::Transfer::IUserHeaderInfo>;
using Credential = Domain::Transfer::IRepository::UserInfo;

// The failure the external login answers when the player refuses or the login fails.
constexpr Code kLoginRefused{11000008};

// Owns the three strict mocks that the use cases are built on. A request that a test did not
// expect fails it, which is how the tests prove that a use case stopped early.
struct TransferUseCaseTest : ::testing::Test {
    Support::MainThread main;
    Platform::Log::ScopedCapture log;
    StrictMock<Support::MockTransferRepository> transfers;
    StrictMock<Support::MockPlayerRepository> players;
    StrictMock<Support::MockAccountRepository> account;

    // Twitter is added before Line, and the link state test checks that this order survives. Both
    // entries are present even when their flag is false, so the count is 2 for any arguments.
    static Domain::Transfer::TransferStateRecord::StateMap States(bool twitter, bool line) {
        Domain::Transfer::TransferStateRecord::StateMap states;
        states.Add(TransferType::Twitter, twitter);
        states.Add(TransferType::Line, line);
        return states;
    }
    // One entry of the list form of the links, in which a type that is not linked can be present
    // with a false flag.
    static Domain::Transfer::TransferTypesRecord::TransferTypeResult Link(TransferType type, bool flag) {
        Domain::Transfer::TransferTypesRecord::TransferTypeResult link;
        link.SetType(type);
        link.SetFlag(flag);
        return link;
    }
    // Each call creates a new object, so a test keeps the pointer and compares it with the answer.
    // Equal shared pointers mean the very same account was handed through.
    static HeaderInfoPtr Account(const char* id) {
        return Domain::Transfer::UserHeaderInfoFactory::Create(
            Domain::Login::UserIdHash(id), Domain::Player::Name("Old phone"), Domain::Player::Rank(40),
            Domain::Crystal::CrystalFactory::Create(Domain::Crystal::Quantity(1),
                                                    Domain::Crystal::Quantity(2)));
    }
};

// The assertion returns from this helper when the result is a success, before the failure is read.
// The test that called it continues with its next line.
template <class T>
void ExpectFailure(const Domain::System::IResult<T>& result, Code code) {
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), code);
}

TEST_F(TransferUseCaseTest, LinkStateCarriesThePlayersOwnUserIdInTheServersOrder) {
    Domain::Transfer::FetchTransferDataResult links;
    // The flags differ, so mixing up the two entries would be noticed.
    links.SetTransferState(States(false, true));
    {
        // The links are read first and the user id second. The failing case at the end depends on
        // this order.
        InSequence order;
        EXPECT_CALL(transfers, FetchTransferData()).WillOnce(Return(Answers::Ok(links)));
        EXPECT_CALL(players, GetUserInfo()).WillOnce(Return(Answers::Ok(UserInfo("u-42", "Kai"))));
    }
    T::FetchTransferDataUseCase useCase(transfers, players);
    const auto result = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(result.IsSuccess());
    const auto& output = result.AsSuccess()->Result();
    EXPECT_EQ(output.UserIdHash(), Domain::Login::UserIdHash("u-42"));
    // Ends the test on a wrong count, so that begin() below is not dereferenced on an empty map.
    ASSERT_EQ(output.IsTransfereds().Count(), 2U);
    EXPECT_EQ(output.IsTransfereds().begin()->first, TransferType::Twitter);
    EXPECT_TRUE(output.IsTransfereds().At(TransferType::Line));

    // No links at all: an empty map and still the player's id.
    EXPECT_CALL(transfers, FetchTransferData())
        .WillOnce(Return(Answers::Ok(Domain::Transfer::FetchTransferDataResult())));
    // The id comes from the player repository, not from the transfer answer, which is why it is
    // still there when the links are empty.
    EXPECT_CALL(players, GetUserInfo()).WillOnce(Return(Answers::Ok(UserInfo("u-42", "Kai"))));
    const auto empty = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(empty.IsSuccess());
    EXPECT_EQ(empty.AsSuccess()->Result().IsTransfereds().Count(), 0U);
    EXPECT_EQ(empty.AsSuccess()->Result().UserIdHash(), Domain::Login::UserIdHash("u-42"));

    // No new GetUserInfo call is expected, and the two earlier ones are used up. A failed read of
    // the links must therefore end the use case at once, with its code unchanged.
    EXPECT_CALL(transfers, FetchTransferData())
        .WillOnce(Return(Answers::Fail<Domain::Transfer::FetchTransferDataResult>(Code(10000001))));
    ExpectFailure(main.Await(useCase.Execute(Protocol::Void())), Code(10000001));
}

TEST_F(TransferUseCaseTest, ThePasswordGoesToTheServerAsTypedAndTheLinksComeBackInOrder) {
    Domain::Transfer::RegistTransferPasssordResult registered;
    registered.SetIdHash(Domain::Login::UserIdHash("u-42"));
    // One link is set and the other is not. The second must stay in the answer with a false flag
    // and not be filtered out.
    registered.SetTransferTypes({Link(TransferType::User, true), Link(TransferType::Line, false)});
    // The blanks around the x are part of the password. Trimming it to a single character would no
    // longer match this expectation.
    EXPECT_CALL(transfers, RegistTransferPasssord(Domain::Transfer::Password(" x ")))
        .WillOnce(Return(Answers::Ok(registered)));
    T::RegisterTransferPasswordUseCase useCase(transfers);
    const auto result = main.Await(
        useCase.Execute(T::RegisterTransferPasswordUseCase::RegisterTransferPasswordProtocol::Create(" x ")));
    ASSERT_TRUE(result.IsSuccess());
    const auto& output = result.AsSuccess()->Result();
    EXPECT_EQ(output.UserIdHash(), Domain::Login::UserIdHash("u-42"));
    // The entries are read by index below, so the size has to be right before the test goes on.
    ASSERT_EQ(output.TransferedInfos().size(), 2U);
    EXPECT_EQ(output.TransferedInfos()[0].TransferType(), TransferType::User);
    EXPECT_TRUE(output.TransferedInfos()[0].IsTransfered());
    EXPECT_EQ(output.TransferedInfos()[1].TransferType(), TransferType::Line);
    EXPECT_FALSE(output.TransferedInfos()[1].IsTransfered());
}

TEST_F(TransferUseCaseTest, LinkingChecksTheLoggedInIdForAnotherAccountThenLinksWithoutLoggingInAgain) {
    Domain::Transfer::FindTransferUserDataTransferTypeResult other;
    other.SetName(Domain::Player::Name("Old phone"));
    other.SetRank(Domain::Player::Rank(40));
    // One use case serves both checks, which shows that it does not hold on to the token of an
    // earlier login.
    T::ConfirmTransferUserDataByTransferTypeUseCase confirm(transfers, account);
    // Runs the whole confirmation again on each call, so each needs its own answers for Open and
    // for the lookup.
    const auto check = [&] {
        return main.Await(
            confirm.Execute(T::ConfirmTransferUserDataByTransferTypeUseCase::
                                ConfirmTransferUserDataByTransferTypeProtocol::Create(TransferType::Line)));
    };

    {
        // The login has to come first, because the lookup carries the token it answers.
        InSequence order;
        EXPECT_CALL(account, Open()).WillOnce(Return(Answers::Ok(LinkToken("line-1"))));
        EXPECT_CALL(transfers, FindTransferUserDataTransferType(TransferType::Line, LinkToken("line-1")))
            .WillOnce(Return(Answers::Ok(std::optional(other))));
    }
    const auto linkedElsewhere = check();
    ASSERT_TRUE(linkedElsewhere.IsSuccess());
    // The optional is dereferenced next, so an empty one must end the test here.
    ASSERT_TRUE(linkedElsewhere.AsSuccess()->Result().has_value());
    EXPECT_EQ(linkedElsewhere.AsSuccess()->Result()->Name(), Domain::Player::Name("Old phone"));
    EXPECT_EQ(linkedElsewhere.AsSuccess()->Result()->Rank(), Domain::Player::Rank(40));

    // Linked to no account: a success holding no value, and the screen goes on to link.
    EXPECT_CALL(account, Open()).WillOnce(Return(Answers::Ok(LinkToken("line-2"))));
    EXPECT_CALL(transfers, FindTransferUserDataTransferType(TransferType::Line, LinkToken("line-2")))
        .WillOnce(Return(Answers::Ok(Support::MockTransferRepository::OtherAccount())));
    const auto free = check();
    ASSERT_TRUE(free.IsSuccess());
    EXPECT_FALSE(free.AsSuccess()->Result().has_value());

    Domain::Transfer::RegisterResult linked;
    linked.SetIdHash(Domain::Login::UserIdHash("u-42"));
    linked.SetTransferTypes({Link(TransferType::Line, true)});
    // Register is given the type alone, without a token. Both expected calls of Open have been
    // used by the checks, so logging in again while linking would fail the test.
    EXPECT_CALL(transfers, Register(TransferType::Line)).WillOnce(Return(Answers::Ok(linked)));
    T::RegisterUseCase link(transfers, account);
    const auto result =
        main.Await(link.Execute(T::RegisterUseCase::RegisterProtocol::Create(TransferType::Line)));
    ASSERT_TRUE(result.IsSuccess());
    // Guards the access to the first entry below.
    ASSERT_EQ(result.AsSuccess()->Result().TransferedInfos().size(), 1U);
    EXPECT_TRUE(result.AsSuccess()->Result().TransferedInfos()[0].IsTransfered());
    EXPECT_EQ(result.AsSuccess()->Result().UserIdHash(), Domain::Login::UserIdHash("u-42"));
}

// Every use case that logs in to an external service first stops before any server request when
// that login fails.
TEST_F(TransferUseCaseTest, AFailedExternalLoginStopsBeforeAnyRequest) {
    // Three calls, one for each use case below. Nothing is expected from transfers, so a request
    // sent after a refused login fails on the strict mock.
    EXPECT_CALL(account, Open()).Times(3).WillRepeatedly(Return(Answers::Fail<LinkToken>(kLoginRefused)));
    T::ConfirmTransferUserDataByTransferTypeUseCase confirmLink(transfers, account);
    ExpectFailure(main.Await(confirmLink.Execute(
                      T::ConfirmTransferUserDataByTransferTypeUseCase::
                          ConfirmTransferUserDataByTransferTypeProtocol::Create(TransferType::Twitter))),
                  kLoginRefused);
    // Looks up the account to be taken over. It reports the login's own code, just like the
    // confirmation before linking.
    T::ConfirmTransferUserDataExternalServiceUseCase confirmTakeOver(transfers, account);
    ExpectFailure(main.Await(confirmTakeOver.Execute(
                      T::ConfirmTransferUserDataExternalServiceUseCase::
                          ConfirmTransferUserDataByExternalServiceProtocol::Create(TransferType::Twitter))),
                  kLoginRefused);
    // Here a request would replace the account on this device, so stopping at the failed login
    // matters most.
    T::TransferByExternalAccountUseCase takeOver(transfers, account);
    ExpectFailure(main.Await(takeOver.Execute(
                      T::TransferByExternalAccountUseCase::TransferProtocol::Create(TransferType::Line))),
                  kLoginRefused);
}

TEST_F(TransferUseCaseTest, UnlinkingAnswersTheNewStateAndKeepsItWhenTheUserIdCannotBeReadAfterwards) {
    Domain::Transfer::UnRegistTransfer unlinked;
    // Both flags are false, the state after the last link has been removed. The map still has its
    // two entries.
    unlinked.SetTransferState(States(false, false));
    T::UnRegisterTransferUseCase useCase(transfers, players);
    // Sends the same request each time, so the three cases below differ only in what the
    // repositories answer.
    const auto unlink = [&] {
        return main.Await(useCase.Execute(
            T::UnRegisterTransferUseCase::UnRegisterTransferProtocol::Create(TransferType::Twitter)));
    };
    {
        // The unlink has to come before the profile read. Read the other way round, a failed
        // profile would block an unlink that could have worked.
        InSequence order;
        EXPECT_CALL(transfers, UnRegistTransfer(TransferType::Twitter))
            .WillOnce(Return(Answers::Ok(unlinked)));
        EXPECT_CALL(players, GetUserInfo()).WillOnce(Return(Answers::Ok(UserInfo("u-42", "Kai"))));
    }
    const auto result = unlink();
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result().UserIdHash(), Domain::Login::UserIdHash("u-42"));
    EXPECT_FALSE(result.AsSuccess()->Result().IsTransfereds().At(TransferType::Twitter));

    // The server has unlinked by now: a failed profile read must not report the unlink as failed.
    EXPECT_CALL(transfers, UnRegistTransfer(TransferType::Twitter)).WillOnce(Return(Answers::Ok(unlinked)));
    // Only the second step fails here, so the answer has to be put together without an id.
    EXPECT_CALL(players, GetUserInfo()).WillOnce(Return(Answers::Fail<UserInfoPtr>(Code(10000001))));
    const auto withoutId = unlink();
    ASSERT_TRUE(withoutId.IsSuccess());
    // The id is optional in this output. A caller must check it before use, even on a success.
    EXPECT_FALSE(withoutId.AsSuccess()->Result().UserIdHash().has_value());
    // The new link state is kept in full: two entries, Twitter and Line, although the id is
    // missing.
    EXPECT_EQ(withoutId.AsSuccess()->Result().IsTransfereds().Count(), 2U);

    // When the unlink itself fails, its code is passed on. The profile must not be read, as no
    // further GetUserInfo call is expected.
    EXPECT_CALL(transfers, UnRegistTransfer(TransferType::Twitter))
        .WillOnce(Return(Answers::Fail<Domain::Transfer::UnRegistTransfer>(Code(20000000))));
    ExpectFailure(unlink(), Code(20000000));
}

TEST_F(TransferUseCaseTest, TakingOverByUserIdAndPasswordConfirmsTheAccountThenReplacesTheCredentials) {
    // The expectations compare with this value, so the id and the password typed as plain strings
    // must arrive in the matching fields.
    const Credential credential(Domain::Login::UserIdHash("u-9"), Domain::Transfer::Password("pw"));
    const auto oldAccount = Account("u-9");
    EXPECT_CALL(transfers, FindTransferUserDataByAuthInfo(credential))
        .WillOnce(Return(Answers::Ok(oldAccount)));
    T::ConfirmTransferUserDataByAuthInfoUseCase confirm(transfers);
    const auto confirmed = main.Await(confirm.Execute(
        T::ConfirmTransferUserDataByAuthInfoUseCase::ConfirmTransferUserDataByAuthInfoProtocol::Create(
            "u-9", "pw")));
    ASSERT_TRUE(confirmed.IsSuccess());
    // Compares pointers: the account found by the repository is handed on as it is, not rebuilt.
    EXPECT_EQ(confirmed.AsSuccess()->Result(), oldAccount);

    // Accepts any credentials and is newer than the expectation above, so it takes the call with
    // the wrong password. The refusal keeps its code.
    EXPECT_CALL(transfers, FindTransferUserDataByAuthInfo(_))
        .WillOnce(Return(Answers::Fail<HeaderInfoPtr>(kLoginRefused)));
    ExpectFailure(
        main.Await(confirm.Execute(
            T::ConfirmTransferUserDataByAuthInfoUseCase::ConfirmTransferUserDataByAuthInfoProtocol::Create(
                "u-9", "wrong"))),
        kLoginRefused);

    T::TransferByUserIdPasswordUseCase takeOver(transfers);
    // Covers both values the repository can answer. Each pass adds an expectation for one call,
    // and the newest one is matched, so the second pass gets false.
    for (const bool stored : {true, false}) {
        EXPECT_CALL(transfers, TransferByUserIdPassword(credential)).WillOnce(Return(Answers::Ok(stored)));
        const auto result = main.Await(
            takeOver.Execute(T::TransferByUserIdPasswordUseCase::TransferProtocol::Create("u-9", "pw")));
        ASSERT_TRUE(result.IsSuccess()) << "a save file that differs is false, not a failure";
        // The flag is passed on as the value of a success, so a caller has to look at the result
        // and not only at IsSuccess.
        EXPECT_EQ(result.AsSuccess()->Result(), stored);
    }
}

TEST_F(TransferUseCaseTest, TakingOverByExternalLoginUsesTheIdOfEachLogin) {
    const auto oldAccount = Account("u-9");
    {
        // All four calls are in one sequence, so the second login can only happen after the first
        // account lookup is done.
        InSequence order;
        EXPECT_CALL(account, Open()).WillOnce(Return(Answers::Ok(LinkToken("tw-1"))));
        // Confirming uses the token of the first login. This request takes the token before the
        // type, while the take-over below takes the type first.
        EXPECT_CALL(transfers, TransferUserDataByExternalService(LinkToken("tw-1"), TransferType::Twitter))
            .WillOnce(Return(Answers::Ok(oldAccount)));
        // Taking over opens a login of its own and must send tw-2. Reusing tw-1 from the
        // confirmation would match no expectation.
        EXPECT_CALL(account, Open()).WillOnce(Return(Answers::Ok(LinkToken("tw-2"))));
        EXPECT_CALL(transfers, TransferByExternalAccount(TransferType::Twitter, LinkToken("tw-2")))
            .WillOnce(Return(Answers::Ok(TransferType::Twitter)));
    }
    T::ConfirmTransferUserDataExternalServiceUseCase confirm(transfers, account);
    const auto confirmed = main.Await(
        confirm.Execute(T::ConfirmTransferUserDataExternalServiceUseCase::
                            ConfirmTransferUserDataByExternalServiceProtocol::Create(TransferType::Twitter)));
    ASSERT_TRUE(confirmed.IsSuccess());
    EXPECT_EQ(confirmed.AsSuccess()->Result(), oldAccount);

    // A separate use case that is given nothing from the confirmation, neither the token nor the
    // account found.
    T::TransferByExternalAccountUseCase takeOver(transfers, account);
    const auto result = main.Await(takeOver.Execute(
        T::TransferByExternalAccountUseCase::TransferProtocol::Create(TransferType::Twitter)));
    ASSERT_TRUE(result.IsSuccess());
    // The answer is the type the server reported for the take-over, not the account data.
    EXPECT_EQ(result.AsSuccess()->Result(), TransferType::Twitter);
}

}  // namespace
}  // namespace VRDA::Tests::UseCase
