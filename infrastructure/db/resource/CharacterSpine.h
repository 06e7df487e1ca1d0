#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_character_spine. The skeletal animations of a fighter in fights and trainings; one row per
// fighter, no declared key.
struct CharacterSpine {
    std::int32_t CharacterId = 0;
    std::string CharacterSpine1;
    std::string CharacterSpine2;
    std::string AnimationNomal1;
    std::string AnimationNomal2;
    std::string EffectSpineSp1;
    std::string EffectSpineSp2;
    std::string EffectSpineSsp1;
    std::string EffectSpineSsp2;
    std::string EffectSpineSsp3;
    std::string SspSkillName1;
    std::string SspSkillName2;
    std::string SspSkillName3;
    std::string TrainingEffectSpineStrong1;

    static const ::Platform::Sqlite::RowMap<CharacterSpine>& Map();
};

inline const ::Platform::Sqlite::RowMap<CharacterSpine>& CharacterSpine::Map() {
    using ::Platform::Sqlite::Column;
    static const ::Platform::Sqlite::RowMap<CharacterSpine> map{
        "m_character_spine",
        {Column("character_id", &CharacterSpine::CharacterId),
         Column("character_spine_1", &CharacterSpine::CharacterSpine1),
         Column("character_spine_2", &CharacterSpine::CharacterSpine2),
         Column("animation_nomal_1", &CharacterSpine::AnimationNomal1),
         Column("animation_nomal_2", &CharacterSpine::AnimationNomal2),
         Column("effect_spine_sp_1", &CharacterSpine::EffectSpineSp1),
         Column("effect_spine_sp_2", &CharacterSpine::EffectSpineSp2),
         Column("effect_spine_ssp_1", &CharacterSpine::EffectSpineSsp1),
         Column("effect_spine_ssp_2", &CharacterSpine::EffectSpineSsp2),
         Column("effect_spine_ssp_3", &CharacterSpine::EffectSpineSsp3),
         Column("ssp_skill_name_1", &CharacterSpine::SspSkillName1),
         Column("ssp_skill_name_2", &CharacterSpine::SspSkillName2),
         Column("ssp_skill_name_3", &CharacterSpine::SspSkillName3),
         Column("training_effect_spine_strong_1", &CharacterSpine::TrainingEffectSpineStrong1)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
