#pragma once

#include <string>

// Each of these loads a file as the game would, and then plays with what came of it. The working
// directory is the game's folder. A file in chars/NAME/ belongs to the fighter NAME, and any other
// to the first of the roster.

void drawSprites(const std::string& file);
void playSounds(const std::string& file);
void drawText(const std::string& file);
void playActions(const std::string& file);
void matchCommands(const std::string& file);
void roamStage(const std::string& file);
/// Presses keys on the character select screen.
void pickFighters(const std::string& file);
/// Presses keys on each screen of the front end.
void browseScreens(const std::string& file);

/// Writes the fighter's script image.
void compileFighter(const std::string& file);
/// A round from its intro to a knockout.
void playRound(const std::string& file);
/// A fight in which the fighter passes through all of its states.
void tourStates(const std::string& file);
/// A fight at close quarters in which the fighter enters `state` and has the time to see it out.
void playState(const std::string& file, int state);
