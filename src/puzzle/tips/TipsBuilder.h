#pragma once

#include "puzzle/tips/Tip.h"

/// Turns a level's tips file into a chain. Whatever is malformed is passed over in silence, and the level plays on.
class TipsBuilder {
public:
    /// The first tip of the level's chain, not yet started; null for a level without tips.
    static engine::RefPtr<Tip> buildWithTips(GameBoard* board);
    /// The same for a file that has been parsed.
    static engine::RefPtr<Tip> buildChain(GameBoard* board, const engine::Json& file);
    /// Links the new tip behind `previous`, if there is one. Null for a step that is skipped.
    static engine::RefPtr<Tip> buildTip(GameBoard* board, const engine::Json& step, Tip* previous);
};
