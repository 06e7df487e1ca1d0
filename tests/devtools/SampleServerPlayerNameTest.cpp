// An empty player name is refused with a text that names the fault; the generic refusal's text
// ("不正なリクエストです。") told a new player nothing about the empty field.
#include <gtest/gtest.h>

#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/response/ErrorHandler.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::PlayerRepository;

class SampleServerPlayerNameTest : public SampleServerTest {};

TEST_F(SampleServerPlayerNameTest, AnEmptyNameIsRefusedWithATextThatNamesTheFault) {
    CreateAndLogIn();
    const auto refused = Await(PlayerRepository::Instance().RenamePlayer(Domain::Player::Name("")));
    ASSERT_TRUE(refused.IsFailure());
    EXPECT_EQ(refused.AsFailure()->ErrorCode().Value(), RefusalCodes::EMPTY_PLAYER_NAME);
    // The sample world's error table words the fault, and the player may type a name and try again.
    const auto error = Ok(Await(Infrastructure::ErrorHandler::Instance().Handle(
        Domain::System::Handling::Code(RefusalCodes::EMPTY_PLAYER_NAME),
        Domain::System::Handling::Message())));
    EXPECT_EQ(error->Message().Value(),
              "プレイヤー名が入力されていません。\nプレイヤー名を入力してください。");
    EXPECT_EQ(error->Type(), Domain::System::Handling::Type::Retry);
    // A name too long for the server keeps the generic refusal.
    const auto tooLong =
        Await(PlayerRepository::Instance().RenamePlayer(Domain::Player::Name(std::string(65, 'a'))));
    ASSERT_TRUE(tooLong.IsFailure());
    EXPECT_EQ(tooLong.AsFailure()->ErrorCode().Value(), RefusalCodes::BAD_REQUEST);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
