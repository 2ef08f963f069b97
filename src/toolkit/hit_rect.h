#pragma once
// The hit rectangle every screen tests its clicks against: the bounds of the
// drawn panel. A click counts only strictly inside, so a click on the
// outline is no hit (a panel from x 400 to 530 answers 400 < x < 530).

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

constexpr bool StrictlyInside(const Rect& r, int x, int y) {
  return r.left < x && x < r.right && r.top < y && y < r.bottom;
}
