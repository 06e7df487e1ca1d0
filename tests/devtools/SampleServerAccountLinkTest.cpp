// Taking an account over to a new device with an ID and password, through the client's transfer
// repository: the password opens the account, a wrong one does not, the new device signs with a
// new key, and the password is never stored as it was sent.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/TransferRepository.h"
#include "infrastructure/response/ErrorHandler.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::TransferRepository;
namespace Transfer = Domain::Transfer;

constexpr const char* PASSWORD = "sample-pass-1234";

class SampleServerAccountLinkTest : public SampleServerTest {};

TEST_F(SampleServerAccountLinkTest, APasswordLinkTakesTheAccountOverAndTheNewDeviceSignsWithANewKey) {
    CreateAndLogIn();
    const auto before = Stored();
    const Domain::Login::UserIdHash id(*before.UserHash);
    auto& transfer = TransferRepository::Instance();
    ASSERT_TRUE(Await(transfer.RegistTransferPasssord(Transfer::Password(PASSWORD))).IsSuccess());

    const auto wrong =
        Await(transfer.FindTransferUserDataByAuthInfo({id, Transfer::Password("not-it-at-all")}));
    ASSERT_TRUE(wrong.IsFailure());
    EXPECT_EQ(wrong.AsFailure()->ErrorCode().Value(), 11000008);
    ASSERT_TRUE(
        Await(transfer.FindTransferUserDataByAuthInfo({id, Transfer::Password(PASSWORD)})).IsSuccess());

    ASSERT_TRUE(Ok(Await(transfer.TransferByUserIdPassword({id, Transfer::Password(PASSWORD)}))));
    const auto after = Stored();
    EXPECT_EQ(after.UserHash, before.UserHash);
    EXPECT_NE(after.AuthKey, before.AuthKey);
    EXPECT_TRUE(
        Await(Infrastructure::Repository::PlayerRepository::Instance().GetHeaderInfoRefresh()).IsSuccess());

    std::ifstream state(server.WithState([](PlayerStore& store) { return store.File(); }), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(state)), {});
    EXPECT_EQ(bytes.find(PASSWORD), std::string::npos);
}

// An empty password would let anyone who reads the player ID take the account over: it is refused
// with a text that names the fault and lets the player type one, and no link is made.
TEST_F(SampleServerAccountLinkTest, AnEmptyPasswordIsRefusedAndLinksNothing) {
    CreateAndLogIn();
    const Domain::Login::UserIdHash id(*Stored().UserHash);
    auto& transfer = TransferRepository::Instance();
    const auto refused = Await(transfer.RegistTransferPasssord(Transfer::Password("")));
    ASSERT_TRUE(refused.IsFailure());
    EXPECT_EQ(refused.AsFailure()->ErrorCode().Value(), RefusalCodes::EMPTY_PASSWORD);
    const auto error = Ok(Await(Infrastructure::ErrorHandler::Instance().Handle(
        Domain::System::Handling::Code(RefusalCodes::EMPTY_PASSWORD), Domain::System::Handling::Message())));
    EXPECT_EQ(error->Message().Value(), "パスワードが入力されていません。\nパスワードを入力してください。");
    EXPECT_EQ(error->Type(), Domain::System::Handling::Type::Retry);
    const auto taken = Await(transfer.FindTransferUserDataByAuthInfo({id, Transfer::Password("")}));
    ASSERT_TRUE(taken.IsFailure());
    EXPECT_EQ(taken.AsFailure()->ErrorCode().Value(), 11000008);
    // A password that holds the separator is still a password.
    EXPECT_TRUE(Await(transfer.RegistTransferPasssord(Transfer::Password("@"))).IsSuccess());
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
