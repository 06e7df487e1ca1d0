#pragma once

#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Fighter {

// A fighter's profile: the profile dialog and the download screen show it.
class ProfileData final {
public:
    ProfileData(std::string fullName, std::string voiceActor, std::string fightingStyle, std::string birthday,
                std::string height, std::string weight, std::string bloodType, std::string birthplace,
                std::string hobby, std::string importantThings, std::string favoriteFood,
                std::string dislikes, std::string goodSports, std::string career, std::string imageResourceId,
                std::string miniCharacterResourceId, std::string voiceResourceId)
        : m_fullName(std::move(fullName)),
          m_voiceActor(std::move(voiceActor)),
          m_fightingStyle(std::move(fightingStyle)),
          m_birthday(std::move(birthday)),
          m_height(std::move(height)),
          m_weight(std::move(weight)),
          m_bloodType(std::move(bloodType)),
          m_birthplace(std::move(birthplace)),
          m_hobby(std::move(hobby)),
          m_importantThings(std::move(importantThings)),
          m_favoriteFood(std::move(favoriteFood)),
          m_dislikes(std::move(dislikes)),
          m_goodSports(std::move(goodSports)),
          m_career(std::move(career)),
          m_imageResourseId(std::move(imageResourceId)),
          m_miniCharacterResourseId(std::move(miniCharacterResourceId)),
          m_voiceResourceId(std::move(voiceResourceId)) {}

    const std::string& FullName() const noexcept { return m_fullName; }
    const std::string& VoiceActor() const noexcept { return m_voiceActor; }
    const std::string& FightingStyle() const noexcept { return m_fightingStyle; }
    const std::string& Birthday() const noexcept { return m_birthday; }
    const std::string& Height() const noexcept { return m_height; }
    const std::string& Weight() const noexcept { return m_weight; }
    const std::string& BloodType() const noexcept { return m_bloodType; }
    const std::string& Birthplace() const noexcept { return m_birthplace; }
    const std::string& Hobby() const noexcept { return m_hobby; }
    const std::string& ImportantThings() const noexcept { return m_importantThings; }
    const std::string& FavoriteFood() const noexcept { return m_favoriteFood; }
    const std::string& Dislikes() const noexcept { return m_dislikes; }
    const std::string& GoodSports() const noexcept { return m_goodSports; }
    const std::string& Career() const noexcept { return m_career; }
    // The profile photo.
    const std::string& ImageResourseID() const noexcept { return m_imageResourseId; }
    const std::string& MiniCharacterResourseID() const noexcept { return m_miniCharacterResourseId; }
    // The fighter's profile voice.
    const std::string& VoiceResourceId() const noexcept { return m_voiceResourceId; }

private:
    std::string m_fullName;
    std::string m_voiceActor;
    std::string m_fightingStyle;
    std::string m_birthday;
    std::string m_height;
    std::string m_weight;
    std::string m_bloodType;
    std::string m_birthplace;
    std::string m_hobby;
    std::string m_importantThings;
    std::string m_favoriteFood;
    std::string m_dislikes;
    std::string m_goodSports;
    std::string m_career;
    std::string m_imageResourseId;
    std::string m_miniCharacterResourseId;
    std::string m_voiceResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Fighter
