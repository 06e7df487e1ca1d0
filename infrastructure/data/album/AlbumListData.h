#pragma once

#include <cstdint>

namespace VRDA::Infrastructure::Data::Album {

// One entry of the album menu.
class AlbumListData final {
public:
    enum class AlbumType : std::int32_t { Still = 0, Card = 1, Voice = 2 };

    AlbumListData(AlbumType type, bool isUnread) : m_type(type), m_isUnread(isUnread) {}

    AlbumType Type() const noexcept { return m_type; }
    // The album holds entries the player has not seen yet.
    bool IsUnread() const noexcept { return m_isUnread; }

private:
    AlbumType m_type;
    bool m_isUnread;
};

}  // namespace VRDA::Infrastructure::Data::Album
