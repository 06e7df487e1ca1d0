/*
 * Replaces the shop repository with a Google Mock object, so purchase flows can run in a test
 * without a real payment. Each call yields a result inside a task, and no answer is preset.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <string>

#include "domain/shop/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The shop repository.
class MockShopRepository : public Domain::Shop::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockShopRepository();
    ~MockShopRepository() override;

    // The name has to stay spelled as the interface spells it, since override rejects a method the
    // base class does not declare.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Shop::BirthInfo>>), RegestAge,
                (Domain::Shop::BirthInfo birthInfo), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Shop::FetchAllProductsResult>>),
                FetchAllProducts, (), (override));
    MOCK_METHOD(
        (Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Shop::ICardCapacityProduct>>>),
        GetCardCapacityProduct, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Shop::PurchaseCardCapacityResult>>),
                PurchaseCardCapacity, (std::int32_t unitQuantity), (override));
    // PurchaseGrant takes a string, and Purchase below yields one. A test that covers both steps
    // can script a string from Purchase and expect the same one here.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Shop::GrantPurchase>>), PurchaseGrant,
                (std::string response), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<std::string>>), Purchase, (std::int32_t productId),
                (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockShopRepository);
