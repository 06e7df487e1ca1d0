/*
 * Turns a fighter row, with its attached profile and status rows, into the domain's playable
 * fighter. The total experience selects one status, which supplies the rank and fighting values,
 * while its rank row supplies the experience bounds. Names, skills and the resource code come from
 * the fighter row itself. The profile and statuses must therefore be attached before Convert is
 * called.
 */
#include "infrastructure/db/master/FighterExt.h"

#include <string>

#include "domain/fighter/Skill.h"
#include "domain/playablefighter/FighterFactory.h"
#include "infrastructure/db/master/FighterProfile.h"
#include "infrastructure/db/master/FighterRank.h"
#include "infrastructure/db/master/FighterStatus.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Seq.h"

namespace VRDA::Infrastructure::DB::Master {
namespace {

namespace DomainFighter = Domain::Fighter;
namespace Playable = Domain::PlayableFighter;

// The voice actor comes from the fighter row, the rest from the profile row. Birthday, height,
// weight and blood type pass as stored; the other profile texts go through their display methods.
Playable::Profile ConvertProfile(const Fighter& fighter) {
    // The profile is attached separately from the row's own columns, so it can be null here; the
    // check must precede the dereference below.
    if (!fighter.FighterProfile) {
        throw Platform::InvalidOperationException("fighter " + std::to_string(fighter.FighterId) +
                                                  " has no profile");
    }
    const FighterProfile& profile = *fighter.FighterProfile;
    return Playable::Profile(
        Playable::ProfileCV(fighter.VoiceActor), Playable::ProfileFightStyle(profile.DisplayFightStyle()),
        Playable::ProfileBirthday(profile.Birthday), Playable::ProfileHeight(profile.Height),
        Playable::ProfileWeight(profile.Weight), Playable::ProfileBloodType(profile.BloodType),
        Playable::ProfileBirthplace(profile.DisplayBirthplace()),
        Playable::ProfileHobby(profile.DisplayHobby()),
        Playable::ProfilePrecious(profile.DisplayImportantThings()),
        Playable::ProfileFavoriteFood(profile.DisplayFavoriteFood()),
        Playable::ProfileDislikes(profile.DisplayDislikes()),
        Playable::ProfileGoodAt(profile.DisplayGoodSports()),
        Playable::ProfileCareer(profile.DisplayCareer()));
}

}  // namespace

std::shared_ptr<const Playable::IFighter> FighterExt::Convert(const Fighter& fighter, std::int64_t totalExp,
                                                              std::int64_t favorite,
                                                              std::int32_t fighterRankLimit, bool isPartner) {
    // Statuses without a rank row are skipped, which is what makes the dereference of FighterRank
    // below valid. With ranges 1 to 100 and 101 to 250, a total of 100 picks the first status and
    // 101 the second. The reference stays usable because the fighter's list still owns the status.
    const auto& status = *Platform::Seq::First(fighter.FighterStatuses, [&](const auto& s) {
        return s->FighterRank && s->FighterRank->MinExp <= totalExp && totalExp <= s->FighterRank->MaxExp;
    });
    const FighterRank& rank = *status.FighterRank;
    // Designated initializers must follow the declaration order of the factory's parameter struct.
    // They are also evaluated in that order, so a missing profile throws only after the status
    // lookup has succeeded. The maximum rank is the caller's limit, and the selected rank is not
    // clamped to it here.
    return Playable::FighterFactory::Create({
        .id = DomainFighter::FighterId(fighter.FighterId),
        .name = DomainFighter::Name(fighter.FirstName),
        .fullName = DomainFighter::Name(fighter.FullName),
        .rank = DomainFighter::Rank(status.Rank),
        .maxRank = DomainFighter::Rank(fighterRankLimit),
        .hp = DomainFighter::HP(static_cast<float>(status.Hp)),
        .attack = DomainFighter::Attack(status.Atk),
        .agility = DomainFighter::Agility(status.Agi),
        .exp = Playable::Exp(totalExp),
        .minExp = Playable::Exp(rank.MinExp),
        .maxExp = Playable::Exp(rank.MaxExp),
        .friendship = Playable::Friendship(favorite),
        .isPartner = isPartner,
        .skill1 = std::make_shared<const DomainFighter::Skill>(
            DomainFighter::SkillName(fighter.Skill1Name),
            DomainFighter::SkillBody(fighter.DisplaySkill1Description())),
        .skill2 = std::make_shared<const DomainFighter::Skill>(
            DomainFighter::SkillName(fighter.Skill2Name),
            DomainFighter::SkillBody(fighter.DisplaySkill2Description())),
        .resourceCode = Domain::ResourceCode(fighter.ResourceCode),
        .profile = ConvertProfile(fighter),
    });
}

}  // namespace VRDA::Infrastructure::DB::Master
