// Reads what a real window shows and compares it with a PNG, exactly, pixel
// for pixel; used by real_window_test.sh.
//
//   window_pixels shot WINDOW EXPECTED.png [OUT.png]
//       the window's contents (its whole inside) against EXPECTED.png, both
//       as 8-bit RGB; OUT.png keeps what the window showed
//   window_pixels icon WINDOW EXPECTED.png
//       the window's icon (_NET_WM_ICON, its first picture) against
//       EXPECTED.png as 8-bit RGBA
//
// Each pixel value of the window is turned into a colour by the X server
// itself (XQueryColors on the window's colour map), so every visual, the
// DirectColor of Xvfb's 24-bit screen included, reads as it shows.
// Exit codes: 0 the same, 1 different (the first differing pixel and the
// count on standard output), 2 an error (no display, no window, no file).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  int channels = 3;  // 3: RGB, 4: RGBA
  std::vector<std::uint8_t> bytes;
};

int Fail(const std::string& message) {
  std::fprintf(stderr, "window_pixels: %s\n", message.c_str());
  return 2;
}

bool ReadPng(const char* path, int channels, Picture& picture, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path) == 0) {
    error = std::string(path) + ": " + image.message;
    return false;
  }
  image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.channels = channels;
  picture.bytes.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.bytes.data(), 0, nullptr) == 0) {
    error = std::string(path) + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

bool WritePng(const char* path, const Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = picture.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path, 0, picture.bytes.data(), 0, nullptr) != 0;
}

// 0 when the pictures are the same, else 1 with where they first differ.
int Compare(const Picture& shown, const Picture& expected, std::string_view what) {
  if (shown.width != expected.width || shown.height != expected.height) {
    std::printf("%.*s: %d x %d, expected %d x %d\n", static_cast<int>(what.size()), what.data(),
                shown.width, shown.height, expected.width, expected.height);
    return 1;
  }
  long differing = 0;
  int first_x = -1, first_y = -1;
  const int channels = shown.channels;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * shown.width + x) * channels;
      bool same = true;
      for (int c = 0; c < channels; ++c)
        same = same && shown.bytes[at + c] == expected.bytes[at + c];
      if (same) continue;
      if (differing++ == 0) first_x = x, first_y = y;
    }
  }
  if (differing == 0) return 0;
  const std::size_t at = (static_cast<std::size_t>(first_y) * shown.width + first_x) * channels;
  std::string shown_colour, expected_colour;
  for (int c = 0; c < channels; ++c) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02x", shown.bytes[at + c]);
    shown_colour += hex;
    std::snprintf(hex, sizeof hex, "%02x", expected.bytes[at + c]);
    expected_colour += hex;
  }
  std::printf("%.*s: %ld pixels differ; the first at (%d, %d): %s, expected %s\n",
              static_cast<int>(what.size()), what.data(), differing, first_x, first_y,
              shown_colour.c_str(), expected_colour.c_str());
  return 1;
}

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

// The window's inside as 8-bit RGB, each pixel value as the server's colour
// map turns it into a colour.
bool ReadWindow(Display* display, Window window, Picture& picture, std::string& error) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) {
    error = "no window " + std::to_string(window);
    return false;
  }
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) {
    error = "the window's pixels could not be read";
    return false;
  }
  picture.width = attributes.width;
  picture.height = attributes.height;
  picture.channels = 3;
  picture.bytes.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
  std::map<unsigned long, std::array<std::uint8_t, 3>> colours;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const unsigned long value = XGetPixel(image, x, y);
      auto found = colours.find(value);
      if (found == colours.end()) {
        XColor colour{};
        colour.pixel = value;
        XQueryColor(display, attributes.colormap, &colour);
        found =
            colours
                .emplace(value,
                         std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(colour.red >> 8),
                                                     static_cast<std::uint8_t>(colour.green >> 8),
                                                     static_cast<std::uint8_t>(colour.blue >> 8)})
                .first;
      }
      const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 3;
      for (int c = 0; c < 3; ++c) picture.bytes[at + c] = found->second[c];
    }
  }
  XDestroyImage(image);
  return true;
}

// The first picture of the window's _NET_WM_ICON (width, height, then
// ARGB pixels, one CARDINAL each) as 8-bit RGBA.
bool ReadIcon(Display* display, Window window, Picture& picture, std::string& error) {
  const Atom icon_atom = XInternAtom(display, "_NET_WM_ICON", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, icon_atom, 0, 1 << 22, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) != Success ||
      data == nullptr || format != 32 || count < 2) {
    if (data != nullptr) XFree(data);
    error = "the window has no icon of its own (_NET_WM_ICON)";
    return false;
  }
  // Xlib hands 32-bit properties out as longs.
  const auto* values = reinterpret_cast<const unsigned long*>(data);
  const unsigned long width = values[0], height = values[1];
  if (width == 0 || height == 0 || width > 1024 || height > 1024 || count < 2 + width * height) {
    XFree(data);
    error = "the window's icon property is malformed";
    return false;
  }
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.channels = 4;
  picture.bytes.resize(width * height * 4);
  for (unsigned long i = 0; i < width * height; ++i) {
    const unsigned long argb = values[2 + i];
    picture.bytes[i * 4 + 0] = static_cast<std::uint8_t>(argb >> 16);
    picture.bytes[i * 4 + 1] = static_cast<std::uint8_t>(argb >> 8);
    picture.bytes[i * 4 + 2] = static_cast<std::uint8_t>(argb);
    picture.bytes[i * 4 + 3] = static_cast<std::uint8_t>(argb >> 24);
  }
  XFree(data);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (!((mode == "shot" && (argc == 4 || argc == 5)) || (mode == "icon" && argc == 4))) {
    std::fprintf(stderr,
                 "usage: window_pixels shot WINDOW EXPECTED.png [OUT.png]\n"
                 "       window_pixels icon WINDOW EXPECTED.png\n");
    return 2;
  }
  char* end = nullptr;
  const Window window = std::strtoul(argv[2], &end, 0);
  if (end == argv[2] || *end != '\0') return Fail(std::string("bad window id ") + argv[2]);
  const DisplayHandle display(XOpenDisplay(nullptr));
  if (display == nullptr) return Fail("cannot open the display");

  std::string error;
  Picture shown, expected;
  const int channels = mode == "icon" ? 4 : 3;
  if (!ReadPng(argv[3], channels, expected, error)) return Fail(error);
  const bool read = mode == "icon" ? ReadIcon(display.get(), window, shown, error)
                                   : ReadWindow(display.get(), window, shown, error);
  if (!read) return Fail(error);
  if (argc == 5 && !WritePng(argv[4], shown)) return Fail(std::string("cannot write ") + argv[4]);
  return Compare(shown, expected, mode == "icon" ? "icon" : argv[3]);
}
