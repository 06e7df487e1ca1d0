#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/presentbox/IPresentBox.h"
#include "domain/reward/Name.h"
#include "domain/reward/Quantity.h"

// What the present-box repository answers: records created empty and filled through their setters.
namespace VRDA::Domain::PresentBox {

using Entries = std::vector<std::shared_ptr<const IPresentBox<IPresent>>>;

// The unreceived entries.
class FetchAllPresentBoxesResult {
public:
    const Entries& PresentBoxes() const noexcept { return m_presentBoxes; }
    void SetPresentBoxes(Entries entries) { m_presentBoxes = std::move(entries); }
    // More entries exist than the box shows (counted by the server, not by the entries listed).
    bool IsOverDisplayable() const noexcept { return m_isOverDisplayable; }
    void SetIsOverDisplayable(bool value) noexcept { m_isOverDisplayable = value; }

private:
    Entries m_presentBoxes;
    bool m_isOverDisplayable = false;
};

// The received entries.
class PresentHistoryResult {
public:
    const Entries& PresentBoxes() const noexcept { return m_presentBoxes; }
    void SetPresentBoxes(Entries entries) { m_presentBoxes = std::move(entries); }

private:
    Entries m_presentBoxes;
};

class RecievePresentResult {
public:
    using Info = std::pair<Reward::Name, Reward::Quantity>;

    // The entries still in the box.
    const Entries& PresentBoxes() const noexcept { return m_presentBoxes; }
    void SetPresentBoxes(Entries entries) { m_presentBoxes = std::move(entries); }
    // One per reward granted.
    const std::vector<Info>& PresentInfo() const noexcept { return m_presentInfo; }
    void SetPresentInfo(std::vector<Info> info) { m_presentInfo = std::move(info); }
    bool IsOverDisplayable() const noexcept { return m_isOverDisplayable; }
    void SetIsOverDisplayable(bool value) noexcept { m_isOverDisplayable = value; }
    // Some presents were not received because the player's possessions are full.
    bool IsOverflow() const noexcept { return m_isOverflow; }
    void SetIsOverflow(bool value) noexcept { m_isOverflow = value; }
    // Some presents had expired.
    bool IsTimeOut() const noexcept { return m_isTimeOut; }
    void SetIsTimeOut(bool value) noexcept { m_isTimeOut = value; }

private:
    Entries m_presentBoxes;
    std::vector<Info> m_presentInfo;
    bool m_isOverDisplayable = false;
    bool m_isOverflow = false;
    bool m_isTimeOut = false;
};

}  // namespace VRDA::Domain::PresentBox
