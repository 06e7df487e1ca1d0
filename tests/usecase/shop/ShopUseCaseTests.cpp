/*
 * Covers the shop use cases: listing products, registering a birth month, purchasing, granting a
 * purchase and extending the card box. Each test scripts the repositories' answers, awaits the use
 * case and compares its output or error code. An expectation with a fixed number of answers also
 * limits the calls, so one that is used up guards the rest of its test against a further call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "domain/shop/CardCapacityProductFactory.h"
#include "domain/system/Protocol.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/shop/MockShopRepository.h"
#include "tests/usecase/mycard/CollectionFixtures.h"
#include "usecase/shop/ShopUseCases.h"

namespace VRDA::Tests::UseCase::Collection {
namespace {

using ::testing::_;
using ::testing::Return;
using ::testing::StrictMock;
namespace S = VRDA::UseCase::Shop;
using Domain::System::Protocol;

// Adds the shop and player repositories to CollectionTest. Both are strict, so a call that a test
// has not announced fails it.
struct ShopUseCaseTest : CollectionTest {
    StrictMock<Support::MockShopRepository> shop;
    StrictMock<Support::MockPlayerRepository> players;
};

TEST_F(ShopUseCaseTest, WithoutABirthMonthTheProductsAreEmptyAndTheBalanceIsTheServers) {
    EXPECT_CALL(shop, FetchAllProducts())
        .WillOnce(Return(Answers::Ok(Domain::Shop::FetchAllProductsResult())));
    EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Ok(MakeHeader(30, 12))));
    S::FetchProductUseCase useCase(shop, players);
    const auto output = ValueOf(main.Await(useCase.Execute(Protocol::Void())));
    EXPECT_TRUE(output.Products().empty());
    EXPECT_FALSE(output.IsRegestedAge());
    // The balance is taken from the refreshed header, not from the product result: MakeHeader(30,
    // 12) comes back as 30 paid and 12 free.
    EXPECT_EQ(output.PaidQuantity(), Domain::Shop::Quantity(30));
    EXPECT_EQ(output.FreeQuantity(), Domain::Shop::Quantity(12));

    // A failed product list reads no header.
    EXPECT_CALL(shop, FetchAllProducts())
        .WillOnce(Return(Answers::Fail<Domain::Shop::FetchAllProductsResult>(Code(10000500))));
    // The only header expectation was used by the first run, so reading the header again after the
    // failed list would fail the test. The failure keeps the repository's own code.
    ExpectFailure(main.Await(useCase.Execute(Protocol::Void())), Code(10000500));
}

TEST_F(ShopUseCaseTest, TheBirthMonthIsSentAsYearAndMonthAndANegativeMonthIsRefusedBeforeIt) {
    // Year and month travel as one number, year * 100 + month: 1998 and 4 give 1998 * 100 + 4 =
    // 199804. A month that was simply appended without its leading zero would give 19984 and not
    // match.
    EXPECT_CALL(shop, RegestAge(::testing::Truly([](const Domain::Shop::BirthInfo& info) {
                    return info.BirthYearMonth() == 199804;
                })))
        .WillOnce(Return(Answers::Ok(Domain::Shop::BirthInfo(199804))));
    S::RegistAgeUseCase useCase(shop);
    EXPECT_EQ(ValueOf(main.Await(useCase.Execute(*S::RegistAgeUseCase::RegistAgeProtocol::Create(1998, 4))))
                  .BirthYearMonth(),
              199804);
    // RegestAge may be called once and that call is spent, so the month -1 has to be refused
    // before the repository is reached.
    ExpectFailure(main.Await(useCase.Execute(*S::RegistAgeUseCase::RegistAgeProtocol::Create(1998, -1))),
                  ErrorCode::E99999999);
}

TEST_F(ShopUseCaseTest, APurchaseAnswersTheStoresGrantTextOrItsCode) {
    // The three answers are handed out in the order of the three Execute calls below: the grant
    // text, then E11000004, then E11000003. Each code must come back as it is, not folded into a
    // general one.
    EXPECT_CALL(shop, Purchase(3))
        .WillOnce(Return(Answers::Ok(std::string("{\"crystal\":{}}"))))
        .WillOnce(Return(Answers::Fail<std::string>(ErrorCode::E11000004)))
        .WillOnce(Return(Answers::Fail<std::string>(ErrorCode::E11000003)));
    S::PurchaseUseCase useCase(shop);
    const auto protocol = S::PurchaseUseCase::PurchaseProtocol::Create(3);
    EXPECT_EQ(ValueOf(main.Await(useCase.Execute(*protocol))), "{\"crystal\":{}}");
    ExpectFailure(main.Await(useCase.Execute(*protocol)), ErrorCode::E11000004);
    ExpectFailure(main.Await(useCase.Execute(*protocol)), ErrorCode::E11000003);

    EXPECT_CALL(shop, PurchaseGrant(std::string()))
        .WillOnce(Return(Answers::Ok(Domain::Shop::GrantPurchase(0, 0, 0, 0, {}))));
    S::PurchaseGrantUseCase grant(shop);
    const auto granted =
        ValueOf(main.Await(grant.Execute(*S::PurchaseGrantUseCase::PurchaseGrantProtocol::Create(""))));
    EXPECT_TRUE(granted.Rewards().empty());
}

TEST_F(ShopUseCaseTest, TheCardBoxExtensionIsReadWithTheHeaderAndBoughtWithTheServersBalance) {
    const auto product =
        Domain::Shop::CardCapacityProductFactory::CreateFromConfiguration(50, 5, 10, 100, 110);
    EXPECT_CALL(shop, GetCardCapacityProduct()).WillOnce(Return(Answers::Ok(product)));
    // Kept in a variable because its crystal is used twice: as the expected balance of the read,
    // and as the balance inside the purchase reply.
    const auto header = MakeHeader(8, 9);
    EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Ok(header)));
    S::GetCardCapacityProductUseCase read(players, shop);
    const auto output = ValueOf(main.Await(read.Execute(Protocol::Void())));
    EXPECT_EQ(output.CardCapacityProduct(), product);
    EXPECT_EQ(output.Crystal(), header->Crystal());

    // The reply carries the balance: no header is read after the purchase.
    Domain::Shop::PurchaseCardCapacityResult bought;
    bought.SetCrystal(header->Crystal());
    bought.SetCardCapacityProduct(
        Domain::Shop::CardCapacityProductFactory::CreateFromConfiguration(50, 5, 10, 100, 120));
    EXPECT_CALL(shop, PurchaseCardCapacity(2)).WillOnce(Return(Answers::Ok(bought)));
    // This use case is given the shop alone, so the balance in its output has to come from the
    // purchase reply.
    S::PurchaseCardCapacityUseCase purchase(shop);
    const auto after = ValueOf(main.Await(
        purchase.Execute(*S::PurchaseCardCapacityUseCase::PurchaseCardCapacityProtocol::Create(2))));
    // The two products differ only in their last configuration value, 110 before and 120 after,
    // which leaves the stock 2 lower, matching the 2 passed to PurchaseCardCapacity.
    EXPECT_EQ(after.CardCapacityProduct()->Stock().Value(), product->Stock().Value() - 2);
    EXPECT_EQ(after.Crystal(), header->Crystal());
}

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
