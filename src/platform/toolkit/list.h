#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"

namespace tessaly::toolkit {

enum class Flow { Column, Row, Grid };

// Lines its children up and scrolls them. Either add children, or give it a renderer and an item count and let it
// make them from its row component. A virtual list has only the rows that can be seen, and reuses them.
class List : public Component {
public:
    // Fills a row with the item of that index. It must set all that varies, for a row may have shown another item.
    using Renderer = Delegate<void(int index, Component& row)>;

    List() { SetFlow(Flow::Column); }

    // Also makes the list scroll along that flow.
    void SetFlow(Flow value);
    void SetGap(Vec2 value);
    // "ui://Package/Component"
    void SetRowUrl(std::string url) { rowUrl = std::move(url); }
    void SetItemRenderer(Renderer value) { renderer = std::move(value); }
    // Drops the rows that it has.
    void SetVirtual();

    [[nodiscard]] int ItemCount() const { return isVirtual ? itemCount : ChildCount(); }
    // Renders every row anew, also when the count stays the same.
    void SetItemCount(int count);
    void RefreshVirtualList() { SetItemCount(ItemCount()); }
    // Null for an item that has no row at present.
    [[nodiscard]] Component* RowOf(int index) const;
    // Scrolls as little as it takes to show the whole item.
    void ScrollToView(int index, bool animated = false);

protected:
    void OnChildrenChanged() override;
    void OnScrolled() override;
    [[nodiscard]] Vec2 ContentSize() const override;

private:
    bool AddRow();
    void SetRowCount(int count);
    void LineUp();
    [[nodiscard]] int Columns(float rowWidth) const;
    [[nodiscard]] Vec2 VirtualPosition(int index) const;
    void ShowVisibleItems();

    Flow flow = Flow::Column;
    Vec2 gap;
    std::string rowUrl;
    Renderer renderer;
    bool isVirtual = false;
    bool arranging = false;
    int itemCount = 0;
    std::vector<int> itemOfRow;
};

}  // namespace tessaly::toolkit
