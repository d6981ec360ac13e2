// The API catalogue run against known windows of this process: a top-level
// window, an edit, a list box, a combo box, a trackbar, a layered window,
// windows whose threads stop answering, and controls of another thread that
// the messages of other classes would change.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "apitest/api_lists.h"
#include "apitest/api_value.h"
#include "inspection/window_info.h"
#include "platform/optional_functions.h"
#include "send_watch.h"
#include "ui_thread.h"
#include "win_support.h"

namespace zorvik {
namespace {

// kTitle mixes Japanese and ASCII, so the window-text rows are checked with non-ASCII text. It is
// 4 + 1 + 5 = 10 characters long, and wcslen(kTitle) supplies the expected lengths in
// TextsAndDescriptionsOfWindows.
const wchar_t* const kTitle = L"既知の窓 known";
// The three kNot* strings are the exact row values expected when an entry of one control class
// runs on a window of another class, in place of a sent message; the tests compare them verbatim.
const wchar_t* const kNotListBox = L"リストボックスではないため送信しません";
const wchar_t* const kNotComboBox = L"コンボボックスではないため送信しません";
const wchar_t* const kNotTrackbar = L"トラックバーではないため送信しません";

// Each test gets a fresh set of windows owned by the test thread: SetUp builds them in order (top_
// first, because the controls are its children) and TearDown destroys them.
class ApiCatalogueTest : public ::testing::Test {
protected:
  // Runs once before the suite. Optional functions must be loaded before SetUp consults
  // Optional(), and ICC_BAR_CLASSES registers the trackbar class so TRACKBAR_CLASSW can be
  // created.
  static void SetUpTestSuite() {
    LoadOptionalFunctions();
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
  }
  void SetUp() override {
    // A popup at (100, 100) sized 300x200 has the window rect (100, 100, 400, 300) that several
    // cases expect. WS_EX_TOOLWINDOW keeps it off the taskbar.
    top_ = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", kTitle, WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
    // The edit has no border style, so its client rect equals its full size and gives the expected
    // (0, 0, 120, 24). Its text "hello" gives the length 5.
    edit_ = Child(L"EDIT", 0, L"hello", 10, 10, 120, 24);
    // Three items with item 1 selected: LB_GETCOUNT gives 3, LB_GETCURSEL gives 1, and LB_GETTEXT
    // of item 1 gives "beta" with length 4.
    list_ = Child(L"LISTBOX", 0, L"", 10, 40, 120, 60);
    for (const wchar_t* item : {L"alpha", L"beta", L"γάμμα"})
      SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessageW(list_, LB_SETCURSEL, 1, 0);
    // Two items and no selection, so CB_GETCURSEL yields CB_ERR and the text entries fall back to
    // item 0, "one".
    combo_ = Child(L"COMBOBOX", CBS_DROPDOWNLIST, L"", 150, 10, 120, 100);
    for (const wchar_t* item : {L"one", L"two"}) SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    // emptyCombo_ gets no items, so asking for item 0 fails with CB_ERR and empty text.
    emptyCombo_ = Child(L"COMBOBOX", CBS_DROPDOWNLIST, L"", 150, 40, 120, 100);
    trackbar_ = Child(TRACKBAR_CLASSW, TBS_AUTOTICKS, L"", 150, 70, 130, 30);
    // Range 0..10 with position 4; the redraw flag TRUE makes the control repaint at once.
    SendMessageW(trackbar_, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SendMessageW(trackbar_, TBM_SETPOS, TRUE, 4);
    // The layered window sits at x 450, to the right of top_ (100..400). Alpha 128 is set only
    // when the optional function was found.
    layered_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_LAYERED, L"STATIC", L"layered", WS_POPUP | WS_VISIBLE, 450, 100,
                               120, 80, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (Optional().SetLayeredWindowAttributes) Optional().SetLayeredWindowAttributes(layered_, 0, 128, LWA_ALPHA);
    // Lets the new windows handle the messages already queued before any entry is run against
    // them.
    wintest::PumpPending();
  }
  // Destroying top_ also destroys its child controls. layered_ is top-level, so it needs its own
  // call.
  void TearDown() override {
    DestroyWindow(layered_);
    DestroyWindow(top_);
  }
  // Creates a visible child of top_, so top_ must already exist; the instance is this module's.
  HWND Child(const wchar_t* cls, DWORD style, const wchar_t* text, int x, int y, int w, int h) {
    return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, top_, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }
  // The value of the first row labelled `label`; "<none>" when there is no
  // such row.
  static std::wstring ValueOf(const ApiValue& api, const std::wstring& label) {
    for (size_t i = 0; i < api.ParamCount(); ++i)
      if (api.ParamName(i) == label) return i < api.ResultCount() ? api.Result(i) : L"<no value>";
    return L"<none>";
  }
  HWND top_ = nullptr, edit_ = nullptr, list_ = nullptr, combo_ = nullptr, emptyCombo_ = nullptr, trackbar_ = nullptr,
       layered_ = nullptr;
  // (120, 120) in screen coordinates lies inside top_'s rect (100..400 by 100..300). It is passed
  // to RunAPI for entries that take a point.
  const POINT point_{120, 120};
};

// Narrows each wchar_t to char with a plain cast. It is used only in failure messages, so
// non-ASCII labels print garbled but no comparison depends on it.
std::string Name(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// Runs each catalogue entry on each fixture window and checks the invariants shared by all
// entries: a declaration, a description, at least one result, and a description for each labelled
// row.
TEST_F(ApiCatalogueTest, EveryEntryRunsOnEveryFixtureAndKeepsItsRowsInStep) {
  ApiValue api;
  // Pins both the catalogue's size (72) and its sort by name, which fixes the first and last
  // names.
  ASSERT_EQ(api.SortedEntries().size(), 72u);
  EXPECT_EQ(api.SortedEntries().front()->Name, "ChildWindowFromPoint");
  EXPECT_EQ(api.SortedEntries().back()->Name, "WM_GETTEXTLENGTH");
  // SendWatch counts sends that time out. Calling Clear before each run makes Unanswered report
  // that run alone.
  wintest::SendWatch sends;
  ASSERT_TRUE(sends.Watching());
  for (const ApiEntry* e : api.SortedEntries()) {
    SCOPED_TRACE(e->Name);
    ASSERT_NE(e->Handler, nullptr);
    for (HWND w : {top_, edit_, list_, combo_, trackbar_, layered_}) {
      sends.Clear();
      // RunAPI returns 0 for a known entry name.
      ASSERT_EQ(api.RunAPI(e->Name, w, point_), 0);
      EXPECT_EQ(sends.Unanswered(), 0) << "answering windows cost no time-out";
      EXPECT_FALSE(api.Declaration().empty());
      EXPECT_FALSE(api.Description().empty());
      EXPECT_GT(api.ResultCount(), 0u);
      EXPECT_GE(api.ParamCount(), api.ResultCount() > 0 ? 1u : 0u);
      // Every value of a labelled row sits in a row of the reference text,
      // and a label never lacks its description column.
      for (size_t i = 0; i < api.ParamCount(); ++i)
        if (!api.ParamName(i).empty()) {
          EXPECT_FALSE(api.ParamDescription(i).empty()) << Name(api.ParamName(i));
        }
    }
  }
  // Name lookup is case-sensitive: a lower-case spelling of a known entry returns -1, as an
  // unknown name does.
  EXPECT_EQ(api.RunAPI("getwindowrect", top_, point_), -1);
}

// Each case runs one entry on one fixture window and compares the value of one labelled row with a
// value derived from SetUp.
TEST_F(ApiCatalogueTest, DeterministicRows) {
  ApiValue api;
  // A list box tells how many of its items one column shows: what its
  // client area holds of rows of its font's item height.
  RECT listClient{};
  GetClientRect(list_, &listClient);
  const auto itemHeight = static_cast<LONG>(SendMessageW(list_, LB_GETITEMHEIGHT, 0, 0));
  ASSERT_GT(itemHeight, 0);
  // Integer division of client height by item height. For example, a client height of 56 with
  // items 16 high gives "3".
  const std::wstring perColumn = std::to_wstring(listClient.bottom / itemHeight);
  const struct {
    const char* entry;
    HWND* window;
    const wchar_t* label;
    const wchar_t* value;
  } cases[] = {
      {"GetWindowRect", &top_, L"lpRect", L"(100, 100, 400, 300)"},
      {"GetWindowRect", &top_, L"戻り値", L"True"},
      {"GetClientRect", &edit_, L"lpRect", L"(0, 0, 120, 24)"},
      {"IsWindowEnabled", &top_, L"戻り値", L"True"},
      {"IsWindowUnicode", &top_, L"戻り値", L"True"},
      {"IsZoomed", &top_, L"戻り値", L"False"},
      {"GetClassName", &list_, L"lpClassName", L"ListBox"},
      {"GetClassName", &list_, L"戻り値", L"7"},
      {"RealGetWindowClass", &edit_, L"pszType", L"Edit"},
      {"GetWindowInfo", &top_, L"pwi.rcWindow", L"(100, 100, 400, 300)"},
      {"GetWindowPlacement", &top_, L"rcNormalPosition", L"(100, 100, 400, 300)"},
      {"LB_GETCOUNT", &list_, L"戻り値", L"3"},
      {"LB_GETCURSEL", &list_, L"戻り値", L"1"},
      {"LB_GETTEXT", &list_, L"wParam", L"1"},
      {"LB_GETTEXT", &list_, L"lParam", L"beta"},
      {"LB_GETTEXT", &list_, L"戻り値", L"4"},
      {"LB_GETTEXTLEN", &list_, L"戻り値", L"4"},
      {"GetListBoxInfo", &list_, L"戻り値", perColumn.c_str()},
      {"LB_GETCURSEL", &top_, L"戻り値", kNotListBox},  // a list box's message goes to list boxes only
      {"LB_GETTEXT", &combo_, L"wParam", kNotListBox},
      {"LB_GETTEXT", &combo_, L"lParam", L"<no value>"},  // nothing sent, nothing else shown
      {"CB_GETCOUNT", &list_, L"戻り値", kNotComboBox},
      {"CB_GETLBTEXTLEN", &edit_, L"wParam", kNotComboBox},
      {"CB_GETCOUNT", &combo_, L"戻り値", L"2"},
      {"CB_GETCURSEL", &combo_, L"戻り値", L"CB_ERR(-1)"},
      {"CB_GETLBTEXT", &combo_, L"wParam", L"0"},  // no selection: item 0
      {"CB_GETLBTEXT", &combo_, L"lParam", L"one"},
      {"CB_GETLBTEXT", &combo_, L"戻り値", L"3"},
      {"CB_GETLBTEXT", &emptyCombo_, L"lParam", L""},
      {"CB_GETLBTEXT", &emptyCombo_, L"戻り値", L"CB_ERR(-1)"},
      {"CB_GETLBTEXTLEN", &combo_, L"戻り値", L"3"},
      {"GetComboBoxInfo", &combo_, L"戻り値", L"True"},
      {"TBM_GETPOS", &trackbar_, L"戻り値", L"4"},
      {"TBM_GETRANGEMAX", &trackbar_, L"戻り値", L"10"},
      {"TBM_GETRANGEMIN", &trackbar_, L"戻り値", L"0"},
      {"TBM_GETTIC", &trackbar_, L"戻り値", L"4"},  // the tick below position 4
      {"TBM_GETPOS", &top_, L"戻り値", kNotTrackbar},
      {"TBM_GETTIC", &list_, L"戻り値", kNotTrackbar},
      {"WM_GETTEXT", &edit_, L"wParam", L"5"},
      {"WM_GETTEXT", &edit_, L"戻り値", L"hello"},
      {"WM_GETTEXTLENGTH", &edit_, L"戻り値", L"5"},
      {"GetWindowTextLength", &edit_, L"Unicode版", L""},
      {"GetLayeredWindowAttributes", &layered_, L"pbAlpha", L"128"},
      {"GetLayeredWindowAttributes", &layered_, L"pcrKey", L"指定無し"},
      {"GetLayeredWindowAttributes", &layered_, L"pdwFlags", L"LWA_ALPHA 0x00000002 2"},
      {"GetLayeredWindowAttributes", &layered_, L"戻り値", L"True"},
      {"GetLayeredWindowAttributes", &top_, L"pbAlpha", L"レイヤードウィンドウではありません"},
      {"GetLayeredWindowAttributes", &top_, L"戻り値", L"False"},
      {"GetScrollPos", &top_, L"nBar: SB_CTL", L"0"},
      {"GetWindowModuleFileName", &top_, L"cchFileNameMax", L"256"},
  };
  // All cases share one ApiValue, so switching between entries and windows in this order is
  // exercised too.
  for (const auto& c : cases) {
    ASSERT_EQ(api.RunAPI(c.entry, *c.window, point_), 0);
    // Compared with == and reported through Name, so a failure prints the narrowed label and
    // value.
    EXPECT_TRUE(ValueOf(api, c.label) == c.value)
        << c.entry << " " << Name(c.label) << ": " << Name(ValueOf(api, c.label));
  }
}

TEST_F(ApiCatalogueTest, TextsAndDescriptionsOfWindows) {
  ApiValue api;
  // GetWindowText fills nine rows. Result(6) is the title, and Result(7) and Result(8) both come
  // out as its length, 10.
  ASSERT_EQ(api.RunAPI("GetWindowText", top_, point_), 0);
  ASSERT_EQ(api.ParamCount(), 9u);
  EXPECT_EQ(api.Result(7), std::to_wstring(wcslen(kTitle)));  // Unicode nMaxCount
  EXPECT_EQ(api.Result(6), kTitle);
  EXPECT_EQ(api.Result(8), std::to_wstring(wcslen(kTitle)));

  // Rebuilds the description prefix: the handle as 8 hex digits, then in decimal, both taken from
  // its low 32 bits.
  wchar_t head[64];
  swprintf(head, 64, L"0x%08X %d ", static_cast<unsigned>(reinterpret_cast<uintptr_t>(top_)),
           static_cast<int>(reinterpret_cast<uintptr_t>(top_)));
  EXPECT_EQ(WindowDescription(top_), std::wstring(head) + L"Static \"" + kTitle + L"\"");
  const std::wstring longText(70, L'x');
  SetWindowTextW(top_, longText.c_str());
  // A 70-character title is cut to its first 64 characters followed by an ellipsis.
  EXPECT_EQ(WindowDescription(top_), std::wstring(head) + L"Static \"" + std::wstring(64, L'x') + L"…\"");
  // The last 15 characters are a space, "ListBox", a space and the quoted "beta". A list box's
  // text is shown as its selected item.
  EXPECT_EQ(WindowDescription(list_).substr(WindowDescription(list_).size() - 15), L" ListBox \"beta\"");
  EXPECT_EQ(WindowDescription(nullptr), L"0x00000000 0 ウィンドウハンドルが無効です");

  // Our own executable, and what the file entries read from it.
  std::wstring exe = CatalogueExeFileName(top_);
  ASSERT_FALSE(exe.empty());
  EXPECT_NE(exe.find(L"win_tests.exe"), std::wstring::npos);
  ASSERT_EQ(api.RunAPI("GetFileAttributes", top_, point_), 0);
  // GetFileAttributes is expected to run on that same path.
  EXPECT_EQ(ValueOf(api, L"lpFileName"), exe);
  ASSERT_EQ(api.RunAPI("GetBinaryType", top_, point_), 0);
  // Result(3) names SCS_64BIT_BINARY (6), which holds only when the test binary is built for 64
  // bits.
  EXPECT_EQ(api.Result(3), L"SCS_64BIT_BINARY 6 Win64ベースのアプリケーション。");
}

// With a null target, the entries that need a window show only the handle row as a result but keep
// their parameter labels.
TEST_F(ApiCatalogueTest, InvalidTargetShowsTheHandleRowAndKeepsTheParameterRows) {
  ApiValue api;
  for (const char* entry : {"GetWindowRect", "GetDeviceCaps", "CB_GETLBTEXT", "TBM_GETTIC", "VerQueryValue"}) {
    SCOPED_TRACE(entry);
    ASSERT_EQ(api.RunAPI(entry, nullptr, POINT{0, 0}), 0);
    ASSERT_EQ(api.ResultCount(), 1u);
    EXPECT_EQ(api.Result(0), L"0x00000000 0 ウィンドウハンドルが無効です");
    EXPECT_GE(api.ParamCount(), 1u);
  }
  ASSERT_EQ(api.RunAPI("GetWindowRect", nullptr, POINT{0, 0}), 0);
  // Three rows (hWnd, lpRect, 戻り値), as with a valid window, even though only one has a value.
  EXPECT_EQ(api.ParamCount(), 3u);
  // Entries without a target still run.
  ASSERT_EQ(api.RunAPI("GetSystemMetrics", nullptr, POINT{0, 0}), 0);
  EXPECT_EQ(api.RowCount(), 82u);
  EXPECT_EQ(api.ResultCount(), 82u);
  EXPECT_EQ(api.Result(45), std::to_wstring(GetSystemMetrics(SM_CXSCREEN)));
}

// SameDeclaration tells whether the row labels of the last run match a declaration, so the window
// refills its labels only when they change.
TEST_F(ApiCatalogueTest, SameDeclarationKeepsTheReferenceTextAcrossRuns) {
  ApiValue api;
  ASSERT_EQ(api.RunAPI("GetWindowRect", top_, point_), 0);
  const std::wstring declaration = api.Declaration();
  EXPECT_EQ(declaration, L"BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);");
  EXPECT_TRUE(api.SameDeclaration(declaration));  // what the window asks after each run
  // The address of the first label shows whether the rows were rebuilt by the next run.
  const std::wstring* labels = &api.ParamName(0);
  ASSERT_EQ(api.RunAPI("GetWindowRect", edit_, point_), 0);
  // The same entry on another window reuses the row storage and replaces only the results;
  // Result(2) is the 戻り値 row, "True".
  EXPECT_EQ(&api.ParamName(0), labels) << "the parameter rows are not rebuilt";
  EXPECT_EQ(api.ResultCount(), 3u);
  EXPECT_EQ(api.Result(2), L"True");
  EXPECT_TRUE(api.SameDeclaration(declaration));

  ASSERT_EQ(api.RunAPI("GetClientRect", top_, point_), 0);
  EXPECT_FALSE(api.SameDeclaration(declaration));
  ASSERT_EQ(api.RunAPI("GetWindowRect", top_, point_), 0);
  EXPECT_EQ(api.ResultCount(), 3u);
  EXPECT_EQ(api.ParamCount(), 3u);

  // An unknown name changes nothing.
  EXPECT_EQ(api.RunAPI("NoSuchEntry", edit_, point_), -1);
  EXPECT_EQ(api.Declaration(), declaration);
  EXPECT_EQ(api.Result(1), L"(100, 100, 400, 300)");

  // VerQueryValue builds its rows from the file: the window refills when
  // they change, not while they stay the same.
  ASSERT_EQ(api.RunAPI("VerQueryValue", top_, point_), 0);
  EXPECT_FALSE(api.SameDeclaration(declaration));
  ASSERT_EQ(api.RunAPI("VerQueryValue", top_, point_), 0);
  EXPECT_TRUE(api.SameDeclaration(api.Declaration()));
  // Without a target there is no file to read, so the row set differs from the run before.
  ASSERT_EQ(api.RunAPI("VerQueryValue", nullptr, point_), 0);
  EXPECT_FALSE(api.SameDeclaration(api.Declaration())) << "the file rows are gone";

  // An entry library lives while its entry is current.
  ASSERT_EQ(api.RunAPI("GetWindowModuleFileName", top_, point_), 0);
  EXPECT_NE(api.EntryLibrary(), nullptr);
  ASSERT_EQ(api.RunAPI("GetWindowModuleFileName", top_, point_), 0);
  EXPECT_NE(api.EntryFunction(), nullptr);
  api.ResetEntry();
  EXPECT_EQ(api.EntryLibrary(), nullptr);
  EXPECT_TRUE(api.Declaration().empty());
  EXPECT_EQ(api.RowCount(), 0u);
}

// A class menu name given as an integer resource id is shown as hex and decimal, and the
// WNDCLASSEXW is also dumped as hex rows.
TEST_F(ApiCatalogueTest, ClassMenuNameThatIsAResourceIdIsShownAsANumber) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZorvikApiMenuIdClass";
  // MAKEINTRESOURCEW stores the integer 101 in the pointer field. 101 is 0x65, hence "0x00000065
  // 101".
  wc.lpszMenuName = MAKEINTRESOURCEW(101);
  // Registration fails if this name is still registered in the process. The class is unregistered
  // at the end, after its window is destroyed.
  ASSERT_NE(RegisterClassExW(&wc), 0);
  HWND w = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(w, nullptr);
  ApiValue api;
  ASSERT_EQ(api.RunAPI("GetClassInfoEx", w, point_), 0);
  EXPECT_EQ(ValueOf(api, L"lpwcx.lpszMenuName"), L"0x00000065 101");
  EXPECT_EQ(ValueOf(api, L"lpszClass"), L"ZorvikApiMenuIdClass");
  EXPECT_EQ(ValueOf(api, L"戻り値"), L"True");
  // The dump: one row per 16 bytes of the structure, the first one labelled.
  const size_t dumpRow = api.ParamCount() - 1;
  EXPECT_EQ(api.ParamName(dumpRow), L"lpwcxダンプ");
  // WNDCLASSEXW is 80 bytes in a 64-bit build, so (80 + 15) / 16 = 5 dump rows follow; the + 15
  // rounds a partial last row up.
  EXPECT_EQ(api.ResultCount(), dumpRow + (sizeof(WNDCLASSEXW) + 15) / 16);
  // cbSize is the first field: 80 is 0x50, stored little-endian as 50 00 00 00.
  EXPECT_EQ(api.Result(dumpRow).substr(0, 12), L"50 00 00 00 ");  // cbSize = 80
  DestroyWindow(w);
  UnregisterClassW(wc.lpszClassName, wc.hInstance);
}

// GetDeviceCaps lists the index rows, and each flag group's value row starts with its first flag.
TEST_F(ApiCatalogueTest, DeviceCapabilityGroupsSitBesideTheirFlags) {
  ApiValue api;
  ASSERT_EQ(api.RunAPI("GetDeviceCaps", top_, point_), 0);
  EXPECT_TRUE(api.SameDeclaration(api.Declaration()));
  EXPECT_EQ(ValueOf(api, L"nIndex: TECHNOLOGY"), L"ラスタディスプレイ");
  // The LOGPIXELSX of the screen DC, compared in decimal.
  EXPECT_EQ(ValueOf(api, L"nIndex: LOGPIXELSX"), std::to_wstring(GetDeviceCaps(GetDC(nullptr), LOGPIXELSX)));
  size_t groups = 0;
  for (size_t i = 0; i < api.ParamCount(); ++i) {
    const std::wstring& label = api.ParamName(i);
    // CLIPCAPS contains "CAPS" but is left out of the count. The rest are RASTERCAPS, CURVECAPS,
    // LINECAPS, POLYGONALCAPS, TEXTCAPS, SHADEBLENDCAPS and COLORMGMTCAPS, which makes 7.
    if (label.find(L"CAPS") == std::wstring::npos || label == L"nIndex: CLIPCAPS") continue;
    ++groups;
    // The group's first flag (or its "not supported" row) is on its own row.
    const std::wstring& value = api.Result(i);
    if (label == L"nIndex: RASTERCAPS") {
      EXPECT_EQ(value.substr(0, 3), L"RC_");
    }
    if (label == L"nIndex: CURVECAPS") {
      EXPECT_TRUE(value.substr(0, 3) == L"CC_" || value.find(L"曲線") != std::wstring::npos);
    }
  }
  EXPECT_EQ(groups, 7u);
  const size_t params = api.ParamCount();
  // A second run on the same device must give the same number of rows, so the labels are not
  // refilled.
  ASSERT_EQ(api.RunAPI("GetDeviceCaps", top_, point_), 0);
  EXPECT_EQ(api.ParamCount(), params);
  EXPECT_TRUE(api.SameDeclaration(api.Declaration())) << "the same device gives the same rows";
}

// The value lists carry the system's numbers.
TEST(ApiLists, ValuesAreTheSystemsConstants) {
  // n is an out count; each list getter below overwrites it with its own list's length.
  size_t n = 0;
  const ApiIndex* metrics = SystemMetricList(n);
// M pairs each constant's spelling with its value from the system headers, so both the name and
// the number in the lists are checked.
#define M(x) {#x, x}
  const std::pair<const char*, int> known[] = {
      M(SM_ARRANGE), M(SM_CLEANBOOT), M(SM_CMONITORS), M(SM_CMOUSEBUTTONS), M(SM_CXBORDER), M(SM_CYBORDER),
      M(SM_CXCURSOR), M(SM_CYCURSOR), M(SM_CXDLGFRAME), M(SM_CYDLGFRAME), M(SM_CXDOUBLECLK), M(SM_CYDOUBLECLK),
      M(SM_CXDRAG), M(SM_CYDRAG), M(SM_CXEDGE), M(SM_CYEDGE), M(SM_CXFIXEDFRAME), M(SM_CYFIXEDFRAME), M(SM_CXFRAME),
      M(SM_CYFRAME), M(SM_CXFULLSCREEN), M(SM_CYFULLSCREEN), M(SM_CXHSCROLL), M(SM_CYHSCROLL), M(SM_CXHTHUMB),
      M(SM_CXICON), M(SM_CYICON), M(SM_CXICONSPACING), M(SM_CYICONSPACING), M(SM_CXMAXIMIZED), M(SM_CYMAXIMIZED),
      M(SM_CXMAXTRACK), M(SM_CYMAXTRACK), M(SM_CXMENUCHECK), M(SM_CYMENUCHECK), M(SM_CXMENUSIZE), M(SM_CYMENUSIZE),
      M(SM_CXMIN), M(SM_CYMIN), M(SM_CXMINIMIZED), M(SM_CYMINIMIZED), M(SM_CXMINSPACING), M(SM_CYMINSPACING),
      M(SM_CXMINTRACK), M(SM_CYMINTRACK), M(SM_CXSCREEN), M(SM_CYSCREEN), M(SM_CXSIZE), M(SM_CYSIZE),
      M(SM_CXSIZEFRAME), M(SM_CYSIZEFRAME), M(SM_CXSMICON), M(SM_CYSMICON), M(SM_CXSMSIZE), M(SM_CYSMSIZE),
      M(SM_CXVIRTUALSCREEN), M(SM_CYVIRTUALSCREEN), M(SM_CXVSCROLL), M(SM_CYVSCROLL), M(SM_CYCAPTION),
      M(SM_CYKANJIWINDOW), M(SM_CYMENU), M(SM_CYSMCAPTION), M(SM_CYVTHUMB), M(SM_DBCSENABLED), M(SM_DEBUG),
      M(SM_IMMENABLED), M(SM_MENUDROPALIGNMENT), M(SM_MIDEASTENABLED), M(SM_MOUSEPRESENT), M(SM_MOUSEWHEELPRESENT),
      M(SM_NETWORK), M(SM_PENWINDOWS), M(SM_REMOTESESSION), M(SM_SECURE), M(SM_SAMEDISPLAYFORMAT), M(SM_SHOWSOUNDS),
      M(SM_SLOWMACHINE), M(SM_SWAPBUTTON), M(SM_XVIRTUALSCREEN), M(SM_YVIRTUALSCREEN),
      // GetDeviceCaps
      M(DRIVERVERSION), M(TECHNOLOGY), M(HORZSIZE), M(VERTSIZE), M(HORZRES), M(VERTRES), M(LOGPIXELSX), M(LOGPIXELSY),
      M(BITSPIXEL), M(PLANES), M(NUMBRUSHES), M(NUMPENS), M(NUMFONTS), M(NUMCOLORS), M(ASPECTX), M(ASPECTY),
      M(ASPECTXY), M(PDEVICESIZE), M(CLIPCAPS), M(SIZEPALETTE), M(NUMRESERVED), M(COLORRES), M(PHYSICALWIDTH),
      M(PHYSICALHEIGHT), M(PHYSICALOFFSETX), M(PHYSICALOFFSETY), M(VREFRESH), M(SCALINGFACTORX), M(SCALINGFACTORY),
      M(BLTALIGNMENT), M(SHADEBLENDCAPS), M(RASTERCAPS), M(CURVECAPS), M(LINECAPS), M(POLYGONALCAPS), M(TEXTCAPS),
      M(COLORMGMTCAPS),
      // flags
      M(SB_CONST_ALPHA), M(SB_GRAD_RECT), M(SB_GRAD_TRI), M(SB_PIXEL_ALPHA), M(SB_PREMULT_ALPHA), M(RC_BANDING),
      M(RC_BITBLT), M(RC_BITMAP64), M(RC_DI_BITMAP), M(RC_DIBTODEV), M(RC_FLOODFILL), M(RC_GDI20_OUTPUT),
      M(RC_PALETTE), M(RC_SCALING), M(RC_STRETCHBLT), M(RC_STRETCHDIB), M(CC_CHORD), M(CC_CIRCLES), M(CC_ELLIPSES),
      M(CC_INTERIORS), M(CC_PIE), M(CC_ROUNDRECT), M(CC_STYLED), M(CC_WIDE), M(CC_WIDESTYLED), M(LC_INTERIORS),
      M(LC_MARKER), M(LC_POLYLINE), M(LC_POLYMARKER), M(LC_STYLED), M(LC_WIDE), M(LC_WIDESTYLED), M(PC_INTERIORS),
      M(PC_POLYGON), M(PC_RECTANGLE), M(PC_SCANLINE), M(PC_STYLED), M(PC_WIDE), M(PC_WIDESTYLED), M(PC_WINDPOLYGON),
      M(TC_OP_CHARACTER), M(TC_OP_STROKE), M(TC_CP_STROKE), M(TC_CR_90), M(TC_CR_ANY), M(TC_SF_X_YINDEP),
      M(TC_SA_DOUBLE), M(TC_SA_INTEGER), M(TC_SA_CONTIN), M(TC_EA_DOUBLE), M(TC_IA_ABLE), M(TC_UA_ABLE), M(TC_SO_ABLE),
      M(TC_RA_ABLE), M(TC_VA_ABLE), M(TC_SCROLLBLT), M(CM_CMYK_COLOR), M(CM_DEVICE_ICM), M(CM_GAMMA_RAMP),
  };
#undef M
  // Finds a name by exact match. An unknown name adds a failure and returns the sentinel -12345 to
  // the comparison that follows.
  auto lookup = [&](const char* name) {
    for (const auto& k : known)
      if (std::string(k.first) == name) return k.second;
    ADD_FAILURE() << "unknown " << name;
    return -12345;
  };
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(metrics[i].value, lookup(metrics[i].name)) << metrics[i].name;
  const ApiIndex* caps = DeviceCapIndices(n);
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(caps[i].value, lookup(caps[i].name)) << caps[i].name;
  // For each group, both its index and each of its flags must equal the header constant of the
  // same name.
  const ApiCapGroup* groups = DeviceCapGroups(n);
  for (size_t g = 0; g < n; ++g) {
    EXPECT_EQ(groups[g].index, lookup(groups[g].name)) << groups[g].name;
    for (size_t f = 0; f < groups[g].flagCount; ++f)
      EXPECT_EQ(static_cast<int>(groups[g].flags[f].value), lookup(groups[g].flags[f].name)) << groups[g].flags[f].name;
  }
}

// A window whose thread stops answering: every entry ends within about one
// time-out, and the message entries show their failure rows.
TEST_F(ApiCatalogueTest, AHungWindowCostsAtMostOneTimeOutPerRun) {
  // Manual-reset events that start unsignalled; ready announces the windows, and release ends the
  // hang.
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HWND hung = nullptr, hungList = nullptr, hungTrackbar = nullptr;
  // The busy thread owns the hung windows, so messages sent to them from the test thread wait on
  // it.
  std::thread busy([&] {
    hung = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"hung", WS_POPUP | WS_VISIBLE, 600, 300, 200, 120, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
    hungList = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE, 10, 10, 100, 80, hung, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    // The item is added while the thread still answers, so the list box holds one item.
    SendMessageW(hungList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"item"));
    hungTrackbar = CreateWindowExW(0, TRACKBAR_CLASSW, L"", WS_CHILD | WS_VISIBLE, 10, 95, 100, 20, hung, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    wintest::PumpPending();
    // The handles are written before SetEvent(ready) and read only after the wait on it, so the
    // event orders the access.
    SetEvent(ready);
    // Blocks without pumping: messages sent to its windows go unanswered until release, or for at
    // most 120 s.
    WaitForSingleObject(release, 120000);  // answers no message
    wintest::PumpPending();
    // DestroyWindow runs on the owning thread, which it needs, and also destroys the two children.
    DestroyWindow(hung);
  });
  ASSERT_EQ(WaitForSingleObject(ready, wintest::kHangLimitMs), WAIT_OBJECT_0);
  ApiValue api;
  wintest::SendWatch sends;
  EXPECT_TRUE(sends.Watching());
  // The largest number of timed-out sends in a single run, with the entry that caused it.
  int most = 0;  // unanswered sends of one run
  std::string mostName;
  int unanswered = 0;
  for (const ApiEntry* e : api.SortedEntries()) {
    for (HWND w : {hung, hungList}) {
      sends.Clear();
      ASSERT_EQ(api.RunAPI(e->Name, w, POINT{650, 350}), 0) << e->Name;
      const int n = sends.Unanswered();
      unanswered += n;
      if (n > most) most = n, mostName = e->Name;
      // With the thread hung, these entries show only the target row, plus the item index for the
      // text entries.
      if (e->Group == "msg-ListBox" || e->Group == "msg-ComboBox" || e->Name == "WM_GETTEXTLENGTH") {
        // Only the target row, and the item index of the text entries.
        EXPECT_LE(api.ResultCount(), 2u) << e->Name;
      }
      // Neither window is a trackbar, so row 1 holds kNotTrackbar. Checking the class needs no
      // answer from the thread.
      if (e->Group == "msg-TrackBar") {
        EXPECT_EQ(api.Result(1), kNotTrackbar) << e->Name;
      }
    }
  }
  // A trackbar of the thread is asked, and shows 0 for what it did not answer.
  for (const ApiEntry* e : api.SortedEntries()) {
    // TBM_GETTIC and TBM_GETTICPOS are left out of this loop; each remaining trackbar entry is
    // sent to the hung trackbar.
    if (e->Group != "msg-TrackBar" || e->Name == "TBM_GETTIC" || e->Name == "TBM_GETTICPOS") continue;
    sends.Clear();
    ASSERT_EQ(api.RunAPI(e->Name, hungTrackbar, POINT{650, 350}), 0) << e->Name;
    const int n = sends.Unanswered();
    unanswered += n;
    if (n > most) most = n, mostName = e->Name;
    EXPECT_EQ(api.Result(1), L"0") << e->Name;
  }
  // Release before join, or join would wait out the full 120 s.
  SetEvent(release);
  busy.join();
  CloseHandle(ready);
  CloseHandle(release);
  // At most one timed-out send per run, yet at least one overall, which shows the thread really
  // was asked.
  EXPECT_LE(most, 1) << mostName << " let more than one send time out";
  EXPECT_GT(unanswered, 0) << "the thread was asked and did not answer";
}

// Messages of one control class mean other things to other classes:
// TBM_GETRANGEMIN is DM_SETDEFID to a dialog and SB_SETTEXT to a status bar,
// TBM_GETRANGEMAX is PBM_SETPOS to a progress bar and RB_DELETEBAND to a
// rebar. Every entry runs on such controls of another thread and leaves
// them as they were; real trackbars and boxes still answer.
INT_PTR CALLBACK QuietDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Controls owned by a UI thread are probed after each entry run, so any entry that changed a
// dialog, status bar, progress bar or rebar is named.
TEST_F(ApiCatalogueTest, EveryEntryLeavesControlsOfOtherClassesAsTheyWere) {
  // The bar, progress and cool classes cover the status bar, trackbar, progress bar and rebar
  // created below.
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_COOL_CLASSES};
  InitCommonControlsEx(&icc);
  // The ui thread owns the controls; entries run from the test thread, so the controls belong to
  // another thread.
  wintest::UiThread ui;
  HWND host = nullptr, dialog = nullptr, status = nullptr, progress = nullptr, rebar = nullptr, trackbar = nullptr,
       list = nullptr, combo = nullptr, dropList = nullptr;
  ASSERT_TRUE(ui.Run([&] {
    HINSTANCE inst = GetModuleHandleW(nullptr);
    host = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"controls", WS_POPUP | WS_VISIBLE, 60, 320, 420, 260,
                           nullptr, nullptr, inst, nullptr);
    auto child = [&](const wchar_t* cls, DWORD style, int y, int h) {
      return CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE | style, 10, y, 200, h, host, nullptr, inst, nullptr);
    };
    // A dialog from a template without controls, with a default button.
    alignas(4) WORD dialogTemplate[16] = {};
    auto* t = reinterpret_cast<DLGTEMPLATE*>(dialogTemplate);
    t->style = WS_POPUP | WS_VISIBLE;
    t->x = 300;
    t->y = 10;
    t->cx = 120;
    t->cy = 60;
    dialog = CreateDialogIndirectParamW(inst, t, nullptr, QuietDialogProc, 0);
    // The button's id is 7, and DM_SETDEFID 7 makes it the default, so DM_GETDEFID gives
    // MAKELONG(7, DC_HASDEFID).
    CreateWindowExW(0, L"BUTTON", L"既定", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 10, 80, 24, dialog,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(7)), inst, nullptr);
    SendMessageW(dialog, DM_SETDEFID, 7, 0);
    // Created with zero size, because a status bar sizes itself to its parent.
    status = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, host, nullptr, inst, nullptr);
    SendMessageW(status, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(L"ペイン0"));
    progress = child(PROGRESS_CLASSW, 0, 10, 20);
    // Range 0..100 at position 40; before[2] checks the position.
    SendMessageW(progress, PBM_SETRANGE32, 0, 100);
    SendMessageW(progress, PBM_SETPOS, 40, 0);
    rebar = child(REBARCLASSNAMEW, CCS_NORESIZE, 40, 30);
    REBARBANDINFOW band{};
    band.cbSize = REBARBANDINFOW_V3_SIZE;
    band.fMask = RBBIM_TEXT;
    band.lpText = const_cast<wchar_t*>(L"band");
    // An index of -1 appends, so the rebar holds one band and RB_GETBANDCOUNT gives 1.
    SendMessageW(rebar, RB_INSERTBANDW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band));
    trackbar = child(TRACKBAR_CLASSW, 0, 80, 30);
    // Range 2..12 at position 5 differs from the fixture trackbar, so the cases below show this
    // control answered.
    SendMessageW(trackbar, TBM_SETRANGE, TRUE, MAKELPARAM(2, 12));
    SendMessageW(trackbar, TBM_SETPOS, TRUE, 5);
    list = child(L"LISTBOX", 0, 120, 50);
    combo = child(L"COMBOBOX", CBS_DROPDOWNLIST, 180, 100);
    for (const wchar_t* item : {L"alpha", L"beta"}) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    for (const wchar_t* item : {L"one", L"two"}) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessageW(list, LB_SETCURSEL, 1, 0);
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    COMBOBOXINFO ci{};
    ci.cbSize = sizeof ci;
    // dropList is the combo's drop-down list window. It stays null if GetComboBoxInfo fails, which
    // the ASSERT below catches.
    if (GetComboBoxInfo(combo, &ci)) dropList = ci.hwndList;
  }));
  for (HWND w : {host, dialog, status, progress, rebar, trackbar, list, combo, dropList}) ASSERT_NE(w, nullptr);

  // What the messages of other classes would change.
  auto state = [&] {
    wchar_t pane[64] = L"";
    // SB_GETTEXTW fills pane; the low word of its result is the text length.
    const LRESULT paneLength = SendMessageW(status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(pane));
    return std::vector<std::wstring>{
        L"DM_GETDEFID " + std::to_wstring(SendMessageW(dialog, DM_GETDEFID, 0, 0)),
        L"SB_GETTEXT " + std::to_wstring(LOWORD(paneLength)) + L" " + pane,
        L"PBM_GETPOS " + std::to_wstring(SendMessageW(progress, PBM_GETPOS, 0, 0)),
        L"PBM_GETRANGE " + std::to_wstring(SendMessageW(progress, PBM_GETRANGE, TRUE, 0)) + L" " +
            std::to_wstring(SendMessageW(progress, PBM_GETRANGE, FALSE, 0)),
        L"RB_GETBANDCOUNT " + std::to_wstring(SendMessageW(rebar, RB_GETBANDCOUNT, 0, 0)),
    };
  };
  const std::vector<std::wstring> before = state();
  EXPECT_EQ(before[0], L"DM_GETDEFID " + std::to_wstring(MAKELONG(7, DC_HASDEFID)));
  EXPECT_EQ(before[2], L"PBM_GETPOS 40");

  ApiValue api;
  // The state is compared after each single run, so a failure names the entry and the class that
  // changed it.
  for (HWND w : {dialog, status, progress, rebar, trackbar, list, combo, dropList}) {
    for (const ApiEntry* e : api.SortedEntries()) {
      ASSERT_EQ(api.RunAPI(e->Name, w, point_), 0) << e->Name;
      const std::vector<std::wstring> now = state();
      ASSERT_EQ(now, before) << e->Name << " on " << Name(ClassNameOf(w)) << " changed " << Name(now[0]) << " / "
                             << Name(now[2]) << " / " << Name(now[4]);
    }
  }

  const struct {
    const char* entry;
    HWND* window;
    const wchar_t* label;
    const wchar_t* value;
  } cases[] = {
      {"TBM_GETPOS", &trackbar, L"戻り値", L"5"},
      {"TBM_GETRANGEMIN", &trackbar, L"戻り値", L"2"},
      {"TBM_GETRANGEMAX", &trackbar, L"戻り値", L"12"},
      {"TBM_GETRANGEMIN", &dialog, L"戻り値", kNotTrackbar},
      {"TBM_GETRANGEMIN", &status, L"戻り値", kNotTrackbar},
      {"TBM_GETRANGEMAX", &progress, L"戻り値", kNotTrackbar},
      {"TBM_GETRANGEMAX", &rebar, L"戻り値", kNotTrackbar},
      {"LB_GETCURSEL", &list, L"戻り値", L"1"},
      {"LB_GETTEXT", &list, L"lParam", L"beta"},
      {"LB_GETCOUNT", &dropList, L"戻り値", L"2"},  // a combo box's drop-down list is a list box
      {"LB_GETCOUNT", &combo, L"戻り値", kNotListBox},
      {"LB_GETCOUNT", &progress, L"戻り値", kNotListBox},
      {"CB_GETCURSEL", &combo, L"戻り値", L"1"},
      {"CB_GETLBTEXT", &combo, L"lParam", L"two"},
      {"CB_GETCOUNT", &dialog, L"戻り値", kNotComboBox},
      {"CB_GETCOUNT", &dropList, L"戻り値", kNotComboBox},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(api.RunAPI(c.entry, *c.window, point_), 0);
    EXPECT_TRUE(ValueOf(api, c.label) == c.value)
        << c.entry << " " << Name(c.label) << ": " << Name(ValueOf(api, c.label));
  }
  // The ui thread owns these windows and must destroy them. host takes its children with it; the
  // dialog is top-level and needs its own call.
  EXPECT_TRUE(ui.Run([&] {
    DestroyWindow(dialog);
    DestroyWindow(host);
  }));
}

// A window that answers the item messages of list and combo boxes as if it
// held the item "fake", and a list box made from the system's class under
// another name.
LRESULT CALLBACK FakeBoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case LB_GETCURSEL:
    case CB_GETCURSEL:
      return 0;
    case LB_GETTEXTLEN:
    case CB_GETLBTEXTLEN:
      return 4;
    case LB_GETTEXT:
    case CB_GETLBTEXT:
      wcscpy(reinterpret_cast<wchar_t*>(lp), L"fake");
      return 4;
    default:
      return DefWindowProcW(h, msg, wp, lp);
  }
}

// A window that answers item messages is still not treated as a box unless its class is one, and a
// superclassed list box counts only when Windows reports ListBox as its real class.
TEST_F(ApiCatalogueTest, ItemMessagesGoOnlyToListAndComboBoxes) {
  HINSTANCE inst = GetModuleHandleW(nullptr);
  WNDCLASSEXW fake{};
  fake.cbSize = sizeof fake;
  fake.lpfnWndProc = FakeBoxProc;
  fake.hInstance = inst;
  fake.lpszClassName = L"ZorvikFakeBox";
  ASSERT_NE(RegisterClassExW(&fake), 0);
  WNDCLASSEXW super{};
  super.cbSize = sizeof super;
  // Copies the system ListBox class and registers it under this module and another name, so its
  // windows act as list boxes.
  ASSERT_TRUE(GetClassInfoExW(nullptr, L"ListBox", &super));
  super.hInstance = inst;
  super.lpszClassName = L"ZorvikSuperListBox";
  ASSERT_NE(RegisterClassExW(&super), 0);
  HWND fakeBox = Child(L"ZorvikFakeBox", 0, L"", 10, 110, 60, 20);
  HWND superList = Child(L"ZorvikSuperListBox", 0, L"", 80, 110, 60, 60);
  for (const wchar_t* item : {L"first", L"second"})
    SendMessageW(superList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  SendMessageW(superList, LB_SETCURSEL, 1, 0);

  // The fake's answers never surface, because no item message is sent to it. list_ shows its
  // selected item.
  EXPECT_EQ(CatalogueWindowText(fakeBox), L"") << "no item message to a window of another class";
  EXPECT_EQ(CatalogueWindowText(list_), L"beta");
  // MSCTLS_TRACKBAR32 is the class name that TRACKBAR_CLASSW gives.
  EXPECT_TRUE(IsWindowOfClass(trackbar_, {L"MSCTLS_TRACKBAR32"}));
  EXPECT_FALSE(IsWindowOfClass(fakeBox, {L"ListBox", L"ComboBox"}));
  ApiValue api;
  // Windows names the system class a superclassed box was made from; Wine
  // (8) gives the superclass's own name, so there it is no box.
  wchar_t real[64] = L"";
  RealGetWindowClassW(superList, real, 64);
  // Case-insensitive, because class names are not case-sensitive.
  if (lstrcmpiW(real, L"ListBox") == 0) {
    EXPECT_EQ(CatalogueWindowText(superList), L"second");
    EXPECT_TRUE(IsWindowOfClass(superList, {L"ListBox"}));
    ASSERT_EQ(api.RunAPI("LB_GETCOUNT", superList, point_), 0);
    EXPECT_EQ(ValueOf(api, L"戻り値"), L"2");
  } else {
    EXPECT_STREQ(real, L"ZorvikSuperListBox");
  }
  // The fake box would answer both messages, yet each entry shows its kNot* row in place of a
  // send.
  ASSERT_EQ(api.RunAPI("LB_GETTEXT", fakeBox, point_), 0);
  EXPECT_EQ(ValueOf(api, L"wParam"), kNotListBox);
  ASSERT_EQ(api.RunAPI("CB_GETLBTEXT", fakeBox, point_), 0);
  EXPECT_EQ(ValueOf(api, L"wParam"), kNotComboBox);
  DestroyWindow(fakeBox);
  DestroyWindow(superList);
  // The classes are unregistered only after their windows are destroyed.
  UnregisterClassW(L"ZorvikFakeBox", inst);
  UnregisterClassW(L"ZorvikSuperListBox", inst);
}

// EnumChildWindows describes every child. Children of two threads that both
// stopped answering, in turn, cost one time-out per thread and run, not one
// per window; the next run asks each thread once again.
TEST_F(ApiCatalogueTest, WindowsOfTwoHungThreadsCostOneTimeOutPerThread) {
  wintest::UiThread a, b;
  HINSTANCE inst = GetModuleHandleW(nullptr);
  // The parent is this thread's, which answers while it runs the entry: neither
  // thread is left in a send to the other (a thread waiting in a send still answers).
  HWND parent = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"parent", WS_POPUP | WS_VISIBLE, 500, 400, 300, 100,
                                nullptr, nullptr, inst, nullptr);
  ASSERT_NE(parent, nullptr);
  std::vector<HWND> children;
  // Four rounds over two threads give 8 children, alternating a and b. x = 10 + 30 × index, so the
  // eighth child is at 220.
  for (int i = 0; i < 4; ++i)
    for (wintest::UiThread* t : {&a, &b})
      ASSERT_TRUE(t->Run([&] {
        const int x = 10 + 30 * static_cast<int>(children.size());
        // WS_EX_NOPARENTNOTIFY keeps child creation from sending WM_PARENTNOTIFY to the parent's
        // thread.
        children.push_back(CreateWindowExW(WS_EX_NOPARENTNOTIFY, L"STATIC", L"child", WS_CHILD | WS_VISIBLE, x, 10, 25,
                                           25, parent, nullptr, inst, nullptr));
      }));
  for (HWND c : children) ASSERT_NE(c, nullptr);
  HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // Each thread takes a job that answers nothing until released.
  HANDLE busy[2] = {CreateEventW(nullptr, TRUE, FALSE, nullptr), CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  // The job copies the handles. It signals that it has started, then blocks that thread for up to
  // 30 s.
  a.Post([release, entered = busy[0]] {
    SetEvent(entered);
    WaitForSingleObject(release, 30000);
  });
  b.Post([release, entered = busy[1]] {
    SetEvent(entered);
    WaitForSingleObject(release, 30000);
  });
  // (Answering what they send to the parent's thread until then.)
  ASSERT_TRUE(wintest::WaitUntil([&] { return WaitForMultipleObjects(2, busy, TRUE, 0) == WAIT_OBJECT_0; }));

  ApiValue api;
  wintest::SendWatch sends;
  ASSERT_TRUE(sends.Watching());
  // The second run checks that a thread which timed out in the first run is asked once again.
  for (int run = 0; run < 2; ++run) {
    sends.Clear();
    ASSERT_EQ(api.RunAPI("EnumChildWindows", parent, point_), 0);
    // 2 + 8 = 10 results.
    ASSERT_EQ(api.ResultCount(), 2 + children.size());  // the parent, the return value, each child
    for (size_t i = 2; i < api.ResultCount(); ++i)
      EXPECT_NE(api.Result(i).find(L"Static \"\""), std::wstring::npos) << Name(api.Result(i));
    EXPECT_EQ(sends.UnansweredTo(a.Id()), 1) << "run " << run << ": the thread is asked once";
    EXPECT_EQ(sends.UnansweredTo(b.Id()), 1) << "run " << run << ": the thread is asked once";
    EXPECT_EQ(sends.Unanswered(), 2) << "run " << run;
  }
  // Releasing ends both jobs. Each thread then destroys only its own children, because
  // DestroyWindow works only on the owning thread.
  SetEvent(release);
  for (wintest::UiThread* t : {&a, &b})
    EXPECT_TRUE(t->Run([&] {
      for (HWND c : children)
        if (GetWindowThreadProcessId(c, nullptr) == GetCurrentThreadId()) DestroyWindow(c);
    }));
  DestroyWindow(parent);
  CloseHandle(release);
  for (HANDLE h : busy) CloseHandle(h);
}

}  // namespace
}  // namespace zorvik
