#include "game/notice/win_notice.h"

#include <fmt/core.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/app.h"
#include "game/notice/notice_mgr.h"
#include "game/state/game_def.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/inspection.h"
#include "ui/base_fgui_manager.h"
#include "ui/bindings/A_Common.h"
#include "ui/tweens.h"

namespace tessaly {
namespace {

// A toast rises this far to where it stands, and as far again as it fades. It stands in the lower part of the screen
// where it can, and keeps this far from the top, where the play-money mark is.
constexpr float kToastRise = 24;
constexpr float kToastInSeconds = 0.2F;
constexpr float kToastOutSeconds = 0.3F;
constexpr float kToastPreferredShare = 0.72F;
constexpr float kToastMargin = 40;
constexpr float kToastStep = 8;

// A shown text with a digit in it: an amount, a count, a level or a rate.
bool IsFigure(const toolkit::Element& element) {
    const auto* text = dynamic_cast<const toolkit::TextField*>(&element);
    return text != nullptr && std::ranges::any_of(text->PlainText(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a toast may not cover: the figures of the windows open below it, and the other toasts.
std::vector<engine::Rect> Obstacles(const toolkit::Component& notices, const fui_Tips* rising) {
    std::vector<engine::Rect> rects;
    const auto* manager = App::GetSystem<BaseFGUIManager>();
    if (manager == nullptr) return rects;
    for (const auto& [name, top] : manager->OpenWindows()) {
        if (top == &notices) continue;
        toolkit::VisitShown(*top, [&](const std::string&, toolkit::Element& element) {
            if (IsFigure(element)) rects.push_back(element.GlobalBounds());
        });
    }
    for (int i = 0; i < notices.ChildCount(); ++i) {
        const auto* other = dynamic_cast<const fui_Tips*>(&notices.GetChildAt(i));
        if (other != nullptr && other != rising && other->Visible()) rects.push_back(other->GlobalBounds());
    }
    return rects;
}

}  // namespace

// The top at which a toast stands: the nearest to the lower part of the screen at which neither it nor its way in and
// out covers a figure, since a figure is most likely what it speaks of. Where there is no such place, the lower part.
float WinNotice::ToastTop(const fui_Tips& tip) const {
    const auto obstacles = Obstacles(*view, &tip);
    const float height = view->Height();
    const float lowest = height - kToastMargin - tip.Height() - kToastRise;
    const float highest = kToastMargin + kToastRise;
    const float preferred = std::clamp(height * kToastPreferredShare, highest, lowest);
    const auto isFree = [&](float top) {
        const engine::Vec2 corner = view->LocalToGlobal({tip.X(), top - kToastRise});
        const engine::Vec2 far = view->LocalToGlobal({tip.X() + tip.Width(), top + tip.Height() + kToastRise});
        const auto path = engine::Rect::FromEdges(corner.x, corner.y, far.x, far.y);
        return std::ranges::none_of(obstacles, [&](const engine::Rect& r) { return !path.Intersection(r).IsEmpty(); });
    };
    for (float distance = 0; distance <= lowest - highest; distance += kToastStep) {
        if (preferred + distance <= lowest && isFree(preferred + distance)) return preferred + distance;
        if (preferred - distance >= highest && isFree(preferred - distance)) return preferred - distance;
    }
    return preferred;
}

namespace {

constexpr float kBannerTop = 50;
constexpr float kBannerDelaySeconds = 0.5F;
constexpr float kBannerSlideSeconds = 0.3F;
constexpr float kBannerHoldSeconds = 3;

}  // namespace

NoticeItem::NoticeItem() : unplaced(fui_Tips::CreateInstance()), tip(unplaced.get()) {
    tip->txtNotice->SetMarkupEnabled(true);
}

void NoticeItem::Join(toolkit::Component& window) {
    if (unplaced) {
        window.AddChild(std::move(unplaced));
    } else {
        window.AddChild(*tip);
    }
}

void NoticeItem::Reset() {
    tip->SetVisible(false);
    tip->SetPosition({});
}

void WinNotice::OnInitialize() {
    SetShowMask(false);
    view->SetTouchable(false);
    itemPool.Preload(1);
}

void WinNotice::AddEvent() {
    Listen(EventDefine::NoticeShow, {this, &WinNotice::OnNotice});
    Listen(EventDefine::NoticeShowTipCash, {this, &WinNotice::OnTipCash});
}

void WinNotice::OnNotice(const std::any& args) {
    const auto* notice = EventDefine::NoticeShow.Of(args);
    if (notice == nullptr) return;

    NoticeItem* line = shownLines.emplace_back(itemPool.Get()).get();
    line->Join(*view);
    fui_Tips* tip = &line->Tip();
    tip->SetAlpha(0);
    tip->txtNotice->SetFontSize(static_cast<float>(notice->Size));
    tip->txtNotice->SetText(notice->Message);
    tip->SetX((view->Width() - tip->Width()) / 2);
    const float top = ToastTop(*tip);
    tip->SetY(top + kToastRise);
    tip->SetVisible(true);

    const float fadeAt = std::max(notice->Time - kToastOutSeconds, kToastInSeconds);
    Tweens()
        .Start(FadeTo(tip, 1, kToastInSeconds))
        .Join(MoveYTo(tip, top, kToastInSeconds))
        .Insert(fadeAt, FadeTo(tip, 0, kToastOutSeconds))
        .Insert(fadeAt, MoveYTo(tip, top - kToastRise, kToastOutSeconds))
        .OnComplete([this, line] { Recycle(line); });
}

void WinNotice::Recycle(const NoticeItem* line) {
    const auto shown = std::ranges::find(shownLines, line, &std::unique_ptr<NoticeItem>::get);
    itemPool.Recycle(std::move(*shown));
    shownLines.erase(shown);
}

void WinNotice::OnTipCash(const std::any& args) {
    const auto* payment = EventDefine::NoticeShowTipCash.Of(args);
    if (payment == nullptr) return;

    if (tipCashSuccessComp == nullptr) tipCashSuccessComp = &view->AddChild(fui_CommonTipCashSuccess::CreateInstance());
    fui_CommonTipCashSuccess* banner = tipCashSuccessComp;
    banner->c1->SetSelectedIndex(payment->IsAlipay ? 1 : 0);
    auto* text = payment->IsAlipay ? banner->alipayComp->t_cashDesc : banner->wxComp->t_cashDesc;
    text->SetText(fmt::format("{}：{}元提现已发放", GameDef::GameName(), payment->Money.Text()));

    KillTweensOf(banner);  // An earlier banner's end must not cut this one short.
    banner->SetVisible(true);
    banner->SetPosition({(view->Width() - banner->Width()) / 2, -banner->Height()});
    Tweens()
        .Start(MoveYTo(banner, kBannerTop, kBannerSlideSeconds))
        .AppendInterval(kBannerHoldSeconds)
        .SetDelay(kBannerDelaySeconds)
        .OnComplete([banner] { banner->SetVisible(false); });
}

}  // namespace tessaly
