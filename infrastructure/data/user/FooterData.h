/*
 * Carries six independent on/off flags that the constructor sets and const getters read back;
 * there are no setters, so showing a changed badge takes a new object.
 */
#pragma once

namespace VRDA::Infrastructure::Data::User {

// The footer's badges.
class FooterData final {
public:
    // All six parameters are bool, so two swapped arguments still compile and end up under the
    // wrong badge; keep the order main, side, card, event, fight, training. For example, (true,
    // false, false, false, true, false) makes just the main story and fight campaign getters
    // answer true.
    FooterData(bool isActiveMainStoryNotification, bool isActiveSideStoryNotification,
               bool isActiveCardStoryNotification, bool isActiveEventStoryNotification,
               bool isActiveFightCampaignNotification, bool isActiveTrainingCampaignNotification)
        : m_isActiveMainStoryNotification(isActiveMainStoryNotification),
          m_isActiveSideStoryNotification(isActiveSideStoryNotification),
          m_isActiveCardStoryNotification(isActiveCardStoryNotification),
          m_isActiveEventStoryNotification(isActiveEventStoryNotification),
          m_isActiveFightCampaignNotification(isActiveFightCampaignNotification),
          m_isActiveTrainingCampaignNotification(isActiveTrainingCampaignNotification) {}

    bool IsActiveMainStoryNotification() const noexcept { return m_isActiveMainStoryNotification; }
    // The fighters' side stories.
    bool IsActiveSideStoryNotification() const noexcept { return m_isActiveSideStoryNotification; }
    bool IsActiveCardStoryNotification() const noexcept { return m_isActiveCardStoryNotification; }
    bool IsActiveEventStoryNotification() const noexcept { return m_isActiveEventStoryNotification; }
    // A fight campaign is running.
    bool IsActiveFightCampaignNotification() const noexcept { return m_isActiveFightCampaignNotification; }
    // A training campaign is running.
    bool IsActiveTrainingCampaignNotification() const noexcept {
        return m_isActiveTrainingCampaignNotification;
    }

private:
    // Declared in the constructor's parameter order. Members are initialised in declaration order,
    // so a new flag belongs at the same place in both lists.
    bool m_isActiveMainStoryNotification;
    bool m_isActiveSideStoryNotification;
    bool m_isActiveCardStoryNotification;
    bool m_isActiveEventStoryNotification;
    bool m_isActiveFightCampaignNotification;
    bool m_isActiveTrainingCampaignNotification;
};

}  // namespace VRDA::Infrastructure::Data::User
