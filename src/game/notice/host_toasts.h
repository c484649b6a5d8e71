#pragma once

#include <string>

#include "game/notice/notice_mgr.h"
#include "sdk/bridge/toast_port.h"

namespace tessaly {

// Off the phone, the host's toasts are shown as the game's own.
class HostToasts final : public IToastPort {
public:
    void Show(const std::string& text) override { NoticeMgr::Instance().Show(text); }
};

}  // namespace tessaly
