#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Album {

// What the three still albums have in common, after each one's own leading fields.
class StillAlbumEntry {
public:
    // The still is new to the album.
    bool IsNew() const noexcept { return m_isNew; }
    // The player has obtained the still.
    bool IsOpen() const noexcept { return m_isOpen; }
    // The small picture and the full-screen one.
    const std::string& StillResourcesID() const noexcept { return m_stillResourcesId; }
    const std::string& StillFullScreenResourcesID() const noexcept { return m_stillFullScreenResourcesId; }

protected:
    StillAlbumEntry(bool isNew, bool isOpen, std::string stillResourcesId,
                    std::string stillFullScreenResourcesId)
        : m_isNew(isNew),
          m_isOpen(isOpen),
          m_stillResourcesId(std::move(stillResourcesId)),
          m_stillFullScreenResourcesId(std::move(stillFullScreenResourcesId)) {}
    ~StillAlbumEntry() = default;

private:
    bool m_isNew;
    bool m_isOpen;
    std::string m_stillResourcesId;
    std::string m_stillFullScreenResourcesId;
};

// A still of a main story episode.
class MainStillAlbumData final : public StillAlbumEntry {
public:
    MainStillAlbumData(std::int32_t id, std::int32_t chapter, std::int32_t story, bool isNew, bool isOpen,
                       std::string stillResourcesId, std::string stillFullScreenResourcesId)
        : StillAlbumEntry(isNew, isOpen, std::move(stillResourcesId), std::move(stillFullScreenResourcesId)),
          m_id(id),
          m_chapter(chapter),
          m_story(story) {}

    std::int32_t ID() const noexcept { return m_id; }
    // The chapter and episode numbers of the episode that shows the still.
    std::int32_t Chapter() const noexcept { return m_chapter; }
    std::int32_t Story() const noexcept { return m_story; }

private:
    std::int32_t m_id;
    std::int32_t m_chapter;
    std::int32_t m_story;
};

// A still of a fighter's story.
class FighterStillAlbumData final : public StillAlbumEntry {
public:
    FighterStillAlbumData(std::int32_t id, std::int32_t fighterId, bool isNew, bool isOpen,
                          std::string stillResourcesId, std::string stillFullScreenResourcesId)
        : StillAlbumEntry(isNew, isOpen, std::move(stillResourcesId), std::move(stillFullScreenResourcesId)),
          m_id(id),
          m_fighterId(fighterId) {}

    std::int32_t ID() const noexcept { return m_id; }
    std::int32_t FighterID() const noexcept { return m_fighterId; }

private:
    std::int32_t m_id;
    std::int32_t m_fighterId;
};

// A still of an event.
class EventStillAlbumData final : public StillAlbumEntry {
public:
    EventStillAlbumData(std::int32_t id, std::int32_t eventId, std::string eventName, bool isNew, bool isOpen,
                        std::string stillResourcesId, std::string stillFullScreenResourcesId)
        : StillAlbumEntry(isNew, isOpen, std::move(stillResourcesId), std::move(stillFullScreenResourcesId)),
          m_id(id),
          m_eventId(eventId),
          m_eventName(std::move(eventName)) {}

    std::int32_t ID() const noexcept { return m_id; }
    std::int32_t EventID() const noexcept { return m_eventId; }
    const std::string& EventName() const noexcept { return m_eventName; }

private:
    std::int32_t m_id;
    std::int32_t m_eventId;
    std::string m_eventName;
};

}  // namespace VRDA::Infrastructure::Data::Album
