#pragma once

#include <memory>
#include <vector>

#include "framework/pools/object_pool.h"
#include "gameplay/board/board_view.h"
#include "gameplay/board/effects.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/delegate.h"
#include "platform/engine/geometry.h"

namespace tessaly::toolkit {
class Component;
}

namespace tessaly {

// The tiles in the air. Each flies for half a second with a trail behind it, shrinking and turning upright. They are
// only pictures: the rules have counted every one of them in at its destination.
class Flights {
public:
    static constexpr float moveTime = 0.5F;

    // Told the tile, and the slot or box position that it was sent to. It must not start or clear flights.
    using Landed = Delegate<void(const Tile& tile, int place)>;

    Flights(fui_GameScene& sceneView, BoardView& tileViews);

    void ToSlot(const Tile& tile, int slot, Landed landed);
    // Above everything else, to a point on the screen.
    void ToBox(const Tile& tile, engine::Vec2 globalTarget, int posIndex, Landed landed);

    void UpdateAnimation(float deltaTime);
    // Drops the flights without landing them. Call it before their views are released.
    void Clear();

private:
    struct Flight {
        Tile tile;
        int place;
        Landed landed;
        engine::Vec2 target;
        bool intoBox;
        engine::Vec2 start{};
        float rotation = 0;
        float usedTime = 0;
        std::unique_ptr<MoveTrailItem> trail{};
    };

    void Start(Flight flight, toolkit::Component& over);
    void Pose(const Flight& flight);

    fui_GameScene& scene;
    BoardView& tiles;
    ObjectPool<MoveTrailItem> trails;
    std::vector<Flight> flights;
};

}  // namespace tessaly
