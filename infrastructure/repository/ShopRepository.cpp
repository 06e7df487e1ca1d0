/*
 * Answers the shop's calls: the age check, the product list, the card-box extension, the store
 * purchase and the reading of a grant. Server calls go through ServerCall, and where a reply holds
 * only ids or a capacity, a converter that also gets the master data connection builds the domain
 * values from both. Purchase talks to the store instead: it shares a PurchaseCompletion with the
 * store's two callbacks and polls it until one of them has answered. Its successful answer is
 * plain text, while PurchaseGrant parses a grant text into crystal totals and rewards without any
 * server call.
 */
#include "infrastructure/repository/ShopRepository.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "domain/crystal/CrystalFactory.h"
#include "domain/shop/CardCapacityProductFactory.h"
#include "domain/shop/ProductFactory.h"
#include "domain/system/Platform.h"
#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/db/component/ConfigEx.h"
#include "infrastructure/db/component/ShopProductEx.h"
#include "infrastructure/db/master/ConfigKeys.h"
#include "infrastructure/db/master/ShopProductExt.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/Shop.h"
#include "infrastructure/net/endpoint/User.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/Row/RewardRowExt.h"
#include "infrastructure/protocol/Shop/ShopFormatters.h"
#include "infrastructure/protocol/User/UserFormatters.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/ShopStorePurchase.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/FrameWaits.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
using Domain::System::Handling::ErrorCode;
namespace Shop = Domain::Shop;
namespace EndPoint = Networking::API::EndPoint;
namespace ShopMessages = Networking::API::Protocol::Shop;
namespace UserMessages = Networking::API::Protocol::User;
namespace Master = DB::Master;
using Impl = ShopRepository::ShopRepositoryImpl;
using ExtendRequest = ShopMessages::ShopProductPerchasePostResponse::ShopCardCapacityExtendPostRequest;
using ExtendResponse = ShopMessages::ShopProductPerchasePostResponse::ShopCardCapacityExtendPostResponse;
using Products = std::vector<std::shared_ptr<const Shop::IProduct>>;

// A whole decimal number as the master data and the product list write it: an optional sign, digits,
// white space around them allowed; anything else throws.
std::int32_t ParseDecimal(std::string_view text, const std::string& what) {
    // Text of nothing but white space becomes an empty view here. The trim below then finds no
    // last character either, and npos + 1 wraps to 0, so the view stays empty and ends in the
    // FormatException.
    const auto first = text.find_first_not_of(" \t\r\n");
    text = first == std::string_view::npos ? std::string_view() : text.substr(first);
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    // from_chars accepts a leading minus but no plus, so the plus is taken off by hand: "+7" is
    // read as "7". In "+-7" the plus stays, which makes from_chars refuse the text instead of
    // reading it as -7.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-') {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Range is tested before form, so that "3000000000" is reported as an overflow and not as text
    // that is no number.
    if (error == std::errc::result_out_of_range) {
        throw Platform::OverflowException(what + " is past the 32-bit range");
    }
    // from_chars stops at the first character it can't use and still reports success, so "12a"
    // gives 12 with the end pointer on the "a". Only an end pointer at the end of the text proves
    // that all of it was a number.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw Platform::FormatException(what + " is not a whole number");
    }
    return value;
}

// Reads one master setting as a number; the key goes into the exception text, so a malformed value
// can be traced to its setting.
std::int32_t ConfigNumber(const DB::DatabaseHandle& connection, const char* key) {
    return ParseDecimal(DB::Component::ConfigEx::GetConfig(connection, key).Value,
                        "the setting " + std::string(key));
}

// The listed products the master data knows, in the list's order, then ordered by sequence (stably).
Products JoinProducts(const ShopMessages::ShopProductItemsGetResponse& reply,
                      const DB::DatabaseHandle& connection) {
    // The platform decides both which master rows are fetched and which platform product id each
    // product carries, so the same value has to serve both calls.
    const auto platform =
        static_cast<Master::ShopProductItem::PlatformType>(Domain::System::Platform::Number);
    const auto masters = DB::Component::ShopProductEx::FetchShopProducts(connection, platform);
    Products products;
    // A reply without a list counts as an empty one and gives no products.
    for (const auto& info : reply.ProductInfos.value_or(
             std::vector<ShopMessages::ShopProductItemsGetResponse::ProductInfosGetRequest>{})) {
        // One entry with a missing or malformed id throws and so fails the whole list, unlike a
        // well-formed id without a master row, which is just passed over.
        if (!info.ProductId) {
            throw Platform::FormatException("a listed product has no id");
        }
        const std::int32_t id = ParseDecimal(*info.ProductId, "the product id \"" + *info.ProductId + "\"");
        // The search goes on after a match, so each master row with this id adds a product. The
        // sale data comes from the master row; the reply adds only whether this player can buy it,
        // as a stock of 1 or 0.
        for (const auto& master : *masters) {
            if (master->ShopProductId != id) {
                continue;
            }
            products.push_back(Shop::ProductFactory::Create({
                .id = Shop::ProductId(master->ShopProductId),
                .platformProductId = Master::ShopProductExt::CreatePlatformProductId(*master, platform),
                .price = Shop::Price(master->Price),
                .paidQuantity = Shop::Quantity(master->PaidQuantity),
                .freeQuantity = Shop::Quantity(master->FreeQuantity),
                .specialMention = Shop::SpecialMention(master->DisplaySpecialMention()),
                .startAt = Shop::StartAt(master->StartAt),
                .endAt = Shop::EndAt(master->EndAt),
                .seq = Shop::Seq(master->SortNum),
                .stock = Shop::Stock(info.IsAvailableToThisPlayer ? 1 : 0),
                .isSpecial = master->SpecialType != 1,
                .resourceCode = Domain::ResourceCode(master->ResourceCode),
            }));
        }
    }
    // Stability keeps the server's order among equal sequence numbers: listed sequences 20, 10, 20
    // become 10, 20, 20 with the two 20s as they were listed.
    std::stable_sort(products.begin(), products.end(), [](const auto& left, const auto& right) {
        return left->Seq().Value() < right->Seq().Value();
    });
    return products;
}

// The answer of one purchase: the first callback sets it and nothing changes it afterwards.
struct PurchaseCompletion {
    std::optional<IResult<std::string>> answer;

    // Returns whether this call set the answer. The callbacks use that to log a late result
    // differently from the one that counted.
    bool TrySet(IResult<std::string> result) {
        if (answer) {
            return false;
        }
        answer = std::move(result);
        return true;
    }
};

// Turns a setting in seconds into clock ticks: the default ready wait of 10 gives 10 times
// TicksPerSecond, the unit HasPassed compares in.
std::int64_t BoundTicks(const Platform::Setting<std::int64_t>& setting) {
    return Platform::Settings::Instance().Get(setting) * Platform::TimeSpan::TicksPerSecond;
}

// Strictly greater: at exactly the bound the time has not yet passed. The monotonic clock keeps
// the result independent of changes to the device's date and time.
bool HasPassed(std::int64_t since, std::int64_t bound) {
    return Platform::Clock::Instance().MonotonicTicks() - since > bound;
}

// Takes the text by value so that the coroutine's frame owns it; a reference could dangle if the
// task ran after the caller's string was gone.
Platform::Task<IResult<Shop::GrantPurchase>> Grant(std::string response) {
    if (response.empty()) {
        co_return Result::Success(Shop::GrantPurchase(0, 0, 0, 0, {}));
    }
    const auto reply =
        Networking::JsonSerializer::Deserialize<ShopMessages::ShopProductGrantPostResponse>(response);
    std::vector<Domain::Reward::Reward> rewards;
    for (const auto& row : reply.Rewards.value_or(std::vector<Networking::API::Protocol::Row::RewardRow>{})) {
        rewards.push_back(Networking::API::Protocol::Row::RewardRowExt::Convert(row));
    }
    // The order is free total, free change, paid total, paid change. A reply without rewards
    // reaches this point with an empty list.
    co_return Result::Success(Shop::GrantPurchase(reply.Crystal.FreeTotal, reply.Crystal.FreeChange,
                                                  reply.Crystal.PaidTotal, reply.Crystal.PaidChange,
                                                  std::move(rewards)));
}

}  // namespace

// Both the capacity query and the extension purchase build their product here, so the two agree on
// price, unit and limit. All five arguments are 32-bit integers, so the compiler would not notice
// two of them swapped. C++ leaves the evaluation order of arguments open: when several settings
// are malformed, which one is reported is not fixed.
std::shared_ptr<const Shop::ICardCapacityProduct> Impl::CreateCardCapacityProduct(
    std::int32_t capacity, const DB::DatabaseHandle& connection) {
    return Shop::CardCapacityProductFactory::CreateFromConfiguration(
        ConfigNumber(connection, Master::ConfigKeys::CARD_CAPACITY_EXTEND_PRICE),
        ConfigNumber(connection, Master::ConfigKeys::CARD_CAPACITY_EXTEND_UNIT),
        ConfigNumber(connection, Master::ConfigKeys::CARD_CAPACITY_EXTEND_LIMIT),
        ConfigNumber(connection, Master::ConfigKeys::INIT_CARD_CAPACITY), capacity);
}

// Sends the birth year and month, and answers with the birth date from the server's reply, not
// with the value passed in.
Platform::Task<IResult<Shop::BirthInfo>> Impl::RegestAge(Shop::BirthInfo birthInfo) {
    UserMessages::RegistAgePostRequest request;
    request.BirthDate = birthInfo.BirthYearMonth();
    auto registering = ServerCall::Post<UserMessages::RegistAgePostResponse>(
        m_httpClient, EndPoint::User::AgeConfirm, request,
        [](const UserMessages::RegistAgePostResponse& reply) { return Shop::BirthInfo(reply.BirthDate); });
    co_return co_await registering;
}

// Makes up to two server calls in sequence: the age state first, and the product list only once
// the age is confirmed.
Platform::Task<IResult<Shop::FetchAllProductsResult>> Impl::FetchAllProducts() {
    auto asking =
        ServerCall::Get<UserMessages::RegistAgeGetResponse>(m_httpClient, EndPoint::User::AgeConfirm);
    const auto age = co_await asking;
    // The failure is handed on under the result type of this method. It has to be ruled out before
    // AsSuccess is dereferenced below.
    if (const auto* failure = age.AsFailure()) {
        co_return Result::Failure<Shop::FetchAllProductsResult>(*failure);
    }
    // An unconfirmed age is a success without products, not a failure; callers tell it from an
    // empty shop by the flag.
    if (age.AsSuccess()->Result().IsAgeConfirmed == 0) {
        Shop::FetchAllProductsResult result;
        result.SetIsRegestedAge(false);
        co_return Result::Success(std::move(result));
    }
    auto listing = ServerCall::GetWithMaster<ShopMessages::ShopProductItemsGetResponse>(
        m_httpClient, EndPoint::Shop::Product,
        [](const ShopMessages::ShopProductItemsGetResponse& reply, const DB::DatabaseHandle& connection) {
            Shop::FetchAllProductsResult result;
            result.SetProducts(JoinProducts(reply, connection));
            result.SetIsRegestedAge(true);
            return result;
        });
    co_return co_await listing;
}

Platform::Task<IResult<std::shared_ptr<const Shop::ICardCapacityProduct>>> Impl::GetCardCapacityProduct() {
    auto reading = ServerCall::GetWithMaster<UserMessages::CardCapacityGetResponse>(
        m_httpClient, EndPoint::User::CardCapacity,
        [](const UserMessages::CardCapacityGetResponse& reply, const DB::DatabaseHandle& connection) {
            return CreateCardCapacityProduct(reply.CardCapacity, connection);
        });
    co_return co_await reading;
}

// Sends only the number of units. The new crystal balance and the new capacity both come from the
// reply, and the returned product describes the next extension from that capacity.
Platform::Task<IResult<Shop::PurchaseCardCapacityResult>> Impl::PurchaseCardCapacity(
    std::int32_t unitQuantity) {
    ExtendRequest request;
    request.UnitQuantity = unitQuantity;
    auto extending = ServerCall::PostWithMaster<ExtendResponse>(
        m_httpClient, EndPoint::Shop::CardCapacityExtend, request,
        [](const ExtendResponse& reply, const DB::DatabaseHandle& connection) {
            Shop::PurchaseCardCapacityResult result;
            // Paid comes before free here, the reverse of the order used for GrantPurchase; both
            // have the same type, so a swap would compile.
            result.SetCrystal(
                Domain::Crystal::CrystalFactory::Create(Domain::Crystal::Quantity(reply.Crystal.Paid),
                                                        Domain::Crystal::Quantity(reply.Crystal.Free)));
            result.SetCardCapacityProduct(CreateCardCapacityProduct(reply.CardCapacity, connection));
            return result;
        });
    co_return co_await extending;
}

Platform::Task<IResult<Shop::GrantPurchase>> Impl::PurchaseGrant(std::string response) {
    return Grant(std::move(response));
}

Platform::Task<IResult<std::string>> Impl::Purchase(std::int32_t productId) {
    IStorePurchase& store = m_storePurchase;
    // Both bounds are read once, up front, so a setting changed during a purchase first affects
    // the next one.
    const std::int64_t readyBound = BoundTicks(PURCHASE_READY_WAIT_SECONDS);
    const std::int64_t answerBound = BoundTicks(PURCHASE_ANSWER_WAIT_SECONDS);

    const std::int64_t asked = Platform::Clock::Instance().MonotonicTicks();
    auto ready = Platform::Engine::WaitUntil(
        [&store, asked, readyBound] { return store.IsReady() || HasPassed(asked, readyBound); });
    co_await ready;
    // The wait ends for either of two reasons, so the store is asked again. A store that is ready
    // by now is used even if the bound has passed too.
    if (!store.IsReady()) {
        Platform::Log::Warning("the store did not become ready; product " + std::to_string(productId) +
                               " is not bought");
        co_return Result::Failure<std::string>(ErrorCode::E11000003);
    }

    // Shared and captured by value, because the store may call back after this coroutine has
    // ended, for instance with a second grant. It exists before the store is called, so a callback
    // that runs inside that call is also recorded.
    auto completion = std::make_shared<PurchaseCompletion>();
    const std::string purchaseId = PURCHASE_ID_PREFIX + Platform::Guid::NewGuid().ToString();
    store.Purchase(
        purchaseId, std::to_string(productId),
        [completion, purchaseId](const std::string& response) {
            if (!completion->TrySet(Result::Success(std::string(response)))) {
                Platform::Log::Warning("purchase " + purchaseId +
                                       ": a grant after its first answer is ignored");
            }
        },
        [completion, purchaseId](const std::string&, int purchaseErrorCode, int httpErrorCode) {
            // Only the cancel code 9 becomes 11000004, so the caller can tell a player's own
            // choice from a real failure.
            const auto code =
                purchaseErrorCode == PURCHASE_ERROR_CANCELLED ? ErrorCode::E11000004 : ErrorCode::E11000003;
            if (!completion->TrySet(Result::Failure<std::string>(code))) {
                Platform::Log::Info("purchase " + purchaseId + ": a later failure is ignored");
                return;
            }
            Platform::Log::Info("purchase " + purchaseId + " failed. error:" +
                                std::to_string(purchaseErrorCode) + " http:" + std::to_string(httpErrorCode));
        });
    // No bound turns a late answer into a failure: past the store's dialogue the player may have paid,
    // and a grant told as a failure would show crystals that are not there.
    const std::int64_t started = Platform::Clock::Instance().MonotonicTicks();
    // The lambda isn't mutable, so a flag captured by value could not be changed in it. The shared
    // flag limits the warning to one per purchase, although the condition is polled again and
    // again.
    auto logged = std::make_shared<bool>(false);
    auto answered = Platform::Engine::WaitUntil([completion, started, answerBound, logged, purchaseId] {
        if (!completion->answer && !*logged && HasPassed(started, answerBound)) {
            *logged = true;
            Platform::Log::Warning("purchase " + purchaseId + " is still waiting for its answer");
        }
        return completion->answer.has_value();
    });
    co_await answered;
    // The wait ends only once the answer is set, so the dereference is valid. The answer is copied
    // out, and the completion stays filled to turn away later callbacks.
    co_return *completion->answer;
}

Domain::Shop::IRepository& ShopRepository::Instance() {
    static LazyInstance<Domain::Shop::IRepository> instance("ShopRepository", [] {
        return std::make_shared<Impl>(Networking::VRDAServerHttpClientWithAuth::Instance(),
                                      ShopStorePurchase::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
