#pragma once

#include "presentation/voice/VoiceLine.h"
#include "puzzle/tips/hand/DragDropTip.h"

/// Drags the first block into the leftmost open gap, or joins two blocks.
class DragDropBlockTip : public DragDropTip {
public:
    void start() override;

private:
    engine::Node* findDragged(const engine::Node& level) const override;
    const char* getLine(const engine::Node& /*target*/) const override { return VoiceLine::DragItOverThere; }
};
