/*
 * Keeps the sample server's player data in one SQLite file, with the state spread over tables
 * keyed by user id. The constructor prepares the folder, the file and the tables; after that, each
 * method prepares a statement on the shared connection, binds its values by number and steps
 * through the rows or runs it. Small helpers at the top turn rows into structs and structs into
 * bound values, so column lists, read positions and parameter numbers have to stay in step. A
 * lookup that finds nothing gives nullopt, 0 or an empty list, and an update or delete that
 * matches no row passes without a report. Outside the constructor no method opens a transaction,
 * so the methods that need several statements (StoreTeam, Finish, Link) count on the caller's.
 */
#include "devtools/sampleserver/PlayerStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Exceptions.h"

namespace VRDA::DevTools::SampleServer {
namespace {

// Every statement is IF NOT EXISTS, so the script can run at each start without touching rows. For
// the same reason it never alters a table that is already there, and a changed column needs a new
// version number. AUTOINCREMENT ids are never handed out again after a delete. A nullable instant
// carries state: received_at NULL is a present still in the box, finished_at NULL is something
// opened but not finished. The tables declare no foreign keys, so deleting a row in one leaves the
// others as they are.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS players (
  user_id TEXT PRIMARY KEY, auth_key TEXT NOT NULL, name TEXT NOT NULL, exp INTEGER NOT NULL,
  tp_full_at INTEGER NOT NULL, tp_overflow INTEGER NOT NULL, fp_full_at INTEGER NOT NULL,
  fp_overflow INTEGER NOT NULL, free_crystal INTEGER NOT NULL, paid_crystal INTEGER NOT NULL,
  tutorial_read INTEGER NOT NULL, bonus_day INTEGER NOT NULL,
  login_days INTEGER NOT NULL, card_capacity INTEGER NOT NULL, created_at INTEGER NOT NULL,
  partner_fighter_id INTEGER NOT NULL, birth_year_month INTEGER NOT NULL, birth_month INTEGER NOT NULL,
  birth_day INTEGER NOT NULL, heroine_last_name TEXT NOT NULL, heroine_first_name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS taps (
  tap_id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, tapped_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS cards (
  serial INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, card_id INTEGER NOT NULL,
  level INTEGER NOT NULL, exp INTEGER NOT NULL, obtained_at INTEGER NOT NULL,
  awakening INTEGER NOT NULL DEFAULT 0, limit_break INTEGER NOT NULL DEFAULT 0,
  graphic INTEGER NOT NULL DEFAULT 0, locked INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS items (
  user_id TEXT NOT NULL, item_id INTEGER NOT NULL, quantity INTEGER NOT NULL, PRIMARY KEY (user_id, item_id));
CREATE TABLE IF NOT EXISTS presents (
  present_id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, reward_type INTEGER NOT NULL,
  reward_id INTEGER NOT NULL, quantity INTEGER NOT NULL, message TEXT NOT NULL, created_at INTEGER NOT NULL,
  received_at INTEGER);
CREATE TABLE IF NOT EXISTS grants (
  ticket TEXT PRIMARY KEY, user_id TEXT NOT NULL, product_id INTEGER NOT NULL, granted_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS unlocks (
  user_id TEXT NOT NULL, kind INTEGER NOT NULL, id INTEGER NOT NULL, opened_at INTEGER NOT NULL,
  finished_at INTEGER, PRIMARY KEY (user_id, kind, id));
CREATE TABLE IF NOT EXISTS account_links (
  user_id TEXT NOT NULL, link_type INTEGER NOT NULL, token_digest TEXT NOT NULL,
  PRIMARY KEY (user_id, link_type), UNIQUE (link_type, token_digest));
CREATE TABLE IF NOT EXISTS messenger_entries (
  entry_id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, fighter_id INTEGER NOT NULL,
  speaker_type INTEGER NOT NULL, stamp_id INTEGER NOT NULL, response_id INTEGER NOT NULL, sent_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tallies (
  user_id TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (user_id, name));
CREATE TABLE IF NOT EXISTS team_slots (
  user_id TEXT NOT NULL, category TEXT NOT NULL, team_num INTEGER NOT NULL, slot INTEGER NOT NULL,
  fighter_id INTEGER, card_serial INTEGER, graphic INTEGER, PRIMARY KEY (user_id, category, team_num, slot));
CREATE TABLE IF NOT EXISTS tickets (
  ticket TEXT PRIMARY KEY, user_id TEXT NOT NULL, product_id INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS runs (
  user_id TEXT NOT NULL, kind INTEGER NOT NULL, id INTEGER NOT NULL, hash_key TEXT NOT NULL,
  team_num INTEGER NOT NULL, progress INTEGER NOT NULL, PRIMARY KEY (user_id, kind));
CREATE TABLE IF NOT EXISTS intruders (
  user_id TEXT NOT NULL, event_id INTEGER NOT NULL, battle_id INTEGER NOT NULL, attribute INTEGER NOT NULL,
  rank INTEGER NOT NULL, expire_at INTEGER NOT NULL, cleared INTEGER NOT NULL, hp_1 INTEGER NOT NULL,
  hp_2 INTEGER NOT NULL, hp_3 INTEGER NOT NULL, PRIMARY KEY (user_id, event_id));
)";

// Raised with every change of the tables above: a state file of another layout is refused rather
// than half read.
constexpr std::int32_t SCHEMA_VERSION = 7;

// The order is what ReadCard relies on: serial is column 0 and locked is column 8. A new column
// belongs at the end, with its own line in ReadCard.
constexpr const char* CARD_COLUMNS =
    "serial, card_id, level, exp, obtained_at, awakening, limit_break, graphic, locked";

// Reads the current row, so Step must have returned true before. Columns count from 0 here, while
// bound parameters count from 1.
OwnedCard ReadCard(Platform::Sqlite::Statement& statement) {
    OwnedCard card;
    card.serial = statement.GetInt64(0);
    card.cardId = statement.GetInt32(1);
    card.level = statement.GetInt32(2);
    card.exp = statement.GetInt64(3);
    card.obtainedAt = statement.GetInt64(4);
    card.awakening = statement.GetInt32(5);
    card.limitBreak = statement.GetInt32(6);
    card.graphic = statement.GetInt32(7);
    card.locked = statement.GetInt32(8) != 0;
    return card;
}

// Expects a SELECT of id, opened_at, finished_at in that order, as Unlocks and FindUnlock write
// it. NULL becomes nullopt rather than 0, so that "not finished" stays distinct from any instant.
Unlock ReadUnlock(Platform::Sqlite::Statement& statement) {
    Unlock unlock{statement.GetInt32(0), statement.GetInt64(1), std::nullopt};
    if (!statement.IsNull(2)) {
        unlock.finishedAt = statement.GetInt64(2);
    }
    return unlock;
}

// Reads a column that may be NULL into an optional. The size of T picks the getter at compile
// time: the 8-byte card serial goes through GetInt64, the 4-byte fighter id and graphic through
// GetInt32. A T of any size but 8 takes the 32-bit way.
template <class T>
std::optional<T> Nullable(Platform::Sqlite::Statement& statement, int column) {
    if (statement.IsNull(column)) {
        return std::nullopt;
    }
    if constexpr (sizeof(T) == 8) {
        return statement.GetInt64(column);
    } else {
        return statement.GetInt32(column);
    }
}

// The counterpart of Nullable: an empty optional is written as NULL, so a team slot without a
// fighter comes back from Team as nullopt and not as fighter 0.
template <class T>
void BindNullable(Platform::Sqlite::Statement& statement, int index, const std::optional<T>& value) {
    if (value) {
        statement.Bind(index, *value);
    } else {
        statement.BindNull(index);
    }
}

// Shared by Find and Insert. The position here decides both numbers of a field: card_capacity is
// the 14th name, so BindPlayer binds it as parameter 14 and Find reads it as column 13. A new
// field needs a place in the table, in this list, in BindPlayer, in Find and in the statements of
// Insert and Update.
constexpr const char* PLAYER_COLUMNS =
    "user_id, auth_key, name, exp, tp_full_at, tp_overflow, fp_full_at, fp_overflow, free_crystal, "
    "paid_crystal, tutorial_read, bonus_day, login_days, card_capacity, created_at, partner_fighter_id, "
    "birth_year_month, birth_month, birth_day, heroine_last_name, heroine_first_name";

// The file exists owner-only before SQLite opens it; its journal takes the same mode.
void CreateOwnerOnly(const std::filesystem::path& file) {
    // Without O_TRUNC an existing state file keeps its content. The mode given to open counts only
    // when the file is created, and fchmod is there for a file that already existed with another
    // mode. The descriptor has to be closed before SQLite opens the file, since closing any
    // descriptor of a file drops the POSIX locks the process holds on it.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw Platform::IOException("the sample server cannot make its state file " + file.string());
    }
    ::fchmod(descriptor, 0600);
    ::close(descriptor);
}

// Binds all 21 parameters for both Insert and Update. The user id is always number 1: Insert
// stores it, Update uses it to find the row. SQLite has no boolean type, so tutorialRead is stored
// as 1 or 0 and Find turns it back with != 0.
void BindPlayer(Platform::Sqlite::Statement& statement, const Player& player) {
    statement.Bind(1, player.userId)
        .Bind(2, player.authKey)
        .Bind(3, player.name)
        .Bind(4, player.exp)
        .Bind(5, player.tpFullAt)
        .Bind(6, player.tpOverflow)
        .Bind(7, player.fpFullAt)
        .Bind(8, player.fpOverflow)
        .Bind(9, player.freeCrystal)
        .Bind(10, player.paidCrystal)
        .Bind(11, static_cast<std::int32_t>(player.tutorialRead ? 1 : 0))
        .Bind(12, player.bonusDay)
        .Bind(13, player.loginDays)
        .Bind(14, player.cardCapacity)
        .Bind(15, player.createdAt)
        .Bind(16, player.partnerFighterId)
        .Bind(17, player.birthYearMonth)
        .Bind(18, player.birthMonth)
        .Bind(19, player.birthDay)
        .Bind(20, player.heroineLastName)
        .Bind(21, player.heroineFirstName);
}

}  // namespace

// The order matters: the folder must exist before the file can be made in it, the file before the
// database opens it, and the layout is checked before anything is written. Throws when the file
// cannot be made or holds tables of another layout; a refused file keeps its tables as they were.
PlayerStore::PlayerStore(const std::filesystem::path& folder) : m_file(folder / "players.db") {
    std::filesystem::create_directories(folder);
    CreateOwnerOnly(m_file);
    m_db = Platform::Sqlite::Database::Open(m_file.string(), Platform::Sqlite::OpenMode::ReadWrite);
    // SQLite keeps user_version in the file's header, and it is 0 in a new file.
    auto version = m_db->Prepare("PRAGMA user_version");
    const std::int32_t found = version.Step() ? version.GetInt32(0) : 0;
    // Tells a new file from an old one, as the version alone cannot: 0 may be a file just made or
    // one with tables that was never given a number. With no tables any version passes and the
    // schema is created; with tables and, say, version 6 the constructor throws, because CREATE
    // TABLE IF NOT EXISTS would leave the old columns in place and later statements would fail on
    // them.
    auto tables = m_db->Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    const bool empty = tables.Step() && tables.GetInt32(0) == 0;
    if (!empty && found != SCHEMA_VERSION) {
        throw Platform::IOException("the sample server's state file " + m_file.string() +
                                    " is of another layout; delete its folder to start afresh");
    }
    // Tables and version number are committed together. If the process stops in between, the file
    // is still empty at the next start and passes the check above, instead of holding tables with
    // version 0 that would be refused.
    Platform::Sqlite::Transaction transaction(*m_db);
    m_db->Execute(SCHEMA);
    m_db->Execute("PRAGMA user_version = " + std::to_string(SCHEMA_VERSION));
    transaction.Commit();
}

// Looks the player up by primary key, so there is one row at most; an unknown id gives nullopt.
// The read positions below follow PLAYER_COLUMNS.
std::optional<Player> PlayerStore::Find(const std::string& userId) {
    auto statement =
        m_db->Prepare(std::string("SELECT ") + PLAYER_COLUMNS + " FROM players WHERE user_id = ?1");
    statement.Bind(1, userId);
    if (!statement.Step()) {
        return std::nullopt;
    }
    Player player;
    player.userId = statement.GetText(0);
    player.authKey = statement.GetText(1);
    player.name = statement.GetText(2);
    player.exp = statement.GetInt64(3);
    player.tpFullAt = statement.GetInt64(4);
    player.tpOverflow = statement.GetInt32(5);
    player.fpFullAt = statement.GetInt64(6);
    player.fpOverflow = statement.GetInt32(7);
    player.freeCrystal = statement.GetInt32(8);
    player.paidCrystal = statement.GetInt32(9);
    player.tutorialRead = statement.GetInt32(10) != 0;
    player.bonusDay = statement.GetInt64(11);
    player.loginDays = statement.GetInt32(12);
    player.cardCapacity = statement.GetInt32(13);
    player.createdAt = statement.GetInt64(14);
    player.partnerFighterId = statement.GetInt32(15);
    player.birthYearMonth = statement.GetInt32(16);
    player.birthMonth = statement.GetInt32(17);
    player.birthDay = statement.GetInt32(18);
    player.heroineLastName = statement.GetText(19);
    player.heroineFirstName = statement.GetText(20);
    return player;
}

// Plain INSERT without a conflict clause: the primary key refuses a second player with the same
// user id, so an existing player is never overwritten here.
void PlayerStore::Insert(const Player& player) {
    auto statement = m_db->Prepare(std::string("INSERT INTO players (") + PLAYER_COLUMNS +
                                   ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
                                   "?15, ?16, ?17, ?18, ?19, ?20, ?21)");
    BindPlayer(statement, player);
    statement.Run();
}

// Writes every column but the id, so player has to be complete, as Find returns it; a field left
// at its default would replace the stored value. Because the row is updated in place and not
// replaced, it keeps its rowid, by which TallyRanking breaks its last ties.
void PlayerStore::Update(const Player& player) {
    auto statement = m_db->Prepare(
        "UPDATE players SET auth_key = ?2, name = ?3, exp = ?4, tp_full_at = ?5, tp_overflow = ?6, "
        "fp_full_at = ?7, fp_overflow = ?8, free_crystal = ?9, paid_crystal = ?10, tutorial_read = ?11, "
        "bonus_day = ?12, login_days = ?13, card_capacity = ?14, created_at = ?15, partner_fighter_id = ?16, "
        "birth_year_month = ?17, birth_month = ?18, birth_day = ?19, heroine_last_name = ?20, "
        "heroine_first_name = ?21 "
        "WHERE user_id = ?1");
    BindPlayer(statement, player);
    statement.Run();
}

// Serials only rise, so ordering by serial gives the cards in the order they were added.
std::vector<OwnedCard> PlayerStore::Cards(const std::string& userId) {
    auto statement = m_db->Prepare(std::string("SELECT ") + CARD_COLUMNS +
                                   " FROM cards WHERE user_id = ?1 ORDER BY serial");
    statement.Bind(1, userId);
    std::vector<OwnedCard> cards;
    while (statement.Step()) {
        cards.push_back(ReadCard(statement));
    }
    return cards;
}

// The user id is part of the condition, so a serial that belongs to another player is answered
// with nullopt, the same as one that does not exist.
std::optional<OwnedCard> PlayerStore::FindCard(const std::string& userId, std::int64_t serial) {
    auto statement = m_db->Prepare(std::string("SELECT ") + CARD_COLUMNS +
                                   " FROM cards WHERE user_id = ?1 AND serial = ?2");
    statement.Bind(1, userId).Bind(2, serial);
    if (!statement.Step()) {
        return std::nullopt;
    }
    return ReadCard(statement);
}

// The card id and the instant it was obtained are fixed once AddCard has written them, so changes
// to those two fields of card are not stored. A serial the player does not own changes nothing.
void PlayerStore::UpdateCard(const std::string& userId, const OwnedCard& card) {
    auto statement = m_db->Prepare(
        "UPDATE cards SET level = ?3, exp = ?4, awakening = ?5, limit_break = ?6, graphic = ?7, locked = ?8 "
        "WHERE user_id = ?1 AND serial = ?2");
    statement.Bind(1, userId)
        .Bind(2, card.serial)
        .Bind(3, card.level)
        .Bind(4, card.exp)
        .Bind(5, card.awakening)
        .Bind(6, card.limitBreak)
        .Bind(7, card.graphic)
        .Bind(8, static_cast<std::int32_t>(card.locked ? 1 : 0));
    statement.Run();
}

// Deletes the card's own row and nothing else: a stored team that names this serial goes on naming
// it. As serials are not reused, such a number can never come to mean a newer card.
void PlayerStore::RemoveCard(const std::string& userId, std::int64_t serial) {
    auto statement = m_db->Prepare("DELETE FROM cards WHERE user_id = ?1 AND serial = ?2");
    statement.Bind(1, userId).Bind(2, serial);
    statement.Run();
}

// Adds the card without looking at the player's card capacity, which is left to the caller.
// RETURNING hands back the new serial from the insert itself, with no second query.
OwnedCard PlayerStore::AddCard(const std::string& userId, std::int32_t cardId, std::int64_t now) {
    auto statement = m_db->Prepare(
        "INSERT INTO cards (user_id, card_id, level, exp, obtained_at) VALUES (?1, ?2, 1, 0, ?3) RETURNING "
        "serial");
    statement.Bind(1, userId).Bind(2, cardId).Bind(3, now);
    if (!statement.Step()) {
        throw Platform::InvalidOperationException("the new card has no serial");
    }
    // The rest of the card is not read back. Level 1 and exp 0 in the statement, the DEFAULT 0
    // columns of the table and the defaults of OwnedCard have to agree, or the returned card would
    // differ from what FindCard reads later.
    OwnedCard card;
    card.serial = statement.GetInt64(0);
    card.cardId = cardId;
    card.obtainedAt = now;
    return card;
}

// No row and a row with quantity 0 both give 0, so callers need not know whether the player ever
// had the item.
std::int32_t PlayerStore::ItemQuantity(const std::string& userId, std::int32_t itemId) {
    auto statement = m_db->Prepare("SELECT quantity FROM items WHERE user_id = ?1 AND item_id = ?2");
    statement.Bind(1, userId).Bind(2, itemId);
    return statement.Step() ? statement.GetInt32(0) : 0;
}

// One statement covers both the first and any later change. Inside DO UPDATE, quantity is the
// stored value: a stock of 5 with delta -8 becomes max(-3, 0) = 0, and with no row yet the same
// delta stores max(-8, 0) = 0. Being short is not reported, so a caller that must be able to pay
// checks ItemQuantity first.
void PlayerStore::AddItem(const std::string& userId, std::int32_t itemId, std::int32_t delta) {
    auto statement = m_db->Prepare(
        "INSERT INTO items (user_id, item_id, quantity) VALUES (?1, ?2, max(?3, 0)) "
        "ON CONFLICT (user_id, item_id) DO UPDATE SET quantity = max(quantity + ?3, 0)");
    statement.Bind(1, userId).Bind(2, itemId).Bind(3, delta);
    statement.Run();
}

// A used-up item keeps its row with quantity 0, hence the condition that leaves such rows out.
std::vector<std::pair<std::int32_t, std::int32_t>> PlayerStore::Items(const std::string& userId) {
    auto statement = m_db->Prepare(
        "SELECT item_id, quantity FROM items WHERE user_id = ?1 AND quantity > 0 ORDER BY item_id");
    statement.Bind(1, userId);
    std::vector<std::pair<std::int32_t, std::int32_t>> items;
    while (statement.Step()) {
        items.emplace_back(statement.GetInt32(0), statement.GetInt32(1));
    }
    return items;
}

// Waiting presents come oldest first, received ones latest first. The present id settles equal
// instants, so presents 3 and 5 taken in the same millisecond are listed as 5, 3 each time. Both
// queries select the same columns in the same order, because one loop reads them.
std::vector<Present> PlayerStore::Presents(const std::string& userId, bool received) {
    auto statement = m_db->Prepare(
        received ? "SELECT present_id, reward_type, reward_id, quantity, message, created_at, received_at "
                   "FROM presents "
                   "WHERE user_id = ?1 AND received_at IS NOT NULL ORDER BY received_at DESC, present_id DESC"
                 : "SELECT present_id, reward_type, reward_id, quantity, message, created_at, received_at "
                   "FROM presents "
                   "WHERE user_id = ?1 AND received_at IS NULL ORDER BY present_id");
    statement.Bind(1, userId);
    std::vector<Present> presents;
    while (statement.Step()) {
        Present present{statement.GetInt64(0), statement.GetInt32(1), statement.GetInt32(2),
                        statement.GetInt32(3), statement.GetText(4),  statement.GetInt64(5),
                        std::nullopt};
        if (!statement.IsNull(6)) {
            present.receivedAt = statement.GetInt64(6);
        }
        presents.push_back(std::move(present));
    }
    return presents;
}

// A new present is always stored as waiting: presentId and receivedAt of the argument are not
// written. The argument is taken by value, given its new id and returned, so the caller has the
// stored id at once.
Present PlayerStore::AddPresent(const std::string& userId, Present present) {
    auto statement = m_db->Prepare(
        "INSERT INTO presents (user_id, reward_type, reward_id, quantity, message, created_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6) RETURNING present_id");
    statement.Bind(1, userId)
        .Bind(2, present.rewardType)
        .Bind(3, present.rewardId)
        .Bind(4, present.quantity)
        .Bind(5, present.message)
        .Bind(6, present.createdAt);
    if (!statement.Step()) {
        throw Platform::InvalidOperationException("the new present has no id");
    }
    present.presentId = statement.GetInt64(0);
    return present;
}

// The condition on NULL keeps the first instant when a present is marked again. Nothing tells the
// caller whether the row changed, and the reward itself is not added here.
void PlayerStore::MarkReceived(const std::string& userId, std::int64_t presentId, std::int64_t now) {
    auto statement = m_db->Prepare(
        "UPDATE presents SET received_at = ?3 WHERE user_id = ?1 AND present_id = ?2 AND received_at IS "
        "NULL");
    statement.Bind(1, userId).Bind(2, presentId).Bind(3, now);
    statement.Run();
}

// Finished and unfinished ones are both listed; finishedAt tells them apart.
std::vector<Unlock> PlayerStore::Unlocks(const std::string& userId, UnlockKind kind) {
    auto statement = m_db->Prepare(
        "SELECT id, opened_at, finished_at FROM unlocks WHERE user_id = ?1 AND kind = ?2 ORDER BY id");
    statement.Bind(1, userId).Bind(2, static_cast<std::int32_t>(kind));
    std::vector<Unlock> unlocks;
    while (statement.Step()) {
        unlocks.push_back(ReadUnlock(statement));
    }
    return unlocks;
}

std::optional<Unlock> PlayerStore::FindUnlock(const std::string& userId, UnlockKind kind, std::int32_t id) {
    auto statement = m_db->Prepare(
        "SELECT id, opened_at, finished_at FROM unlocks WHERE user_id = ?1 AND kind = ?2 AND id = ?3");
    statement.Bind(1, userId).Bind(2, static_cast<std::int32_t>(kind)).Bind(3, id);
    if (!statement.Step()) {
        return std::nullopt;
    }
    return ReadUnlock(statement);
}

// DO NOTHING returns no row on a conflict, so Step is true just when this call made the row. A
// second call leaves the first opened_at in place.
bool PlayerStore::Open(const std::string& userId, UnlockKind kind, std::int32_t id, std::int64_t now) {
    auto statement = m_db->Prepare(
        "INSERT INTO unlocks (user_id, kind, id, opened_at) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (user_id, kind, id) DO NOTHING RETURNING id");
    statement.Bind(1, userId).Bind(2, static_cast<std::int32_t>(kind)).Bind(3, id).Bind(4, now);
    return statement.Step();
}

// Opening first makes sure there is a row to update; whether it was new does not matter, so the
// result is dropped. For an id never opened, a call at 1000 stores 1000 as both opened_at and
// finished_at and returns true. A call at 2000 then finds finished_at set, updates nothing, gets
// no row from RETURNING and returns false, so a caller can tie a one-time effect to true.
bool PlayerStore::Finish(const std::string& userId, UnlockKind kind, std::int32_t id, std::int64_t now) {
    Open(userId, kind, id, now);
    auto statement = m_db->Prepare(
        "UPDATE unlocks SET finished_at = ?4 WHERE user_id = ?1 AND kind = ?2 AND id = ?3 AND finished_at IS "
        "NULL RETURNING id");
    statement.Bind(1, userId).Bind(2, static_cast<std::int32_t>(kind)).Bind(3, id).Bind(4, now);
    return statement.Step();
}

// Clears only the finish, so opened_at keeps the first instant and the next Finish returns true
// again. For something never opened there is no row and none is made.
void PlayerStore::Reopen(const std::string& userId, UnlockKind kind, std::int32_t id) {
    auto statement =
        m_db->Prepare("UPDATE unlocks SET finished_at = NULL WHERE user_id = ?1 AND kind = ?2 AND id = ?3");
    statement.Bind(1, userId).Bind(2, static_cast<std::int32_t>(kind)).Bind(3, id);
    statement.Run();
}

// A missing row counts as 0, which lets AddTally create counters when they are first used.
std::int64_t PlayerStore::Tally(const std::string& userId, const std::string& name) {
    auto statement = m_db->Prepare("SELECT value FROM tallies WHERE user_id = ?1 AND name = ?2");
    statement.Bind(1, userId).Bind(2, name);
    return statement.Step() ? statement.GetInt64(0) : 0;
}

// Adds within the statement, with no read before it. Unlike AddItem there is no floor: 3 with
// delta -5 is stored as -2, and a tally that is not above 0 is left out of TallyRanking.
void PlayerStore::AddTally(const std::string& userId, const std::string& name, std::int64_t delta) {
    auto statement = m_db->Prepare(
        "INSERT INTO tallies (user_id, name, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (user_id, name) DO UPDATE SET value = value + ?3");
    statement.Bind(1, userId).Bind(2, name).Bind(3, delta);
    statement.Run();
}

// The slot number is not returned: the position in the vector stands for it. That works because
// StoreTeam writes a row for empty slots too, so the slots after an empty one do not move up.
std::vector<TeamSlot> PlayerStore::Team(const std::string& userId, const std::string& category,
                                        std::int32_t number) {
    auto statement = m_db->Prepare(
        "SELECT fighter_id, card_serial, graphic FROM team_slots WHERE user_id = ?1 AND category = ?2 AND "
        "team_num = ?3 ORDER BY slot");
    statement.Bind(1, userId).Bind(2, category).Bind(3, number);
    std::vector<TeamSlot> slots;
    while (statement.Step()) {
        slots.push_back({Nullable<std::int32_t>(statement, 0), Nullable<std::int64_t>(statement, 1),
                         Nullable<std::int32_t>(statement, 2)});
    }
    return slots;
}

// Replaces the whole team. The old rows go first because the new team may be shorter: with 5 slots
// stored and 3 given, slots 3 and 4 would otherwise stay and be read back as part of the team.
// Storing an empty vector leaves no rows, which Team cannot tell from a team never stored. The
// delete and the inserts belong in one transaction, or a failure midway would lose the old team.
void PlayerStore::StoreTeam(const std::string& userId, const std::string& category, std::int32_t number,
                            const std::vector<TeamSlot>& slots) {
    auto clear =
        m_db->Prepare("DELETE FROM team_slots WHERE user_id = ?1 AND category = ?2 AND team_num = ?3");
    clear.Bind(1, userId).Bind(2, category).Bind(3, number);
    clear.Run();
    // Slots are numbered from 0 by their place in the vector, the order Team sorts by.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto insert = m_db->Prepare(
            "INSERT INTO team_slots (user_id, category, team_num, slot, fighter_id, card_serial, graphic) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        insert.Bind(1, userId).Bind(2, category).Bind(3, number).Bind(4, static_cast<std::int32_t>(i));
        BindNullable(insert, 5, slots[i].fighterId);
        BindNullable(insert, 6, slots[i].cardSerial);
        BindNullable(insert, 7, slots[i].graphic);
        insert.Run();
    }
}

// The ticket is the primary key across all players, so the same ticket cannot be reserved twice,
// not even by another player.
void PlayerStore::ReserveTicket(const std::string& ticket, const std::string& userId,
                                std::int32_t productId) {
    auto statement = m_db->Prepare("INSERT INTO tickets (ticket, user_id, product_id) VALUES (?1, ?2, ?3)");
    statement.Bind(1, ticket).Bind(2, userId).Bind(3, productId);
    statement.Run();
}

// Gives nullopt for a ticket that is unknown, cancelled or reserved by another player. A granted
// ticket still answers with its product, as RecordGrant leaves its reservation in place; whether
// it was granted is for RecordGrant to tell.
std::optional<std::int32_t> PlayerStore::TicketProduct(const std::string& ticket, const std::string& userId) {
    auto statement = m_db->Prepare("SELECT product_id FROM tickets WHERE ticket = ?1 AND user_id = ?2");
    statement.Bind(1, ticket).Bind(2, userId);
    if (!statement.Step()) {
        return std::nullopt;
    }
    return statement.GetInt32(0);
}

void PlayerStore::CancelTicket(const std::string& ticket, const std::string& userId) {
    // A granted ticket stays: the grant has happened.
    auto statement = m_db->Prepare(
        "DELETE FROM tickets WHERE ticket = ?1 AND user_id = ?2 AND ticket NOT IN (SELECT ticket FROM "
        "grants)");
    // The test against grants is part of the delete itself. A ticket already granted, or one of
    // another player, simply matches no row.
    statement.Bind(1, ticket).Bind(2, userId);
    statement.Run();
}

// The ticket's primary key in grants makes a grant happen once: the first call inserts and returns
// true, a repeat meets the conflict, gets no row and returns false. The caller hands out the
// product on true alone, in the same transaction, so that the record and the goods stand or fall
// together. The reservation in tickets is not checked here.
bool PlayerStore::RecordGrant(const std::string& ticket, const std::string& userId, std::int32_t productId,
                              std::int64_t now) {
    auto statement = m_db->Prepare(
        "INSERT INTO grants (ticket, user_id, product_id, granted_at) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (ticket) DO NOTHING RETURNING ticket");
    statement.Bind(1, ticket).Bind(2, userId).Bind(3, productId).Bind(4, now);
    return statement.Step();
}

// The key is user and kind, so a player can have a fight and a training open together but not two
// fights. Starting again overwrites id, key, team and progress, and nothing of the earlier run
// remains.
void PlayerStore::StartRun(const std::string& userId, RunKind kind, const Run& run) {
    auto statement = m_db->Prepare(
        "INSERT INTO runs (user_id, kind, id, hash_key, team_num, progress) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
        "ON CONFLICT (user_id, kind) DO UPDATE SET id = ?3, hash_key = ?4, team_num = ?5, progress = ?6");
    statement.Bind(1, userId)
        .Bind(2, static_cast<std::int32_t>(kind))
        .Bind(3, run.id)
        .Bind(4, run.hashKey)
        .Bind(5, run.teamNumber)
        .Bind(6, run.progress);
    statement.Run();
}

// The braces below fill Run in the order of its members, so the SELECT has to keep id, hash_key,
// team_num, progress.
std::optional<Run> PlayerStore::OpenRun(const std::string& userId, RunKind kind) {
    auto statement =
        m_db->Prepare("SELECT id, hash_key, team_num, progress FROM runs WHERE user_id = ?1 AND kind = ?2");
    statement.Bind(1, userId).Bind(2, static_cast<std::int32_t>(kind));
    if (!statement.Step()) {
        return std::nullopt;
    }
    return Run{statement.GetInt32(0), statement.GetText(1), statement.GetInt32(2), statement.GetInt32(3)};
}

// Sets the value and does not add to it. Without an open run of this kind nothing is written, so
// StartRun has to come first.
void PlayerStore::SetRunProgress(const std::string& userId, RunKind kind, std::int32_t progress) {
    auto statement = m_db->Prepare("UPDATE runs SET progress = ?3 WHERE user_id = ?1 AND kind = ?2");
    statement.Bind(1, userId).Bind(2, static_cast<std::int32_t>(kind)).Bind(3, progress);
    statement.Run();
}

// Afterwards OpenRun gives nullopt for this kind; runs of the other kinds stay open.
void PlayerStore::EndRun(const std::string& userId, RunKind kind) {
    auto statement = m_db->Prepare("DELETE FROM runs WHERE user_id = ?1 AND kind = ?2");
    statement.Bind(1, userId).Bind(2, static_cast<std::int32_t>(kind));
    statement.Run();
}

// Returns the stored row even when it is cleared or its expireAt has passed; this method does not
// compare with the clock, so the caller judges both.
std::optional<Intruder> PlayerStore::FindIntruder(const std::string& userId, std::int32_t eventId) {
    auto statement = m_db->Prepare(
        "SELECT battle_id, attribute, rank, expire_at, cleared, hp_1, hp_2, hp_3 FROM intruders "
        "WHERE user_id = ?1 AND event_id = ?2");
    statement.Bind(1, userId).Bind(2, eventId);
    if (!statement.Step()) {
        return std::nullopt;
    }
    Intruder intruder;
    intruder.eventId = eventId;
    intruder.battleId = statement.GetInt32(0);
    intruder.attribute = statement.GetInt32(1);
    intruder.rank = statement.GetInt32(2);
    intruder.expireAt = statement.GetInt64(3);
    intruder.cleared = statement.GetInt32(4) != 0;
    // The three hit points are columns 5, 6 and 7, right after cleared at 4; a column added to the
    // SELECT before them would shift this offset.
    for (int i = 0; i < 3; ++i) {
        intruder.hp[static_cast<std::size_t>(i)] = statement.GetInt32(5 + i);
    }
    return intruder;
}

// REPLACE deletes the old row for this user and event and inserts a new one, so nothing of it
// carries over. After a change to one enemy's hit points the whole Intruder has to be passed, as
// FindIntruder returned it.
void PlayerStore::StoreIntruder(const std::string& userId, const Intruder& intruder) {
    auto statement = m_db->Prepare(
        "INSERT OR REPLACE INTO intruders (user_id, event_id, battle_id, attribute, rank, expire_at, "
        "cleared, "
        "hp_1, hp_2, hp_3) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    statement.Bind(1, userId)
        .Bind(2, intruder.eventId)
        .Bind(3, intruder.battleId)
        .Bind(4, intruder.attribute)
        .Bind(5, intruder.rank)
        .Bind(6, intruder.expireAt)
        .Bind(7, intruder.cleared ? 1 : 0)
        .Bind(8, intruder.hp[0])
        .Bind(9, intruder.hp[1])
        .Bind(10, intruder.hp[2]);
    statement.Run();
}

void PlayerStore::RemoveIntruder(const std::string& userId, std::int32_t eventId) {
    auto statement = m_db->Prepare("DELETE FROM intruders WHERE user_id = ?1 AND event_id = ?2");
    statement.Bind(1, userId).Bind(2, eventId);
    statement.Run();
}

// The limit is inclusive: a tap exactly at since is counted. Taps in the same millisecond are all
// kept, each as its own entry.
std::vector<std::int64_t> PlayerStore::Taps(const std::string& userId, std::int64_t since) {
    auto statement = m_db->Prepare(
        "SELECT tapped_at FROM taps WHERE user_id = ?1 AND tapped_at >= ?2 ORDER BY tapped_at, tap_id");
    statement.Bind(1, userId).Bind(2, since);
    std::vector<std::int64_t> taps;
    while (statement.Step()) {
        taps.push_back(statement.GetInt64(0));
    }
    return taps;
}

void PlayerStore::AddTap(const std::string& userId, std::int64_t at) {
    auto statement = m_db->Prepare("INSERT INTO taps (user_id, tapped_at) VALUES (?1, ?2)");
    statement.Bind(1, userId).Bind(2, at);
    statement.Run();
}

// The join leaves out tallies whose user id has no player and supplies created_at for ties. With A
// and B at 10 and C at 12, C comes first, then whichever of A and B was created earlier; if those
// instants are equal too, the rowid puts the one inserted first ahead. The result carries no rank
// numbers, so the caller decides whether equal values share a rank.
std::vector<std::pair<std::string, std::int64_t>> PlayerStore::TallyRanking(const std::string& name) {
    auto statement = m_db->Prepare(
        "SELECT t.user_id, t.value FROM tallies AS t JOIN players AS p ON p.user_id = t.user_id "
        "WHERE t.name = ?1 AND t.value > 0 ORDER BY t.value DESC, p.created_at, p.rowid");
    statement.Bind(1, name);
    std::vector<std::pair<std::string, std::int64_t>> ranking;
    while (statement.Step()) {
        ranking.emplace_back(statement.GetText(0), statement.GetInt64(1));
    }
    return ranking;
}

// Gives the types alone; the digests stay in the table.
std::vector<std::int32_t> PlayerStore::Links(const std::string& userId) {
    auto statement =
        m_db->Prepare("SELECT link_type FROM account_links WHERE user_id = ?1 ORDER BY link_type");
    statement.Bind(1, userId);
    std::vector<std::int32_t> types;
    while (statement.Step()) {
        types.push_back(statement.GetInt32(0));
    }
    return types;
}

// The owner is looked up first because the ON CONFLICT clause covers only user and link type. A
// digest held by another player would break the UNIQUE rule on type and digest instead, and the
// insert would fail rather than return false. The same player linking the same token again passes
// and changes nothing. With a new token of the same type the old digest is overwritten and is then
// free for another player.
bool PlayerStore::Link(const std::string& userId, std::int32_t type, const std::string& tokenDigest) {
    const auto owner = LinkedPlayer(type, tokenDigest);
    if (owner && *owner != userId) {
        return false;
    }
    auto statement = m_db->Prepare(
        "INSERT INTO account_links (user_id, link_type, token_digest) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (user_id, link_type) DO UPDATE SET token_digest = ?3");
    statement.Bind(1, userId).Bind(2, type).Bind(3, tokenDigest);
    statement.Run();
    return true;
}

// Also frees the digest, which another player can link afterwards.
void PlayerStore::Unlink(const std::string& userId, std::int32_t type) {
    auto statement = m_db->Prepare("DELETE FROM account_links WHERE user_id = ?1 AND link_type = ?2");
    statement.Bind(1, userId).Bind(2, type);
    statement.Run();
}

// Goes from a token back to its player. UNIQUE on type and digest means there is one owner at
// most; the same digest under another type is a separate link.
std::optional<std::string> PlayerStore::LinkedPlayer(std::int32_t type, const std::string& tokenDigest) {
    auto statement =
        m_db->Prepare("SELECT user_id FROM account_links WHERE link_type = ?1 AND token_digest = ?2");
    statement.Bind(1, type).Bind(2, tokenDigest);
    if (!statement.Step()) {
        return std::nullopt;
    }
    return statement.GetText(0);
}

// When fighterId is 0 the first half of the OR is true for each row, so all fighters' entries are
// merged into one list by time; 0 therefore cannot serve as a fighter's own id here. Entries sent
// in the same millisecond keep the order they were added in.
std::vector<MessengerEntry> PlayerStore::Conversation(const std::string& userId, std::int32_t fighterId) {
    auto statement = m_db->Prepare(
        "SELECT fighter_id, speaker_type, stamp_id, response_id, sent_at FROM messenger_entries "
        "WHERE user_id = ?1 AND (?2 = 0 OR fighter_id = ?2) ORDER BY sent_at, entry_id");
    statement.Bind(1, userId).Bind(2, fighterId);
    std::vector<MessengerEntry> entries;
    while (statement.Step()) {
        entries.push_back({statement.GetInt32(0), statement.GetInt32(1), statement.GetInt32(2),
                           statement.GetInt32(3), statement.GetInt64(4)});
    }
    return entries;
}

// The place in a conversation comes from sentAt, not from the order of the calls: an entry added
// later with an earlier sentAt is read back before the others.
void PlayerStore::AddMessengerEntry(const std::string& userId, const MessengerEntry& entry) {
    auto statement = m_db->Prepare(
        "INSERT INTO messenger_entries (user_id, fighter_id, speaker_type, stamp_id, response_id, sent_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    statement.Bind(1, userId)
        .Bind(2, entry.fighterId)
        .Bind(3, entry.speakerType)
        .Bind(4, entry.stampId)
        .Bind(5, entry.responseId)
        .Bind(6, entry.sentAt);
    statement.Run();
}

}  // namespace VRDA::DevTools::SampleServer
