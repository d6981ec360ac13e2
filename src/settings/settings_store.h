// Where the settings file lives, and reading and writing it without losing
// it. The file belongs beside the program; a write there that another
// program blocks for a moment (an antivirus scan, the search indexer, a sync
// client) is tried again for about two seconds, and a folder that refuses it
// for good (Program Files, a read-only folder, a protected folder) sends the
// same bytes to the user's own place (the folder Zorvik of %LOCALAPPDATA%), with a note
// that the next start tells the user once where they went and why.
//
// Which file a start reads: the one beside the program; the user's own one
// when that cannot be read or the user's own one is newer. A save beside the
// program that succeeds removes the user's own file, so an old one never wins.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvik {

// How a file could be read.
enum class FileRead {
  kNone,        // nothing to read: no file, a folder, or an empty file
  kRead,        // the bytes were read
  kUnreadable,  // a file is there but could not be opened or read, or is too large
};

// Why the folder beside the program refused the settings.
enum class SaveRefusal : uint8_t {
  kNone = 0,
  kInUse = 1,   // another program held the file for longer than the retries
  kDenied = 2,  // the folder or the file may not be written
};

// The settings file in the user's own place: the name of `besideFile` in the
// folder Zorvik of %LOCALAPPDATA%; "" when the environment names no such
// folder.
std::wstring PerUserSettingsFile(const std::wstring& besideFile);

class SettingsStore {
public:
  // How long a save keeps trying while the file is blocked.
  static constexpr DWORD kPatienceMs = 2000;
  void SetPatience(DWORD ms) { patienceMs_ = ms; }

  // Reads the whole file, sharing it with readers and writers; at most 64 MB.
  static FileRead ReadBytes(const std::wstring& path, std::vector<uint8_t>& out);
  // Writes beside the old file and replaces it only after a complete write;
  // the system's error code on failure (0 on success), with `replacing`
  // when the new file was written and only the replacement failed.
  static DWORD WriteAtomically(const std::wstring& path, const std::vector<uint8_t>& bytes,
                               bool* replacing = nullptr);

  // `beside`: the settings file beside the program ("" to store nothing);
  // `perUser`: its place in the user's folder ("" when there is none).
  SettingsStore(std::wstring beside, std::wstring perUser);

  // Whether the user's own file should be read instead of the one beside
  // the program that was read as `beside`: it exists and is newer, or the
  // one beside the program could not be read (or is not there).
  bool PerUserFileWins(FileRead beside) const;
  const std::wstring& BesideFile() const { return beside_; }
  const std::wstring& PerUserFile() const { return perUser_; }

  // What this run read from the user's own place: saves that fall back
  // there again are not told a second time.
  void SetReadFromPerUser(bool fromPerUser);
  // Never write beside the program (a file there that could not be read nor
  // kept aside); saves go to the user's own place, when there is one.
  void KeepBesideFileAsItIs();

  // Writes `bytes` beside the program, trying again while it is blocked,
  // else to the user's own place. False when the settings could be written
  // nowhere. `waitBetween` is called between tries (the window's messages
  // are handled there); none: a plain sleep.
  bool Save(const std::vector<uint8_t>& bytes, const std::function<void(DWORD ms)>& waitBetween = nullptr);

  // The file the settings are kept in now: beside the program, or the
  // user's own after a start that read it or a save that fell back there.
  // "" when this run stores none.
  const std::wstring& FileInUse() const;
  bool InPerUserPlace() const { return perUserInUse_; }

  // What an earlier save that fell back left for this start to tell: the
  // file it could not write and why. Told once: taking it removes it.
  struct Notice {
    SaveRefusal why = SaveRefusal::kNone;
    std::wstring besideFile;
    std::wstring perUserFile;
  };
  std::optional<Notice> TakeNotice();
  // The message for a notice, in the current language ("\r" breaks lines).
  static std::wstring NoticeText(const Notice& notice);

private:
  std::wstring NoticeFile() const;
  bool WriteNotice(SaveRefusal why) const;

  std::wstring beside_, perUser_;
  bool besideWritable_ = true;
  bool readFromPerUser_ = false;
  bool perUserInUse_ = false;
  DWORD patienceMs_ = kPatienceMs;
};

}  // namespace zorvik
