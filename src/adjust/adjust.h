#pragma once
// The adjustment screens: the per-game adjustment board (personnel, injury
// and field items of both teams) and the per-week prediction formula with
// the system's strength factors. Each is one procedure started by the
// command loop; they meet other screens only in the season files.

// The "Injury Adjustments" board, game by game from the week selector.
// SAVE writes the game's adjustment record; CANCEL writes nothing.
void InjuryAdjustments();

// The "Adjust Formula" screen of one week from the week selector. DONE
// writes the week's formula line and both strength factors.
void AdjustFormula();
