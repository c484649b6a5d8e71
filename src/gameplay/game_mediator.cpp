#include "gameplay/game_mediator.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/config/config_manager.h"
#include "framework/core/app.h"
#include "framework/core/log_util.h"
#include "framework/timers/time_manager.h"
#include "game/ads/ad_manager.h"
#include "game/ads/auto_ad_mgr.h"
#include "game/net/request_query.h"
#include "game/notice/notice_mgr.h"
#include "game/notice/win_tip.h"
#include "game/ports/level_economy_ports.h"
#include "game/state/game_mgr.h"
#include "game/util/services.h"
#include "gameplay/board/table_listener.h"
#include "gameplay/level/level_requests.h"
#include "gameplay/level/map_tables.h"
#include "gameplay/props/prop_effects.h"
#include "gameplay/props/prop_shop.h"
#include "gameplay/props/win_game_relife.h"
#include "gameplay/rules/board_builder.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/moves.h"
#include "gameplay/rules/props.h"
#include "gameplay/rules/runtime_game_data.h"
#include "gameplay/screen/game_scene.h"
#include "gameplay/screen/screen_lock.h"
#include "platform/base/port.h"
#include "platform/engine/engine.h"
#include "platform/engine/geometry.h"
#include "protocol/level_replies.h"
#include "protocol/player_replies.h"
#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"
#include "sdk/tavo.h"
#include "ui/bindings/fui_ItemIcon.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

constexpr float kWinPause = 0.5F;
// A failed level info is asked again after 3 s, and while it keeps failing after twice as long each time, up to 24 s.
constexpr float kLevelRetrySeconds = 3;
constexpr int kLevelRetryDoublings = 3;

bool IsDebugging() {
    return Tavo::GlobalData() && Tavo::GlobalData()->debug;
}

void ReportProp(int index) {
    ReportUtil::Report(ReportDefine::prop_Define::EventName, ReportDefine::prop_Define::UserProp, PropName(index));
}

}  // namespace

// The collaborators that are bound to the level screen's view.
struct GameMediator::Screen {
    Screen(fui_GameScene& view, RuntimeGameData& board, ITableListener& listener)
        : table(view, board, listener), effects(view, board, table), combo(*view.ComboEffect) {}

    void Clear() {
        effects.Reset();
        table.Clear();
        combo.Reset();
    }

    Table table;
    PropEffects effects;
    ComboEffect combo;
};

GameMediator::GameMediator() : runtimeGameData(DataStore().LoadData(kRuntimeGameData)) {}

GameMediator::~GameMediator() = default;

void GameMediator::OnInit() {
    props.Start();
    App::OnUpdate.Add({this, &GameMediator::Update});
}

void GameMediator::Initialize(fui_GameScene& sceneComp) {
    ITableListener& listener = *this;
    screen = std::make_unique<Screen>(sceneComp, runtimeGameData, listener);
}

void GameMediator::StartRequestGame(std::function<void(bool)> onStartGameCompleted) {
    AskForLevel([](const LevelInfoNetReceiveData& reply) { OpenLevel(reply); }, std::move(onStartGameCompleted));
}

void GameMediator::OnSettlementLost() {
    AskForLevel([this, won = curLevel](const LevelInfoNetReceiveData& reply) {
        if (reply.level == won) {
            NoticeMgr::Instance().Show("结算失败，本关重新开始");
            return passLevelSettlement.OnPassLevelFailed();
        }
        if (reply.level < won) return OpenLevel(reply);
        passLevelSettlement.Recover(reply.level, [this, won, reply] {
            const auto& rows = Player().AppleLevelReward;
            const bool offersCashOut = std::ranges::any_of(
                rows, [won](const LevelRewardDraw& row) { return row.Id == won && row.CashOutLevel == won; });
            if (offersCashOut) Player().SettledOfferUnseen = won;
            NoticeMgr::Instance().Show(offersCashOut ? fmt::format("第{}关已通过，提现机会已由服务器保留", won)
                                                     : fmt::format("第{}关已通过，成绩已计入", won));
            OnSettled();
            OpenLevel(reply);
        });
    });
}

void GameMediator::AskForLevel(std::function<void(const LevelInfoNetReceiveData&)> answered,
                               std::function<void(bool)> done, int attempt) {
    RequestLevelInfo([this, answered = std::move(answered), done = std::move(done), attempt](const auto* reply) {
        if (!reply) {
            if (attempt == 0) {
                NoticeMgr::Instance().ShowOutage("关卡加载失败，正在重试");
            } else {
                NoticeMgr::Instance().KeepOutageTold();
            }
            const float wait = kLevelRetrySeconds * static_cast<float>(1 << std::min(attempt, kLevelRetryDoublings));
            TimeManager::Start(wait, [this, answered, done, attempt] { AskForLevel(answered, done, attempt + 1); });
            if (done) done(false);
            return;
        }
        answered(*reply);
        if (done) done(true);
    });
}

void GameMediator::OpenLevel(const LevelInfoNetReceiveData& reply) {
    Ui().Show<GameScene>(ShowGameSceneData{reply.level, reply.levelCount});
    AutoAdMgr::Instance().StartInterAdLoop();
}

void GameMediator::StartGame(int level, bool reset) {
    if (!screen) return;
    Events().Dispatch(EventDefine::BlockStartInit);
    curLevel = level;
    // Taken before the board is shown, which may report clears of its own.
    const std::vector<UnansweredReport> unanswered = runtimeGameData.Unanswered;
    const bool resumed = !reset && CanResume(level);
    if (resumed) {
        ResumeGame();
    } else {
        using CheckPoints = ReportDefine::fruit_check_points_Define;
        if (level != runtimeGameData.CurLevel) {
            ReportUtil::Report(CheckPoints::EventName, CheckPoints::EnterLevel, level);
        }
        Reset();
        SetGameItem(level);
    }
    SendAgain(unanswered, resumed);
}

void GameMediator::ResetGame() {
    StartGame(curLevel, true);
    RequestRePlay();
}

void GameMediator::Reset() {
    if (screen) screen->Clear();
    runtimeGameData.Reset();
    Port<IMemberRightsPort>::Get().OnRestartOrStart();
    PropShop::ResetProp();
}

// A won board waits to be settled for as long as it belongs to the player's level.
void GameMediator::OnSettled() {
    runtimeGameData.CurLevel = 0;
}

bool GameMediator::Initialized() const {
    return screen && screen->table.Initialized();
}

int GameMediator::LevelCount() {
    return static_cast<int>(App::GetSystem<ILocalConfigManager>()->GetConfigList<MapDataNormal>().size());
}

const BaseMapData* GameMediator::GetMapData(int level) {
    const auto maps = App::GetSystem<ILocalConfigManager>()->GetConfigList<MapDataNormal>();
    return maps.empty() ? nullptr : maps[MapIndexOf(level, static_cast<int>(maps.size()))];
}

void GameMediator::MoveToSelectedArea(int cell) {
    if (screen) screen->table.MoveToSelectedArea(cell);
}

engine::Vec2 GameMediator::GetGlobalPos(int cell) const {
    if (!Initialized() || !IsCell(cell) || runtimeGameData.blockArray[cell].ItemList.empty()) return {};
    return screen->table.Tiles().ItemOf(runtimeGameData.blockArray[cell].ItemList.front()).Get()->GlobalPosition();
}

void GameMediator::PlayCombo() {
    if (screen) screen->combo.Play();
}

void GameMediator::UserProp(int index) {
    if (!props.IsKnown() || !screen || !EffectOf(index)) return;
    // The board must still be one that the prop can work on when the server has taken it, so the screen waits.
    LockLevelScreen(true);
    Report({.kind = UnansweredReport::Kind::Prop, .value = index, .requestId = NewRequestId()});
}

// A write takes a few milliseconds, most of them the disk's: too long to hold a frame for.
void GameMediator::Report(const UnansweredReport& report) {
    runtimeGameData.Unanswered.push_back(report);
    DataStore().SaveLocalDataThen(reports.Guard([this, report](bool written) {
        if (!written) LogUtil::LogError("The board could not be saved before its report");
        switch (report.kind) {
            case UnansweredReport::Kind::Clear:
                return SendClear(report);
            case UnansweredReport::Kind::Prop:
                return SendProp(report);
            case UnansweredReport::Kind::Revive:
                return SendRevive(report);
        }
    }));
}

void GameMediator::SendProp(const UnansweredReport& report) {
    LockLevelScreen(screen != nullptr);
    if (!screen) return;
    PropShop::RequestUseProp(report.value, report.requestId,
                             screen->table.BoardLifetime().Guard(
                                 [this, index = report.value, id = report.requestId](bool spent, bool answered) {
                                     LockLevelScreen(false);
                                     if (answered) Forget(id);
                                     if (!spent) return;
                                     // After a kill the board may have moved on from the one that the prop was spent
                                     // on.
                                     if (const std::function<void()> effect = EffectOf(index)) effect();
                                     ReportProp(index);
                                 }));
}

void GameMediator::SendClear(const UnansweredReport& report) {
    RequestMatchClear(report.value, report.requestId,
                      [this, id = report.requestId](const MatchClearReceiveData* /*reply*/, bool answered) {
                          if (answered) Forget(id);
                          CheckWin();
                      });
}

// The purchase and then the spend, each under its own id. A refusal of either means that the board had no revive to
// stand on; if it is still the board in play, it is played again from the start.
void GameMediator::SendRevive(const UnansweredReport& report, int attempt) {
    const Lifetime::Token board = Initialized() ? screen->table.BoardLifetime().Watch() : Lifetime::Token();
    const auto refused = [this, board, id = report.requestId] {
        Forget(id);
        if (board.expired()) return;
        NoticeMgr::Instance().Show("复活失败，本关重新开始");
        ResetGame();
    };
    PropShop::RequestRevive(report.value != 0, report.requestId,
                            reports.Guard([this, report, attempt, refused](bool obtained, bool answered) {
                                if (!answered) return AskReviveAgain(report, attempt);
                                if (!obtained) return refused();
                                PropShop::RequestUseProp(
                                    kReviveProp, report.spendId,
                                    reports.Guard([this, report, attempt, refused](bool spent, bool answered) {
                                        if (!answered) return AskReviveAgain(report, attempt);
                                        if (!spent) return refused();
                                        Forget(report.requestId);
                                    }));
                            }));
}

// The server applies each id once, so the purchase is asked again from its start: one that it has taken is answered
// as before.
void GameMediator::AskReviveAgain(const UnansweredReport& report, int attempt) {
    if (std::ranges::find(runtimeGameData.Unanswered, report) == runtimeGameData.Unanswered.end()) return;
    if (attempt == 0) {
        NoticeMgr::Instance().ShowOutage("网络异常，正在确认复活");
    } else {
        NoticeMgr::Instance().KeepOutageTold();
    }
    const float wait = kLevelRetrySeconds * static_cast<float>(1 << std::min(attempt, kLevelRetryDoublings));
    TimeManager::Start(wait, reports.Guard([this, report, attempt] { SendRevive(report, attempt + 1); }));
}

void GameMediator::Forget(const std::string& requestId) {
    std::erase_if(runtimeGameData.Unanswered,
                  [&requestId](const UnansweredReport& each) { return each.requestId == requestId; });
}

void GameMediator::SendAgain(const std::vector<UnansweredReport>& reports, bool resumed) {
    for (const UnansweredReport& report : reports) {
        if (report.kind == UnansweredReport::Kind::Clear) {
            SendClear(report);
        } else if (report.kind == UnansweredReport::Kind::Revive) {
            // The board has had it, resumed or not, so the server takes it once.
            SendRevive(report);
        } else if (resumed && Initialized()) {
            SendProp(report);
        } else {
            Forget(report.requestId);  // Its board is gone, and with it whatever the prop was for.
        }
    }
}

bool GameMediator::CanUseMoveOut() const {
    return screen && screen->effects.CanUseMoveOut();
}

void GameMediator::MoveOut(std::function<void()> completed) {
    if (!Initialized()) return;
    screen->effects.MoveOut([this, completed = std::move(completed)] {
        CheckWin();
        if (completed) completed();
    });
}

void GameMediator::ReLife(std::function<void()> action) {
    if (!Initialized()) return;
    if (!screen->effects.OpenBoxForRevive() && CanUseMoveOut()) return MoveOut(std::move(action));
    if (action) action();
}

void GameMediator::Revive(bool byVideo) {
    Ui().Close<WinGameReLife>();
    if (!Initialized() || !IsDead(runtimeGameData)) return;
    ReLife();
    Report({.kind = UnansweredReport::Kind::Revive,
            .value = int{byVideo},
            .requestId = NewRequestId(),
            .spendId = NewRequestId()});
}

void GameMediator::UnlockBox() {
    ADManager::ShowVideo({.OnCustomRequestServer = [this] { Unlock(); }, .IsCustomRequestServer = true});
}

void GameMediator::Unlock() {
    if (!Initialized()) return;
    if (JewelryBox* box = runtimeGameData.JewelryBoxData.UnlockNewBox(engine::Rng())) {
        screen->table.OnJewelryBoxGenerate(*box);
    }
}

bool GameMediator::CanGuide() const {
    return curLevel == kGuideLevel && !GameMgr::Instance().Data().Guided;
}

void GameMediator::QuickPass() {
    if (!IsDebugging()) return;
    Reset();
    passLevelSettlement.OnPassLevelSuccess();
}

int GameMediator::GetBlockTypeNum() const {
    if (!IsDebugging()) return 0;
    return static_cast<int>(std::ranges::count_if(runtimeGameData.CountTilesOnGrid(), [](int n) { return n > 0; }));
}

void GameMediator::Update(float deltaTime, float /*unscaleTime*/) {
    if (!screen) return;
    screen->effects.Update();
    screen->table.Update(deltaTime);
}

// A board that this clear has emptied is won, whether or not the report gets through. The board is on the disk first,
// so that a kill cannot take it back to before the clear that the server pays.
void GameMediator::OnCleared(int type) {
    Report({.kind = UnansweredReport::Kind::Clear, .value = type, .requestId = NewRequestId()});
}

void GameMediator::OnDead() {
    if (props.CanReLife()) {
        Ui().Show<WinGameReLife>();
    } else {
        NoticeMgr::Instance().Show("暂存栏满了，本关重新开始");
        passLevelSettlement.OnPassLevelFailed();
    }
}

// Help that was asked for before the loss has arrived. Closing the offer by hand would throw the board away.
void GameMediator::OnRelieved() {
    Ui().Close<WinGameReLife>();
}

// A board of no known level (0, as after its settlement or in a save without the level) is never resumed, since no
// level can tell whose map it was built from.
bool GameMediator::CanResume(int level) const {
    return runtimeGameData.IsBuilt() && runtimeGameData.CurLevel == level && !IsDead(runtimeGameData);
}

void GameMediator::SetGameItem(int level) {
    const BaseMapData* map = GetMapData(level);
    if (const auto fault = map ? FindMapFault(*map, level) : "it is missing") {
        LogUtil::LogError(fmt::format("The map of level {} is refused: {}", level, *fault));
        return WinTip::Tell({.tips = "关卡数据有误，无法开始本关"});
    }
    guideList = BuildBoard(runtimeGameData, *map, level, engine::Rng());
    ShowBoard();
}

void GameMediator::ResumeGame() {
    const BaseMapData* map = GetMapData(runtimeGameData.CurLevel);
    guideList = map ? GuideCells(*map, runtimeGameData.CurLevel) : std::vector<int>{};
    const std::vector<int> unreported = ResumeBoard(runtimeGameData, engine::Rng());
    ShowBoard();
    for (const int type : unreported) OnCleared(type);
    if (unreported.empty()) CheckWin();
}

void GameMediator::ShowBoard() {
    won = false;
    screen->Clear();
    screen->table.Show();
    Events().Dispatch(EventDefine::BlockInitDone);
}

std::function<void()> GameMediator::EffectOf(int index) {
    PropEffects& effects = screen->effects;
    if (index == kMoveOutProp && effects.CanUseMoveOut()) return [this] { MoveOut(); };
    if (index == kShuffleProp && effects.CanUseShuffle()) return [&effects] { effects.StartRefresh(); };
    const std::optional<int> clearType = index == kClearProp ? effects.CanUseClear() : std::nullopt;
    if (clearType) return [&effects, type = *clearType] { effects.RandomClear(type); };
    return nullptr;
}

void GameMediator::CheckWin() {
    if (won || !Initialized() || !Passed()) return;
    won = true;
    TimeManager::Start(kWinPause, screen->table.BoardLifetime().Guard([this] {
        Events().Dispatch(EventDefine::ToRequestLevel);
        passLevelSettlement.OnPassLevelSuccess();
    }));
}

}  // namespace tessaly
