// Writes the pixels of a PNG file as a binary PPM (P6, 8-bit RGB), so that
// shots are compared by what they show rather than by how the encoder
// packed them.  Usage: png_pixels IN.png OUT.ppm

#include <png.h>

#include <cstdio>
#include <vector>

namespace {

struct File {
  std::FILE* handle;
  explicit File(std::FILE* f) : handle(f) {}
  ~File() {
    if (handle != nullptr) std::fclose(handle);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: png_pixels IN.png OUT.ppm\n");
    return 1;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, argv[1]) == 0) {
    std::fprintf(stderr, "png_pixels: %s: %s\n", argv[1], image.message);
    return 2;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "png_pixels: %s: %s\n", argv[1], image.message);
    png_image_free(&image);
    return 2;
  }
  File out(std::fopen(argv[2], "wb"));
  if (out.handle == nullptr) {
    std::perror(argv[2]);
    return 2;
  }
  std::fprintf(out.handle, "P6\n%u %u\n255\n", image.width, image.height);
  if (std::fwrite(pixels.data(), 1, pixels.size(), out.handle) != pixels.size() ||
      std::fflush(out.handle) != 0) {
    std::perror(argv[2]);
    return 2;
  }
  return 0;
}
