// Fuzz target for the message box layout and the graphics line input: a
// title, an icon number and a message (the input's three parts) are laid
// out within the box's limits; the input's bytes typed into the line editor
// give a line of at most its limit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/graphics.h"
#include "toolkit/graph_text.h"
#include "toolkit/toolkit.h"
#include "toolkit/toolkit_internal.h"

namespace {

// The input's bytes as keys, then Enter.
class BytesAsKeys : public KeySource {
 public:
  explicit BytesAsKeys(std::string_view bytes) : bytes_(bytes) {}
  bool KeyPressed() override { return true; }
  int ReadKey() override {
    if (at_ < bytes_.size()) return static_cast<unsigned char>(bytes_[at_++]);
    return '\r';
  }
  void Delay(int) override {}

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool graphics = [] {
    InitGraph();
    return true;
  }();
  (void)graphics;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parts = InputParts(text, 3);

  const MessageLayout layout = LayoutMessageBox(parts[0], parts[1], parts[2]);
  Check(layout.title.size() <= static_cast<std::size_t>(kTitleLimit));
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const bool beside_symbol = layout.has_symbol && i < static_cast<std::size_t>(kSymbolLines);
    Check(layout.lines[i].size() <=
          static_cast<std::size_t>(beside_symbol ? kSymbolLineLimit : kLineLimit));
  }
  Check(layout.width > 0 && layout.body_height >= 0);
  (void)IconNumberFromText(parts[1]);

  // The line editor, reading twice from one stream so that the template of
  // the first line serves the second.
  GraphTextDevice device;
  AssignGraphText(device);
  OpenForReading(device);
  BytesAsKeys keys(parts[2].substr(0, 4096));
  for (int i = 0; i < 2; ++i) {
    const std::string line = ReadLine(device, keys);
    Check(line.size() <= static_cast<std::size_t>(kLineCharacterLimit));
  }
  CloseText(device);
  return 0;
}
