#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/engine/asset_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/elements.h"
#include "platform/toolkit/stage.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace tessaly::engine {

inline std::ostream& operator<<(std::ostream& out, const Vec2& v) {
    return out << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.Position() << " " << rect.Size();
}

}  // namespace tessaly::engine

namespace tessaly::toolkit {

// Writes the package "Demo" with these components, its plain red picture "red" (40 x 20), and a small theme.
void WriteLayouts(const TempDir& folder, const std::string& components);

class MemoryBundle final : public engine::AssetSource {
public:
    [[nodiscard]] std::optional<std::string> Read(std::string_view name) const override;

    std::map<std::string, std::string, std::less<>> files;
};

// A stage on an off-screen engine, with layouts that the test writes and the real compiler compiles.
class ToolkitTest : public testing::Test {
protected:
    // Fills `bundle`, which serves as both bundles of the package.
    void Compile(const std::string& components);
    // Loads the components and puts the one named "Main" on the stage.
    Component& Show(const std::string& components);

    // Presses at `from`, moves to `to` over some frames, rests, and lets go.
    void Drag(Vec2 from, Vec2 to);
    [[nodiscard]] static engine::Pixel PixelAt(int x, int y);

    LogCapture log;
    TempDir folder;
    engine::Engine engine;
    Stage stage;
    std::shared_ptr<MemoryBundle> bundle = std::make_shared<MemoryBundle>();
};

inline constexpr engine::Pixel kRed{255, 0, 0, 255};
inline constexpr engine::Pixel kBlue{0, 0, 255, 255};
inline constexpr engine::Pixel kGround{0, 0, 0, 255};

}  // namespace tessaly::toolkit
