#include "game/notice/win_notice.h"

#include <fmt/core.h>

#include <algorithm>
#include <any>
#include <memory>
#include <utility>

#include "framework/events/event_define.h"
#include "game/notice/notice_mgr.h"
#include "game/state/game_def.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/component.h"
#include "ui/bindings/A_Common.h"
#include "ui/tweens.h"

namespace tessaly {
namespace {

// A toast starts this far below the middle of the screen, rises to where it stands, and rises again as it fades.
constexpr float kToastStartOffset = 120;
constexpr float kToastStandRise = 200;
constexpr float kToastGoneRise = 300;
constexpr float kToastInSeconds = 0.2F;
constexpr float kToastOutSeconds = 0.3F;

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
    const auto* notice = std::any_cast<ShowNoticeData>(&args);
    if (notice == nullptr) return;

    NoticeItem* line = shownLines.emplace_back(itemPool.Get()).get();
    line->Join(*view);
    fui_Tips* tip = &line->Tip();
    const engine::Vec2 startPos{(view->Width() - tip->Width()) / 2, view->Height() / 2 + kToastStartOffset};
    tip->SetVisible(true);
    tip->SetPosition(startPos);
    tip->SetAlpha(0);
    tip->txtNotice->SetFontSize(static_cast<float>(notice->Size));
    tip->txtNotice->SetText(notice->Message);

    const float fadeAt = std::max(notice->Time - kToastOutSeconds, kToastInSeconds);
    Tweens()
        .Start(FadeTo(tip, 1, kToastInSeconds))
        .Join(MoveYTo(tip, startPos.y - kToastStandRise, kToastInSeconds))
        .Insert(fadeAt, FadeTo(tip, 0, kToastOutSeconds))
        .Insert(fadeAt, MoveYTo(tip, startPos.y - kToastGoneRise, kToastOutSeconds))
        .OnComplete([this, line] { Recycle(line); });
}

void WinNotice::Recycle(const NoticeItem* line) {
    const auto shown = std::ranges::find(shownLines, line, &std::unique_ptr<NoticeItem>::get);
    itemPool.Recycle(std::move(*shown));
    shownLines.erase(shown);
}

void WinNotice::OnTipCash(const std::any& args) {
    const auto* payment = std::any_cast<ShowNoticeTipCashData>(&args);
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
