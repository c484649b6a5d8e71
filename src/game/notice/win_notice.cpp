#include "game/notice/win_notice.h"

#include <fmt/core.h>

#include <algorithm>
#include <any>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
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

// A toast rises this far to where it stands, and as far again as it fades, where it has room for that. It stands in the
// lower part of the screen where it can, keeps kToastMargin from the top, where the play-money mark is, and may go down
// to kToastFloor above the bottom, below a window that fills the rest.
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
// sees undimmed, and the other toasts on their whole way. Their kinds rank: no amount of a lighter kind outweighs a
// little of a heavier one.
enum class Kind { Toast, Figure, Choice, Words, DimmedFigure };

struct Obstacle {
    engine::Rect rect;
    Kind kind;
};

// How much of each kind a toast's way covers, in square units; a smaller one is better.
struct Coverage {
    double toasts = 0;
    double figures = 0;
    double choices = 0;
    double rest = 0;  // Words and dimmed figures, of which words matter more.

    // Whether it covers as little of the open windows, whatever it covers of other toasts.
    [[nodiscard]] bool ClearsTheWindowsAsWellAs(const Coverage& other) const {
        return std::tie(figures, choices) <= std::tie(other.figures, other.choices);
    }
    [[nodiscard]] auto operator<=>(const Coverage& other) const = default;
};

std::vector<Obstacle> WindowObstacles(const toolkit::Component& notices) {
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
                obstacles.push_back({element.GlobalBounds(), dimmed ? Kind::DimmedFigure : Kind::Figure});
            } else if (dimmed) {
                return;
            } else if (IsChoice(element, screenArea)) {
                obstacles.push_back({element.GlobalBounds(), Kind::Choice});
            } else if (IsWords(element)) {
                obstacles.push_back({element.GlobalBounds(), Kind::Words});
            }
        });
    }
    return obstacles;
}

}  // namespace

// The place of a toast: the nearest to the lower part of the screen at which its way covers nothing of the windows that
// the player reads, above all no figure, since a figure is most likely what it speaks of, and no choice, which the
// player may be about to tap; with its full rise where there is room for it, else without. Where there is no such
// place, the one at which it covers the least of them. None while the other toasts leave it only a worse place than it
// would have alone.
std::optional<WinNotice::Place> WinNotice::PlaceFor(const fui_Tips& tip) const {
    std::vector<Obstacle> obstacles = WindowObstacles(*view);
    const float unit = view->LocalToGlobal({0, 1}).y - view->LocalToGlobal({}).y;
    for (const ShownLine& line : shownLines) {
        const engine::Rect at = line.item->Tip().GlobalBounds();
        const float top = view->LocalToGlobal({0, line.place.top}).y;
        const float rise = line.place.rise * unit;
        obstacles.push_back(
            {engine::Rect::FromEdges(at.x, top - rise, at.x + at.width, top + at.height + rise), Kind::Toast});
    }
    const auto coverage = [&](Place place) {
        const engine::Vec2 corner = view->LocalToGlobal({tip.X(), place.top - place.rise});
        const engine::Vec2 far = view->LocalToGlobal({tip.X() + tip.Width(), place.top + tip.Height() + place.rise});
        const auto path = engine::Rect::FromEdges(corner.x, corner.y, far.x, far.y);
        Coverage covered;
        for (const auto& [rect, kind] : obstacles) {
            const engine::Rect overlap = path.Intersection(rect);
            if (overlap.IsEmpty()) continue;
            const double area = static_cast<double>(overlap.width) * overlap.height;
            switch (kind) {
                case Kind::Toast:
                    covered.toasts += area;
                    break;
                case Kind::Figure:
                    covered.figures += area;
                    break;
                case Kind::Choice:
                    covered.choices += area;
                    break;
                case Kind::Words:
                    covered.rest += 10 * area;
                    break;
                case Kind::DimmedFigure:
                    covered.rest += area;
                    break;
            }
        }
        return covered;
    };
    // Outwards from where it would stand best, so that of two places that cover as little the nearer one wins. The two
    // ends come last, since a window that fills the screen may leave room only there.
    const float height = view->Height();
    const float lowest = height - kToastFloor - tip.Height();
    std::vector<Place> places;
    for (const float rise : {kToastRise, 0.0F}) {
        const float highest = kToastMargin + rise;
        const float preferred = std::clamp(height * kToastPreferredShare, highest, lowest);
        for (float distance = 0; distance <= lowest - highest; distance += kToastStep) {
            for (const float top : {preferred + distance, preferred - distance}) {
                if (top <= lowest && top >= highest) places.push_back({top, rise});
            }
        }
        places.push_back({lowest, rise});
        places.push_back({highest, rise});
    }
    Place best = places.front();
    Coverage leastCovered = coverage(best);
    Coverage alone{.figures = leastCovered.figures, .choices = leastCovered.choices};
    for (const Place place : places) {
        const Coverage covered = coverage(place);
        if (covered < leastCovered) {
            best = place;
            leastCovered = covered;
        }
        const Coverage withoutToasts{.figures = covered.figures, .choices = covered.choices};
        if (withoutToasts < alone) alone = withoutToasts;
    }
    if (leastCovered.toasts > 0 || !leastCovered.ClearsTheWindowsAsWellAs(alone)) return std::nullopt;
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
    const auto said = [&](const std::string& text) { return text == notice->Message; };
    if (std::ranges::any_of(waiting, said, &ShowNoticeData::Message)) return;
    if (std::ranges::any_of(shownLines, [&](const ShownLine& line) { return !line.fading && said(line.text); })) return;
    waiting.push_back(*notice);
    ShowWaiting();
}

void WinNotice::ShowWaiting() {
    while (!waiting.empty()) {
        const ShowNoticeData& notice = waiting.front();
        std::unique_ptr<NoticeItem> item = itemPool.Get();
        item->Join(*view);
        fui_Tips* tip = &item->Tip();
        tip->SetAlpha(0);
        tip->txtNotice->SetFontSize(static_cast<float>(notice.Size));
        tip->txtNotice->SetText(notice.Message);
        tip->SetX((view->Width() - tip->Width()) / 2);
        const std::optional<Place> place = PlaceFor(*tip);
        if (!place) {
            itemPool.Recycle(std::move(item));
            return;
        }
        const auto [top, rise] = *place;
        tip->SetY(top + rise);
        tip->SetVisible(true);

        const float fadeAt = std::max(notice.Time - kToastOutSeconds, kToastInSeconds);
        const NoticeItem* line = item.get();
        shownLines.push_back({std::move(item), notice.Message, *place});
        waiting.pop_front();
        Tweens()
            .Start(FadeTo(tip, 1, kToastInSeconds))
            .Join(MoveYTo(tip, top, kToastInSeconds))
            .InsertCallback(fadeAt,
                            [this, line] {
                                std::ranges::find(shownLines, line, [](const ShownLine& shown) {
                                    return shown.item.get();
                                })->fading = true;
                            })
            .Insert(fadeAt, FadeTo(tip, 0, kToastOutSeconds))
            .Insert(fadeAt, MoveYTo(tip, top - rise, kToastOutSeconds))
            .OnComplete([this, line] { Recycle(line); });
    }
}

void WinNotice::Recycle(const NoticeItem* line) {
    const auto shown = std::ranges::find(shownLines, line, [](const ShownLine& shown) { return shown.item.get(); });
    itemPool.Recycle(std::move(shown->item));
    shownLines.erase(shown);
    ShowWaiting();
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
