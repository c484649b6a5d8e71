#include "game/notice/win_notice.h"

#include <fmt/core.h>

#include <algorithm>
#include <any>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/app.h"
#include "game/notice/notice_mgr.h"
#include "game/state/game_def.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/inspection.h"
#include "platform/toolkit/list.h"
#include "ui/base_fgui_manager.h"
#include "ui/bindings/A_Common.h"
#include "ui/tweens.h"

namespace tessaly {
namespace {

// A toast rises this far to where it stands, and as far again as it fades. It stands in the lower part of the screen
// where it can, keeps kToastMargin from the top, where the play-money mark is, and may go down to kToastFloor above
// the bottom, below a window that fills the rest.
constexpr float kToastRise = 24;
constexpr float kToastInSeconds = 0.2F;
constexpr float kToastOutSeconds = 0.3F;
constexpr float kToastPreferredShare = 0.72F;
constexpr float kToastMargin = 40;
constexpr float kToastFloor = 4;
constexpr float kToastStep = 8;

// A shown text with a digit in it: an amount, a count, a level or a rate; or a list, whose rows are mostly such, and
// which may scroll one into any part of it.
bool IsFigure(const toolkit::Element& element) {
    if (dynamic_cast<const toolkit::List*>(&element) != nullptr) return true;
    const auto* text = dynamic_cast<const toolkit::TextField*>(&element);
    return text != nullptr && std::ranges::any_of(text->PlainText(), [](char c) { return c >= '0' && c <= '9'; });
}

// Something to tap, such as a button, a tick or a link; not a panel or a mask that catches the taps around them.
bool IsChoice(toolkit::Element& element, float screenArea) {
    constexpr float kLargestShare = 0.25F;
    const bool catches = dynamic_cast<const toolkit::Button*>(&element) != nullptr || !element.OnClick().Empty();
    const engine::Rect bounds = element.GlobalBounds();
    return catches && element.Touchable() && bounds.width * bounds.height < kLargestShare * screenArea;
}

bool IsWords(const toolkit::Element& element) {
    const auto* text = dynamic_cast<const toolkit::TextField*>(&element);
    return text != nullptr && !text->PlainText().empty();
}

// A window above which the player sees nothing of those below but through its mask.
bool Masks(const toolkit::Component& top) {
    return top.ChildCount() > 0 && top.GetChildAt(0).Name() == "blackMask" && top.GetChildAt(0).Visible();
}

// What a toast may not cover: the figures of the windows open below it, the choices and words of those that the player
// sees undimmed, and the other toasts on their whole way. A weight says how much covering a unit of it matters: so much
// that no amount of a lighter kind outweighs a little of a heavier one.
struct Obstacle {
    engine::Rect rect;
    double weight;
};

std::vector<Obstacle> Obstacles(const toolkit::Component& notices, const fui_Tips* rising) {
    constexpr double kFigure = 1e8;
    constexpr double kChoice = 1e5;
    constexpr double kToast = 1e3;
    constexpr double kWords = 10;
    constexpr double kDimmedFigure = 1;
    std::vector<Obstacle> obstacles;
    const auto* manager = App::GetSystem<BaseFGUIManager>();
    if (manager == nullptr) return obstacles;
    const auto open = manager->OpenWindows();
    const auto lastMask =
        std::ranges::find_if(open.rbegin(), open.rend(), [](const auto& window) { return Masks(*window.top); });
    const auto undimmed = lastMask == open.rend() ? open.begin() : std::prev(lastMask.base());
    const float screenArea = notices.Width() * notices.Height();
    for (auto window = open.begin(); window != open.end(); ++window) {
        if (window->top == &notices) continue;
        const bool dimmed = window < undimmed;
        toolkit::VisitShown(*window->top, [&](const std::string&, toolkit::Element& element) {
            if (IsFigure(element)) {
                obstacles.push_back({element.GlobalBounds(), dimmed ? kDimmedFigure : kFigure});
            } else if (dimmed) {
                return;
            } else if (IsChoice(element, screenArea)) {
                obstacles.push_back({element.GlobalBounds(), kChoice});
            } else if (IsWords(element)) {
                obstacles.push_back({element.GlobalBounds(), kWords});
            }
        });
    }
    for (int i = 0; i < notices.ChildCount(); ++i) {
        const auto* other = dynamic_cast<const fui_Tips*>(&notices.GetChildAt(i));
        if (other == nullptr || other == rising || !other->Visible()) continue;
        const engine::Rect at = other->GlobalBounds();
        const float rise = notices.LocalToGlobal({0, kToastRise}).y - notices.LocalToGlobal({}).y;
        obstacles.push_back(
            {engine::Rect::FromEdges(at.x, at.y - 2 * rise, at.x + at.width, at.y + at.height + rise), kToast});
    }
    return obstacles;
}

}  // namespace

// The top at which a toast stands: the nearest to the lower part of the screen at which it covers nothing of the
// windows that the player reads, above all no figure, since a figure is most likely what it speaks of, and no choice,
// which the player may be about to tap. Where there is no such place, the one at which it covers the least of them.
float WinNotice::ToastTop(const fui_Tips& tip) const {
    const auto obstacles = Obstacles(*view, &tip);
    const float height = view->Height();
    const float lowest = height - kToastFloor - tip.Height();
    const float highest = kToastMargin + kToastRise;
    const float preferred = std::clamp(height * kToastPreferredShare, highest, lowest);
    // Where it stands. On its way in and out it is faint.
    const auto covered = [&](float top) {
        const engine::Vec2 corner = view->LocalToGlobal({tip.X(), top});
        const engine::Vec2 far = view->LocalToGlobal({tip.X() + tip.Width(), top + tip.Height()});
        const auto path = engine::Rect::FromEdges(corner.x, corner.y, far.x, far.y);
        double cost = 0;
        for (const auto& [rect, weight] : obstacles) {
            const engine::Rect overlap = path.Intersection(rect);
            if (!overlap.IsEmpty()) cost += weight * overlap.width * overlap.height;
        }
        return cost;
    };
    // Outwards from where it would stand best, so that of two places that cover as little the nearer one wins. The two
    // ends come last, since a window that fills the screen may leave room only there.
    std::vector<float> tops;
    for (float distance = 0; distance <= lowest - highest; distance += kToastStep) {
        for (const float top : {preferred + distance, preferred - distance}) {
            if (top <= lowest && top >= highest) tops.push_back(top);
        }
    }
    tops.push_back(lowest);
    tops.push_back(highest);
    float best = preferred;
    double leastCovered = covered(preferred);
    for (const float top : tops) {
        if (leastCovered == 0) break;
        if (const double cost = covered(top); cost < leastCovered) {
            best = top;
            leastCovered = cost;
        }
    }
    return best;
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
    text->SetText(fmt::format("{}：{}提现已发放", GameDef::GameName(), payment->Money.YuanText()));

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
