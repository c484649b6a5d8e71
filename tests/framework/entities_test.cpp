/*
 * Follows entities from creation through lookup and update to their end and their reuse. Gem
 * writes down its hooks as they run, and the cases compare that list with the expected order. The
 * manager hands an ended object out again, so a Gem pointer stays usable across several lives
 * while its id changes. The fixture supplies the manager and one asset, "stone", from which most
 * entities are made.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/asset_path.h"
#include "framework/core/app.h"
#include "framework/entities/entity.h"
#include "framework/entities/entity_manager.h"
#include "framework/scenes/scene_util.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/bundle.h"
#include "platform/engine/engine.h"
#include "platform/engine/world.h"
#include "support/framework_fixture.h"
#include "support/temp_dir.h"

namespace tessaly {
namespace {

using Calls = std::vector<std::string>;

// Notes each hook with the state that it finds.
class Gem final : public BaseEntity {
public:
    Calls calls;
    float age = 0;

    void Update(float deltaTime) override { age += deltaTime; }

private:
    void OnInitialize(const std::any& data) override {
        // Assigning, not appending, starts a new list for each life of a reused object. The cast
        // wants exactly a const char*, as a string literal gives; a std::string would throw.
        calls = {data.has_value() ? std::any_cast<const char*>(data) : ""};
    }
    // The suffix shows whether the active flag had already changed when the hook ran.
    void OnEnable() override { calls.emplace_back(Active() ? "enable on" : "enable off"); }
    void OnDisable() override { calls.emplace_back(Active() ? "disable on" : "disable off"); }
    void OnDestroy() override {
        BaseEntity::OnDestroy();
        calls.push_back("destroy " + Name());
    }
};

// A second entity type under the same asset name, for lookups that must fail on the type.
class Rock final : public BaseEntity {
    void OnInitialize(const std::any& /*data*/) override {}
};

class EntityManager final : public BaseEntityManager {
    [[nodiscard]] std::string_view Name() const override { return "EntityManager"; }
};

class Entities : public FrameworkFixture {
protected:
    void RegisterSystems() override {
        FrameworkFixture::RegisterSystems();
        // Taken again whenever the systems are registered, so that after a Reboot the pointer
        // leads to the new manager.
        entities = &App::CreateSystem<EntityManager>();
        engine::Resources().Provide("stone", R"({"name": "stone"})");
    }

    IEntityManager* entities = nullptr;
};

TEST_F(Entities, AreFoundByIdAndByName) {
    auto* rock = entities->CreateEntity<Rock>("stone");
    auto* gem = entities->CreateEntity<Gem>("stone", "ruby");
    EXPECT_EQ(gem->calls, (Calls{"ruby", "enable on"}));
    EXPECT_EQ(entities->GetEntity<Gem>(gem->ID()), gem);
    EXPECT_EQ(entities->GetEntity<Gem>(rock->ID()), nullptr);
    // The search by name settles on the first match, here the rock, and then checks its type. It
    // does not go on to the gem.
    EXPECT_EQ(entities->GetEntity<Gem>("stone"), nullptr) << "only the first of that name counts";
    // The leading null shows that GetEntities appends to the list it is given and does not clear
    // it.
    std::vector<IEntity*> list{nullptr};
    entities->GetEntities("stone", list);
    EXPECT_EQ(list, (std::vector<IEntity*>{nullptr, rock, gem}));

    gem->SetName("jewel");
    EXPECT_EQ(entities->GetEntity<Gem>("jewel"), gem);
    EXPECT_EQ(engine::MainWorld().Find("jewel"), gem->EntitySceneObject());
}

TEST_F(Entities, ComeFromABundleOrNotAtAll) {
    const TempDir assets;
    options.assetDir = assets.Path();
    Reboot();
    std::filesystem::create_directories(AssetPath::AssetBundlePath());
    ASSERT_TRUE(engine::Bundle::Write(AssetPath::AssetBundlePath() + "/gems", {{"opal.json", R"({"name": "opal"})"}}));
    // The bundle was written as "gems" and is found as "Gems". An asset missing from the bundle
    // gives null, and so does asking for opal without naming its bundle.
    EXPECT_EQ(entities->CreatEntity<Gem>("Gems", "opal")->Name(), "opal");
    EXPECT_EQ(entities->CreatEntity<Gem>("Gems", "jade"), nullptr);
    EXPECT_EQ(entities->CreateEntity<Gem>("opal"), nullptr);
}

TEST_F(Entities, EveryEndRunsTheHooksOnceAndFreesTheObjectForReuse) {
    const std::function<void(Gem*)> endings[] = {
        [&](Gem* gem) { entities->RecycleEntity(gem); },
        [&](Gem* gem) { entities->RecycleEntity<IEntity>(gem); },
        [&](Gem* gem) { gem->Destroy(); },
        [&](Gem*) { entities->Clear(); },
        [&](Gem* gem) {
            gem->Destroy(2.5F);
            // 2.4 seconds fall short of the 2.5 asked for, so just the two entries from creation
            // are there. Another 0.2 make 2.6 and the end is due.
            StepSeconds(2.4);
            EXPECT_EQ(gem->calls.size(), 2U);
            StepSeconds(0.2);
        },
    };
    Gem* gem = entities->CreateEntity<Gem>("stone");
    for (const auto& end : endings) {
        const int id = gem->ID();
        end(gem);
        EXPECT_EQ(entities->GetEntity<Gem>(id), nullptr);
        // The entity has left the table before this step. The hooks and the removal of the scene
        // object are checked after it, so an ending may finish its work during the step.
        Step();
        EXPECT_EQ(gem->calls, (Calls{"", "enable on", "disable on", "destroy stone"}));
        EXPECT_EQ(gem->ID(), IEntity::kNoID);
        EXPECT_EQ(engine::MainWorld().Find("stone"), nullptr);
        // The same address comes back, but with a new id, so an id kept from an earlier life does
        // not find the new one.
        ASSERT_EQ(entities->CreateEntity<Gem>("stone"), gem);
        EXPECT_NE(gem->ID(), id);
    }
}

TEST_F(Entities, OneThatEndsWithItsSceneLeavesTheTableAndItsTimerSparesTheNextLife) {
    Gem* gem = entities->CreateEntity<Gem>("stone");
    gem->Destroy(1.0F);
    SceneUtil::Load("Loading");
    Step();
    EXPECT_TRUE(entities->GetEntities("stone").empty());
    ASSERT_EQ(entities->CreateEntity<Gem>("stone"), gem);
    // Goes past the 1 second timer set in the first life, which must not end the second life of
    // the same object.
    StepSeconds(2);
    EXPECT_TRUE(gem->Active());
}

TEST_F(Entities, TheTwoSwitchesRunTheirHookOnOppositeSidesOfTheChange) {
    Gem* gem = entities->CreateEntity<Gem>("stone");
    gem->calls.clear();
    // Repeating the current state runs no hook, so four calls give two. SetActive changes the flag
    // first and then runs the hook: "disable off", "enable on". AssignActive runs the hook while
    // the old state still holds: "disable on", "enable off".
    for (const bool active : {true, false, false, true}) gem->SetActive(active);
    for (const bool active : {true, false, false, true}) gem->AssignActive(active);
    EXPECT_EQ(gem->calls, (Calls{"disable off", "enable on", "disable on", "enable off"}));
}

TEST_F(Entities, UpdateActionsRunUnlessPausedOrDisabled) {
    Gem* gem = entities->CreateEntity<Gem>("stone");
    entities->EnableUpdate({gem, &Gem::Update});
    Step();
    entities->PauseUpdate();
    Step();
    entities->ResumeUpdate();
    Step();
    entities->DisableUpdate({gem, &Gem::Update});
    Step();
    // Of four steps the second is paused and the fourth comes after the removal, which leaves two
    // to add to the age.
    EXPECT_FLOAT_EQ(gem->age, 2 * engine::Engine::kStepSeconds);
}

}  // namespace
}  // namespace tessaly
