/*
 * Holds a fighter's profile as one struct of strings that the caller fills by name and the class
 * then exposes read-only. The constructor moves the whole struct into a single member, and each
 * getter returns a const reference into it, valid only while the record lives.
 */
#pragma once

#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Fighter {

// A fighter's profile: the profile dialog and the download screen show it.
class ProfileData final {
public:
    // What the profile shows, named at the call: ProfileData({.fullName = ..., .voiceActor = ...}).
    struct Fields {
        // Designated initializers must follow the declaration order below, so moving a field can
        // break callers: {.fullName = ..., .height = ...} compiles, the reverse does not. A field
        // left out of the call becomes an empty string, with no error to point at it.
        std::string fullName;
        std::string voiceActor;
        std::string fightingStyle;
        std::string birthday;
        std::string height;
        std::string weight;
        std::string bloodType;
        std::string birthplace;
        std::string hobby;
        std::string importantThings;
        std::string favoriteFood;
        std::string dislikes;
        std::string goodSports;
        std::string career;
        std::string imageResourceId;
        std::string miniCharacterResourceId;
        std::string voiceResourceId;
    };

    // Takes the struct by value: a temporary built at the call is moved along, while a named
    // Fields variable is copied first and stays intact.
    explicit ProfileData(Fields fields) : m(std::move(fields)) {}

    const std::string& FullName() const noexcept { return m.fullName; }
    const std::string& VoiceActor() const noexcept { return m.voiceActor; }
    const std::string& FightingStyle() const noexcept { return m.fightingStyle; }
    const std::string& Birthday() const noexcept { return m.birthday; }
    const std::string& Height() const noexcept { return m.height; }
    const std::string& Weight() const noexcept { return m.weight; }
    const std::string& BloodType() const noexcept { return m.bloodType; }
    const std::string& Birthplace() const noexcept { return m.birthplace; }
    const std::string& Hobby() const noexcept { return m.hobby; }
    const std::string& ImportantThings() const noexcept { return m.importantThings; }
    const std::string& FavoriteFood() const noexcept { return m.favoriteFood; }
    const std::string& Dislikes() const noexcept { return m.dislikes; }
    const std::string& GoodSports() const noexcept { return m.goodSports; }
    const std::string& Career() const noexcept { return m.career; }
    // The profile photo.
    const std::string& ImageResourseID() const noexcept { return m.imageResourceId; }
    const std::string& MiniCharacterResourseID() const noexcept { return m.miniCharacterResourceId; }
    // The fighter's profile voice.
    const std::string& VoiceResourceId() const noexcept { return m.voiceResourceId; }

private:
    // Since the struct is stored whole, a new profile entry needs a field and a getter but no
    // change to the constructor.
    Fields m;
};

}  // namespace VRDA::Infrastructure::Data::Fighter
