#pragma once

/// The game's one log call: formats like printf, adds a newline and hands the line to the host's logger.
/// A long message is cut, and one that cannot be formatted is dropped. May be called from any thread.
[[gnu::format(printf, 1, 2)]] void CLSLOG(const char* format, ...);
