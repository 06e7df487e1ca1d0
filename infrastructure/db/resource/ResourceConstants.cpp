/*
 * Supplies the fixed asset names and the Japanese display texts that are built in code. Every
 * function is static and keeps no state between calls; the one stored object is the sound-effect
 * map, created on first use and then shared. The unlock and recovery texts only state the numbers
 * they are given: nothing here tests a condition or spends a currency.
 */
#include "infrastructure/db/resource/ResourceConstants.h"

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::DB {

const std::shared_ptr<const ResourceConstants::Fight::SeMap>& ResourceConstants::Fight::EffectSeMap() {
    // A function-local static is built on the first call, and the language makes that safe when
    // several threads arrive together. Callers that copy the pointer share one table, which const
    // keeps unchanged. The keys run from 1 to 15 without a gap, so 0 or 16 has no entry.
    static const std::shared_ptr<const SeMap> map = std::make_shared<const SeMap>(SeMap{
        {1, "se_11_punch"},
        {2, "se_11_kick"},
        {3, "se_11_fire"},
        {4, "se_11_bomb"},
        {5, "se_11_shocked_1"},
        {6, "se_11_shocked_2"},
        {7, "se_11_electronic_1"},
        {8, "se_11_electronic_2"},
        {9, "se_11_wind"},
        {10, "se_11_psycho"},
        {11, "se_11_beam"},
        {12, "se_11_slash"},
        {13, "se_11_skill_start"},
        {14, "se_11_special_kaivo"},
        {15, "se_11_special_varnel"},
    });
    return map;
}

std::string ResourceConstants::Fight::FightEffectAnimationName(bool isSingle) {
    return isSingle ? "effect" : "effect_all";
}

std::string ResourceConstants::Fight::SpecialSkillScopeName(Domain::Card::SpecialSkillScope scope) {
    switch (scope) {
        case Domain::Card::SpecialSkillScope::None:
            return "----";
        case Domain::Card::SpecialSkillScope::Single:
            return "単体";
        case Domain::Card::SpecialSkillScope::Entire:
            return "全体";
        // A number cast to the enum without a matching enumerator ends up here. A value of 7
        // raises "unknown special skill scope 7"; the cast is there to print the number.
        default:
            throw Platform::InvalidOperationException("unknown special skill scope " +
                                                      std::to_string(static_cast<std::int32_t>(scope)));
    }
}

std::string ResourceConstants::Fight::SpecialSkillBattleEffect(Domain::Card::Attribute::IType attribute) {
    using Domain::Card::Attribute;
    switch (attribute) {
        case Attribute::Strike:
            return "battle_effect_ssp_strike";
        case Attribute::Technical:
            return "battle_effect_ssp_technical";
        case Attribute::Vital:
            return "battle_effect_ssp_vital";
        case Attribute::Brave:
            return "battle_effect_ssp_brave";
        // Unlike an unknown scope above, an attribute without its own case raises no error and
        // gets the shared "sub" effect.
        default:
            return "battle_effect_ssp_sub";
    }
}

std::string ResourceConstants::Item::CrystalDescriptTpRecovery(std::int32_t requireCrystal) {
    // The second line tells the player that TP above the maximum is kept, so the text holds only
    // while the recovery works that way.
    return "クリスタルを" + std::to_string(requireCrystal) +
           "個消費してTPを全回復します\n（あふれた分は保持されます）";
}

std::string ResourceConstants::Item::CrystalDescriptFpRecovery(std::int32_t requireCrystal) {
    // The recovered amount, 1 FP, is part of the text; only the price varies.
    return "クリスタルを" + std::to_string(requireCrystal) + "個消費してFPを1回復します";
}

std::string ResourceConstants::Album::VoiceUnlockText(std::int64_t requireFavoritePoints) {
    return "親密度" + std::to_string(requireFavoritePoints) + "で解放";
}

std::string ResourceConstants::Album::MusicUnlockText(const Domain::Story::IEpisode& episode) {
    // The reward title and the episode name are joined with no separator. The line breaks here are
    // "\r\n", while the other texts use "\n".
    return Domain::Story::PartType::NameOf(episode.PartType()).Value() + "の\r\n" +
           episode.RewardTitle().Value() + episode.EpisodeName().Value() +
           "をクリアすると\r\n楽曲が解放されます。";
}

std::string ResourceConstants::Story::UnlockTextMain(std::int32_t requirePlayerLevel) {
    return "プレイヤーランク " + std::to_string(requirePlayerLevel) + "以上で解放されます。";
}

std::string ResourceConstants::Story::UnlockTextSide(std::int32_t requirePlayerLevel,
                                                     const std::string& fighterName,
                                                     std::int32_t requireFighterRank) {
    // Both conditions must hold, and 以上 includes the limit itself: with 10 and 5, player rank 10
    // and fighter rank 5 are enough.
    return "プレイヤーランク" + std::to_string(requirePlayerLevel) + "以上、\n" + fighterName + "のランク" +
           std::to_string(requireFighterRank) + "以上で\n解放されます。";
}

std::string ResourceConstants::Story::UnlockTextSideEpilogue(std::int32_t chapterNum, std::int32_t storyNum,
                                                             const std::string& fighterName,
                                                             std::int32_t requireFighterRank) {
    // Chapter comes before story, and the compiler can't catch a swap of the two integers: 3 and 5
    // give "メインストーリー3章5話を読了、".
    return "メインストーリー" + std::to_string(chapterNum) + "章" + std::to_string(storyNum) +
           "話を読了、\n" + fighterName + "のランク" + std::to_string(requireFighterRank) +
           "以上で\n解放されます。";
}

std::string ResourceConstants::Story::UnlockTextCard(std::int32_t requireCardLimitBreak) {
    return std::to_string(requireCardLimitBreak) + "度目の上限突破で解放されます。";
}

std::string ResourceConstants::Story::MainStoryFullVoiceAllByName() {
    return "voice_sto_main";
}

}  // namespace VRDA::Infrastructure::DB
