/*
 * Builds the home screen's data as one object that does not change after construction. Create
 * takes the lists by value and moves them through the constructor into the members, and the
 * getters then hand out const references to them. A refreshed home screen therefore needs a new
 * object, while holders of the old one keep seeing the old data.
 */
#include <utility>

#include "domain/mypage/IMypage.h"

namespace VRDA::Domain::Mypage {

class MypageFactory::MypageImpl final : public IMypage {
public:
    // Each list is moved a second time here; without std::move the named parameters would be
    // copied, with all their cards and voices.
    MypageImpl(std::vector<Card> cards, std::vector<Banner> banners, std::vector<PopUp> popUps,
               std::vector<Badge> badges, bool isNoticeWithPresentDisappear, bool isNoticeWithClearedMission)
        : m_cards(std::move(cards)),
          m_banners(std::move(banners)),
          m_popUps(std::move(popUps)),
          m_badges(std::move(badges)),
          m_isNoticeWithPresentDisappear(isNoticeWithPresentDisappear),
          m_isNoticeWithClearedMission(isNoticeWithClearedMission) {}

    const std::vector<Card>& Cards() const override { return m_cards; }
    const std::vector<Banner>& Banners() const override { return m_banners; }
    const std::vector<PopUp>& PopUps() const override { return m_popUps; }
    const std::vector<Badge>& Badges() const override { return m_badges; }
    bool IsNoticeWithPresentDisappear() const override { return m_isNoticeWithPresentDisappear; }
    bool IsNoticeWithClearedMission() const override { return m_isNoticeWithClearedMission; }

private:
    // Members are initialised in this order, whatever the order of the initialiser list, so keep
    // the two alike when adding one.
    std::vector<Card> m_cards;
    std::vector<Banner> m_banners;
    std::vector<PopUp> m_popUps;
    std::vector<Badge> m_badges;
    bool m_isNoticeWithPresentDisappear;
    bool m_isNoticeWithClearedMission;
};

std::shared_ptr<const IMypage> MypageFactory::Create(std::vector<Card> cards, std::vector<Banner> banners,
                                                     std::vector<PopUp> popUps, std::vector<Badge> badges,
                                                     bool isNoticeWithPresentDisappear,
                                                     bool isNoticeWithClearedMission) {
    // Passes the flags in the same order as they arrive; make_shared would accept them reversed
    // without complaint.
    return std::make_shared<const MypageImpl>(std::move(cards), std::move(banners), std::move(popUps),
                                              std::move(badges), isNoticeWithPresentDisappear,
                                              isNoticeWithClearedMission);
}

}  // namespace VRDA::Domain::Mypage
