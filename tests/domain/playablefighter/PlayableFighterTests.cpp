/*
 * Checks playable fighters, their counters and their tap voices. Changing the partner flag answers
 * a copy inside a result, so the tests compare the copy with the untouched original. Equality goes
 * by id, but only among playable fighters: a master fighter with the same id stays different.
 * Voice lines are kept in two lists, regular and limited.
 */
#include <gtest/gtest.h>

#include <limits>

#include "domain/fighter/FighterFactory.h"
#include "domain/playablefighter/FighterFactory.h"
#include "domain/playablefighter/ICache.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/playablefighter/TapVoiceFactory.h"

namespace VRDA::Domain::PlayableFighter {
namespace {

Profile EmptyProfile() {
    return Profile(ProfileCV(""), ProfileFightStyle(""), ProfileBirthday(""), ProfileHeight(""),
                   ProfileWeight(""), ProfileBloodType(""), ProfileBirthplace(""), ProfileHobby(""),
                   ProfilePrecious(""), ProfileFavoriteFood(""), ProfileDislikes(""), ProfileGoodAt(""),
                   ProfileCareer(""));
}

// Shared by the fighters made here, so a copied fighter can be checked for pointing to the same
// skill instead of a rebuilt one.
const auto SKILL = std::make_shared<const Fighter::Skill>(Fighter::SkillName("s"), Fighter::SkillBody("b"));

// Varies only the id, the friendship and the partner flag. The second skill is null on purpose, to
// check that a missing skill is accepted and stays missing in copies.
std::shared_ptr<const IFighter> Make(std::int32_t id, std::int64_t friendship, bool partner) {
    return FighterFactory::Create({
        .id = Fighter::FighterId(id),
        .name = Fighter::Name("name"),
        .fullName = Fighter::Name("full name"),
        .rank = Fighter::Rank(3),
        .maxRank = Fighter::Rank(60),
        .hp = Fighter::HP(120.0F),
        .attack = Fighter::Attack(40),
        .agility = Fighter::Agility(12),
        .exp = Exp(250),
        .minExp = Exp(200),
        .maxExp = Exp(299),
        .friendship = Friendship(friendship),
        .isPartner = partner,
        .skill1 = SKILL,
        .skill2 = nullptr,
        .resourceCode = ResourceCode("chara_101"),
        .profile = EmptyProfile(),
    });
}

TEST(PlayableFighterTest, PartnerChangesAreCopiesWhateverTheFlagWas) {
    struct Case {
        bool partner;
        bool become;
    };
    // Covers both calls from both starting flags. Even when the flag already has the wanted value,
    // as in {true, true}, a new object is answered; callers cannot use pointer identity to find
    // out whether anything changed.
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        const auto fighter = Make(101, 7, c.partner);
        const auto result = c.become ? fighter->BecomePartner() : fighter->CancelPartner();
        // Stops the test before AsSuccess() is read on a failed result.
        ASSERT_TRUE(result.IsSuccess());
        const auto& copy = result.AsSuccess()->Result();
        // Here the pointers are compared and must differ; the later check on the dereferenced
        // fighters compares by id and must match.
        EXPECT_NE(copy, fighter);
        EXPECT_EQ(copy->IsPartner(), c.become);
        EXPECT_EQ(fighter->IsPartner(), c.partner);
        EXPECT_EQ(*copy, *fighter);
        EXPECT_EQ(copy->Friendship(), fighter->Friendship());
        EXPECT_EQ(copy->Exp(), fighter->Exp());
        EXPECT_EQ(copy->MaxExp(), fighter->MaxExp());
        EXPECT_EQ(copy->Skill1(), SKILL);
        EXPECT_EQ(copy->Skill2(), nullptr);
        EXPECT_EQ(copy->HP(), fighter->HP());
        EXPECT_EQ(copy->ResourceCode(), fighter->ResourceCode());
    }
}

TEST(PlayableFighterTest, EqualToPlayableFightersOfTheSameIdOnly) {
    // Friendship and the partner flag differ while the id is the same, so neither may enter
    // equality or the hash.
    EXPECT_EQ(*Make(101, 1, false), *Make(101, 50, true));
    EXPECT_EQ(Make(101, 1, false)->GetHashCode(), Make(101, 50, true)->GetHashCode());
    EXPECT_FALSE(*Make(101, 1, false) == *Make(102, 1, false));
    const auto master = Fighter::FighterFactory::Create(
        Fighter::FighterId(101), Fighter::Name("n"), Fighter::Name("f"), Fighter::Rank(1), Fighter::Rank(1),
        Fighter::HP(1.0F), Fighter::Attack(1), Fighter::Agility(1), nullptr, nullptr, ResourceCode("r"));
    // Holding the playable fighter by the base interface lets it be compared with a master fighter
    // of the same id 101. Both directions are checked, since an equality that depended on the left
    // operand would break containers and searches.
    const std::shared_ptr<const Fighter::IFighter> playable = Make(101, 1, false);
    EXPECT_FALSE(*playable == *master);
    EXPECT_FALSE(*master == *playable);
}

TEST(PlayableFighterTest, ExperienceAndFriendshipArithmetic) {
    // Experience is not clamped at zero: 10 minus 25 gives -15. Signed overflow is undefined in
    // C++, so the wrapping sum checked below cannot rely on plain signed addition.
    EXPECT_EQ(Exp(10) - Exp(25), Exp(-15));
    EXPECT_EQ(Exp(10) + Exp(25), Exp(35));
    EXPECT_EQ(Friendship(3) + Friendship(4), Friendship(7));
    // Unchecked counters wrap rather than overflow.
    EXPECT_EQ(Exp(std::numeric_limits<std::int64_t>::max()) + Exp(1),
              Exp(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(Make(101, 1, false)->Profile().CV().Value(), "");
}

TEST(TapVoiceTest, KeepsRegularAndLimitedLines) {
    // The last two arguments are the start and end of the period in which the line applies. The
    // regular line runs to the last second of 9999, the limited one from 1 to 3 January 2020.
    const VoiceData regular(Serif("hello"), FaceId(2), ResourceCode("v1"), Platform::DateTime(2019, 1, 1),
                            Platform::DateTime(9999, 12, 31, 23, 59, 59));
    const VoiceData limited(Serif("happy new year"), FaceId(3), ResourceCode("v2"),
                            Platform::DateTime(2020, 1, 1), Platform::DateTime(2020, 1, 3));
    const auto voice = TapVoiceFactory::Create({regular}, {limited});
    // The size is asserted first because indexing an empty vector is undefined. The first factory
    // list comes back as Serif() and the second as SpecialSerif().
    ASSERT_EQ(voice->Serif().size(), 1U);
    EXPECT_EQ(voice->Serif()[0].VoiceText().Value(), "hello");
    ASSERT_EQ(voice->SpecialSerif().size(), 1U);
    EXPECT_EQ(voice->SpecialSerif()[0].EndTime(), Platform::DateTime(2020, 1, 3));
    EXPECT_EQ(voice->SpecialSerif()[0].FaceId(), FaceId(3));
}

}  // namespace
}  // namespace VRDA::Domain::PlayableFighter
