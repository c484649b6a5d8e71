/*
 * Holds nothing but compile-time strings: a struct stands for one event, its EventName is the
 * event's name, and its other members are property names. A caller passes EventName and one
 * property name to a reporter, which pairs that property with a value. The reporters take plain
 * string views, so the compiler does not check that a property belongs to the event or that a
 * struct goes to the reporter of its namespace. Static constexpr members are implicitly inline, so
 * including the header in many sources needs no definition elsewhere.
 */
#pragma once

// The names of analytics events and of their properties, spelled as the analytics service knows them.

// The live event, which ReportUtil2 sends.
namespace tessaly::ReportDefine2 {

// The text sent is in lower case, unlike the struct's name. ReportSingle joins the event and
// property names into the key that it saves, for example "core_events_quarnfail_reason". Changing
// either string makes a new key, so a device that has already reported would report once more.
struct CORE_EVENTS_QUARN {
    static constexpr char EventName[] = "core_events_quarn";
    // The spelling is part of the property's identity: another spelling would be a different
    // property to whoever receives the event.
    static constexpr char activity_ststus[] = "activity_ststus";
    static constexpr char title_quarn[] = "title_quarn";
    static constexpr char button_quarn[] = "button_quarn";
    // This name and the next two are separate properties, although each begins with the one before
    // it. Names are used whole, never matched by prefix.
    static constexpr char current_limit_quarn[] = "current_limit_quarn";
    static constexpr char current_limit_quarn_all[] = "current_limit_quarn_all";
    static constexpr char current_limit_quarn_all_today[] = "current_limit_quarn_all_today";
    static constexpr char fail_reason[] = "fail_reason";
    static constexpr char appclick_quarn[] = "appclick_quarn";
};

}  // namespace tessaly::ReportDefine2

// The catalogue, whose events go to the silent ReportUtil.
namespace tessaly::ReportDefine {

// Throughout this namespace the struct's name is the event's name plus "_Define", and a property
// constant has its own identifier as its text. Keep to that when adding an event, so that a name
// seen in a report can be found here.
struct gameover_Define {
    static constexpr char EventName[] = "gameover";
    // Four later events use this same property name. The event's name, sent beside it, tells them
    // apart.
    static constexpr char open_times[] = "open_times";
    static constexpr char click_position[] = "click_position";
};

// A struct with EventName alone lists no properties. Both forms of Report still need a property
// name, so a caller has to supply one of its own.
struct time_money_Define {
    static constexpr char EventName[] = "time_money";
};

struct task_system_Define {
    static constexpr char EventName[] = "task_system";
};

struct sign_Define {
    static constexpr char EventName[] = "sign";
};

struct spin_table_Define {
    static constexpr char EventName[] = "spin_table";
};

struct energy_Define {
    static constexpr char EventName[] = "energy";
};

struct title_Define {
    static constexpr char EventName[] = "title";
};

struct wife_Define {
    static constexpr char EventName[] = "wife";
};

struct house_Define {
    static constexpr char EventName[] = "house";
};

struct money_god_Define {
    static constexpr char EventName[] = "money_god";
};

struct share_money_Define {
    static constexpr char EventName[] = "share_money";
};

struct rank_Define {
    static constexpr char EventName[] = "rank";
};

struct download_money_Define {
    static constexpr char EventName[] = "download_money";
};

struct gift_box_Define {
    static constexpr char EventName[] = "gift_box";
};

struct native_user_Define {
    static constexpr char EventName[] = "native_user";
};

struct price_releva_new_Define {
    static constexpr char EventName[] = "price_releva_new";
};

struct video_releva_Define {
    static constexpr char EventName[] = "video_releva";
};

struct ad_loading_Define {
    static constexpr char EventName[] = "ad_loading";
    static constexpr char ad_loading_result[] = "ad_loading_result";
    // Report takes a value as text or as a 64-bit integer. A double passed directly converts to
    // the integer, so 29.9 would become 29; format it as text to keep the fraction.
    static constexpr char ad_loading_ecpm[] = "ad_loading_ecpm";
    static constexpr char ad_loading_average_ecpm[] = "ad_loading_average_ecpm";
};

struct key_behaviors_Define {
    static constexpr char EventName[] = "key_behaviors";
};

struct super_red_Define {
    static constexpr char EventName[] = "super_red";
};

struct force_normalVideo_Define {
    static constexpr char EventName[] = "force_normalVideo";
};

struct more_game_Define {
    static constexpr char EventName[] = "more_game";
};

struct logout_Define {
    static constexpr char EventName[] = "logout";
    static constexpr char click[] = "click";
};

struct first_load_ecpm_Define {
    static constexpr char EventName[] = "first_load_ecpm";
};

struct CashAll_Define {
    static constexpr char EventName[] = "CashAll";
};

// This name starts in lower case and CashAll in upper case. Names are compared exactly, so the
// case must stay as it is.
struct cashRed_Define {
    static constexpr char EventName[] = "cashRed";
};

struct grandprize_Define {
    static constexpr char EventName[] = "grandprize";
};

struct first_play_info_Define {
    static constexpr char EventName[] = "first_play_info";
};

struct newPlayerSplash_Define {
    static constexpr char EventName[] = "newPlayerSplash";
};

struct SpExpress_Define {
    static constexpr char EventName[] = "SpExpress";
};

struct ABTest79_Define {
    static constexpr char EventName[] = "ABTest79";
};

struct ABTest80_Define {
    static constexpr char EventName[] = "ABTest80";
};

// Each test is an event of its own, not a value of a shared one. This one also names properties,
// whereas the two before it have only the event.
struct ABTest81_Define {
    static constexpr char EventName[] = "ABTest81";
    static constexpr char TestGroup[] = "TestGroup";
    static constexpr char MaxEcpm[] = "MaxEcpm";
    static constexpr char PlayerBeahviours[] = "PlayerBeahviours";
    static constexpr char ad_isok[] = "ad_isok";
    static constexpr char RewardRedCoin[] = "RewardRedCoin";
};

struct joinprepare_Define {
    static constexpr char EventName[] = "joinprepare";
    static constexpr char preInit[] = "preInit";
    static constexpr char agree[] = "agree";
    static constexpr char trueInit[] = "trueInit";
    static constexpr char deviceActivate[] = "deviceActivate";
    static constexpr char Authorize[] = "Authorize";
    static constexpr char postion[] = "postion";
    static constexpr char postionparm[] = "postionparm";
};

struct fruit_newPlayer_Define {
    static constexpr char EventName[] = "fruit_newPlayer";
    // This name and the next differ only in the final 2 and count as two properties, so each would
    // have its own once-only key.
    static constexpr char OpenWinNewPlayerRed[] = "OpenWinNewPlayerRed";
    static constexpr char OpenWinNewPlayerRed2[] = "OpenWinNewPlayerRed2";
    static constexpr char OpenWinGold[] = "OpenWinGold";
    static constexpr char CloseWinGold[] = "CloseWinGold";
    static constexpr char FirstOpenGameScene[] = "FirstOpenGameScene";
    static constexpr char FirstGuide[] = "FirstGuide";
    static constexpr char SecondGuide[] = "SecondGuide";
    static constexpr char ThirdGuide[] = "ThirdGuide";
    // The level number is part of the name here, so these two steps are fixed to levels 1 and 2.
    static constexpr char PassLevel1[] = "PassLevel1";
    static constexpr char EnterLevel2[] = "EnterLevel2";
};

struct fruit_check_points_Define {
    static constexpr char EventName[] = "fruit_check_points";
    // No level number is in these names, so only the value can tell one level from another.
    static constexpr char EnterLevel[] = "EnterLevel";
    static constexpr char PassLevel[] = "PassLevel";
    static constexpr char PassLevelCount[] = "PassLevelCount";
};

struct fruit_gameover_Define {
    static constexpr char EventName[] = "fruit_gameover";
};

struct fruit_main_cash_Define {
    static constexpr char EventName[] = "fruit_main_cash";
    static constexpr char open_times[] = "open_times";
    static constexpr char remainMoney[] = "remainMoney";
    static constexpr char clickBtnDraw[] = "clickBtnDraw";
    static constexpr char successDrawMoney[] = "successDrawMoney";
    // The count of the day and the count of all time are two properties. A call carries one
    // property, so reporting both takes two calls.
    static constexpr char dailySuccessDrawCount[] = "dailySuccessDrawCount";
    static constexpr char historySuccessDrawCount[] = "historySuccessDrawCount";
    static constexpr char historySuccessDrawMoney[] = "historySuccessDrawMoney";
    // IAccount gives the ROI as a double. Passed as it is, 0.85 would convert to the integer 0, so
    // it needs to go as text.
    static constexpr char successDrawRoi[] = "successDrawRoi";
    static constexpr char successDrawEcpm[] = "successDrawEcpm";
    static constexpr char cashType[] = "cashType";
    static constexpr char falseType[] = "falseType";
    static constexpr char notEnoughWxToAlipay[] = "notEnoughWxToAlipay";
    static constexpr char clickAlipayCash[] = "clickAlipayCash";
    static constexpr char alipayMoney[] = "alipayMoney";
};

// Only the string leaves the program. The struct's name matters to the code alone, but the two
// match here as elsewhere.
struct alipay_mainCsh_Define {
    static constexpr char EventName[] = "alipay_mainCsh";
};

struct fruit_pet_Define {
    static constexpr char EventName[] = "fruit_pet";
};

struct fruit_twiceRed_Define {
    static constexpr char EventName[] = "fruit_twiceRed";
};

struct fruit_typeRed_Define {
    static constexpr char EventName[] = "fruit_typeRed";
};

struct fruit_forceRed_Define {
    static constexpr char EventName[] = "fruit_forceRed";
};

struct fruit_balloonRed_Define {
    static constexpr char EventName[] = "fruit_balloonRed";
};

struct fruit_petVideo_Define {
    static constexpr char EventName[] = "fruit_petVideo";
};

// Shares open_times, videoState, Reward and TotalReward with revive_Define. Each struct holds its
// own copy of the strings, so a change to one does not reach the other.
struct prop_Define {
    static constexpr char EventName[] = "prop";
    static constexpr char open_times[] = "open_times";
    static constexpr char WindowType[] = "WindowType";
    static constexpr char videoState[] = "videoState";
    static constexpr char Reward[] = "Reward";
    static constexpr char TotalReward[] = "TotalReward";
    static constexpr char UserProp[] = "UserProp";
};

struct revive_Define {
    static constexpr char EventName[] = "revive";
    static constexpr char open_times[] = "open_times";
    static constexpr char videoState[] = "videoState";
    static constexpr char Reward[] = "Reward";
    static constexpr char TotalReward[] = "TotalReward";
};

struct alipay_sign_Define {
    static constexpr char EventName[] = "alipay_sign";
    static constexpr char open_times[] = "open_times";
    static constexpr char clickDraw[] = "clickDraw";
    // Success and failure are two properties here, unlike ad_loading, which has a single property
    // for the result.
    static constexpr char drawSuccess[] = "drawSuccess";
    static constexpr char drawFail[] = "drawFail";
};

struct alipay_red_Define {
    static constexpr char EventName[] = "alipay_red";
};

struct fruit_levelTurn_Define {
    static constexpr char EventName[] = "fruit_levelTurn";
};

}  // namespace tessaly::ReportDefine
