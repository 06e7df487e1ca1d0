#pragma once

namespace VRDA::UI::Layout::Gacha {

// The draw presentation's and the result screen's templates, animator data and scene builders; part
// of the gacha group.
void RegisterGachaDrawLayouts();

inline constexpr const char* GACHA_EFFECT_SCENE = "GAC002";
inline constexpr const char* GACHA_RESULT_SCENE = "GAC003";
// The presentation's own animator data, by object.
inline constexpr const char* GACHA_INTRO_ANIMATOR = "GachaIntro";
inline constexpr const char* GACHA_CARD_ANIMATOR = "GachaCard";
inline constexpr const char* GACHA_WHITE_OUT_ANIMATOR = "GachaWhiteOut";
inline constexpr const char* GACHA_R_ENTRY_ANIMATOR = "GachaCharacterR";
inline constexpr const char* GACHA_SR_ENTRY_ANIMATOR = "GachaCharacterSR";
inline constexpr const char* GACHA_SSR_ENTRY_ANIMATOR = "GachaCharacterSSR";
// Enough slots for the largest draw.
inline constexpr int GACHA_CARD_SLOT_COUNT = 10;

}  // namespace VRDA::UI::Layout::Gacha
