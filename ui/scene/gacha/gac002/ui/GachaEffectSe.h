#pragma once

#include <cstdint>

namespace VRDA::UI::Scene::Gacha::GAC002::UI {

// The draw presentation's effect sounds; a clip's PlaySe event carries the value as its int argument.
enum class GachaEffectSe : std::int32_t {
    None = 0,
    IntroTap = 1,
    CardListReverse = 2,
    CardReverse = 3,
    CardOpen_R = 4,
    CardOpen_SR = 5,
    CardOpen_SSR = 6,
    CharacterEnter_R = 7,
    SerifEnter_SR = 8,
    Light_SR = 9,
    CharacterEnter_SR = 10,
    SerifEnter_SSR = 11,
    SignEnter_SSR = 12,
    Light_SSR = 13,
    CharacterSlide_SSR = 14,
    CharacterEnter_SSR = 15,
};

}  // namespace VRDA::UI::Scene::Gacha::GAC002::UI
