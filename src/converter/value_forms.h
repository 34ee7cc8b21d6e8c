#pragma once

#include "converter/line_compiler.h"

namespace drunvik {

/// Compiles the value of a parameter line, from the token after its equal sign. Handlers read what
/// it pushes by position, so the number and order of the pushes belong to the image format.
using ValueForm = bool(LineCompiler& line);

namespace value_form {

/// Lists of expressions, by how many they take. An element that is left out pushes nothing.
ValueForm one, two, three, four, oneOrTwo, oneOrThree, oneToFour, oneOrMore;
ValueForm oneOrTwoTrailingComma, width, bindPosition, statedefVelocity;

/// Expressions with a prefix that says whose file the number refers to, as in S5.
ValueForm spark, hitSound, playSound, pauseAnim, pauseSound, explodAnim;

/// Keywords. Where several forms take the same words, they differ in their pushes.
ValueForm trans, explodTrans, afterImageTrans, projectileTrans, posType, explodPosType;
ValueForm animType, projectileAnimType, hitType, projectileHitType, hitPriority;
ValueForm waveform, helperType, team, specialFlag, stateLetter, moveLetter, physicsLetter, text;

/// Sets of letters.
ValueForm hitAttr, attrSet, attrSetOptionalStates, reversalAttr;
ValueForm hitFlags, guardFlags, projectileGuardFlags;

}  // namespace value_form
}  // namespace drunvik
