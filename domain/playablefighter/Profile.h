/*
 * Holds a fighter's profile as thirteen texts, each wrapped in a type of its own. Every wrapper
 * names itself to OneValue and so gets a separate base, which keeps a height and a weight apart
 * although both are strings. Profile takes all the texts at once in its constructor and afterwards
 * only lends them out by const reference. Nothing here parses, formats or translates them.
 */
#pragma once

#include <string>
#include <utility>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::PlayableFighter {

// The display texts of a fighter's profile; each accepts any text.
struct ProfileCV final : ValueObject::OneValue<ProfileCV, std::string> {
    using OneValue::OneValue;
};
struct ProfileFightStyle final : ValueObject::OneValue<ProfileFightStyle, std::string> {
    using OneValue::OneValue;
};
// Unrelated to the player's Birthday, which holds a month and a day as numbers.
struct ProfileBirthday final : ValueObject::OneValue<ProfileBirthday, std::string> {
    using OneValue::OneValue;
};
struct ProfileHeight final : ValueObject::OneValue<ProfileHeight, std::string> {
    using OneValue::OneValue;
};
struct ProfileWeight final : ValueObject::OneValue<ProfileWeight, std::string> {
    using OneValue::OneValue;
};
// Free text rather than an enumeration, so code that branches on it must compare strings and
// expect values it does not know.
struct ProfileBloodType final : ValueObject::OneValue<ProfileBloodType, std::string> {
    using OneValue::OneValue;
};
struct ProfileBirthplace final : ValueObject::OneValue<ProfileBirthplace, std::string> {
    using OneValue::OneValue;
};
struct ProfileHobby final : ValueObject::OneValue<ProfileHobby, std::string> {
    using OneValue::OneValue;
};
struct ProfilePrecious final : ValueObject::OneValue<ProfilePrecious, std::string> {
    using OneValue::OneValue;
};
struct ProfileFavoriteFood final : ValueObject::OneValue<ProfileFavoriteFood, std::string> {
    using OneValue::OneValue;
};
struct ProfileDislikes final : ValueObject::OneValue<ProfileDislikes, std::string> {
    using OneValue::OneValue;
};
struct ProfileGoodAt final : ValueObject::OneValue<ProfileGoodAt, std::string> {
    using OneValue::OneValue;
};
struct ProfileCareer final : ValueObject::OneValue<ProfileCareer, std::string> {
    using OneValue::OneValue;
};

// A fighter's profile texts, in the order they are shown.
class Profile {
public:
    // There is no default for a missing text: the caller passes a value for each, an empty one
    // where it has none. The parameters are taken by value and moved into the members, so a caller
    // that passes temporaries or moves its arguments avoids copying the strings.
    Profile(ProfileCV cv, ProfileFightStyle fightStyle, ProfileBirthday birthday, ProfileHeight height,
            ProfileWeight weight, ProfileBloodType bloodType, ProfileBirthplace birthplace,
            ProfileHobby hobby, ProfilePrecious precious, ProfileFavoriteFood favoriteFood,
            ProfileDislikes dislikes, ProfileGoodAt goodAt, ProfileCareer career)
        : m_cv(std::move(cv)),
          m_fightStyle(std::move(fightStyle)),
          m_birthday(std::move(birthday)),
          m_height(std::move(height)),
          m_weight(std::move(weight)),
          m_bloodType(std::move(bloodType)),
          m_birthplace(std::move(birthplace)),
          m_hobby(std::move(hobby)),
          m_precious(std::move(precious)),
          m_favoriteFood(std::move(favoriteFood)),
          m_dislikes(std::move(dislikes)),
          m_goodAt(std::move(goodAt)),
          m_career(std::move(career)) {}

    // The voice actor's name.
    const ProfileCV& CV() const noexcept { return m_cv; }
    // Like the other getters, this returns a reference into the profile. It ends with the profile,
    // and so with the fighter that holds it; copy the text to keep it longer.
    const ProfileFightStyle& FightStyle() const noexcept { return m_fightStyle; }
    // A text, not a date.
    const ProfileBirthday& Birthday() const noexcept { return m_birthday; }
    // A text, not a number.
    const ProfileHeight& Height() const noexcept { return m_height; }
    // A text, not a number.
    const ProfileWeight& Weight() const noexcept { return m_weight; }
    const ProfileBloodType& BloodType() const noexcept { return m_bloodType; }
    const ProfileBirthplace& Birthplace() const noexcept { return m_birthplace; }
    const ProfileHobby& Hobby() const noexcept { return m_hobby; }
    // The things the fighter holds dear.
    const ProfilePrecious& Precious() const noexcept { return m_precious; }
    const ProfileFavoriteFood& FavoriteFood() const noexcept { return m_favoriteFood; }
    const ProfileDislikes& Dislikes() const noexcept { return m_dislikes; }
    const ProfileGoodAt& GoodAt() const noexcept { return m_goodAt; }
    const ProfileCareer& Career() const noexcept { return m_career; }

private:
    // Members are initialised in the order they are declared here, whatever the constructor's list
    // says, so keep the two in step when adding a text. As there are no setters, changing one text
    // means building a new Profile.
    ProfileCV m_cv;
    ProfileFightStyle m_fightStyle;
    ProfileBirthday m_birthday;
    ProfileHeight m_height;
    ProfileWeight m_weight;
    ProfileBloodType m_bloodType;
    ProfileBirthplace m_birthplace;
    ProfileHobby m_hobby;
    ProfilePrecious m_precious;
    ProfileFavoriteFood m_favoriteFood;
    ProfileDislikes m_dislikes;
    ProfileGoodAt m_goodAt;
    ProfileCareer m_career;
};

}  // namespace VRDA::Domain::PlayableFighter
