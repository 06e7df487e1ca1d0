/*
 * Groups six menu counts into one immutable value that can be built at compile time. The counts go
 * in together through the constructor and come out by copy, so a caller can keep one after the
 * table is gone. Each answers IsNotice for itself: 0 gives false, 3 gives true.
 */
#pragma once

#include "domain/user/NotificationCount.h"

namespace VRDA::Domain::User {

// The menu counts of the header and footer: the four story badges, and the campaign targets of the
// campaigns running now for fights and for training.
class NotificationCountTable {
public:
    // All six parameters have the same type, so the compiler cannot notice two swapped arguments.
    // Keep to the order main, side, card, event, fight, training.
    constexpr NotificationCountTable(NotificationCount mainStory, NotificationCount sideStory,
                                     NotificationCount cardStory, NotificationCount eventStory,
                                     NotificationCount fightCampaign,
                                     NotificationCount trainingCampaign) noexcept
        : m_mainStory(mainStory),
          m_sideStory(sideStory),
          m_cardStory(cardStory),
          m_eventStory(eventStory),
          m_fightCampaign(fightCampaign),
          m_trainingCampaign(trainingCampaign) {}

    constexpr NotificationCount MainStoryNotificationCount() const noexcept { return m_mainStory; }
    constexpr NotificationCount SideStoryNotificationCount() const noexcept { return m_sideStory; }
    constexpr NotificationCount CardStoryNotificationCount() const noexcept { return m_cardStory; }
    constexpr NotificationCount EventStoryNotificationCount() const noexcept { return m_eventStory; }
    constexpr NotificationCount FightCampaignNotificationCount() const noexcept { return m_fightCampaign; }
    constexpr NotificationCount TrainingCampaignNotificationCount() const noexcept {
        return m_trainingCampaign;
    }

private:
    // NotificationCount has no default constructor, so a count added here must also be set in the
    // constructor.
    NotificationCount m_mainStory;
    NotificationCount m_sideStory;
    NotificationCount m_cardStory;
    NotificationCount m_eventStory;
    NotificationCount m_fightCampaign;
    NotificationCount m_trainingCampaign;
};

}  // namespace VRDA::Domain::User
