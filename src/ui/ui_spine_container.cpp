/*
 * Loads a skeleton template, makes a skeleton from it and passes playback, looks and drawing on to
 * that skeleton. Initialize leads to Host either directly or by way of LoadAsync, and Host alone
 * sets initializeCompleted, on which the playback operations depend. Renewing the loading lifetime
 * cancels whatever load came before. The loader drives Update and Draw, and the skeleton reports
 * completions and events back to the callbacks kept here.
 */
#include "ui/ui_spine_container.h"

#include <fmt/core.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/assets/assets_manager.h"
#include "framework/core/app.h"
#include "framework/core/log_util.h"
#include "framework/timers/coroutine_util.h"
#include "platform/engine/geometry.h"
#include "platform/engine/painter.h"
#include "platform/engine/routine.h"
#include "platform/engine/screen.h"
#include "platform/engine/texture.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/toolkit/animation_loader.h"

namespace tessaly {

using skeleton::SkeletonTemplate;

void UISpineContainer::Initialize(toolkit::AnimationLoader* loader, std::string_view abName, std::string_view resPath,
                                  bool sync, int warpWidth, int warpHeight, bool cloneMat) {
    if (loader == nullptr) return LogUtil::LogError("UISpineContainer: the 3D loader is null");
    gLoader3D = loader;
    // Each axis falls back by itself: a width of 0 in a loader 200.7 wide becomes 200, while a
    // given 300 stays 300.
    const auto orElse = [](int given, float own) { return given != 0 ? static_cast<float>(given) : std::trunc(own); };
    // Copies the names, since the caller's views may be gone by the time a later frame uses them.
    Source source{std::string(abName),
                  std::string(resPath),
                  {orElse(warpWidth, loader->Width()), orElse(warpHeight, loader->Height())},
                  cloneMat};
    // Operations are shut off from here, but the previous skeleton stays and goes on being updated
    // and drawn until Host replaces it.
    initializeCompleted = false;
    // Expires the token of an earlier load, which could otherwise finish late and replace the
    // newer one.
    loading.Renew();

    auto* assets = App::GetSystem<IAssetsManager>();
    // Goes through Host all the same, so that a missing manager is logged like any failed load.
    if (assets == nullptr) return Host(source, nullptr);
    if (sync) return Host(source, assets->Load<SkeletonTemplate>(abName, resPath));
    CoroutineUtil::StartCoroutine(LoadAsync(std::move(source)));
}

engine::Routine UISpineContainer::LoadAsync(Source source) {
    const Lifetime::Token wanted = loading.Watch();
    const auto request = App::GetSystem<IAssetsManager>()->LoadAsync<SkeletonTemplate>(source.abName, source.resPath);
    // Waits a frame even if the request is already done, so that callbacks set just after
    // Initialize returns are in place.
    co_await engine::NextFrame();
    co_await request;
    // The atlas is decoded on a worker thread meanwhile, so that the first frame that shows it need not wait.
    if (const auto& loaded = request->Asset()) {
        const engine::Texture& atlas = *(loaded->grey ? loaded->greyAtlas : loaded->atlas);
        atlas.Prepare();
        while (!wanted.expired() && !atlas.IsAtHand()) co_await engine::NextFrame();
    }
    // The token is tested before any member is read, because a load that is no longer wanted must
    // not touch the container. The loader may also have gone in the meantime.
    if (!wanted.expired() && gLoader3D) Host(source, request->Asset());
}

void UISpineContainer::Host(const Source& source, std::shared_ptr<SkeletonTemplate> loaded) {
    if (!loaded) return LogUtil::LogError(fmt::format("加载spine失败{}/{}", source.abName, source.resPath));
    skeletonAnimation = std::make_shared<skeleton::Skeleton>(std::move(loaded));
    if (source.cloneMat) skeletonAnimation->UseOwnLook();
    skeletonAnimation->completed.Add({this, &UISpineContainer::OnAnimationCompleted});
    skeletonAnimation->eventFired.Add({this, &UISpineContainer::OnAnimationEvent});
    // Where the skeleton's origin lies within the loader: a pivot of (0.5, 0.5) and a size of 200
    // by 300 give (100, 150).
    anchor = gLoader3D->Pivot() * source.size;
    // Remembered so that Resume has a speed to return to before anything has been played.
    speed = skeletonAnimation->TimeScale();
    hosted = source;
    // Must come before the callback, whose calls to PlaySpine and the like would otherwise do
    // nothing.
    initializeCompleted = true;
    // Callbacks are called as copies, because they may replace themselves.
    if (const Initialized callback = onInitializeCompleted) callback(*this);
}

// Compares with the last source that was hosted. Neither Dispose nor a load under way clears it,
// so a match does not mean that the skeleton is there now.
bool UISpineContainer::IsSameSpine(std::string_view abName, std::string_view resPath) const {
    return hosted.abName == abName && hosted.resPath == resPath;
}

void UISpineContainer::Dispose() {
    loading.Renew();
    initializeCompleted = false;
    // Asks for a redraw only if there was a skeleton to take off the screen.
    if (std::exchange(skeletonAnimation, nullptr)) engine::Invalidate();
}

skeleton::Skeleton* UISpineContainer::GetSkeleton() const {
    return initializeCompleted ? skeletonAnimation.get() : nullptr;
}

UISpineContainer& UISpineContainer::PlaySpine(std::string_view animationName, bool loop, float newSpeed) {
    if (!initializeCompleted || animationName.empty()) return *this;
    // Also stores the speed, which Resume falls back on.
    skeletonAnimation->SetTimeScale(speed = newSpeed);
    skeletonAnimation->Play(animationName, loop);
    return *this;
}

UISpineContainer& UISpineContainer::AddSpine(std::string_view animation, bool loop, float aniSpeed) {
    if (!initializeCompleted) return *this;
    // The time scale belongs to the whole skeleton, so what plays now changes speed at once, not
    // only what is queued.
    skeletonAnimation->SetTimeScale(speed = aniSpeed);
    skeletonAnimation->Queue(animation, loop);
    return *this;
}

// Once loaded, the action runs here and is not kept. Before that it takes the single callback
// place, replacing what was there, and stays for later loads too.
UISpineContainer& UISpineContainer::WhenLoaded(Initialized action) {
    if (initializeCompleted) {
        action(*this);
    } else {
        onInitializeCompleted = std::move(action);
    }
    return *this;
}

UISpineContainer& UISpineContainer::PlaySpineOnInitialized(std::string_view animationName, bool loop) {
    // The name is copied into the action, which may run long after the caller's text is gone.
    return WhenLoaded(
        [name = std::string(animationName), loop](UISpineContainer& self) { self.PlaySpine(name, loop); });
}

UISpineContainer& UISpineContainer::AddSpineOnInitialized(std::string_view animation, bool loop, float aniSpeed) {
    return WhenLoaded([name = std::string(animation), loop, aniSpeed](UISpineContainer& self) {
        self.AddSpine(name, loop, aniSpeed);
    });
}

UISpineContainer& UISpineContainer::Stop() {
    if (!initializeCompleted) return *this;
    speed = skeletonAnimation->TimeScale();
    skeletonAnimation->SetTimeScale(0);
    return *this;
}

UISpineContainer& UISpineContainer::Resume() {
    // A stored speed of 0 would leave the skeleton frozen, so 1 takes its place.
    if (initializeCompleted) skeletonAnimation->SetTimeScale(speed > 0 ? speed : 1);
    return *this;
}

UISpineContainer& UISpineContainer::Flip(float scaleX) {
    if (initializeCompleted) skeletonAnimation->SetScaleX(scaleX);
    return *this;
}

// Hiding the loader also halts the animation, because Update does not advance while the loader is
// not shown.
UISpineContainer& UISpineContainer::Hide() {
    if (initializeCompleted && gLoader3D) gLoader3D->SetVisible(false);
    return *this;
}

UISpineContainer& UISpineContainer::SetSkin(std::string_view skinName) {
    if (!initializeCompleted) return *this;
    const skeleton::SkeletonData& data = skeletonAnimation->Data();
    const skeleton::Skin* skin = data.FindSkin(skinName);
    if (skin == nullptr) {
        LogUtil::LogError(fmt::format("未找到皮肤，皮肤名字{}", skinName));
        // With no skins at all there is nothing to fall back on, and the look stays as it is.
        if (data.skins.empty()) return *this;
        skin = &data.skins.front();
    }
    // Both pointers lead into the same skeleton data, so comparing them is enough to avoid setting
    // the worn skin again.
    if (skin != skeletonAnimation->CurrentSkin()) skeletonAnimation->SetSkin(*skin);
    return *this;
}

UISpineContainer& UISpineContainer::ReplaceSlots(std::string_view slotName, std::string_view attachmentName) {
    if (initializeCompleted) skeletonAnimation->SetAttachment(slotName, attachmentName);
    return *this;
}

UISpineContainer& UISpineContainer::Gray(bool gray) {
    if (initializeCompleted) skeletonAnimation->SetGrey(gray);
    return *this;
}

UISpineContainer& UISpineContainer::OnCompleted(EntryCallback callback) {
    onAnimationCompleted = std::move(callback);
    return *this;
}

UISpineContainer& UISpineContainer::OnCompletedOnce(EntryCallback callback) {
    onAnimationCompletedOnce = std::move(callback);
    return *this;
}

void UISpineContainer::ClearCompleted() {
    onAnimationCompleted = nullptr;
    onAnimationCompletedOnce = nullptr;
}

UISpineContainer& UISpineContainer::OnEventOnce(std::string_view eventName, EntryCallback callback) {
    // An empty callback is left out, so that raising the event never calls one.
    if (callback) onAnimationEventDic[std::string(eventName)].Add(std::move(callback));
    return *this;
}

void UISpineContainer::OnAnimationCompleted(const TrackEntry& entry) {
    if (const EntryCallback lasting = onAnimationCompleted) lasting(entry);
    // Taken out of its place before it runs, so a completion raised from within it cannot call it
    // again.
    if (const EntryCallback once = std::exchange(onAnimationCompletedOnce, nullptr)) once(entry);
    onAnimationCompletedOnce = nullptr;
}

void UISpineContainer::OnAnimationEvent(const TrackEntry& entry, std::string_view eventName) {
    const auto found = onAnimationEventDic.find(eventName);
    if (found == onAnimationEventDic.end()) return;
    std::exchange(found->second, {}).Raise(entry);
    onAnimationEventDic.erase(found);
}

bool UISpineContainer::IsComplete() const {
    return initializeCompleted && skeletonAnimation->CurrentTrack().IsComplete();
}

bool UISpineContainer::IsPlaying(std::string_view aniName) const {
    // The empty name is refused first, since GetAnimationName gives an empty view when nothing
    // plays and the two would match.
    return !aniName.empty() && GetAnimationName() == aniName;
}

std::string_view UISpineContainer::GetAnimationName() const {
    const TrackEntry* entry = initializeCompleted ? skeletonAnimation->CurrentTrack().Current() : nullptr;
    return entry != nullptr ? entry->AnimationName() : std::string_view();
}

// Goes by the skeleton itself and not by initializeCompleted, so the old one keeps moving during a
// new load.
bool UISpineContainer::Update(float seconds) {
    if (!skeletonAnimation || !gLoader3D || !gLoader3D->IsShown()) return false;
    // Advance may call back into Dispose or Host, which drop the member; this copy keeps the
    // skeleton alive until it returns.
    const auto running = skeletonAnimation;
    return running->Advance(seconds);
}

bool UISpineContainer::Loops() const {
    return skeletonAnimation && skeletonAnimation->CurrentTrack().Repeats();
}

// A soft skeleton shows a new picture no more often than its layer's rate, so its loop need not ask for frames between.
float UISpineContainer::LoopRate() const {
    if (!skeletonAnimation) return 0;
    const skeleton::SkeletonData& data = skeletonAnimation->Data();
    // A positive loop rate wins over the soft rate: 24 and 12 give 24, 0 and 12 give 12, and 0
    // with no soft rate gives 0.
    return data.loopRate > 0 ? data.loopRate : data.softRate.value_or(0);
}

void UISpineContainer::Draw(engine::Painter& painter) {
    if (!skeletonAnimation) return;
    // Moves the origin to the anchor, around which the skeleton is drawn.
    painter.Translate(anchor);
    const skeleton::SkeletonData& data = skeletonAnimation->Data();
    if (!data.softRate) return skeletonAnimation->Draw(painter);
    if (!softLayer) softLayer = std::make_unique<engine::SoftLayer>(*data.softRate);
    // The layer's area is centred on the origin: a size of 400 by 600 starts at (-200, -300).
    const bool inLayer = painter.BeginSoft(*softLayer, engine::Rect::At(data.size * -0.5F, data.size));
    skeletonAnimation->Draw(painter);
    // Closes only a layer that was really begun; otherwise the skeleton has been drawn straight to
    // the painter.
    if (inLayer) painter.EndSoft();
}

}  // namespace tessaly
