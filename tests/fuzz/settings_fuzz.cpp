// libFuzzer target for the settings reader: any input must read without a
// fault, and whatever was read must survive writing and reading again. The
// extension after the font is reached directly as well: the input is also
// read behind a complete file of defaults, as it stands, as the fields of an
// extension with a sound tag and length, and as the fields after an empty
// colour-line word and record list (where the sample size and the
// simulation type stand, then the later lines' word, the language byte and
// the DPI record).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "commands/command_table.h"
#include "commands/menu_table.h"
#include "settings/settings_file.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "settings_fuzz: %s\n", what);
  std::abort();
}

void Check(const uint8_t* data, size_t size) {
  using namespace zorvik;
  const SettingsReadResult first = ReadSettings(data, size);
  if (!first.accepted) {
    static const SettingsData kDefaults;
    if (first.sections != 0 || first.data != kDefaults) Fail("rejected file left values behind");
    return;
  }
  if ((first.sections & kSectionPrefix) == 0) Fail("accepted without the prefix");
  // Each id once: the lists can never outgrow the tables (a toolbar of
  // thousands of buttons would take ages to build).
  const auto once = [](std::vector<uint16_t> ids, size_t limit) {
    std::sort(ids.begin(), ids.end());
    return ids.size() <= limit && std::adjacent_find(ids.begin(), ids.end()) == ids.end();
  };
  if (!once(first.data.toolBar, CommandCount())) Fail("toolbar ids repeated or too many");
  if (!once(first.data.hiddenMenuItems, MenuItemCount())) Fail("hidden menu ids repeated or too many");

  if ((first.data.extraColourLines & ~kExtraColourLinesAll) != 0) Fail("unknown colour-line bits kept");
  const uint8_t side = first.data.sampleSize;
  if (side != 1 && side != 3 && side != 5 && side != 9) Fail("a sample side that is no sample size");
  if (first.data.visionType > 4) Fail("an unknown simulation type");
  if ((first.data.extraInfoLines & ~kExtraInfoLinesAll) != 0) Fail("unknown inspection-line bits kept");
  if (first.data.language > 1) Fail("an unknown language");
  for (const uint16_t dpi : {first.data.boundsDpi, first.data.styleViewerDpi, first.data.apiTestDpi})
    if (dpi != 0 && (dpi < 48 || dpi > 960)) Fail("a DPI that is no DPI kept");

  // What a write keeps: DPIs that are all 96 or not recorded write no DPI
  // record (a file saved at 96 dpi keeps its bytes), so they come back as
  // not recorded.
  SettingsData kept = first.data;
  const bool dpiRecord = [&] {
    for (const uint16_t dpi : {kept.boundsDpi, kept.styleViewerDpi, kept.apiTestDpi})
      if (dpi != 0 && dpi != 96) return true;
    return false;
  }();
  if (!dpiRecord) kept.boundsDpi = kept.styleViewerDpi = kept.apiTestDpi = 0;

  // The extension's values, and the file without them: the bytes up to and
  // including the font must not depend on the extension, which is written
  // only when it holds something.
  SettingsData base = kept;
  base.extraColourLines = 0;
  base.sampleSize = kDefaultSampleSize;
  base.visionType = kDefaultVisionType;
  base.extraInfoLines = 0;
  base.language = 0;
  base.boundsDpi = base.styleViewerDpi = base.apiTestDpi = 0;
  base.copyFormats.clear();
  for (const StoredCopyFormat& f : kept.copyFormats)
    if (CopySlotOfMenuId(f.menuId) < kSectionCopySlotCount) base.copyFormats.push_back(f);
  const bool extension = base != kept;

  const std::vector<uint8_t> bytes = WriteSettings(first.data);
  if (WriteSettings(kept) != bytes) Fail("DPIs of 96 alone changed the bytes");
  const std::vector<uint8_t> baseBytes = WriteSettings(base);
  if (bytes.size() < baseBytes.size() || !std::equal(baseBytes.begin(), baseBytes.end(), bytes.begin()))
    Fail("the extension changed the bytes before it");
  if ((bytes.size() > baseBytes.size()) != extension) Fail("extension written without values, or missing");

  const SettingsReadResult second = ReadSettings(bytes.data(), bytes.size());
  const uint32_t whole = kAllSettingsSections | (extension ? kSectionExtension : 0u);
  if (!second.accepted || second.sections != whole) Fail("written file not read whole");
  if (second.data != kept) Fail("values changed by writing and reading again");
  if (WriteSettings(second.data) != bytes) Fail("second write differs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Check(data, size);
  // The same bytes behind a valid magic, so that the search does not have to
  // find the magic first to reach the rest of the reader.
  static const uint8_t kMagic[6] = {'Z', 'R', 'V', 'K', 1, 2};
  if (size >= sizeof kMagic && std::memcmp(data, kMagic, sizeof kMagic) != 0) {
    std::vector<uint8_t> patched(data, data + size);
    std::memcpy(patched.data(), kMagic, sizeof kMagic);
    Check(patched.data(), patched.size());
  }
  // Behind a complete file: as the extension itself, and as its fields.
  static const std::vector<uint8_t> kBase = zorvik::WriteSettings(zorvik::SettingsData{});
  std::vector<uint8_t> after(kBase);
  after.insert(after.end(), data, data + size);
  Check(after.data(), after.size());
  const auto extension = [&](const std::vector<uint8_t>& fields) {
    const size_t n = fields.size();
    const uint8_t head[8] = {'Z', 'R', 'V', 'E', static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8),
                             static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 24)};
    after.resize(kBase.size());
    after.insert(after.end(), head, head + sizeof head);
    after.insert(after.end(), fields.begin(), fields.end());
    Check(after.data(), after.size());
  };
  std::vector<uint8_t> fields(data, data + size);
  extension(fields);
  fields.insert(fields.begin(), 4, 0);  // no colour lines, no records
  extension(fields);
  return 0;
}
