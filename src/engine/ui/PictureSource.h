#pragma once

namespace engine {

/// What a widget's picture names: a file, or a frame of a loaded sheet.
enum class PictureSource { File, Frame };

} // namespace engine
