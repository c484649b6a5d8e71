/*
 * Connects the tree under `root` to the engine's main screen. As a screen layer it receives size,
 * time, drawing and input, converts between pixels and UI units with `pixelsPerUnit`, and hands
 * them on to the elements, the pointer or the focused input. Elements that it follows without
 * owning are kept as `Ref`s, so one that goes away leaves a null to be skipped. Retired elements
 * are owned, and are destroyed once the ticks of a frame are done.
 */
#include "platform/toolkit/stage.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/painter.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/text_input.h"

namespace tessaly::toolkit {
namespace {

Stage* current = nullptr;

constexpr auto kIsGone = [](const Ref<Element>& element) { return !element; };

}  // namespace

Stage::Stage() {
    // Checked before the layer is added: a constructor that throws gets no destructor call, so a
    // layer added earlier would stay registered.
    if (current != nullptr) throw std::logic_error("there is a stage already");
    engine::MainScreen().AddLayer(*this);
    current = this;
    OnResize(engine::MainScreen().Size());
    root.RefreshShown();
}

Stage::~Stage() {
    if (engine::Engine::Exists()) {
        SetFocus(nullptr);
        engine::MainScreen().RemoveLayer(*this);
        engine::Invalidate();
    }
    // The members are destroyed after this body, so elements that go down with `root` already find
    // `Exists` false.
    current = nullptr;
}

Stage& Stage::Current() {
    if (current == nullptr) throw std::logic_error("there is no stage");
    return *current;
}

bool Stage::Exists() {
    return current != nullptr;
}

void Stage::SetDesignResolution(Vec2 size, MatchMode mode) {
    // `OnResize` divides by both sides. A refused size leaves the former resolution and mode in
    // force.
    if (size.x <= 0 || size.y <= 0) return Log::Error("A design resolution needs a width and a height");
    designSize = size;
    matchMode = mode;
    OnResize(engine::MainScreen().Size());
}

void Stage::OnResize(Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return;
    const float byWidth = size.x / designSize.x;
    const float byHeight = size.y / designSize.y;
    pixelsPerUnit = std::min(byWidth, byHeight);
    if (matchMode == MatchMode::Width) pixelsPerUnit = byWidth;
    if (matchMode == MatchMode::Height) pixelsPerUnit = byHeight;
    root.SetSize(size / pixelsPerUnit);
    // Walks a copy, since code that runs on a resize may call `KeepFullScreen` and change the
    // list.
    for (const Ref<Element>& element : std::vector(fullScreen)) {
        if (element) element->SetSize(root.Size());
    }
    engine::Invalidate();
}

void Stage::KeepFullScreen(Element& element) {
    // Dropping the element's own entry too keeps it listed once, however often this is called.
    std::erase_if(fullScreen, [&](const Ref<Element>& kept) { return !kept || kept.Get() == &element; });
    fullScreen.emplace_back(&element);
    element.SetSize(root.Size());
}

void Stage::Tap(Vec2 global) const {
    engine::MainScreen().Tap(global * pixelsPerUnit);
}

void Stage::SetFocus(TextInput* input) {
    if (input == focus.Get()) return;
    if (focus) focus->SetFocused(false);
    focus = input;
    if (input == nullptr) return engine::MainScreen().StopTextInput();
    input->SetFocused(true);
    const Rect area = input->GlobalBounds();
    engine::MainScreen().StartTextInput(Rect::At(area.Position() * pixelsPerUnit, area.Size() * pixelsPerUnit));
}

// Without a downloader the answer comes before this returns, so the caller must be ready for it.
void Stage::Download(const std::string& url, Downloaded done) const {
    if (!downloader) return done(std::nullopt);
    downloader(url, std::move(done));
}

// What starts to tick during a frame gets its first tick in the next.
void Stage::Advance(float deltaTime) {
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
    for (std::size_t i = 0, count = tickers.size(); i < count; ++i) {
        // One failing callback must not keep the other elements from their ticks.
        try {
            if (Element* element = tickers[i].Get()) element->Tick(deltaTime);
        } catch (const std::exception& error) {
            Log::Error(std::string("An animation's callback failed: ") + error.what());
        }
        // Asks the `Ref` again, because the tick may have destroyed the element. The slot is only
        // nulled: erasing it here would shift the entries that `i` and `count` refer to.
        if (Element* element = tickers[i].Get(); element != nullptr && !element->WantsTicks()) {
            element->ticking = false;
            tickers[i] = nullptr;
        }
    }
    std::erase_if(tickers, kIsGone);
    // A destructor may dispose of further elements.
    while (!retired.empty()) std::exchange(retired, {}).clear();
}

void Stage::Draw(engine::Painter& painter) {
    const engine::Painter::Scope scope(painter);
    painter.ScaleContent(pixelsPerUnit);
    root.Render({painter});
}

bool Stage::OnPointer(const engine::PointerEvent& event) {
    using engine::PointerPhase;
    const bool wasDown = pointer.IsDown();
    if (event.phase == PointerPhase::Move && !wasDown) return false;
    const Vec2 position = event.position / pixelsPerUnit;
    Element* hit = HitTest(position);
    switch (event.phase) {
        case PointerPhase::Down:
            // The cast gives null for anything but a text input, and for no hit, so a press
            // elsewhere takes the focus away.
            SetFocus(dynamic_cast<TextInput*>(hit));
            pointer.Press(hit, position);
            // With presses at 10.0 and 10.3, the second hit test still reads 10.0 from
            // `lastPress`; this then moves 10.0 to `pressBefore`, which answers until the release.
            pressBefore = std::exchange(lastPress, engine::Time().RealTime());
            break;
        case PointerPhase::Move:
            pointer.Move(hit, position);
            break;
        case PointerPhase::Up:
            pointer.Release(hit, position);
            break;
        case PointerPhase::Cancel:
            pointer.Cancel();
            break;
        case PointerPhase::Wheel:
            Pointer::Wheel(hit, event.wheel);
            break;
    }
    return wasDown || hit != nullptr;
}

bool Stage::OnText(std::string_view text) {
    if (!focus) return false;
    focus->Type(text);
    return true;
}

bool Stage::OnKey(engine::Key key) {
    if (!focus) return false;
    focus->Press(key);
    return true;
}

}  // namespace tessaly::toolkit
