// The login bonus through the client's login repository: once per server day.
#include <gtest/gtest.h>

#include <chrono>

#include "infrastructure/repository/LoginRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::LoginRepository;

class SampleServerLoginBonusTest : public SampleServerTest {};

TEST_F(SampleServerLoginBonusTest, TheDailyBonusComesOncePerServerDay) {
    // 2020-01-02 23:30 in Tokyo.
    server.Clock().Fix(1577975400000);
    CreateAndLogIn();
    auto& login = LoginRepository::Instance();
    const auto first = Await(login.FetchLoginBonus());
    ASSERT_TRUE(first.IsSuccess()) << first.AsFailure()->ErrorCode().Value();
    EXPECT_EQ(first.AsSuccess()->Result().LoginBonuses().size(), 1u);

    // Twenty minutes on, still the same day: nothing more.
    server.Clock().Advance(std::chrono::minutes(20));
    EXPECT_TRUE(Await(login.FetchLoginBonus()).AsSuccess()->Result().LoginBonuses().empty());
    // Past midnight in Tokyo: the next day's bonus.
    server.Clock().Advance(std::chrono::minutes(20));
    EXPECT_EQ(Await(login.FetchLoginBonus()).AsSuccess()->Result().LoginBonuses().size(), 1u);

    const auto userId = *Stored().UserHash;
    const auto items = server.WithState([&](PlayerStore& store) { return store.Items(userId); });
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].second, 2);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
