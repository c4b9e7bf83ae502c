#pragma once

#include "puzzle/tips/hand/DragDropTip.h"

class BeamBalanceConnector;

/// Drags the leftmost weight of some value onto a chain of a beam, or off the beam and down.
class DragDropWeightTip : public DragDropTip {
public:
    /// The empty node at which a weight that was taken off is put down.
    static constexpr int WeightDropMarkerTag = 27;

private:
    void setUp() override;
    void cleanup() override;
    engine::Node* findDragged(const engine::Node& level) const override;
    engine::Node* findTarget(engine::Node& level, const engine::Node& dragged) override;
    const char* getLine(const engine::Node& target) const override;

    /// 0 stands for any.
    int getWeight() const;
    bool isInverse() const;
    bool isCorrectWeight(const engine::Node& node) const;
    engine::Node* chooseLink(const BeamBalanceConnector& beam) const;
    engine::Node* placeMarker(engine::Node& level);

    engine::RefPtr<engine::Node> marker;
};
