/*
 * Builds the card, skill and detail view data shared by the card facade's reads and its growth
 * operations. A card's resource code leads to a pair of thumbnail rows, one per awakening stage,
 * and the builders copy asset names out of that pair. The rows stay with the caller: pairs and
 * indexes hold pointers into them, so the row vector must outlive both. The Missing mode decides
 * whether an absent row or master card throws or leaves names empty, and it has to be passed along
 * the whole chain to take effect.
 */
#include "infrastructure/api/CardViews.h"

#include <memory>
#include <utility>

#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/data/card/CardExt.h"
#include "infrastructure/data/card/EventSpEffectExt.h"
#include "infrastructure/data/card/IPassiveSkillExt.h"
#include "infrastructure/data/card/SpSkillData.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Api {
namespace {

using DB::Resource::CardThumbnailImage;
namespace Card = Data::Card;

// Lets a builder copy a column without testing the row first: a null row gives an empty name.
// Under Missing::Fault such gaps have been rejected before this point.
std::string Name(const CardThumbnailImage* row, std::string CardThumbnailImage::*column) {
    return row ? row->*column : std::string();
}

// Both stages must exist, even for a card that is not awakened, because the views show both icons.
// Stage 0 is checked first: a code with no rows is reported as awakening 0, and a code with just
// its stage 0 row as awakening 1.
void Require(const CardViews::Pair& pair, const std::string& code) {
    if (!pair.before) {
        throw Platform::InvalidOperationException(
            ResourceRows::Missing("CardThumbnailImage", "resource_code " + code + " awakening 0"));
    }
    if (!pair.after) {
        throw Platform::InvalidOperationException(
            ResourceRows::Missing("CardThumbnailImage", "resource_code " + code + " awakening 1"));
    }
}

Data::List<Card::SpecialEffectData> Effects(const std::vector<Domain::Card::EventSpecialEffect>& effects) {
    Data::List<Card::SpecialEffectData> list;
    list.reserve(effects.size());
    for (const auto& effect : effects) {
        list.push_back(Card::EventSpecialEffectExt::Convert(effect));
    }
    return list;
}

// A card without a special skill gets an object with empty name and body instead of a null
// pointer, so the detail view can read it without a check.
Data::Shared<Card::SpecialSkillData> Special(const std::shared_ptr<const Domain::Card::SpecialSkill>& skill) {
    if (!skill) {
        return std::make_shared<const Card::SpecialSkillData>(std::string(), std::string());
    }
    return std::make_shared<const Card::SpecialSkillData>(skill->Name().Value(), skill->Body().Value());
}

// The meeting point of both Detail overloads, which differ in where the level cap, skills and
// effects come from. The four asset names are passed by position as before and after thumbnail,
// then before and after still image.
Data::Shared<Card::DetailData> Build(std::string crownName, std::int32_t maxLevel,
                                     Data::Shared<Card::SkillData> first,
                                     Data::Shared<Card::SkillData> second,
                                     Data::Shared<Card::SpecialSkillData> special,
                                     Data::List<Card::SpecialEffectData> effects,
                                     const CardViews::Pair& pair) {
    return std::make_shared<const Card::DetailData>(std::move(crownName), maxLevel, std::move(first),
                                                    std::move(second), std::move(special), std::move(effects),
                                                    Name(pair.before, &CardThumbnailImage::Thumbnail),
                                                    Name(pair.after, &CardThumbnailImage::Thumbnail),
                                                    Name(pair.before, &CardThumbnailImage::SsrStillImage),
                                                    Name(pair.after, &CardThumbnailImage::SsrStillImage));
}

}  // namespace

// Groups the rows by resource code in one pass. The first row of a stage wins: for stages 0, 0, 1
// the second 0 is ignored. A stage other than 0 or 1 fills neither side, though its code still
// gets an entry with an empty pair. Addresses of the rows are stored, so growing or freeing the
// vector would leave the index dangling.
CardViews::ThumbnailIndex::ThumbnailIndex(const Thumbnails& rows) {
    for (const auto& row : rows) {
        Pair& pair = m_pairs[row.ResourceCode];
        if (row.Awakening == 0 && !pair.before) {
            pair.before = &row;
        } else if (row.Awakening == 1 && !pair.after) {
            pair.after = &row;
        }
    }
}

// A null card and a card without rows are treated alike: both throw under Fault and both give null
// pointers otherwise. Callers using another mode must therefore check each side of the pair.
CardViews::Pair CardViews::ThumbnailIndex::Of(const Domain::Card::ICard* card, Missing missing) const {
    if (!card) {
        if (missing == Missing::Fault) {
            throw Platform::InvalidOperationException("a card without its master card");
        }
        return {};
    }
    const std::string& code = card->ResourceCode().Value();
    const auto found = m_pairs.find(code);
    // An unknown code becomes an empty pair, so Require reports it the same way as a code whose
    // rows are incomplete.
    const Pair pair = found == m_pairs.end() ? Pair{} : found->second;
    if (missing == Missing::Fault) {
        Require(pair, code);
    }
    return pair;
}

// Meant for a single card, since it indexes the whole table for one lookup. The temporary index
// may go away, because the returned pair points into the rows and not into the index.
CardViews::Pair CardViews::PairOf(const Domain::Card::ICard* card, const Thumbnails& rows, Missing missing) {
    return ThumbnailIndex(rows).Of(card, missing);
}

// Joins what the player owns with what the master data defines. With no master card, the id still
// comes from the owned card's CardId, the fighter id becomes 0, and category, rarity and attribute
// become None.
Data::Shared<Card::CardData> CardViews::Card(const Domain::Card::ICard* master,
                                             const Domain::MyCard::ICard& owned, const Pair& pair) {
    const auto& special = owned.SpecialSkill();
    // Designated initializers must follow the declaration order of Fields, so a new field goes at
    // the matching place in both.
    return std::make_shared<const Card::CardData>(Card::CardData::Fields{
        .id = master ? master->Id().Value() : owned.CardId().Value(),
        .uid = owned.Id().Value(),
        .fighterId = master ? master->FighterId().Value() : 0,
        .cardCategory = master ? Card::CardExt::Convert(master->Category()) : Card::CardData::Category::None,
        .rarityType = master ? Card::CardExt::Convert(master->Rarity()) : Card::CardData::Rarity::None,
        .level = owned.Level().Value(),
        .limitBreakCount = Card::CardExt::Convert(owned.LimitBreakStatus()),
        .awakeningCount = Card::CardExt::Convert(owned.AwakeningStatus()),
        .attributeType =
            master ? Card::CardExt::Convert(master->Attribute()) : Card::CardData::Attribute::None,
        .effectValue = special ? special->Power().Value() : 0,
        .timeStamp = owned.AcquisitionAt().Value(),
        .isSpecial = owned.HasSpecialEffect(),
        .isLock = owned.IsLocked(),
        .isEntry = owned.IsEntry(),
        .isFavorite = owned.IsFavorite(),
        .awakeningBeforeIconResourceId = Name(pair.before, &CardThumbnailImage::Icon),
        .awakeningAfterIconResourceId = Name(pair.after, &CardThumbnailImage::Icon),
    });
}

// The mode covers the image row alone: a null skill throws in either mode, because there would be
// nothing to convert.
Data::Shared<Card::SkillData> CardViews::Skill(const Domain::Card::IPassiveSkill* skill,
                                               const SkillImages& skillImages, Missing missing) {
    if (!skill) {
        throw Platform::InvalidOperationException("a card without its passive skill");
    }
    const std::string& code = skill->ResourceCode().Value();
    const auto* image =
        ResourceRows::FirstOrNull(skillImages, [&](const auto& row) { return row.ResourceCode == code; });
    if (!image && missing == Missing::Fault) {
        throw Platform::InvalidOperationException(
            ResourceRows::Missing("CardSkillImage", "resource_code " + code));
    }
    // The image pointer can be null here when the mode is not Fault, and it is passed on as such
    // to the conversion.
    return Card::IPassiveSkillExt::Convert(*skill, image);
}

// The level cap comes from the owned card, so it reflects that card's own limit breaks. The master
// card supplies just the name, which is why its absence can be tolerated.
Data::Shared<Card::DetailData> CardViews::Detail(const Domain::Card::ICard* master,
                                                 const Domain::MyCard::ICard& owned, const Pair& pair,
                                                 const SkillImages& skillImages, Missing missing) {
    if (!master && missing == Missing::Fault) {
        throw Platform::InvalidOperationException("a card without its master card");
    }
    return Build(master ? master->Name().Value() : std::string(), owned.MaxLevel().Value(),
                 Skill(owned.FirstPassiveSkill().get(), skillImages, missing),
                 Skill(owned.SecondPassiveSkill().get(), skillImages, missing), Special(owned.SpecialSkill()),
                 Effects(owned.EventSpecialEffects()), pair);
}

// There is no owned card to fall back on, so the master card is a reference and no mode can be
// chosen. The skill lookups run in their default mode.
Data::Shared<Card::DetailData> CardViews::Detail(const Domain::Card::ICard& master, const Pair& pair,
                                                 const SkillImages& skillImages) {
    return Build(master.Name().Value(), master.MaxLevel().Value(),
                 Skill(master.FirstPassiveSkill().get(), skillImages),
                 Skill(master.SecondPassiveSkill().get(), skillImages), Special(master.SpecialSkill()),
                 Effects(master.EventSpecialEffects()), pair);
}

}  // namespace VRDA::Infrastructure::Api
