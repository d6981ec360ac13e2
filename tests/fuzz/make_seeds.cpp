// Writes the fuzz targets' seed inputs, kept in tests/fuzz/seeds/<target>/:
//
//   build/native/zorvik_fuzz_seeds tests/fuzz/seeds
//
// Settings files come from the program's own WriteSettings (the base layout,
// and the extension with each of its records alone and all together), copy
// formats hold every piece the format engine knows, and version blocks are
// the fixture program's real one and built ones that lie about their
// lengths. Run again after a change of the settings layout; the files are
// written anew (a seed no longer made here is left to be removed by hand).
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../shared/version_block_builder.h"
#include "commands/command_table.h"
#include "custom/format_pieces.h"
#include "format/format_engine.h"
#include "settings/settings_file.h"

using namespace zorvik;
using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

namespace {

fs::path g_root;
int g_written = 0;

void Write(const char* target, const char* name, const Bytes& bytes) {
  const fs::path dir = g_root / target;
  fs::create_directories(dir);
  std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", (dir / name).string().c_str());
    std::exit(1);
  }
  ++g_written;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// ---------------------------------------------------------------------------
// settings_fuzz: whole files.
// ---------------------------------------------------------------------------
void SettingsSeeds() {
  const char* t = "settings_fuzz";
  const SettingsData defaults;
  Write(t, "defaults.bin", WriteSettings(defaults));

  // Every section of the base layout away from its default.
  SettingsData base;
  base.bounds = {10, 20, 410, 320};
  base.zoomIndex = 2;
  base.captureMode = kCaptureFixed;
  base.fixedPointX = -5;
  base.hiddenMenuItems.resize(base.hiddenMenuItems.size() / 2);
  base.toolBar.resize(base.toolBar.size() / 2);
  base.copyFormats = {{static_cast<uint16_t>(MenuIdOfCopySlot(1)), "R%d G%d B%d"},
                      {static_cast<uint16_t>(MenuIdOfCopySlot(25)), "クラス %s"}};
  base.styleViewer = {{100, 100, 500, 400}, 60, kStyleClassButton | kStyleClassEdit};
  base.apiTest = {{50, 60, 650, 560}, 3, 80};
  base.apiList = "GetWindowTextW\r\nSetWindowPos\r\n";
  base.flipMode = 5;
  base.font = {"ＭＳ ゴシック", 9, 140};
  Write(t, "base-changed.bin", WriteSettings(base));
  // The same file ending after the toolbar: the later sections keep their defaults.
  const Bytes changed = WriteSettings(base);
  const size_t toolbarEnd = kSettingsPrefixSize + 4 + 2 * (base.hiddenMenuItems.size() + base.toolBar.size());
  Write(t, "cut-after-toolbar.bin", Bytes(changed.begin(), changed.begin() + static_cast<std::ptrdiff_t>(toolbarEnd)));

  // The extension's records, each alone, and all of them.
  struct Record {
    const char* name;
    void (*set)(SettingsData&);
  };
  const Record records[] = {
      {"ext-colour-lines.bin", [](SettingsData& s) { s.extraColourLines = kColorLineOkLch | kColorLineP3; }},
      {"ext-copy-formats.bin",
       [](SettingsData& s) {
         s.copyFormats = {{static_cast<uint16_t>(MenuIdOfCopySlot(kSectionCopySlotCount)), "oklch(%s %s %s)"},
                          {static_cast<uint16_t>(MenuIdOfCopySlot(kCopySlotCount - 1)), "(%s, %s)"}};
       }},
      {"ext-sample-vision.bin", [](SettingsData& s) { s.sampleSize = 5, s.visionType = 2; }},
      {"ext-info-lines.bin", [](SettingsData& s) { s.extraInfoLines = kInfoLineAccName | kInfoLineLogical; }},
      {"ext-language.bin", [](SettingsData& s) { s.language = 1; }},
      {"ext-dpi.bin", [](SettingsData& s) { s.boundsDpi = 144, s.styleViewerDpi = 120, s.apiTestDpi = 0; }},
  };
  SettingsData all = base;
  for (const Record& r : records) {
    SettingsData one;
    r.set(one);
    Write(t, r.name, WriteSettings(one));
    r.set(all);
  }
  all.copyFormats.insert(all.copyFormats.begin(), base.copyFormats.begin(), base.copyFormats.end());
  Bytes everything = WriteSettings(all);
  Write(t, "ext-all.bin", everything);
  // A field of a later version after the DPI record, inside the length.
  everything.insert(everything.end(), {0x34, 0x12});
  const size_t lengthAt = changed.size() + 4;
  const uint32_t length = static_cast<uint32_t>(everything.size() - lengthAt - 4);
  for (int i = 0; i < 4; ++i) everything[lengthAt + i] = static_cast<uint8_t>(length >> (8 * i));
  Write(t, "ext-later-field.bin", everything);
}

// ---------------------------------------------------------------------------
// format_fuzz: byte 0 bit 0 clear, a unit per byte; set, UTF-16 pairs. Byte 1
// also picks the copy format page's panel.
// ---------------------------------------------------------------------------
Bytes Format(uint8_t flags, const std::u16string& format, const char* panel = nullptr) {
  std::u16string text = format;
  if (panel) {
    // A first character whose low byte picks the panel: a letter, so that
    // it is plain text in the format.
    size_t index = 0;
    while (index < CopyPanelCount() && std::string(CopyPanels()[index].name) != panel) ++index;
    size_t pick = index;
    while (pick < 256 && !std::isalpha(static_cast<int>(pick))) pick += CopyPanelCount();
    text.insert(text.begin(), static_cast<char16_t>(pick));
  }
  Bytes b{flags};
  for (char16_t c : text) {
    b.push_back(static_cast<uint8_t>(c));
    if (flags & 1) b.push_back(static_cast<uint8_t>(c >> 8));
  }
  return b;
}

void FormatSeeds() {
  const char* t = "format_fuzz";
  Write(t, "every-type.bin", Format(0, u"%d %u %x %s %e %f %g %n %m %p %D %U %X %S"));
  Write(t, "index-width-precision.bin", Format(0, u"%1:-8.3d|%*.*x|%0:s|%.2s|%-*d|%3:10u|%.*s"));
  Write(t, "percent-and-ends.bin", Format(0, u"100%% %5% 50%"));
  Write(t, "malformed.bin", Format(0, u"%5y %:d %-.q %1*"));
  Write(t, "wide-text.bin", Format(1, u"色 %.1s 😀 %-6s|%5.2s"));
  Write(t, "panel-rgb.bin", Format(2, u"R\x01 G\x01 B\x01!", "ColorRGB"));
  Write(t, "panel-length.bin", Format(2, u"w=\x01 h=\x01 (\x01, \x01)", "PosUser"));
  Write(t, "panel-exe.bin", Format(1, DefaultCopyFormat(36), "WinInfoExeName"));
  Write(t, "default-rgb.bin", Format(1, DefaultCopyFormat(1), "ColorRGB"));
}

// ---------------------------------------------------------------------------
// Small text parsers.
// ---------------------------------------------------------------------------
void FrameworkSeeds() {
  const char* t = "framework_fuzz";
  // The flags byte (bit 0 TApplication, bit 1 English), then the class, the
  // top-level class, the executable and the modules, one a line.
  const auto facts = [](uint8_t flags, const std::string& lines) {
    Bytes b{flags};
    b.insert(b.end(), lines.begin(), lines.end());
    return b;
  };
  Write(t, "webview2.bin", facts(2, "Chrome_WidgetWin_0\nHostWindow\nhost.exe\nkernel32.dll\nEmbeddedBrowserWebView.dll"));
  Write(t, "electron.bin", facts(0, "Chrome_RenderWidgetHostHWND\nChrome_WidgetWin_1\nCode.exe\nffmpeg.dll"));
  Write(t, "wpf.bin", facts(0, "HwndWrapper[App;;1234]\nHwndWrapper[App;;1234]\napp.exe"));
  Write(t, "qt.bin", facts(2, "QWidget\nQt6QWindowIcon\na.exe"));
  Write(t, "vcl.bin", facts(1, "TButton\nTForm1\napp.exe"));
  Write(t, "console.bin", facts(0, "ConsoleWindowClass\nConsoleWindowClass\nconhost.exe"));
  Write(t, "win32.bin", facts(2, "Button\n#32770\nnotepad.exe\nuser32.dll\ncomctl32.dll"));
}

void ApiListSeeds() {
  const char* t = "api_list_fuzz";
  Write(t, "stored.bin", Text("GetWindowTextW\r\nSetWindowPos\r\nSendMessageW\r\n"));
  Write(t, "line-ends.bin", Text("a\nb\rc\r\n\r\n\nd\r"));
  Write(t, "empty-lines.bin", Text("\r\n\r\n\n\rX"));
}

void DollarSeeds() {
  const char* t = "dollar_fuzz";
  Write(t, "escapes.bin", Text(std::string("\x00", 1) + "$65E5$672C $0041$$0024 $65e5b $65G5 $12 $"));
  // As UTF-16 units: a kanji, a full-width sign escaped, a surrogate pair escaped.
  Bytes wide{1};
  for (char16_t c : std::u16string(u"価格 $FF04 $d800$DC00 $")) {
    wide.push_back(static_cast<uint8_t>(c));
    wide.push_back(static_cast<uint8_t>(c >> 8));
  }
  Write(t, "wide.bin", wide);
}

void Utf8Seeds() {
  const char* t = "utf8_fuzz";
  Write(t, "japanese.bin", Text("ｽｸﾘｰﾝ 拡大 6倍 コピー形式"));
  Write(t, "astral.bin", Text("a\xF0\x9F\x98\x80" "b\xF4\x8F\xBF\xBF"));
  Write(t, "malformed.bin",
        Text("\xC0\xAF \xE0\x80\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xE6\x8B \x80 \xFF \xF8\x88\x80\x80\x80 \xC2"));
}

// ---------------------------------------------------------------------------
// version_fuzz: version blocks.
// ---------------------------------------------------------------------------
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void VersionSeeds() {
  using namespace zorvik::testing;
  const char* t = "version_fuzz";
  const Bytes real = ReadFile(ZORVIK_FIXTURES "/version_window_block.bin");
  if (real.empty()) {
    std::fprintf(stderr, "cannot read the fixture's version block\n");
    std::exit(1);
  }
  Write(t, "real.bin", real);

  VersionNode root = BinaryNode(u"VS_VERSION_INFO", FixedFileInfo(0x10002, 0x30004));
  Write(t, "fixed-only.bin", VersionBlockOf(root));

  const auto table = [](std::u16string key, std::u16string version) {
    return ParentNode(std::move(key), {TextNode(u"FileVersion", version), TextNode(u"ProductName", u"Zorvik"),
                                       TextNode(u"Comments", u""), TextNode(u"CompanyName", u"日本語の会社")});
  };
  root.children = {
      ParentNode(u"StringFileInfo", {table(u"041103a4", u"1.2.3.4"), table(u"040904b0", u"1.2.3.4 (en)")}),
      ParentNode(u"VarFileInfo", {BinaryNode(u"Translation", Translations({{0x0411, 932}, {0x0409, 1200}}))}),
  };
  Write(t, "two-translations.bin", VersionBlockOf(root));

  // Lengths that lie: the root longer than the block, a text longer than
  // its node, a node of length 0 among the strings, a translation list that
  // runs past its node.
  VersionNode lying = root;
  lying.length = 0xFFFF;
  lying.children[0].children[0].children[0].valueLength = 0x7FFF;
  lying.children[0].children[1].children[1].length = 0;
  lying.children[1].children[0].valueLength = 0x400;
  Write(t, "lying-lengths.bin", VersionBlockOf(lying));
  // The real block cut inside its strings.
  Write(t, "real-cut.bin", Bytes(real.begin(), real.begin() + static_cast<std::ptrdiff_t>(real.size() / 2)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SEED-FOLDER (tests/fuzz/seeds)\n", argv[0]);
    return 2;
  }
  g_root = argv[1];
  SettingsSeeds();
  FormatSeeds();
  FrameworkSeeds();
  ApiListSeeds();
  DollarSeeds();
  Utf8Seeds();
  VersionSeeds();
  std::printf("%d seeds written under %s\n", g_written, g_root.string().c_str());
  return 0;
}
