/*
 * Keeps each player as one JSON text in SQLite, next to the replies already given. Update is the
 * core: it reads the state, lets the caller change it and writes it back in one transaction. Apply
 * wraps it to remember the reply under its request id, and both send their SQL through Run.
 */
#include "devserver/player_store.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "devserver/player.h"
#include "platform/base/record.h"

namespace tessaly::devserver {
namespace {

constexpr int kBusyTimeoutMs = 2000;
// The LL matters: 30 days are 2,592,000,000 ms, more than a 32-bit int holds.
constexpr std::int64_t kRequestIdLifeMs = 30LL * 86'400'000;

sqlite3* Open(const std::string& path) {
    // A bare file name or ":memory:" has no parent folder, and there is nothing to create.
    if (const auto folder = std::filesystem::path(path).parent_path(); !folder.empty()) {
        std::filesystem::create_directories(folder);
    }
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);  // A failure shows in the first statement.
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
    return database;
}

}  // namespace

PlayerStore::PlayerStore(const std::string& path) : database(Open(path), sqlite3_close) {
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA journal_mode = WAL");
    Run("CREATE TABLE IF NOT EXISTS players (open_id TEXT PRIMARY KEY, state TEXT NOT NULL)");
    Run("CREATE TABLE IF NOT EXISTS requests (open_id TEXT NOT NULL, request_id TEXT NOT NULL, "
        "seen INTEGER NOT NULL, reply TEXT NOT NULL, PRIMARY KEY (open_id, request_id))");
}

std::string PlayerStore::Apply(std::string_view openId, std::string_view requestId, std::int64_t now,
                               const std::function<std::string(Player&)>& change) {
    if (requestId.empty()) {
        std::string reply;
        Update(openId, [&](Player& player) { reply = change(player); });
        return reply;
    }
    const std::string seen = std::to_string(now);
    const auto earlier = Run("SELECT reply FROM requests WHERE open_id = ? AND request_id = ?", {openId, requestId});
    if (earlier) return *earlier;
    std::string reply;
    // The new state and the remembered reply are committed together, so a repeated request can
    // never find one without the other.
    Update(openId, [&](Player& player) {
        reply = change(player);
        Run("INSERT INTO requests VALUES (?, ?, ?, ?)", {openId, requestId, seen, reply});
        // Old ids are cleared out only for the player being served. The column's INTEGER affinity
        // makes the comparison numeric although the value is bound as text.
        Run("DELETE FROM requests WHERE open_id = ? AND seen < ?", {openId, std::to_string(now - kRequestIdLifeMs)});
    });
    return reply;
}

void PlayerStore::Update(std::string_view openId, const std::function<void(Player&)>& change) {
    // IMMEDIATE takes the write lock before the read, so no other connection can change the state
    // between reading it and writing it back.
    Run("BEGIN IMMEDIATE");
    try {
        const auto before = Run("SELECT state FROM players WHERE open_id = ?", {openId});
        Player player = before ? FromJsonText<Player>(*before) : Player{};
        change(player);
        // An unchanged player is not written. For an unknown id `before` is empty and equals no
        // text, so a new player is always stored.
        if (const std::string after = ToJsonText(player); after != before) {
            Run("INSERT OR REPLACE INTO players VALUES (?, ?)", {openId, after});
        }
        Run("COMMIT");
    } catch (...) {
        // SQLite ends the transaction by itself after some errors. A ROLLBACK would then fail, and
        // its exception would hide the first one.
        if (sqlite3_get_autocommit(database.get()) == 0) Run("ROLLBACK");
        throw;
    }
}

// Makes a single step, which is enough for a statement that writes and gives the first row of one
// that reads. The texts are bound without a copy, so they have to live until the call returns.
std::optional<std::string> PlayerStore::Run(const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    if (result == SQLITE_OK) {
        int position = 0;
        for (const std::string_view text : parameters) {
            sqlite3_bind_text(prepared, ++position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        result = sqlite3_step(prepared);
    }
    if (result == SQLITE_DONE) return std::nullopt;
    if (result == SQLITE_ROW) return reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    throw std::runtime_error(std::string("the players' database failed: ") + sqlite3_errmsg(database.get()));
}

}  // namespace tessaly::devserver
