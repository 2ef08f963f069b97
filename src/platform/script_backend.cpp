// The headless backend.

#include "platform/script_backend.h"

#include "platform/backend_internal.h"
#include "platform/framebuffer.h"

namespace {

// A program that keeps polling after the script is used up while keys it
// never reads are waiting would otherwise wait for ever.
constexpr int kPollsWithUnreadKeys = 10000;
// Typed keys the program has not read yet hold the script's next line, so a
// program that reads one key between pointer polls still gets them all
// before the next click. A program that ignores keys (the main menu after a
// key ended the title picture) gets the next line after this many polls.
constexpr int kPollsHeldForUnreadKeys = 1000;

}  // namespace

ScriptBackend::ScriptBackend(std::vector<ScriptAction> actions, std::string shots_dir, Date today)
    : _player(std::move(actions), std::move(shots_dir)), _today(today) {}

void ScriptBackend::Present(const Framebuffer& screen) {
  _screen = &screen;
}

void ScriptBackend::Poll() {
  const Framebuffer& screen = _screen != nullptr ? *_screen : Screen();
  ++_polls_since_key_taken;
  _polls_with_unread_keys = _player.Input().Keys().empty() ? 0 : _polls_with_unread_keys + 1;
  if (_polls_with_unread_keys > 0 && _polls_with_unread_keys <= kPollsHeldForUnreadKeys) return;
  const ScriptPlayer::Step step = _player.Advance(screen);
  if (step == ScriptPlayer::Step::Finished) {
    if (_player.Input().Keys().empty() || _polls_since_key_taken > kPollsWithUnreadKeys) {
      FinishScript(_player.Input().Keys().size());
    }
    return;
  }
  const ScriptAction* action = _player.LastAction();
  if (action != nullptr && action->kind == ScriptActionKind::Wait) {
    _elapsed_ms += action->milliseconds;
  }
}

MouseDriverState ScriptBackend::Pointer() const {
  return _player.Input().Pointer();
}

MouseDriverState ScriptBackend::ReadPointer() {
  return _player.Input().ReadPointer();
}

void ScriptBackend::WarpPointer(int x, int y) {
  _player.Input().MoveTo(x, y);
}

void ScriptBackend::SetPointerVisible(bool visible) {
  _pointer_visible = visible;
}

bool ScriptBackend::KeyWaiting() const {
  return !_player.Input().Keys().empty();
}

int ScriptBackend::TakeKey() {
  if (_player.Input().Keys().empty()) return 0;
  const int key = _player.Input().TakeKey();
  _polls_since_key_taken = 0;
  _polls_with_unread_keys = 0;
  return key;
}

void ScriptBackend::FlushKeys() {
  _player.Input().Keys().clear();
}

void ScriptBackend::DiscardPresses() {
  _player.Input().DiscardPresses();
}

void ScriptBackend::Delay(int milliseconds) {
  if (milliseconds > 0) _elapsed_ms += milliseconds;
}

Date ScriptBackend::Today() const {
  return _today;
}

std::unique_ptr<Backend> MakeScriptBackend(std::vector<ScriptAction> actions,
                                           const BackendOptions& options, const Date& date) {
  return std::make_unique<ScriptBackend>(std::move(actions), options.shots_dir,
                                         TodayOrSetting(date));
}
