#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/player.h"

struct sqlite3;

namespace tessaly::devserver {

// The players, in SQLite. A database failure throws std::runtime_error. One thread at a time.
class PlayerStore {
public:
    // Makes the file and its folder when they are missing. ":memory:" keeps nothing.
    explicit PlayerStore(const std::string& path);

    // Runs `change` on the player, a new one if the id is unknown, in one transaction. If it throws, nothing is kept.
    void Update(std::string_view openId, const std::function<void(Player&)>& change);

    // The same for a request that answers with a text, applied once for each request id: when the player has sent the
    // id before, `change` is not run, and the answer is the one that the first request got. An empty id is applied
    // every time. Nothing is kept of a request that throws. `now` is in epoch milliseconds; ids older than a month
    // are forgotten.
    [[nodiscard]] std::string Apply(std::string_view openId, std::string_view requestId, std::int64_t now,
                                    const std::function<std::string(Player&)>& change);

private:
    // Gives the first column of the first row, if there is one.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string_view> parameters = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace tessaly::devserver
