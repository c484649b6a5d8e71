#pragma once

#include <any>
#include <memory>
#include <vector>

#include "framework/pools/object_pool.h"
#include "game/notice/view_util.h"
#include "ui/bindings/fui_CommonTipCashSuccess.h"
#include "ui/bindings/fui_Tips.h"
#include "ui/bindings/fui_WinNotice.h"
#include "ui/window.h"

namespace tessaly {

// One toast line. It owns its component until it first joins a window.
class NoticeItem final : public IPoolObject {
public:
    NoticeItem();

    [[nodiscard]] fui_Tips& Tip() const { return *tip; }
    // Makes it the window's frontmost child.
    void Join(toolkit::Component& window);
    void Reset() override;

private:
    std::unique_ptr<fui_Tips> unplaced;
    fui_Tips* tip;
};

// Draws the toasts and the cash-out banner that NoticeMgr raises. It takes no touches.
class WinNotice final : public Window<fui_WinNotice>, public PassingWindow {
private:
    void OnInitialize() override;
    void AddEvent() override;

    void OnNotice(const std::any& args);
    [[nodiscard]] float ToastTop(const fui_Tips& tip) const;
    void OnTipCash(const std::any& args);
    void Recycle(const NoticeItem* line);

    ObjectPool<NoticeItem> itemPool;
    std::vector<std::unique_ptr<NoticeItem>> shownLines;
    fui_CommonTipCashSuccess* tipCashSuccessComp = nullptr;
};

}  // namespace tessaly
