#pragma once

namespace tessaly {

// The keys of the event bus. What travels with one is agreed between its raiser and its handlers.
enum class EventDefine : int {
    WeiXinLoginCompleted = 0,
    InitializeCompleted = 1,
    LoginServerSuccess = 2,
    ServerDataSyncCompleted = 3,
    CashOutFailed = 4,
    BindWXSuccess = 5,
    BindAlipaySuccess = 6,

    MoneyChanged = 300,

    RewardADClosed = 500,
    RewardADStart = 501,
    RewardAdTimeOut = 502,

    UpdateLevel = 600,
    ELIMINATEUPDATE = 601,
    ToRequestLevel = 602,

    TAVO_LOGINPLATFORM_SUCCESS = 800,
    TAVO_UMSCONFIG_SUCCESS = 801,
    TAVO_PRELOAD_OVER = 802,
    TAVO_PLATFORM_ONSHOW = 803,
    TAVO_PLATFORM_ONHIDE = 804,
    TAVO_PLATFORM_DOWNLOADAPP_FAIL = 805,
    TAVO_PLATFORM_DOWNLOADAPP_PROGRESS = 806,
    TAVO_LAUNCH_SPLASHAD_OVER = 807,

    UI_OpenWindow = 850,
    Ui_Hidewindow = 851,
    DayNightChange = 852,
    PropCountChanged = 853,

    UPDATE_SIGNIN = 1300,
    NoticeShow = 1301,
    NoticeShowTipCash = 1302,
    BlockStartInit = 1303,
    BlockInitDone = 1304,
    CompleteNewPlayerGuide = 1305,
    VipStateUpdate = 1306,
};

}  // namespace tessaly
