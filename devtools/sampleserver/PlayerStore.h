#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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
    bool tutorialRead = false;
    // The server day of the last login bonus, 0 for none yet.
    std::int64_t bonusDay = 0;
    std::int32_t loginDays = 0;
    std::int32_t cardCapacity = 0;
    std::int64_t createdAt = 0;
    // The fighter the player made its partner, 0 for none.
    std::int32_t partnerFighterId = 0;
    // The birth year and month the shop's age check registered (199905), 0 before it.
    std::int32_t birthYearMonth = 0;
    // The player character's birthday, 0 and 0 before it is given.
    std::int32_t birthMonth = 0;
    std::int32_t birthDay = 0;
    // The heroine's family and given names, empty until the name entry sends them.
    std::string heroineLastName;
    std::string heroineFirstName;
};

// An owned card.
struct OwnedCard {
    std::int64_t serial = 0;
    std::int32_t cardId = 0;
    std::int32_t level = 1;
    std::int64_t exp = 0;
    std::int64_t obtainedAt = 0;
    std::int32_t awakening = 0;
    std::int32_t limitBreak = 0;
    // 0 the picture before awakening, 1 after.
    std::int32_t graphic = 0;
    bool locked = false;
};

// The things a player opens one by one and later finishes: an episode read, a music listened to,
// an album entry looked at, a mission's reward received, a notice confirmed.
enum class UnlockKind : std::int32_t {
    Story = 1,
    Music = 2,
    Still = 3,
    AlbumCard = 4,
    Voice = 5,
    Mission = 6,
    NoticeDialog = 7,
    MessengerRoom = 8,
};

// One thing of a kind the player has opened, and when it was finished.
struct Unlock {
    std::int32_t id = 0;
    std::int64_t openedAt = 0;
    std::optional<std::int64_t> finishedAt;
};

// What a player runs one at a time and finishes later: a fight, a training, an intruder fight.
enum class RunKind : std::int32_t {
    Fight = 1,
    Training = 2,
    IntruderFight = 3,
};

// A started run: the master id it runs, the key its later requests send back, the team it started
// with, and how far it has come.
struct Run {
    std::int32_t id = 0;
    std::string hashKey;
    std::int32_t teamNumber = 0;
    std::int32_t progress = 0;
};

// The intruder of an event a player faces: the master intruder fight at a rank, with the stage
// attribute it was drawn with, until when it stays, and the hit points its three enemies have left.
struct Intruder {
    std::int32_t eventId = 0;
    std::int32_t battleId = 0;
    std::int32_t attribute = 0;
    std::int32_t rank = 1;
    std::int64_t expireAt = 0;
    bool cleared = false;
    std::array<std::int32_t, 3> hp{};
};

// One entry of a messenger conversation: the player's stamp, or a fighter's master response.
struct MessengerEntry {
    std::int32_t fighterId = 0;
    std::int32_t speakerType = 0;
    std::int32_t stampId = 0;
    std::int32_t responseId = 0;
    std::int64_t sentAt = 0;
};

// One slot of a stored team: battle slots hold a fighter and its card, training slots a fighter,
// favourite slots a card with its picture. An empty slot holds none.
struct TeamSlot {
    std::optional<std::int32_t> fighterId;
    std::optional<std::int64_t> cardSerial;
    std::optional<std::int32_t> graphic;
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
    std::optional<OwnedCard> FindCard(const std::string& userId, std::int64_t serial);
    OwnedCard AddCard(const std::string& userId, std::int32_t cardId, std::int64_t now);
    // Writes level, experience, awakening, limit break, picture and lock of card.
    void UpdateCard(const std::string& userId, const OwnedCard& card);
    void RemoveCard(const std::string& userId, std::int64_t serial);

    std::int32_t ItemQuantity(const std::string& userId, std::int32_t itemId);
    // Adds delta (which may be negative) to the stock; the stock never goes below 0.
    void AddItem(const std::string& userId, std::int32_t itemId, std::int32_t delta);
    // Every item the player has any of, by item id.
    std::vector<std::pair<std::int32_t, std::int32_t>> Items(const std::string& userId);

    std::vector<Present> Presents(const std::string& userId, bool received);
    Present AddPresent(const std::string& userId, Present present);
    void MarkReceived(const std::string& userId, std::int64_t presentId, std::int64_t now);

    // What the player has opened of kind, by id.
    std::vector<Unlock> Unlocks(const std::string& userId, UnlockKind kind);
    std::optional<Unlock> FindUnlock(const std::string& userId, UnlockKind kind, std::int32_t id);
    // False when it was open already.
    bool Open(const std::string& userId, UnlockKind kind, std::int32_t id, std::int64_t now);
    // Opens it too when it was not; false when it was finished already (nothing changes then).
    bool Finish(const std::string& userId, UnlockKind kind, std::int32_t id, std::int64_t now);
    // Open again and not finished, for what is finished anew from time to time.
    void Reopen(const std::string& userId, UnlockKind kind, std::int32_t id);

    // Counters by name ("fights_won", "favorite/3"): 0 until something is added.
    std::int64_t Tally(const std::string& userId, const std::string& name);
    void AddTally(const std::string& userId, const std::string& name, std::int64_t delta);

    // A stored team of category ("battle", "training", "favorite"), slots in order; empty when the
    // player has not stored it.
    std::vector<TeamSlot> Team(const std::string& userId, const std::string& category, std::int32_t number);
    void StoreTeam(const std::string& userId, const std::string& category, std::int32_t number,
                   const std::vector<TeamSlot>& slots);

    // A store purchase's ticket, reserved for one product; a cancelled one is gone.
    void ReserveTicket(const std::string& ticket, const std::string& userId, std::int32_t productId);
    std::optional<std::int32_t> TicketProduct(const std::string& ticket, const std::string& userId);
    void CancelTicket(const std::string& ticket, const std::string& userId);

    // Records that ticket has been granted; false when it already was (nothing changes then).
    bool RecordGrant(const std::string& ticket, const std::string& userId, std::int32_t productId,
                     std::int64_t now);

    // The run of kind a player started and has not ended; starting one replaces it.
    void StartRun(const std::string& userId, RunKind kind, const Run& run);
    std::optional<Run> OpenRun(const std::string& userId, RunKind kind);
    void SetRunProgress(const std::string& userId, RunKind kind, std::int32_t progress);
    void EndRun(const std::string& userId, RunKind kind);

    // The player's intruder of an event; storing one replaces it.
    std::optional<Intruder> FindIntruder(const std::string& userId, std::int32_t eventId);
    void StoreIntruder(const std::string& userId, const Intruder& intruder);
    void RemoveIntruder(const std::string& userId, std::int32_t eventId);

    // The instants the player tapped a fighter since since, oldest first.
    std::vector<std::int64_t> Taps(const std::string& userId, std::int64_t since);
    void AddTap(const std::string& userId, std::int64_t at);

    // Every player with a tally of name above 0, highest first (ties by the earlier player), with
    // the tally.
    std::vector<std::pair<std::string, std::int64_t>> TallyRanking(const std::string& name);

    // A conversation with fighterId in the order it was sent; 0 for every fighter.
    std::vector<MessengerEntry> Conversation(const std::string& userId, std::int32_t fighterId);
    void AddMessengerEntry(const std::string& userId, const MessengerEntry& entry);

    // The player's links to its other accounts, by link type; a token is kept as its digest only.
    std::vector<std::int32_t> Links(const std::string& userId);
    // False when the token is linked to another player already (nothing changes then).
    bool Link(const std::string& userId, std::int32_t type, const std::string& tokenDigest);
    void Unlink(const std::string& userId, std::int32_t type);
    std::optional<std::string> LinkedPlayer(std::int32_t type, const std::string& tokenDigest);

private:
    std::filesystem::path m_file;
    std::unique_ptr<Platform::Sqlite::Database> m_db;
};

}  // namespace VRDA::DevTools::SampleServer
