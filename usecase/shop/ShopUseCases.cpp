/*
 * Runs the shop's product listing, the card capacity query and the card capacity purchase. The two
 * queries read the shop first and the player header second, stop at the first failure, and join
 * both replies into one output. The purchase needs one call, because its reply holds everything
 * the answer has. The instantiations at the end also cover the three use cases whose bodies are in
 * the header.
 */
#include "usecase/shop/ShopUseCases.h"

#include "usecase/Required.h"

namespace VRDA::UseCase::Shop {

using Domain::System::Result;

Platform::Task<FetchProductUseCase::Answer> FetchProductUseCase::ExecuteImpl(VoidInput /*input*/) {
    auto productsRead = m_repository.FetchAllProducts();
    const auto products = co_await productsRead;
    // The player is only asked once the products have arrived, so a shop failure is answered
    // without a second call.
    if (const auto* failure = products.AsFailure()) {
        co_return Result::Failure<FetchProductUseCaseOutput>(*failure);
    }
    auto playerRead = m_playerRepository.GetHeaderInfoRefresh();
    const auto player = co_await playerRead;
    // The products already read are dropped here: a list without its balance is not answered.
    if (const auto* failure = player.AsFailure()) {
        co_return Result::Failure<FetchProductUseCaseOutput>(*failure);
    }
    // Both the header and its crystal go through Required because the quantities below are read
    // through them.
    const auto& crystal = Required(Required(player.AsSuccess()->Result())->Crystal());
    FetchProductUseCaseOutput output;
    output.SetProducts(products.AsSuccess()->Result().Products());
    output.SetIsRegestedAge(products.AsSuccess()->Result().IsRegestedAge());
    // Free and paid amounts are rebuilt as shop quantities and never added: 30 free and 120 paid
    // stay 30 and 120, not 150.
    output.SetFreeQuantity(Domain::Shop::Quantity(crystal->FreeQuantity().Value()));
    output.SetPaidQuantity(Domain::Shop::Quantity(crystal->PaidQuantity().Value()));
    co_return Result::Success(std::move(output));
}

Platform::Task<GetCardCapacityProductUseCase::Answer> GetCardCapacityProductUseCase::ExecuteImpl(
    VoidInput /*input*/) {
    auto productRead = m_shopRepository.GetCardCapacityProduct();
    const auto product = co_await productRead;
    // Same order as the product listing: when both reads would fail, the shop's failure is the one
    // answered.
    if (const auto* failure = product.AsFailure()) {
        co_return Result::Failure<GetCardCapacityProductUseCaseOutput>(*failure);
    }
    auto playerRead = m_userRepository.GetHeaderInfoRefresh();
    const auto player = co_await playerRead;
    if (const auto* failure = player.AsFailure()) {
        co_return Result::Failure<GetCardCapacityProductUseCaseOutput>(*failure);
    }
    GetCardCapacityProductUseCaseOutput output;
    // Only the header is followed here, so only it goes through Required; the crystal pointer is
    // passed on as it came.
    output.SetCrystal(Required(player.AsSuccess()->Result())->Crystal());
    output.SetCardCapacityProduct(product.AsSuccess()->Result());
    co_return Result::Success(std::move(output));
}

Platform::Task<PurchaseCardCapacityUseCase::Answer> PurchaseCardCapacityUseCase::ExecuteImpl(
    std::int32_t purchasedNum) {
    // The reply carries the balance after charging: the header is not read again.
    return Domain::System::ResultExt::MapAsync(
        m_shopRepository.PurchaseCardCapacity(purchasedNum),
        [](const Domain::Shop::PurchaseCardCapacityResult& result) {
            // Uses the same two fields as the query's output, so a caller can refresh the balance
            // and the product from this answer alone.
            PurchaseCardCapacityUseCaseOutput output;
            output.SetCrystal(result.Crystal());
            output.SetCardCapacityProduct(result.CardCapacityProduct());
            return output;
        });
}

}  // namespace VRDA::UseCase::Shop

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Shop::FetchProductUseCase::InstanceResult,
                                        ::VRDA::UseCase::Shop::FetchProductUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Shop::GetCardCapacityProductUseCase::InstanceResult,
    ::VRDA::UseCase::Shop::GetCardCapacityProductUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Shop::PurchaseCardCapacityUseCase::InstanceResult,
                                        ::VRDA::UseCase::Shop::PurchaseCardCapacityUseCase::InstanceProtocol>;

// These three have their ExecuteImpl in the header, but their base template is declared extern
// there, so it still has to be instantiated here.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Shop::RegistAgeUseCase::InstanceResult,
                                        ::VRDA::UseCase::Shop::RegistAgeUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Shop::PurchaseUseCase::InstanceResult,
                                        ::VRDA::UseCase::Shop::PurchaseUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Shop::PurchaseGrantUseCase::InstanceResult,
                                        ::VRDA::UseCase::Shop::PurchaseGrantUseCase::InstanceProtocol>;
