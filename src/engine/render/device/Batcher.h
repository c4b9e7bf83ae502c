#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/device/DeviceTexture.h"
#include "engine/render/device/SoftwareWarp.h"

#include <vector>

struct SDL_Vertex;

namespace engine {

/// Gathers triangles into as few calls of an SDL renderer as their order allows. Positions are the device's pixels.
class Batcher {
public:
    /// What all triangles of one call share.
    struct State {
        /// Null for plain colour.
        const DeviceTexture* texture = nullptr;
        BlendMode blend = BlendMode::Normal;
        /// Whether nothing beneath shows through, which spares the blending.
        bool covers = false;
        PixelRect clip{};

        bool operator==(const State&) const = default;
    };

    explicit Batcher(SDL_Renderer* device);
    ~Batcher();

    bool isSoftware() const { return software; }

    /// Clears the whole target to black.
    void begin();
    /// Answers how many batches there were since `begin`.
    int end();

    void setState(const State& next);
    /// Three to a triangle. `texel` is in the texture's pixels.
    void addVertex(Vec2 position, Color color, Vec2 texel);
    void addQuad(const Quad& quad, const PixelRect& source, Color color);

private:
    void blitUpright(const Quad& quad, const PixelRect& source, Color color);
    void blitWarped(const Quad& quad, const PixelRect& source, Color color);
    void blit(const DeviceTexture& texture, const PixelRect& source, const PixelRect& area, Color color);
    void flush();

    SDL_Renderer* device;
    bool software;
    SoftwareWarp warp;
    State state;
    Vec2 texelSize;
    std::vector<SDL_Vertex> vertices;
    int batchCount = 0;
};

/// Whether the picture's rows stay level, however it is stretched or mirrored.
bool isUpright(const Quad& quad);
/// The nearest corner between pixels.
Vec2 snapped(Vec2 point);

} // namespace engine
