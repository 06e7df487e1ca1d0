#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "domain/card/Attribute.h"
#include "domain/card/SpSkillScope.h"
#include "domain/story/IEpisode.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::DB {

// Asset names and texts that no resource table holds.
struct ResourceConstants {
    struct Fight {
        // The hit effect of every normal attack in fights, and of the normal and strong attacks of trainings.
        static constexpr const char* FIGHT_COMMON_EFFECT_SPINE = "battle_effect_00000_common";
        // Behind the leaders' exchange before a fight.
        static constexpr const char* FIGHT_PERFORM_BG = "battle_effect_perform";
        static constexpr const char* FIGHT_PASSIVE_SKILL_NAME_1 = "スキル１";
        static constexpr const char* FIGHT_PASSIVE_SKILL_NAME_2 = "スキル２";

        using SeMap = Platform::OrderedMap<std::int32_t, std::string>;
        // The sound effect of each number that an attack animation raises. One map, made once and never
        // changed, shared by every fight and training that plays it.
        static const std::shared_ptr<const SeMap>& EffectSeMap();

        // The animation of an attack's effect: "effect" on one target, "effect_all" on all.
        static std::string FightEffectAnimationName(bool isSingle);
        // The label of an enemy's special-skill range; a scope outside 0 to 2 raises an
        // invalid-operation error.
        static std::string SpecialSkillScopeName(Domain::Card::SpecialSkillScope scope);
        // The background effect of a maximum special attack of this attribute.
        static std::string SpecialSkillBattleEffect(Domain::Card::Attribute::IType attribute);
    };

    struct Gacha {
        static constexpr const char* TICKET_GACHA_BANNER = "banner_1_gac_000008";
    };

    struct Item {
        // The premium currency as a recovery option.
        static constexpr const char* CRYSTAL_NAME = "クリスタル";
        static constexpr const char* CRYSTAL_ICON = "item_icon_000001";

        static std::string CrystalDescriptTpRecovery(std::int32_t requireCrystal);
        static std::string CrystalDescriptFpRecovery(std::int32_t requireCrystal);
    };

    struct Reward {
        static constexpr const char* STORY_ICON = "item_icon_000036";
        static constexpr const char* VOICE_ICON = "item_icon_000037";
        static constexpr const char* MUSIC_ICON = "item_icon_000038";
    };

    struct Album {
        static std::string VoiceUnlockText(std::int64_t requireFavoritePoints);
        // The unlock condition of a track that finishing the episode unlocks.
        static std::string MusicUnlockText(const Domain::Story::IEpisode& episode);
    };

    struct Story {
        static std::string UnlockTextMain(std::int32_t requirePlayerLevel);
        static std::string UnlockTextSide(std::int32_t requirePlayerLevel, const std::string& fighterName,
                                          std::int32_t requireFighterRank);
        static std::string UnlockTextSideEpilogue(std::int32_t chapterNum, std::int32_t storyNum,
                                                  const std::string& fighterName,
                                                  std::int32_t requireFighterRank);
        static std::string UnlockTextCard(std::int32_t requireCardLimitBreak);
        static std::string MainStoryFullVoiceAllByName();
    };
};

}  // namespace VRDA::Infrastructure::DB
