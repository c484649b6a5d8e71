/*
 * Each update gives the player one turn, and a fault or the board after a won level 1 ends the
 * engine's loop; the outcome is judged only after the application is destroyed.
 */
#include <fmt/core.h>

#include <exception>

#include "app/application.h"
#include "app/options.h"
#include "framework/core/app.h"
#include "platform/engine/engine.h"
#include "soak/log_watch.h"
#include "soak/player.h"
#include "soak/runs.h"

namespace tessaly::soak {

void PlayInWindow(AppOptions options) {
    const LogWatch log;
    options.engine.mode = engine::DisplayMode::Window;
    // The options must carry a seed by now.
    Player player(*options.engine.seed);
    std::exception_ptr fault;
    {
        Application game(options);
        // The next board shows that the level has been settled.
        App::OnUpdate.Add([&](float, float) {
            try {
                player.Act();
            } catch (const std::exception&) {
                // Held until the loop has returned, so the exception does not unwind through the
                // engine.
                fault = std::current_exception();
            }
            if (fault || (player.HasWon(1) && Player::FacesBoard())) game.Engine().RequestQuit();
        });
        game.Engine().Run();
    }
    if (fault) std::rethrow_exception(fault);
    // Down here, errors logged during shutdown count too.
    log.CheckErrors();
    Check(player.HasWon(1), "the game ended before the level was won");
    fmt::print("launched, won level 1 and quit; {}\n", player.Summary());
}

}  // namespace tessaly::soak
