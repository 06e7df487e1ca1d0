/*
 * Turns present-box entries into the lists, names and pictures that the view shows, for both
 * reading the box and receiving from it. Each call gives FacadeFrame::RunWithResources a use case
 * and a converter; the converter loads the image tables once and passes them to Presents and
 * History. Those two split the entries by received date with Where, join them to their images, and
 * build records through the public helpers. An entry is an item or a card by its run-time type,
 * and a present of neither kind throws as soon as a name, type or image is asked for.
 */
#include "infrastructure/api/PresentBoxApi.h"

#include <memory>
#include <utility>

#include "domain/card/ICard.h"
#include "domain/crystal/ICrystal.h"
#include "domain/fightstar/IFightStar.h"
#include "domain/item/IItem.h"
#include "domain/system/NonLimit.h"
#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/PresentBoxRepository.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace View = Data::PresentBox;
using Caution = Data::Mypage::CautionData::Caution;
using Repository::PlayerRepository;
using Repository::PresentBoxRepository;
using UseCase::PresentBox::FetchPresentBoxesUseCase;
using UseCase::PresentBox::PresentBoxInfos;
using UseCase::PresentBox::ReceivePresentBoxUseCase;
using UseCase::PresentBox::ReceivePresentBoxUseCaseOutput;
using Entry = PresentBoxApi::Entry;

// The one way from an entry to its box, so an empty entry throws instead of being dereferenced.
// The reference is borrowed and must not outlive the entry's box.
const Domain::PresentBox::IPresentBox<Domain::PresentBox::IPresent>& BoxOf(const Entry& entry) {
    if (!entry.Box()) {
        throw Platform::InvalidOperationException("a present-box entry holds no present");
    }
    return *entry.Box();
}

// Gives null for a present of another kind and also for a null present, so callers need no null
// check of their own. The pointer is borrowed from the present.
const Domain::Item::IItem* AsItem(const Domain::PresentBox::IPresent* present) {
    return dynamic_cast<const Domain::Item::IItem*>(present);
}

const Domain::Card::ICard* AsCard(const Domain::PresentBox::IPresent* present) {
    return dynamic_cast<const Domain::Card::ICard*>(present);
}

// The noreturn mark lets functions with a result end in this call without a return statement. The
// present's id is put in the message so that the faulty entry can be found.
[[noreturn]] void NeitherItemNorCard(const Entry& entry) {
    throw Platform::InvalidOperationException("present " + std::to_string(BoxOf(entry).Id().Value()) +
                                              " is neither an item nor a card");
}

struct Tables {
    std::vector<DB::Resource::CardThumbnailImage> cards;
    std::vector<DB::Resource::ItemImage> items;
};

// The initializers follow the field order of Tables, cards first and items second.
Tables Read(Platform::Sqlite::Database& resource) {
    return {ResourceRows::All<DB::Resource::CardThumbnailImage>(resource),
            ResourceRows::All<DB::Resource::ItemImage>(resource)};
}

// Expects a row made by LeftOuterJoinPresentBoxOnImage: the image lookup reads the optional that
// fits the present's kind and throws if the join left it empty.
Data::Shared<View::PresentThumbnailData> Thumbnail(
    const PresentBoxApi::LeftOuterJoinPresentBoxOnImageResult& row) {
    const auto* present = BoxOf(row.PresentBox).Entity().get();
    // No screen reads the quantity flag of a present's icon; the list shows the quantity itself.
    return std::make_shared<const View::PresentThumbnailData>(
        PresentBoxApi::ConvertToType(present), true,
        PresentBoxApi::GetPresentImageResource(row.PresentBox, row.CardThumbnailImage, row.ItemImage));
}

// A present counts as received when it has a received date. The open list passes false and the
// history passes true, so an entry of the same box lands in exactly one of the two. Entries are
// copied in order, and one without a box throws.
std::vector<Entry> Where(const std::vector<Entry>& entries, bool received) {
    std::vector<Entry> kept;
    for (const auto& entry : entries) {
        if (BoxOf(entry).ReceivedAt().Value().has_value() == received) {
            kept.push_back(entry);
        }
    }
    return kept;
}

Data::List<View::PresentData> Presents(const std::vector<Entry>& box, const Tables& tables) {
    Data::List<View::PresentData> list;
    // The list returned by Where is gone once the join has run. The rows stay usable because the
    // join copies each entry into its row.
    for (const auto& row :
         PresentBoxApi::LeftOuterJoinPresentBoxOnImage(Where(box, false), tables.cards, tables.items)) {
        const auto& present = BoxOf(row.PresentBox);
        const auto& expireAt = present.ExpireAt().Value();
        auto thumbnail = Thumbnail(row);
        std::string name = PresentBoxApi::GetPresentName(row.PresentBox);
        // A present gets a deadline only if its date lies before the NonLimit value. No date at
        // all, or one equal to or later than that value, takes the other constructor, and the view
        // receives a present without an expiry.
        if (expireAt && *expireAt < Domain::System::NonLimit::Value()) {
            list.push_back(std::make_shared<const View::PresentData>(
                present.Id().Value(), std::move(thumbnail), std::move(name), present.Description().Value(),
                present.Quantity().Value(), present.AcquiredAt().Value(), *expireAt));
        } else {
            list.push_back(std::make_shared<const View::PresentData>(
                present.Id().Value(), std::move(thumbnail), std::move(name), present.Description().Value(),
                present.Quantity().Value(), present.AcquiredAt().Value()));
        }
    }
    return list;
}

Data::List<View::HistoryData> History(const std::optional<std::vector<Entry>>& history,
                                      const Tables& tables) {
    Data::List<View::HistoryData> list;
    // An absent history and an empty one look the same to the view: both give an empty list.
    if (!history) {
        return list;
    }
    // Filtering on true is what makes the unchecked dereference of the received date below valid:
    // each remaining entry has one. Changing the filter would break that.
    for (const auto& row :
         PresentBoxApi::LeftOuterJoinPresentBoxOnImage(Where(*history, true), tables.cards, tables.items)) {
        const auto& present = BoxOf(row.PresentBox);
        // The history shows when a present was received, not when it arrived.
        list.push_back(std::make_shared<const View::HistoryData>(
            present.Id().Value(), Thumbnail(row), PresentBoxApi::GetPresentName(row.PresentBox),
            present.Description().Value(), present.Quantity().Value(), *present.ReceivedAt().Value()));
    }
    return list;
}

std::shared_ptr<const View::PresentBoxInfoData> ConvertToInfo(const PresentBoxInfos& output,
                                                              Platform::Sqlite::Database& resource) {
    // One read serves both the open list and the history, so both are joined against the same
    // rows.
    const Tables tables = Read(resource);
    return std::make_shared<const View::PresentBoxInfoData>(Presents(output.PresentBoxs(), tables),
                                                            History(output.History(), tables),
                                                            output.IsOverDisplayable(), false);
}

std::shared_ptr<const View::ResultData> ConvertToResult(const ReceivePresentBoxUseCaseOutput& output,
                                                        Platform::Sqlite::Database& resource) {
    const Tables tables = Read(resource);
    // Names and quantities come from the rewards that the use case reports, so this list needs no
    // join and cannot fail for a missing image.
    std::vector<View::ResultData::RecievedItem> received;
    received.reserve(output.RewardInfos().size());
    for (const auto& reward : output.RewardInfos()) {
        received.emplace_back(reward.Name().Value(), reward.Quantity().Value());
    }
    // Presents leaves out the received entries, so the badge counts what is still waiting: 5
    // entries of which 2 are received give 3. The size has to be taken before the list is moved
    // into the result.
    auto presents = Presents(output.Boxs().PresentBoxs(), tables);
    const auto badge = static_cast<std::int32_t>(presents.size());
    // The two conditions are independent. Both cautions can be present, with Expired first, and an
    // empty list means there is nothing to warn about.
    std::vector<Caution> cautions;
    if (output.IsTimeOut()) {
        cautions.push_back(Caution::Expired);
    }
    if (output.IsHavingFull()) {
        cautions.push_back(Caution::HavingFull);
    }
    // The presents are received once the server answered; balances that could not be read after it
    // are shown as zero until the next header read rather than turning the receive into a failure.
    std::int32_t freeCrystal = 0;
    std::int32_t paidCrystal = 0;
    std::int32_t fightStar = 0;
    // Each balance is filled on its own: if the crystals were read but the fight stars were not,
    // the real crystal amounts are shown beside 0 fight stars. One missing balance is enough for
    // the warning.
    if (output.Crystal()) {
        freeCrystal = output.Crystal()->FreeQuantity().Value();
        paidCrystal = output.Crystal()->PaidQuantity().Value();
    }
    if (output.FightStar()) {
        fightStar = output.FightStar()->Quantity().Value();
    }
    if (!output.Crystal() || !output.FightStar()) {
        Platform::Log::Warning("present box: the balances after the receive could not be read");
    }
    return std::make_shared<const View::ResultData>(
        std::move(received), std::move(presents), History(output.Boxs().History(), tables),
        output.IsOverDisplayable(), false, freeCrystal, paidCrystal, fightStar, badge, std::move(cautions));
}

}  // namespace

// An entity that is null fails both casts and ends in NeitherItemNorCard, just like one of an
// unknown kind. The name is returned by value, so it does not depend on the entry.
std::string PresentBoxApi::GetPresentName(const Entry& presentBox) {
    const auto* present = BoxOf(presentBox).Entity().get();
    if (const auto* item = AsItem(present)) {
        return item->Name().Value();
    }
    if (const auto* card = AsCard(present)) {
        return card->Name().Value();
    }
    NeitherItemNorCard(presentBox);
}

// Only the image that fits the present's kind is looked at: an item takes Image from its row and a
// card takes Icon. The join tolerates a missing row; this is the step that turns it into an
// exception naming the table and the resource code.
std::string PresentBoxApi::GetPresentImageResource(
    const Entry& presentBox, const std::optional<DB::Resource::CardThumbnailImage>& cardThumbnailImage,
    const std::optional<DB::Resource::ItemImage>& itemImage) {
    const auto* present = BoxOf(presentBox).Entity().get();
    if (const auto* item = AsItem(present)) {
        if (!itemImage) {
            throw Platform::InvalidOperationException(
                ResourceRows::Missing("ItemImage", item->ResourceCode().Value()));
        }
        return itemImage->Image;
    }
    if (const auto* card = AsCard(present)) {
        if (!cardThumbnailImage) {
            throw Platform::InvalidOperationException(ResourceRows::Missing(
                "CardThumbnailImage", card->ResourceCode().Value() + " at awakening 0"));
        }
        return cardThumbnailImage->Icon;
    }
    NeitherItemNorCard(presentBox);
}

// Works from the bare present, without its box, so the exception cannot name the present's id as
// NeitherItemNorCard does.
View::PresentThumbnailData::ItemType PresentBoxApi::ConvertToType(
    const Domain::PresentBox::IPresent* present) {
    if (AsItem(present)) {
        return View::PresentThumbnailData::ItemType::Item;
    }
    if (AsCard(present)) {
        return View::PresentThumbnailData::ItemType::Card;
    }
    throw Platform::InvalidOperationException("a present is neither an item nor a card");
}

// The number alone does not tell whether it is an item id or a card id; a caller that needs to
// know has to ask ConvertToType about the same present.
std::int32_t PresentBoxApi::GetRewardId(const Domain::PresentBox::IPresent* present) {
    if (const auto* item = AsItem(present)) {
        return item->Id().Value();
    }
    if (const auto* card = AsCard(present)) {
        return card->Id().Value();
    }
    throw Platform::InvalidOperationException("a present is neither an item nor a card");
}

// Gives one row per entry in the input order, with at most one of the two images set. A present of
// neither kind, or one without a matching row, keeps both empty and is not an error here; only an
// entry without a box throws.
std::vector<PresentBoxApi::LeftOuterJoinPresentBoxOnImageResult>
PresentBoxApi::LeftOuterJoinPresentBoxOnImage(
    const std::vector<Entry>& presentBoxes,
    const std::vector<DB::Resource::CardThumbnailImage>& cardThumbnailImages,
    const std::vector<DB::Resource::ItemImage>& itemImages) {
    std::vector<LeftOuterJoinPresentBoxOnImageResult> joined;
    joined.reserve(presentBoxes.size());
    for (const auto& entry : presentBoxes) {
        LeftOuterJoinPresentBoxOnImageResult row{entry, std::nullopt, std::nullopt};
        const auto* present = BoxOf(entry).Entity().get();
        if (const auto* card = AsCard(present)) {
            const std::string& code = card->ResourceCode().Value();
            // A card present is always shown unawakened.
            if (const auto* image = ResourceRows::FirstOrNull(cardThumbnailImages, [&](const auto& image) {
                    return image.ResourceCode == code && image.Awakening == 0;
                })) {
                row.CardThumbnailImage = *image;
            }
        } else if (const auto* item = AsItem(present)) {
            const std::string& code = item->ResourceCode().Value();
            // Items are matched on the resource code alone, as they have no awakening to tell rows
            // apart.
            if (const auto* image = ResourceRows::FirstOrNull(
                    itemImages, [&](const auto& image) { return image.ResourceCode == code; })) {
                row.ItemImage = *image;
            }
        }
        joined.push_back(std::move(row));
    }
    return joined;
}

Platform::Task<PresentBoxApi::Response<std::shared_ptr<const View::PresentBoxInfoData>>>
PresentBoxApi::GetPresentBoxInfo() {
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<FetchPresentBoxesUseCase>(PresentBoxRepository::Instance()); },
        Domain::System::Protocol::Void(), &ConvertToInfo);
}

// The ids are moved into the protocol, so the list is not copied on the way. The use case takes
// the player repository as well as the present box, and its output carries the rewards, the box
// after the receive and the balances that ConvertToResult needs.
Platform::Task<PresentBoxApi::Response<std::shared_ptr<const View::ResultData>>>
PresentBoxApi::RecievePresent(std::vector<std::int64_t> presentIdList) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<ReceivePresentBoxUseCase>(PresentBoxRepository::Instance(),
                                                              PlayerRepository::Instance());
        },
        *ReceivePresentBoxUseCase::ReceivePresentBoxProtocol::Create(std::move(presentIdList)),
        &ConvertToResult);
}

}  // namespace VRDA::Infrastructure::Api
