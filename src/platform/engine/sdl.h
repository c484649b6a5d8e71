#pragma once

// For the engine's own source files only: no public header includes SDL.

#include <SDL.h>

#include <memory>

#include "platform/engine/image.h"
#include "platform/engine/render_types.h"

namespace tessaly::engine {

template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* resource) const {
        Free(resource);
    }
};

// Owns a resource of a C library.
template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// The byte order of `Pixel`.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

[[nodiscard]] inline int PitchOf(const Image& image) {
    return image.Width() * static_cast<int>(sizeof(Pixel));
}

// A surface over the image's own pixels, for reading.
[[nodiscard]] inline Surface ViewOf(const Image& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.Pixels().data()), image.Width(),
                                                      image.Height(), 32, PitchOf(image), kPixelFormat));
}

[[nodiscard]] inline SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace tessaly::engine
