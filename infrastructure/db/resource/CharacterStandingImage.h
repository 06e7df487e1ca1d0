#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::MasterResource {

// Row of m_character_standing_image. The standing pictures of a fighter on the relationship screen, by
// costume and face; no declared key.
struct CharacterStandingImage {
    // The costumes: Battle and Plain for everyone, 3 to 6 two further costumes of two fighters each.
    enum class CostumeType : std::int32_t { Battle = 1, Plain = 2 };
    enum class FaceType : std::int32_t {
        Normal = 1,
        Smile = 2,
        Anger = 3,
        Sadness = 4,
        Surprise = 5,
        EyesClosed = 6,
        Shy = 7,
        Warlike = 8,
        Perplexity = 9,
        Sigh = 10,
        Torment = 11,
        LookAway = 12,
        Chat = 13,
        Affection = 14,
        Wink = 15,
        Stare = 16,
        Stupefy = 17,
        Brainwashing = 18,
        Uncontrollable = 19,
        Serious = 20,
        Shy2 = 21,
        Weak = 22,
        Irritated = 23,
        Laughter = 24,
        Furious = 25,
        Spirit = 26,
        Expressionless = 27,
        Sadness2 = 28,
        Yawn = 29,
        Trouble = 30,
    };

    std::int32_t CharacterId = 0;
    std::int32_t CostumeId = 0;
    std::int32_t FaceId = 0;
    std::string StandingBody01;
    std::string StandingFace01;
    std::string StandingBody02;
    std::string StandingFace02;
    std::string StandingMob;

    static const ::Platform::Sqlite::RowMap<CharacterStandingImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::MasterResource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::MasterResource::CharacterStandingImage);
