package com.tavo.hb.bridge;

import com.tessaly.GameMessages;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.CompletableFuture;
import java.util.stream.Collectors;
import java.util.stream.IntStream;

/** The tests' side of {@link NativeBridge}: it keeps the calls, and says how they are answered. */
public final class TestHost {
    private static final int AD_FREE_CHANNEL = 70;

    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> results = new HashMap<>();
    private static final Set<String> broken = new HashSet<>();
    private static final List<WeakReference<String>> watched = new ArrayList<>();
    private static String serverUrl;  // Null while the host sends no replies of its own.
    private static int channel;

    private TestHost() {}

    public static void reset() {
        calls.clear();
        results.clear();
        broken.clear();
        watched.clear();
        serverUrl = null;
    }

    /** From now on the host replies by itself. */
    public static void serve(String gameServerUrl, int apkChannelCode) {
        serverUrl = gameServerUrl;
        channel = apkChannelCode;
    }

    public static void setResult(String method, String result) { results.put(method, result); }

    /** The method throws from now on, and quotes its arguments as it does. */
    public static void breakMethod(String method) { broken.add(method); }

    /** The calls since the last time, one to a line, as Java would write them but with texts in single quotes. */
    public static String takeCalls() {
        String lines = String.join("\n", calls);
        calls.clear();
        return lines;
    }

    /** Sends from another thread, as a real host does. It waits for that thread, so that no test depends on timing. */
    public static void send(String objectName, String method, String text) {
        CompletableFuture.runAsync(() -> GameMessages.send(objectName, method, text)).join();
    }

    /** Starts threads that each send "count(THREAD:0)", "count(THREAD:1)" and so on, and does not wait for them. */
    public static void startCounting(int threads, int messages) {
        IntStream.range(0, threads).forEach(thread -> new Thread(() -> {
            for (int i = 0; i < messages; ++i) {
                GameMessages.send("NativeListenerSingleton", "OnNativeListener", "count(" + thread + ":" + i + ")");
            }
        }).start());
    }

    /** The text's code points in hexadecimal. */
    public static String spell(String text) {
        return text.codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(" "));
    }

    /** Returns a copy of the text, and watches both. */
    public static String echo(String text) {
        String copy = new String(text);
        watched.add(new WeakReference<>(text));
        watched.add(new WeakReference<>(copy));
        return copy;
    }

    public static boolean watchedTextsAreFreed() {
        System.gc();
        return watched.stream().allMatch(text -> text.get() == null);
    }

    /** Notes a call of the method that calls this, and gives the result set for it. */
    static String take(Object... arguments) {
        String method = StackWalker.getInstance().walk(frames -> frames
            .filter(frame -> frame.getClassName().equals(NativeBridge.class.getName()))
            .findFirst().orElseThrow().getMethodName());
        String call = Arrays.stream(arguments)
            .map(value -> value instanceof String ? "'" + value + "'" : value + (value instanceof Float ? "f" : ""))
            .collect(Collectors.joining(", ", method + "(", ")"));
        calls.add(call);
        if (broken.contains(method)) throw new IllegalStateException(call);
        return results.get(method);
    }

    static boolean takeFlag(Object... arguments) { return Boolean.parseBoolean(take(arguments)); }

    static void reply(String name, String parameter) {
        if (serverUrl != null) send("NativeListenerSingleton", "OnNativeListener", name + "('" + parameter + "')");
    }

    static boolean showsAds() { return channel != AD_FREE_CHANNEL; }

    static String hostData() {
        return """
            {"gameid": "1001", "gameName": "Tessaly", "gameserverurl": "%s", "apkChannelCode": %s,
             "userId": "secret-user", "deviceId": "secret-device", "imei": "secret-imei", "oaid": "secret-oaid",
             "authorizationToken": "secret-token"}""".formatted(serverUrl, channel);
    }
}
