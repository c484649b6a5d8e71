#pragma once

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

private:
    // Gives the first column of the first row, if there is one.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string_view> parameters = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace tessaly::devserver
