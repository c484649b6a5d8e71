/*
 * Turns a package into one tall sheet of labelled items. Each public function builds one element
 * per item, names it and hands the list to Sheet, which sorts it, wraps each element in a Cell and
 * stretches the sheet to the lowest cell. The name must be set before that, since Cell takes the
 * label's text from it.
 */
#include "preview/sheet.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/toolkit/element.h"
#include "platform/toolkit/elements.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/picture.h"  // IWYU pragma: keep (a picture is read through its pointer)
#include "platform/toolkit/scroll_pane.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/text_layout.h"

namespace tessaly::preview {
namespace {

using namespace toolkit;

constexpr float kSheetWidth = 1800;
constexpr Vec2 kLargestItem{420, 560};
constexpr float kNarrowestCell = 130;
constexpr float kLabelHeight = 26;
constexpr float kLabelSize = 15;
constexpr float kGap = 20;

using Items = std::vector<std::unique_ptr<Element>>;

// The scale never exceeds 1, so small items keep their size. An item of 840 by 700 gives the least
// of 1, 0.5 and 0.8, which is 0.5.
float Fit(const Element& item) {
    return std::min({1.0F, kLargestItem.x / item.Width(), kLargestItem.y / item.Height()});
}

std::unique_ptr<Component> Cell(std::unique_ptr<Element> item) {
    const Vec2 size = item->Size() * Fit(*item);
    auto cell = std::make_unique<Component>();
    cell->SetSize({std::max(size.x, kNarrowestCell), size.y + kLabelHeight});

    auto& label = cell->AddChild(std::make_unique<TextField>());
    label.SetSize({cell->Width(), kLabelHeight});
    label.SetFormat({.size = kLabelSize, .align = Align::Start});
    label.SetText(item->Name());

    auto& frame = cell->AddChild(std::make_unique<Component>());
    frame.SetPosition({0, kLabelHeight});
    frame.SetScale(Fit(*item));
    // For an item still at the origin, bounds that begin at (-30, -10) move it to (30, 10), so its
    // visible corner meets that of the frame.
    item->SetPosition(-item->Bounds().Position());
    frame.AddChild(std::move(item));
    return cell;
}

std::unique_ptr<Component> Sheet(Items items) {
    // Cells of like height end up next to each other, and equal heights keep the order of the
    // package.
    std::ranges::stable_sort(items, {}, [](const auto& item) { return item->Height() * Fit(*item); });
    auto sheet = std::make_unique<List>();
    sheet->SetScrollAxis(ScrollAxis::None);
    sheet->SetFlow(Flow::Grid);
    sheet->SetGap({kGap, kGap});
    // The height is known only once the cells are in. An empty package ends up with 26 + 20 = 46.
    sheet->SetSize({kSheetWidth, 0});
    float height = kLabelHeight;
    for (auto& item : items) height = std::max(height, sheet->AddChild(Cell(std::move(item))).Bounds().Bottom());
    sheet->SetSize({kSheetWidth, height + kGap});
    return sheet;
}

}  // namespace

std::unique_ptr<Component> ComponentSheet(const Package& package) {
    Items items;
    for (const std::string& name : package.ComponentNames()) {
        auto component = Stage::Current().Packages().Create(package.Name(), name);
        // One component that cannot be built fails the whole sheet, so none is silently missing.
        if (!component) throw std::runtime_error(name + " cannot be built");
        items.emplace_back(std::move(component))->SetName(name);
    }
    return Sheet(std::move(items));
}

std::unique_ptr<Component> PictureSheet(const Package& package) {
    Items items;
    for (const auto& [name, picture] : package.Pictures()) {
        auto image = std::make_unique<Image>();
        image->SetName(name);
        image->SetSize(picture->Size());
        image->SetPicture(picture);
        items.push_back(std::move(image));
    }
    return Sheet(std::move(items));
}

}  // namespace tessaly::preview
