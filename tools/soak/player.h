#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/random.h"
#include "platform/engine/geometry.h"

namespace tessaly::soak {

// Plays the running game, by taps through the real hit test and nothing else. The bot chooses the tiles, props and
// boxes. In a pop-up the player presses whatever is a button, mostly not the one that closes it, and now and then
// strays into the level screen's menus; so a new window is played without being taught here. It outlasts a restart.
class Player {
public:
    explicit Player(std::uint64_t seed) : random(seed) {}

    // Call it once a frame. Throws std::runtime_error when the screen stays locked, no tap takes a tile any more,
    // or the board is unsound.
    void Act();

    // Nothing covers the level screen, and it takes taps on a board that is not won yet.
    [[nodiscard]] static bool FacesBoard();
    // While it does not play, it only deals with pop-ups.
    void SetPlaying(bool value) { playing = value; }

    [[nodiscard]] int TilesTaken() const { return tilesTaken; }
    [[nodiscard]] bool HasWon(int level) const { return levelsWon.contains(level); }
    // The tiles, and the taps in each window.
    [[nodiscard]] std::string Summary() const;

private:
    struct Button {
        std::string window;
        std::string path;
        engine::Vec2 point;
    };

    [[nodiscard]] static std::vector<Button> ButtonsOf(const std::string& window);
    void AnswerPopUps();
    void PlayBoard();
    void TapTile(int cell);
    void TapOnLevelScreen(std::string_view path);
    void Press(const Button& button);
    void Tap(engine::Vec2 point);
    [[nodiscard]] bool OneIn(int times) { return random.Range(0, times) == 0; }

    Random random;
    bool playing = true;
    int framesToRest = 0;
    int framesSinceTap = 0;
    int tapsSinceTile = 0;
    int tilesTaken = 0;
    std::set<int> levelsWon;
    std::map<std::string, int> presses;  // By window.
};

}  // namespace tessaly::soak
