#pragma once

#include <cstdint>

namespace VRDA::UI::Scene::Common::Card {

class FullCardIcon;

// Which tile shows an owned card, so that a list screen finds the tile of a card.
class ShowCardIcon {
public:
    ShowCardIcon(std::int64_t uid, FullCardIcon* fullCardIcon) : m_uid(uid), m_fullCardIcon(fullCardIcon) {}

    std::int64_t UID() const noexcept { return m_uid; }
    void SetUID(std::int64_t uid) noexcept { m_uid = uid; }
    FullCardIcon* GetFullCardIcon() const noexcept { return m_fullCardIcon; }
    void SetFullCardIcon(FullCardIcon* fullCardIcon) noexcept { m_fullCardIcon = fullCardIcon; }

private:
    std::int64_t m_uid;
    FullCardIcon* m_fullCardIcon;
};

}  // namespace VRDA::UI::Scene::Common::Card
