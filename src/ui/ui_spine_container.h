#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/delegate.h"
#include "platform/base/lifetime.h"
#include "platform/engine/geometry.h"
#include "platform/engine/painter.h"
#include "platform/engine/routine.h"
#include "platform/skeleton/track.h"
#include "platform/toolkit/animation_loader.h"
#include "platform/toolkit/element.h"

namespace tessaly {

namespace skeleton {
class Skeleton;
struct SkeletonTemplate;
}  // namespace skeleton

using skeleton::TrackEntry;

// Loads a skeletal animation into an animation loader and plays it. SpineUtil::CreateSpine makes one; the loader owns
// it. Until it has loaded, and after Dispose, whatever touches the skeleton does nothing. Time stands still for it
// while its loader is not shown. Its callbacks may do anything to it, and they outlast Dispose and a new load.
class UISpineContainer final : public toolkit::AnimatedContent {
public:
    using Initialized = std::function<void(UISpineContainer&)>;
    using EntryCallback = std::function<void(const TrackEntry&)>;

    // Loads the template with the file name of `resPath`; unless `sync`, in a later frame. A size of 0 is the loader's.
    // With `cloneMat`, Gray touches this skeleton alone. A load that fails is logged.
    void Initialize(toolkit::AnimationLoader* loader, std::string_view abName, std::string_view resPath, bool sync,
                    int warpWidth, int warpHeight, bool cloneMat);
    [[nodiscard]] bool InitializeCompleted() const { return initializeCompleted; }
    // The one action for the end of every load from now on. The two "OnInitialized" operations use the same place.
    void OnInitializeCompleted(Initialized callback) { onInitializeCompleted = std::move(callback); }
    [[nodiscard]] bool IsSameSpine(std::string_view abName, std::string_view resPath) const;
    // Releases the skeleton, and gives up a load that is under way.
    void Dispose();

    // In place of what plays and what is queued. An empty name is ignored.
    UISpineContainer& PlaySpine(std::string_view animationName, bool loop = false, float speed = 1);
    // After what plays. The speed holds from now on.
    UISpineContainer& AddSpine(std::string_view animation, bool loop = false, float aniSpeed = 1);
    // At once when loaded, else at the end of the load.
    UISpineContainer& PlaySpineOnInitialized(std::string_view animationName, bool loop = false);
    UISpineContainer& AddSpineOnInitialized(std::string_view animation, bool loop = false, float aniSpeed = 1);
    UISpineContainer& Stop();
    UISpineContainer& Resume();
    UISpineContainer& Flip(float scaleX);
    // Hides the loader.
    UISpineContainer& Hide();

    // An unknown skin is logged, and the first one is worn.
    UISpineContainer& SetSkin(std::string_view skinName);
    UISpineContainer& ReplaceSlots(std::string_view slotName, std::string_view attachmentName);
    UISpineContainer& Gray(bool gray);

    // A completion is the end of an animation, or of each run of a loop. Each of these replaces its earlier callback.
    // The lasting one runs first. A one-shot callback that is set during a completion is dropped with it.
    UISpineContainer& OnCompleted(EntryCallback callback);
    UISpineContainer& OnCompletedOnce(EntryCallback callback);
    void ClearCompleted();
    // For the next event of that name, after those added before it.
    UISpineContainer& OnEventOnce(std::string_view eventName, EntryCallback callback);

    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] bool IsPlaying(std::string_view aniName) const;
    [[nodiscard]] std::string_view GetAnimationName() const;
    // Null unless loaded.
    [[nodiscard]] skeleton::Skeleton* GetSkeleton() const;

    bool Update(float seconds) override;
    [[nodiscard]] bool Loops() const override;
    [[nodiscard]] float LoopRate() const override;
    void Draw(engine::Painter& painter) override;

private:
    struct Source {
        std::string abName;
        std::string resPath;
        engine::Vec2 size;
        bool cloneMat = false;
    };

    engine::Routine LoadAsync(Source source);
    void Host(const Source& source, std::shared_ptr<skeleton::SkeletonTemplate> loaded);
    UISpineContainer& WhenLoaded(Initialized action);
    void OnAnimationCompleted(const TrackEntry& entry);
    void OnAnimationEvent(const TrackEntry& entry, std::string_view eventName);

    toolkit::Ref<toolkit::AnimationLoader> gLoader3D;
    std::shared_ptr<skeleton::Skeleton>
        skeletonAnimation;  // Shared with a running update, whose callbacks may drop it.
    bool initializeCompleted = false;
    std::unique_ptr<engine::SoftLayer> softLayer;  // For a soft skeleton, once it is drawn.
    Initialized onInitializeCompleted;
    EntryCallback onAnimationCompleted;
    EntryCallback onAnimationCompletedOnce;
    std::map<std::string, Event<const TrackEntry&>, std::less<>> onAnimationEventDic;
    float speed = 1;
    Source hosted;
    engine::Vec2 anchor;
    Lifetime loading;
};

}  // namespace tessaly
