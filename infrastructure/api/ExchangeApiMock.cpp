/*
 * Answers the exchange screens from memory. Each public call runs its work at once inside Answer,
 * and only the finished response passes through the one-second wait; anything thrown becomes a
 * faulted task without that wait. The calls build on each other: the list call creates the
 * exchanges from the constant tables, the item list call remembers which one is open, and
 * ExchangeItem changes that one. Stock lives in each exchange's item list, while the two balances
 * belong to the instance, so both event exchanges draw on the same points.
 */
#include "infrastructure/api/ExchangeApiMock.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "domain/system/Datetime.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Exchange = Data::Exchange;
using Item = Exchange::ExchangeItemData;
using Limit = Item::Limit;
using Point = Exchange::ExchangeData::ConsumePoint;

constexpr const char* SEPARATOR = "----------------------------------";

// The same time of day the given number of calendar months later, on the month's last day when it
// is shorter.
Platform::DateTime AddMonths(Platform::DateTime at, int months) {
    // Months are counted from zero across the years, so the division carries into the next year.
    // 31 December 2023 plus 2 gives 2023 * 12 + 11 + 2 = 24289, that is year 2024 and month 2, and
    // the day drops from 31 to 29.
    const int index = at.Year() * 12 + (at.Month() - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    const int day = std::min(at.Day(), Platform::DateTime::DaysInMonth(year, month));
    return Platform::DateTime(year, month, day, at.Kind()) + at.TimeOfDay();
}

// "１" to "１２": the item number in full-width digits.
std::string FullWidth(int number) {
    // Strings rather than chars, because a full-width digit takes several bytes in UTF-8.
    static constexpr const char* DIGITS[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    const std::string plain = std::to_string(number);
    std::string wide;
    for (const char digit : plain) {
        // The index holds only for the characters 0 to 9, so number must not be negative: a minus
        // sign would index outside the table.
        wide += DIGITS[digit - '0'];
    }
    return wide;
}

// One line of the tables below. The stock counts only when limit is not None, and thumbnail points
// to a string literal, so it needs no owner.
struct ItemRow {
    std::int32_t quantity;
    std::int32_t price;
    const char* thumbnail;
    Limit limit;
    std::int32_t stock;
};

// An item's id is its row's position plus one, so reordering a table renumbers its items. Ids
// repeat between exchanges and mean something only together with the open exchange. The array
// reference makes a table of any other length a compile error.
Data::List<Item> Items(const ItemRow (&rows)[12]) {
    Data::List<Item> items;
    for (int n = 1; n <= 12; ++n) {
        const ItemRow& row = rows[n - 1];
        std::string name = "交換所アイテムその" + FullWidth(n);
        // An unlimited item is built without limit or stock, so the 0 in its row does not mean
        // sold out.
        if (row.limit == Limit::None) {
            items.push_back(
                std::make_shared<const Item>(n, std::move(name), row.quantity, row.price, row.thumbnail));
        } else {
            items.push_back(std::make_shared<const Item>(n, std::move(name), row.quantity, row.price,
                                                         row.thumbnail, row.limit, row.stock));
        }
    }
    return items;
}

// Items 7 and 8 can be taken once each, and together cost 14000 of the initial 15000. Item 9
// starts with stock 0, so it is refused from the start.
constexpr ItemRow FIGHT_STAR_ITEMS[12] = {
    {1, 200, "item_icon_000005", Limit::None, 0},  {1, 100, "item_icon_000006", Limit::None, 0},
    {1, 200, "item_icon_000009", Limit::None, 0},  {1, 100, "item_icon_000010", Limit::None, 0},
    {5, 2000, "item_icon_000017", Limit::None, 0}, {1, 1, "item_icon_000003", Limit::None, 0},
    {1, 6000, "item_icon_000016", Limit::Once, 1}, {1, 8000, "item_icon_000013", Limit::Once, 1},
    {1, 5000, "item_icon_000015", Limit::Once, 0}, {1, 50, "item_icon_000005", Limit::None, 0},
    {1, 50, "item_icon_000005", Limit::None, 0},   {1, 50, "item_icon_000005", Limit::None, 0},
};

// Against the initial 15050 points, item 11 takes the balance to exactly 0 and item 8 at 99999
// cannot be paid. Two of item 1 cost 16000 and are refused for the points although the stock is 5.
// Items 3, 4 and 9 start with no stock.
constexpr ItemRow FIRST_EVENT_ITEMS[12] = {
    {10, 8000, "item_icon_000020", Limit::Number, 5}, {1, 10000, "item_icon_000016", Limit::Once, 1},
    {2, 15000, "item_icon_000013", Limit::Once, 0},   {8, 999, "item_icon_000009", Limit::Once, 0},
    {6, 1000, "item_icon_000018", Limit::None, 0},    {100, 50, "item_icon_000017", Limit::None, 0},
    {1, 1, "item_icon_000004", Limit::None, 0},       {1, 99999, "item_icon_000014", Limit::Number, 1},
    {5, 1000, "item_icon_000005", Limit::Number, 0},  {1, 50, "item_icon_000010", Limit::None, 0},
    {1, 15050, "item_icon_000010", Limit::None, 0},   {1, 50, "item_icon_000010", Limit::None, 0},
};

// Item 9's thumbnail has seven digits, as the exchange was first given.
constexpr ItemRow SECOND_EVENT_ITEMS[12] = {
    {2, 222, "item_icon_000007", Limit::Number, 5},   {2, 300, "item_icon_000007", Limit::Once, 1},
    {100, 2, "item_icon_000007", Limit::Once, 0},     {8, 8, "item_icon_000014", Limit::Number, 0},
    {6, 1000, "item_icon_000014", Limit::None, 0},    {12, 50, "item_icon_000014", Limit::None, 0},
    {4, 100, "item_icon_000014", Limit::None, 0},     {1, 90909, "item_icon_000005", Limit::Number, 1},
    {5, 1000, "item_icon_0000005", Limit::Number, 0}, {1, 50, "item_icon_000005", Limit::None, 0},
    {1, 15050, "item_icon_000005", Limit::None, 0},   {1, 50, "item_icon_000005", Limit::None, 0},
};

// All dates come from the one clock value passed in, so both event exchanges start at the same
// moment. The first exchange is not tied to the clock and gets the minimum date twice.
std::vector<ExchangeApiMock::FullExchangeData> BuildExchanges(Platform::DateTime now) {
    const Platform::DateTime earliest = Platform::DateTime::MinValue();
    std::vector<ExchangeApiMock::FullExchangeData> exchanges;
    exchanges.push_back({std::make_shared<const Exchange::ExchangeData>(1, false, "アイテム交換所", "",
                                                                        earliest, earliest, Point::FightStar),
                         Items(FIGHT_STAR_ITEMS)});
    exchanges.push_back({std::make_shared<const Exchange::ExchangeData>(
                             2, true, "イベントその１交換所",
                             "イベントその１交換所の説明文１\nイベントその１交換所の説明文２", now,
                             AddMonths(now, 1), Point::EventPoint),
                         Items(FIRST_EVENT_ITEMS)});
    exchanges.push_back(
        {std::make_shared<const Exchange::ExchangeData>(
             3, true, "イベント名が少し長いタイプの交換所",
             "イベント名が少し長いタイプの交換所の説明文１\nイベント名が少し長いタイプの交換所の説明文２",
             now, AddMonths(now, 2), Point::EventPoint),
         Items(SECOND_EVENT_ITEMS)});
    return exchanges;
}

void LogCall(const char* title, const std::string& detail = {}) {
    Platform::Log::Debug(SEPARATOR);
    Platform::Log::Debug(title);
    if (!detail.empty()) {
        Platform::Log::Debug(detail);
    }
    Platform::Log::Debug(SEPARATOR);
}

// The answer, handed over after the second the exchange screen waits for it.
template <class T>
Platform::Task<T> AfterASecond(T answer) {
    using namespace std::chrono_literals;
    // The answer is a by-value parameter, so the coroutine's frame keeps it during the wait; a
    // reference would dangle once Answer has returned.
    co_await Platform::Engine::Delay(1000ms);
    co_return answer;
}

// Not a coroutine itself, so build runs before the caller gets the task, and an exception from it
// is caught here.
template <class T, class Build>
Platform::Task<T> Answer(Build build) {
    try {
        // Nothing refers to the captures of build after this line; the wait holds only the
        // response.
        return AfterASecond<T>(build());
    } catch (...) {
        return Platform::Tasks::FromException<T>(std::current_exception());
    }
}

// For refusals the player can meet in normal use. They are ordinary answers and take the
// one-second wait, unlike the exceptions thrown for calls out of order.
template <class T>
T Refused(std::string message) {
    return T::Failure(Domain::System::Handling::Type::Retry,
                      Domain::System::Handling::ErrorCode::E99999999.Value(), std::move(message));
}

}  // namespace

// The reference points into the stored vector, which is filled once and not resized afterwards.
// Callers may therefore change the exchange through it.
ExchangeApiMock::FullExchangeData& ExchangeApiMock::Stored(std::int32_t exchangeId) {
    if (!m_exchangeDataList) {
        throw Platform::InvalidOperationException("the exchange list was not read yet");
    }
    for (auto& exchange : *m_exchangeDataList) {
        if (exchange.Exchange->ID() == exchangeId) {
            return exchange;
        }
    }
    throw Platform::InvalidOperationException("no exchange " + std::to_string(exchangeId));
}

// Returns a reference so that ExchangeItem can subtract in place. A point type other than
// EventPoint uses the fight star balance.
std::int32_t& ExchangeApiMock::BalanceOf(const Exchange::ExchangeData& exchange) {
    return exchange.ConsumePointType() == Point::EventPoint ? m_eventPoint : m_fightStar;
}

Platform::Task<IExchangeApi::Response<Data::Shared<Exchange::ExchangeListInfoData>>>
ExchangeApiMock::GetExchangeListInfo() {
    using R = Response<Data::Shared<Exchange::ExchangeListInfoData>>;
    return Answer<R>([this] {
        LogCall("交換所一覧に関する情報の取得（疑似版）");
        // Building again would bring back the initial stock and move the end dates, so an existing
        // list is kept.
        if (!m_exchangeDataList) {
            m_exchangeDataList = BuildExchanges(Domain::System::Datetime::Now());
        }
        Data::List<Exchange::ExchangeData> list;
        for (const auto& exchange : *m_exchangeDataList) {
            list.push_back(exchange.Exchange);
        }
        return R::Success(std::make_shared<const Exchange::ExchangeListInfoData>(
            std::move(list), "キャラ名", "",
            std::vector<std::string>{"キャラクターセリフ１", "キャラクターセリフ２", "キャラクターセリフ３",
                                     "キャラクターセリフ４"}));
    });
}

Platform::Task<IExchangeApi::Response<Data::Shared<Exchange::ExchangeItemListInfoData>>>
ExchangeApiMock::GetExchangeItemListInfo(std::int32_t exchangeId) {
    using R = Response<Data::Shared<Exchange::ExchangeItemListInfoData>>;
    return Answer<R>([this, exchangeId] {
        LogCall("アイテム一覧に関する情報の取得（疑似版）", "交換所ID : " + std::to_string(exchangeId));
        // An unknown id leaves no exchange open, as a failed opening should.
        m_exchangeData.reset();
        auto& exchange = Stored(exchangeId);
        // The distance from the vector's first element is the index, for example 2 for exchange 3.
        // It needs exchange to be a reference into the vector, not a copy.
        m_exchangeData = static_cast<std::size_t>(&exchange - m_exchangeDataList->data());
        const Exchange::ExchangeData& data = *exchange.Exchange;
        return R::Success(std::make_shared<const Exchange::ExchangeItemListInfoData>(
            exchange.ItemList, data.ConsumePointType(), BalanceOf(data)));
    });
}

Platform::Task<IExchangeApi::Response<Data::Shared<Exchange::ResultData>>> ExchangeApiMock::ExchangeItem(
    std::int32_t exchangeItemId, std::int32_t quantity) {
    using R = Response<Data::Shared<Exchange::ResultData>>;
    return Answer<R>([this, exchangeItemId, quantity] {
        LogCall("アイテム一覧に関する情報の取得（疑似版）", "アイテムID : " + std::to_string(exchangeItemId));
        // The index is set only after Stored has found the list, so this check also covers the
        // list used below.
        if (!m_exchangeData) {
            throw Platform::InvalidOperationException("no exchange is open");
        }
        FullExchangeData& exchange = (*m_exchangeDataList)[*m_exchangeData];
        // The change is made on a copy and stored at the end, so a throw while the new item is
        // built leaves stock and balance as they were.
        auto items = exchange.ItemList;
        auto found = std::find_if(items.begin(), items.end(),
                                  [&](const auto& item) { return item->ID() == exchangeItemId; });
        if (found == items.end()) {
            throw Platform::InvalidOperationException("exchange " + std::to_string(exchange.Exchange->ID()) +
                                                      " has no item " + std::to_string(exchangeItemId));
        }
        const Item& item = **found;
        // Without this, a quantity of -2 at price 100 would cost -200, pass both checks below and
        // raise the balance.
        if (quantity < 1) {
            return Refused<R>("交換する数が正しくありません。");
        }
        // Once and Number are treated alike: the remaining stock alone decides. This comes before
        // the price, so a sold-out item is reported as such even when the points are short too.
        const bool limited = item.LimitType() != Limit::None;
        if (limited && quantity > item.Stock()) {
            return Refused<R>("交換できる数を超えています。");
        }
        std::int32_t& balance = BalanceOf(*exchange.Exchange);
        // Multiplied in 64 bits, since 99999 * 30000 is already beyond a 32-bit integer. A cost
        // equal to the balance is accepted and leaves 0.
        const std::int64_t cost = static_cast<std::int64_t>(item.Price()) * quantity;
        if (cost > balance) {
            return Refused<R>("ポイントが足りません。");
        }
        *found = limited ? std::make_shared<const Item>(item.ID(), item.Name(), item.Quantity(), item.Price(),
                                                        item.ThumbnailResourseID(), item.LimitType(),
                                                        item.Stock() - quantity)
                         : std::make_shared<const Item>(item.ID(), item.Name(), item.Quantity(), item.Price(),
                                                        item.ThumbnailResourseID());
        // The cast loses nothing, because the cost is at most the 32-bit balance here.
        balance -= static_cast<std::int32_t>(cost);
        // Stored before the list is moved into the result; the other order would store a
        // moved-from list.
        exchange.ItemList = items;
        return R::Success(std::make_shared<const Exchange::ResultData>(
            std::move(items), balance, Exchange::ResultData::Caution::SendToItemBox));
    });
}

}  // namespace VRDA::Infrastructure::Api
