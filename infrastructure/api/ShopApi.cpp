/*
 * Serves the crystal shop, the card capacity offer, the age registration and the purchases. The
 * plain reads and writes go through FacadeFrame with a use case and a converter. A crystal
 * purchase is a chain instead: the store purchase yields a text, GrantPurchase trades that text
 * for balances, and the product list is then fetched again for the answer. The steps must run in
 * this order, and a failed purchase or grant ends the chain with its own failed response. Once the
 * grant has succeeded, a failed reload response no longer turns the answer into a failure.
 */
#include "infrastructure/api/ShopApi.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <utility>

#include "domain/crystal/ICrystal.h"
#include "domain/shop/ICardCapacityProduct.h"
#include "domain/shop/IProduct.h"
#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/db/resource/ShopProductImage.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/ShopRepository.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "usecase/shop/ShopUseCases.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace View = Data::Shop;
namespace Shop = UseCase::Shop;
using Repository::PlayerRepository;
using Repository::ShopRepository;
using ResultResponse = IShopApi::Response<std::shared_ptr<const View::ResultData>>;

// Products whose picture is missing: the shop fails on them, the reload after a purchase leaves
// them out.
enum class Unpictured { Fail, LeftOut };

// Builds the shop view by joining each product to its image row on the resource code, keeping the
// order of the output. The unpictured argument only decides what a missing image does; a null
// product throws in both modes.
std::shared_ptr<const View::CrystalShopInfoData> CrystalShopOf(const Shop::FetchProductUseCaseOutput& output,
                                                               Platform::Sqlite::Database& resource,
                                                               Unpictured unpictured) {
    // Read once, ahead of the loop, so that each product is matched in memory. The image pointers
    // below point into this vector, so it must stay unchanged while they are in use.
    const auto images = ResourceRows::All<DB::Resource::ShopProductImage>(resource);
    Data::List<View::ProductData> products;
    products.reserve(output.Products().size());
    for (const auto& held : output.Products()) {
        if (!held) {
            throw Platform::InvalidOperationException("the product list holds no product");
        }
        const Domain::Shop::IProduct& product = *held;
        const std::string& code = product.ResourceCode().Value();
        const auto matches = [&](const auto& row) { return row.ResourceCode == code; };
        const DB::Resource::ShopProductImage* image = ResourceRows::FirstOrNull(images, matches);
        // This test has to come before the throwing lookup below, or a single missing picture
        // would also fail the reload after a purchase.
        if (image == nullptr && unpictured == Unpictured::LeftOut) {
            Platform::Log::Warning("shop: product " + std::to_string(product.Id().Value()) +
                                   " is left out: no picture for resource code " + code);
            continue;
        }
        if (image == nullptr) {
            // The same search has just found nothing, so First throws here; it is called for its
            // exception, which names the table and the resource code.
            image = &ResourceRows::First(images, "ShopProductImage", code, matches);
        }
        // The view shows one quantity per product, the paid and free parts added up: 100 paid and
        // 20 free crystals appear as 120.
        products.push_back(std::make_shared<const View::ProductData>(
            product.Id().Value(), product.Seq().Value(),
            product.PaidQuantity().Value() + product.FreeQuantity().Value(), product.Price().Value(),
            product.Stock().Value(), product.IsSpecial(), product.SpecialMention().Value(), image->Image));
    }
    return std::make_shared<const View::CrystalShopInfoData>(output.IsRegestedAge(), std::move(products),
                                                             output.FreeQuantity().Value(),
                                                             output.PaidQuantity().Value());
}

std::shared_ptr<const View::CrystalShopInfoData> CrystalShop(const Shop::FetchProductUseCaseOutput& output,
                                                             Platform::Sqlite::Database& resource) {
    return CrystalShopOf(output, resource, Unpictured::Fail);
}

std::shared_ptr<const View::CrystalShopInfoData> ReloadedShop(const Shop::FetchProductUseCaseOutput& output,
                                                              Platform::Sqlite::Database& resource) {
    return CrystalShopOf(output, resource, Unpictured::LeftOut);
}

// Shared by the shop screen and the reload after a purchase, which differ only in the converter.
// The converter is a plain function pointer, so it captures nothing that would have to outlive the
// call.
Platform::Task<IShopApi::Response<std::shared_ptr<const View::CrystalShopInfoData>>> FetchCrystalShop(
    std::shared_ptr<const View::CrystalShopInfoData> (*convert)(const Shop::FetchProductUseCaseOutput&,
                                                                Platform::Sqlite::Database&)) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<Shop::FetchProductUseCase>(ShopRepository::Instance(),
                                                               PlayerRepository::Instance());
        },
        Domain::System::Protocol::Void(), convert);
}

// Converts the offer for both the read and the purchase, so a purchase answers with the same
// fields as a fresh read.
std::shared_ptr<const View::CardCapacityShopInfoData> CardCapacityShop(
    const Shop::CardCapacityProductOutput& output) {
    // Both pointers are dereferenced below, so an output lacking either one throws instead.
    if (!output.Crystal() || !output.CardCapacityProduct()) {
        throw Platform::InvalidOperationException("the card capacity offer is incomplete");
    }
    const auto& offer = *output.CardCapacityProduct();
    return std::make_shared<const View::CardCapacityShopInfoData>(
        offer.AddCapacityQuantity().Value(), offer.Price().Value(), offer.Stock().Value(),
        output.Crystal()->FreeQuantity().Value(), output.Crystal()->PaidQuantity().Value(),
        offer.CurrentCapacityQuantity().Value());
}

// An empty text counts as blank, since all_of is true for an empty range. The lambda takes
// unsigned char because isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Takes the use case and the text by value, so that the coroutine frame owns them while it is
// suspended.
Platform::Task<ResultResponse> Granted(std::unique_ptr<Shop::PurchaseGrantUseCase> useCase,
                                       std::string response) {
    // Must be worked out before the next statement, which moves the text away.
    const bool blank = IsBlank(response);
    auto granting =
        useCase->Execute(*Shop::PurchaseGrantUseCase::PurchaseGrantProtocol::Create(std::move(response)));
    const auto grant = co_await granting;
    // A failed grant returns here, before any reload, with the failure turned into a response.
    if (const auto* failure = grant.AsFailure()) {
        auto failed = FacadeFrame::Fail<ResultResponse>(*failure);
        co_return co_await failed;
    }
    const auto& crystal = grant.AsSuccess()->Result().Crystal();
    // These totals are the answer unless the text was blank and the reload succeeds; only then are
    // they replaced.
    std::int32_t free = crystal.FreeTotal;
    std::int32_t paid = crystal.PaidTotal;
    // The purchase has gone through by now: whatever the reload does, the grant is answered, and a
    // list that could not be read leaves the one shown before in place.
    Data::List<View::ProductData> products;
    // Tells an empty list that was really read from one that could not be read: both leave
    // products empty, but only the first sets this to true.
    bool read = false;
    try {
        auto reloading = FetchCrystalShop(&ReloadedShop);
        const auto reloaded = co_await reloading;
        // A success response without data is treated like a failed reload, because the list is
        // read through that pointer.
        if (reloaded.IsSuccess() && reloaded.Data()) {
            products = reloaded.Data()->ProductList();
            read = true;
            if (blank) {
                // No totals in the grant: the reloaded header holds the balances after the purchase.
                free = reloaded.Data()->FreeCrystalQuantity();
                paid = reloaded.Data()->PaidCrystalQuantity();
            }
        } else {
            Platform::Log::Warning("shop: the products could not be reloaded after a purchase (" +
                                   std::to_string(reloaded.ErrorCode()) + "); the next read refreshes them");
        }
    } catch (const std::exception& error) {
        Platform::Log::Warning(std::string("shop: the products could not be reloaded after a purchase: ") +
                               error.what());
    }
    co_return ResultResponse::Success(
        std::make_shared<const View::ResultData>(free, paid, std::move(products), read));
}

// Keeps shop as a reference across the await and uses it afterwards, so the ShopApi must outlive
// the returned task.
Platform::Task<ResultResponse> Purchased(ShopApi& shop, std::unique_ptr<Shop::PurchaseUseCase> useCase,
                                         std::int32_t productId) {
    auto purchasing = useCase->Execute(*Shop::PurchaseUseCase::PurchaseProtocol::Create(productId));
    const auto purchase = co_await purchasing;
    // Returning here keeps a cancelled or failed purchase from ever reaching the grant.
    if (const auto* failure = purchase.AsFailure()) {
        auto failed = FacadeFrame::Fail<ResultResponse>(*failure);
        co_return co_await failed;
    }
    auto granting = shop.GrantPurchase(purchase.AsSuccess()->Result());
    co_return co_await granting;
}

// Runs start at once and turns an exception thrown while the task is being set up into a faulted
// task, so the caller meets the error in one place. As start has finished before this returns,
// lambdas passed in may capture locals by reference.
template <class R, class Start>
Platform::Task<R> Guarded(Start start) {
    try {
        return start();
    } catch (...) {
        // Passing on current_exception keeps the original exception and its type.
        return Platform::Tasks::FromException<R>(std::current_exception());
    }
}

}  // namespace

Platform::Task<ShopApi::Response<std::shared_ptr<const View::CrystalShopInfoData>>>
ShopApi::GetCrystalShopInfo() {
    return FetchCrystalShop(&CrystalShop);
}

Platform::Task<ShopApi::Response<std::shared_ptr<const View::CardCapacityShopInfoData>>>
ShopApi::GetCardCapacityShopInfo() {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<Shop::GetCardCapacityProductUseCase>(PlayerRepository::Instance(),
                                                                         ShopRepository::Instance());
        },
        Domain::System::Protocol::Void(),
        [](const Shop::GetCardCapacityProductUseCaseOutput& output) { return CardCapacityShop(output); });
}

// The repository lookup and the use case's construction happen inside the guarded lambda, so a
// throw from either faults the task.
Platform::Task<ShopApi::Response<std::shared_ptr<const View::ResultData>>> ShopApi::PurchaseCrystal(
    std::int32_t productId) {
    return Guarded<ResultResponse>([&] {
        return Purchased(*this, std::make_unique<Shop::PurchaseUseCase>(ShopRepository::Instance()),
                         productId);
    });
}

Platform::Task<ShopApi::Response<std::shared_ptr<const View::CardCapacityShopInfoData>>>
ShopApi::PurchaseCardCapacity(std::int32_t purchasedNum) {
    return FacadeFrame::Run(
        [] { return std::make_unique<Shop::PurchaseCardCapacityUseCase>(ShopRepository::Instance()); },
        *Shop::PurchaseCardCapacityUseCase::PurchaseCardCapacityProtocol::Create(purchasedNum),
        [](const Shop::PurchaseCardCapacityUseCaseOutput& output) { return CardCapacityShop(output); });
}

// Has no converter, since the answer carries no data beyond the outcome.
Platform::Task<ShopApi::ResponseSimple> ShopApi::RegisterAge(std::int32_t year, std::int32_t month) {
    return FacadeFrame::RunSimple(
        [] { return std::make_unique<Shop::RegistAgeUseCase>(ShopRepository::Instance()); },
        *Shop::RegistAgeUseCase::RegistAgeProtocol::Create(year, month));
}

// Also the second half of PurchaseCrystal. The lambda moves the text out of the parameter, so it
// may run only once, as Guarded does.
Platform::Task<ShopApi::Response<std::shared_ptr<const View::ResultData>>> ShopApi::GrantPurchase(
    std::string response) {
    return Guarded<ResultResponse>([&] {
        return Granted(std::make_unique<Shop::PurchaseGrantUseCase>(ShopRepository::Instance()),
                       std::move(response));
    });
}

}  // namespace VRDA::Infrastructure::Api
