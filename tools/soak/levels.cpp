#include <fmt/core.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/options.h"
#include "devserver/server.h"
#include "driver/game_driver.h"
#include "platform/engine/clock.h"
#include "platform/http/client.h"
#include "platform/toolkit/text_field.h"
#include "soak/faulty_network.h"
#include "soak/log_watch.h"
#include "soak/player.h"
#include "soak/runs.h"

namespace tessaly::soak {
namespace {

constexpr int kFramesPerMinute = 60 * 60;
// A round of play ends with a look at the balances.
constexpr int kFramesPerRound = kFramesPerMinute;
constexpr int kMostRoundsPerLevel = 120;
constexpr int kMostFramesPerGoal = 10 * kFramesPerMinute;
// Enough for the last late reply, for the longest wait between two requests for the balances after lost answers, and
// for the game to catch up with the server.
constexpr int kFramesToSettle = kFramesPerMinute + kFramesPerMinute / 5;

// What the game rightly says of a faulty network.
const std::vector<std::string_view> kNetworkErrors = {"Net Error Message", "Send Message Failed"};

std::string ShownOnLevelScreen(std::string_view path) {
    return dynamic_cast<toolkit::TextField&>(*driver::FindElement(*driver::FindOpenWindow("GameScene"), path))
        .PlainText();
}

// One player's way through a stretch of levels. Whenever the game quits, it is started again on the same data.
class Campaign {
public:
    explicit Campaign(AppOptions appOptions)
        : options(std::move(appOptions)), seeds(*options.engine.seed), network(seeds.Next()), player(seeds.Next()) {}

    void Win(int level) {
        for (int rounds = 0; !player.HasWon(level); ++rounds) {
            Check(rounds < kMostRoundsPerLevel, fmt::format("level {} is never won", level));
            // When the reply to a settlement is lost, the level is played again, and that win counts for the next.
            if (!game || ServersPlayer().level > level) Start(level);
            const int end = frames + kFramesPerRound;
            PlayUntil([&] { return player.HasWon(level) || frames == end; });
            CompareBalances();
        }
    }

    void PrintSummary() {
        fmt::print("the balances were the server's at each of {} looks; {} cash-outs\n", comparisons,
                   ServersPlayer().cashOuts);
        fmt::print("{} minutes of play, {} starts, {}\n{}\n", frames / kFramesPerMinute, starts, player.Summary(),
                   network.Summary());
    }

private:
    devserver::Server& Server() { return *game->Game().EmbeddedServer(); }

    devserver::Player ServersPlayer() {
        http::WaitUntilIdle();
        return Server().CurrentPlayer();
    }

    void CompareBalances();
    void Start(std::optional<int> level = {});

    void PlayUntil(const std::function<bool()>& done) {
        for (const int limit = frames + kMostFramesPerGoal; !done(); ++frames) {
            Check(frames < limit, "the player gets no further");
            player.Act();
            game->Step();
            log.CheckErrors();
            if (game->Game().Engine().QuitRequested()) Start();
        }
    }

    LogWatch log{kNetworkErrors};
    AppOptions options;
    Random seeds;
    FaultyNetwork network;
    Player player;
    std::unique_ptr<driver::GameDriver> game;
    int frames = 0;
    int starts = 0;
    int comparisons = 0;
};

// The player rests, once through any settlement, and the network behaves. The game then has to catch up by itself.
void Campaign::CompareBalances() {
    player.SetPlaying(false);
    PlayUntil(Player::FacesBoard);
    network.SetMended(true);
    int calmFrames = 0;
    PlayUntil([&] {
        calmFrames = Player::FacesBoard() ? calmFrames + 1 : 0;
        return calmFrames == kFramesToSettle;
    });

    const devserver::Player truth = ServersPlayer();
    const auto held = fmt::format("{}, {}", truth.money.YuanText(), truth.diamonds);
    const auto shown = ShownOnLevelScreen("CompCashRed.TextCoin") + ", " + ShownOnLevelScreen("CompWechat.TextCoin");
    Check(shown == held, fmt::format("the screen shows the balances {}, but the server holds {}", shown, held));
    ++comparisons;
    network.SetMended(false);
    player.SetPlaying(true);
}

void Campaign::Start(std::optional<int> level) {
    if (game) {
        http::WaitUntilIdle();
        if (level) Server().EditPlayer([&](devserver::Player& account) { account.level = *level; });
        options.engine.startUnixMs = engine::Time().UnixTimeMs();
        game.reset();
    }
    options.engine.seed = seeds.Next();
    game = std::make_unique<driver::GameDriver>(options);
    if (starts++ == 0) Server().EditPlayer([&](devserver::Player& account) { account.level = *level; });
    network.Attach(Server());
}

}  // namespace

void PlayLevels(AppOptions options, int first, int last) {
    Campaign campaign(std::move(options));
    for (int level = first; level <= last; ++level) campaign.Win(level);
    fmt::print("levels {} to {} won\n", first, last);
    campaign.PrintSummary();
}

}  // namespace tessaly::soak
