#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/data/data_key.h"
#include "framework/events/event.h"
#include "gameplay/board/table_listener.h"
#include "gameplay/level/pass_level_settlement.h"
#include "gameplay/props/prop_shop.h"
#include "gameplay/rules/map_data.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/lifetime.h"
#include "platform/engine/geometry.h"
#include "protocol/level_replies.h"

namespace tessaly {

class fui_GameScene;

// The board in play, as the local data keeps it.
inline constexpr DataKey<RuntimeGameData> kRuntimeGameData{"RuntimeGameDta_1"};

// The front of the puzzle. It owns the board in play, which is saved with the local data, and takes a level from the
// server's word to its settlement. The work is its collaborators': `Table` plays the board on the screen, `PropEffects`
// runs the props, `PropShop` counts and sells them, and `PassLevelSettlement` ends the level.
//
// Whatever needs the screen does nothing until the level screen has called `Initialize`.
class GameMediator final : public Singleton<GameMediator>, private ITableListener {
public:
    GameMediator();
    ~GameMediator() override;

    void Initialize(fui_GameScene& sceneComp);

    // Asks the server for the level and opens the level screen. A failure is told to the player and to the callback,
    // and the request is made again until it succeeds.
    void StartRequestGame(std::function<void(bool)> onStartGameCompleted = {});
    // The won level's settlement has no answer, so the server is asked for the level: the won level is played again
    // on a new board, as after a refused settlement, and one that the server has moved on to is opened with word that
    // the win was counted.
    void OnSettlementLost();
    // Resumes the saved board when it was built for this level, unless it is lost or `reset` asks for a new one. A won
    // board that the server has not heard of is settled.
    void StartGame(int level, bool reset);
    // Starts the level again on a new board, and tells the server.
    void ResetGame();
    // Discards the board.
    void Reset();
    void StopGame() { Reset(); }
    // The server has settled the won board.
    void OnSettled();

    [[nodiscard]] const RuntimeGameData& GameData() const { return runtimeGameData; }
    [[nodiscard]] int CurLevel() const { return curLevel; }
    // A board is on the screen and takes taps.
    [[nodiscard]] bool Initialized() const;
    [[nodiscard]] bool Passed() const { return runtimeGameData.Passed(); }
    [[nodiscard]] int GetSelectedCount() const { return runtimeGameData.GetSelectedCount(); }
    // Null when the table of maps is missing or empty.
    [[nodiscard]] static const BaseMapData* GetMapData(int level);
    // The number of maps, one for each level from 1 on.
    [[nodiscard]] static int LevelCount();

    // Taps the lit tile of a cell, as a finger would.
    void MoveToSelectedArea(int cell);
    // The centre of the cell's tiles on the screen; zero for a cell without any.
    [[nodiscard]] engine::Vec2 GetGlobalPos(int cell) const;
    // Counts a clear towards a combo, and praises two or more within five seconds of each other.
    void PlayCombo();

    [[nodiscard]] const PropShop& Props() const { return props; }
    // Spends a prop through the server and runs its effect. One that could do nothing now is not spent.
    void UserProp(int index);
    [[nodiscard]] bool CanUseMoveOut() const;
    // These two are the effects alone, and spend nothing.
    void MoveOut(std::function<void()> completed = {});
    void ReLife(std::function<void()> action = {});
    // Revives the dead board at once, saves it with the report, and only then buys the revive (for diamonds, or for
    // the video that has just been watched) and spends it. A revive that the server refuses starts the level again;
    // one without an answer is asked again with its ids, now and at the next start, until the server answers.
    void Revive(bool byVideo);

    // Opens the first locked box after a rewarded video, or at once.
    void UnlockBox();
    void Unlock();

    [[nodiscard]] bool CanGuide() const;
    // The cells of the guide's tiles. Empty unless the board is the guide level's.
    [[nodiscard]] const std::vector<int>& GetGuideList() const { return guideList; }
    void GuideAssignClick(int cell) { MoveToSelectedArea(cell); }

    // Only with the host's debug flag.
    void QuickPass();
    [[nodiscard]] int GetBlockTypeNum() const;

private:
    struct Screen;

    void OnInit() override;
    void Update(float deltaTime, float unscaleTime);
    void OnCleared(int type) override;
    void OnReportedClearDone() override { CheckWin(); }
    void OnDead() override;
    void OnRelieved() override;
    void OnLockedBoxClicked() override { UnlockBox(); }

    // Asks until the server answers, less often as the failures go on, and tells the player of the first failure
    // unless the outage has been told already.
    void AskForLevel(std::function<void(const LevelInfoNetReceiveData&)> answered, std::function<void(bool)> done = {},
                     int attempt = 0);
    static void OpenLevel(const LevelInfoNetReceiveData& reply);
    [[nodiscard]] bool CanResume(int level) const;
    void SetGameItem(int level);
    void ResumeGame();
    void ShowBoard();
    // What the prop would do, or nothing when it cannot be used now.
    [[nodiscard]] std::function<void()> EffectOf(int index);
    void CheckWin();
    // Saves the board with the report, and then sends it.
    void Report(const UnansweredReport& report);
    void SendClear(const UnansweredReport& report);
    void SendProp(const UnansweredReport& report);
    void SendRevive(const UnansweredReport& report, int attempt = 0);
    void AskReviveAgain(const UnansweredReport& report, int attempt);
    void Forget(const std::string& requestId);
    // Sends again what a kill left without an answer. A prop is sent only for the board that it was spent on.
    void SendAgain(const std::vector<UnansweredReport>& reports, bool resumed);

    RuntimeGameData& runtimeGameData;
    std::unique_ptr<Screen> screen;
    PropShop props;
    PassLevelSettlement passLevelSettlement;
    std::vector<int> guideList;
    int curLevel = 0;
    bool won = false;
    Lifetime reports;  // Of the saves that reports wait for.
};

namespace EventDefine {

// The board is won, and the settlement begins. Nothing listens.
inline constexpr BusEvent<> ToRequestLevel{602};
// A board is about to be dealt.
inline constexpr BusEvent<> BlockStartInit{1303};
// A board has been dealt.
inline constexpr BusEvent<> BlockInitDone{1304};

}  // namespace EventDefine

}  // namespace tessaly
