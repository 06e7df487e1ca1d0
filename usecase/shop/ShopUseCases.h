/*
 * Declares the shop's use cases with their inputs and outputs. Each use case forwards to the shop
 * repository; the two that show a balance also read the player header. Buying a product takes two
 * steps: PurchaseUseCase answers a reply text, and PurchaseGrantUseCase takes such a text and
 * gives the grant it describes. Nested protocol classes build the inputs, while the use cases
 * without input take VoidInput. The three that only pass a call through are written inline, the
 * others in the source file.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/crystal/ICrystal.h"
#include "domain/player/IRepository.h"
#include "domain/shop/BirthInfo.h"
#include "domain/shop/GrantPurchase.h"
#include "domain/shop/ICardCapacityProduct.h"
#include "domain/shop/IProduct.h"
#include "domain/shop/IRepository.h"
#include "domain/shop/Quantity.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Protocol.h"
#include "domain/system/Result.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

// The shop: premium-currency products bought through the device's store, and card-box extensions.
// Prices, stock and balances are the server's and the store's; nothing here checks them.
namespace VRDA::UseCase::Shop {

using VoidInput = std::shared_ptr<const Domain::System::Protocol::IVoid>;

// Joins two replies: products and age flag from the shop, both quantities from the player header.
// It is a plain holder and does not check that they agree.
class FetchProductUseCaseOutput {
public:
    const std::vector<std::shared_ptr<const Domain::Shop::IProduct>>& Products() const noexcept {
        return m_products;
    }
    // Replaces the whole list; the products themselves are shared and read-only.
    void SetProducts(std::vector<std::shared_ptr<const Domain::Shop::IProduct>> products) {
        m_products = std::move(products);
    }
    // Without a registered birth month the products are not listed.
    bool IsRegestedAge() const noexcept { return m_isRegestedAge; }
    // Callers should look at this flag before taking an empty list to mean that nothing is on
    // sale.
    void SetIsRegestedAge(bool registered) noexcept { m_isRegestedAge = registered; }
    // The player's free and paid premium currency.
    Domain::Shop::Quantity FreeQuantity() const noexcept { return m_freeQuantity; }
    void SetFreeQuantity(Domain::Shop::Quantity quantity) noexcept { m_freeQuantity = quantity; }
    // Kept apart from the free amount; a caller that wants one total has to add the two.
    Domain::Shop::Quantity PaidQuantity() const noexcept { return m_paidQuantity; }
    void SetPaidQuantity(Domain::Shop::Quantity quantity) noexcept { m_paidQuantity = quantity; }

private:
    std::vector<std::shared_ptr<const Domain::Shop::IProduct>> m_products;
    bool m_isRegestedAge = false;
    // The explicit zeros give a fresh output a defined balance, so 0 can mean either an empty
    // balance or one that was never set.
    Domain::Shop::Quantity m_freeQuantity{0};
    Domain::Shop::Quantity m_paidQuantity{0};
};

// The premium-currency products with the player's balance.
class FetchProductUseCase final : public UseCase<FetchProductUseCaseOutput, VoidInput> {
public:
    // Both repositories are kept by reference and must outlive the use case.
    FetchProductUseCase(Domain::Shop::IRepository& repository, Domain::Player::IRepository& playerRepository)
        : m_repository(repository), m_playerRepository(playerRepository) {}

protected:
    // Goes back to m_playerRepository after its first await, so the use case itself must also live
    // until the task ends.
    Platform::Task<Answer> ExecuteImpl(VoidInput input) override;

private:
    Domain::Shop::IRepository& m_repository;
    Domain::Player::IRepository& m_playerRepository;
};

// Registers the player's birth month, which the shop requires before it lists products.
class RegistAgeUseCase final : public UseCase<Domain::Shop::BirthInfo, Domain::Shop::BirthInfo> {
public:
    // A year and month that do not make a number (a negative month) are refused by the conversion.
    class RegistAgeProtocol {
    public:
        // Not constructible: the class only gives Create and its hidden Impl a scope.
        RegistAgeProtocol() = delete;
        static std::shared_ptr<const Domain::System::IProtocol<Domain::Shop::BirthInfo>> Create(
            std::int32_t birthYear, std::int32_t birthMonth) {
            // Only stores the two numbers; BirthInfo is built later, in ToUseCaseProtocol, so bad
            // values do not show up at this point.
            return std::make_shared<const Impl>(birthYear, birthMonth);
        }

    private:
        // Private, so callers know it only through the IProtocol pointer and its fields can change
        // without touching them.
        struct Impl final : Domain::System::IProtocol<Domain::Shop::BirthInfo> {
            Impl(std::int32_t birthYear, std::int32_t birthMonth)
                : m_birthYear(birthYear), m_birthMonth(birthMonth) {}
            Domain::System::IResult<Domain::Shop::BirthInfo> ToUseCaseProtocol() const override {
                // Year and month are passed in this order and both are plain integers, so the
                // compiler would not notice a swap.
                return Domain::System::Result::Success(Domain::Shop::BirthInfo(m_birthYear, m_birthMonth));
            }

            std::int32_t m_birthYear;
            std::int32_t m_birthMonth;
        };
    };

    explicit RegistAgeUseCase(Domain::Shop::IRepository& repository) : m_repository(repository) {}

protected:
    // Answers with the repository's task directly; a failure reaches the caller unchanged.
    Platform::Task<Answer> ExecuteImpl(Domain::Shop::BirthInfo birthInfo) override {
        return m_repository.RegestAge(birthInfo);
    }

private:
    Domain::Shop::IRepository& m_repository;
};

// Buys a product through the device's store; answers the grant reply as text. A purchase the
// player cancelled is 11000004, any other store failure 11000003.
class PurchaseUseCase final : public UseCase<std::string, std::int32_t> {
public:
    // Carries the product number and nothing else; price and quantity are not part of the request.
    class PurchaseProtocol {
    public:
        PurchaseProtocol() = delete;
        static std::shared_ptr<const Domain::System::IProtocol<std::int32_t>> Create(std::int32_t productId) {
            return MakeValueProtocol<std::int32_t>(productId);
        }
    };

    // Needs no player repository, as the answer is a text without a balance.
    explicit PurchaseUseCase(Domain::Shop::IRepository& shopRepository) : m_shopRepository(shopRepository) {}

protected:
    // The productId goes on unchecked, zero and negative numbers included. The answer is the raw
    // text, which has to go through PurchaseGrantUseCase before its contents can be used.
    Platform::Task<Answer> ExecuteImpl(std::int32_t productId) override {
        return m_shopRepository.Purchase(productId);
    }

private:
    Domain::Shop::IRepository& m_shopRepository;
};

// Reads what a completed purchase granted out of its reply text, without asking the server.
class PurchaseGrantUseCase final : public UseCase<Domain::Shop::GrantPurchase, std::string> {
public:
    // Wraps the reply text, so that the second step of a purchase takes its input the same way as
    // the other use cases.
    class PurchaseGrantProtocol {
    public:
        PurchaseGrantProtocol() = delete;
        static std::shared_ptr<const Domain::System::IProtocol<std::string>> Create(std::string response) {
            // The text is taken by value and moved, so a long reply is not copied again on its way
            // in.
            return MakeValueProtocol<std::string>(std::move(response));
        }
    };

    explicit PurchaseGrantUseCase(Domain::Shop::IRepository& shopRepository)
        : m_shopRepository(shopRepository) {}

protected:
    // The text goes to the repository as it is, an empty one included; reading it is left entirely
    // to PurchaseGrant.
    Platform::Task<Answer> ExecuteImpl(std::string response) override {
        return m_shopRepository.PurchaseGrant(std::move(response));
    }

private:
    Domain::Shop::IRepository& m_shopRepository;
};

// The card-box extension as a product, with the balance.
class CardCapacityProductOutput {
public:
    const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const noexcept { return m_crystal; }
    // Stores whatever pointer it is given, null included.
    void SetCrystal(std::shared_ptr<const Domain::Crystal::ICrystal> crystal) {
        m_crystal = std::move(crystal);
    }
    const std::shared_ptr<const Domain::Shop::ICardCapacityProduct>& CardCapacityProduct() const noexcept {
        return m_cardCapacityProduct;
    }
    // The product is shared with the reply it came from, not copied.
    void SetCardCapacityProduct(std::shared_ptr<const Domain::Shop::ICardCapacityProduct> product) {
        m_cardCapacityProduct = std::move(product);
    }

private:
    // Both pointers are null until their setters run, so a default-built output has neither
    // balance nor product.
    std::shared_ptr<const Domain::Crystal::ICrystal> m_crystal;
    std::shared_ptr<const Domain::Shop::ICardCapacityProduct> m_cardCapacityProduct;
};

// Two separate types with the same contents: the query's answer and the purchase's answer cannot
// be mixed up, yet code that takes the base class can show either.
class GetCardCapacityProductUseCaseOutput final : public CardCapacityProductOutput {};
class PurchaseCardCapacityUseCaseOutput final : public CardCapacityProductOutput {};

// Reads the product and then the balance; it changes nothing and so can be repeated, for example
// before a purchase is offered.
class GetCardCapacityProductUseCase final : public UseCase<GetCardCapacityProductUseCaseOutput, VoidInput> {
public:
    // Takes the player repository first and the shop repository second, the reverse of
    // FetchProductUseCase.
    GetCardCapacityProductUseCase(Domain::Player::IRepository& userRepository,
                                  Domain::Shop::IRepository& shopRepository)
        : m_userRepository(userRepository), m_shopRepository(shopRepository) {}

protected:
    // Uses m_userRepository only after the shop has answered, so the use case must outlive the
    // task.
    Platform::Task<Answer> ExecuteImpl(VoidInput input) override;

private:
    Domain::Player::IRepository& m_userRepository;
    Domain::Shop::IRepository& m_shopRepository;
};

// Buys card-box extensions; answers the balance the server reports after charging.
class PurchaseCardCapacityUseCase final : public UseCase<PurchaseCardCapacityUseCaseOutput, std::int32_t> {
public:
    // Wraps the number of extensions so that it reaches ExecuteImpl as a single std::int32_t.
    class PurchaseCardCapacityProtocol {
    public:
        PurchaseCardCapacityProtocol() = delete;
        // purchasedNum: the extensions to buy.
        static std::shared_ptr<const Domain::System::IProtocol<std::int32_t>> Create(
            std::int32_t purchasedNum) {
            // Keeps the number as given: 0 or -1 is not refused here.
            return MakeValueProtocol<std::int32_t>(purchasedNum);
        }
    };

    // The shop repository is enough, because the purchase reply already contains the balance.
    explicit PurchaseCardCapacityUseCase(Domain::Shop::IRepository& shopRepository)
        : m_shopRepository(shopRepository) {}

protected:
    // Sends one purchase for each run, so running it twice with 2 asks for two extensions twice.
    Platform::Task<Answer> ExecuteImpl(std::int32_t purchasedNum) override;

private:
    Domain::Shop::IRepository& m_shopRepository;
};

}  // namespace VRDA::UseCase::Shop

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Shop::FetchProductUseCase::InstanceResult,
                                               ::VRDA::UseCase::Shop::FetchProductUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Shop::GetCardCapacityProductUseCase::InstanceResult,
    ::VRDA::UseCase::Shop::GetCardCapacityProductUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Shop::PurchaseCardCapacityUseCase::InstanceResult,
    ::VRDA::UseCase::Shop::PurchaseCardCapacityUseCase::InstanceProtocol>;
// The extern declaration covers the base template only; the inline ExecuteImpl above is still
// compiled wherever this header is included.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Shop::RegistAgeUseCase::InstanceResult,
                                               ::VRDA::UseCase::Shop::RegistAgeUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Shop::PurchaseUseCase::InstanceResult,
                                               ::VRDA::UseCase::Shop::PurchaseUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Shop::PurchaseGrantUseCase::InstanceResult,
                                               ::VRDA::UseCase::Shop::PurchaseGrantUseCase::InstanceProtocol>;
