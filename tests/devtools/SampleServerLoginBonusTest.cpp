// The login bonus through the client's login repository: once per server day and never for a day
// before the last one rewarded, the total-login reward on its days and the specials of the sample
// master on theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "infrastructure/repository/LoginRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::LoginRepository;

class SampleServerLoginBonusTest : public SampleServerTest {
protected:
    // The rewards' pictures of the day's bonuses, sorted.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        const auto granted = Ok(Await(LoginRepository::Instance().FetchLoginBonus()));
        for (const auto& bonus : granted.LoginBonuses()) {
            shown.push_back(bonus->RewardResourceCode().Value());
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }
};

TEST_F(SampleServerLoginBonusTest, TheDailyBonusComesOncePerServerDay) {
    // 2020-01-02 23:30 in Tokyo.
    server.Clock().Fix(1577975400000);
    CreateAndLogIn();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"item_1001", "item_1101"})) << "the first day's total-login";

    // Twenty minutes on, still the same day: nothing more.
    server.Clock().Advance(std::chrono::minutes(20));
    EXPECT_TRUE(Shown().empty());
    // Past midnight in Tokyo: the next day's bonus.
    server.Clock().Advance(std::chrono::minutes(20));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"item_1001"}));
    // The clock set back across midnight, then by a whole day: no day before the last one rewarded
    // is rewarded again.
    server.Clock().Advance(-std::chrono::minutes(20));
    EXPECT_TRUE(Shown().empty()) << "the first day again";
    server.Clock().Advance(-std::chrono::hours(24));
    EXPECT_TRUE(Shown().empty()) << "the day before the first";
    // Forward to the third day: its bonus.
    server.Clock().Advance(std::chrono::hours(49));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"item_1001"}));

    const auto userId = *Stored().UserHash;
    const auto player = server.WithState([&](PlayerStore& store) { return *store.Find(userId); });
    EXPECT_EQ(player.loginDays, 3);
    EXPECT_EQ(server.WithState([&](PlayerStore& store) { return store.ItemQuantity(userId, 1001); }), 3);
}

// Noon in Tokyo on each day; the daily reward is item 1001, the total-login one 1101 (days 1, 5,
// 10, ...), the player's birthday five of 1101, a fighter's birthday 7001, the campaign two of 1001
// and the event ten of 6001.
TEST_F(SampleServerLoginBonusTest, TheSpecialsAndTheTotalLoginBonusComeOnTheirDays) {
    struct Case {
        const char* what;
        Platform::DateTime day;
        std::int32_t birthMonth = 0;
        std::int32_t birthDay = 0;
        std::int32_t loginDaysBefore = 0;
        std::vector<std::string> shown;
        std::int32_t tickets = 0;  // of item 1101, held after the bonus
    };
    const std::vector<Case> cases{
        {"an ordinary fourth day", {2020, 6, 16, 12, 0, 0}, 6, 15, 3, {"item_1001"}, 0},
        {"the fifth day", {2020, 6, 16, 12, 0, 0}, 0, 0, 4, {"item_1001", "item_1101"}, 1},
        {"the player's birthday", {2020, 6, 15, 12, 0, 0}, 6, 15, 3, {"item_1001", "item_1101"}, 5},
        {"29 February outside a leap year", {2021, 3, 1, 12, 0, 0}, 2, 29, 3, {"item_1001", "item_1101"}, 5},
        {"a fighter's birthday", {2020, 4, 12, 12, 0, 0}, 0, 0, 3, {"item_1001", "item_7001"}, 0},
        {"the campaign and the event",
         {2025, 6, 3, 12, 0, 0},
         0,
         0,
         3,
         {"item_1001", "item_1001", "item_6001"},
         0},
    };
    for (const Case& c : cases) {
        server.Clock().Fix(ServerClock::FromWallTime(c.day));
        CreateAnotherAndLogIn();
        const auto userId = *Stored().UserHash;
        server.WithState([&](PlayerStore& store) {
            auto player = *store.Find(userId);
            player.birthMonth = c.birthMonth;
            player.birthDay = c.birthDay;
            player.loginDays = c.loginDaysBefore;
            store.Update(player);
        });
        EXPECT_EQ(Shown(), c.shown) << c.what;
        EXPECT_EQ(server.WithState([&](PlayerStore& store) { return store.ItemQuantity(userId, 1101); }),
                  c.tickets)
            << c.what;
    }
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
