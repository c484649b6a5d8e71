#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/type_name.h"
#include "platform/engine/bundle.h"
#include "platform/engine/texture.h"
#include "platform/engine/texture_keeper.h"
#include "platform/toolkit/component.h"
#include "ui/base_fgui_window.h"
#include "ui/bindings/fui_Setting.h"
#include "ui/bindings/fui_WinTipForDifficulty.h"
#include "ui/ui_manager.h"
#include "ui/window.h"
#include "ui_fixture.h"

namespace tessaly {
namespace {

class Hint : public Window<fui_WinTipForDifficulty> {};
class Settings : public Window<fui_Setting> {};

constexpr int kMostFrames = 30;

// The textures that the window's drawing needs as it stands; none before it is built.
std::vector<std::shared_ptr<const engine::Texture>> NeededTextures(std::string_view name) {
    std::vector<std::shared_ptr<const engine::Texture>> textures;
    if (const auto* window = dynamic_cast<const BaseFGUIWindow*>(Ui().FindWindow(name))) {
        window->Component()->AddNeededTextures(textures);
    }
    return textures;
}

class Opening : public UiFixture {
protected:
    // Steps a frame at a time until the window is open, and answers whether its pictures were ready in that frame.
    template <class T>
    ::testing::AssertionResult OpensWithPicturesReady() {
        for (int frame = 0; frame < kMostFrames; ++frame) {
            Step();
            if (!Ui().IsOpen<T>()) continue;
            const auto textures = NeededTextures(TypeName<T>());
            if (textures.empty()) return ::testing::AssertionFailure() << "the window shows no picture";
            for (const auto& texture : textures) {
                if (!texture->IsReady()) return ::testing::AssertionFailure() << "a picture is not ready";
            }
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the window did not open";
    }
};

TEST_F(Opening, AWindowOpensWithItsPicturesReadyAndItsPackageIsNotReadInTheCall) {
    Ui().Show<Hint>();
    EXPECT_EQ(fui_WinTipForDifficulty::CreateInstance(), nullptr);
    EXPECT_TRUE(OpensWithPicturesReady<Hint>());

    // Shown again after its pictures have been let go.
    Ui().Close<Hint>();
    StepSeconds(2 * engine::TextureKeeper::kGraceSeconds);
    ASSERT_FALSE(NeededTextures(TypeName<Hint>()).front()->IsReady());
    Ui().Show<Hint>();
    EXPECT_TRUE(OpensWithPicturesReady<Hint>());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Opening, AWindowWhosePicturesCannotBeDecodedOpensAllTheSame) {
    // Each picture keeps its size and its end, and nothing between.
    for (const std::string bundle : {"ui/tips_res", "ui/a_common_res"}) {
        const auto original = engine::Bundle::Open(options.assetDir + "/streaming/Android/Assets/" + bundle);
        ASSERT_NE(original, nullptr);
        std::map<std::string, std::string> files;
        for (const std::string& name : original->AssetNames()) {
            std::string bytes = *original->Read(name);
            constexpr std::size_t kHeader = 33;
            constexpr std::size_t kEnd = 12;
            if (name.ends_with(".png")) bytes = bytes.substr(0, kHeader) + "damage" + bytes.substr(bytes.size() - kEnd);
            files[name] = std::move(bytes);
        }
        ReplaceBundle(bundle, files);
    }

    Ui().Show<Hint>();
    EXPECT_TRUE(OpensWithPicturesReady<Hint>());
    EXPECT_TRUE(log.Contains("is missing or damaged"));
}

TEST_F(Opening, WindowsOpenInTheOrderAskedForWhateverTheirPackagesTake) {
    // One whose package is loaded and whose pictures are ready, asked for after one that must load its own.
    Ui().Show<Settings>();
    ASSERT_TRUE(StepUntil([] { return Ui().IsOpen<Settings>(); }));
    Ui().Close<Settings>();
    Step();
    Ui().Show<Hint>();
    Ui().Show<Settings>();
    for (int frame = 0; frame < kMostFrames && !Ui().IsOpen<Hint>(); ++frame) {
        EXPECT_FALSE(Ui().IsOpen<Settings>()) << "frame " << frame;
        Step();
    }
    ASSERT_TRUE(Ui().IsOpen<Hint>());
    Step();
    const auto open = Manager().OpenWindows();
    ASSERT_EQ(open.size(), 2U);
    EXPECT_EQ(open[0].name, TypeName<Hint>());
    EXPECT_EQ(open[1].name, TypeName<Settings>());
}

}  // namespace
}  // namespace tessaly
