// The player's own registrations and its card box through the client's shop, user and player
// repositories: the card capacity and its extension for crystals, the birth month of the shop's age
// check and the player character's birthday; values no calendar or shop allows are refused and
// nothing is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/player/Birthday.h"
#include "domain/shop/BirthInfo.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/ShopRepository.h"
#include "infrastructure/repository/UserRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::PlayerRepository;
using Infrastructure::Repository::ShopRepository;
using Infrastructure::Repository::UserRepository;

class SampleServerUserTest : public SampleServerTest {
protected:
    Player StoredPlayer() {
        const auto userId = *Stored().UserHash;
        return server.WithState([&](PlayerStore& store) { return *store.Find(userId); });
    }
    void Refused(const std::string& path, const std::vector<std::string>& bodies) {
        auto& client = Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance();
        for (const std::string& body : bodies) {
            const auto answer = Await(client.Post(path, body));
            EXPECT_EQ(answer.statusCode, 400) << path << " " << body;
            EXPECT_EQ(Infrastructure::Networking::WebRequestExt::MapFailure(answer).code.Value(), 30000000)
                << path << " " << body;
        }
    }
};

TEST_F(SampleServerUserTest, TheCardBoxGrowsByWholeUnitsForCrystalsUpToItsLimit) {
    CreateAndLogIn();
    auto& shop = ShopRepository::Instance();
    const auto offered = Ok(Await(shop.GetCardCapacityProduct()));
    EXPECT_EQ(offered->CurrentCapacityQuantity().Value(), 100);
    EXPECT_EQ(offered->AddCapacityQuantity().Value(), 10);
    EXPECT_EQ(offered->Stock().Value(), 20);

    const auto bought = Ok(Await(shop.PurchaseCardCapacity(2)));
    EXPECT_EQ(bought.CardCapacityProduct()->CurrentCapacityQuantity().Value(), 120);
    EXPECT_EQ(bought.CardCapacityProduct()->Stock().Value(), 18);
    EXPECT_EQ(bought.Crystal()->FreeQuantity().Value(), 3000 - 2 * 50);
    EXPECT_EQ(Ok(Await(UserRepository::Instance().GetCardCapacity())).Value(), 120);

    // Nothing, less than nothing, past the limit: refused; too few crystals: the items code.
    Refused("/shop/cardCapacity/extend",
            {R"({"unit_quantity":0})", R"({"unit_quantity":-3})", R"({"unit_quantity":19})",
             R"({"unit_quantity":2147483647})", R"({"unit_quantity":"1"})"});
    const auto userId = *Stored().UserHash;
    server.WithState([&](PlayerStore& store) {
        auto player = *store.Find(userId);
        player.freeCrystal = 49;
        store.Update(player);
    });
    const auto poor = Await(shop.PurchaseCardCapacity(1));
    ASSERT_TRUE(poor.IsFailure());
    EXPECT_EQ(poor.AsFailure()->ErrorCode().Value(), 31000002);
    EXPECT_EQ(StoredPlayer().cardCapacity, 120);
    EXPECT_EQ(StoredPlayer().freeCrystal, 49);
}

TEST_F(SampleServerUserTest, TheShopOffersProductsOnceTheBirthMonthIsRegistered) {
    CreateAndLogIn();
    auto& shop = ShopRepository::Instance();
    const auto before = Ok(Await(shop.FetchAllProducts()));
    EXPECT_FALSE(before.IsRegestedAge());
    EXPECT_TRUE(before.Products().empty());

    // A thirteenth month, a year before 1900, a month still to come, not a number.
    Refused("/user/ageConfirm",
            {R"({"birth_date":199913})", R"({"birth_date":189912})", R"({"birth_date":199900})",
             R"({"birth_date":999901})", R"({"birth_date":"199905"})"});
    EXPECT_EQ(StoredPlayer().birthYearMonth, 0);

    EXPECT_EQ(Ok(Await(shop.RegestAge(Domain::Shop::BirthInfo(1999, 5)))).BirthYearMonth(), 199905);
    const auto after = Ok(Await(shop.FetchAllProducts()));
    EXPECT_TRUE(after.IsRegestedAge());
    EXPECT_FALSE(after.Products().empty());
}

TEST_F(SampleServerUserTest, TheBirthdayIsADayOfTheCalendarAndShowsInTheProfile) {
    CreateAndLogIn();
    Refused("/user/birthday",
            {R"({"avatar_birth_month":2,"avatar_birth_day":30})",
             R"({"avatar_birth_month":4,"avatar_birth_day":31})",
             R"({"avatar_birth_month":13,"avatar_birth_day":1})",
             R"({"avatar_birth_month":0,"avatar_birth_day":0})", R"({"avatar_birth_month":1})"});
    EXPECT_EQ(StoredPlayer().birthMonth, 0);

    namespace Player = Domain::Player;
    const auto user = Ok(Await(PlayerRepository::Instance().RegisterBirthDay(
        Player::Birthday::RegisteredBirthday(Player::MonthOfBirthday(2), Player::DayOfBirthday(29)))));
    EXPECT_TRUE(user->Birthday().IsRegistered());
    EXPECT_EQ(user->Birthday().Month().Value(), 2);
    EXPECT_EQ(user->Birthday().Day().Value(), 29);
}

// The novel writes the heroine's names into its lines from the profile: the names the name entry
// sends are kept and answered there, each on its own, and a refused one changes nothing.
TEST_F(SampleServerUserTest, TheHeroinesNamesAreKeptAndShowInTheProfile) {
    CreateAndLogIn();
    namespace Player = Domain::Player;
    auto& players = PlayerRepository::Instance();
    Ok(Await(players.RenameAvatarLastName(Player::HeroineLastName("ミズキ"))));
    const auto user = Ok(Await(players.RenameAvatarFirstName(Player::HeroineFirstName("ユウ"))));
    EXPECT_EQ(user->HeroineInfo().LastName().Value(), "ミズキ");
    EXPECT_EQ(user->HeroineInfo().FirstName().Value(), "ユウ");

    Refused("/user/avatarFirstName",
            {R"({"avatar_name_mei":""})", R"({"avatar_name_mei":")" + std::string(65, 'a') + R"("})"});
    const auto again = Ok(Await(players.RenameAvatarLastName(Player::HeroineLastName("アサギ"))));
    EXPECT_EQ(again->HeroineInfo().LastName().Value(), "アサギ");
    EXPECT_EQ(again->HeroineInfo().FirstName().Value(), "ユウ");
    EXPECT_EQ(StoredPlayer().heroineFirstName, "ユウ");
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
