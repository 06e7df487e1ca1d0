/*
 * Separates reading the home screen's data from building it: readers hold a shared pointer to a
 * const interface, and the factory hides the concrete class behind it.
 */
#pragma once

#include <memory>
#include <vector>

#include "domain/mypage/Records.h"

namespace VRDA::Domain::Mypage {

// The home screen's data.
class IMypage {
public:
    virtual ~IMypage() = default;

    // The lists are returned by reference into this object, so keep the shared pointer alive while
    // using them.
    virtual const std::vector<Card>& Cards() const = 0;
    virtual const std::vector<Banner>& Banners() const = 0;
    virtual const std::vector<PopUp>& PopUps() const = 0;
    virtual const std::vector<Badge>& Badges() const = 0;
    // The present-box deletion notice must be shown.
    virtual bool IsNoticeWithPresentDisappear() const = 0;
    // The cleared-mission notice must be shown.
    virtual bool IsNoticeWithClearedMission() const = 0;
};

class MypageFactory {
public:
    MypageFactory() = delete;

    // The two flags are neighbouring bools and easily swapped: present deletion comes first,
    // cleared missions second.
    static std::shared_ptr<const IMypage> Create(std::vector<Card> cards, std::vector<Banner> banners,
                                                 std::vector<PopUp> popUps, std::vector<Badge> badges,
                                                 bool isNoticeWithPresentDisappear,
                                                 bool isNoticeWithClearedMission);

private:
    class MypageImpl;
};

}  // namespace VRDA::Domain::Mypage
