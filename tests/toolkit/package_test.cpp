/*
 * Covers the way from a package's files to live components: reading, building now or in the next
 * frame, and binding to generated classes. Most tests compile a small nested layout into a bundle
 * held by the fixture, then damage it, drop it or build from it. The later ones load the game's
 * built packages, for which classes have to be registered before a typed view can be made.
 * Failures are expected as a null result, mostly with a logged error, and the tests check both.
 */
#include "platform/toolkit/package.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "platform/toolkit/binding.h"
#include "platform/toolkit/inspection.h"
#include "platform/toolkit/layout/description.h"
#include "preview/built_packages.h"
#include "toolkit/fixture.h"
#include "ui/bindings/A_Common.h"
#include "ui/bindings/catalogue.h"

namespace tessaly::toolkit {
namespace {

using Packages = ToolkitTest;

// Small, but with one of each reference that can break: a child using another component, a child
// bound to a controller page, and a track aimed at a child.
constexpr auto kNested = R"(
    "Inner": {"size": [9, 9]},
    "Main": {"size": [9, 9], "controllers": {"c1": 2}, "transitions": {"t": {"inner.x": [[0, 1]]}}, "children": [
        {"name": "inner", "use": "Inner", "when": {"c1": 0}}, {"image": "red"}]})";

TEST_F(Packages, DamageIsLoggedAndBuildsNothing) {
    using Damage = void (*)(layout::Package&);
    // Component 1 is Main, whose two children have the indices 0 and 1. So 7 and 2 name no child,
    // a follow of 0 makes the inner child follow itself, and Demo/Main as a child would nest Main
    // in itself without end.
    const Damage cases[] = {
        [](layout::Package& p) { p.pictures[0].region[0] = 9000; },
        [](layout::Package& p) {
            p.components[1].drawOrder = {0, 7};
        },
        [](layout::Package& p) { p.components[1].controllers.clear(); },
        [](layout::Package& p) { p.components[1].children[0].follow = 0; },
        [](layout::Package& p) { p.components[1].children[0].component = "Gone/Inner"; },
        [](layout::Package& p) { p.components[1].children[0].component = "Demo/Main"; },
        [](layout::Package& p) { p.components[1].transitions[0].tracks[0].child = 2; },
        [](layout::Package& p) { p.components[1].transitions[0].tracks[0].keys.clear(); },
    };
    Compile(kNested);
    const auto sound = bundle->files;
    const auto expectFailure = [&](const std::string& entry, const std::string& bytes) {
        // Starts from the undamaged files each time, so that exactly one entry is wrong and the
        // error can only come from it.
        bundle->files = sound;
        bundle->files[entry] = bytes;
        log.Clear();
        // Without this the package added earlier would still be there to build from.
        stage.Packages().RemoveAll();
        stage.Packages().Add(*bundle, bundle);
        EXPECT_EQ(stage.Packages().Create("Demo", "Main"), nullptr);
        EXPECT_FALSE(log.Errors().empty());
    };

    const std::string entry(layout::kDescriptionEntry);
    for (const Damage damage : cases) {
        layout::Package package = layout::Read(sound.at(entry));
        damage(package);
        expectFailure(entry, layout::Write(package));
    }
    // A description cut off in the middle, one of the wrong shape and an empty one.
    for (const auto& text : {sound.at(entry).substr(0, 100), std::string("[]"), std::string()})
        expectFailure(entry, text);
    expectFailure(std::string(layout::kAtlasEntry), "not a picture");
}

TEST_F(Packages, WhatWasBuiltOutlivesItsPackage) {
    Component& main = Show(kNested);
    stage.Packages().Remove("Demo");
    // Package and bundle are both let go before the component is used, so its controller and its
    // picture must hold on to all they need.
    bundle.reset();
    main.GetController("c1")->SetSelectedIndex(1);
    EXPECT_FALSE(main.GetChild("inner")->IsShown());
    EXPECT_EQ(PixelAt(4, 4), kRed);
}

TEST_F(Packages, AnAsynchronousBuildArrivesInTheNextFrame) {
    Show(kNested);
    std::vector<bool> built;
    for (const char* name : {"Main", "Missing"}) {
        stage.Packages().CreateAsync("Demo", name, [&](auto component) { built.push_back(component != nullptr); });
    }
    // No callback runs inside CreateAsync, not even for a name that cannot be found. Both arrive
    // in the next step in the order asked for, the failed one with null.
    EXPECT_TRUE(built.empty());
    engine.Step();
    EXPECT_EQ(built, (std::vector{true, false}));
    EXPECT_TRUE(log.Contains("Demo/Missing"));
}

TEST_F(Packages, ABindingClassNeedsItsPackageLoadedAndBound) {
    // The steps build on each other. With no package loaded the result is null and nothing is
    // logged.
    EXPECT_EQ(fui_MainCashRedComp::CreateInstance(), nullptr);
    EXPECT_TRUE(log.Errors().empty());

    preview::LoadBuiltPackage("A_Common");
    // The package can now build the component, but without a registered class the result is not of
    // the type asked for.
    EXPECT_THROW(std::ignore = fui_MainCashRedComp::CreateInstance(), InvalidCast);

    RegisterClass(fui_MainCashRedComp::URL, &MakeComponent<fui_MainCashRedComp>);
    EXPECT_EQ(fui_MainCashRedComp::CreateInstance(), nullptr) << "the class of a member is not registered";
    EXPECT_TRUE(log.Contains("tipComp"));

    A_CommonBinder::BindAll();
    // Binding everything also covers the nested tipComp, so members are filled in at both levels.
    const auto view = fui_MainCashRedComp::CreateInstance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TextCoin, &view->GetChildAt(4));
    EXPECT_NE(view->tipComp->t_tipDesc, nullptr);
    EXPECT_NE(dynamic_cast<fui_MainCashRedComp*>(stage.Packages().Create(fui_MainCashRedComp::URL).get()), nullptr);
}

TEST_F(Packages, EveryLayoutOfTheGameBuildsAndItsTextsFitOnEveryPage) {
    // All classes are registered before the first layout is built, so none is built while a class
    // it needs is still unknown.
    for (const PackageBinder& binder : PackageBinders()) binder.BindAll();
    for (const PackageBinder& binder : PackageBinders()) {
        const Package& package = preview::LoadBuiltPackage(std::string(binder.package));
        for (const std::string& name : package.ComponentNames()) {
            auto built = stage.Packages().Create(package.Name(), name);
            ASSERT_NE(built, nullptr) << name;
            Component& component = stage.Root().AddChild(std::move(built));
            EXPECT_EQ(OverflowingTexts(component), std::vector<std::string>{}) << name;
            for (const Controller& controller : component.Controllers()) {
                for (int page = 0; page < controller.PageCount(); ++page) {
                    // Controllers are walked one after another and each stays on its last page, so
                    // not every combination of pages is tried.
                    component.GetController(controller.Name())->SetSelectedIndex(page);
                    EXPECT_EQ(OverflowingTexts(component), std::vector<std::string>{}) << name << ", page " << page;
                }
            }
            // Takes the component away before the next is added; the reference must not be used
            // after this.
            component.Dispose();
        }
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tessaly::toolkit
