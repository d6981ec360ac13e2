/*
 * Converts between UTF-8 and UTF-16, replacing each malformed byte or lone surrogate with U+FFFD
 * instead of failing, and strips accelerator ampersands from captions.
 */
#include "platform/text.h"

#include <cstdint>

namespace zorvik {

std::u16string FromUtf8(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    const uint8_t c = static_cast<uint8_t>(s[i]);
    uint32_t cp;
    int extra;
    // A stray continuation byte or a lead byte from 0xF8 up becomes one U+FFFD.
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else { out += u'\uFFFD'; ++i; continue; }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= n) { ok = false; break; }
      const uint8_t cc = static_cast<uint8_t>(s[i + k]);
      if ((cc & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    static const uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values past U+10FFFF and encoded
    // surrogates. Only one byte is skipped, so E2 82 41 gives two U+FFFD and then A.
    if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out += u'\uFFFD';
      ++i;
      continue;
    }
    i += static_cast<size_t>(extra) + 1;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      // Example: U+1F600 becomes D83D DE00.
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    uint32_t cp = s[i];
    // Only a high surrogate followed by a low one combines; D83D DE00 gives 0x1F600, written as F0
    // 9F 98 80.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      // A lone surrogate becomes U+FFFD, written as EF BF BD.
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string CaptionWithoutAccelerator(std::string_view caption, AcceleratorMark mark) {
  std::string out;
  out.reserve(caption.size());
  // For controls a kept ampersand stays doubled, since a control reads a single one as a marker.
  const char* literal = mark == AcceleratorMark::kRemovedForControls ? "&&" : "&";
  for (size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    // "(&X)" with one ASCII character X: the whole marker.
    if (mark != AcceleratorMark::kLetterKept && c == '(' && i + 3 < caption.size() && caption[i + 1] == '&' &&
        caption[i + 2] != '&' && static_cast<unsigned char>(caption[i + 2]) < 0x80 && caption[i + 3] == ')') {
      // Example: "Open(&O)" becomes "Open"; a non-ASCII letter after the ampersand is not taken as
      // a marker.
      i += 3;
      continue;
    }
    // A single ampersand is dropped and the letter after it kept; a trailing one is dropped too.
    if (c == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += literal;
        ++i;
      }
      continue;
    }
    out += c;
  }
  return out;
}

}  // namespace zorvik
