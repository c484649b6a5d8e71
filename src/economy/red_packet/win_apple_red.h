#pragma once

#include <functional>

#include "economy/red_packet/red_packet_window.h"
#include "protocol/money.h"
#include "ui/bindings/fui_WinAppleRed.h"
#include "ui/ui_spine_container.h"

namespace tessaly {

struct WinAppleRedData {
    Money redCoin;
    int wxCoin = 0;
    std::function<void()> callback;  // Runs when the window closes.
};

// The red packet of a passed level, which has yet to be claimed from the server.
class WinAppleRed final : public RedPacketWindow<fui_WinAppleRed, WinAppleRedData> {
public:
    // Closes the native ads, and the window without a claim.
    void OnHandleClose();

private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClose() override;
    void Claim();

    UISpineContainer* entitySpine = nullptr;
};

struct WinAppleRed2Context {
    Money redCoin;
    std::function<void()> callback;  // Runs once the amount has been taken and has flown to its counter.
    bool forMember = false;          // Otherwise it is the reward of a passed level.
};

// A red packet that the server has paid already. Taking it sends no request.
class WinAppleRed2 final : public RedPacketWindow<fui_WinAppleRed, WinAppleRed2Context> {
public:
    using WinAppleRed2Context = tessaly::WinAppleRed2Context;

private:
    void OnInitialize() override;
    void OnShow() override;
    void Take();

    UISpineContainer* entitySpine = nullptr;
};

}  // namespace tessaly
