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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::CharacterSpine);
