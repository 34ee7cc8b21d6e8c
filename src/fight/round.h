#pragma once

/// Where the round stands. The fight keeps it in the main loop's task parameter.
enum class RoundPhase {
  Intro,     ///< Waits while a fighter asserts Intro.
  Ready,     ///< Counts down under the announcement.
  Fighting,  ///< Lasts until the round is decided and both fighters have come to rest.
  Over,      ///< Waits while a fighter asserts RoundNotOver.
  Ending,    ///< Counts down to the end of the fight.
};

/// What scripts see of the round. The numbers are the values of the RoundState trigger.
enum class RoundState { NotBegun, Intro, Fighting, Over, Ending };

/// What decided the round.
enum class Verdict { Undecided, Knockout, DoubleKnockout, TimeOver };
