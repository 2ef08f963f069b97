#pragma once
// The headless backend: input from a script, virtual time, no window.

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/script.h"

class ScriptBackend : public Backend {
 public:
  ScriptBackend(std::vector<ScriptAction> actions, std::string shots_dir, Date today);

  // Nothing to show: shots read the framebuffer itself.
  void Present(const Framebuffer& screen) override;
  // Applies the next step of the script. When the script is used up and
  // no key is left (or the program keeps polling without reading the keys
  // left), the program ends with exit code 3.
  void Poll() override;
  MouseDriverState Pointer() const override;
  // A press is reported until it was read once (see InputState).
  MouseDriverState ReadPointer() override;
  void WarpPointer(int x, int y) override;
  void SetPointerVisible(bool visible) override;
  bool KeyWaiting() const override;
  int TakeKey() override;
  void FlushKeys() override;
  void DiscardPresses() override;
  // Returns at once; the virtual clock moves on.
  void Delay(int milliseconds) override;
  Date Today() const override;

  long long ElapsedMilliseconds() const { return _elapsed_ms; }
  bool PointerVisible() const { return _pointer_visible; }

 private:
  ScriptPlayer _player;
  const Framebuffer* _screen = nullptr;
  Date _today;
  long long _elapsed_ms = 0;
  bool _pointer_visible = false;
  int _polls_since_key_taken = 0;
  int _polls_with_unread_keys = 0;  // polls since a key was taken while keys wait
};
