/*
 * Builds the item list shown in tabs and the two gauge recovery offers from the player's held
 * items. The public methods pass FacadeFrame a factory for the use case, its input and a
 * converter; the converter receives the use case's output together with the resource database.
 * ConvertToTabItems joins the items with their icon rows and sorts them, while ConvertToOffer adds
 * the crystals and the configured price. The TP and FP calls share RecoveryOffer and differ in the
 * item group and the Offer constant they pass. Bad data is reported by throwing from the
 * converters.
 */
#include "infrastructure/api/ItemApi.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "domain/item/Item.h"
#include "domain/item/ItemGroup.h"
#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/data/item/CrystalData.h"
#include "infrastructure/data/item/PossessionIItemExt.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/ConfigEx.h"
#include "infrastructure/db/master/ConfigKeys.h"
#include "infrastructure/db/resource/ItemImage.h"
#include "infrastructure/db/resource/ResourceConstants.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/PossessionItemRepository.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "usecase/possessionitem/FetchPossessionItemsUseCase.h"
#include "usecase/possessionitem/FindPossessionItemsUseCase.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Item = Data::Item;
using Domain::Item::ItemGroup;
using Domain::PossessionItem::IItem;
using Repository::PlayerRepository;
using Repository::PossessionItemRepository;
using UseCase::PossessionItem::FetchPossessionItemsUseCase;
using UseCase::PossessionItem::FindPossessionItemsUseCase;

// Turns a null list entry into an exception instead of a null dereference. The reference it
// returns does not own the item, so it may be used only while the list's pointer keeps the item
// alive.
const IItem& Held(const std::shared_ptr<const IItem>& item) {
    if (!item) {
        throw Platform::InvalidOperationException("the item list holds no item");
    }
    return *item;
}

using TabRecord = std::pair<std::int32_t, Data::Shared<Item::TabItemData>>;

// The record of one held item with one icon, under the first tab group the item is in; none for an
// item of no tab.
std::optional<TabRecord> TabRecordOf(const IItem& item, const std::string& image) {
    const std::int32_t id = item.Id().Value();
    std::string name = item.Name().Value();
    std::string descript = item.Description().Value();
    const std::int32_t quantity = item.Quantity().Value();
    // Gives the item's number within one group, which becomes the sort key in the first half of
    // the record.
    const auto number = [&](ItemGroup::IType group) {
        return Domain::Item::Item::GetSequenceInGroup(item, group).Value();
    };
    // The order of these tests decides the tab: an item in both Consumption and Present becomes a
    // consumable and takes its Consumption number. Each branch returns at once, so name and
    // descript are moved from at most once.
    if (Domain::Item::Item::HasBelong(item, ItemGroup::Consumption)) {
        return TabRecord{
            number(ItemGroup::Consumption),
            std::make_shared<const Item::ConsumeTabItemData>(
                id, std::move(name), std::move(descript), quantity, image,
                Item::PossessionIItemExt::GetTabItemDataUseEffect(item), item.EffectValue().Value())};
    }
    if (Domain::Item::Item::HasBelong(item, ItemGroup::Enhancement)) {
        return TabRecord{number(ItemGroup::Enhancement),
                         std::make_shared<const Item::StrengtheningTabItemData>(
                             id, std::move(name), std::move(descript), quantity, image)};
    }
    if (Domain::Item::Item::HasBelong(item, ItemGroup::Present)) {
        return TabRecord{number(ItemGroup::Present),
                         std::make_shared<const Item::PresentTabItemData>(
                             id, std::move(name), std::move(descript), quantity, image)};
    }
    return std::nullopt;
}

// Works as a join: an item produces a record for each icon row that has its resource code, and
// none if no row matches. Tab and sort number come from TabRecordOf.
Data::List<Item::TabItemData> ConvertToTabItems(
    const UseCase::PossessionItem::FetchPossessionItemsUseCaseOutput& output,
    Platform::Sqlite::Database& resource) {
    // Read once before the loop, so the table is not queried again for each item.
    const auto images = ResourceRows::All<DB::Resource::ItemImage>(resource);
    std::vector<TabRecord> records;
    for (const auto& held : output.Items()) {
        const IItem& item = Held(held);
        // Items the player has run out of are not listed, so a quantity of 0 is skipped before any
        // icon lookup.
        if (item.Quantity().Value() <= 0) {
            continue;
        }
        const std::string& code = item.ResourceCode().Value();
        // The search goes on after a match, so an item whose resource code appears in two rows
        // gives two records with different images.
        for (const auto& row : images) {
            if (row.ResourceCode != code) {
                continue;
            }
            // Master data newer than this client can hold an item in groups it has no tab for: the
            // list shows every item it knows rather than failing for that one.
            auto record = TabRecordOf(item, row.Image);
            if (!record) {
                Platform::Log::Warning("item " + std::to_string(item.Id().Value()) +
                                       " belongs to no tab and is left out of the item list");
                // The missing tab depends on the item and not on the image row, so further rows
                // would only repeat the warning.
                break;
            }
            records.push_back(std::move(*record));
        }
    }
    // Compares only the number, so records of different tabs mix in one order. Stability matters
    // for ties: A with 2, B with 1 and C with 2 come out as B, A, C.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    Data::List<Item::TabItemData> list;
    list.reserve(records.size());
    // The sort keys have done their work here; only the item data goes into the answer, in sorted
    // order.
    for (auto& record : records) {
        list.push_back(std::move(record.second));
    }
    return list;
}

// Looks up a price in the master configuration and accepts it only if the whole text is a decimal
// integer that fits 32 bits.
std::int32_t Price(const char* key) {
    const std::string text = DB::Component::ConfigEx::GetConfig(DB::Connection::Master(), key).Value;
    std::int32_t price = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and stops at the first character it can't use. "120" gives 120
    // with last at the end, while "120 " also parses 120 but leaves last before the space and is
    // refused below. A number too large for the type sets error.
    const auto [last, error] = std::from_chars(text.data(), end, price);
    if (text.empty() || error != std::errc() || last != end) {
        throw Platform::InvalidOperationException(std::string("the configuration ") + key +
                                                  " is not a number: " + text);
    }
    return price;
}

// What differs between the TP and the FP offer.
struct Offer {
    // Configuration key that Price looks up when the offer is built, so the price is read anew for
    // each offer.
    const char* priceKey;
    // The use effect that marks a held item as refilling this gauge completely.
    Item::TabItemData::UseEffect allRecovery;
    // Writes the crystal description for a given price. A plain function pointer lets the offers
    // below be constexpr.
    std::string (*describe)(std::int32_t price);
};

// Key, effect and text must belong to the same gauge, since ConvertToOffer combines the three in
// one answer. The order follows the fields of Offer.
constexpr Offer TpOffer{DB::Master::ConfigKeys::AP_RECOVERY_PRICE,
                        Item::TabItemData::UseEffect::TpAllRecovery,
                        &DB::ResourceConstants::Item::CrystalDescriptTpRecovery};
constexpr Offer FpOffer{DB::Master::ConfigKeys::BP_RECOVERY_PRICE,
                        Item::TabItemData::UseEffect::FpAllRecovery,
                        &DB::ResourceConstants::Item::CrystalDescriptFpRecovery};

// Pairs each held recovery item with its icon, then adds the crystals as the other way to pay.
// Unlike the tab list, it does not filter by quantity and keeps the order of the use case's
// output.
Data::Shared<Item::PointRecoveryItemInfoData> ConvertToOffer(
    const UseCase::PossessionItem::FindPossessionItemsUseCaseOutput& output,
    Platform::Sqlite::Database& resource, const Offer& offer) {
    const auto images = ResourceRows::All<DB::Resource::ItemImage>(resource);
    const std::int32_t price = Price(offer.priceKey);
    Data::List<Item::PointRecoveryItemData> items;
    for (const auto& held : output.Items()) {
        const IItem& item = Held(held);
        const std::string& code = item.ResourceCode().Value();
        // Takes a single row per item, so several icon rows for one code do not repeat the item
        // here.
        const auto& image = ResourceRows::First(images, "ItemImage", "resource_code " + code,
                                                [&](const auto& row) { return row.ResourceCode == code; });
        // True only for the full recovery effect of the gauge being offered; an item with another
        // effect is still listed, with false.
        const bool all = Item::PossessionIItemExt::GetTabItemDataUseEffect(item) == offer.allRecovery;
        const auto& expiration = item.ExpirationAt();
        // A missing expiration and the largest DateTime both mean that the item does not expire,
        // so both use the constructor without a date. This keeps the maximum date from being shown
        // as a real deadline.
        if (!expiration || expiration->Value() == Platform::DateTime::MaxValue()) {
            items.push_back(std::make_shared<const Item::PointRecoveryItemData>(
                item.Id().Value(), item.Name().Value(), item.Description().Value(), item.Quantity().Value(),
                image.Image, item.EffectValue().Value(), all));
        } else {
            items.push_back(std::make_shared<const Item::PointRecoveryItemData>(
                item.Id().Value(), item.Name().Value(), item.Description().Value(), item.Quantity().Value(),
                expiration->Value(), image.Image, item.EffectValue().Value(), all));
        }
    }
    const auto& crystal = output.Crystal();
    // The offer always carries the crystal counts, so an output without them is refused rather
    // than shown as zero.
    if (!crystal) {
        throw Platform::InvalidOperationException("the offer holds no crystals");
    }
    // The price goes into the description text here and is also passed on as a number below, so
    // both come from the same lookup.
    auto crystals = std::make_shared<const Item::CrystalData>(
        DB::ResourceConstants::Item::CRYSTAL_NAME, offer.describe(price), crystal->FreeQuantity().Value(),
        crystal->PaidQuantity().Value(), DB::ResourceConstants::Item::CRYSTAL_ICON);
    return std::make_shared<const Item::PointRecoveryItemInfoData>(std::move(items), std::move(crystals),
                                                                   price);
}

// The shared path of both gauges: the group selects the items and the offer shapes the answer. The
// converter keeps only a reference to the offer and may run after this function has returned, so
// callers must pass an object that outlives the task, as the namespace-level constants do.
Platform::Task<IItemApi::Response<Data::Shared<Item::PointRecoveryItemInfoData>>> RecoveryOffer(
    ItemGroup::IType group, const Offer& offer) {
    const auto protocol =
        FindPossessionItemsUseCase::FindPossessionItemsProtocol::Create(ItemGroup::Value(group));
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<FindPossessionItemsUseCase>(PlayerRepository::Instance(),
                                                                PossessionItemRepository::Instance());
        },
        *protocol,
        [&offer](const UseCase::PossessionItem::FindPossessionItemsUseCaseOutput& output,
                 Platform::Sqlite::Database& resource) { return ConvertToOffer(output, resource, offer); });
}

}  // namespace

// The use case takes no input, hence the void protocol; the filtering, joining and sorting happen
// in the converter.
Platform::Task<IItemApi::Response<Data::List<Item::TabItemData>>> ItemApi::GetTabDisplayItemList() {
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<FetchPossessionItemsUseCase>(PossessionItemRepository::Instance()); },
        Domain::System::Protocol::Void(), &ConvertToTabItems);
}

Platform::Task<IItemApi::Response<Data::Shared<Item::PointRecoveryItemInfoData>>>
ItemApi::GetTpRecoveryItemInfo() {
    // The group and the offer must name the same gauge; with a mismatch, the full recovery flag
    // would be tested against the other gauge's effect.
    return RecoveryOffer(ItemGroup::TpRecover, TpOffer);
}

Platform::Task<IItemApi::Response<Data::Shared<Item::PointRecoveryItemInfoData>>>
ItemApi::GetFpRecoveryItemInfo() {
    return RecoveryOffer(ItemGroup::FpRecover, FpOffer);
}

}  // namespace VRDA::Infrastructure::Api
