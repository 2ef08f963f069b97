// The window backend: the screen in an SDL2 window, scaled by a whole
// factor, with the host's mouse and keyboard (or a script played in it).
//
// What it does:
// - presents the framebuffer only when its generation changed (or the
//   window was exposed), through one streaming texture and a logical size
//   of 640 x 480 with whole-number scaling;
// - maps the host pointer back to screen coordinates (the renderer's
//   logical size does that for mouse events) and warps it on request;
// - hands out at most one button press per poll, and reports a press
//   until the program has read it, so a quick click is never lost;
// - sleeps in a poll that finds nothing new (SDL_WaitEventTimeout), so a
//   waiting program uses no measurable CPU;
// - Alt+Enter toggles full screen; closing the window ends the program at
//   once with exit code 0.

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/backend_internal.h"
#include "platform/framebuffer.h"

namespace {

constexpr int kIdleWaitMs = 10;
constexpr Uint32 kScriptPaceMs = 30;  // between script lines, so a person can follow

class SdlBackend : public Backend {
 public:
  SdlBackend(std::vector<ScriptAction> actions, bool play_script, const BackendOptions& options,
             const Date& today)
      : _player(std::move(actions), options.shots_dir), _play_script(play_script), _today(today) {}

  ~SdlBackend() override {
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_window != nullptr) SDL_DestroyWindow(_window);
    SDL_Quit();
  }

  bool Open() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "gzr: cannot open the display: %s\n", SDL_GetError());
      return false;
    }
    // Without a display SDL may fall back to a driver that shows nothing;
    // that is no display unless it was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const std::string_view name = driver != nullptr ? driver : "";
    if ((name == "offscreen" || name == "dummy" || name == "evdev") &&
        (requested == nullptr || name != requested)) {
      std::fprintf(stderr, "gzr: cannot open the display (only the %s video driver answered)\n",
                   driver);
      return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_Rect desktop{0, 0, kScreenWidth, kScreenHeight};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) SDL_GetDisplayBounds(0, &desktop);
    // Leave room for the window's title bar and frame.
    const int scale =
        std::max(1, std::min(desktop.w / kScreenWidth, (desktop.h - 48) / kScreenHeight));
    _window = SDL_CreateWindow("GZR", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
    if (_window == nullptr) {
      std::fprintf(stderr, "gzr: cannot open a window: %s\n", SDL_GetError());
      return false;
    }
    _renderer = SDL_CreateRenderer(_window, -1, 0);
    if (_renderer == nullptr) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (_renderer == nullptr) {
      std::fprintf(stderr, "gzr: cannot draw in the window: %s\n", SDL_GetError());
      return false;
    }
    SDL_RenderSetLogicalSize(_renderer, kScreenWidth, kScreenHeight);
    SDL_RenderSetIntegerScale(_renderer, SDL_TRUE);
    _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kScreenWidth, kScreenHeight);
    if (_texture == nullptr) {
      std::fprintf(stderr, "gzr: cannot draw in the window: %s\n", SDL_GetError());
      return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    _last_step_ticks = SDL_GetTicks();
    return true;
  }

  void Present(const Framebuffer& screen) override {
    _screen = &screen;
    if (!_must_redraw && _presented && screen.generation == _presented_generation) return;
    Render(screen);
  }

  void Poll() override {
    if (_play_script) {
      PollScript();
      return;
    }
    SDL_Event event;
    bool anything = false;
    while (SDL_PollEvent(&event) != 0) {
      anything = true;
      // A press ends this poll: its release waits for the next one.
      if (Handle(event) == Handled::ButtonDown) break;
    }
    if (!anything && SDL_WaitEventTimeout(&event, kIdleWaitMs) != 0) Handle(event);
    RedrawIfNeeded();
  }

  // A press stays visible until it was read once, even when its release
  // came first (a quick click while the program polled the keyboard).
  MouseDriverState Pointer() const override {
    if (_play_script) return _player.ReadPointer();
    MouseDriverState state = _pointer;
    state.buttons |= _unread_press;
    _unread_press = 0;
    return state;
  }

  void WarpPointer(int x, int y) override {
    if (_play_script) {
      _player.Pointer().x = x;
      _player.Pointer().y = y;
    } else {
      _pointer.x = x;
      _pointer.y = y;
    }
    // Take the host pointer along only when it is over our window (or the
    // script drives it), never from another program.
    if (_play_script || SDL_GetMouseFocus() == _window) {
      int window_x = 0;
      int window_y = 0;
      ScreenToWindow(x, y, window_x, window_y);
      SDL_WarpMouseInWindow(_window, window_x, window_y);
    }
  }

  void SetPointerVisible(bool visible) override {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }

  bool KeyWaiting() const override { return !Keys().empty(); }

  int TakeKey() override {
    std::deque<int>& keys = Keys();
    if (keys.empty()) return 0;
    const int key = keys.front();
    keys.pop_front();
    return key;
  }

  void FlushKeys() override { Keys().clear(); }

  void Delay(int milliseconds) override {
    if (milliseconds > 0) Sleep(static_cast<Uint32>(milliseconds));
  }

  Date Today() const override { return TodayOrSetting(_today); }

 private:
  enum class Handled { Nothing, Input, ButtonDown };

  std::deque<int>& Keys() { return _play_script ? _player.Keys() : _keys; }
  const std::deque<int>& Keys() const { return _play_script ? _player.Keys() : _keys; }

  void Render(const Framebuffer& screen) {
    std::array<Uint32, 16> colours{};
    for (int entry = 0; entry < 16; ++entry) {
      const Rgb63 rgb = screen.registers[screen.palette_map[entry] & 15];
      colours[entry] = 0xFF000000u | (static_cast<Uint32>(rgb.red * 255 / 63) << 16) |
                       (static_cast<Uint32>(rgb.green * 255 / 63) << 8) |
                       static_cast<Uint32>(rgb.blue * 255 / 63);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_texture, nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < kScreenHeight; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
      const std::uint8_t* source = screen.pixels.data() + y * kScreenWidth;
      for (int x = 0; x < kScreenWidth; ++x) row[x] = colours[source[x] & 15];
    }
    SDL_UnlockTexture(_texture);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
    _presented = true;
    _presented_generation = screen.generation;
    _must_redraw = false;
  }

  void RedrawIfNeeded() {
    if (_must_redraw && _screen != nullptr) Render(*_screen);
  }

  void ScreenToWindow(int x, int y, int& window_x, int& window_y) const {
    int width = kScreenWidth;
    int height = kScreenHeight;
    SDL_GetWindowSize(_window, &width, &height);
    const int scale = std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
    window_x = (width - kScreenWidth * scale) / 2 + x * scale + scale / 2;
    window_y = (height - kScreenHeight * scale) / 2 + y * scale + scale / 2;
  }

  [[noreturn]] void Quit() {
    // Closing the window is choosing "exit" at once.
    std::fflush(stdout);
    std::exit(0);
  }

  static int ButtonBit(Uint8 button) {
    switch (button) {
      case SDL_BUTTON_LEFT:
        return 1;
      case SDL_BUTTON_RIGHT:
        return 2;
      case SDL_BUTTON_MIDDLE:
        return 4;
      default:
        return 0;
    }
  }

  static int ScanCodeOf(SDL_Keycode key) {
    switch (key) {
      case SDLK_UP:
        return 72;
      case SDLK_DOWN:
        return 80;
      case SDLK_LEFT:
        return 75;
      case SDLK_RIGHT:
        return 77;
      case SDLK_HOME:
        return 71;
      case SDLK_END:
        return 79;
      case SDLK_PAGEUP:
        return 73;
      case SDLK_PAGEDOWN:
        return 81;
      case SDLK_INSERT:
        return 82;
      case SDLK_DELETE:
        return 83;
      default:
        break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) return 59 + static_cast<int>(key - SDLK_F1);
    return 0;
  }

  void ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    _must_redraw = true;
  }

  // Events that count whether the window is played by a person or a script.
  bool HandleWindow(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        Quit();
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) Quit();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          _must_redraw = true;
        }
        return true;
      case SDL_KEYDOWN:
        if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
            (event.key.keysym.mod & KMOD_ALT) != 0) {
          if (event.key.repeat == 0) ToggleFullScreen();
          return true;
        }
        return false;
      default:
        return false;
    }
  }

  Handled Handle(const SDL_Event& event) {
    if (HandleWindow(event) || _play_script) return Handled::Nothing;
    switch (event.type) {
      case SDL_MOUSEMOTION:
        _pointer.x = std::clamp(event.motion.x, 0, kScreenWidth - 1);
        _pointer.y = std::clamp(event.motion.y, 0, kScreenHeight - 1);
        return Handled::Input;
      case SDL_MOUSEBUTTONDOWN:
        _pointer.x = std::clamp(event.button.x, 0, kScreenWidth - 1);
        _pointer.y = std::clamp(event.button.y, 0, kScreenHeight - 1);
        _pointer.buttons |= ButtonBit(event.button.button);
        _unread_press |= ButtonBit(event.button.button);
        return Handled::ButtonDown;
      case SDL_MOUSEBUTTONUP:
        _pointer.buttons &= ~ButtonBit(event.button.button);
        return Handled::Input;
      case SDL_TEXTINPUT:
        HandleText(event.text.text);
        return Handled::Input;
      case SDL_KEYDOWN:
        HandleKey(event.key.keysym);
        return Handled::Input;
      default:
        return Handled::Nothing;
    }
  }

  // Printable characters come as text: ASCII and Latin-1, one byte each.
  void HandleText(const char* utf8) {
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    while (*s != 0) {
      unsigned code = *s++;
      if (code >= 0xC0 && code < 0xE0 && (*s & 0xC0) == 0x80) {
        code = ((code & 0x1F) << 6) | (*s++ & 0x3F);
      } else if (code >= 0x80) {
        while ((*s & 0xC0) == 0x80) ++s;  // beyond Latin-1: dropped
        continue;
      }
      if ((code >= 32 && code < 127) || (code >= 160 && code < 256)) {
        _keys.push_back(static_cast<int>(code));
      }
    }
  }

  // Keys that make no text: control keys and the extended keys.
  void HandleKey(const SDL_Keysym& keysym) {
    const SDL_Keycode key = keysym.sym;
    if ((keysym.mod & KMOD_CTRL) != 0 && key >= SDLK_a && key <= SDLK_z) {
      _keys.push_back(static_cast<int>(key - SDLK_a) + 1);
      return;
    }
    switch (key) {
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        _keys.push_back(13);
        return;
      case SDLK_ESCAPE:
        _keys.push_back(27);
        return;
      case SDLK_BACKSPACE:
        _keys.push_back(8);
        return;
      case SDLK_TAB:
        _keys.push_back(9);
        return;
      default:
        break;
    }
    const int scan = ScanCodeOf(key);
    if (scan != 0) {
      _keys.push_back(0);
      _keys.push_back(scan);
    }
  }

  // Sleeps, keeping the window answering: closing it still ends the
  // program at once; input events stay queued for the next poll.
  void Sleep(Uint32 milliseconds) {
    const Uint64 deadline = SDL_GetTicks64() + milliseconds;
    for (;;) {
      SDL_PumpEvents();
      SDL_Event event;
      if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) Quit();
      while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0) {
        HandleWindow(event);
      }
      RedrawIfNeeded();
      const Uint64 now = SDL_GetTicks64();
      if (now >= deadline) return;
      SDL_Delay(static_cast<Uint32>(std::min<Uint64>(deadline - now, 5)));
    }
  }

  // A script played in the window: the person's input is ignored, the
  // window still answers, and the lines come at a pace one can follow.
  void PollScript() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleWindow(event);
    RedrawIfNeeded();
    const Uint32 since = SDL_GetTicks() - _last_step_ticks;
    if (since < kScriptPaceMs) Sleep(kScriptPaceMs - since);
    _last_step_ticks = SDL_GetTicks();
    const ScriptPlayer::Step step = _player.Advance(_screen != nullptr ? *_screen : Screen());
    if (step == ScriptPlayer::Step::Finished) {
      if (_player.Keys().empty()) FinishScript(0);
      return;
    }
    const ScriptAction* action = _player.LastAction();
    if (action == nullptr) return;
    if (action->kind == ScriptActionKind::Wait) Sleep(static_cast<Uint32>(action->milliseconds));
    if (action->kind == ScriptActionKind::Move || action->kind == ScriptActionKind::Click ||
        action->kind == ScriptActionKind::RightClick) {
      WarpPointer(action->x, action->y);
    }
  }

  ScriptPlayer _player;
  bool _play_script = false;
  Date _today;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SDL_Texture* _texture = nullptr;
  const Framebuffer* _screen = nullptr;
  bool _presented = false;
  bool _must_redraw = false;
  std::uint64_t _presented_generation = 0;
  MouseDriverState _pointer{kScreenWidth / 2, kScreenHeight / 2, 0};
  mutable int _unread_press = 0;
  std::deque<int> _keys;
  Uint32 _last_step_ticks = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(std::vector<ScriptAction> actions, bool play_script,
                                        const BackendOptions& options, const Date& date) {
  auto backend = std::make_unique<SdlBackend>(std::move(actions), play_script, options, date);
  if (!backend->Open()) return nullptr;
  return backend;
}
