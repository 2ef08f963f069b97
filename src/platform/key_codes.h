#pragma once
// The codes ReadKey gives, in one place: the window backend makes them from
// the host's keys, the script backend from key names, and the screens
// compare against them. A plain key is its character code; an extended key
// arrives as kExtendedKey followed by its scan code.

inline constexpr int kExtendedKey = 0;

// Control keys, as their character codes.
inline constexpr int kCtrlA = 1;  // Ctrl-A .. Ctrl-Z are 1 .. 26
inline constexpr int kCtrlD = 4;
inline constexpr int kCtrlF = 6;
inline constexpr int kBackspaceKey = 8;
inline constexpr int kTabKey = 9;
inline constexpr int kEnterKey = 13;
inline constexpr int kCtrlS = 19;
inline constexpr int kCtrlZ = 26;
inline constexpr int kEscKey = 27;
inline constexpr int kSpaceKey = 32;

// Scan codes of the extended keys (the second code).
inline constexpr int kScanF1 = 59;  // F1 .. F10 are 59 .. 68
inline constexpr int kScanHome = 71;
inline constexpr int kScanUp = 72;  // 'H'
inline constexpr int kScanPageUp = 73;
inline constexpr int kScanLeft = 75;   // 'K'
inline constexpr int kScanRight = 77;  // 'M'
inline constexpr int kScanEnd = 79;
inline constexpr int kScanDown = 80;  // 'P'
inline constexpr int kScanPageDown = 81;
inline constexpr int kScanInsert = 82;
inline constexpr int kScanDelete = 83;
