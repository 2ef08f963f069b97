// The window backend: the screen in an SDL2 window, scaled by a whole
// factor, played by an input source: a person at the host's mouse and
// keyboard, or a script shown at a pace one can follow.
//
// What it does:
// - draws straight into the window's own surface (no renderer, no GL): each
//   present converts and scales only the rectangles whose pixels differ
//   from what the window shows, and updates only those, at most once a
//   frame; a whole-number scale keeps the aspect, the rest is black;
// - maps the host pointer back to screen coordinates and warps it on request;
// - hands out at most one button press per poll, and reports a press
//   until the program has read it, so a quick click is never lost;
// - sleeps while the program waits: a poll that keeps finding nothing new
//   sleeps until the next event (or the next frame when a present is due),
//   and a Delay sleeps until its end or until a key or a button comes,
//   so a waiting program uses no measurable CPU and input is answered at once;
// - Alt+Enter toggles full screen; closing the window ends the program at
//   once with exit code 0.

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#if defined(GZR_HAVE_X11)
#include <unistd.h>
#endif

#include "platform/backend_internal.h"
#include "platform/framebuffer.h"
#include "platform/key_codes.h"

namespace {

constexpr Uint64 kScriptPaceMs = 30;  // between script lines, so a person can follow
constexpr Uint64 kFrameMs = 16;       // presents come at most this often
// Polls in a row that found nothing new, with nothing drawn and no delay
// between them, after which the program is taken to be waiting for input
// and the next poll sleeps until an event. A loop that blinks something
// polls once or twice between its delays and never gets there.
constexpr int kQuietPollsBeforeSleep = 4;
constexpr Uint64 kForever = ~Uint64{0};

// Where the 640 x 480 screen sits in the window: a whole-number scale,
// centred.
struct WindowLayout {
  int scale = 1;
  int left = 0;
  int top = 0;
};

// A rectangle of screen pixels, both corners inclusive.
struct ChangedRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// What an input event changed for the program.
enum class Handled { Nothing, Moved, Input, ButtonDown };
// When a wait ends: at its deadline only, or also when a key or a button comes.
enum class Wake { AtDeadline, OnInput };

class SdlWindow;

// Who plays the window: a person or a script.
class WindowInput {
 public:
  virtual ~WindowInput() = default;
  virtual InputState& State() = 0;
  // An event that is not the window's own.
  virtual Handled Take(const SDL_Event& event, const WindowLayout& layout) = 0;
  // One poll of the program: take what came, or sleep until something does.
  virtual void Poll(SdlWindow& window) = 0;
  // How a Delay of the program ends.
  virtual Wake DelayWake() const = 0;
  // Whether the host pointer follows the program's moves even when it is
  // not over the window (a script moves it; a person's pointer is theirs).
  virtual bool MovesHostPointer() const = 0;
  // The program took a key, or waited: it is busy, not idle.
  virtual void ProgramActive() {}
};

// --- A lost display -------------------------------------------------------------

#if defined(GZR_HAVE_X11)
// Xlib's own: declared here rather than through its header, whose macros
// (None, Bool, Status...) would reach every name of this file.
extern "C" {
struct _XDisplay;
using XIOErrorHandlerFunction = int (*)(_XDisplay*);
XIOErrorHandlerFunction XSetIOErrorHandler(XIOErrorHandlerFunction handler);
}

// When the connection to the X server breaks, Xlib's handler calls exit(),
// whose teardown of the window then waits on the dead connection for ever,
// spinning and deaf to SIGTERM. The program ends here instead, at once and
// without that teardown: a data file is never half-written (every write is
// a rename of a whole new file).
int DisplayLost(_XDisplay* /*display*/) {
  static constexpr char kMessage[] =
      "gzr: the connection to the display was lost (the X server ended); the program ends\n";
  const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  (void)written;
  _exit(kDisplayExitCode);
}
#endif

// Ends the program promptly should the display go away (X11 only).
void EndWhenTheDisplayGoes(std::string_view driver) {
#if defined(GZR_HAVE_X11)
  if (driver == "x11") XSetIOErrorHandler(DisplayLost);
#else
  (void)driver;
#endif
}

// --- The window ----------------------------------------------------------------

// The window's class (X11 WM_CLASS, the Wayland app id), whatever the
// executable is called: the desktop entry (dist/gzr.desktop) names it as its
// StartupWMClass, so that a task bar shows the window under the entry's icon.
constexpr const char* kWindowClass = "gzr";
constexpr std::array<const char*, 2> kWindowClassVariables = {"SDL_VIDEO_X11_WMCLASS",
                                                              "SDL_VIDEO_WAYLAND_WMCLASS"};

// Sets the variables SDL's video drivers take the window's class from while
// it lives, and takes them away again, so that the programs started later
// (lp) do not inherit them. One the user set stays as it is.
class WindowClassSetting {
 public:
  WindowClassSetting() {
    for (std::size_t i = 0; i < kWindowClassVariables.size(); ++i) {
      _set_here[i] = std::getenv(kWindowClassVariables[i]) == nullptr &&
                     setenv(kWindowClassVariables[i], kWindowClass, 0) == 0;
    }
  }
  ~WindowClassSetting() {
    for (std::size_t i = 0; i < kWindowClassVariables.size(); ++i) {
      if (_set_here[i]) unsetenv(kWindowClassVariables[i]);
    }
  }
  WindowClassSetting(const WindowClassSetting&) = delete;
  WindowClassSetting& operator=(const WindowClassSetting&) = delete;

 private:
  std::array<bool, kWindowClassVariables.size()> _set_here{};
};

class SdlWindow {
 public:
  ~SdlWindow() {
    if (_window != nullptr) SDL_DestroyWindow(_window);
    SDL_Quit();
  }

  bool Open(const WindowIcon& icon) {
    // The window's surface is written directly; a GL framebuffer behind it
    // would cost threads and tens of megabytes for a 640 x 480 picture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const WindowClassSetting window_class;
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
    EndWhenTheDisplayGoes(name);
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
    SetIcon(icon);
    if (SDL_GetWindowSurface(_window) == nullptr) {
      std::fprintf(stderr, "gzr: cannot draw in the window: %s\n", SDL_GetError());
      return false;
    }
    UpdateLayout();
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    return true;
  }

  const WindowLayout& Layout() const { return _layout; }
  const Framebuffer& CurrentScreen() const { return _screen != nullptr ? *_screen : Screen(); }
  // Whether `screen` was drawn on since the last call.
  bool DrawnSinceLastLook() {
    const std::uint64_t generation = _screen != nullptr ? _screen->generation : 0;
    const bool drawn = generation != _generation_looked_at;
    _generation_looked_at = generation;
    return drawn;
  }

  void Present(const Framebuffer& screen) {
    _screen = &screen;
    if (!_must_redraw && _shown_valid && screen.generation == _shown_generation) return;
    _present_pending = true;
    PresentIfDue();
  }

  // Presents what is pending when a frame has passed since the last
  // present, or at once when it answers a key or a button.
  void PresentIfDue() {
    if (!_present_pending || _screen == nullptr) return;
    if (!_answer_due && SDL_GetTicks64() < NextPresentTicks()) return;  // a wait wakes for it
    Render(*_screen);
  }

  // A key or a button came: what the program draws next answers it, and
  // is not held back to the next frame.
  void InputCame() { _answer_due = true; }

  // Events of the window itself, whoever plays it; true when `event` was one.
  bool HandleWindow(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        Quit();
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) Quit();
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateLayout();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          RedrawAll();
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

  // Sleeps until `deadline` (SDL ticks), presenting what is due at its
  // frame and answering the window; other events go to `input`. With
  // Wake::OnInput it returns as soon as a key or a button came (pointer
  // motion alone does not count), the events after it staying queued.
  void WaitFor(Uint64 deadline, WindowInput& input, Wake wake) {
    for (;;) {
      PresentIfDue();
      const Uint64 now = SDL_GetTicks64();
      if (now >= deadline) return;
      Uint64 until = deadline;
      if (_present_pending) until = std::min(until, std::max(NextPresentTicks(), now + 1));
      SDL_Event event;
      const bool got =
          until == kForever
              ? SDL_WaitEvent(&event) != 0
              : SDL_WaitEventTimeout(
                    &event, static_cast<int>(std::min<Uint64>(until - now, 1000 * 1000))) != 0;
      if (!got || HandleWindow(event)) continue;
      const Handled handled = input.Take(event, _layout);
      // What the input makes the program draw is shown with what it drew
      // before, at its next poll.
      if (handled == Handled::Input || handled == Handled::ButtonDown) {
        InputCame();
        if (wake == Wake::OnInput) return;
      }
    }
  }

  // Moves the host pointer to screen point (x, y); only when it is over the
  // window unless `always`, so that it is never taken from another program.
  void WarpHostPointer(int x, int y, bool always) {
    if (!always && SDL_GetMouseFocus() != _window) return;
    SDL_WarpMouseInWindow(_window, _layout.left + x * _layout.scale + _layout.scale / 2,
                          _layout.top + y * _layout.scale + _layout.scale / 2);
  }

 private:
  [[noreturn]] static void Quit() {
    // Closing the window is choosing "exit" at once.
    std::fflush(stdout);
    std::exit(0);
  }

  // The layout follows the surface drawn into, which is what the window
  // shows: its size can lag behind the window's own while full screen is
  // switched on or off.
  // The window's own icon in place of the desktop's generic one; a window
  // without it still works.
  void SetIcon(const WindowIcon& icon) {
    if (icon.size <= 0 || icon.rgba.size() != static_cast<std::size_t>(icon.size) * icon.size * 4) {
      return;
    }
    // SDL copies the pixels; the surface only borrows them meanwhile.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.size,
                                           icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
  }

  void UpdateLayout() {
    int width = kScreenWidth;
    int height = kScreenHeight;
    if (const SDL_Surface* surface = SDL_GetWindowSurface(_window); surface != nullptr) {
      width = surface->w;
      height = surface->h;
    } else {
      SDL_GetWindowSize(_window, &width, &height);
    }
    _layout_width = width;
    _layout_height = height;
    _layout.scale = std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
    _layout.left = (width - kScreenWidth * _layout.scale) / 2;
    _layout.top = (height - kScreenHeight * _layout.scale) / 2;
  }

  void RedrawAll() {
    _must_redraw = true;
    _present_pending = true;
  }

  void ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateLayout();
    RedrawAll();
  }

  Uint64 NextPresentTicks() const { return _last_present_ticks + kFrameMs; }

  // The rectangles of `screen` that differ from what the window shows: one
  // for each run of changed rows, from the first to the last changed column.
  void CollectChanges(const Framebuffer& screen, std::vector<ChangedRect>& changes) const {
    changes.clear();
    for (int y = 0; y < kScreenHeight; ++y) {
      const std::uint8_t* now = screen.pixels.data() + y * kScreenWidth;
      const std::uint8_t* shown = _shown.pixels.data() + y * kScreenWidth;
      if (std::memcmp(now, shown, kScreenWidth) == 0) continue;
      int left = 0;
      while (now[left] == shown[left]) ++left;
      int right = kScreenWidth - 1;
      while (now[right] == shown[right]) --right;
      if (!changes.empty() && changes.back().bottom == y - 1) {
        ChangedRect& run = changes.back();
        run.bottom = y;
        run.left = std::min(run.left, left);
        run.right = std::max(run.right, right);
      } else {
        changes.push_back({left, y, right, y});
      }
    }
  }

  void Render(const Framebuffer& screen) {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (surface == nullptr) return;
    if (surface->w != _layout_width || surface->h != _layout_height) {
      UpdateLayout();
      _must_redraw = true;
    }
    const bool palette_changed =
        screen.registers != _shown.registers || screen.palette_map != _shown.palette_map;
    const bool whole = _must_redraw || !_shown_valid || palette_changed;
    if (whole) {
      _changes.assign(1, {0, 0, kScreenWidth - 1, kScreenHeight - 1});
    } else {
      CollectChanges(screen, _changes);
    }
    _present_pending = false;
    _answer_due = false;
    _shown_generation = screen.generation;
    if (_changes.empty()) return;

    std::array<Uint32, 16> colours{};
    for (int entry = 0; entry < 16; ++entry) {
      const Rgb63 rgb = screen.registers[screen.palette_map[entry] & 15];
      colours[entry] = SDL_MapRGB(surface->format, static_cast<Uint8>(rgb.red * 255 / 63),
                                  static_cast<Uint8>(rgb.green * 255 / 63),
                                  static_cast<Uint8>(rgb.blue * 255 / 63));
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    _window_rects.clear();
    for (const ChangedRect& change : _changes) {
      _window_rects.push_back(WindowRectOf(change, *surface));
      DrawScaled(screen, _window_rects.back(), colours, *surface);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole) {
      SDL_UpdateWindowSurface(_window);
    } else {
      SDL_UpdateWindowSurfaceRects(_window, _window_rects.data(),
                                   static_cast<int>(_window_rects.size()));
    }
    for (const ChangedRect& change : _changes) {
      for (int y = change.top; y <= change.bottom; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth + change.left;
        std::memcpy(_shown.pixels.data() + at, screen.pixels.data() + at,
                    static_cast<std::size_t>(change.right - change.left + 1));
      }
    }
    _shown.registers = screen.registers;
    _shown.palette_map = screen.palette_map;
    _shown_valid = true;
    _must_redraw = false;
    _last_present_ticks = SDL_GetTicks64();
  }

  // The part of the window a screen rectangle covers, cut to the surface.
  SDL_Rect WindowRectOf(const ChangedRect& change, const SDL_Surface& surface) const {
    const int s = _layout.scale;
    const int left = std::clamp(_layout.left + change.left * s, 0, surface.w);
    const int top = std::clamp(_layout.top + change.top * s, 0, surface.h);
    const int right = std::clamp(_layout.left + (change.right + 1) * s, 0, surface.w);
    const int bottom = std::clamp(_layout.top + (change.bottom + 1) * s, 0, surface.h);
    return SDL_Rect{left, top, right - left, bottom - top};
  }

  // Converts and scales the screen into `target`, a rectangle of the
  // surface made by WindowRectOf.
  void DrawScaled(const Framebuffer& screen, const SDL_Rect& target,
                  const std::array<Uint32, 16>& colours, SDL_Surface& surface) const {
    if (target.w <= 0 || target.h <= 0) return;
    const int s = _layout.scale;
    const int bytes = surface.format->BytesPerPixel;
    auto* base = static_cast<Uint8*>(surface.pixels);
    for (int wy = target.y; wy < target.y + target.h; ++wy) {
      const std::uint8_t* source = screen.pixels.data() + (wy - _layout.top) / s * kScreenWidth;
      Uint8* row = base + static_cast<std::ptrdiff_t>(wy) * surface.pitch;
      if (bytes == 4) {
        auto* out = reinterpret_cast<Uint32*>(row);
        for (int wx = target.x; wx < target.x + target.w; ++wx) {
          out[wx] = colours[source[(wx - _layout.left) / s] & 15];
        }
      } else {
        for (int wx = target.x; wx < target.x + target.w; ++wx) {
          const Uint32 colour = colours[source[(wx - _layout.left) / s] & 15];
          std::memcpy(row + static_cast<std::ptrdiff_t>(wx) * bytes, &colour,
                      static_cast<std::size_t>(bytes));
        }
      }
    }
  }

  SDL_Window* _window = nullptr;
  WindowLayout _layout;
  int _layout_width = 0;  // the surface size the layout was made for
  int _layout_height = 0;
  const Framebuffer* _screen = nullptr;
  Framebuffer _shown;  // what the window shows
  bool _shown_valid = false;
  bool _must_redraw = false;
  bool _present_pending = false;
  bool _answer_due = false;
  std::uint64_t _shown_generation = 0;
  std::uint64_t _generation_looked_at = 0;
  Uint64 _last_present_ticks = 0;
  std::vector<ChangedRect> _changes;
  std::vector<SDL_Rect> _window_rects;
};

// --- A person at the window ------------------------------------------------------

class PersonInput final : public WindowInput {
 public:
  InputState& State() override { return _state; }
  Wake DelayWake() const override { return Wake::OnInput; }
  bool MovesHostPointer() const override { return false; }
  void ProgramActive() override { _quiet_polls = 0; }

  void Poll(SdlWindow& window) override {
    const bool drawn = window.DrawnSinceLastLook();
    if (TakeEvents(window) || drawn) {
      _quiet_polls = 0;
    } else if (++_quiet_polls >= kQuietPollsBeforeSleep && !_state.PressUnread()) {
      // The program has what came last; the next poll is its first look
      // at what wakes this one.
      window.WaitFor(kForever, *this, Wake::OnInput);
      _quiet_polls = 0;
      window.DrawnSinceLastLook();
    }
    window.PresentIfDue();
  }

  Handled Take(const SDL_Event& event, const WindowLayout& layout) override {
    switch (event.type) {
      case SDL_MOUSEMOTION: {
        const MouseDriverState before = _state.Pointer();
        MoveTo(event.motion.x, event.motion.y, layout);
        return before.x == _state.Pointer().x && before.y == _state.Pointer().y ? Handled::Nothing
                                                                                : Handled::Moved;
      }
      case SDL_MOUSEBUTTONDOWN:
        MoveTo(event.button.x, event.button.y, layout);
        _state.Press(ButtonBit(event.button.button));
        return Handled::ButtonDown;
      case SDL_MOUSEBUTTONUP:
        _state.Release(ButtonBit(event.button.button));
        return Handled::Input;
      case SDL_TEXTINPUT:
        return TakeText(event.text.text) ? Handled::Input : Handled::Nothing;
      case SDL_KEYDOWN:
        return TakeKey(event.key.keysym) ? Handled::Input : Handled::Nothing;
      default:
        return Handled::Nothing;
    }
  }

 private:
  // Takes every event waiting, up to and including a button press (its
  // release waits for the next poll). True when the program's input changed.
  bool TakeEvents(SdlWindow& window) {
    SDL_Event event;
    bool changed = false;
    while (SDL_PollEvent(&event) != 0) {
      if (window.HandleWindow(event)) continue;
      const Handled handled = Take(event, window.Layout());
      if (handled != Handled::Nothing) changed = true;
      if (handled == Handled::Input || handled == Handled::ButtonDown) window.InputCame();
      if (handled == Handled::ButtonDown) break;
    }
    return changed;
  }

  void MoveTo(int window_x, int window_y, const WindowLayout& layout) {
    const int x = window_x < layout.left ? 0 : (window_x - layout.left) / layout.scale;
    const int y = window_y < layout.top ? 0 : (window_y - layout.top) / layout.scale;
    _state.MoveTo(std::min(x, kScreenWidth - 1), std::min(y, kScreenHeight - 1));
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
        return kScanUp;
      case SDLK_DOWN:
        return kScanDown;
      case SDLK_LEFT:
        return kScanLeft;
      case SDLK_RIGHT:
        return kScanRight;
      case SDLK_HOME:
        return kScanHome;
      case SDLK_END:
        return kScanEnd;
      case SDLK_PAGEUP:
        return kScanPageUp;
      case SDLK_PAGEDOWN:
        return kScanPageDown;
      case SDLK_INSERT:
        return kScanInsert;
      case SDLK_DELETE:
        return kScanDelete;
      default:
        break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) return kScanF1 + static_cast<int>(key - SDLK_F1);
    return 0;
  }

  // Printable characters come as text: ASCII and Latin-1, one byte each.
  // True when a key was added.
  bool TakeText(const char* utf8) {
    std::deque<int>& keys = _state.Keys();
    const std::size_t before = keys.size();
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
        keys.push_back(static_cast<int>(code));
      }
    }
    return keys.size() != before;
  }

  // Keys that make no text: control keys and the extended keys. True when
  // a key was added.
  bool TakeKey(const SDL_Keysym& keysym) {
    std::deque<int>& keys = _state.Keys();
    const SDL_Keycode key = keysym.sym;
    if ((keysym.mod & KMOD_CTRL) != 0 && key >= SDLK_a && key <= SDLK_z) {
      keys.push_back(static_cast<int>(key - SDLK_a) + kCtrlA);
      return true;
    }
    switch (key) {
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        keys.push_back(kEnterKey);
        return true;
      case SDLK_ESCAPE:
        keys.push_back(kEscKey);
        return true;
      case SDLK_BACKSPACE:
        keys.push_back(kBackspaceKey);
        return true;
      case SDLK_TAB:
        keys.push_back(kTabKey);
        return true;
      default:
        break;
    }
    const int scan = ScanCodeOf(key);
    if (scan == 0) return false;
    keys.push_back(kExtendedKey);
    keys.push_back(scan);
    return true;
  }

  InputState _state;
  int _quiet_polls = 0;
};

// --- A script shown in the window -------------------------------------------------

// The person's input is ignored, the window still answers, and the lines
// come at a pace one can follow.
class ScriptInput final : public WindowInput {
 public:
  explicit ScriptInput(ScriptPlayer player) : _player(std::move(player)) {}

  InputState& State() override { return _player.Input(); }
  Wake DelayWake() const override { return Wake::AtDeadline; }
  bool MovesHostPointer() const override { return true; }
  Handled Take(const SDL_Event&, const WindowLayout&) override { return Handled::Nothing; }

  void Poll(SdlWindow& window) override {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) window.HandleWindow(event);
    window.WaitFor(_last_step_ticks + kScriptPaceMs, *this, Wake::AtDeadline);
    window.PresentIfDue();
    _last_step_ticks = SDL_GetTicks64();
    const ScriptPlayer::Step step = _player.Advance(window.CurrentScreen());
    if (step == ScriptPlayer::Step::Finished) {
      if (_player.Input().Keys().empty()) FinishScript(0);
      return;
    }
    const ScriptAction* action = _player.LastAction();
    if (action == nullptr) return;
    if (action->kind == ScriptActionKind::Wait) {
      window.WaitFor(SDL_GetTicks64() + static_cast<Uint64>(action->milliseconds), *this,
                     Wake::AtDeadline);
    }
    if (action->kind == ScriptActionKind::Move || action->kind == ScriptActionKind::Click ||
        action->kind == ScriptActionKind::RightClick) {
      window.WarpHostPointer(action->x, action->y, true);
    }
  }

 private:
  ScriptPlayer _player;
  Uint64 _last_step_ticks = 0;
};

// --- The backend -------------------------------------------------------------------

class SdlBackend final : public Backend {
 public:
  SdlBackend(std::unique_ptr<WindowInput> input, const Date& today)
      : _input(std::move(input)), _today(today) {}

  bool Open(const WindowIcon& icon) { return _window.Open(icon); }

  void Present(const Framebuffer& screen) override { _window.Present(screen); }
  void Poll() override { _input->Poll(_window); }
  MouseDriverState Pointer() const override { return _input->State().Pointer(); }
  MouseDriverState ReadPointer() override { return _input->State().ReadPointer(); }

  void WarpPointer(int x, int y) override {
    _input->State().MoveTo(x, y);
    _window.WarpHostPointer(x, y, _input->MovesHostPointer());
  }

  void SetPointerVisible(bool visible) override {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }

  bool KeyWaiting() const override { return !_input->State().Keys().empty(); }

  int TakeKey() override {
    _input->ProgramActive();
    return _input->State().TakeKey();
  }

  void FlushKeys() override { _input->State().Keys().clear(); }
  void DiscardPresses() override { _input->State().DiscardPresses(); }

  // A person's key or button ends the delay early, so that a blinking
  // cursor or value answers input at once; the input stays for the next poll.
  void Delay(int milliseconds) override {
    _input->ProgramActive();
    if (milliseconds <= 0) return;
    _window.WaitFor(SDL_GetTicks64() + static_cast<Uint64>(milliseconds), *_input,
                    _input->DelayWake());
  }

  Date Today() const override { return TodayOrSetting(_today); }

 private:
  SdlWindow _window;
  std::unique_ptr<WindowInput> _input;
  Date _today;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(std::vector<ScriptAction> actions, bool play_script,
                                        const BackendOptions& options, const Date& date) {
  std::unique_ptr<WindowInput> input;
  if (play_script) {
    input = std::make_unique<ScriptInput>(ScriptPlayer(std::move(actions), options.shots_dir));
  } else {
    input = std::make_unique<PersonInput>();
  }
  auto backend = std::make_unique<SdlBackend>(std::move(input), date);
  if (!backend->Open(options.window_icon)) return nullptr;
  return backend;
}
