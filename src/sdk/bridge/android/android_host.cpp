/*
 * Installs the factories that Tavo's settings use to create the Android bridges, one with ads and
 * one without, then starts the delivery of the Java host's messages.
 */
#include "sdk/bridge/android/android_host.h"

#include <memory>

#include "platform/java/connection.h"
#include "sdk/bridge/android/platform_bridge_for_android.h"
#include "sdk/bridge/android/platform_bridge_for_android_no_ad.h"
#include "sdk/tavo.h"

namespace tessaly {

void UseAndroidHost() {
    Tavo::Settings().createHostBridge = [] { return std::make_unique<PlatformBridgeForAndroid>(); };
    Tavo::Settings().createAdFreeBridge = [] { return std::make_unique<PlatformBridgeForAndroidNoAD>(); };
    java::StartMessageDelivery();
}

}  // namespace tessaly
