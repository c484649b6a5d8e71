package com.tavo.hb.bridge;

import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * A host for the tests. It takes every message of docs/host.md and notes it with {@link TestHost}. It answers by itself
 * what a player meets on the way to a signing; the tests send the other replies.
 */
public final class NativeBridge {
    private static final String CONFIG = """
        {"rewardads": [{"code": "video-1", "ecpm": -1}], "splashads_loading_max_time": 60,
         "member_terms": {"pay_price": 29.9, "pay_days": 30, "sign_price": 29.9, "sign_period": "月", "sign_cancel": "随时"}}""";
    private static final String ACCOUNT = """
        {"openId": "secret-open-id", "accessToken": "secret-token", "userInfo": {"nickName": "小明😀"}}""";
    private static final String IMPRESSION = """
        {"cmd": "reportpkgname", "ecpm": 123.5, "adSourceType": 1, "adCodeId": "video-1"}""";
    private static final String REWARDED = """
        {"cmd": "reportclose", "isRewardVerify": true}""";

    private NativeBridge() {}

    /** Enough JSON for the flat objects that the game sends. */
    private static String valueOf(String key, String json) {
        Matcher value = Pattern.compile("\"" + key + "\":\"?([^\",}]*)").matcher(json);
        return value.find() ? value.group(1) : "";
    }

    // Launch.
    public static void tavo_nativebridge_clientready() {
        TestHost.take();
        TestHost.reply("tavo_jsbridge_clientreadyback", TestHost.hostData());
    }
    public static void tavo_jsbridge_getUserConfig() {
        TestHost.take();
        TestHost.reply("tavo_jsbridge_userConfigBack", CONFIG);
    }
    public static void tavo_jsbridge_callbridge(String command) {
        TestHost.take(command);
        TestHost.reply("tavo_jsbridge_callbridgeback_" + valueOf("index", command), "done");
        if (valueOf("cmd", command).equals("hideSplash") && TestHost.showsAds()) {
            TestHost.reply("tavo_jsbridge_laucnsplashadback", "start");
        }
    }
    public static String tavo_jsbridge_callbridgedirect(String command) { return TestHost.take(command); }
    public static void tavo_jsbridge_enterGame() { TestHost.take(); }
    public static void tavo_jsbridge_exitgame(String code) { TestHost.take(code); }

    // Accounts and payments.
    public static void tavo_jsbridge_loginplatform(String platform) {
        TestHost.take(platform);
        TestHost.reply("tavo_jsbridge_logincomplete", ACCOUNT);
    }
    public static void tavo_jsbridge_getAuthCode() { TestHost.take(); }
    public static void jsbridge_auth(String request) {
        TestHost.take(request);
        TestHost.reply("jsbridge_auth_callback", "{\"success\":true,\"authCode\":\"secret-code\"}");
    }
    public static void jsbridge_pay(String order) { TestHost.take(order); }
    public static void jsbridge_sign(String order) {
        TestHost.take(order);
        TestHost.reply("jsbridge_sign_callback", "true");
    }
    public static void tavo_jsbridge_openPayAndAuthorization(String link) { TestHost.take(link); }
    public static boolean tavo_jsbridge_logout() { return TestHost.takeFlag(); }

    // The device and the host's services.
    public static String tavo_jsbridge_getPackInfo(String name) { return TestHost.take(name); }
    public static void tavo_jsbridge_showtoast(String text) { TestHost.take(text); }
    public static void tavo_jsbridge_showCustomtoast(String text, String title) { TestHost.take(text, title); }
    public static void tavo_jsbridge_showVideoToast(String text) { TestHost.take(text); }
    public static void tavo_jsbridge_vibrate(String time) { TestHost.take(time); }
    public static void tavo_jsbridge_setclipboarddata(String text) { TestHost.take(text); }
    public static String tavo_jsbridge_getClipboardContent() { return TestHost.take(); }
    public static void tavo_jsbridge_downloadgame(String request) { TestHost.take(request); }
    public static boolean tavo_jsbridge_jumpotherapp(String id) { return TestHost.takeFlag(id); }
    public static String tavo_jsbridge_checkappinstall(String names) { return TestHost.take(names); }
    public static boolean tavo_jsbridge_checkAppIsInstall(String name) { return TestHost.takeFlag(name); }
    public static boolean tavo_jsbridge_checkFileIsExist(String path) { return TestHost.takeFlag(path); }
    public static void tavo_jsbridge_openScreenshot(boolean ban) { TestHost.take(ban); }
    public static void tavo_jsbridge_showWeb(String url) { TestHost.take(url); }
    public static void tavo_jsbridge_installapkbypath(String path) { TestHost.take(path); }
    public static String tavo_jsbridge_getdownloadapkinfo(String since) { return TestHost.take(since); }
    public static void tavo_jsbridge_getABTestGroup(String experiment) { TestHost.take(experiment); }
    public static void tavo_jsbridge_getABTestConfig() { TestHost.take(); }
    public static void tavo_jsbridge_reporttransformlevel(int scene) { TestHost.take(scene); }
    public static void tavo_jsbridge_openAgreement(String page) { TestHost.take(page); }
    public static void tavo_jsbridge_reportCashSafeData() { TestHost.take(); }
    public static void tavo_jsbridge_syncEcpmAve(float ecpm) { TestHost.take(ecpm); }
    public static String tavo_jsbridge_getUserCity() { return TestHost.take(); }
    public static boolean tavo_jsbridge_checkIsAdUser() { return TestHost.takeFlag(); }
    public static boolean tavo_jsbridge_feedback() { return TestHost.takeFlag(); }
    public static void tavo_jsbridge_reportEvent_ShenCe(String name, String json) { TestHost.take(name, json); }

    // Ads.
    public static void tavo_jsbridge_loadbannerad(String ad) { TestHost.take(ad); }
    public static void tavo_jsbridge_showbannerad(String ad) { TestHost.take(ad); }
    public static void tavo_jsbridge_closebannerad(String ad) { TestHost.take(ad); }
    public static void tavo_jsbridge_loadinterstitialad(String ad) { TestHost.take(ad); }
    public static void tavo_jsbridge_showinterstitialad(String ad) { TestHost.take(ad); }
    public static void tavo_jsbridge_showsplashad(String ad) { TestHost.take(ad); }
    public static void tavo_jsbridge_loadrewardvideoad(String ad) { TestHost.take(ad); }
    public static void tavo_jsbridge_loadfullscreenvideo(String ad) { TestHost.take(ad); }
    public static void tavo_jsbridge_showfullscreenvideo(String ad) { TestHost.take(ad); }
    public static void tavo_jsbridge_loadexpressad(String ad) { TestHost.take(ad); }
    public static void tavo_jsbridge_showexpressad(String ad) { TestHost.take(ad); }
    public static void tavo_jsbridge_closeexpressad(String ad) { TestHost.take(ad); }
    public static String tavo_jsbridge_bannerloadedinfo() { return TestHost.take(); }
    public static String tavo_jsbridge_interstitialloadedinfo() { return TestHost.take(); }
    public static String tavo_jsbridge_splashloadedinfo() { return TestHost.take(); }
    public static String tavo_jsbridge_getrewardloadedinfo() { return TestHost.take(); }
    public static String tavo_jsbridge_expressloadedinfo() { return TestHost.take(); }
    public static void tavo_jsbridge_showrewardvideo(String ad) {
        TestHost.take(ad);
        for (String step : List.of("start", "reward", "end", IMPRESSION, REWARDED, "close")) {
            TestHost.reply("tavo_jsbridge_showrewardvideoback_" + valueOf("id", ad), step);
        }
    }
}
