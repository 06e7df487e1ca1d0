#pragma once

#include <cstdint>
#include <string>

namespace VRDA::UI::Scene::Story::STO006::Data {

// One row of the character define table, every field as its text.
struct CharacterAdjustment {
    std::string Id;
    std::string Name;
    std::string FacePositionX;
    std::string FacePositionY;
    std::string LargeFacePositionX;
    std::string LargeFacePositionY;
    std::string EffectPositionX;
    std::string EffectPositionY;
    std::string LargeEffectPositionX;
    std::string LargeEffectPositionY;
    std::string DefaultPositionY;
    std::string MediumPositionY;
    std::string LargePositionY;
    std::string FaceType;
};

// Where a character's face picture sits on its body picture, and how its pictures are organised:
// 0 a mob (one picture), 1 the same faces for every clothes number, otherwise a face set per clothes.
struct CharacterFaceAdjustment {
    std::int32_t Id = 0;
    float PositionX = 0;
    float PositionY = 0;
    float LargePositionX = 0;
    float LargePositionY = 0;
    std::int32_t Type = 0;
};

// Where effects and emotion marks are anchored inside a character.
struct CharacterEffectAdjustment {
    std::int32_t Id = 0;
    float PositionX = 0;
    float PositionY = 0;
    float LargePositionX = 0;
    float LargePositionY = 0;
};

// The height a character stands at for each display size.
struct CharacterSizePosition {
    std::int32_t Id = 0;
    float DefaultPositionY = 0;
    float MediumPositionY = 0;
    float LargePositionY = 0;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data
