/*
 * Checks that transfer accounts are equal, and hash alike, by user id alone, whatever name or rank
 * is shown, and that the shown values come back as given.
 */
#include <gtest/gtest.h>

#include "domain/crystal/CrystalFactory.h"
#include "domain/transfer/IUserHeaderInfo.h"

namespace VRDA::Domain::Transfer {
namespace {

// Each account gets two crystal quantities, 10 and 5, which is where the total of 15 checked below
// comes from.
std::shared_ptr<const IUserHeaderInfo> Make(const char* id, const char* name, std::int32_t rank) {
    return UserHeaderInfoFactory::Create(
        Login::UserIdHash(id), Player::Name(name), Player::Rank(rank),
        Crystal::CrystalFactory::Create(Crystal::Quantity(10), Crystal::Quantity(5)));
}

TEST(TransferUserHeaderInfoTest, AccountsAreEqualByUserIdWhateverIsShown) {
    const auto account = Make("u-1", "ハヤト", 12);
    EXPECT_EQ(*account, *Make("u-1", "別の名前", 99));
    EXPECT_EQ(account->GetHashCode(), Make("u-1", "x", 1)->GetHashCode());
    EXPECT_FALSE(*account == *Make("u-2", "ハヤト", 12));
    EXPECT_EQ(account->PlayerName().Value(), "ハヤト");
    EXPECT_EQ(account->Rank(), Player::Rank(12));
    EXPECT_EQ(account->Crystal()->TotalQuantity(), Crystal::Quantity(15));
}

}  // namespace
}  // namespace VRDA::Domain::Transfer
