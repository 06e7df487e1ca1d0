/*
 * Builds the three gacha answers: the offer list, the result of a draw and the result of a ticket
 * exchange. Each public method gives FacadeFrame a factory for its use case, a protocol object
 * with the request's arguments and one of the ConvertTo functions. That function joins the use
 * case's output with picture rows from the resource database, by resource code or by rarity and
 * fighter, and fills view records. The offer list throws on a group, ticket or button it cannot
 * classify, while the two results log a missing picture row or balance and carry on.
 */
#include "infrastructure/api/GachaApi.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/GachaExt.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/data/card/CardExt.h"
#include "infrastructure/data/gacha/GachaCardData.h"
#include "infrastructure/data/gacha/GachaGroupData.h"
#include "infrastructure/data/gacha/TicketItemData.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/CharacterGachaImage.h"
#include "infrastructure/db/resource/GachaCategoryImage.h"
#include "infrastructure/db/resource/GachaGroupImage.h"
#include "infrastructure/db/resource/GachaVoice.h"
#include "infrastructure/db/resource/ItemImage.h"
#include "infrastructure/db/resource/ResourceConstants.h"
#include "infrastructure/repository/GachaRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/PossessionItemRepository.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "usecase/gacha/GachaUseCases.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Gacha = Data::Gacha;
namespace Resource = DB::Resource;
using Data::Card::CardExt;
using Domain::Item::UseEffect;
using Repository::GachaRepository;
using Repository::PlayerRepository;
using Repository::PossessionItemRepository;
using UseCase::Gacha::DrawUseCase;
using UseCase::Gacha::FetchGachaInfosUseCase;
using UseCase::Gacha::PlaySelectTicketUseCase;

// Turns a null pointer into an InvalidOperationException that names the absent part, so the code
// after it can work with a plain reference. The reference owns nothing: another shared_ptr, such
// as the one inside the use case output, has to keep the object alive while it is used.
template <class T>
const T& Required(const std::shared_ptr<const T>& value, const char* what) {
    if (!value) {
        throw Platform::InvalidOperationException(std::string("the gacha answer holds no ") + what);
    }
    return *value;
}

// The thumbnail row of a card before awakening, the one every gacha list shows.
const Resource::CardThumbnailImage* ThumbnailBeforeAwakening(
    const std::vector<Resource::CardThumbnailImage>& rows, const Domain::Card::ICard& card) {
    const std::string& code = card.ResourceCode().Value();
    // Both conditions are needed, as a card's code alone could also match its row after awakening.
    // The result points into rows, so rows must outlive it and must not be resized meanwhile; it
    // is null when no row fits, and the callers test for that.
    return ResourceRows::FirstOrNull(
        rows, [&](const auto& row) { return row.ResourceCode == code && row.Awakening == 0; });
}

// The tables a drawn or exchanged card takes its pictures from.
struct DrawTables {
    // Reading the tables once here means a draw of ten cards searches vectors already in memory
    // instead of reading the database again for each card.
    explicit DrawTables(Platform::Sqlite::Database& resource)
        : thumbnails(ResourceRows::All<Resource::CardThumbnailImage>(resource)),
          voices(ResourceRows::All<Resource::GachaVoice>(resource)),
          characters(ResourceRows::All<Resource::CharacterGachaImage>(resource)) {}

    std::vector<Resource::CardThumbnailImage> thumbnails;
    // Searched by rarity and character id together, as are the characters below; the thumbnails
    // are searched by the card's resource code instead.
    std::vector<Resource::GachaVoice> voices;
    std::vector<Resource::CharacterGachaImage> characters;
};

// A drawn card in the draw form; voice and name pictures are empty where no row gives them.
Data::Shared<Gacha::GachaCardData> DrawnCard(const Domain::Card::ICard& card, bool isNew,
                                             const Resource::CardThumbnailImage& thumbnail,
                                             const DrawTables& tables) {
    const std::int32_t rarity = Domain::Card::Rarity::Value(card.Rarity());
    const std::int32_t fighter = card.FighterId().Value();
    // One generic lambda serves both tables, because each row type has a Rarity and a CharacterId
    // column. Both must match, so a fighter with a row for one rarity only gets no voice or name
    // picture on cards of another rarity.
    const auto matches = [&](const auto& row) { return row.Rarity == rarity && row.CharacterId == fighter; };
    const auto* voice = ResourceRows::FirstOrNull(tables.voices, matches);
    const auto* character = ResourceRows::FirstOrNull(tables.characters, matches);
    // Chooses between two columns of the same thumbnail row: an SSR card appears with its still
    // image, a card of any other rarity with the transparent one.
    const bool ssr = card.Rarity() == Domain::Card::Rarity::SSR;
    // C++ requires designated initialisers to follow the order in which DrawFields declares its
    // members, so a field added here has to go in its declared place.
    return std::make_shared<const Gacha::GachaCardData>(Gacha::GachaCardData::DrawFields{
        .id = card.Id().Value(),
        .rarity = CardExt::Convert(card.Rarity()),
        .attribute = CardExt::Convert(card.Attribute()),
        .isNew = isNew,
        .beforeIconId = thumbnail.Icon,
        .effectSerif = card.GachaSerif().Value(),
        .effectSerifVoiceResourceId = voice != nullptr ? voice->Voice : std::string(),
        .effectCharacterResourceId = ssr ? thumbnail.SsrStillImage : thumbnail.TransparentImage,
        .effectCharacterNameResourceId = character != nullptr ? character->CharaName : std::string(),
        .effectCharacterAlphabetNameResourceId =
            character != nullptr ? character->CharaNameRuby : std::string(),
        .effectSignResourceId = character != nullptr ? character->CharaNameSign : std::string(),
    });
}

// The balance after a draw or an exchange; unread (null) it is answered as 0 and the next header
// read shows the real one.
std::pair<std::int32_t, std::int32_t> FreeAndPaid(
    const std::shared_ptr<const Domain::Crystal::ICrystal>& crystal) {
    if (!crystal) {
        Platform::Log::Warning(
            "the crystals after a gacha were not read; answered as 0 until the next header read");
        return {0, 0};
    }
    // Free comes first, then paid. Both are plain 32-bit counts, so a swap here or in a caller's
    // structured binding would compile and show the balances the wrong way round.
    return {crystal->FreeQuantity().Value(), crystal->PaidQuantity().Value()};
}

// The cards a select ticket offers, in the ticket's own order and in the list form of the record,
// without the voice and name pictures of the draw form. A ticket without a card list gives an
// empty list, but a null card inside the list throws.
Data::List<Gacha::GachaCardData> SelectableCards(
    const Domain::Gacha::Ticket& ticket, const std::vector<Resource::CardThumbnailImage>& thumbnails) {
    Data::List<Gacha::GachaCardData> cards;
    if (!ticket.Cards()) {
        return cards;
    }
    for (const auto& [held, owned] : *ticket.Cards()) {
        const auto& card = Required(held, "card");
        const auto* thumbnail = ThumbnailBeforeAwakening(thumbnails, card);
        // The thumbnail is dereferenced below, so a card without a row has to be skipped here. It
        // disappears from the choice without a log entry, and the other cards keep their order.
        if (thumbnail == nullptr) {
            continue;
        }
        // The flag is inverted on the way: the ticket says whether the card is owned and the
        // record takes the opposite, so an owned card is passed as false.
        cards.push_back(std::make_shared<const Gacha::GachaCardData>(
            card.Id().Value(), card.Name().Value(), CardExt::Convert(card.Rarity()),
            CardExt::Convert(card.Attribute()), !owned, thumbnail->Thumbnail));
    }
    return cards;
}

// Joins each held ticket to the icon rows with its resource code and makes one entry for each
// match. A ticket with two icon rows is therefore listed twice, and one with no icon row is left
// out.
Data::List<Gacha::TicketItemData> TicketList(const std::vector<Domain::Gacha::Ticket>& tickets,
                                             const std::vector<Resource::ItemImage>& itemImages,
                                             const std::vector<Resource::CardThumbnailImage>& thumbnails) {
    Data::List<Gacha::TicketItemData> list;
    for (const auto& ticket : tickets) {
        // Runs before the quantity test, so a ticket entry without an item faults the whole list
        // and is not taken for a ticket that is not held.
        const auto& item = Required(ticket.Item(), "ticket item");
        // The item list names every ticket of the master data, held or not.
        if (item.Quantity().Value() <= 0) {
            continue;
        }
        const std::string& code = item.ResourceCode().Value();
        for (const auto& image : itemImages) {
            if (image.ResourceCode != code) {
                continue;
            }
            // The kind is examined only for a held ticket with a matching icon row. An item of
            // another kind with quantity 0 or without an icon is passed over, and the same item
            // held and with an icon throws.
            switch (item.UseEffect()) {
                case UseEffect::SelectTicket:
                    list.push_back(std::make_shared<const Gacha::SelectTicketItemData>(
                        item.Id().Value(), item.Name().Value(), item.Description().Value(),
                        item.Quantity().Value(), SelectableCards(ticket, thumbnails), image.Image));
                    // Leaves the switch and not the image loop, which goes on to look for further
                    // rows with the same code.
                    break;
                case UseEffect::GachaTicket:
                    // A gacha ticket carries the id of the gacha it is for and a detail page,
                    // where a select ticket carries its list of cards.
                    list.push_back(std::make_shared<const Gacha::GachaTicketItemData>(
                        item.Id().Value(), item.Name().Value(), item.Description().Value(),
                        item.Quantity().Value(), image.Image, ticket.GachaId().Value(),
                        ticket.DetailPage().Value()));
                    break;
                default:
                    throw Platform::InvalidOperationException("ticket item " +
                                                              std::to_string(item.Id().Value()) +
                                                              " is neither a gacha nor a select ticket");
            }
        }
    }
    return list;
}

// Makes one of four forms of group record, chosen by category and by whether the group has a
// limited term. The banner comes from the category's picture row and the background from the
// group's own, both looked up by the caller.
Data::Shared<Gacha::GachaGroupData> GroupRecord(const Domain::Gacha::IGachaGroup& group,
                                                const UseCase::Gacha::GachaList& gachas,
                                                const std::vector<Resource::ItemImage>& itemImages,
                                                const std::string& banner, const std::string& background) {
    Data::List<Gacha::GachaData> buttons;
    buttons.reserve(gachas.size());
    for (const auto& gacha : gachas) {
        // Passing the group lets a ticket button take over its detail page. Nothing catches an
        // exception here, so one button that cannot be converted faults the whole offer list,
        // unlike the buttons of a draw result.
        buttons.push_back(GachaExt::Convert(gacha, &group, itemImages));
    }
    const std::int32_t id = group.Id().Value();
    std::string text = group.Body().Value();
    std::string url = group.DetailPage().Value();
    const bool limited = group.HasLimitTerm();
    // Start and end are read for every group but reach the record only when limited is true; the
    // forms without a term do not take them.
    const auto start = group.StartAt().Value();
    const auto end = group.EndAt().Value();
    // Each branch that moves buttons, text and url returns at once, so none of them is used after
    // its move. A new category has to return in the same way, or control falls to the throw below.
    switch (group.Category()) {
        case Domain::Gacha::Category::StepUp: {
            const std::int32_t step = group.StepUp().Value();
            if (limited) {
                return std::make_shared<const Gacha::StepUpGachaGroupData>(
                    id, std::move(buttons), std::move(text), step, start, end, std::move(url), banner,
                    background);
            }
            return std::make_shared<const Gacha::StepUpGachaGroupData>(
                id, std::move(buttons), std::move(text), step, std::move(url), banner, background);
        }
        case Domain::Gacha::Category::Normal:
            if (limited) {
                return std::make_shared<const Gacha::NormalGachaGroupData>(
                    id, std::move(buttons), std::move(text), start, end, std::move(url), banner, background);
            }
            return std::make_shared<const Gacha::NormalGachaGroupData>(
                id, std::move(buttons), std::move(text), std::move(url), banner, background);
    }
    // Reached for a category value with no case above, since the switch has no default.
    throw Platform::InvalidOperationException("gacha group " + std::to_string(id) +
                                              " is of no known category");
}

Data::Shared<Gacha::GachaInfoData> ConvertToInfo(const UseCase::Gacha::FetchGachaInfosUseCaseOutput& output,
                                                 Platform::Sqlite::Database& resource) {
    const auto categoryImages = ResourceRows::All<Resource::GachaCategoryImage>(resource);
    const auto groupImages = ResourceRows::All<Resource::GachaGroupImage>(resource);
    const auto itemImages = ResourceRows::All<Resource::ItemImage>(resource);
    const auto thumbnails = ResourceRows::All<Resource::CardThumbnailImage>(resource);

    auto tickets = TicketList(output.Tickets(), itemImages, thumbnails);
    // A missing balance throws here, whereas the two result conversions go through FreeAndPaid and
    // answer zeros.
    const auto& crystal = Required(output.Crystal(), "crystals");

    Data::List<Gacha::GachaGroupData> groups;
    for (const auto& [held, gachas] : output.GachaInfos()) {
        const auto& group = Required(held, "gacha group");
        const std::string& categoryCode = group.CategoryResourceCode().Value();
        const std::string& groupCode = group.GroupResourceCode().Value();
        // The two loops join the group with both picture tables, and each pair of matches adds a
        // record. One banner row and one background row give one entry, two banner rows and one
        // background row give two, and none on either side gives no entry.
        for (const auto& category : categoryImages) {
            if (category.ResourceCode != categoryCode) {
                continue;
            }
            for (const auto& background : groupImages) {
                if (background.ResourceCode == groupCode) {
                    groups.push_back(
                        GroupRecord(group, gachas, itemImages, category.GachaBannerBig, background.GachaBg));
                }
            }
        }
    }
    // Added even when there are no tickets to show, so the list of groups is never empty. The
    // tickets were converted before the groups but take the last place.
    groups.push_back(std::make_shared<const Gacha::TicketGachaGroupData>(
        std::move(tickets), DB::ResourceConstants::Gacha::TICKET_GACHA_BANNER));
    return std::make_shared<const Gacha::GachaInfoData>(crystal.FreeQuantity().Value(),
                                                        crystal.PaidQuantity().Value(), std::move(groups));
}

// Missing picture rows and a missing balance are tolerated here, but a null card or a null bonus
// item still throws through Required.
Data::Shared<Gacha::ResultData> ConvertToDrawResult(const UseCase::Gacha::DrawUseCaseOutput& output,
                                                    Platform::Sqlite::Database& resource) {
    const DrawTables tables(resource);
    const auto itemImages = ResourceRows::All<Resource::ItemImage>(resource);

    Data::List<Gacha::GachaCardData> cards;
    for (const auto& [drawn, isNew] : output.CardInfos()) {
        const auto& card = Required(drawn, "card");
        // The drawn form needs a thumbnail row, so a card without one is logged and dropped: ten
        // cards drawn with one row missing are answered as nine.
        if (const auto* thumbnail = ThumbnailBeforeAwakening(tables.thumbnails, card)) {
            cards.push_back(DrawnCard(card, isNew, *thumbnail, tables));
        } else {
            Platform::Log::Warning("drawn card " + std::to_string(card.Id().Value()) +
                                   " has no thumbnail before awakening; left out of the result");
        }
    }

    Data::List<Data::Item::ItemData> bonuses;
    for (const auto& granted : output.Items()) {
        const auto& item = Required(granted, "bonus item");
        const std::string& code = item.ResourceCode().Value();
        // Only the icon depends on this row, so a bonus without one keeps its place in the list,
        // whereas a card without its thumbnail is dropped above.
        const auto* image =
            ResourceRows::FirstOrNull(itemImages, [&](const auto& row) { return row.ResourceCode == code; });
        if (image == nullptr) {
            Platform::Log::Warning(ResourceRows::Missing("ItemImage", "resource_code " + code) +
                                   "; the bonus item is answered without an icon");
        }
        bonuses.push_back(std::make_shared<const Data::Item::ItemData>(
            item.Id().Value(), item.Name().Value(), item.Description().Value(), item.Quantity().Value(),
            image != nullptr ? image->Image : std::string()));
    }

    Data::List<Gacha::GachaData> replay;
    // A null list of gachas is treated like an empty one: the result then has no draw buttons.
    if (output.Gachas()) {
        for (const auto& gacha : *output.Gachas()) {
            // The try block surrounds a single button, so one that Convert refuses costs only
            // itself and the rest still appear. Exceptions of unrelated types are not caught and
            // leave the conversion.
            try {
                // No group is passed here, so a ticket button in the result carries an empty
                // detail page.
                replay.push_back(GachaExt::Convert(gacha, nullptr, itemImages));
            } catch (const Platform::InvalidOperationException& error) {
                Platform::Log::Warning(std::string("a draw button of the result is left out: ") +
                                       error.what());
            }
        }
    }

    const auto [free, paid] = FreeAndPaid(output.Crystal());
    return std::make_shared<const Gacha::ResultData>(free, paid, std::move(cards), output.IsOverflow(),
                                                     std::move(bonuses), std::move(replay));
}

// Shares DrawnCard with the draw, so a received card looks the same in both results; the bonus and
// button lists are passed empty.
Data::Shared<Gacha::ResultData> ConvertToExchangeResult(
    const UseCase::Gacha::PlaySelectTicketUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const DrawTables tables(resource);
    const auto& card = Required(output.Card(), "card");
    Data::List<Gacha::GachaCardData> cards;
    if (const auto* thumbnail = ThumbnailBeforeAwakening(tables.thumbnails, card)) {
        cards.push_back(DrawnCard(card, output.IsNew(), *thumbnail, tables));
    } else {
        Platform::Log::Warning("exchanged card " + std::to_string(card.Id().Value()) +
                               " has no thumbnail before awakening; answered without pictures");
        // A row with default values takes the place of the missing one, so the single card
        // received is still answered. Its voice and name pictures are looked up by rarity and
        // fighter as usual, because they do not depend on the thumbnail.
        cards.push_back(DrawnCard(card, output.IsNew(), Resource::CardThumbnailImage{}, tables));
    }
    const auto [free, paid] = FreeAndPaid(output.Crystal());
    return std::make_shared<const Gacha::ResultData>(free, paid, std::move(cards), output.IsOverflow(),
                                                     Data::List<Data::Item::ItemData>(),
                                                     Data::List<Gacha::GachaData>());
}

}  // namespace

Platform::Task<IGachaApi::Response<Data::Shared<Gacha::GachaInfoData>>> GachaApi::GetGachaInfoData() {
    return FacadeFrame::RunWithResources(
        [] {
            // This use case takes the player repository first, while the two below take the gacha
            // repository first.
            return std::make_unique<FetchGachaInfosUseCase>(PlayerRepository::Instance(),
                                                            GachaRepository::Instance(),
                                                            PossessionItemRepository::Instance());
        },
        Domain::System::Protocol::Void(), &ConvertToInfo);
}

Platform::Task<IGachaApi::Response<Data::Shared<Gacha::ResultData>>> GachaApi::PlayGacha(
    std::int32_t gachaId) {
    // ConvertToDrawResult is passed as a function pointer, so its parameters, the use case's
    // output and the resource database, have to stay in step with what the frame calls it with.
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<DrawUseCase>(GachaRepository::Instance(), PlayerRepository::Instance());
        },
        *UseCase::Gacha::DrawProtocol::Create(gachaId), &ConvertToDrawResult);
}

Platform::Task<IGachaApi::Response<Data::Shared<Gacha::ResultData>>> GachaApi::PlayGachaBySelectTicket(
    std::int32_t itemId, std::int32_t cardId) {
    // The ticket's item id comes before the chosen card's id. Both are 32-bit integers, so the
    // compiler would not notice them exchanged.
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<PlaySelectTicketUseCase>(GachaRepository::Instance(),
                                                             PlayerRepository::Instance());
        },
        *UseCase::Gacha::PlaySelectTicketProtocol::Create(itemId, cardId), &ConvertToExchangeResult);
}

}  // namespace VRDA::Infrastructure::Api
