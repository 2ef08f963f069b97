// Build-time tool: turns the installed stroke fonts (Hershey .jhf) and an
// 8 x 8 console font (PSF1, gzip-compressed) into a C++ source file with the
// tables that src/platform/font_data.h declares. The font files are read
// from the build machine; their data is never kept in the repository.
//
// Usage: gzr_font_embed OUT.cpp TRIPLEX.jhf SMALL.jhf CONSOLE.psf.gz

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kFirstChar = 32;
constexpr int kGlyphCount = 96;  // ASCII 32..127, one glyph per line
constexpr int kPenUp = -128;

struct Glyph {
  int left = 0;
  int right = 0;
  std::vector<std::array<int, 2>> points;  // {kPenUp, 0} lifts the pen
};

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    std::perror(path.c_str());
    return false;
  }
  std::string line;
  int c = 0;
  while ((c = std::fgetc(file)) != EOF) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line.push_back(static_cast<char>(c));
    }
  }
  if (!line.empty()) lines.push_back(line);
  std::fclose(file);
  return true;
}

// A .jhf glyph: 5 characters of id, 3 of vertex count, then pairs of
// characters offset from 'R'; the first pair is the left and right edge,
// " R" lifts the pen. Long glyphs may continue on following lines.
bool ReadHershey(const std::string& path, std::vector<Glyph>& glyphs) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return false;
  std::size_t index = 0;
  while (index < lines.size() && glyphs.size() < kGlyphCount) {
    std::string record = lines[index++];
    if (record.find_first_not_of(' ') == std::string::npos) continue;
    if (record.size() < 10) {
      std::fprintf(stderr, "%s: short glyph record\n", path.c_str());
      return false;
    }
    const int count = std::atoi(record.substr(5, 3).c_str());
    while (static_cast<int>((record.size() - 8) / 2) < count && index < lines.size()) {
      record += lines[index++];
    }
    if (count < 1 || static_cast<int>((record.size() - 8) / 2) < count) {
      std::fprintf(stderr, "%s: glyph %zu is truncated\n", path.c_str(), glyphs.size());
      return false;
    }
    Glyph glyph;
    glyph.left = record[8] - 'R';
    glyph.right = record[9] - 'R';
    for (int i = 1; i < count; ++i) {
      const char a = record[8 + 2 * i];
      const char b = record[9 + 2 * i];
      if (a == ' ' && b == 'R') {
        glyph.points.push_back({kPenUp, 0});
      } else {
        glyph.points.push_back({a - 'R', b - 'R'});
      }
    }
    // A glyph whose edges leave it no width (the triplex "J" of the Debian
    // file has both at -8) would be drawn under the next character: its
    // edges are put two units beyond its ink.
    if (glyph.right <= glyph.left) {
      int low = 127, high = -128;
      for (const auto& point : glyph.points) {
        if (point[0] == kPenUp) continue;
        low = std::min(low, point[0]);
        high = std::max(high, point[0]);
      }
      if (low <= high) {
        glyph.left = low - 2;
        glyph.right = high + 2;
      }
    }
    glyphs.push_back(glyph);
  }
  if (glyphs.size() != kGlyphCount) {
    std::fprintf(stderr, "%s: %zu glyphs, expected %d\n", path.c_str(), glyphs.size(), kGlyphCount);
    return false;
  }
  return true;
}

// PSF1: magic 36 04, mode, bytes per glyph; 256 (or 512) glyphs; with mode
// bit 1 a Unicode table follows (per glyph: UCS-2 values, FFFE starts a
// sequence, FFFF ends the glyph). Returns the 8 x 8 glyph of each Latin-1
// code point, all zero where the font has none.
bool ReadConsoleFont(const std::string& path, std::array<std::array<std::uint8_t, 8>, 256>& out) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) {
    std::fprintf(stderr, "%s: cannot open\n", path.c_str());
    return false;
  }
  std::vector<std::uint8_t> data;
  std::array<std::uint8_t, 4096> chunk{};
  int got = 0;
  while ((got = gzread(file, chunk.data(), chunk.size())) > 0) {
    data.insert(data.end(), chunk.begin(), chunk.begin() + got);
  }
  gzclose(file);
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04 || data[3] != 8) {
    std::fprintf(stderr, "%s: not an 8-pixel-high PSF1 font\n", path.c_str());
    return false;
  }
  const int mode = data[2];
  const std::size_t count = (mode & 1) != 0 ? 512 : 256;
  const std::size_t table = 4 + count * 8;
  if (data.size() < table) {
    std::fprintf(stderr, "%s: truncated\n", path.c_str());
    return false;
  }
  for (auto& glyph : out) glyph.fill(0);
  std::array<bool, 256> found{};
  auto take = [&](std::size_t glyph_index, unsigned code_point) {
    if (code_point < 256 && !found[code_point]) {
      found[code_point] = true;
      for (int row = 0; row < 8; ++row) out[code_point][row] = data[4 + glyph_index * 8 + row];
    }
  };
  if ((mode & 2) == 0) {
    for (std::size_t i = 0; i < 256; ++i) take(i, static_cast<unsigned>(i));
    return true;
  }
  std::size_t pos = table;
  for (std::size_t glyph_index = 0; glyph_index < count && pos + 1 < data.size(); ++glyph_index) {
    bool in_sequence = false;
    while (pos + 1 < data.size()) {
      const unsigned value = data[pos] | (data[pos + 1] << 8);
      pos += 2;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) {
        in_sequence = true;
      } else if (!in_sequence) {
        take(glyph_index, value);
      }
    }
  }
  return true;
}

// Letters of the small font drawn anew for the sizes the screens give it,
// four to six pixels to the height of "x": there the design's single-storey
// "a" fills in to an "o", the end of the "e" closes its eye, "c" and "s"
// close to "o" and "8", the tail of the "9" makes an "8" of it, the "#" leans
// down into the next line and the "w" reaches into the next letter. These
// keep the design's edges, so every text keeps its width.
struct Redrawn {
  char c;
  std::vector<std::array<int, 2>> points;  // {kPenUp, 0} lifts the pen
};

const Redrawn kSmallRedrawn[] = {
    // A two-storey "a": a hook over the stem, and a bowl at the bottom left.
    {'a',
     {{-5, -4},
      {-3, -5},
      {3, -5},
      {5, -3},
      {5, 9},
      {kPenUp, 0},
      {5, 1},
      {-3, 1},
      {-5, 2},
      {-6, 4},
      {-6, 7},
      {-4, 9},
      {2, 9},
      {5, 7}}},
    // The bar and the bowl as before; the tail stops short of the bar.
    {'e',
     {{-6, 1},
      {6, 1},
      {6, -1},
      {5, -3},
      {4, -4},
      {2, -5},
      {-1, -5},
      {-3, -4},
      {-5, -2},
      {-6, 1},
      {-6, 6},
      {-4, 9},
      {5, 9}}},
    // The ends of "c" and "s" turned in, so that their open sides show.
    {'c', {{5, -4}, {3, -5}, {-1, -5}, {-3, -4}, {-5, -2}, {-6, 1}, {-6, 6}, {-4, 9}, {5, 9}}},
    {'s',
     {{5, -4},
      {2, -5},
      {-1, -5},
      {-4, -4},
      {-5, -2},
      {-4, 0},
      {-2, 1},
      {3, 2},
      {5, 3},
      {6, 5},
      {6, 7},
      {4, 9},
      {-5, 9}}},
    // A straight stem under the bowl of the "9", so that its tail does not
    // curl up into a second bowl.
    {'9',
     {{6, -5},
      {5, -2},
      {3, 0},
      {0, 1},
      {-1, 1},
      {-4, 0},
      {-6, -2},
      {-7, -5},
      {-7, -6},
      {-6, -9},
      {-4, -11},
      {-1, -12},
      {0, -12},
      {3, -11},
      {5, -9},
      {6, -5},
      {6, 6},
      {4, 9},
      {-5, 9}}},
    // Upright and standing on the baseline.
    {'#',
     {{-3, -11},
      {-3, 9},
      {kPenUp, 0},
      {4, -11},
      {4, 9},
      {kPenUp, 0},
      {-7, -4},
      {8, -4},
      {kPenUp, 0},
      {-7, 3},
      {8, 3}}},
    // Narrower by a unit on each side, clear of the next letter.
    {'w',
     {{-7, -5},
      {-4, 9},
      {kPenUp, 0},
      {0, -5},
      {-4, 9},
      {kPenUp, 0},
      {0, -5},
      {4, 9},
      {kPenUp, 0},
      {7, -5},
      {4, 9}}},
};

void RedrawSmallGlyphs(std::vector<Glyph>& glyphs) {
  for (const Redrawn& redrawn : kSmallRedrawn) {
    glyphs[static_cast<std::size_t>(redrawn.c - kFirstChar)].points = redrawn.points;
  }
}

void WriteStrokeFont(std::FILE* out, const char* name, const std::vector<Glyph>& glyphs) {
  int top = 0;
  int bottom = 0;
  for (const Glyph& glyph : glyphs) {
    for (const auto& point : glyph.points) {
      if (point[0] == kPenUp) continue;
      top = std::min(top, point[1]);
      bottom = std::max(bottom, point[1]);
    }
  }
  std::fprintf(out, "static const StrokePoint k%sPoints[] = {\n", name);
  std::size_t total = 0;
  for (const Glyph& glyph : glyphs) {
    std::fprintf(out, " ");
    for (const auto& point : glyph.points) std::fprintf(out, " {%d, %d},", point[0], point[1]);
    std::fprintf(out, "\n");
    total += glyph.points.size();
  }
  if (total == 0) std::fprintf(out, "  {0, 0},\n");
  std::fprintf(out, "};\n\nstatic const StrokeGlyph k%sGlyphs[] = {\n", name);
  std::size_t first = 0;
  for (const Glyph& glyph : glyphs) {
    std::fprintf(out, "  {%d, %d, %zu, %zu},\n", glyph.left, glyph.right, first,
                 glyph.points.size());
    first += glyph.points.size();
  }
  std::fprintf(
      out, "};\n\nconst StrokeFontData k%sFontData = {k%sGlyphs, %d, %d, k%sPoints, %d, %d};\n\n",
      name, name, kGlyphCount, kFirstChar, name, top, bottom);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s OUT.cpp TRIPLEX.jhf SMALL.jhf CONSOLE.psf.gz\n", argv[0]);
    return 2;
  }
  std::vector<Glyph> triplex;
  std::vector<Glyph> small;
  std::array<std::array<std::uint8_t, 8>, 256> bitmap{};
  if (!ReadHershey(argv[2], triplex) || !ReadHershey(argv[3], small) ||
      !ReadConsoleFont(argv[4], bitmap)) {
    return 1;
  }
  RedrawSmallGlyphs(small);
  const std::string out_path = argv[1];
  const std::string temp_path = out_path + ".tmp";
  std::FILE* out = std::fopen(temp_path.c_str(), "wb");
  if (out == nullptr) {
    std::perror(temp_path.c_str());
    return 1;
  }
  std::fprintf(out, "// Generated at build time by gzr_font_embed from the installed fonts.\n");
  std::fprintf(out, "#include \"platform/font_data.h\"\n\n");
  WriteStrokeFont(out, "Triplex", triplex);
  WriteStrokeFont(out, "Small", small);
  std::fprintf(out, "const std::uint8_t kBitmapFont8x8[256][8] = {\n");
  for (const auto& glyph : bitmap) {
    std::fprintf(out, " ");
    for (std::uint8_t row : glyph) std::fprintf(out, " 0x%02x,", row);
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "};\n");
  const bool ok = std::fclose(out) == 0;
  if (!ok || std::rename(temp_path.c_str(), out_path.c_str()) != 0) {
    std::perror(out_path.c_str());
    std::remove(temp_path.c_str());
    return 1;
  }
  return 0;
}
