/*
 * Follows packages and the windows that depend on them through the UI manager, from loading to
 * failure and recovery. Loading a package brings in its dependencies, and showing a window first
 * needs its package, then the component, then its own initialisation. The tests break one of these
 * stages at a time, by bundle files or by window classes made to fail, and check the log and
 * whether the window was registered. Windows are shown over several frames, so tests step before
 * they look.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/timers/coroutine_util.h"
#include "platform/base/file.h"
#include "ui/base_fgui_window.h"
#include "ui/bindings/fui_WinTipForDifficulty.h"
#include "ui/bindings/fui_flyRed.h"
#include "ui/fgui_object_pool.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"
#include "ui/window.h"
#include "ui_fixture.h"

namespace tessaly {
namespace {

class Hint : public Window<fui_WinTipForDifficulty> {};

// Its package exists but holds no component of this name, so building fails after loading has
// succeeded.
class Nameless : public BaseFGUIWindow {
    std::string_view UIName() const override { return "Nowhere"; }
    std::string_view PackageName() const override { return "A_Common"; }
    void OnInitialize() override {}
};

// Takes its name and package from Hint, so it gets as far as its own initialisation and fails only
// there.
class Broken : public Hint {
    void OnInitialize() override { throw std::runtime_error("broken"); }
};

using Packages = UiFixture;

TEST_F(Packages, LoadOnceWithTheirDependencies) {
    // An empty name is passed over without an error, as the check at the end confirms.
    Manager().PreloadPackage("");
    Manager().PreloadPackage(std::vector<std::string>{"Tips", "Tips", "loading"});
    EXPECT_EQ(log.Count("加载包Tips"), 1);
    EXPECT_EQ(log.Count("加载包A_Common"), 1);
    // Tips brings in A_Common; the next package that needs it finds it loaded and does not load it
    // again.
    EXPECT_EQ(log.Count("依赖包已加载，包名A_Common"), 1);
    EXPECT_NE(fui_flyRed::CreateInstance(), nullptr);

    EXPECT_TRUE(Manager().RemovePackage("A_Common"));
    EXPECT_FALSE(Manager().RemovePackage("A_Common"));
    EXPECT_EQ(fui_flyRed::CreateInstance(), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Packages, LoadOverSeveralFrames) {
    const int routine = CoroutineUtil::StartCoroutine(Manager().PreloadPackageAsync({"Nothing", "Tips"}));
    // Starting the routine does not finish the load, so nothing can be built yet.
    EXPECT_EQ(fui_WinTipForDifficulty::CreateInstance(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !CoroutineUtil::IsRunning(routine); }));
    // A package that cannot be found is logged and does not keep the next one in the list from
    // loading.
    EXPECT_TRUE(log.Contains("UI/Nothing_Desc的Bundle或者UI/Nothing_Res的Bundle加载失败"));
    EXPECT_TRUE(log.Contains("加载依赖包A_Common"));
    EXPECT_NE(fui_WinTipForDifficulty::CreateInstance(), nullptr);
}

TEST_F(Packages, AMissingOrDamagedBundleIsLoggedAndOpensNothing) {
    // The damage adds up, so the cases run from what is read last to what is read first.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { RemoveBundle("ui/a_common_res"); }, "加载依赖包失败，包名A_Common"},
        {[&] {
             ReplaceBundle("ui/tips_desc", {{"package.json", "{\"name\": "}});
         },
         "cannot be read"},
        {[&] { WriteFile(RemoveBundle("ui/tips_res"), "no zip"); },
         "UI/Tips_Desc的Bundle或者UI/Tips_Res的Bundle加载失败"},
    };
    for (const auto& [damage, message] : cases) {
        damage();
        // Starts afresh so that no package loaded for the case before hides the new damage; the
        // log is cleared afterwards to hold this case only.
        Reboot();
        log.Clear();
        Ui().Show<Hint>();
        Step(5);
        EXPECT_TRUE(log.Contains(message)) << message;
        EXPECT_TRUE(log.Contains("WinTipForDifficulty创建失败,对应的包Tips创建失败")) << message;
        EXPECT_FALSE(Ui().IsContains<Hint>());
    }
}

TEST_F(Packages, ALaterShowTriesAgain) {
    // Has to be read before the bundle is removed, as it is written back below.
    const std::string bytes = ReadFile(options.assetDir + "/streaming/Android/Assets/ui/tips_res");
    const std::string path = RemoveBundle("ui/tips_res");
    Ui().Show<Hint>();
    Step(5);
    WriteFile(path, bytes);
    // There is no reboot in between, so the failed load must not be remembered.
    Ui().Show<Hint>();
    Step(5);
    EXPECT_TRUE(Ui().IsOpen<Hint>());
}

TEST_F(Packages, AWindowThatCannotBeBuiltIsNotRegistered) {
    Ui().Show<Nameless>();
    Ui().Preload<Broken>();
    // Comes last to show that the two failures do not hold up a sound window. Preloading registers
    // it but leaves it closed.
    Ui().Preload<Hint>();
    Step(5);
    EXPECT_TRUE(log.Contains("Nowhere创建失败,对应的包A_Common创建失败"));
    EXPECT_TRUE(log.Contains("broken"));
    EXPECT_FALSE(Ui().IsContains<Nameless>() || Ui().IsContains<Broken>());
    EXPECT_TRUE(Ui().IsContains<Hint>() && !Ui().IsOpen<Hint>());
}

TEST_F(Packages, APoolHandsOutWhatWasRecycledLast) {
    Manager().PreloadPackage("A_Common");
    FGUIObjectPool<fui_flyRed> pool;
    pool.Preload(1);
    toolkit::Component& layer = Manager().GetLayer(UILayer::Top);
    fui_flyRed& first = layer.AddChild(pool.Get());
    // Only one object was preloaded and it is in use, so the pool has to make this one.
    fui_flyRed& second = layer.AddChild(pool.Get());
    pool.Recycle(first);
    pool.Recycle(second);
    // Recycling also takes the objects off their layer; they then come back in reverse order, the
    // last one first.
    EXPECT_EQ(layer.ChildCount(), 0);
    EXPECT_EQ(pool.Get().get(), &second);
    EXPECT_EQ(pool.Get().get(), &first);

    // The plain component type has no function to create it, so an empty pool logs this and gives
    // null.
    EXPECT_EQ(FGUIObjectPool<toolkit::Component>().Get(), nullptr);
    EXPECT_TRUE(log.Contains("FGUIObjectPool 未找到实例化函数"));
}

}  // namespace
}  // namespace tessaly
