#pragma once
// Keyboard, mouse driver, delay and the date, over whichever backend is
// running (window or script). The toolkit's pointer services (MouseReset,
// ShowPointer, WaitClick, ...) are built on these.
//
// Every poll (KeyPressed, MouseDriverStatus) is a point where the program
// waits for input: the window backend sleeps there until an event or a
// short timeout when nothing changed, so a waiting program uses no
// measurable CPU; the script backend applies the script's next action.
// Closing the window ends the program at once with exit code 0.

// --- Keyboard ------------------------------------------------------------------

bool KeyPressed();
// The next key, waiting for one. An extended key arrives as 0 followed by
// its scan code (cursor up 72 'H', down 80 'P', left 75 'K', right 77 'M').
int ReadKey();
void FlushKeys();  // discards every key waiting
// Discards every button press the program has not read yet. A wait for keys
// alone (a line prompt) calls it as it ends: a click made while it waited
// belongs to it, and must not answer the next wait for the pointer.
void DiscardPresses();

// --- Time and date ---------------------------------------------------------------

void Delay(int milliseconds);

struct Date {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;
};
Date Today();

// --- Mouse driver ------------------------------------------------------------------

struct MouseDriverState {
  int x = 0;
  int y = 0;
  int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
};

// Resets the driver: pointer hidden, at the screen's centre, limits the
// whole screen. Returns the number of buttons, 0 when there is no mouse.
int MouseDriverReset();
void MouseDriverShow();
void MouseDriverHide();
MouseDriverState MouseDriverStatus();
void MouseDriverMoveTo(int x, int y);
// Limits the pointer to min..max in each axis (callers order the corners).
void MouseDriverLimits(int min_x, int min_y, int max_x, int max_y);
void MouseDriverSpeed(int horizontal_mickeys, int vertical_mickeys);
