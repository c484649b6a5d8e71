#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/pointer.h"

namespace tessaly::toolkit {

class TextInput;

// Which side of the design resolution fills the screen.
enum class MatchMode { WidthOrHeight, Width, Height };

// The toolkit as a whole: the root of the interface on the engine's screen, the loaded packages, input and time. One
// exists at a time, within the life of the engine. Elements may outlive it, but must then only be destroyed.
class Stage final : private engine::ScreenLayer {
public:
    // Fetches an address and answers, on the main thread, with its bytes or with none.
    using Downloaded = std::function<void(std::optional<std::string>)>;
    using Downloader = std::function<void(const std::string& url, Downloaded done)>;

    // Throws std::logic_error when another exists.
    Stage();
    ~Stage() override;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Throws std::logic_error when there is none.
    [[nodiscard]] static Stage& Current();
    [[nodiscard]] static bool Exists();

    // As large as the screen, in UI units.
    [[nodiscard]] Component& Root() { return root; }
    [[nodiscard]] PackageSet& Packages() { return packages; }

    // At first 720 x 1280, matching the width.
    void SetDesignResolution(Vec2 size, MatchMode mode);
    [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit; }

    // The element that a touch at that global point would reach, or null.
    [[nodiscard]] Element* HitTest(Vec2 global) { return root.HitTest(global); }
    // A press and a release at a global point, through the screen's input.
    void Tap(Vec2 global) const;
    // When the latest press began, on the engine's real-time clock; none before the first. While a press lasts, and in
    // the hit test that begins it, this is the one before it, so that all of a tap is judged alike.
    [[nodiscard]] std::optional<double> LastPressTime() const { return pointer.IsDown() ? pressBefore : lastPress; }
    // Null takes the focus from whatever has it.
    void SetFocus(TextInput* input);

    // How loaders get pictures from outside the packages. Without one, every download fails.
    void SetDownloader(Downloader value) { downloader = std::move(value); }
    void Download(const std::string& url, Downloaded done) const;

private:
    friend class Element;

    void Advance(float deltaTime) override;
    void Draw(engine::Painter& painter) override;
    void OnResize(Vec2 size) override;
    bool OnPointer(const engine::PointerEvent& event) override;
    bool OnText(std::string_view text) override;
    bool OnKey(engine::Key key) override;

    [[nodiscard]] bool IsRoot(const Element& element) const { return &element == &root; }
    void AddTicker(Element& element) { tickers.emplace_back(&element); }
    void KeepFullScreen(Element& element);
    void Retire(std::unique_ptr<Element> element) { retired.push_back(std::move(element)); }

    Vec2 designSize{720, 1280};
    MatchMode matchMode = MatchMode::Width;
    float pixelsPerUnit = 1;
    PackageSet packages;
    Downloader downloader;
    Pointer pointer;
    std::optional<double> lastPress;
    std::optional<double> pressBefore;
    Ref<TextInput> focus;
    std::vector<Ref<Element>> tickers;
    std::vector<Ref<Element>> fullScreen;
    std::vector<std::unique_ptr<Element>> retired;
    Component root;
};

}  // namespace tessaly::toolkit
