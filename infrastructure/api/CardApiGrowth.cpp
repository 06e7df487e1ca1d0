// The card facade's growth operations: level-up, limit break and awakening, with their previews.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/possessionitem/IItem.h"
#include "infrastructure/api/CardApi.h"
#include "infrastructure/api/CardViews.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/Held.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/data/card/LimitBreakExt.h"
#include "infrastructure/data/item/ItemData.h"
#include "infrastructure/db/resource/CardVoice.h"
#include "infrastructure/db/resource/ItemImage.h"
#include "infrastructure/repository/CardRepository.h"
#include "infrastructure/repository/FightStarRepository.h"
#include "infrastructure/repository/FighterRepository.h"
#include "infrastructure/repository/MyCardRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/PossessionItemRepository.h"
#include "platform/core/Exceptions.h"
#include "usecase/mycard/AwakeningWithCardUseCase.h"
#include "usecase/mycard/AwakeningWithItemUseCase.h"
#include "usecase/mycard/CalculateAwakeningUseCase.h"
#include "usecase/mycard/CalculateLimitbreakUseCase.h"
#include "usecase/mycard/CalculateStrengthenUseCase.h"
#include "usecase/mycard/LimitbreakUseCase.h"
#include "usecase/mycard/OwnedCardProtocol.h"
#include "usecase/mycard/StrengthenUseCase.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Card = Data::Card;
namespace MyCardCase = UseCase::MyCard;
using DB::Resource::CardSkillImage;
using DB::Resource::CardThumbnailImage;
using DB::Resource::CardVoice;
using DB::Resource::ItemImage;
using Missing = CardViews::Missing;
using Repository::CardRepository;
using Repository::FighterRepository;
using Repository::FightStarRepository;
using Repository::MyCardRepository;
using Repository::PlayerRepository;
using Repository::PossessionItemRepository;

// Unwraps a star quantity for the level-up preview, both the cost at a level and the player's
// balance. The level-up result does not use it, because there a missing balance becomes 0.
std::int32_t Stars(const std::shared_ptr<const Domain::FightStar::IFightStar>& stars) {
    return Held(stars, "fight stars").Quantity().Value();
}

// The required item as the player holds it: the held count as its quantity, its icon by resource code.
Data::Shared<Data::Item::ItemData> Material(const Domain::PossessionItem::IItem& item, std::int32_t held,
                                            const std::vector<ItemImage>& images) {
    // The code is both the search key and part of the text that describes the wanted row. The
    // lambda captures it by reference, so it has to outlive the search.
    const std::string& code = item.ResourceCode().Value();
    // The row is used directly with no null check, so there is no empty-icon path here. That suits
    // the two previews that call this, since nothing has been changed on the server at that point.
    const auto& image = ResourceRows::First(images, "ItemImage", "resource_code " + code,
                                            [&](const auto& row) { return row.ResourceCode == code; });
    // An item without an expiration gets a default-constructed DateTime, so the view has to read
    // that value as no expiration.
    const auto& expiration = item.ExpirationAt();
    return std::make_shared<const Data::Item::ItemData>(
        item.Id().Value(), item.Name().Value(), item.Description().Value(), held,
        expiration ? expiration->Value() : Platform::DateTime(), image.Image);
}

// What a growth result shows of the card the server has just changed. The change stands, so a
// missing master card or row leaves names empty instead of failing.
struct Changed {
    // Built from the owned card as the use case returned it after the change. Without a master
    // card, the fields that depend on it fall back to zero, None or empty.
    Data::Shared<Card::CardData> card;
    Data::Shared<Card::DetailData> detail;
    // Taken from the column the caller picks, so level-up, limit break and awakening play
    // different lines. Empty when there is no master card or no voice row for its fighter.
    std::string voice;
    // The images of the awakening 0 and awakening 1 rows, whatever the card's own state. Awakening
    // results pass them on, while level-up and limit break results leave them unused.
    std::string transparentBefore;
    std::string transparentAfter;
};

// The common path of the growth results: it reads three display tables, joins them to the changed
// card and leaves the callers to move the pieces into their own result type. The voice column is a
// pointer to member, so a new growth operation needs just another column and not another lookup.
Changed ConvertChanged(const Domain::Card::ICard* master,
                       const std::shared_ptr<const Domain::MyCard::ICard>& owned,
                       Platform::Sqlite::Database& resource, std::string CardVoice::*voiceColumn) {
    const auto thumbnails = ResourceRows::All<CardThumbnailImage>(resource);
    const auto voices = ResourceRows::All<CardVoice>(resource);
    const auto skills = ResourceRows::All<CardSkillImage>(resource);
    // The owned card has no fallback, unlike the master card and the display rows, because level,
    // lock state and skills all come from it.
    const auto& card = Held(owned, "owned card");
    Changed changed;
    // The pair holds pointers into the thumbnails vector above and is used for the card, the
    // detail and the transparent images, so that vector must live until the last of them has been
    // copied.
    const CardViews::Pair pair = CardViews::PairOf(master, thumbnails, Missing::LeaveEmpty);
    changed.card = CardViews::Card(master, card, pair);
    changed.detail = CardViews::Detail(master, card, pair, skills, Missing::LeaveEmpty);
    changed.transparentBefore = pair.before ? pair.before->TransparentImage : std::string();
    changed.transparentAfter = pair.after ? pair.after->TransparentImage : std::string();
    // Voice rows are keyed by fighter, and the fighter id is known just through the master card.
    // The first row whose CharacterId equals that id is used, so all cards of one fighter share
    // their lines.
    if (master) {
        const std::int32_t fighter = master->FighterId().Value();
        if (const auto* row =
                ResourceRows::FirstOrNull(voices, [&](const auto& r) { return r.CharacterId == fighter; })) {
            changed.voice = row->*voiceColumn;
        }
    }
    return changed;
}

// Turns the calculated cards into a table with one entry per level, in the order the use case
// gives them, followed by the player's current stars. A screen can compare the two: with 500 stars
// held, an entry costing 450 is within reach and one costing 600 is not.
Data::Shared<Card::StrengtheningInfoData> ConvertToStrengtheningInfo(
    const MyCardCase::CalculateStrengthenUseCaseOutput& output) {
    Data::List<Card::StrengtheningInfoData::ParameterData> parameters;
    parameters.reserve(output.CardInfos().size());
    for (const auto& info : output.CardInfos()) {
        const auto& card = Held(info.ICard(), "card at a level");
        // A card may have no special skill, in which case its power is shown as 0 percent. Percent
        // is used here, whereas the card view's effectValue takes the raw Value, so the two
        // numbers are not interchangeable.
        const auto& special = card.SpecialSkill();
        parameters.push_back(std::make_shared<const Card::StrengtheningInfoData::ParameterData>(
            card.Level().Value(), special ? special->Power().Percent() : 0.0F, Stars(info.IFightStar())));
    }
    return std::make_shared<const Card::StrengtheningInfoData>(std::move(parameters),
                                                               Stars(output.IFightStar()));
}

// CCard is the master card and may be null, while ICard is the owned card after the level-up. A
// missing star balance is answered as 0, because the level-up has been made and the result must
// still reach the screen.
Data::Shared<Card::StrengtheningResultData> ConvertToStrengtheningResult(
    const MyCardCase::StrengthenUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const auto& info = output.StrengthenCardInfo();
    Changed changed = ConvertChanged(info.CCard().get(), info.ICard(), resource, &CardVoice::LevelUpVoice);
    return std::make_shared<const Card::StrengtheningResultData>(
        std::move(changed.card), std::move(changed.detail), std::move(changed.voice),
        output.IFightStar() ? output.IFightStar()->Quantity().Value() : 0);
}

// Mixes two states of one card: the level cap comes from the card after the limit break, the
// remaining count from the card before it. Swapping them would show the old cap.
Data::Shared<Card::LimitBreakInfoData> ConvertToLimitBreakInfo(
    const MyCardCase::CalculateLimitbreakUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const auto images = ResourceRows::All<ItemImage>(resource);
    const auto& item = Held(output.Item(), "required item");
    // Two quantities travel side by side. With 3 items needed and 5 held, the item view carries 5
    // as its quantity and the last argument is 3, because the domain item's own Quantity is the
    // requirement.
    return std::make_shared<const Card::LimitBreakInfoData>(
        Held(output.After(), "card after the limit break").MaxLevel().Value(),
        Card::LimitBreakExt::GetRemainCount(Held(output.Before(), "card").LimitBreakStatus()),
        Material(item, output.HasItemQunatity().Value(), images), item.Quantity().Value());
}

// Adds to the common growth result the names of the episodes reported by the use case, unwrapped
// to plain strings in their given order. With no episodes the list is empty.
Data::Shared<Card::LimitBreakResultData> ConvertToLimitBreakResult(
    const MyCardCase::LimitbreakUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const auto& info = output.MyCardInfo();
    Changed changed = ConvertChanged(info.CCard().get(), info.ICard(), resource, &CardVoice::LimitBreakVoice);
    std::vector<std::string> names;
    names.reserve(output.EpisodeNames().size());
    for (const auto& name : output.EpisodeNames()) {
        names.push_back(name.Value());
    }
    return std::make_shared<const Card::LimitBreakResultData>(
        std::move(changed.card), std::move(changed.detail), std::move(changed.voice), std::move(names));
}

// Gathers the two ways to awaken a card, by material card or by item, and the passive skills the
// card would have afterwards. The material list may be empty and the item may be absent.
Data::Shared<Card::AwakeningInfoData> ConvertToAwakeningInfo(
    const MyCardCase::CalculateAwakeningUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const auto thumbnails = ResourceRows::All<CardThumbnailImage>(resource);
    const auto images = ResourceRows::All<ItemImage>(resource);
    const auto skills = ResourceRows::All<CardSkillImage>(resource);
    // One index serves all material cards. Calling PairOf in the loop would build a new index from
    // the whole table for each card.
    const CardViews::ThumbnailIndex index(thumbnails);
    Data::List<Card::CardData> materials;
    materials.reserve(output.MaterialCards().size());
    for (const auto& material : output.MaterialCards()) {
        materials.push_back(CardViews::Card(material.Card().get(), Held(material.MyCard(), "material card"),
                                            index.Of(material.Card().get())));
    }
    // Stays null, with a required count of 0, when the card has no material item, so the reader
    // must check the pointer before using it.
    Data::Shared<Data::Item::ItemData> item;
    std::int32_t required = 0;
    if (const auto& needed = output.MaterialItem()) {
        // As in the limit break preview, the held count goes into the item view and the domain
        // item's Quantity is the number required.
        item = Material(*needed, output.HasQuantity().Value(), images);
        required = needed->Quantity().Value();
    }
    // The skills are read from the projected card, so the preview shows them as awakening would
    // leave them. Both are required: CardViews::Skill throws on a null passive skill.
    const auto& after = Held(output.After(), "card after awakening");
    return std::make_shared<const Card::AwakeningInfoData>(
        std::move(materials), std::move(item), required,
        CardViews::Skill(after.FirstPassiveSkill().get(), skills),
        CardViews::Skill(after.SecondPassiveSkill().get(), skills));
}

// The two awakening use cases have separate output types with no shared base visible in their use
// here, so their converters reduce them to a master card and an owned card and meet in this
// function. It is the one result that passes on both transparent images.
Data::Shared<Card::AwakeningResultData> AwakeningResult(
    const Domain::Card::ICard* master, const std::shared_ptr<const Domain::MyCard::ICard>& owned,
    Platform::Sqlite::Database& resource) {
    Changed changed = ConvertChanged(master, owned, resource, &CardVoice::AwakeningVoice);
    return std::make_shared<const Card::AwakeningResultData>(
        std::move(changed.card), std::move(changed.detail), std::move(changed.voice),
        std::move(changed.transparentBefore), std::move(changed.transparentAfter));
}

// ICard is the master card in the awakening outputs and IMyCard the owned one. In the level-up and
// limit break outputs, ICard is the owned card.
Data::Shared<Card::AwakeningResultData> ConvertToAwakenedByCard(
    const MyCardCase::AwakeningWithCardUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    return AwakeningResult(output.ICard().get(), output.IMyCard(), resource);
}

Data::Shared<Card::AwakeningResultData> ConvertToAwakenedByItem(
    const MyCardCase::AwakeningWithItemUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    return AwakeningResult(output.ICard().get(), output.IMyCard(), resource);
}

}  // namespace

// Runs without the resource database, because the level table holds numbers and no asset names.
ICardApi::Answer<Card::StrengtheningInfoData> CardApi::GetCardStrengtheningInfoData(std::int64_t cardUid) {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<MyCardCase::CalculateStrengthenUseCase>(
                MyCardRepository::Instance(), FightStarRepository::Instance(), PlayerRepository::Instance());
        },
        *MyCardCase::CalculateStrengthenProtocol::Create(cardUid), &ConvertToStrengtheningInfo);
}

// Changes the card, so the output goes through ConvertChanged and its lenient lookups. The preview
// above does not.
ICardApi::Answer<Card::StrengtheningResultData> CardApi::Strengthening(std::int64_t cardUid,
                                                                       std::int32_t level) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<MyCardCase::StrengthenUseCase>(
                MyCardRepository::Instance(), CardRepository::Instance(), FighterRepository::Instance());
        },
        MyCardCase::StrengthenProtocol(cardUid, level), &ConvertToStrengtheningResult);
}

// Reads the possession items for the held count, which the use case returns beside the required
// item.
ICardApi::Answer<Card::LimitBreakInfoData> CardApi::GetCardLimitBreakInfoData(std::int64_t cardUid) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<MyCardCase::CalculateLimitbreakUseCase>(
                MyCardRepository::Instance(), PossessionItemRepository::Instance());
        },
        *MyCardCase::CalculateLimitbreakProtocol::Create(cardUid), &ConvertToLimitBreakInfo);
}

// Shares its repositories with Strengthening but has its own voice column and result type, chosen
// in the converter.
ICardApi::Answer<Card::LimitBreakResultData> CardApi::LimitBreak(std::int64_t cardUid) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<MyCardCase::LimitbreakUseCase>(
                MyCardRepository::Instance(), CardRepository::Instance(), FighterRepository::Instance());
        },
        MyCardCase::LimitbreakProtocol(cardUid), &ConvertToLimitBreakResult);
}

// Needs both card repositories, since the material cards are shown as full card views built from
// master and owned data, plus the possession items for the held count.
ICardApi::Answer<Card::AwakeningInfoData> CardApi::GetCardAwakeningInfoData(std::int64_t cardUid) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<MyCardCase::CalculateAwakeningUseCase>(
                MyCardRepository::Instance(), CardRepository::Instance(),
                PossessionItemRepository::Instance());
        },
        *MyCardCase::CalculateAwakeningProtocol::Create(cardUid), &ConvertToAwakeningInfo);
}

// Both ids name owned cards and have the same type, so the compiler cannot catch a swap: the card
// to awaken comes first, the material second.
ICardApi::Answer<Card::AwakeningResultData> CardApi::AwakeningByCard(std::int64_t cardUid,
                                                                     std::int64_t materialCardUid) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<MyCardCase::AwakeningWithCardUseCase>(
                MyCardRepository::Instance(), CardRepository::Instance(), FighterRepository::Instance());
        },
        MyCardCase::AwakeningWithCardProtocol(cardUid, materialCardUid), &ConvertToAwakenedByCard);
}

// Differs from AwakeningByCard in taking an item id and in needing the possession item repository.
// Both end in the same result type, so a screen can treat the two outcomes alike.
ICardApi::Answer<Card::AwakeningResultData> CardApi::AwakeningByItem(std::int64_t cardUid,
                                                                     std::int32_t itemId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<MyCardCase::AwakeningWithItemUseCase>(
                MyCardRepository::Instance(), CardRepository::Instance(),
                PossessionItemRepository::Instance(), FighterRepository::Instance());
        },
        MyCardCase::AwakeningWithItemProtocol(cardUid, itemId), &ConvertToAwakenedByItem);
}

}  // namespace VRDA::Infrastructure::Api
