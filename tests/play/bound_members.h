#pragma once

namespace tessaly {

// What the layouts promise the code: every binding class, less its "fui_", with the members whose positions are fixed.
// A layout may export further ones behind these. The 201 layers of MainBox are not spelled out.
inline constexpr char kBoundMembers[] = R"(
flyRedCoin: mainCashComp=0 CompWechat=1 ButtonHead=2
flyRed: type=0 img_png=0
MainCashRedComp: cashTipState=0 png_icon=1 TextCoin=4 tipComp=5 t0=0
CashTipInMainCashRedComp: t_tipDesc=1
CompWechatCash: redPointState=0 png_icon=1 TextCoin=2 RedPoint=3 t0=0
redPoint: piggyRedPoint=0 t0=0
MainHeadIcon: isBind=0 headComp=1
comheadIcon: loader_icon=0
WinNotice: png_icon=0
HostPaySheet: Sheet=0
HostPaySheetBody: Cancel=0 Title=1 Product=2 Price=3 Period=4 Renewal=5 PlayMoney=6 Confirm=7 appear=0
Tips: imgNotice=0 txtNotice=1 t0=0
CommonTipCashSuccess: c1=0 wxComp=0 alipayComp=1
tipCashSuccess: t_cashDesc=3
tipCashSuccessAlipay: t_cashDesc=3
winTip: closeBg=0 tmp=1
tipsTmp: tipComp=0 t_value=2 appear=0
ComTipComp: HideIKown=0 btn_close=2 btn_iknow=5 appear=0
BtnComKnow: png_icon=1 appear=0 idle=1
BtnClose_Bule: png_close=0
BtnClose_White: png_close=0
ButtonCloseGreen: Image=0
ButtonBackgroundAndIconTemplate: Image_Background=0 Image_Icon=1
winTipCashAlipay: content=0
winTipCashAlipayContent: btn_close=0 t_value=2 ButtonGoon=3 appear=0
videoLoadingEffectContainer: t1=0 effect=1
effectContainer: effectContent=0
fingerCommon: circleState=0 t1=0
fingerSpecial: t1=0
comEmptyContainer: flag=0
StatisticsComponent: TextDate=2 TextPeople=9 TextAverageCount=10 TextAverageMoney=11 MaskImage=12 TextCount=15
    TextMoney=18
MaskItem: Image=1
winGM: btn_close=0 List=1 btnInstructions=2 TextInstructions=4 blockType=5
GMButton: png_icon=0
BtnGM: png_icon=0
winGMMessage: btn_close=0 messageList=2
GMMessageItem: t_key=1 t_value=2
BtnComCashRecord: png_icon=0
BtnComRule: png_icon=0
BtnLevelTurnTable: guide=0 effect=0 t_desc=1 finger=2
ButtonIconTemplate: Image=0
ButtonTipCashAlipay: png_close=0 TextDesc=2
ButtonTipGoMoney: png_close=0
CompVideoGoldTip: image_2=1
CompVideoWXTip: image_2=1
loadingscene: c1=0 loadingProg=2 tfProgress=3 boxProgress=4 txt_prog=5 btnLogin=7 btnSelect1=8 btnProtocol=10
    btnConceal=12 loadingSlider=15
agree1: c1=0
BtnProtocol: btnProtocol=0
BtnConceal: btnConceal=0
winLoadingTip: tmp=0
LoadingtipsTmp: bg=0 t_value=2 btn_sure=3
BtnLoadingComKnow: appear=0 t1=1 idle=2
GameScene: Unlock=0 HorseState=1 MainBox=1 ComboEffect=2 TargetZone=3 ExtraClearZone=4 SelectedBox=5 CleanEffect=6
    TextLevel=7 rateComp=8 CompWechat=10 CompCashRed=11 ButtonHead=12 btnGm=13 ButtonSign=14 redProg=15 Vip=16
    g_top=17 BtnPropClear=18 BtnPropRefresh=19 ButtonDiamond=20 BtnPropMove=21 Bottom=22 g_yun1=27 g_yun2=34
    propFlyMask=35 effect_propLight=36 Prop=37 g_propFly=38 idle=0 prop1=1 prop2=2 prop3=3 appear=4
MainBox:
GameTargetZone: target0=7 target1=8 target2=9 target3=10
GemBagComp: c1=0 LockGroup=3 effect=4 insertEffect=5 flagPos2=6 flagPos0=7 flagPos1=8 UnLockGroup=9
ItemIcon: back=0 image=1 trail=2
LobbyRedProg: starProg=1 item_0=2 item_1=3 item_2=4 item_3=5 item_4=6 item_5=7 item_6=8 item_7=9 item_8=10 item_9=11
    item_10=12 item_11=13
LobbyRedProgItem: c1=0 txtMoney=9 txtBlueTxt=10 txtGrayTxt=11 txtYellowTxt=12
StarProgressBar: c1=0
GameSceneProp: state=0 onlyIcon=1 image_2=3 image_1=4 txtCount=6
PropBlock: c1=0
RateComp: Rate=2
VipButton: state=0 Icon_1=0 Icon_2=1
ButtonMainDiamond: redPoint=0 Image=0
ButtonSign: Image=0
GameGuide: panel=0 pos=1 tipGroup=16 circle=17
WinGameProp: Content=0
WinGamePropContent: propType=0 showVideo=1 btn_close=2 VideoButton=6 DiamondButton=7 appear=0
GamePropButton: infoText=3 lightEffect=4 breath=0
ButtonGamePropGet: TextValue=4 lightEffect=6 breath=0
WinGameRelife: Content=0
WinGameRelifeContent: showVideo=0 btn_close=0 btn_ok=7 btn_cancel=8 ButtonDiamond=9 Statistics=10 appear=0
GameRelifeBtn1: lightEffect=3 breath=0
ButtonDiamond: TextValue=4 lightEffect=6
WinGameRelifeSuccess: effect=0
WinLoginWXTips: Content=0
WinLoginWXTipsContent: btn_close=0 wxLogin=3 txtBtn=5 bnt_yonghuxieyi=6 bnt_yinsixieyi=7 appear=0
WXLoginBtn: state=0
WXLoginText: c1=0
WinMask: Mask=0 Trigger=1 Finger=2
MaskComp: RectMask=0 Background=1
WinCash: Content=0
WinCashContent: c1=0 btnClose=2 btnRecord=4 txtCash=8 btnGreen=9 btnGray=10 txtMoney=13 txtHasLevel=23 rateList=27
    appear=0 t1=1
CashRateItem: c1=0 txt1=0 txt2=1
winCashCloseTip: g_all=0
CashMainCloseTipTmp: btn_close=0 t_value=2 ButtonGoon=3 appear=0
winCashMainNotice: g_all=0
CashMainNoticeTmp: tipComp=0 descComp=2 appear=0
NoticeContent: t_desc=0
winDrawCashRule: g_all=0
DrawRuleContent: tipComp=0 appear=0
winCashMainRecord: record=0
cashMainRecord: btn_back=3 recordList=4 tfRoi=6 tfRoi2=8 tfRoi3=10 lyGroup=11 tfTotal=13 appear=0
CashMainRecordItem: state=0 hasCashState=1 TextTitle=1 money=2 timeYear=3 time=4 appear=0 t1=1
winSuccessDrawCash: tmp=0
successDrawCashContent: c1=0 isFalseCash=1 playMoney=2 t_number=1 btn_close=8 btn_GetCash=9 g_Message=10 cashLoading=11 appear=0
WXCashLoad: point0=3 point1=4 point2=5 pointM0=6 pointM1=7 pointM2=8 t0=0 appear=1
winSuccessDrawCashAlipay: tmp=0
successDrawCashAlipayContent: c1=0 isFalseCash=1 playMoney=2 t_number=1 btn_close=8 btn_GetCash=9 g_Message=10 cashLoading=11
    appear=0
AlipayCashLoad: point0=3 point1=4 point2=5 pointM0=6 pointM1=7 pointM2=8 t0=0 t1=1
BtnClose_draw: png_close=0
BtnGoOnIndraw: bg=0
WinCashTip: Comp=0
CashTipContent: Notice=13 User=14 Privacy=15 Agree=17 Cancel=18 t0=0
IconButton: image=0
CashTipAgree: text=1
CashTipCancel: text=1
winGetRewardOld: tmp=0 tipComp=1 appear=0
winGetRewardOldContent: btn_getBG=0 t_number=2 t_nameDesc=3 btn_Get=5 btn_close=6 appear=0
QuanYi: state=0 expand=1 Close=2 CashRecord=5 Money=7 Describe=9 LevelImage=10 RealMoney=16 RealMoneyNoVip=18
    Expand=21 RuleExpand=22 ProtocolSwitch=27 NormalCash=28 Cash=29 VipProtocol=32 VipProtocol2=33 RewardTip=35
    appear=0
ExpandComponent: expand=0 Expand=2 Shrink=3
RuleExpand: expand=0 level=1
ProtocolSwitch: state=0
NormalCash: state=0
QuanYiCash: state=0
QuanYiIconButton: Icon=0
InflateRed: Detail=1 VipConfirm=3 GiveUp=4 appear=0
VipConfirm: state=0 t0=0
Vip: Close=2 Detail=5 VipSign=6
WinSign: Close=0 Get=5 ConfirmBox=6 VipProtocol=7 RenewalProtocol=8 Content=10 appear=0
QuanYiConfirmBox: state=0
WinEliminateRed: content=0
EliminateRedComp: btn_normal1=2 btn_video1=3 lightEffect=4 TextMoney=6 lightEffect2=7 TextWX=9 btn_close=11 appear=0
ButtonEliminateRed1: c1=0 lightEffect=3 breath=0
WinInterActionRed: content=0
InterActionRedComp: lightEffect=0 TextMoney=5 btn_video1=6 btn_close=8 appear=0
ButtonEliminateRed5: lightEffect=2 breath=0
WinQuanYiRed: content=0
QuanYiRedComp: btn_normal1=2 btn_video1=3 lightEffect=4 TextMoney=6 btn_close=8 appear=0
WinAppleRed: content=0
AppleRedComp: titlestate=0 lightEffect=0 entityEffect=1 TextMoney=2 btn_close=4 appear=0
WinAlipayRTA: sp_loader=0 sp_loader2=1
WinLevelTable: Content=0
WinLevelTableContent: bgGet=0 btn_close=3 appear=0
TurntableItem: Icon=0
WinGetTurn: Content=0
WinGetTurnContent: bgGet=0 btn_close=3 money=4 title=8 btn_get=9 appear=0
WinTurnTop: Content=0
WinTurnTop2: Content=0
WinTurnTopContent: bgGet=0 btn_close=1 title=5 btn_play=7 prog=8 appear=0
WinTurnTopContent2: bgGet=0 btn_close=1 title=6 btn_play=8 prog=9 appear=0
BtnPlay: c1=0 bg1=0 bg2=1
Setting: comContent=0
SetContent: btnClose=3 comHead=5 btnSound=6 btnMusic=7 tfCopy=8 tfName=9 tfGameId=10 tfID=11 btnConceal=13
    btnProtocol=14 btn_unregister=19 btn_feedback=20 tfTotal=27 tfRoi=28 tfRoi2=29 tfRoi3=30 Bottom=31 btnGM=32
    appear=0
SettingHeadIcon: Image=0
ButtonSettingSwitch: state=0 Image_1=2
ComCopy2: tfCopy=0
btnUnregister: Image=0
winSignIn: content=0 tip=1
SignContent: state=0 list=8 sevenDayComp=9 btn_haveSign=10 btn_sign=11 btnExplain=12 btn_info=13 btn_close=15 appear=0
CashSignItem: state=0 TextDay=5 TextCash=7
CashSignBtn1: breathing=0
CashSignTip: roleComp=1 comTip=2 show=0
winSignRule: content=0
SignRuleContent: tipComp=0 appear=0
WinTask: Content=0
WinTaskContent: state=0 ButtonClose=2 ButtonPassBar=5 ButtonClearBar=6 List=7 appear=0
ButtonTopBar: background=0 background_1=1 Image=2 Image_1=3
ListPassItem: state=0 Label=1 Progress=2 TextDescribe=4 TextDiamondCount=5 ButtonGet=6
TaskLabel: state=0
TaskProgress: Back=0
ButtonGet: state=0
WinNewPassLevel: Comp=0
NewPassLevelContent: Confirm=35 predictMoney=38 playerIcon=51 t0=0
MaskHeadIcon: icon=1
WinNewPlayerWelfare: Comp=0
NewPlayerWelfareContent: Welfare=11 t0=0
NewPlayerWelfare: state=0
winTipForBindWX: content=0
winTipForBindWXContent: state=0 btn_close=3 t_cash=7 t_desc=8 t_desc_alipay=9 btn_bindWX=10 appear=0
BtnClose_tip: png_close=0
BtnReBindWX: btn_sure=0 breathing=0
WinTipForDifficulty: ButtonOK=3 TextReLife=4 TextProp=5 appear=0 t1=1
WinPassLevel: effect=0
)";

}  // namespace tessaly
