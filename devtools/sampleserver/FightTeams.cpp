/*
 * Builds the fighters a battle team brings into a fight by joining the player's team slots and
 * owned cards with the master tables, and credits the same fighters once the fight is over. Raise
 * goes through Allies, so a finish meets the same team checks as a start, and SupportRate sums
 * over what SupportCards selects. Nothing is cached here: each call reads the tables and the
 * player's tallies again, so a rank follows the experience counted so far.
 */
#include "devtools/sampleserver/FightTeams.h"

#include <algorithm>
#include <set>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/Tallies.h"
#include "devtools/sampleserver/Teams.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/CardSpSkill.h"
#include "infrastructure/db/master/FighterAttack.h"
#include "infrastructure/db/master/FighterRank.h"
#include "infrastructure/db/master/FighterStatus.h"
#include "infrastructure/db/master/SupportSkill.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Master = Infrastructure::DB::Master;

// The special skill's power, in tenths, of an ally whose card has no rank data of its own.
constexpr std::int32_t SPECIAL_SKILL_POWER = 15;

// The rank whose experience range holds exp, as the client's fighter shows it; the first rank
// below every row.
std::int32_t RankOf(const std::vector<Master::FighterRank>& ranks, std::int64_t exp) {
    // The highest rank reached wins, so the rows may come in any order. With rows starting at 0,
    // 100 and 300 for ranks 1, 2 and 3, an exp of 150 passes the first two and gives 2.
    std::int32_t rank = 1;
    for (const auto& row : ranks) {
        if (row.MinExp <= exp) {
            rank = std::max(rank, row.Rank);
        }
    }
    return rank;
}

}  // namespace

std::vector<FightTeams::Ally> FightTeams::Allies(Call& call, std::int32_t teamNumber) {
    // Team numbers count from 1, and both ends of the range are valid.
    if (teamNumber < 1 || teamNumber > Teams::COUNT) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "no team " + std::to_string(teamNumber));
    }
    auto& db = *call.world.Master();
    const auto cards = Master::Card::Map().ReadAll(db);
    const auto statuses = Master::FighterStatus::Map().ReadAll(db);
    const auto attacks = Master::FighterAttack::Map().ReadAll(db);
    const auto specials = Master::CardSpecialSkill::Map().ReadAll(db);
    const auto ranks = Master::FighterRank::Map().ReadAll(db);
    const std::string& userId = call.Signed().userId;
    std::vector<Ally> allies;
    for (const TeamSlot& slot : Teams::Slots(call, Teams::BATTLE, teamNumber)) {
        // An empty slot, a serial the player does not own and a card without a master row are all
        // skipped here; the size check after the loop then turns the gap into a refusal.
        const auto owned = slot.cardSerial ? call.store.FindCard(userId, *slot.cardSerial) : std::nullopt;
        if (!owned) {
            continue;
        }
        const auto card = std::find_if(cards.begin(), cards.end(),
                                       [&](const Master::Card& row) { return row.CardId == owned->cardId; });
        if (card == cards.end()) {
            continue;
        }
        Ally ally;
        ally.fighterId = card->FighterId;
        ally.attribute = card->Attribute;
        ally.cardId = card->CardId;
        // A graphic chosen for the slot takes precedence over the card's own.
        ally.cardGraphic = slot.graphic.value_or(owned->graphic);
        ally.awakening = owned->awakening;
        ally.rank = RankOf(ranks, Tallies::Total(call, Tallies::FighterExp(card->FighterId)));
        // The rank has to be set before this search. Without a row for that fighter and rank, hp,
        // atk and agi stay 0.
        for (const auto& status : statuses) {
            if (status.FighterId == card->FighterId && status.Rank == ally.rank) {
                ally.hp = status.Hp;
                ally.atk = status.Atk;
                ally.agi = status.Agi;
            }
        }
        for (const auto& attack : attacks) {
            if (attack.FighterId == card->FighterId) {
                // The values are matched to Attack's fields by position and all have one type, so
                // reordering that struct would mix them up without an error.
                ally.attacks.push_back(
                    {attack.AttackId, attack.EffectArea, attack.EffectValue, attack.Ratio});
            }
        }
        // Defaults for a card without a special skill row. A matching row replaces the id and the
        // area, while the value stays as set here.
        ally.specialSkillId = 1;
        ally.specialSkillArea = 1;
        ally.specialSkillValue = SPECIAL_SKILL_POWER;
        for (const auto& special : specials) {
            if (special.CardId == card->CardId) {
                ally.specialSkillId = special.SpecialSkillId;
                ally.specialSkillArea = special.EffectArea;
            }
        }
        allies.push_back(std::move(ally));
    }
    if (allies.size() < Teams::SIZE) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the team needs three fighters");
    }
    return allies;
}

std::vector<OwnedCard> FightTeams::SupportCards(Call& call, std::int32_t teamNumber) {
    const auto masters = Master::Card::Map().ReadAll(*call.world.Master());
    std::set<std::int32_t> fighters;
    std::set<std::int64_t> placed;
    for (const TeamSlot& slot : Teams::Slots(call, Teams::BATTLE, teamNumber)) {
        // Fighters and serials are gathered separately: the first decide whose cards support, the
        // second which copies are already in use. Serials are compared rather than card ids, so a
        // second copy of a placed card still counts as support.
        if (slot.fighterId) {
            fighters.insert(*slot.fighterId);
        }
        if (slot.cardSerial) {
            placed.insert(*slot.cardSerial);
        }
    }
    std::vector<OwnedCard> support;
    for (const OwnedCard& card : call.store.Cards(call.Signed().userId)) {
        const auto master = std::find_if(masters.begin(), masters.end(),
                                         [&](const Master::Card& row) { return row.CardId == card.cardId; });
        if (master != masters.end() && fighters.count(master->FighterId) != 0 &&
            placed.count(card.serial) == 0) {
            support.push_back(card);
        }
    }
    return support;
}

std::int32_t FightTeams::SupportRate(Call& call, std::int32_t teamNumber) {
    auto& db = *call.world.Master();
    const auto masters = Master::Card::Map().ReadAll(db);
    const auto skills = Master::SupportSkill::Map().ReadAll(db);
    std::int32_t rate = 0;
    for (const OwnedCard& card : SupportCards(call, teamNumber)) {
        const auto master = std::find_if(masters.begin(), masters.end(),
                                         [&](const Master::Card& row) { return row.CardId == card.cardId; });
        for (const auto& skill : skills) {
            if (master != masters.end() && skill.Rarity == master->Rarity &&
                skill.Awakening == card.awakening) {
                // Every matching card adds its share, duplicates included: two cards worth 50 and
                // one worth 30 give 130 thousandths, or 13 per cent.
                rate += skill.EffectRatio;
            }
        }
    }
    return rate;
}

std::vector<FightTeams::Favorite> FightTeams::Raise(Call& call, std::int32_t teamNumber, std::int32_t exp,
                                                    std::int32_t favorite) {
    std::vector<Favorite> raised;
    // Allies throws for an incomplete team before the first tally is touched, so a refused finish
    // credits nobody.
    for (const Ally& ally : Allies(call, teamNumber)) {
        // Has to be read before the counting below. A fighter at 120 who gains 30 is reported as
        // 120 before and 150 after.
        const auto expBefore = Tallies::Total(call, Tallies::FighterExp(ally.fighterId));
        Tallies::Count(call, Tallies::Favorite(ally.fighterId), favorite);
        Tallies::Count(call, Tallies::FighterExp(ally.fighterId), exp);
        raised.push_back(
            {ally.fighterId,
             static_cast<std::int32_t>(Tallies::Total(call, Tallies::Favorite(ally.fighterId))),
             static_cast<std::int32_t>(expBefore),
             static_cast<std::int32_t>(Tallies::Total(call, Tallies::FighterExp(ally.fighterId)))});
    }
    return raised;
}

}  // namespace VRDA::DevTools::SampleServer
