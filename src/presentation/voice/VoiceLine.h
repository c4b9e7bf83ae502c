#pragma once

/// The lines that the code speaks, besides numbers and `VoiceOverFactory::PauseLine`. Each is a row of
/// assets/sound/voice.txt; the test of the assets' names reads this file, so name every new line here.
namespace VoiceLine {

// Sums
inline constexpr auto Plus = "plus";
inline constexpr auto Minus = "minus";
inline constexpr auto EqualTo = "equal to";
inline constexpr auto IsTheSameAs = "isTheSameAs";
inline constexpr auto Thousand = "thousand";

// Hints
inline constexpr auto LookHere = "Look here_1";
inline constexpr auto TapHere = "Tap here_1";
inline constexpr auto CutHere = "cut here";
inline constexpr auto JoinThem = "join them";
inline constexpr auto DragItOverThere = "Drag it over there_1";
inline constexpr auto AddThisWeight = "AddThisWeight";
inline constexpr auto RemoveThisWeight = "RemoveThisWeight";
inline constexpr auto MoveThisLog = "Move_this_log_to_make_numbers_friendly_1";
inline constexpr auto RememberToMoveTheLog = "Remember_to_move_the_log_to_make_numbers_friendly_1";
inline constexpr auto FriendlyNumbers = "10 is a friendly number So is 20_1";

// Power-ups
inline constexpr auto FoundSomeHelp = "you found some help";
inline constexpr auto ScissorsCut = "scissors help you cut blocks_1";
inline constexpr auto GlueJoins = "Glue helps you join blocks_1";
inline constexpr auto BalloonsPutOutFire = "balloons_help_you_put_out_the_fire";
inline constexpr auto HowManyCuts = "How_many_times_you_can_cut_the_logs_1";
inline constexpr auto HowManyJoins = "How_many_times_you_can_glue_the_logs_1";
inline constexpr auto HowManyBalloons = "you_have_limited_balloons_use_them_wisely";

// Why an action did nothing
inline constexpr auto OutOfScissors = "You_are_out_of_scissors_1";
inline constexpr auto OutOfGlue = "You_have_no_glue_left_1";
inline constexpr auto FrozenBalloons = "FrozenBalloonsCannotBeDetached";
inline constexpr auto FrozenWeights = "FrozenWeightsCannotBeDetached";
inline constexpr auto FrozenLogs = "FrozenLogsCannotBeDetached";

// Why a level or a challenge was lost
inline constexpr auto SorryOutOfTime = "sorry_you_ran_out_of_time";
inline constexpr auto OopsOutOfTime = "OopsRanOutOfTime";
inline constexpr auto OutOfWater = "you_ran_out_of_water";
inline constexpr auto OutOfBalloons = "there_are_no_balloons_left";
inline constexpr auto OutOfScissorsAndGlue = "You_used_up_all_the_scissors_and_the_glue_1";

// Praise
inline constexpr auto ThatWasClose = "ThatWasClose";
inline constexpr auto Whew = "Whew";
inline constexpr auto GoodWork = "GoodWork";
inline constexpr auto NotBad = "NotBad";
inline constexpr auto YouDidIt = "YouDidIt";
inline constexpr auto VeryGoodWork = "VeryGoodWork";
inline constexpr auto Awesome = "Awesome";
inline constexpr auto ExcellentWork = "ExcellentWork";
inline constexpr auto Fantastic = "Fantastic";

} // namespace VoiceLine
