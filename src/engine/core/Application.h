#pragma once

namespace engine {

/// The game as the engine sees it. Every hook runs on the main thread.
class Application {
public:
    /// The bits that the game would like its drawing surface to have.
    struct SurfaceAttributes {
        int red = 8;
        int green = 8;
        int blue = 8;
        int alpha = 8;
        int depth = 0;
        int stencil = 0;
        int multisampling = 0;
    };

    virtual ~Application() = default;

    virtual SurfaceAttributes getSurfaceAttributes() const { return {}; }

    /// Sets the game up and runs its first scene; false ends the process.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

} // namespace engine
