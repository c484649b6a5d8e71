/*
 * Draws batches of triangles through SDL's accelerated renderer and holds the textures they use.
 * CreateGpuRenderer makes the renderer, whose textures keep only a weak reference to it, so either
 * may be destroyed first. BeginFrame stores the viewport that SetTarget, ReadPixels and Present
 * use later, so it comes first in a frame. SetTarget in turn settles how Draw blends, since the
 * normal blend depends on the target. Colours are blended as already multiplied by their alpha.
 */
#include <SDL_opengl.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/image.h"
#include "platform/engine/render_types.h"
#include "platform/engine/renderer.h"
#include "platform/engine/sdl.h"

namespace tessaly::engine {
namespace {

// In a smooth target the normal blend also adds up coverage, which a surface on the screen need not.
SDL_BlendMode ToSdl(BlendMode mode, bool keepsCoverage = false) {
    // Colours blend by the two factors, while the target's alpha stays as it was: none of the
    // source's is added, and the target's is kept whole.
    const auto compose = [](SDL_BlendFactor source, SDL_BlendFactor target) {
        return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                          SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    };
    switch (mode) {
        case BlendMode::Add:
            return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
        case BlendMode::Multiply:
            // Gives source * target + target * (1 - alpha), so a clear source leaves the target
            // alone and an opaque one multiplies it in full.
            return compose(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Screen:
            return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
        case BlendMode::Replace:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Normal:
            // Alpha builds up here too, so a target that starts clear ends with the coverage of
            // what was drawn. Two layers of alpha 0.5 give 0.5 + 0.5 * (1 - 0.5) = 0.75.
            if (keepsCoverage) {
                return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                  SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                  SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
            }
            break;
    }
    return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

// Without a graphics card OpenGL is computed by the processor, where every pixel counts.
bool IsComputedByProcessor() {
    // SDL may have picked a backend other than OpenGL, and then there is no context to ask.
    if (SDL_GL_GetCurrentContext() == nullptr) return false;
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name != nullptr && std::string_view(name).starts_with("llvmpipe");
}

class GpuTexture final : public TextureStorage {
public:
    GpuTexture(const std::shared_ptr<SDL_Renderer>& owner, int width, int height,
               SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC, Sampling sampling = Sampling::Smooth)
        : renderer(owner),
          texture(SDL_CreateTexture(owner.get(), kPixelFormat, access, width, height)),
          isSmoothTarget(access == SDL_TEXTUREACCESS_TARGET && sampling == Sampling::Smooth) {
        if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureScaleMode(texture, sampling == Sampling::Exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture() override {
        if (Get()) SDL_DestroyTexture(texture);
    }

    // A renderer takes its textures with it.
    [[nodiscard]] SDL_Texture* Get() const { return renderer.expired() ? nullptr : texture; }
    [[nodiscard]] bool IsSmoothTarget() const { return isSmoothTarget; }

    void Update(const Image& patch, int x, int y) override {
        const SDL_Rect area{x, y, patch.Width(), patch.Height()};
        SDL_UpdateTexture(Get(), &area, patch.Pixels().data(), PitchOf(patch));
    }

private:
    // Weak, so that a texture that outlives the renderer neither keeps it alive nor is freed
    // twice.
    std::weak_ptr<SDL_Renderer> renderer;
    SDL_Texture* texture;
    bool isSmoothTarget;
};

class GpuRenderer final : public Renderer {
public:
    explicit GpuRenderer(SDL_Renderer* created) : renderer(created, SDL_DestroyRenderer) {}

    std::unique_ptr<TextureStorage> CreateTexture(Image image) override {
        auto texture = std::make_unique<GpuTexture>(renderer, image.Width(), image.Height());
        texture->Update(image, 0, 0);
        return texture;
    }

    std::unique_ptr<TextureStorage> CreateTarget(int width, int height, Sampling sampling) override {
        return std::make_unique<GpuTexture>(renderer, width, height, SDL_TEXTUREACCESS_TARGET, sampling);
    }

    // A null `target` means the screen. The cast answers null for it as well, so no coverage is
    // kept there.
    void SetTarget(TextureStorage* target) override {
        const auto* storage = dynamic_cast<const GpuTexture*>(target);
        keepsCoverage = storage && storage->IsSmoothTarget();
        SDL_SetRenderTarget(renderer.get(), storage ? storage->Get() : nullptr);
        // The stored viewport is meant for the screen only, and is set again on the way back to
        // it.
        if (!storage) SDL_RenderSetViewport(renderer.get(), &viewport);
    }

    void BeginFrame(const PixelRect& area, Pixel background) override {
        viewport = ToSdl(area);
        SDL_RenderSetViewport(renderer.get(), &viewport);
        SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
        // SDL_RenderClear ignores the viewport, so what lies around `area` gets the background as
        // well.
        SDL_RenderClear(renderer.get());
    }

    // The batch needs at least one vertex: the first one's fields are the bases of the position,
    // colour and texture streams, which lie interleaved, one ScreenVertex apart.
    void Draw(const Batch& batch) override {
        const auto* storage = dynamic_cast<const GpuTexture*>(batch.texture);
        SDL_Texture* texture = storage ? storage->Get() : nullptr;
        if (texture) {
            // SDL takes the blend mode from the texture if there is one, and from the renderer
            // otherwise.
            SDL_SetTextureBlendMode(texture, ToSdl(batch.blend, keepsCoverage));
        } else {
            SDL_SetRenderDrawBlendMode(renderer.get(), ToSdl(batch.blend, keepsCoverage));
        }
        // SDL counts the clip from the viewport's corner, not from the window's.
        const SDL_Rect clip = ToSdl(batch.clip);
        SDL_RenderSetClipRect(renderer.get(), &clip);

        constexpr int kStride = sizeof(ScreenVertex);
        const ScreenVertex& first = batch.vertices.front();
        SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(batch.vertices.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
    }

    Image ReadPixels() override {
        Image image(viewport.w, viewport.h);
        SDL_RenderReadPixels(renderer.get(), &viewport, kPixelFormat, image.Pixels().data(), PitchOf(image));
        for (Pixel& pixel : image.Pixels()) pixel.a = SDL_ALPHA_OPAQUE;
        return image;
    }

    // OpenGL promises nothing about a surface that has been presented. Where a promise is worth having, the first frame
    // shows whether this driver copies its one surface out or swaps several.
    void Present() override {
        if (keepsFrame.has_value()) return SDL_RenderPresent(renderer.get());
        const auto before = IsComputedByProcessor() ? std::optional(CornerPixel()) : std::nullopt;
        SDL_RenderPresent(renderer.get());
        // A black corner proves nothing, as a fresh surface may be black too, so it counts as not
        // kept. If the corner was (10, 20, 30) before, the same colour afterwards means kept and
        // another means swapped.
        keepsFrame = before && before != Pixel{} && before == CornerPixel();
    }

    [[nodiscard]] bool KeepsFrame() const override { return keepsFrame.value_or(false); }

private:
    // Without its alpha.
    [[nodiscard]] Pixel CornerPixel() const {
        const SDL_Rect corner{viewport.x, viewport.y, 1, 1};
        Pixel pixel;
        SDL_RenderReadPixels(renderer.get(), &corner, kPixelFormat, &pixel, sizeof pixel);
        // The alpha stays 0, so that a black corner equals `Pixel{}` in Present.
        return {pixel.r, pixel.g, pixel.b};
    }

    std::shared_ptr<SDL_Renderer> renderer;
    SDL_Rect viewport{};
    bool keepsCoverage = false;
    // Empty until the first Present, which settles it for good.
    std::optional<bool> keepsFrame;
};

}  // namespace

std::unique_ptr<Renderer> CreateGpuRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    // Not every SDL backend can do composed blend modes. Trying one here finds that out before any
    // texture exists, and the answer is then null, as it is without an accelerated renderer.
    if (SDL_SetRenderDrawBlendMode(renderer, ToSdl(BlendMode::Normal)) != 0) {
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    return std::make_unique<GpuRenderer>(renderer);
}

}  // namespace tessaly::engine
