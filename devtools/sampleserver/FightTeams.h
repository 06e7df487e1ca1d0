#pragma once

#include <cstdint>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleWorld.h"

namespace VRDA::DevTools::SampleServer {

struct Call;

// The allies a fight or an intruder fight starts with: the fighters of the player's stored battle
// team, in slot order, each with the card of its slot, its status and attacks at the rank its
// experience reaches and the card's special skill, and the rate the team's support cards add to
// all three. Both start replies carry them in records of the same shape.
class FightTeams {
public:
    struct Attack {
        std::int32_t id = 0;
        std::int32_t area = 0;
        std::int32_t value = 0;
        std::int32_t ratio = 0;
    };
    struct Ally {
        std::int32_t fighterId = 0;
        std::int32_t rank = 1;
        std::int32_t attribute = 0;
        std::int32_t cardId = 0;
        std::int32_t cardGraphic = 0;
        std::int32_t awakening = 0;
        std::int32_t hp = 0;
        std::int32_t atk = 0;
        std::int32_t agi = 0;
        std::vector<Attack> attacks;
        std::int32_t specialSkillId = 0;
        std::int32_t specialSkillArea = 0;
        std::int32_t specialSkillValue = 0;
    };

    // The battle team of that number; a team without three fighters is a bad request.
    static std::vector<Ally> Allies(Call& call, std::int32_t teamNumber);

    // The support cards of the battle team of that number: the player's other cards of the team's
    // fighters, in the order they were obtained.
    static std::vector<OwnedCard> SupportCards(Call& call, std::int32_t teamNumber);
    // What those cards add to each ally's HP, attack and agility, in thousandths: the sum of the
    // support skill of each card's rarity and awakening, the same sum the support dialog shows in
    // per cent.
    static std::int32_t SupportRate(Call& call, std::int32_t teamNumber);

    template <class Record>
    static Record As(const Ally& ally) {
        Record record;
        record.FighterId = ally.fighterId;
        record.Rank = ally.rank;
        record.Attribute = ally.attribute;
        record.CardId = ally.cardId;
        record.CardGraphic = ally.cardGraphic;
        record.Awakening = ally.awakening;
        record.Hp = ally.hp;
        record.Atk = ally.atk;
        record.Agi = ally.agi;
        record.Attack.emplace();
        for (const Attack& attack : ally.attacks) {
            typename decltype(record.Attack)::value_type::value_type row;
            row.AttackId = attack.id;
            row.EffectArea = attack.area;
            row.EffectValue = attack.value;
            row.Ratio = attack.ratio;
            row.SupplySp = SPECIAL_GAUGE_SUPPLY;
            record.Attack->push_back(row);
        }
        record.PassiveSkills.emplace();
        record.SpecialSkill.SpecialSkillId = ally.specialSkillId;
        record.SpecialSkill.EffectArea = ally.specialSkillArea;
        record.SpecialSkill.EffectValue = ally.specialSkillValue;
        return record;
    }

    // A finished fight's fighter records, for either finish reply: each ally of the team gains exp and
    // favorite (nothing after a loss), both counted in the player's tallies, and its experience before
    // and after reported.
    template <class Record>
    static std::vector<Record> Rewarded(Call& call, std::int32_t teamNumber, std::int32_t exp,
                                        std::int32_t favorite) {
        std::vector<Record> records;
        for (const Favorite& raised : Raise(call, teamNumber, exp, favorite)) {
            Record fighter;
            fighter.FighterId = raised.fighterId;
            fighter.ExpBefore = raised.expBefore;
            fighter.ExpChange = exp;
            fighter.ExpTotal = raised.exp;
            fighter.FavoriteChange = favorite;
            fighter.FavoriteTotal = raised.total;
            records.push_back(fighter);
        }
        return records;
    }

private:
    struct Favorite {
        std::int32_t fighterId = 0;
        std::int32_t total = 0;
        std::int32_t expBefore = 0;
        std::int32_t exp = 0;
    };
    static std::vector<Favorite> Raise(Call& call, std::int32_t teamNumber, std::int32_t exp,
                                       std::int32_t favorite);
};

}  // namespace VRDA::DevTools::SampleServer
