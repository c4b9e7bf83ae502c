// The yardstick: the game's window and renderer with no game in it.
//
//     bare-window          shows one frame
//     bare-window layers   goes on to draw five window-sized blended layers

#include "Figures.h"

#include <SDL.h>

#include <cstdint>
#include <iostream>

using namespace benchmarks;

namespace {

constexpr int LayerCount = 5;
constexpr int FrameCount = 120;
// In ABGR8888 the top byte is alpha: 0x80 is 128 of 255, about half, so each layer really has to
// be blended with what lies below. Blue 0xC0, green 0x80 and red 0x40 follow.
constexpr std::uint32_t HalfClearBlue = 0x80C08040;

SDL_Texture* makeLayer(SDL_Renderer* renderer) {
    const std::vector<std::uint32_t> pixels(std::size_t{WindowWidth} * WindowHeight, HalfClearBlue);
    SDL_Texture* layer =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, WindowWidth, WindowHeight);
    // The pitch is in bytes, not pixels: 1024 pixels of 4 bytes make rows of 4096.
    SDL_UpdateTexture(layer, nullptr, pixels.data(), WindowWidth * sizeof pixels[0]);
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
    return layer;
}

double drawFrame(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& layers) {
    const double start = nowInMilliseconds();
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    for (SDL_Texture* layer : layers)
        SDL_RenderCopy(renderer, layer, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    return nowInMilliseconds() - start;
}

void measureLayers(SDL_Renderer* renderer) {
    std::vector<SDL_Texture*> layers;
    while (layers.size() < LayerCount)
        layers.push_back(makeLayer(renderer));
    std::vector<double> frames;
    while (frames.size() < FrameCount)
        frames.push_back(drawFrame(renderer, layers));
    printFigure("frame", median(frames));
}

} // namespace

int main(int argc, char**) {
    // Has to be set before the renderer is created, which is when SDL reads it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth,
                                          WindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        std::cerr << "bare-window: " << SDL_GetError() << '\n';
        return EXIT_FAILURE;
    }
    drawFrame(renderer, {});
    // This is a point on the monotonic clock, not a duration: it becomes a start-up time only when
    // a reading from before the launch is subtracted.
    printFigure("first-picture", nowInMilliseconds());
    // Read before the layers are made, so that their pixels, 3 MiB apiece, do not raise the peak.
    printFigure("peak-memory", peakMemory());
    if (argc > 1)
        measureLayers(renderer);
    SDL_Quit();
}
