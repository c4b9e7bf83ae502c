#pragma once

#include "engine/scene/Label.h"

#include <string>

/// A label with a black outline, as most of the game's texts are.
engine::RefPtr<engine::Label> createOutlinedLabel(const std::string& text, const std::string& font, float fontSize,
                                                  float outlineWidth = 1, engine::Color color = engine::Color::White);

// These scale a node evenly by its content size and answer the scale. A node without a size gets the scale 1.
float scaleToWidth(engine::Node& node, float width);
float scaleToHeight(engine::Node& node, float height);
/// The smallest scale at which the node leaves no gap in the area.
float scaleToCover(engine::Node& node, engine::Size area);

/// Scales a node down, never up, so that it is no wider than `width`.
void shrinkToWidth(engine::Node& node, float width);

/// Scales each axis by itself.
void stretchToSize(engine::Node& node, engine::Size size);
