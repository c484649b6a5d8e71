// The yardstick for the game's start-up time and memory: a window of the game's kind and size, on the renderer that the
// game uses, which shows one colour until it is closed. With --sprite it also draws one small picture. That makes a
// difference where there is no graphics card: the driver then loads its compiler, as it does for any program that
// draws.

#include <SDL.h>

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    constexpr int kWidth = 720;
    constexpr int kHeight = 1280;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    }
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        SDL_Log("%s", SDL_GetError());
        return EXIT_FAILURE;
    }

    constexpr SDL_Rect kPlace{0, 0, 16, 16};
    SDL_Texture* sprite = nullptr;
    if (argc > 1 && std::string_view(argv[1]) == "--sprite") {
        sprite = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPlace.w, kPlace.h);
    }

    SDL_SetRenderDrawColor(renderer, 0x06, 0x26, 0x2B, SDL_ALPHA_OPAQUE);
    for (SDL_Event event{}; event.type != SDL_QUIT; SDL_WaitEvent(&event)) {
        SDL_RenderClear(renderer);
        if (sprite) SDL_RenderCopy(renderer, sprite, nullptr, &kPlace);
        SDL_RenderPresent(renderer);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
