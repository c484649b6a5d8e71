#pragma once

#include <any>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/pools/object_pool.h"
#include "game/notice/notice_mgr.h"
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
//
// A toast never covers another. One that finds no place as good as it would have alone waits until a toast before it
// has gone, so that toasts raised together are read one after another; a text that already stands or waits is not
// raised again.
class WinNotice final : public Window<fui_WinNotice>, public PassingWindow {
private:
    // Where a toast stands, and how far it rises in and out of there.
    struct Place {
        float top = 0;
        float rise = 0;
    };
    struct ShownLine {
        std::unique_ptr<NoticeItem> item;
        std::string text;
        Place place;
        bool fading = false;
    };

    void OnInitialize() override;
    void AddEvent() override;

    void OnNotice(const std::any& args);
    // Shows the waiting toasts, in turn, for as long as the first of them finds its place.
    void ShowWaiting();
    [[nodiscard]] std::optional<Place> PlaceFor(const fui_Tips& tip) const;
    void OnTipCash(const std::any& args);
    void Recycle(const NoticeItem* line);

    ObjectPool<NoticeItem> itemPool;
    std::vector<ShownLine> shownLines;
    std::deque<ShowNoticeData> waiting;
    fui_CommonTipCashSuccess* tipCashSuccessComp = nullptr;
};

}  // namespace tessaly
