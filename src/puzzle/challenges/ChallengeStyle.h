#pragma once

#include "engine/core/Color.h"

/// The tags, z-orders, colours and measures that the challenges share.
namespace ChallengeStyle {

constexpr int EquationLabelTag = 351;
constexpr int QuestionLabelTag = 352;
constexpr int AnswerBoxTag = 353;
constexpr int OptionLabelTag = 355;
constexpr int TimerLabelTag = 357;
constexpr int OptionButtonTag = 363;
constexpr int FinalStatusLabelTag = 372;

constexpr int PuzzleZOrder = 2;
constexpr int AnswerZOrder = 200;
constexpr int OptionZOrder = 800;

constexpr engine::Color PlainColor{235, 255, 255, 255};
constexpr engine::Color RightColor{50, 235, 50, 255};
constexpr engine::Color WarningColor{235, 50, 50, 255};

constexpr float TextSizeInCells = 1.5f;
/// A solved puzzle rises to this share of the height, to make room for the question.
constexpr float LiftedHeightShare = 0.75f;

} // namespace ChallengeStyle
