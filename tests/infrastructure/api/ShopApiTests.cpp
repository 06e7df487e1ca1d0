/*
 * Runs the shop facade over mocked player and shop repositories, with only the product pictures
 * coming from database rows. A listing joins three sources: products from the shop, pictures by
 * resource code and crystal balances from the player's header. A purchase goes through Purchase,
 * then PurchaseGrant with the text the purchase returned, then a reload of the products. The tests
 * pin down which source wins at each step and which problems still count as a failure once the
 * grant has gone through.
 */
#include "infrastructure/api/ShopApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "domain/crystal/CrystalFactory.h"
#include "domain/shop/CardCapacityProductFactory.h"
#include "domain/shop/ProductFactory.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/shop/MockShopRepository.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Shop = Domain::Shop;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::ReturnRef;
using Tests::Support::Api::StandIn;

// Goes in as the repository's failure code and is expected back unchanged from the facade.
constexpr std::int32_t CANCELLED = 11000004;

// Derives the remaining fields from the id so that products differ predictably. Product(1, 100,
// 20, "pack_s") costs 120, has stock 1 and is not special; Product(2, 500, 0, "pack_l") costs 240,
// has stock 0 and is the special one with a mention.
std::shared_ptr<const Shop::IProduct> Product(std::int32_t id, std::int32_t paid, std::int32_t free,
                                              std::string code) {
    return Shop::ProductFactory::Create({
        .id = Shop::ProductId(id),
        .platformProductId = Shop::PlatformProductId("store." + std::to_string(id)),
        .price = Shop::Price(120 * id),
        .paidQuantity = Shop::Quantity(paid),
        .freeQuantity = Shop::Quantity(free),
        .specialMention = Shop::SpecialMention(id == 2 ? "初回限定" : ""),
        .startAt = Shop::StartAt(Platform::DateTime(2019, 1, 1)),
        .endAt = Shop::EndAt(Platform::DateTime(2030, 1, 1)),
        .seq = Shop::Seq(id),
        .stock = Shop::Stock(id % 2),
        .isSpecial = id == 2,
        .resourceCode = Domain::ResourceCode(std::move(code)),
    });
}

// Keeps the list's order, so comparing the result checks the order as well as the content.
std::vector<std::int32_t> Ids(const Data::List<Data::Shop::ProductData>& list) {
    std::vector<std::int32_t> ids;
    for (const auto& product : list) {
        ids.push_back(product->ID());
    }
    return ids;
}

class ShopApiTest : public Tests::Support::Api::FacadeTest {
protected:
    void SetUp() override {
        // Only these two codes have a picture; "pack_unknown" in the tests below is a product
        // without one.
        OpenData({},
                 "INSERT INTO m_shop_product_image (resource_code, image) VALUES ('pack_s', 'img_s'), "
                 "('pack_l', 'img_l');");
        // The mock hands out a reference to the fixture's member, not to a temporary, so the
        // reference stays valid for the whole test.
        ON_CALL(*player, Crystal()).WillByDefault(ReturnRef(crystal));
        ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([this] {
            return Answers::Ok(std::shared_ptr<const Domain::Player::IPlayer>(player));
        });
        Selling({Product(1, 100, 20, "pack_s"), Product(2, 500, 0, "pack_l")});
    }

    // Can be called again in the middle of a test: the newest ON_CALL takes precedence over the
    // one from SetUp. The lambda holds its own copy of the result, which must outlive this
    // function.
    void Selling(std::vector<std::shared_ptr<const Shop::IProduct>> products) {
        Shop::FetchAllProductsResult all;
        all.SetProducts(std::move(products));
        all.SetIsRegestedAge(true);
        ON_CALL(shop, FetchAllProducts()).WillByDefault([all] { return Answers::Ok(all); });
    }

    // The paid quantity comes first, then the free one: the tests read 7 as paid and 40 as free.
    std::shared_ptr<const Domain::Crystal::ICrystal> crystal =
        Domain::Crystal::CrystalFactory::Create(Domain::Crystal::Quantity(7), Domain::Crystal::Quantity(40));
    std::shared_ptr<NiceMock<Tests::Support::MockPlayer>> player =
        std::make_shared<NiceMock<Tests::Support::MockPlayer>>();
    NiceMock<Tests::Support::MockPlayerRepository> players;
    NiceMock<Tests::Support::MockShopRepository> shop;
    // Declared after the mocks they refer to, so they are destroyed before them.
    StandIn<Domain::Player::IRepository> playerStandIn{"PlayerRepository", players};
    StandIn<Shop::IRepository> shopStandIn{"ShopRepository", shop};
};

TEST_F(ShopApiTest, TheCrystalShopListsProductsWithTheirImagesAndTheHeadersBalances) {
    const auto response = Await(ShopApi().GetCrystalShopInfo());
    ASSERT_TRUE(response.IsSuccess());
    const auto& info = *response.Data();
    EXPECT_TRUE(info.IsRegisteredAge());
    EXPECT_EQ(std::make_tuple(info.FreeCrystalQuantity(), info.PaidCrystalQuantity()),
              std::make_tuple(40, 7));
    ASSERT_EQ(info.ProductList().size(), 2u);
    const auto& first = *info.ProductList()[0];
    // The quantity shown is paid plus free, 100 + 20 = 120, which here happens to equal the price
    // of 120 * 1. The remaining number is the stock, 1 % 2 = 1.
    EXPECT_EQ(
        std::make_tuple(first.ID(), first.SortOrder(), first.Quantity(), first.Price(), first.RemainNum(),
                        first.IsInfinite(), first.IsSpecial(), first.ThumbnailResourseID()),
        std::make_tuple(1, 1, 120, 120, 1, false, false, std::string("img_s")));
    EXPECT_EQ(info.ProductList()[1]->SpecialMention(), "初回限定");
    EXPECT_TRUE(info.ProductList()[1]->IsSpecial());

    // In a plain listing, one product without a picture faults the whole call instead of giving a
    // failed response. After a grant the same product is merely left out, as a later test shows.
    Selling({Product(3, 1, 1, "pack_unknown")});
    EXPECT_TRUE(AwaitFault(ShopApi().GetCrystalShopInfo()));
}

TEST_F(ShopApiTest, TheCardCapacityOfferBeforeAndAfterAnExtension) {
    // The factory takes price, added capacity, stock and current capacity, so 50, 10, 4, 200
    // appear below as 10, 50, 4 and 200 in the facade's own order.
    ON_CALL(shop, GetCardCapacityProduct()).WillByDefault([] {
        return Answers::Ok(Shop::CardCapacityProductFactory::Create(Shop::Price(50), Shop::Quantity(10),
                                                                    Shop::Stock(4), Shop::Quantity(200)));
    });
    const auto offer = Await(ShopApi().GetCardCapacityShopInfo());
    ASSERT_TRUE(offer.IsSuccess());
    const auto& before = *offer.Data();
    EXPECT_EQ(
        std::make_tuple(before.AddCapacity(), before.Price(), before.Stock(), before.FreeCrystalQuantity(),
                        before.PaidCrystalQuantity(), before.CurrentCapacity()),
        std::make_tuple(10, 50, 4, 40, 7, 200));

    // The state after one extension: capacity 200 + 10 = 210 and stock 4 - 1 = 3. The free balance
    // is 0 while the player's header still says 40, so the 0 expected below can only come from the
    // purchase result.
    Shop::PurchaseCardCapacityResult extended;
    extended.SetCrystal(
        Domain::Crystal::CrystalFactory::Create(Domain::Crystal::Quantity(7), Domain::Crystal::Quantity(0)));
    extended.SetCardCapacityProduct(Shop::CardCapacityProductFactory::Create(
        Shop::Price(50), Shop::Quantity(10), Shop::Stock(3), Shop::Quantity(210)));
    EXPECT_CALL(shop, PurchaseCardCapacity(1)).WillOnce(Return(Answers::Ok(extended)));
    const auto after = Await(ShopApi().PurchaseCardCapacity(1));
    ASSERT_TRUE(after.IsSuccess());
    EXPECT_EQ(std::make_tuple(after.Data()->Stock(), after.Data()->CurrentCapacity(),
                              after.Data()->FreeCrystalQuantity()),
              std::make_tuple(3, 210, 0));
}

TEST_F(ShopApiTest, TheAgeIsRegisteredAsYearAndTwoDigitMonth) {
    // Year and month are combined as year * 100 + month: 999 * 100 + 1 = 99901. Joining the digits
    // without padding the month would give 9991 instead.
    EXPECT_CALL(shop, RegestAge(testing::Truly(
                          [](const Shop::BirthInfo& birth) { return birth.BirthYearMonth() == 99901; })))
        .WillOnce(Return(Answers::Ok(Shop::BirthInfo(999, 1))));
    EXPECT_TRUE(Await(ShopApi().RegisterAge(999, 1)).IsSuccess());

    // The newest expectation is tried first, so this one takes the second call although the first
    // expectation on RegestAge still exists.
    EXPECT_CALL(shop, RegestAge(_))
        .WillOnce(Return(Answers::Fail<Shop::BirthInfo>(Domain::System::Handling::Code(RetryCode))));
    const auto failed = Await(ShopApi().RegisterAge(2001, 12));
    ASSERT_FALSE(failed.IsSuccess());
    EXPECT_EQ(failed.ErrorCode(), RetryCode);
}

TEST_F(ShopApiTest, APurchaseIsGrantedAndTheProductsReloadedWithTheGrantsBalances) {
    // The text returned by the purchase must reach PurchaseGrant unaltered. It need not be valid
    // JSON, because the mocked repository never parses it.
    EXPECT_CALL(shop, Purchase(2)).WillOnce(Return(Answers::Ok(std::string(R"({"crystal":...})"))));
    EXPECT_CALL(shop, PurchaseGrant(std::string(R"({"crystal":...})")))
        .WillOnce(Return(Answers::Ok(Shop::GrantPurchase(540, 500, 7, 0, {}))));
    const auto response = Await(ShopApi().PurchaseCrystal(2));
    ASSERT_TRUE(response.IsSuccess());
    // The header would give 40 free crystals, so 540 shows that the grant's totals are used. The
    // grant's first number is read as free and its third as paid.
    EXPECT_EQ(std::make_tuple(response.Data()->FreeCrystalQuantity(), response.Data()->PaidCrystalQuantity()),
              std::make_tuple(540, 7));
    EXPECT_EQ(Ids(response.Data()->ProductList()), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(ShopApiTest, ACancelledPurchaseIsAFailedResponseAndNothingIsGranted) {
    EXPECT_CALL(shop, Purchase(2))
        .WillOnce(Return(Answers::Fail<std::string>(Domain::System::Handling::Code(CANCELLED))));
    // The failure has to stop the sequence here; a single call to PurchaseGrant would fail the
    // test.
    EXPECT_CALL(shop, PurchaseGrant(_)).Times(0);
    const auto response = Await(ShopApi().PurchaseCrystal(2));
    ASSERT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.ErrorCode(), CANCELLED);
}

TEST_F(ShopApiTest, AfterTheGrantThePurchaseNeverTurnsIntoAFailure) {
    // No totals in the grant text: the reloaded header's balances.
    EXPECT_CALL(shop, PurchaseGrant(std::string("")))
        .WillOnce(Return(Answers::Ok(Shop::GrantPurchase(0, 0, 0, 0, {}))));
    // With totals of 0 in the grant, the balances fall back to the header's 40 and 7 instead of
    // showing 0.
    const auto empty = Await(ShopApi().GrantPurchase(""));
    ASSERT_TRUE(empty.IsSuccess());
    EXPECT_EQ(std::make_tuple(empty.Data()->FreeCrystalQuantity(), empty.Data()->PaidCrystalQuantity()),
              std::make_tuple(40, 7));
    EXPECT_EQ(empty.Data()->ProductList().size(), 2u);
}

TEST_F(ShopApiTest, AfterTheGrantTheBalancesAreTheGrantsAndTheListWhatCouldBeReadAgain) {
    // Answers repeatedly because each of the three cases below makes a grant of its own.
    EXPECT_CALL(shop, PurchaseGrant(_))
        .WillRepeatedly(Return(Answers::Ok(Shop::GrantPurchase(90, 50, 10, 10, {}))));
    // The cases run in this order on one fixture, and what a case arranges stays in force
    // afterwards. The first arranges nothing and relies on the products from SetUp, so it has to
    // stay ahead of the others; the third replaces the failing answer left by the second.
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::int32_t> ids;
        bool read;
    } cases[] = {
        {"reload succeeded", [] {}, {1, 2}, true},
        {"reload failed",
         [&] {
             ON_CALL(shop, FetchAllProducts()).WillByDefault([] {
                 return Answers::Fail<Shop::FetchAllProductsResult>(
                     Domain::System::Handling::Code(RetryCode));
             });
         },
         {},
         false},
        {"one product without its picture",
         [&] {
             // The product without a picture stands in the middle, so the expected {1, 2} shows
             // that reading goes on past it and keeps the order.
             Selling({Product(1, 100, 20, "pack_s"), Product(3, 1, 1, "pack_unknown"),
                      Product(2, 500, 0, "pack_l")});
         },
         {1, 2},
         true},
    };
    for (const auto& c : cases) {
        c.arrange();
        const auto response = Await(ShopApi().GrantPurchase("{}"));
        // The name tells which case failed, as the checks are shared by the whole table.
        ASSERT_TRUE(response.IsSuccess()) << c.name;
        EXPECT_EQ(
            std::make_tuple(response.Data()->FreeCrystalQuantity(), response.Data()->PaidCrystalQuantity()),
            std::make_tuple(90, 10))
            << c.name;
        EXPECT_EQ(Ids(response.Data()->ProductList()), c.ids) << c.name;
        // Tells an empty list that could not be read from one that was read. Dropping a single
        // product still counts as read.
        EXPECT_EQ(response.Data()->ProductListRead(), c.read) << c.name;
    }
}

TEST_F(ShopApiTest, AGrantTextThatCannotBeReadIsTheGrantsFailure) {
    EXPECT_CALL(shop, PurchaseGrant(_))
        .WillOnce(Return(Answers::Fail<Shop::GrantPurchase>(Domain::System::Handling::Code(RetryCode))));
    // A failed grant must end the call before the products are fetched again.
    EXPECT_CALL(shop, FetchAllProducts()).Times(0);
    const auto response = Await(ShopApi().GrantPurchase("not json"));
    ASSERT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.ErrorCode(), RetryCode);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
