/*
 * Arranges rows in a column, a line or a grid. An ordinary list has one row for each item and
 * places them in LineUp; a virtual one keeps enough rows to fill the view and hands them from item
 * to item in ShowVisibleItems. Changes of flow, gap, children or, when virtual, item count and
 * scroll offset all lead to OnChildrenChanged, where the arranging flag stops the work from
 * setting itself off again.
 */
#include "platform/toolkit/list.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/scroll_pane.h"
#include "platform/toolkit/stage.h"

namespace tessaly::toolkit {
namespace {

constexpr int kNoItem = -1;
// Keeps a rounding error in the widths from pushing the last row of a full line onto the next.
constexpr float kSlack = 0.01F;

// An element's position need not be the corner of its bounds, so the difference between the two is
// added.
void PutCornerAt(Element& row, Vec2 corner) {
    row.SetPosition(corner + (row.Position() - row.Bounds().Position()));
}

// Holds a flag up while it lives.
class Raised {
public:
    explicit Raised(bool& value) : flag(value), before(std::exchange(value, true)) {}
    ~Raised() { flag = before; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag;
    bool before;
};

}  // namespace

void List::SetFlow(Flow value) {
    flow = value;
    if (GetScrollPane() != nullptr || flow == Flow::Column) {
        SetScrollAxis(flow == Flow::Row ? ScrollAxis::Horizontal : ScrollAxis::Vertical);
    }
    // The qualified call stays with this class's version, as SetFlow also runs in the constructor.
    List::OnChildrenChanged();
}

void List::SetGap(Vec2 value) {
    gap = value;
    OnChildrenChanged();
}

void List::SetVirtual() {
    DisposeChildren();
    isVirtual = true;
}

void List::SetItemCount(int count) {
    count = std::max(count, 0);
    if (isVirtual) {
        itemCount = count;
        // Forgetting which item each row shows makes ShowVisibleItems render them all again.
        itemOfRow.clear();
        return OnChildrenChanged();
    }
    SetRowCount(count);
    for (int i = 0; renderer && i < ChildCount(); ++i) {
        if (Component* row = RowOf(i)) renderer(i, *row);
    }
}

Component* List::RowOf(int index) const {
    if (index < 0) return nullptr;
    if (isVirtual) {
        const auto row = std::ranges::find(itemOfRow, index);
        if (row == itemOfRow.end()) return nullptr;
        // From here on index is the number of a row, no longer of an item.
        index = static_cast<int>(row - itemOfRow.begin());
    }
    return index < ChildCount() ? dynamic_cast<Component*>(&GetChildAt(index)) : nullptr;
}

void List::ScrollToView(int index, bool animated) {
    ScrollPane* pane = GetScrollPane();
    if (pane == nullptr || index < 0 || index >= ItemCount() || ChildCount() == 0) return;
    const Rect row = isVirtual ? Rect::At(VirtualPosition(index), GetChildAt(0).Size()) : GetChildAt(index).Bounds();
    // The offset at which the item's end touches the end of the view. With a view of 100 and an
    // item from 180 to 220 it is 120, so an offset of 50 moves to 120 and one of 200 back to 180.
    // For an item larger than the view, its start wins.
    const float endInView = pane->Along(row.Position() + row.Size() - Size());
    pane->SetOffset(std::min(std::max(pane->Offset(), endInView), pane->Along(row.Position())), animated);
}

bool List::AddRow() {
    auto row = Stage::Current().Packages().Create(rowUrl);
    if (!row) return false;
    AddChild(std::move(row));
    return true;
}

void List::SetRowCount(int count) {
    while (ChildCount() > count) GetChildAt(ChildCount() - 1).Dispose();
    // Stops when a row cannot be created, which would otherwise loop forever. The list may then
    // have fewer rows than asked for.
    while (ChildCount() < count && AddRow()) {
    }
}

void List::OnChildrenChanged() {
    if (arranging) return;
    const Raised busy(arranging);
    if (!isVirtual) LineUp();
    // The first row is the measure of all.
    if (isVirtual && itemCount > 0 && ChildCount() == 0) AddRow();
    // By now an ordinary list has its rows in place, and a virtual one has a first row for
    // ContentSize to measure.
    Component::OnChildrenChanged();
    if (isVirtual) ShowVisibleItems();
}

void List::OnScrolled() {
    if (isVirtual) OnChildrenChanged();
}

void List::LineUp() {
    Vec2 next;
    float lineHeight = 0;
    for (int i = 0; i < ChildCount(); ++i) {
        Element& row = GetChildAt(i);
        const bool full = flow == Flow::Column || (flow == Flow::Grid && next.x + row.Width() > Width() + kSlack);
        // In a grid 100 wide with a gap of 10 and rows of 40 by 20, the third would end at 140, so
        // it goes to x 0, y 0 + 20 + 10 = 30. The first row never wraps, however wide it is.
        if (i > 0 && full) next = {0, next.y + std::exchange(lineHeight, 0.0F) + gap.y};
        PutCornerAt(row, next);
        next.x += row.Width() + gap.x;
        lineHeight = std::max(lineHeight, row.Height());
    }
}

int List::Columns(float rowWidth) const {
    if (flow == Flow::Column) return 1;
    if (flow == Flow::Row) return std::max(1, itemCount);
    // The last column needs no gap after it, so one gap is added to the width: (100 + 10) / (40 +
    // 10) gives 2 columns.
    return std::max(1, static_cast<int>((Width() + gap.x + kSlack) / std::max(1.0F, rowWidth + gap.x)));
}

Vec2 List::VirtualPosition(int index) const {
    const Vec2 rowSize = GetChildAt(0).Size();
    const auto [line, column] = std::div(index, Columns(rowSize.x));
    return Vec2{static_cast<float>(column), static_cast<float>(line)} * (rowSize + gap);
}

Vec2 List::ContentSize() const {
    if (!isVirtual) return Component::ContentSize();
    return itemCount > 0 && ChildCount() > 0 ? VirtualPosition(itemCount - 1) + GetChildAt(0).Size() : Vec2{};
}

// Item i always goes to row i modulo the number of rows, so that scrolling renders only the items that come into view.
void List::ShowVisibleItems() {
    if (ChildCount() == 0) return;
    int first = 0;
    int wanted = itemCount;
    if (const ScrollPane* pane = GetScrollPane()) {
        const float pitch = std::max(1.0F, pane->Along(GetChildAt(0).Size() + gap));
        const int perLine = flow == Flow::Grid ? Columns(GetChildAt(0).Width()) : 1;
        first = static_cast<int>(pane->Offset() / pitch) * perLine;
        // One line more than fits, since the first may be partly scrolled out: a view of 100 with
        // a pitch of 30 takes 4 + 1 lines. Without a pane, all items get rows.
        wanted = std::min(itemCount, (static_cast<int>(std::ceil(pane->Along(Size()) / pitch)) + 1) * perLine);
    }
    SetRowCount(wanted);
    const int rows = ChildCount();
    if (std::ssize(itemOfRow) != rows) itemOfRow.assign(rows, kNoItem);
    // Near the end the window is moved back so that it does not run past the last item.
    first = std::min(first, itemCount - rows);
    // A renderer may call SetItemCount, which empties itemOfRow; the size test then ends the loop
    // before it indexes that vector.
    for (int item = first; item < first + rows && std::ssize(itemOfRow) == rows; ++item) {
        PutCornerAt(GetChildAt(item % rows), VirtualPosition(item));
        // With 5 rows, scrolling from items 2 to 6 on to 3 to 7 renders only item 7, in row 7 % 5
        // = 2, which item 2 has left.
        if (std::exchange(itemOfRow[item % rows], item) == item || !renderer) continue;
        if (Component* row = RowOf(item)) renderer(item, *row);
    }
}

}  // namespace tessaly::toolkit
