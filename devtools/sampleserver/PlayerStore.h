#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sqlite/Database.h"

namespace VRDA::DevTools::SampleServer {

// One player as the server keeps it. The two gauges are kept as the instant they are full again
// (Unix milliseconds) plus the points above the maximum, as the client reads them.
struct Player {
    std::string userId;
    std::string authKey;
    std::string name;
    std::int64_t exp = 0;
    std::int64_t tpFullAt = 0;
    std::int32_t tpOverflow = 0;
    std::int64_t fpFullAt = 0;
    std::int32_t fpOverflow = 0;
    std::int32_t freeCrystal = 0;
    std::int32_t paidCrystal = 0;
    std::int32_t fightStar = 0;
    bool tutorialRead = false;
    // The server day of the last login bonus, 0 for none yet.
    std::int64_t bonusDay = 0;
    std::int32_t loginDays = 0;
    std::int32_t cardCapacity = 0;
    std::int64_t createdAt = 0;
};

// An owned card.
struct OwnedCard {
    std::int64_t serial = 0;
    std::int32_t cardId = 0;
    std::int32_t level = 1;
    std::int64_t exp = 0;
    std::int64_t obtainedAt = 0;
};

// An episode the player has opened, and when it was read to its end.
struct StoryState {
    std::int32_t storyId = 0;
    std::int64_t openedAt = 0;
    std::optional<std::int64_t> finishedAt;
};

// A present waiting in (or taken from) the box.
struct Present {
    std::int64_t presentId = 0;
    std::int32_t rewardType = 0;
    std::int32_t rewardId = 0;
    std::int32_t quantity = 0;
    std::string message;
    std::int64_t createdAt = 0;
    std::optional<std::int64_t> receivedAt;
};

// The players' state: one SQLite file of the server's own, readable by its owner alone, written with
// bound values only. The caller holds the lock and the transaction of a request around every call.
class PlayerStore {
public:
    // Opens (or makes) folder/players.db, a file its owner alone can read.
    explicit PlayerStore(const std::filesystem::path& folder);

    Platform::Sqlite::Database& Database() { return *m_db; }
    const std::filesystem::path& File() const noexcept { return m_file; }

    std::optional<Player> Find(const std::string& userId);
    void Insert(const Player& player);
    void Update(const Player& player);

    std::vector<OwnedCard> Cards(const std::string& userId);
    OwnedCard AddCard(const std::string& userId, std::int32_t cardId, std::int64_t now);

    std::int32_t ItemQuantity(const std::string& userId, std::int32_t itemId);
    // Adds delta (which may be negative) to the stock; the stock never goes below 0.
    void AddItem(const std::string& userId, std::int32_t itemId, std::int32_t delta);
    // Every item the player has any of, by item id.
    std::vector<std::pair<std::int32_t, std::int32_t>> Items(const std::string& userId);

    std::vector<Present> Presents(const std::string& userId, bool received);
    Present AddPresent(const std::string& userId, Present present);
    void MarkReceived(const std::string& userId, std::int64_t presentId, std::int64_t now);

    std::vector<StoryState> Stories(const std::string& userId);
    // False when the episode was open already.
    bool OpenStory(const std::string& userId, std::int32_t storyId, std::int64_t now);
    void FinishStory(const std::string& userId, std::int32_t storyId, std::int64_t now);

    // A store purchase's ticket, reserved for one product; a cancelled one is gone.
    void ReserveTicket(const std::string& ticket, const std::string& userId, std::int32_t productId);
    std::optional<std::int32_t> TicketProduct(const std::string& ticket, const std::string& userId);
    void CancelTicket(const std::string& ticket, const std::string& userId);

    // Records that ticket has been granted; false when it already was (nothing changes then).
    bool RecordGrant(const std::string& ticket, const std::string& userId, std::int32_t productId,
                     std::int64_t now);

    // The fight a player started and has not finished: its battle id and hash key.
    void StartFight(const std::string& userId, std::int32_t battleId, const std::string& hashKey);
    std::optional<std::pair<std::int32_t, std::string>> OpenFight(const std::string& userId);
    void EndFight(const std::string& userId);

private:
    std::filesystem::path m_file;
    std::unique_ptr<Platform::Sqlite::Database> m_db;
};

}  // namespace VRDA::DevTools::SampleServer
