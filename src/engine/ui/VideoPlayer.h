#pragma once

namespace engine {

/// What the life cycle needs of anything that plays a film.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    virtual void pause() = 0;
    virtual void resume() = 0;
};

} // namespace engine
