#include <fmt/core.h>
#include <poll.h>
#include <sys/poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/options.h"
#include "devserver/player.h"
#include "devserver/server.h"
#include "driver/game_driver.h"
#include "economy/cash/cash_mediator.h"
#include "economy/cash/cash_record.h"
#include "framework/core/app.h"
#include "framework/persistence/encryptor.h"
#include "framework/persistence/save_util.h"
#include "game/ads/ad_manager.h"
#include "game/state/game_data.h"
#include "game/util/services.h"
#include "gameplay/game_mediator.h"
#include "gameplay/rules/map_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/props.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/random.h"
#include "platform/base/record.h"
#include "platform/crypto/crypto.h"
#include "platform/engine/workers.h"
#include "protocol/money.h"
#include "soak/log_watch.h"
#include "soak/player.h"
#include "soak/runs.h"
#include "soak/victim_reports.h"

namespace tessaly::soak {
namespace {

constexpr int kFramesPerSave = 60;
constexpr int kFramesPerCashOut = 90;
constexpr Money kLeastBalance = Money::Yuan(10);

void Report(std::string_view what, std::string_view mark = {}) {
    fmt::print("{}{}\n", what, mark);
    std::fflush(stdout);
}

std::string MarkOf(const std::string& board, const std::string& localData) {
    return crypto::Base64Encode(crypto::Md5(board + localData));
}

// Of the records as the game holds them: none are an empty set.
std::string MarkOfRecords(const CashRecords& records) {
    return crypto::Base64Encode(crypto::Md5(ToJsonText(records)));
}

std::string MarkOfRecordsInMemory() {
    const auto* records = DataStore().LoadData(kCashRecords, false);
    return MarkOfRecords(records ? *records : CashRecords{});
}

// Encodes as the game does. It is the last of ours to see a save before the file is written.
class AnnouncingEncryptor final : public IEncryptor {
    [[nodiscard]] std::string Encrypt(std::string_view plain, Form /*form*/) const override {
        auto save = FromJsonText<std::map<std::string, RawJson>>(plain);
        std::string encoded = Base64Encryptor::Default().EncryptToString(plain);
        if (const auto records = save.find(std::string(kCashRecords.name)); records != save.end()) {
            Report(report::kRecordsSaving, MarkOfRecords(FromJsonText<CashRecords>(records->second.text)));
        } else if (save.contains(std::string(kGameLocalData.name))) {
            Report(report::kRecordsSaving, MarkOfRecords({}));
        }
        // The settings have a file of their own, of which nothing is checked but that it loads.
        if (const auto board = save.find(std::string(kRuntimeGameData.name)); board != save.end()) {
            Report(report::kSaving, MarkOf(board->second.text, save.at(std::string(kGameLocalData.name)).text));
        }
        return encoded;
    }

    [[nodiscard]] std::string Decrypt(std::string_view encrypted, Form /*form*/) const override {
        return Base64Encryptor::Default().DecryptToString(encrypted);
    }
};

// Changes the cash-out records as a player would, so that they change while the killer is about: a cash-out that the
// server pays or holds, or a video after which the server pays what it held.
void CashOutOrWatch(driver::GameDriver& game, Random& random) {
    const bool hold = random.Range(0, 2) == 0;
    game.Game().EmbeddedServer()->EditPlayer([hold](devserver::Player& player) {
        player.holdCashOuts = hold;
        player.money = std::max(player.money, kLeastBalance);
        player.cashOffer = devserver::CashOffer{player.money, player.level};
    });
    if (random.Range(0, 2) == 0) return CashMediator::Instance().DrawHandle();
    ADManager::ShowVideo({});
}

// The server's own books against what the game holds: a board is never paid more clears than it has triples, and the
// last cash-out that the server made has its record here, in whatever state, unless a full list has let it go.
void CheckTheBooks(driver::GameDriver& game) {
    const devserver::Player books = game.Game().EmbeddedServer()->CurrentPlayer();
    if (const BaseMapData* map = GameMediator::GetMapData(books.level)) {
        const int triples = static_cast<int>(map->BlockDataArray.size()) / kTriple;
        Check(books.clearsOnBoard <= triples,
              fmt::format("the server paid {} clears on a board of level {} with {} triples", books.clearsOnBoard,
                          books.level, triples));
    }
    // A revive is on the board's list from before it is bought until it is spent, so none can be bought and lost.
    const std::vector<UnansweredReport>& unanswered = GameMediator::Instance().GameData().Unanswered;
    const auto reviving = std::ranges::count(unanswered, UnansweredReport::Kind::Revive, &UnansweredReport::kind);
    Check(books.props[kReviveProp] <= reviving,
          fmt::format("the server sold {} revives that were not spent, and the board has {} on its way",
                      books.props[kReviveProp], reviving));
    if (books.lastCashOutId.empty()) return;
    const auto* records = DataStore().LoadData(kCashRecords, false);
    const auto list = records ? records->find(CashRecordType::MainCash) : CashRecords::const_iterator{};
    const bool held = records && list != records->end() &&
                      (list->second.size() >= kMostCashRecords ||
                       std::ranges::any_of(list->second, [&books](const CashLogVO& record) {
                           return record.requestId == books.lastCashOutId;
                       }));
    Check(held, "the server made a cash-out of which the game has no record");
}

bool InputHasEnded() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    return poll(&input, 1, 0) > 0;
}

}  // namespace

void BeKilled(const AppOptions& options, int level) {
    const LogWatch log;
    driver::GameDriver game(options);
    game.Game().EmbeddedServer()->EditPlayer([level](devserver::Player& newPlayer) {
        newPlayer.level = level;
        newPlayer.money = std::max(newPlayer.money, kLeastBalance);
    });
    SaveUtil::SetEncryptor(std::make_shared<AnnouncingEncryptor>());
    Check(game.WaitUntil([] { return App::GetSystem<IDataManager>() != nullptr; }, 1), "the game does not boot");
    Report(report::kLoaded, MarkOf(ToJsonText(DataStore().LoadData(kRuntimeGameData)),
                                   ToJsonText(DataStore().LoadData(kGameLocalData))));
    std::string records = MarkOfRecordsInMemory();
    Report(report::kRecordsLoaded, records);

    Random random(*options.engine.seed);
    Player player(random.Next());
    for (bool playable = false; !InputHasEnded();) {
        player.Act();
        game.Step();
        log.CheckErrors();
        if (std::string now = MarkOfRecordsInMemory(); now != records) {
            engine::Workers().WaitUntilIdle();  // Whatever save the change began has been written.
            Report(report::kRecordsKept, now);
            records = std::move(now);
        }
        if (player.TilesTaken() > 0 && !std::exchange(playable, true)) {
            CheckTheBooks(game);
            Report(report::kPlayable);
        }
        if (playable && random.Range(0, kFramesPerCashOut) == 0) CashOutOrWatch(game, random);
        if (playable && random.Range(0, kFramesPerSave) == 0) {
            CheckTheBooks(game);
            game.Pause();
            log.CheckErrors();
            Report(report::kSaved);
            game.Resume();
        }
    }
}

}  // namespace tessaly::soak
