/*
 * Builds domain cards from a catalogue Card whose joined rows are already filled in. One path
 * makes the catalogue card at a chosen awakening stage, the other an owned copy from the server's
 * row. Both first demand the two skill slots and the special skill, then pick the passive skills,
 * the strength row and the level cap, and hand the result to a factory. They share the small
 * converters in the unnamed namespace, and no state is kept between calls.
 */
#include "infrastructure/db/master/CardExt.h"

#include <string>

#include "domain/card/CardFactory.h"
#include "domain/card/passiveskill/PassiveSkill.h"
#include "domain/mycard/MyCardFactory.h"
#include "domain/system/Datetime.h"
#include "infrastructure/db/master/CardRank.h"
#include "infrastructure/db/master/CardRankLimit.h"
#include "infrastructure/db/master/CardSkill.h"
#include "infrastructure/db/master/CardSpSkill.h"
#include "infrastructure/db/master/CardSpSkillEffect.h"
#include "infrastructure/db/master/Event.h"
#include "infrastructure/db/master/EventSpEffect.h"
#include "infrastructure/db/master/PassiveSkill.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Seq.h"
#include "platform/core/Text.h"

namespace VRDA::Infrastructure::DB::Master {
namespace {

namespace Seq = Platform::Seq;
namespace DomainCard = Domain::Card;
namespace PassiveSkillValues = Domain::Card::PassiveSkill;

// The lowest card level: the special skill's strength of a card as drawn.
constexpr std::int32_t LEVEL_MIN = 1;

// Turns an absent joined row into an exception that names the card and the part, instead of a null
// dereference later. The reference points into the row held by the card, so it must not outlive
// that row.
template <class T>
const T& Require(const std::shared_ptr<const T>& row, const Card& card, const char* what) {
    if (!row) {
        throw Platform::InvalidOperationException("card " + std::to_string(card.CardId) + " has no " + what);
    }
    return *row;
}

// The effect's value in tenths, as the skill text shows it: 155 reads "15.5", 150 "15". The
// power's own percent, so that the level-up preview writes the same figure.
std::string SpecialSkillText(const CardSpecialSkill& skill, const CardSpecialSkillEffect& effect) {
    const float strength = DomainCard::SpecialSkillPower(effect.EffectValue).Percent();
    return Platform::Text::Replace(skill.DisplaySpecialSkillText(), CardExt::CardBodyString,
                                   Platform::Text::Format::ToString(strength));
}

// The effect comes from the passive-skill row, but the resource code comes from the slot. The
// casts take the stored numbers as they are, so the enum values have to match the numbers in the
// table.
std::shared_ptr<const DomainCard::IPassiveSkill> ConvertPassiveSkill(const PassiveSkill& passive,
                                                                     const CardSkill& slot) {
    return PassiveSkillValues::Create(
        PassiveSkillValues::Level(passive.SkillLevel), PassiveSkillValues::Body(passive.DisplaySkillText()),
        PassiveSkillValues::EffectValue(passive.EffectValue),
        static_cast<PassiveSkillValues::Target>(passive.Target),
        static_cast<PassiveSkillValues::Scope>(passive.EffectArea),
        static_cast<PassiveSkillValues::ProcessPattern>(passive.EffectProcessPattern), passive.IsActive == 1,
        Domain::ResourceCode(slot.ResourceCode));
}

// The text and the power are both made from the same effect row, so the figure the player reads is
// the one the power carries.
std::shared_ptr<const DomainCard::SpecialSkill> ConvertSpecialSkill(const CardSpecialSkill& skill,
                                                                    const CardSpecialSkillEffect& effect) {
    return std::make_shared<const DomainCard::SpecialSkill>(
        DomainCard::SpecialSkillId(skill.SpecialSkillId),
        DomainCard::SpecialSkillName(skill.DisplaySpecialSkillName()),
        DomainCard::SpecialSkillBody(SpecialSkillText(skill, effect)),
        static_cast<DomainCard::SpecialSkillScope>(skill.EffectArea),
        DomainCard::SpecialSkillPower(effect.EffectValue));
}

using EventPair = std::pair<std::shared_ptr<const Event>, std::shared_ptr<const EventSpecialEffect>>;

// ConvertEventEffect follows both pointers without checking them, so each pair passes through here
// first. The same pair is handed back so that the check can sit inside an expression.
const EventPair& RequirePair(const EventPair& pair, const Card& card) {
    if (!pair.first || !pair.second) {
        throw Platform::InvalidOperationException("card " + std::to_string(card.CardId) +
                                                  " has a broken event effect");
    }
    return pair;
}

// Expects a pair already accepted by RequirePair. The end time comes from the event, the name and
// description from the effect.
DomainCard::EventSpecialEffect ConvertEventEffect(const EventPair& pair) {
    const auto& [event, effect] = pair;
    return DomainCard::EventSpecialEffect(
        DomainCard::EffectName(effect->SpecialEffectCaption),
        DomainCard::EffectDescript(effect->DisplaySpecialEffectDescription()),
        DomainCard::EventEndAt(event->EndAt));
}

// The passive-skill row of a slot at an awakening stage.
const PassiveSkill& PassiveAt(const CardSkill& slot, std::int32_t awakening) {
    // Matches on the awakening stage alone, so it relies on the slot's list holding one row per
    // stage.
    return *Seq::First(slot.PassiveSkills, [&](const auto& p) { return p->Awakening == awakening; });
}

}  // namespace

// The lookups form a chain: limit-break stage to cap row, cap row to level, level to strength row.
// If the stage 2 row has MaxRank 70, the maximum variant takes the strength at level 70; otherwise
// the stage 0 row gives only the cap and the strength is read at level 1.
std::shared_ptr<const DomainCard::ICard> CardExt::Convert(const Card& card, std::int32_t awakening,
                                                          bool isSpecialSkillEffectMax) {
    const CardSkill& slot1 = Require(card.CardSkill1, card, "first skill slot");
    const CardSkill& slot2 = Require(card.CardSkill2, card, "second skill slot");
    const CardSpecialSkill& specialSkill = Require(card.CardSpecialSkill, card, "special skill");

    // Stage 2 is the last limit break and stage 0 is none; the card's rarity must have a row for
    // the stage chosen.
    const std::int32_t limitBreak = isSpecialSkillEffectMax ? 2 : 0;
    const auto& rankLimit =
        *Seq::First(card.CardRankLimits, [&](const auto& l) { return l->LimitBreak == limitBreak; });
    const std::int32_t rankNumber = isSpecialSkillEffectMax ? rankLimit.MaxRank : LEVEL_MIN;
    const auto& rank = *Seq::First(card.CardRanks, [&](const auto& r) { return r->Rank == rankNumber; });
    const auto& effect =
        *Seq::First(rank.CardSpecialSkillEffects, [&](const auto& e) { return e->CardId == card.CardId; });

    auto passive1 = ConvertPassiveSkill(PassiveAt(slot1, awakening), slot1);
    auto passive2 = ConvertPassiveSkill(PassiveAt(slot2, awakening), slot2);

    std::vector<DomainCard::EventSpecialEffect> eventEffects;
    for (const auto& pair : card.EventAndEventSpecialEffects) {
        // The pair is checked before its stage is compared, so a broken pair throws even if its
        // effect would not have been listed. The comparison is with 0, not with the awakening
        // argument.
        if (RequirePair(pair, card).second->Awakening == 0) {
            eventEffects.push_back(ConvertEventEffect(pair));
        }
    }

    // Designated initializers must follow the order in which the target type declares its members,
    // so a new entry has to go in at the matching place.
    return DomainCard::CardFactory::Create({
        .id = DomainCard::CardId(card.CardId),
        .fighterId = Domain::Fighter::FighterId(card.FighterId),
        .attribute = DomainCard::Attribute::CreateBy(card.Attribute),
        .rarity = DomainCard::Rarity::CreateBy(card.Rarity),
        .name = DomainCard::Name(card.CardName),
        .maxLevel = DomainCard::Level(rankLimit.MaxRank),
        .passiveSkill1 = std::move(passive1),
        .passiveSkill2 = std::move(passive2),
        .specialSkill = ConvertSpecialSkill(specialSkill, effect),
        .eventSpecialEffects = std::move(eventEffects),
        .category = static_cast<DomainCard::Category>(card.CardCategory),
        .gachaSerif = DomainCard::GachaSerif(card.DisplayDrawCardMessage()),
        .resourceCode = Domain::ResourceCode(card.ResourceCode),
    });
}

// Level, awakening and limit break all come from the server's row, while names, texts and
// strengths come from the catalogue. Each of the three must have matching catalogue rows, or the
// conversion throws.
std::shared_ptr<const Domain::MyCard::ICard> CardExt::Convert(const Card& card,
                                                              const OwnedCardRow& responseCard, bool isEntry,
                                                              bool isFavorite, bool hasSold) {
    namespace MyCard = Domain::MyCard;
    const CardSkill& slot1 = Require(card.CardSkill1, card, "first skill slot");
    const CardSkill& slot2 = Require(card.CardSkill2, card, "second skill slot");
    const CardSpecialSkill& specialSkill = Require(card.CardSpecialSkill, card, "special skill");

    // Narrows to the owned awakening stage first, then to the slot number. The returned reference
    // stays good after atStage is gone, because the slot's own list still holds the row.
    const auto passiveOf = [&](const CardSkill& slot, std::int32_t num) -> const PassiveSkill& {
        const auto atStage = Seq::Where(
            slot.PassiveSkills, [&](const auto& p) { return p->Awakening == responseCard.Awakening; });
        return *Seq::First(atStage, [&](const auto& p) { return p->Num == num; });
    };
    auto passive1 = ConvertPassiveSkill(passiveOf(slot1, 1), slot1);
    auto passive2 = ConvertPassiveSkill(passiveOf(slot2, 2), slot2);

    // Stays null until a strength row for the owned level is found. A rank entry of that level
    // without an effect for this card does not end the search; the loop goes on to the next entry.
    const CardSpecialSkillEffect* effect = nullptr;
    for (const auto& rank : card.CardRanks) {
        if (rank->Rank != responseCard.Rank) {
            continue;
        }
        effect = Seq::FirstOrDefault(
            rank->CardSpecialSkillEffects,
            [&](const auto& e) { return e->CardId == card.CardId && e->Rank == responseCard.Rank; }, nullptr);
        if (effect) {
            break;
        }
    }
    // A level with no strength row is an error rather than a special skill of zero strength; the
    // dereference of effect further down depends on this check.
    if (!effect) {
        throw Platform::InvalidOperationException("Sequence contains no matching element");
    }

    // The cap follows the copy's own limit-break stage: a copy at stage 1 takes the stage 1 row,
    // whatever its level.
    const auto& rankLimit = *Seq::First(
        card.CardRankLimits, [&](const auto& l) { return l->LimitBreak == responseCard.LimitBreak; });

    // The id is that of the single owned copy and baseCardId that of the catalogue card, so two
    // copies of one card differ in id and share baseCardId.
    return MyCard::MyCardFactory::Create({
        .id = MyCard::CardId(responseCard.CardUid),
        .baseCardId = DomainCard::CardId(card.CardId),
        .level = MyCard::Level(responseCard.Rank),
        .maxLevel = MyCard::Level(rankLimit.MaxRank),
        .limitBreakState = static_cast<MyCard::LimitBreakState>(responseCard.LimitBreak),
        .awakeningState = MyCard::Awakening::CreateBy(responseCard.Awakening),
        .firstPassiveSkill = std::move(passive1),
        .secondPassiveSkill = std::move(passive2),
        .specialSkill = ConvertSpecialSkill(specialSkill, *effect),
        .eventSpecialEffects =
            OwnedEventSpecialEffects(card, responseCard.Awakening, Domain::System::Datetime::Now()),
        .isLocked = responseCard.IsLock == 1,
        .isEntry = isEntry,
        .isFavorite = isFavorite,
        .hasSold = hasSold,
        .imageDisplayState = static_cast<MyCard::ImageDisplayState>(responseCard.CardGraphic),
        .acquisitionAt = MyCard::AcquisitionAt(responseCard.CreateAt),
        .resourceCode = Domain::ResourceCode(card.ResourceCode),
    });
}

// Both ends of the period count: an event from 10:00 to 12:00 is still listed at exactly 12:00 and
// gone a second later. The effect's stage must equal the card's, so effects of lower stages do not
// carry over. With no match the list is empty.
std::vector<DomainCard::EventSpecialEffect> CardExt::OwnedEventSpecialEffects(const Card& card,
                                                                              std::int32_t awakening,
                                                                              ::Platform::DateTime now) {
    std::vector<DomainCard::EventSpecialEffect> effects;
    for (const auto& pair : card.EventAndEventSpecialEffects) {
        const auto& [event, effect] = RequirePair(pair, card);
        if (event->StartAt <= now && now <= event->EndAt && effect->Awakening == awakening) {
            effects.push_back(ConvertEventEffect(pair));
        }
    }
    return effects;
}

}  // namespace VRDA::Infrastructure::DB::Master
