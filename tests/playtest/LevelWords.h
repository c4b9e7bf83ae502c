#pragma once

#include "playtest/Vocabulary.h"

class BaseLevel;
class Connector;
class GameBoard;

namespace playtest {

/// The level layer of the running scene; null outside a level.
BaseLevel* findLevel();
/// These two throw Failure outside a level.
BaseLevel& runningLevel();
GameBoard& runningBoard();

/// The nearest open connector ahead of Zupo; null when there is none.
Connector* findNextConnector();

/// Opening levels, their objects, and the state of an attempt.
void addLevelWords(Vocabulary& vocabulary);
/// Gaps and blocks, and the gestures that need their measures.
void addBridgeWords(Vocabulary& vocabulary);
/// Beams, their chains and what hangs from them.
void addBeamWords(Vocabulary& vocabulary);
/// Fires, the pumps and the nozzle.
void addFireWords(Vocabulary& vocabulary);
/// The tutorial and its hand.
void addTipWords(Vocabulary& vocabulary);
/// Answering the question after a level.
void addChallengeWords(Vocabulary& vocabulary);

} // namespace playtest
