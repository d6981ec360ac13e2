/*
 * Holds the help table for the Windows API functions and control messages that the API test shows,
 * and answers lookups against it. Each kEntries element pairs a Japanese and an English text for
 * its description and for its rows, and many texts are built from the shared string macros defined
 * first. Row texts are flat strings: one row per line, a tab between label and description, and
 * '|' standing for a line break; ParseApiRows is the one place that splits them. Callers find an
 * entry with FindApiEntry or walk the table through ApiEntryCount, ApiEntryAt and
 * SortedApiEntries. They then ask for its description, its rows, or the text and shown label of
 * one row found by key. GetSystemMetrics, GetDeviceCaps and VerQueryValue take special paths in
 * ApiEntryDescription and ApiEntryRows.
 */
#include "apitest/api_table.h"

#include <algorithm>

#include "apitest/api_lists.h"
#include "apitest/api_text.h"

namespace zorvik {

namespace {

// Texts shared by many entries.
#define HWND_ROW "調べたいウィンドウのハンドルを指定します。"
// A whole row, with its label, tab and closing newline, so an entry can open its rows text with it
// and go straight on with more rows. Examples are "lpszExeFileName\t..." for ExtractIcon and
// "hinst\t..." for GetClassInfoEx. HWND_ROW above has no label and no newline; it is only the
// description half of an hwnd row.
#define TARGET_ROW "対象ウィンドウ\t調べたいウィンドウです。引数の値はこのウィンドウから求めます。\n"
// Only a description fragment with no label. Rows use it after "戻り値\t", and descriptions use it
// through RET_BOOL_LINE. Where a sentence follows it directly, as in EnumThreadWindows, that
// sentence is joined to it with no separator.
#define RET_BOOL "関数が成功すると0以外の値(True)が、失敗すると0(False)が返ります。"
// The description form of the return-value line. Description texts line up parameter names with
// spaces and are never split at tabs, so this uses a space after the label where the rows use a
// tab.
#define RET_BOOL_LINE "戻り値 " RET_BOOL
// The description half of a file-path row. The entries pair it with TARGET_ROW and their own
// label, such as "lpFileName\t" or "lptstrFilename\t", and end the row with "\n" themselves.
#define EXE_ROW "対象ウィンドウを作成したプロセスの実行ファイルのパスです。"
// Starts with two newlines, so when it is appended right after a return-value line it leaves one
// blank line before the struct listing. The struct listing follows the description text and is not
// part of any row.
#define POINT_DEF "\n\ntypedef struct tagPOINT {\n  LONG x;  //X座標\n  LONG y;  //Y座標\n} POINT;"
// Appended straight after RET_BOOL_LINE in the GetWindowRect and GetClientRect descriptions. Its
// two leading newlines end that line and leave a blank line before the structure.
#define RECT_DEF \
  "\n\ntypedef struct tagRECT {\n  LONG left;    //左上隅のX座標\n  LONG top;     //左上隅のY座標\n" \
  "  LONG right;   //右下隅のX座標\n  LONG bottom;  //右下隅のY座標\n} RECT;"
// The English twin of HWND_ROW. It is spliced into the English texts at the same places, so both
// languages keep the same number of rows in the same order.
#define HWND_ROW_EN "Specifies the handle of the window to examine."
// English twin of TARGET_ROW. Its label differs from the Japanese one, which is why ApiRowLabel
// maps a key label to the label of the shown text rather than reusing the key. It keeps the
// trailing newline so rows can follow it directly.
#define TARGET_ROW_EN "Target window\tThe window to examine. The arguments are taken from this window.\n"
// English twin of RET_BOOL. In the rows it sits after "Return value\t". Where more text follows it
// in the same row, the entries start that text with a space, as in EnumThreadWindows.
#define RET_BOOL_EN "If the function succeeds, the return value is nonzero (True); if it fails, it is zero (False)."
// English form of RET_BOOL_LINE for descriptions. It uses "Return value:" with a space, not a tab,
// because description text is not split into rows.
#define RET_BOOL_LINE_EN "Return value: " RET_BOOL_EN
// English twin of EXE_ROW, used after the same file-path labels in the English rows of
// ExtractIcon, GetBinaryType, GetFileAttributes and the version-information entries.
#define EXE_ROW_EN "The path of the executable file of the process that created the target window."
// English twin of POINT_DEF. It is appended to the same English descriptions, and its two leading
// newlines likewise separate the struct listing from the return-value line.
#define POINT_DEF_EN "\n\ntypedef struct tagPOINT {\n  LONG x;  //x-coordinate\n  LONG y;  //y-coordinate\n} POINT;"
// English twin of RECT_DEF. The literal is split over three pieces only for width; adjacent string
// literals join into one at compile time.
#define RECT_DEF_EN                                                                                        \
  "\n\ntypedef struct tagRECT {\n  LONG left;    //x-coordinate of the upper-left corner\n"                 \
  "  LONG top;     //y-coordinate of the upper-left corner\n  LONG right;   //x-coordinate of the lower-right " \
  "corner\n  LONG bottom;  //y-coordinate of the lower-right corner\n} RECT;"

// List and combo box messages: one text per kind, built from the control word.
#define MSG_COUNT(word, name)                                                                         \
  name, "msg-" word##_KEY, name,                                                                      \
      {word##_JA "のアイテム数を取得します。\nwParam 使用しません。\nlParam 使用しません。\n戻り値 "    \
                 word##_JA "のアイテム数が返ります。",                                                  \
       "Retrieves the number of items in the " word##_EN ".\nwParam Not used.\nlParam Not used.\n"     \
       "Return value: The number of items in the " word##_EN "."},                                     \
      {"hwnd\t調べたい" word##_JA "のハンドルを指定します。\n戻り値\t" word##_JA "のアイテム数が返ります。", \
       "hwnd\tSpecifies the handle of the " word##_EN " to examine.\nReturn value\tThe number of items in the " \
       word##_EN "."}
// Like MSG_COUNT, it expands to a bare list of the five entry fields, with no braces of its own,
// so each use site wraps it in braces. The message name fills both the name field and the third
// field. word##_KEY, word##_JA and word##_EN paste into CB_ or LB_ macro names, so `word` must be
// a prefix with all three defined.
#define MSG_CURSEL(word, name)                                                                             \
  name, "msg-" word##_KEY, name,                                                                           \
      {word##_JA "の選択アイテムのインデックスを取得します。\nwParam 使用しません。\nlParam 使用しません。\n"   \
                 "戻り値 選択アイテムの0ベースのインデックスが返ります。",                                   \
       "Retrieves the index of the selected item in the " word##_EN ".\nwParam Not used.\nlParam Not used.\n" \
       "Return value: The zero-based index of the selected item."},                                        \
      {"hwnd\t調べたい" word##_JA "のハンドルを指定します。\n戻り値\t選択アイテムの0ベースのインデックスが返ります。", \
       "hwnd\tSpecifies the handle of the " word##_EN " to examine.\n"                                      \
       "Return value\tThe zero-based index of the selected item."}
// Expands to a braceless list of entry fields like the other MSG_ macros. Its rows text gives four
// rows in order: hwnd, wParam, lParam and the return value. The English half keeps the same four
// labels, so a row index found in one text picks the matching row in the other.
#define MSG_TEXT(word, name)                                                                          \
  name, "msg-" word##_KEY, name,                                                                      \
      {word##_JA "のアイテムの文字列を取得します。\nwParam アイテムのインデックスを指定。このテストでは選択行を指定。\n" \
                 "lParam 文字列を受け取るバッファのアドレスを指定。\n戻り値 取得したアイテムの文字数が返ります。", \
       "Retrieves the string of an item in the " word##_EN ".\n"                                     \
       "wParam Specifies the index of the item. This test specifies the selected item.\n"             \
       "lParam Specifies the address of the buffer that receives the string.\n"                       \
       "Return value: The number of characters of the string retrieved."},                            \
      {"hwnd\t調べたい" word##_JA "のハンドルを指定します。\n"                                          \
       "wParam\tアイテムの0ベースのインデックスです。選択アイテムが無いときは0を使います。\n"           \
       "lParam\tバッファに受け取ったアイテムの文字列です。\n"                                          \
       "戻り値\t取得したアイテムの文字数が返ります。失敗するとエラー値が返ります。",                   \
       "hwnd\tSpecifies the handle of the " word##_EN " to examine.\n"                                \
       "wParam\tThe zero-based index of the item. 0 is used when no item is selected.\n"              \
       "lParam\tThe string of the item received in the buffer.\n"                                     \
       "Return value\tThe number of characters of the string retrieved. On failure, an error value."}
// Braceless entry fields for the text-length message. Its rows text has three rows (hwnd, wParam,
// return value) with no lParam row, because the message does not use lParam. The English half
// matches that count and order.
#define MSG_TEXTLEN(word, name)                                                                          \
  name, "msg-" word##_KEY, name,                                                                         \
      {word##_JA "のアイテムの文字数を取得します。\nwParam アイテムのインデックスを指定。このテストでは選択行を指定。\n" \
                 "lParam 使用しません。\n戻り値 アイテムの文字数が返ります。",                             \
       "Retrieves the length of the string of an item in the " word##_EN ".\n"                          \
       "wParam Specifies the index of the item. This test specifies the selected item.\n"                \
       "lParam Not used.\nReturn value: The number of characters of the item."},                         \
      {"hwnd\t調べたい" word##_JA "のハンドルを指定します。\n"                                             \
       "wParam\tアイテムの0ベースのインデックスです。選択アイテムが無いときは0を使います。\n"              \
       "戻り値\tアイテムの文字数(終端のNULL文字を含まない)が返ります。失敗するとエラー値が返ります。",    \
       "hwnd\tSpecifies the handle of the " word##_EN " to examine.\n"                                   \
       "wParam\tThe zero-based index of the item. 0 is used when no item is selected.\n"                 \
       "Return value\tThe length of the string of the item in characters, not including the terminating " \
       "null character. On failure, an error value."}
// The CB_ and LB_ words are defined after the message macros that paste them in. This works
// because a macro body is expanded only where the macro is used, and every use in kEntries comes
// after these lines.
#define CB_JA "コンボボックス"
// Spliced into the English message texts mid-sentence, as in "items in the combo box", so it is
// written in lower case.
#define CB_EN "combo box"
// Pasted after "msg-" in the message macros, so CB entries get the group "msg-ComboBox". That
// string has to appear in ApiGroups for the group to be listed there.
#define CB_KEY "ComboBox"
// The Japanese control word for list box messages, pasted in through LB_JA wherever word##_JA
// appears in the MSG_ macros.
#define LB_JA "リストボックス"
// English control word for list box messages. It is lower case because it always follows "the"
// mid-sentence.
#define LB_EN "list box"
// Gives the LB message entries the group "msg-ListBox", which matches one of the strings in
// ApiGroups.
#define LB_KEY "ListBox"

// Trackbar messages: wParam and lParam unused unless said.
#define TBM(name, summary, summaryEn, ret, retEn)                                                                \
  {name, "msg-TrackBar", name,                                                                                   \
   {summary "\nwParam 使用しません。\nlParam 使用しません。\n戻り値 " ret,                                        \
    summaryEn "\nwParam Not used.\nlParam Not used.\nReturn value: " retEn},                                      \
   {"hwnd\t調べたいトラックバーのハンドルを指定します。\n戻り値\t" ret,                                           \
    "hwnd\tSpecifies the handle of the trackbar to examine.\nReturn value\t" retEn}}

// Produces eleven rows for one idObject: a header row labelled "idObject: " plus the object, then
// ten psbi rows whose labels start with a space. GetScrollBarInfo uses it three times, so each
// psbi label appears three times. An exact RowIndex lookup of such a label returns the
// OBJID_CLIENT copy, the first one. `what` is one of the BAR_ phrases, joined directly to を.
#define SBI_BLOCK(obj, what)                                                                               \
  "idObject: " obj "\t" what "を調べます。値は関数の戻り値です。\n"                       \
  " psbi.rcScrollBar\tスクロールバーの矩形(スクリーン座標)です。\n"                                       \
  " psbi.dxyLineButton\t矢印ボタンの高さまたは幅です。\n"                                                 \
  " psbi.xyThumbTop\tつまみの上端または左端の位置(rcScrollBarからの相対位置)です。\n"                      \
  " psbi.xyThumbBottom\tつまみの下端または右端の位置(rcScrollBarからの相対位置)です。\n"                   \
  " psbi.rgstate[0]\tスクロールバー全体の状態です。\n"                                                    \
  " psbi.rgstate[1]\t上または右の矢印ボタンの状態です。\n"                                                 \
  " psbi.rgstate[2]\tページアップエリアの状態です。\n"                                                     \
  " psbi.rgstate[3]\tつまみの状態です。\n"                                                                 \
  " psbi.rgstate[4]\tページダウンエリアの状態です。\n"                                                     \
  " psbi.rgstate[5]\t下または左の矢印ボタンの状態です。\n"
// Produces six rows for one fnBar value: the "fnBar: " header and five lpsi rows whose labels
// start with a space. It is used for SB_CTL, SB_HORZ and SB_VERT in turn, so the lpsi labels
// repeat and exact lookup lands on the SB_CTL block.
#define SI_BLOCK(bar, what)                                                       \
  "fnBar: " bar "\t" what "を調べます。値は関数の戻り値です。\n"                  \
  " lpsi.nMin\tスクロール範囲の最小値です。\n"                                    \
  " lpsi.nMax\tスクロール範囲の最大値です。\n"                                    \
  " lpsi.nPage\tページの大きさです。\n"                                           \
  " lpsi.nPos\tつまみの位置です。\n"                                              \
  " lpsi.nTrackPos\tドラッグ中のつまみの位置です。\n"
// Produces three rows per nBar value: a header and the lpMinPos and lpMaxPos rows. Three uses give
// nine rows after hwnd. Each block ends with a newline, so the blocks concatenate without
// separators.
#define SR_BLOCK(bar, what)                                        \
  "nBar: " bar "\t" what "を調べます。値は関数の戻り値です。\n"    \
  " lpMinPos\tスクロール範囲の最小値です。\n"                      \
  " lpMaxPos\tスクロール範囲の最大値です。\n"
// Names the bar for SB_CTL and OBJID_CLIENT. It is used inside the SBI_, SI_ and SR_ blocks and in
// the GetScrollPos rows, where の follows it directly.
#define BAR_CTL "スクロールバーコントロール自身"
// Names the bar for SB_HORZ and OBJID_HSCROLL in the same blocks and rows.
#define BAR_HORZ "ウィンドウの標準の水平スクロールバー"
// Names the bar for SB_VERT and OBJID_VSCROLL in the same blocks and rows.
#define BAR_VERT "ウィンドウの標準の垂直スクロールバー"
// English twin of SBI_BLOCK. It gives the same eleven rows per use, with the same labels in the
// same order. `what` follows "Examines " directly, which is why the BAR_ phrases start with
// lower-case "the".
#define SBI_BLOCK_EN(obj, what)                                                                      \
  "idObject: " obj "\tExamines " what ". The value is the return value of the function.\n"          \
  " psbi.rcScrollBar\tThe rectangle of the scroll bar, in screen coordinates.\n"                     \
  " psbi.dxyLineButton\tThe height or width of the arrow buttons.\n"                                 \
  " psbi.xyThumbTop\tThe position of the top or left of the thumb, relative to rcScrollBar.\n"        \
  " psbi.xyThumbBottom\tThe position of the bottom or right of the thumb, relative to rcScrollBar.\n"  \
  " psbi.rgstate[0]\tThe state of the scroll bar as a whole.\n"                                      \
  " psbi.rgstate[1]\tThe state of the up or right arrow button.\n"                                   \
  " psbi.rgstate[2]\tThe state of the page up area.\n"                                               \
  " psbi.rgstate[3]\tThe state of the thumb.\n"                                                      \
  " psbi.rgstate[4]\tThe state of the page down area.\n"                                             \
  " psbi.rgstate[5]\tThe state of the down or left arrow button.\n"
// English twin of SI_BLOCK. It gives the same six rows per use, so both languages keep 19 rows in
// GetScrollInfo: hwnd plus three blocks.
#define SI_BLOCK_EN(bar, what)                                                               \
  "fnBar: " bar "\tExamines " what ". The value is the return value of the function.\n"    \
  " lpsi.nMin\tThe minimum scrolling position.\n"                                          \
  " lpsi.nMax\tThe maximum scrolling position.\n"                                          \
  " lpsi.nPage\tThe page size.\n"                                                          \
  " lpsi.nPos\tThe position of the thumb.\n"                                               \
  " lpsi.nTrackPos\tThe position of the thumb while it is dragged.\n"
// English twin of SR_BLOCK, three rows per use, kept in step with the Japanese block so row
// positions agree across languages.
#define SR_BLOCK_EN(bar, what)                                                             \
  "nBar: " bar "\tExamines " what ". The value is the return value of the function.\n"    \
  " lpMinPos\tThe minimum scrolling position.\n"                                         \
  " lpMaxPos\tThe maximum scrolling position.\n"
// Written to read mid-sentence after "Examines " or "of ", as in "The thumb position of the scroll
// bar control itself."
#define BAR_CTL_EN "the scroll bar control itself"
// Mid-sentence phrase for the horizontal bar, used in the SB_HORZ and OBJID_HSCROLL blocks and in
// the GetScrollPos row.
#define BAR_HORZ_EN "the standard horizontal scroll bar of the window"
// Mid-sentence phrase for the vertical bar, used in the SB_VERT and OBJID_VSCROLL blocks and in
// the GetScrollPos row.
#define BAR_VERT_EN "the standard vertical scroll bar of the window"
// Produces four rows: hwnd, Point, the return value with the caller's `what`, and 参考値. The last
// row has no closing newline, so it must be the whole rows text, as in ChildWindowFromPoint and
// RealChildWindowFromPoint. ChildWindowFromPointEx writes its rows out in full because it adds
// uFlags rows before 参考値.
#define POINT_ENTRY_ROWS(what)                                                                       \
  "hwnd\t親ウィンドウのハンドルを指定します。\n"                                                    \
  "Point\tカーソル位置を親ウィンドウのクライアント座標に変換した値です。\n"                          \
  "戻り値\t" what "\n"                                                                                \
  "参考値\tカーソル位置で一番手前に見えるウィンドウ(子ウィンドウを含む)です。比較のために示します。"
// English twin of POINT_ENTRY_ROWS. It has the same four rows in the same order, with no closing
// newline on the Reference row.
#define POINT_ENTRY_ROWS_EN(what)                                                                     \
  "hwnd\tSpecifies the handle of the parent window.\n"                                               \
  "Point\tThe cursor position converted to client coordinates of the parent window.\n"              \
  "Return value\t" what "\n"                                                                         \
  "Reference\tThe frontmost visible window at the cursor position (child windows included), shown for comparison."

// The table of every entry. Each element holds the name, the group, a title line (the signature
// for functions, the name again for messages), a {Japanese, English} description pair and a
// {Japanese, English} rows pair. Row labels such as "nIndex: GCW_ATOM" name a parameter and the
// value tried. Each group string used here is one of the seven in ApiGroups. Both languages must
// keep the same rows in the same order, because positions found in the key text index the shown
// text.
const ApiEntryInfo kEntries[] = {
    {"GetDeviceCaps", "api-info", "int GetDeviceCaps(HDC hdc, int nIndex)",
     {"デバイスコンテキストの能力と設定値を取得します。このテストでは対象ウィンドウのデバイスコンテキスト(GetDC)を調べます。\n"
      "hdc    調べたいデバイスコンテキストのハンドルを指定します。\n"
      "nIndex 取得したい項目のインデックスを指定します。\n"
      "戻り値 指定した項目の値が返ります。...CAPSの項目ではビットの組み合わせが返ります。",
      "Retrieves device-specific information and settings of a device context. This test examines the device context of the target window (GetDC).\n"
      "hdc    Specifies the handle of the device context to examine.\n"
      "nIndex Specifies the index of the item to retrieve.\n"
      "Return value: The value of the item. For the ...CAPS items, a combination of bits."},
     {TARGET_ROW,
      TARGET_ROW_EN}},
    {"GetSystemMetrics", "api-info", "int GetSystemMetrics(int nIndex);",
     {"システムの各部の寸法と設定を取得します。寸法はピクセル単位です。\n"
      "nIndex 取得したい項目のインデックスを指定します。\n"
      "戻り値 指定した項目の値が返ります。失敗すると0が返ります。",
      "Retrieves the dimensions and settings of parts of the system. Dimensions are in pixels.\n"
      "nIndex Specifies the index of the item to retrieve.\n"
      "Return value: The value of the item. On failure, 0."},
     {"",
      ""}},
    {"ExtractIcon", "api-graphic", "HICON ExtractIcon(HINSTANCE hInst, LPCTSTR lpszExeFileName, UINT nIconIndex);",
     {"実行ファイル、DLL、アイコンファイルからアイコンを取り出します。\n"
      "hInst           関数を呼び出すアプリケーションのインスタンスハンドルを指定します。\n"
      "lpszExeFileName アイコンを取り出すファイルの名前を指定します。\n"
      "nIconIndex      取り出すアイコンの0ベースのインデックスを指定します。-1を指定するとファイル内のアイコンの数が返ります。\n"
      "戻り値 アイコンのハンドルが返ります。nIconIndexが-1のときはアイコンの数が返ります。アイコンが無いときはNULLが返ります。",
      "Retrieves an icon from an executable file, a DLL or an icon file.\n"
      "hInst           Specifies the instance handle of the application calling the function.\n"
      "lpszExeFileName Specifies the name of the file to extract the icon from.\n"
      "nIconIndex      Specifies the zero-based index of the icon to extract. With -1 the function returns the number of icons in the file.\n"
      "Return value: The handle of the icon; with nIconIndex -1, the number of icons. NULL when the file has no icons."},
     {TARGET_ROW "lpszExeFileName\t" EXE_ROW "\n"
      "nIconIndex: -1\tファイルに含まれるアイコンの数です。",
      TARGET_ROW_EN "lpszExeFileName\t" EXE_ROW_EN "\n"
      "nIconIndex: -1\tThe number of icons in the file."}},
    {"GetAncestor", "api", "HWND GetAncestor(HWND hwnd, UINT gaFlags);",
     {"指定されたウィンドウの祖先のウィンドウを取得します。\n"
      "hwnd    " HWND_ROW "\n"
      "gaFlags 取得する祖先の種類を指定します。\n"
      "戻り値 祖先のウィンドウのハンドルが返ります。",
      "Retrieves an ancestor of the specified window.\n"
      "hwnd    " HWND_ROW_EN "\n"
      "gaFlags Specifies the kind of ancestor to retrieve.\n"
      "Return value: The handle of the ancestor window."},
     {"hwnd\t" HWND_ROW "\n"
      "gaFlags: GA_PARENT\t親ウィンドウです。親をたどるだけでオーナーはたどりません。\n"
      "gaFlags: GA_ROOT\t親をたどって行き着くルートウィンドウです。\n"
      "gaFlags: GA_ROOTOWNER\t親とオーナーをたどって行き着くウィンドウです。",
      "hwnd\t" HWND_ROW_EN "\n"
      "gaFlags: GA_PARENT\tThe parent window. Follows the parents only, not the owners.\n"
      "gaFlags: GA_ROOT\tThe root window, reached by following the parents.\n"
      "gaFlags: GA_ROOTOWNER\tThe window reached by following the parents and the owners."}},
    {"GetNextWindow", "api", "HWND GetNextWindow(HWND hWnd, UINT wCmd);",
     {"Zオーダーで隣にあるウィンドウを取得します。GetWindowのマクロです。\n"
      "hWnd 基準にするウィンドウのハンドルを指定します。\n"
      "wCmd GW_HWNDNEXT(下のウィンドウ)かGW_HWNDPREV(上のウィンドウ)を指定します。\n"
      "戻り値 見つかったウィンドウのハンドルが返ります。無いときはNULLが返ります。",
      "Retrieves the next or previous window in the Z order. A macro for GetWindow.\n"
      "hWnd Specifies the handle of the window to start from.\n"
      "wCmd Specifies GW_HWNDNEXT (the window below) or GW_HWNDPREV (the window above).\n"
      "Return value: The handle of the window found; NULL when there is none."},
     {"hwnd\t" HWND_ROW "\n"
      "wCmd: GW_HWNDNEXT\tZオーダーで1つ下のウィンドウです。\n"
      "wCmd: GW_HWNDPREV\tZオーダーで1つ上のウィンドウです。",
      "hwnd\t" HWND_ROW_EN "\n"
      "wCmd: GW_HWNDNEXT\tThe next window below in the Z order.\n"
      "wCmd: GW_HWNDPREV\tThe next window above in the Z order."}},
    {"GetParent", "api", "HWND GetParent(HWND hWnd);",
     {"指定されたウィンドウの親ウィンドウまたはオーナーウィンドウを取得します。\n"
      "hWnd   " HWND_ROW "\n"
      "戻り値 子ウィンドウでは親、ポップアップウィンドウではオーナーのハンドルが返ります。無いときはNULLが返ります。",
      "Retrieves the parent or owner window of the specified window.\n"
      "hWnd   " HWND_ROW_EN "\n"
      "Return value: For a child window the handle of its parent, for a pop-up window the handle of its owner; NULL when there is none."},
     {"hwnd\t" HWND_ROW "\n"
      "戻り値\t子ウィンドウでは親、ポップアップウィンドウではオーナーのハンドルです。",
      "hwnd\t" HWND_ROW_EN "\n"
      "Return value\tFor a child window its parent, for a pop-up window its owner."}},
    {"GetTopWindow", "api", "HWND GetTopWindow(HWND hWnd);",
     {"指定されたウィンドウの子ウィンドウのうち、Zオーダーが一番上のものを取得します。\n"
      "hWnd   親ウィンドウのハンドルを指定します。NULLならデスクトップの子を調べます。\n"
      "戻り値 一番上の子ウィンドウのハンドルが返ります。子が無いときはNULLが返ります。",
      "Retrieves the child window at the top of the Z order among the children of the specified window.\n"
      "hWnd   Specifies the handle of the parent window. With NULL the children of the desktop are examined.\n"
      "Return value: The handle of the top child window; NULL when there are no children."},
     {"hwnd\t親ウィンドウのハンドルを指定します。\n"
      "戻り値\tZオーダーが一番上の子ウィンドウです。",
      "hwnd\tSpecifies the handle of the parent window.\n"
      "Return value\tThe child window at the top of the Z order."}},
    {"GetWindow", "api", "HWND GetWindow(HWND hWnd, UINT uCmd);",
     {"指定されたウィンドウと関係(Zオーダー、オーナー、子)のあるウィンドウを取得します。\n"
      "hWnd   基準にするウィンドウのハンドルを指定します。\n"
      "uCmd   関係の種類を指定します。\n"
      "戻り値 見つかったウィンドウのハンドルが返ります。無いときはNULLが返ります。",
      "Retrieves a window that has the specified relationship (Z order, owner, child) to the specified window.\n"
      "hWnd   Specifies the handle of the window to start from.\n"
      "uCmd   Specifies the relationship.\n"
      "Return value: The handle of the window found; NULL when there is none."},
     {"hwnd\t" HWND_ROW "\n"
      "uCmd: GW_CHILD\tZオーダーが一番上の子ウィンドウです。\n"
      "uCmd: GW_ENABLEDPOPUP\tこのウィンドウが持つ有効なポップアップウィンドウです。\n"
      "uCmd: GW_HWNDFIRST\t同じ種類のウィンドウのうちZオーダーが一番上のものです。\n"
      "uCmd: GW_HWNDLAST\t同じ種類のウィンドウのうちZオーダーが一番下のものです。\n"
      "uCmd: GW_HWNDNEXT\tZオーダーで1つ下のウィンドウです。\n"
      "uCmd: GW_HWNDPREV\tZオーダーで1つ上のウィンドウです。\n"
      "uCmd: GW_OWNER\tオーナーウィンドウです。",
      "hwnd\t" HWND_ROW_EN "\n"
      "uCmd: GW_CHILD\tThe child window at the top of the Z order.\n"
      "uCmd: GW_ENABLEDPOPUP\tAn enabled pop-up window owned by this window.\n"
      "uCmd: GW_HWNDFIRST\tThe highest window of the same type in the Z order.\n"
      "uCmd: GW_HWNDLAST\tThe lowest window of the same type in the Z order.\n"
      "uCmd: GW_HWNDNEXT\tThe next window below in the Z order.\n"
      "uCmd: GW_HWNDPREV\tThe next window above in the Z order.\n"
      "uCmd: GW_OWNER\tThe owner window."}},
    {"EnumChildWindows", "api", "BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam);",
     {"指定されたウィンドウの子ウィンドウ(孫以下を含む)を列挙し、1つずつコールバック関数に渡します。\n"
      "hWndParent 親ウィンドウのハンドルを指定します。NULLならトップレベルウィンドウを列挙します。\n"
      "lpEnumFunc コールバック関数のアドレスを指定します。\n"
      "lParam     コールバック関数に渡す値を指定します。\n"
      "戻り値 使われません。",
      "Enumerates the child windows of the specified window (grandchildren included), passing each one to a callback function.\n"
      "hWndParent Specifies the handle of the parent window. With NULL the top-level windows are enumerated.\n"
      "lpEnumFunc Specifies the address of the callback function.\n"
      "lParam     Specifies a value passed to the callback function.\n"
      "Return value: Not used."},
     {"hWndParent\t親ウィンドウのハンドルです。デスクトップウィンドウを調べるときはNULLを渡し、トップレベルウィンドウを列挙します。\n"
      "戻り値\t使われません。この下に列挙されたウィンドウを列挙の順に示します。",
      "hWndParent\tThe handle of the parent window. For the desktop window NULL is passed, which enumerates the top-level windows.\n"
      "Return value\tNot used. The windows enumerated are listed below in the order of enumeration."}},
    {"GetWindowPlacement", "api", "BOOL GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT *lpwndpl);",
     {"指定されたウィンドウの表示状態と、通常表示・最小化・最大化のときの位置を取得します。\n"
      "hWnd    " HWND_ROW "\n"
      "lpwndpl 値を受け取るWINDOWPLACEMENT構造体の変数のポインタを指定します。lengthメンバを設定してから呼び出します。\n"
      RET_BOOL_LINE "\n\n"
      "typedef struct tagWINDOWPLACEMENT {\n"
      "  UINT  length;            //構造体のサイズ\n"
      "  UINT  flags;             //最小化時の位置などのフラグ\n"
      "  UINT  showCmd;           //表示状態\n"
      "  POINT ptMinPosition;     //最小化したときの左上隅の位置\n"
      "  POINT ptMaxPosition;     //最大化したときの左上隅の位置\n"
      "  RECT  rcNormalPosition;  //通常表示のときの位置と大きさ\n"
      "} WINDOWPLACEMENT;",
      "Retrieves the show state of the specified window and its positions when restored, minimized and maximized.\n"
      "hWnd    " HWND_ROW_EN "\n"
      "lpwndpl Specifies a pointer to a WINDOWPLACEMENT structure that receives the values. Set its length member before the call.\n"
      RET_BOOL_LINE_EN "\n\n"
      "typedef struct tagWINDOWPLACEMENT {\n"
      "  UINT  length;            //size of the structure\n"
      "  UINT  flags;             //flags such as the minimized position\n"
      "  UINT  showCmd;           //show state\n"
      "  POINT ptMinPosition;     //upper-left corner when minimized\n"
      "  POINT ptMaxPosition;     //upper-left corner when maximized\n"
      "  RECT  rcNormalPosition;  //position and size when restored\n"
      "} WINDOWPLACEMENT;"},
     {"hwnd\t" HWND_ROW "\n"
      "length\t構造体のサイズです。呼び出す前に設定します。\n"
      "ptMinPosition\t最小化したときのウィンドウの左上隅の位置です。\n"
      "ptMaxPosition\t最大化したときのウィンドウの左上隅の位置です。\n"
      "rcNormalPosition\t通常表示のときのウィンドウの位置と大きさです。ワークエリア座標です。\n"
      "戻り値\t" RET_BOOL,
      "hwnd\t" HWND_ROW_EN "\n"
      "length\tThe size of the structure. Set before the call.\n"
      "ptMinPosition\tThe upper-left corner of the window when it is minimized.\n"
      "ptMaxPosition\tThe upper-left corner of the window when it is maximized.\n"
      "rcNormalPosition\tThe position and size of the window when it is restored, in workspace coordinates.\n"
      "Return value\t" RET_BOOL_EN}},
    {"GetWindowRect", "api", "BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);",
     {"指定されたウィンドウの左上端と右下端の座標をスクリーン座標で取得します。\n"
      "hwnd   " HWND_ROW "\n"
      "lpRect 値を受け取るRECT構造体の変数のポインタを指定します。\n"
      RET_BOOL_LINE RECT_DEF,
      "Retrieves the upper-left and lower-right corners of the specified window in screen coordinates.\n"
      "hwnd   " HWND_ROW_EN "\n"
      "lpRect Specifies a pointer to a RECT structure that receives the values.\n"
      RET_BOOL_LINE_EN RECT_DEF_EN},
     {"hwnd\t" HWND_ROW "\n"
      "lpRect\t値を受け取るRECT構造体の変数のポインタを指定します。|"
      "この構造体のleftメンバとtopメンバにスクリーン座標でのウィンドウの左上端の座標が入ります。"
      "rightメンバとbottomメンバにはウィンドウの右下端の座標が入ります。\n"
      "戻り値\t" RET_BOOL,
      "hwnd\t" HWND_ROW_EN "\n"
      "lpRect\tSpecifies a pointer to a RECT structure that receives the values.|"
      "Its left and top members receive the upper-left corner of the window in screen coordinates, "
      "its right and bottom members the lower-right corner.\n"
      "Return value\t" RET_BOOL_EN}},
    {"GetClientRect", "api", "BOOL GetClientRect(HWND hWnd, LPRECT lpRect);",
     {"指定されたウィンドウのクライアント領域の座標をクライアント座標で取得します。\n"
      "hwnd   " HWND_ROW "\n"
      "lpRect 値を受け取るRECT構造体の変数のポインタを指定します。\n"
      RET_BOOL_LINE RECT_DEF,
      "Retrieves the coordinates of the client area of the specified window in client coordinates.\n"
      "hwnd   " HWND_ROW_EN "\n"
      "lpRect Specifies a pointer to a RECT structure that receives the values.\n"
      RET_BOOL_LINE_EN RECT_DEF_EN},
     {"hwnd\t" HWND_ROW "\n"
      "lpRect\t値を受け取るRECT構造体の変数のポインタを指定します。|"
      "leftメンバとtopメンバは常に0で、rightメンバとbottomメンバにクライアント領域の幅と高さが入ります。\n"
      "戻り値\t" RET_BOOL,
      "hwnd\t" HWND_ROW_EN "\n"
      "lpRect\tSpecifies a pointer to a RECT structure that receives the values.|"
      "The left and top members are always 0; the right and bottom members receive the width and height of the client area.\n"
      "Return value\t" RET_BOOL_EN}},
    {"IsWindowEnabled", "api", "BOOL IsWindowEnabled(HWND hWnd);",
     {"指定されたウィンドウがマウスとキーボードの入力を受け付けるか(有効か)を調べます。\n"
      "hWnd   " HWND_ROW "\n"
      "戻り値 有効なら0以外の値(True)が、無効なら0(False)が返ります。",
      "Determines whether the specified window is enabled for mouse and keyboard input.\n"
      "hWnd   " HWND_ROW_EN "\n"
      "Return value: Nonzero (True) when the window is enabled, zero (False) when it is disabled."},
     {"hwnd\t" HWND_ROW "\n"
      "戻り値\t有効ならTrue、無効ならFalseです。",
      "hwnd\t" HWND_ROW_EN "\n"
      "Return value\tTrue when enabled, False when disabled."}},
    {"IsWindowUnicode", "api", "BOOL IsWindowUnicode(HWND hWnd);",
     {"指定されたウィンドウがUnicodeのウィンドウかを調べます。\n"
      "hWnd   " HWND_ROW "\n"
      "戻り値 Unicodeのウィンドウなら0以外の値(True)が、ANSIのウィンドウなら0(False)が返ります。",
      "Determines whether the specified window is a Unicode window.\n"
      "hWnd   " HWND_ROW_EN "\n"
      "Return value: Nonzero (True) for a Unicode window, zero (False) for an ANSI window."},
     {"hwnd\t" HWND_ROW "\n"
      "戻り値\tUnicodeのウィンドウならTrue、ANSIのウィンドウならFalseです。",
      "hwnd\t" HWND_ROW_EN "\n"
      "Return value\tTrue for a Unicode window, False for an ANSI window."}},
    {"IsZoomed", "api", "BOOL IsZoomed(HWND hWnd);",
     {"指定されたウィンドウが最大化されているかを調べます。\n"
      "hWnd   " HWND_ROW "\n"
      "戻り値 最大化されていれば0以外の値(True)が、そうでなければ0(False)が返ります。",
      "Determines whether the specified window is maximized.\n"
      "hWnd   " HWND_ROW_EN "\n"
      "Return value: Nonzero (True) when the window is maximized, otherwise zero (False)."},
     {"hwnd\t" HWND_ROW "\n"
      "戻り値\t最大化されていればTrue、そうでなければFalseです。",
      "hwnd\t" HWND_ROW_EN "\n"
      "Return value\tTrue when maximized, otherwise False."}},
    {"DwmGetWindowAttribute", "api",
     "HRESULT DwmGetWindowAttribute(HWND hwnd, DWORD dwAttribute, pvAttribute, DWORD cbAttribute);",
     {"デスクトップウィンドウマネージャ(DWM)がウィンドウに適用している属性の値を取得します。\n"
      "hwnd        " HWND_ROW "\n"
      "dwAttribute 取得する属性(DWMWINDOWATTRIBUTEの値)を指定します。\n"
      "pvAttribute 値を受け取る変数のポインタを指定します。\n"
      "cbAttribute pvAttributeの指す変数のサイズを指定します。\n"
      "戻り値 成功するとS_OKが、失敗するとエラーコードが返ります。Dwmapi.dllが無いときはE_NOTIMPLとして示します。",
      "Retrieves the value of an attribute the Desktop Window Manager (DWM) applies to a window.\n"
      "hwnd        " HWND_ROW_EN "\n"
      "dwAttribute Specifies the attribute to retrieve (a DWMWINDOWATTRIBUTE value).\n"
      "pvAttribute Specifies a pointer to a variable that receives the value.\n"
      "cbAttribute Specifies the size of the variable pvAttribute points to.\n"
      "Return value: S_OK on success, otherwise an error code. Shown as E_NOTIMPL when there is no Dwmapi.dll."},
     {"hwnd\t" HWND_ROW "\n"
      "dwAttribute: DWMWA_NCRENDERING_ENABLED\t非クライアント領域をDWMが描画しているか(BOOL)です。\n"
      "dwAttribute: DWMWA_CAPTION_BUTTON_BOUNDS\tタイトルバーのボタンのある領域(RECT、ウィンドウ座標)です。\n"
      "dwAttribute: DWMWA_EXTENDED_FRAME_BOUNDS\t影などを除いた見た目のウィンドウの矩形(RECT、スクリーン座標)です。\n"
      "dwAttribute: DWMWA_CLOAK\tウィンドウを隠す指定がされているか(BOOL)です。\n"
      "dwAttribute: DWMWA_CLOAKED\tウィンドウが隠されている理由(DWORD)です。1 アプリ、2 シェル、4 継承。",
      "hwnd\t" HWND_ROW_EN "\n"
      "dwAttribute: DWMWA_NCRENDERING_ENABLED\tWhether the DWM renders the non-client area (BOOL).\n"
      "dwAttribute: DWMWA_CAPTION_BUTTON_BOUNDS\tThe area of the title bar buttons (RECT, window coordinates).\n"
      "dwAttribute: DWMWA_EXTENDED_FRAME_BOUNDS\tThe visible rectangle of the window without its shadow (RECT, screen coordinates).\n"
      "dwAttribute: DWMWA_CLOAK\tWhether the window is set to be cloaked (BOOL).\n"
      "dwAttribute: DWMWA_CLOAKED\tWhy the window is cloaked (DWORD): 1 app, 2 shell, 4 inherited."}},
    {"GetLayeredWindowAttributes", "api",
     "BOOL WINAPI GetLayeredWindowAttributes(HWND hwnd, COLORREF *pcrKey, BYTE *pbAlpha, DWORD *pdwFlags);",
     {"レイヤードウィンドウの透過色と不透明度を取得します。\n"
      "hwnd     調べたいレイヤードウィンドウのハンドルを指定します。\n"
      "pcrKey   透過色を受け取る変数のポインタを指定します。\n"
      "pbAlpha  不透明度(0 透明～255 不透明)を受け取る変数のポインタを指定します。\n"
      "pdwFlags どちらが有効かを示すフラグを受け取る変数のポインタを指定します。\n"
      RET_BOOL_LINE,
      "Retrieves the color key and the opacity of a layered window.\n"
      "hwnd     Specifies the handle of the layered window to examine.\n"
      "pcrKey   Specifies a pointer to a variable that receives the transparency color key.\n"
      "pbAlpha  Specifies a pointer to a variable that receives the opacity (0 transparent to 255 opaque).\n"
      "pdwFlags Specifies a pointer to a variable that receives flags telling which of the two is in effect.\n"
      RET_BOOL_LINE_EN},
     {"hwnd\t" HWND_ROW "\n"
      "pcrKey\t透過色です。pdwFlagsにLWA_COLORKEYがあるときだけ有効です。\n"
      "pbAlpha\t不透明度(0 透明～255 不透明)です。pdwFlagsにLWA_ALPHAがあるときだけ有効です。\n"
      "pdwFlags\tLWA_COLORKEY(1) 透過色が有効、LWA_ALPHA(2) 不透明度が有効。\n"
      "戻り値\t" RET_BOOL,
      "hwnd\t" HWND_ROW_EN "\n"
      "pcrKey\tThe transparency color key. Valid only when pdwFlags has LWA_COLORKEY.\n"
      "pbAlpha\tThe opacity (0 transparent to 255 opaque). Valid only when pdwFlags has LWA_ALPHA.\n"
      "pdwFlags\tLWA_COLORKEY (1): the color key is in effect; LWA_ALPHA (2): the opacity is in effect.\n"
      "Return value\t" RET_BOOL_EN}},
    {"GetClassInfoEx", "api", "BOOL GetClassInfoEx(HINSTANCE hinst, LPCTSTR lpszClass, LPWNDCLASSEX lpwcx);",
     {"ウィンドウクラスの登録情報を取得します。このテストでは対象ウィンドウのクラスを調べます。\n"
      "hinst     クラスを登録したモジュールのインスタンスハンドルを指定します。\n"
      "lpszClass クラス名を指定します。\n"
      "lpwcx     値を受け取るWNDCLASSEX構造体の変数のポインタを指定します。\n"
      RET_BOOL_LINE "\n\n"
      "typedef struct tagWNDCLASSEX {\n"
      "  UINT      cbSize;         //構造体のサイズ\n"
      "  UINT      style;          //クラススタイル\n"
      "  WNDPROC   lpfnWndProc;    //ウィンドウプロシージャ\n"
      "  int       cbClsExtra;     //クラスの追加メモリのバイト数\n"
      "  int       cbWndExtra;     //ウィンドウの追加メモリのバイト数\n"
      "  HINSTANCE hInstance;      //クラスを登録したモジュール\n"
      "  HICON     hIcon;          //アイコン\n"
      "  HCURSOR   hCursor;        //カーソル\n"
      "  HBRUSH    hbrBackground;  //背景のブラシ\n"
      "  LPCTSTR   lpszMenuName;   //メニューのリソース名\n"
      "  LPCTSTR   lpszClassName;  //クラス名\n"
      "  HICON     hIconSm;        //小さいアイコン\n"
      "} WNDCLASSEX;",
      "Retrieves the registration information of a window class. This test examines the class of the target window.\n"
      "hinst     Specifies the instance handle of the module that registered the class.\n"
      "lpszClass Specifies the class name.\n"
      "lpwcx     Specifies a pointer to a WNDCLASSEX structure that receives the values.\n"
      RET_BOOL_LINE_EN "\n\n"
      "typedef struct tagWNDCLASSEX {\n"
      "  UINT      cbSize;         //size of the structure\n"
      "  UINT      style;          //class styles\n"
      "  WNDPROC   lpfnWndProc;    //window procedure\n"
      "  int       cbClsExtra;     //extra bytes of the class\n"
      "  int       cbWndExtra;     //extra bytes of each window\n"
      "  HINSTANCE hInstance;      //module that registered the class\n"
      "  HICON     hIcon;          //icon\n"
      "  HCURSOR   hCursor;        //cursor\n"
      "  HBRUSH    hbrBackground;  //background brush\n"
      "  LPCTSTR   lpszMenuName;   //resource name of the menu\n"
      "  LPCTSTR   lpszClassName;  //class name\n"
      "  HICON     hIconSm;        //small icon\n"
      "} WNDCLASSEX;"},
     {TARGET_ROW
      "hinst\t対象ウィンドウのインスタンスハンドル(GWL_HINSTANCE)です。\n"
      "lpszClass\t対象ウィンドウのクラス名です。\n"
      "lpwcx.cbSize\t構造体のサイズです。呼び出す前に設定します。\n"
      "lpwcx.style\tクラススタイル(CS_で始まる定数の組み合わせ)です。\n"
      "lpwcx.lpfnWndProc\tウィンドウプロシージャのアドレスです。\n"
      "lpwcx.cbClsExtra\tクラスごとに確保される追加メモリのバイト数です。\n"
      "lpwcx.cbWndExtra\tウィンドウごとに確保される追加メモリのバイト数です。\n"
      "lpwcx.hInstance\tクラスを登録したモジュールのインスタンスハンドルです。\n"
      "lpwcx.hIcon\tクラスのアイコンのハンドルです。\n"
      "lpwcx.hCursor\tクラスのカーソルのハンドルです。\n"
      "lpwcx.hbrBackground\t背景を塗るブラシのハンドルです。1から始まる小さな値はシステムカラーの番号+1です。\n"
      "lpwcx.lpszMenuName\tメニューのリソース名です。|値が65536未満のときは文字列ではなく整数のリソースIDなので、16進数で示します。\n"
      "lpwcx.lpszClassName\tクラス名です。\n"
      "lpwcx.hIconSm\tクラスの小さいアイコンのハンドルです。\n"
      "戻り値\t" RET_BOOL "\n"
      "lpwcxダンプ\t受け取った構造体の中身を16進数で示します。",
      TARGET_ROW_EN
      "hinst\tThe instance handle of the target window (GWL_HINSTANCE).\n"
      "lpszClass\tThe class name of the target window.\n"
      "lpwcx.cbSize\tThe size of the structure. Set before the call.\n"
      "lpwcx.style\tThe class styles (a combination of CS_ constants).\n"
      "lpwcx.lpfnWndProc\tThe address of the window procedure.\n"
      "lpwcx.cbClsExtra\tThe number of extra bytes allocated for the class.\n"
      "lpwcx.cbWndExtra\tThe number of extra bytes allocated for each window.\n"
      "lpwcx.hInstance\tThe instance handle of the module that registered the class.\n"
      "lpwcx.hIcon\tThe handle of the class icon.\n"
      "lpwcx.hCursor\tThe handle of the class cursor.\n"
      "lpwcx.hbrBackground\tThe handle of the brush that paints the background. A small value from 1 up is a system color index plus 1.\n"
      "lpwcx.lpszMenuName\tThe resource name of the menu.|A value below 65536 is an integer resource ID, not a string, and is shown in hexadecimal.\n"
      "lpwcx.lpszClassName\tThe class name.\n"
      "lpwcx.hIconSm\tThe handle of the small class icon.\n"
      "Return value\t" RET_BOOL_EN "\n"
      "lpwcx dump\tThe contents of the structure received, in hexadecimal."}},
    {"GetClassLong", "api", "DWORD GetClassLong(HWND hWnd, int nIndex);",
     {"指定されたウィンドウのクラスの情報を取得します。\n"
      "hWnd   " HWND_ROW "\n"
      "nIndex 取得する値のオフセット(GCL_またはGCW_で始まる定数)を指定します。\n"
      "戻り値 指定した値が返ります。失敗すると0が返ります。",
      "Retrieves information about the class of the specified window.\n"
      "hWnd   " HWND_ROW_EN "\n"
      "nIndex Specifies the offset of the value to retrieve (a constant beginning with GCL_ or GCW_).\n"
      "Return value: The requested value. On failure, 0."},
     {"hwnd\t" HWND_ROW "\n"
      "nIndex: GCW_ATOM\tクラスを表すアトムです。\n"
      "nIndex: GCL_CBCLSEXTRA\tクラスの追加メモリのバイト数です。\n"
      "nIndex: GCL_CBWNDEXTRA\tウィンドウの追加メモリのバイト数です。\n"
      "nIndex: GCL_HBRBACKGROUND\t背景のブラシのハンドルです。\n"
      "nIndex: GCL_HCURSOR\tカーソルのハンドルです。\n"
      "nIndex: GCL_HICON\tアイコンのハンドルです。\n"
      "nIndex: GCL_HICONSM\t小さいアイコンのハンドルです。\n"
      "nIndex: GCL_HMODULE\tクラスを登録したモジュールのハンドルです。\n"
      "nIndex: GCL_MENUNAME\tメニューのリソース名のアドレスです。\n"
      "nIndex: GCL_STYLE\tクラススタイルです。\n"
      "nIndex: GCL_WNDPROC\tウィンドウプロシージャのアドレスです。",
      "hwnd\t" HWND_ROW_EN "\n"
      "nIndex: GCW_ATOM\tThe atom that identifies the class.\n"
      "nIndex: GCL_CBCLSEXTRA\tThe number of extra bytes of the class.\n"
      "nIndex: GCL_CBWNDEXTRA\tThe number of extra bytes of each window.\n"
      "nIndex: GCL_HBRBACKGROUND\tThe handle of the background brush.\n"
      "nIndex: GCL_HCURSOR\tThe handle of the cursor.\n"
      "nIndex: GCL_HICON\tThe handle of the icon.\n"
      "nIndex: GCL_HICONSM\tThe handle of the small icon.\n"
      "nIndex: GCL_HMODULE\tThe handle of the module that registered the class.\n"
      "nIndex: GCL_MENUNAME\tThe address of the resource name of the menu.\n"
      "nIndex: GCL_STYLE\tThe class styles.\n"
      "nIndex: GCL_WNDPROC\tThe address of the window procedure."}},
    {"GetWindowInfo", "api", "BOOL GetWindowInfo(HWND hwnd, PWINDOWINFO pwi);",
     {"指定されたウィンドウの位置、スタイル、枠の太さなどをまとめて取得します。\n"
      "hwnd " HWND_ROW "\n"
      "pwi  値を受け取るWINDOWINFO構造体の変数のポインタを指定します。cbSizeメンバを設定してから呼び出します。\n"
      RET_BOOL_LINE "\n\n"
      "typedef struct tagWINDOWINFO {\n"
      "  DWORD cbSize;           //構造体のサイズ\n"
      "  RECT  rcWindow;         //ウィンドウの矩形(スクリーン座標)\n"
      "  RECT  rcClient;         //クライアント領域の矩形(スクリーン座標)\n"
      "  DWORD dwStyle;          //スタイル\n"
      "  DWORD dwExStyle;        //拡張スタイル\n"
      "  DWORD dwWindowStatus;   //アクティブならWS_ACTIVECAPTION(1)\n"
      "  UINT  cxWindowBorders;  //枠の幅\n"
      "  UINT  cyWindowBorders;  //枠の高さ\n"
      "  ATOM  atomWindowType;   //クラスのアトム\n"
      "  WORD  wCreatorVersion;  //作成したアプリケーションのバージョン\n"
      "} WINDOWINFO;",
      "Retrieves the position, styles, border widths and more of the specified window at once.\n"
      "hwnd " HWND_ROW_EN "\n"
      "pwi  Specifies a pointer to a WINDOWINFO structure that receives the values. Set its cbSize member before the call.\n"
      RET_BOOL_LINE_EN "\n\n"
      "typedef struct tagWINDOWINFO {\n"
      "  DWORD cbSize;           //size of the structure\n"
      "  RECT  rcWindow;         //window rectangle (screen coordinates)\n"
      "  RECT  rcClient;         //client rectangle (screen coordinates)\n"
      "  DWORD dwStyle;          //styles\n"
      "  DWORD dwExStyle;        //extended styles\n"
      "  DWORD dwWindowStatus;   //WS_ACTIVECAPTION (1) when active\n"
      "  UINT  cxWindowBorders;  //border width\n"
      "  UINT  cyWindowBorders;  //border height\n"
      "  ATOM  atomWindowType;   //class atom\n"
      "  WORD  wCreatorVersion;  //version of the application that created it\n"
      "} WINDOWINFO;"},
     {"hwnd\t" HWND_ROW "\n"
      "pwi.cbSize\t構造体のサイズです。呼び出す前に設定します。\n"
      "pwi.rcWindow\tウィンドウの矩形(スクリーン座標)です。\n"
      "pwi.rcClient\tクライアント領域の矩形(スクリーン座標)です。\n"
      "pwi.dwStyle\tウィンドウスタイルです。\n"
      "pwi.dwExStyle\t拡張ウィンドウスタイルです。\n"
      "pwi.dwWindowStatus\tアクティブなウィンドウならWS_ACTIVECAPTION(1)、そうでなければ0です。\n"
      "pwi.cxWindowBorders\tウィンドウの枠の幅(ピクセル)です。\n"
      "pwi.cyWindowBorders\tウィンドウの枠の高さ(ピクセル)です。\n"
      "pwi.atomWindowType\tウィンドウクラスのアトムです。\n"
      "pwi.wCreatorVersion\tウィンドウを作成したアプリケーションのWindowsのバージョンです。\n"
      "戻り値\t" RET_BOOL,
      "hwnd\t" HWND_ROW_EN "\n"
      "pwi.cbSize\tThe size of the structure. Set before the call.\n"
      "pwi.rcWindow\tThe window rectangle, in screen coordinates.\n"
      "pwi.rcClient\tThe client rectangle, in screen coordinates.\n"
      "pwi.dwStyle\tThe window styles.\n"
      "pwi.dwExStyle\tThe extended window styles.\n"
      "pwi.dwWindowStatus\tWS_ACTIVECAPTION (1) for the active window, otherwise 0.\n"
      "pwi.cxWindowBorders\tThe width of the window border, in pixels.\n"
      "pwi.cyWindowBorders\tThe height of the window border, in pixels.\n"
      "pwi.atomWindowType\tThe atom of the window class.\n"
      "pwi.wCreatorVersion\tThe Windows version of the application that created the window.\n"
      "Return value\t" RET_BOOL_EN}},
    {"GetWindowLong", "api", "LONG GetWindowLong(HWND hWnd, int nIndex);",
     {"指定されたウィンドウの情報を取得します。\n"
      "hWnd   " HWND_ROW "\n"
      "nIndex 取得する値のオフセット(GWL_で始まる定数)を指定します。\n"
      "戻り値 指定した値が返ります。失敗すると0が返ります。",
      "Retrieves information about the specified window.\n"
      "hWnd   " HWND_ROW_EN "\n"
      "nIndex Specifies the offset of the value to retrieve (a constant beginning with GWL_).\n"
      "Return value: The requested value. On failure, 0."},
     {"hwnd\t" HWND_ROW "\n"
      "nIndex: GWL_EXSTYLE\t拡張ウィンドウスタイルです。\n"
      "nIndex: GWL_STYLE\tウィンドウスタイルです。\n"
      "nIndex: GWL_WNDPROC\tウィンドウプロシージャのアドレスです。\n"
      "nIndex: GWL_HINSTANCE\tアプリケーションのインスタンスハンドルです。\n"
      "nIndex: GWL_HWNDPARENT\t親ウィンドウ(子ウィンドウのとき)またはオーナーウィンドウのハンドルです。\n"
      "nIndex: GWL_ID\tウィンドウのID(子ウィンドウのとき)です。\n"
      "nIndex: GWL_USERDATA\tアプリケーションがウィンドウに持たせた32ビットの値です。",
      "hwnd\t" HWND_ROW_EN "\n"
      "nIndex: GWL_EXSTYLE\tThe extended window styles.\n"
      "nIndex: GWL_STYLE\tThe window styles.\n"
      "nIndex: GWL_WNDPROC\tThe address of the window procedure.\n"
      "nIndex: GWL_HINSTANCE\tThe instance handle of the application.\n"
      "nIndex: GWL_HWNDPARENT\tThe handle of the parent window (of a child window) or of the owner window.\n"
      "nIndex: GWL_ID\tThe identifier of the window (of a child window).\n"
      "nIndex: GWL_USERDATA\tThe 32-bit value the application associated with the window."}},
    {"GetClassName", "api", "int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount);",
     {"指定されたウィンドウが属するクラスの名前を取得します。\n"
      "hWnd        " HWND_ROW "\n"
      "lpClassName クラス名を受け取るバッファのアドレスを指定します。\n"
      "nMaxCount   バッファの大きさ(文字数)を指定します。\n"
      "戻り値 バッファにコピーした文字数が返ります。失敗すると0が返ります。",
      "Retrieves the name of the class the specified window belongs to.\n"
      "hWnd        " HWND_ROW_EN "\n"
      "lpClassName Specifies the address of the buffer that receives the class name.\n"
      "nMaxCount   Specifies the size of the buffer, in characters.\n"
      "Return value: The number of characters copied to the buffer. On failure, 0."},
     {"hwnd\t" HWND_ROW "\n"
      "lpClassName\tクラス名です。このテストではANSI版(GetClassNameA)で取得します。\n"
      "戻り値\tバッファにコピーした文字数です。",
      "hwnd\t" HWND_ROW_EN "\n"
      "lpClassName\tThe class name. This test retrieves it with the ANSI version (GetClassNameA).\n"
      "Return value\tThe number of characters copied to the buffer."}},
    {"RealGetWindowClass", "api", "UINT RealGetWindowClass(HWND hwnd, LPTSTR pszType, UINT cchType);",
     {"指定されたウィンドウの元になったクラスの名前を取得します。サブクラス化されたコントロールでは元のシステムクラスの名前が返ります。\n"
      "hwnd    " HWND_ROW "\n"
      "pszType クラス名を受け取るバッファのアドレスを指定します。\n"
      "cchType バッファの大きさ(文字数)を指定します。\n"
      "戻り値 バッファにコピーした文字数が返ります。",
      "Retrieves the name of the class the specified window was made from. For a subclassed control, the name of the original system class.\n"
      "hwnd    " HWND_ROW_EN "\n"
      "pszType Specifies the address of the buffer that receives the class name.\n"
      "cchType Specifies the size of the buffer, in characters.\n"
      "Return value: The number of characters copied to the buffer."},
     {"hwnd\t" HWND_ROW "\n"
      "pszType\t元になったクラスの名前です。\n"
      "戻り値\tバッファにコピーした文字数です。",
      "hwnd\t" HWND_ROW_EN "\n"
      "pszType\tThe name of the class the window was made from.\n"
      "Return value\tThe number of characters copied to the buffer."}},
    {"GetScrollBarInfo", "api", "BOOL GetScrollBarInfo(HWND hwnd, LONG idObject, PSCROLLBARINFO psbi);",
     {"スクロールバーの位置、つまみの位置と各部の状態を取得します。\n"
      "hwnd     " HWND_ROW "\n"
      "idObject 調べるスクロールバー(OBJID_CLIENT、OBJID_HSCROLL、OBJID_VSCROLL)を指定します。\n"
      "psbi     値を受け取るSCROLLBARINFO構造体の変数のポインタを指定します。cbSizeメンバを設定してから呼び出します。\n"
      RET_BOOL_LINE "\n\n"
      "typedef struct tagSCROLLBARINFO {\n"
      "  DWORD cbSize;          //構造体のサイズ\n"
      "  RECT  rcScrollBar;     //スクロールバーの矩形(スクリーン座標)\n"
      "  int   dxyLineButton;   //矢印ボタンの高さまたは幅\n"
      "  int   xyThumbTop;      //つまみの上端または左端\n"
      "  int   xyThumbBottom;   //つまみの下端または右端\n"
      "  int   reserved;\n"
      "  DWORD rgstate[6];      //各部の状態\n"
      "} SCROLLBARINFO;",
      "Retrieves the position of a scroll bar, the position of its thumb and the state of each of its parts.\n"
      "hwnd     " HWND_ROW_EN "\n"
      "idObject Specifies the scroll bar to examine (OBJID_CLIENT, OBJID_HSCROLL, OBJID_VSCROLL).\n"
      "psbi     Specifies a pointer to a SCROLLBARINFO structure that receives the values. Set its cbSize member before the call.\n"
      RET_BOOL_LINE_EN "\n\n"
      "typedef struct tagSCROLLBARINFO {\n"
      "  DWORD cbSize;          //size of the structure\n"
      "  RECT  rcScrollBar;     //scroll bar rectangle (screen coordinates)\n"
      "  int   dxyLineButton;   //height or width of the arrow buttons\n"
      "  int   xyThumbTop;      //top or left of the thumb\n"
      "  int   xyThumbBottom;   //bottom or right of the thumb\n"
      "  int   reserved;\n"
      "  DWORD rgstate[6];      //state of each part\n"
      "} SCROLLBARINFO;"},
     {"hwnd\t" HWND_ROW "\n" SBI_BLOCK("OBJID_CLIENT", BAR_CTL)
          SBI_BLOCK("OBJID_HSCROLL", BAR_HORZ) SBI_BLOCK("OBJID_VSCROLL", BAR_VERT)
      "戻り値\t各idObjectの行に関数の戻り値を示します。",
      "hwnd\t" HWND_ROW_EN "\n" SBI_BLOCK_EN("OBJID_CLIENT", BAR_CTL_EN)
          SBI_BLOCK_EN("OBJID_HSCROLL", BAR_HORZ_EN) SBI_BLOCK_EN("OBJID_VSCROLL", BAR_VERT_EN)
      "Return value\tThe return value of the function is shown in the row of each idObject."}},
    {"GetScrollInfo", "api", "BOOL GetScrollInfo(HWND hwnd, int fnBar, LPSCROLLINFO lpsi);",
     {"スクロールバーの範囲、ページの大きさ、つまみの位置を取得します。\n"
      "hwnd  " HWND_ROW "\n"
      "fnBar 調べるスクロールバー(SB_CTL、SB_HORZ、SB_VERT)を指定します。\n"
      "lpsi  値を受け取るSCROLLINFO構造体の変数のポインタを指定します。cbSizeとfMaskを設定してから呼び出します。このテストではSIF_ALLを指定します。\n"
      RET_BOOL_LINE "\n\n"
      "typedef struct tagSCROLLINFO {\n"
      "  UINT cbSize;     //構造体のサイズ\n"
      "  UINT fMask;      //取得する値の指定\n"
      "  int  nMin;       //範囲の最小値\n"
      "  int  nMax;       //範囲の最大値\n"
      "  UINT nPage;      //ページの大きさ\n"
      "  int  nPos;       //つまみの位置\n"
      "  int  nTrackPos;  //ドラッグ中のつまみの位置\n"
      "} SCROLLINFO;",
      "Retrieves the range, the page size and the thumb position of a scroll bar.\n"
      "hwnd  " HWND_ROW_EN "\n"
      "fnBar Specifies the scroll bar to examine (SB_CTL, SB_HORZ, SB_VERT).\n"
      "lpsi  Specifies a pointer to a SCROLLINFO structure that receives the values. Set its cbSize and fMask members before the call. This test specifies SIF_ALL.\n"
      RET_BOOL_LINE_EN "\n\n"
      "typedef struct tagSCROLLINFO {\n"
      "  UINT cbSize;     //size of the structure\n"
      "  UINT fMask;      //values to retrieve\n"
      "  int  nMin;       //minimum of the range\n"
      "  int  nMax;       //maximum of the range\n"
      "  UINT nPage;      //page size\n"
      "  int  nPos;       //thumb position\n"
      "  int  nTrackPos;  //thumb position while dragged\n"
      "} SCROLLINFO;"},
     {"hwnd\t" HWND_ROW "\n" SI_BLOCK("SB_CTL", BAR_CTL) SI_BLOCK("SB_HORZ", BAR_HORZ) SI_BLOCK("SB_VERT", BAR_VERT),
      "hwnd\t" HWND_ROW_EN "\n" SI_BLOCK_EN("SB_CTL", BAR_CTL_EN) SI_BLOCK_EN("SB_HORZ", BAR_HORZ_EN)
          SI_BLOCK_EN("SB_VERT", BAR_VERT_EN)}},
    {"GetScrollPos", "api", "int GetScrollPos(HWND hWnd, int nBar);",
     {"スクロールバーのつまみの位置を取得します。\n"
      "hWnd   " HWND_ROW "\n"
      "nBar   調べるスクロールバー(SB_CTL、SB_HORZ、SB_VERT)を指定します。\n"
      "戻り値 つまみの位置が返ります。失敗すると0が返ります。",
      "Retrieves the position of the thumb of a scroll bar.\n"
      "hWnd   " HWND_ROW_EN "\n"
      "nBar   Specifies the scroll bar to examine (SB_CTL, SB_HORZ, SB_VERT).\n"
      "Return value: The position of the thumb. On failure, 0."},
     {"hWnd\t" HWND_ROW "\n"
      "nBar: SB_CTL\t" BAR_CTL "のつまみの位置です。\n"
      "nBar: SB_HORZ\t" BAR_HORZ "のつまみの位置です。\n"
      "nBar: SB_VERT\t" BAR_VERT "のつまみの位置です。",
      "hWnd\t" HWND_ROW_EN "\n"
      "nBar: SB_CTL\tThe thumb position of " BAR_CTL_EN ".\n"
      "nBar: SB_HORZ\tThe thumb position of " BAR_HORZ_EN ".\n"
      "nBar: SB_VERT\tThe thumb position of " BAR_VERT_EN "."}},
    {"GetScrollRange", "api", "BOOL GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos);",
     {"スクロールバーの範囲の最小値と最大値を取得します。\n"
      "hWnd     " HWND_ROW "\n"
      "nBar     調べるスクロールバー(SB_CTL、SB_HORZ、SB_VERT)を指定します。\n"
      "lpMinPos 最小値を受け取る変数のポインタを指定します。\n"
      "lpMaxPos 最大値を受け取る変数のポインタを指定します。\n"
      RET_BOOL_LINE,
      "Retrieves the minimum and maximum positions of a scroll bar.\n"
      "hWnd     " HWND_ROW_EN "\n"
      "nBar     Specifies the scroll bar to examine (SB_CTL, SB_HORZ, SB_VERT).\n"
      "lpMinPos Specifies a pointer to a variable that receives the minimum position.\n"
      "lpMaxPos Specifies a pointer to a variable that receives the maximum position.\n"
      RET_BOOL_LINE_EN},
     {"hWnd\t" HWND_ROW "\n" SR_BLOCK("SB_CTL", BAR_CTL) SR_BLOCK("SB_HORZ", BAR_HORZ) SR_BLOCK("SB_VERT", BAR_VERT),
      "hWnd\t" HWND_ROW_EN "\n" SR_BLOCK_EN("SB_CTL", BAR_CTL_EN) SR_BLOCK_EN("SB_HORZ", BAR_HORZ_EN)
          SR_BLOCK_EN("SB_VERT", BAR_VERT_EN)}},
    {"GetTitleBarInfo", "api", "BOOL GetTitleBarInfo(HWND hwnd, PTITLEBARINFO pti);",
     {"タイトルバーの矩形と、タイトルバーの各ボタンの状態を取得します。\n"
      "hwnd " HWND_ROW "\n"
      "pti  値を受け取るTITLEBARINFO構造体の変数のポインタを指定します。cbSizeメンバを設定してから呼び出します。\n"
      RET_BOOL_LINE "\n\n"
      "typedef struct tagTITLEBARINFO {\n"
      "  DWORD cbSize;       //構造体のサイズ\n"
      "  RECT  rcTitleBar;   //タイトルバーの矩形(スクリーン座標)\n"
      "  DWORD rgstate[6];   //タイトルバーと各ボタンの状態\n"
      "} TITLEBARINFO;",
      "Retrieves the rectangle of the title bar and the state of each of its buttons.\n"
      "hwnd " HWND_ROW_EN "\n"
      "pti  Specifies a pointer to a TITLEBARINFO structure that receives the values. Set its cbSize member before the call.\n"
      RET_BOOL_LINE_EN "\n\n"
      "typedef struct tagTITLEBARINFO {\n"
      "  DWORD cbSize;       //size of the structure\n"
      "  RECT  rcTitleBar;   //title bar rectangle (screen coordinates)\n"
      "  DWORD rgstate[6];   //state of the title bar and each button\n"
      "} TITLEBARINFO;"},
     {"hwnd\t" HWND_ROW "\n"
      "pti.cbSize\t構造体のサイズです。呼び出す前に設定します。\n"
      "pti.rcTitleBar\tタイトルバーの矩形(スクリーン座標)です。\n"
      "pti.rgstate[0]\tタイトルバー全体の状態です。\n"
      "pti.rgstate[1]\t予備です。\n"
      "pti.rgstate[2]\t最小化ボタンの状態です。\n"
      "pti.rgstate[3]\t最大化ボタンの状態です。\n"
      "pti.rgstate[4]\tヘルプボタンの状態です。\n"
      "pti.rgstate[5]\t閉じるボタンの状態です。\n"
      "戻り値\t" RET_BOOL,
      "hwnd\t" HWND_ROW_EN "\n"
      "pti.cbSize\tThe size of the structure. Set before the call.\n"
      "pti.rcTitleBar\tThe rectangle of the title bar, in screen coordinates.\n"
      "pti.rgstate[0]\tThe state of the title bar as a whole.\n"
      "pti.rgstate[1]\tReserved.\n"
      "pti.rgstate[2]\tThe state of the Minimize button.\n"
      "pti.rgstate[3]\tThe state of the Maximize button.\n"
      "pti.rgstate[4]\tThe state of the Help button.\n"
      "pti.rgstate[5]\tThe state of the Close button.\n"
      "Return value\t" RET_BOOL_EN}},
    {"OpenProcess", "api", "HANDLE OpenProcess(DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwProcessId);",
     {"プロセスを開き、そのハンドルを取得します。\n"
      "dwDesiredAccess 求めるアクセス権を指定します。このテストではPROCESS_ALL_ACCESSを指定します。\n"
      "bInheritHandle  子プロセスにハンドルを継承させるかを指定します。このテストではFALSEを指定します。\n"
      "dwProcessId     開くプロセスのIDを指定します。\n"
      "戻り値 プロセスのハンドルが返ります。失敗するとNULLが返ります。ハンドルは使い終わったらCloseHandleで閉じます。",
      "Opens a process and retrieves its handle.\n"
      "dwDesiredAccess Specifies the access rights requested. This test specifies PROCESS_ALL_ACCESS.\n"
      "bInheritHandle  Specifies whether child processes inherit the handle. This test specifies FALSE.\n"
      "dwProcessId     Specifies the identifier of the process to open.\n"
      "Return value: The handle of the process; NULL on failure. Close the handle with CloseHandle when done."},
     {"ウィンドウ\t調べたいウィンドウです。このウィンドウを作成したプロセスを開きます。\n"
      "dwProcessId\t対象ウィンドウを作成したプロセスのIDです。\n"
      "戻り値\tプロセスのハンドルです。0は失敗を示します。",
      "Window\tThe window to examine. The process that created it is opened.\n"
      "dwProcessId\tThe identifier of the process that created the target window.\n"
      "Return value\tThe handle of the process. 0 means failure."}},
    {"GetPriorityClass", "api", "DWORD GetPriorityClass(HANDLE hProcess);",
     {"プロセスの優先度クラスを取得します。\n"
      "hProcess 調べたいプロセスのハンドルを指定します。PROCESS_QUERY_INFORMATIONのアクセス権が必要です。\n"
      "戻り値 優先度クラスが返ります。失敗すると0が返ります。",
      "Retrieves the priority class of a process.\n"
      "hProcess Specifies the handle of the process to examine. It needs the PROCESS_QUERY_INFORMATION access right.\n"
      "Return value: The priority class. On failure, 0."},
     {"ウィンドウ\t調べたいウィンドウです。このウィンドウを作成したプロセスを調べます。\n"
      "hProcess\tPROCESS_QUERY_INFORMATIONで開いたプロセスのハンドルです。\n"
      "戻り値\tプロセスの優先度クラスです。",
      "Window\tThe window to examine. The process that created it is examined.\n"
      "hProcess\tThe handle of the process, opened with PROCESS_QUERY_INFORMATION.\n"
      "Return value\tThe priority class of the process."}},
    {"GetWindowThreadProcessId", "api", "DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId);",
     {"指定されたウィンドウを作成したスレッドとプロセスのIDを取得します。\n"
      "hWnd          " HWND_ROW "\n"
      "lpdwProcessId プロセスIDを受け取る変数のポインタを指定します。\n"
      "戻り値 スレッドのIDが返ります。",
      "Retrieves the identifiers of the thread and the process that created the specified window.\n"
      "hWnd          " HWND_ROW_EN "\n"
      "lpdwProcessId Specifies a pointer to a variable that receives the process identifier.\n"
      "Return value: The identifier of the thread."},
     {"hwnd\t" HWND_ROW "\n"
      "lpdwProcessId\tウィンドウを作成したプロセスのIDです。\n"
      "戻り値\tウィンドウを作成したスレッドのIDです。",
      "hwnd\t" HWND_ROW_EN "\n"
      "lpdwProcessId\tThe identifier of the process that created the window.\n"
      "Return value\tThe identifier of the thread that created the window."}},
    {"EnumThreadWindows", "api", "BOOL EnumThreadWindows(DWORD dwThreadId, WNDENUMPROC lpfn, LPARAM lParam);",
     {"指定されたスレッドが持つ、子でないウィンドウを列挙し、1つずつコールバック関数に渡します。\n"
      "dwThreadId 列挙するスレッドのIDを指定します。\n"
      "lpfn       コールバック関数のアドレスを指定します。\n"
      "lParam     コールバック関数に渡す値を指定します。\n"
      "戻り値 コールバック関数が最後までTRUEを返すと0以外の値(True)が、途中で止めるか該当するウィンドウが無いと0(False)が返ります。",
      "Enumerates the windows of the specified thread that are not child windows, passing each one to a callback function.\n"
      "dwThreadId Specifies the identifier of the thread whose windows are enumerated.\n"
      "lpfn       Specifies the address of the callback function.\n"
      "lParam     Specifies a value passed to the callback function.\n"
      "Return value: Nonzero (True) when the callback function returned TRUE to the end; zero (False) when it stopped the enumeration or no window was found."},
     {TARGET_ROW
      "dwThreadId\t対象ウィンドウを作成したスレッドのIDです。\n"
      "戻り値\t" RET_BOOL "この下に列挙されたウィンドウを列挙の順に示します。",
      TARGET_ROW_EN
      "dwThreadId\tThe identifier of the thread that created the target window.\n"
      "Return value\t" RET_BOOL_EN " The windows enumerated are listed below in the order of enumeration."}},
    {"GetBinaryType", "api", "BOOL GetBinaryType (LPCTSTR lpApplicationName, LPDWORD lpBinaryType);",
     {"ファイルが実行ファイルかどうかと、実行ファイルならその種類を調べます。\n"
      "lpApplicationName 調べたいファイルのパスを指定します。\n"
      "lpBinaryType      種類を受け取る変数のポインタを指定します。\n"
      "戻り値 実行ファイルなら0以外の値(True)が、そうでなければ0(False)が返ります。",
      "Determines whether a file is an executable file and, if so, of which kind.\n"
      "lpApplicationName Specifies the path of the file to examine.\n"
      "lpBinaryType      Specifies a pointer to a variable that receives the kind.\n"
      "Return value: Nonzero (True) for an executable file, otherwise zero (False)."},
     {TARGET_ROW "lpFileName\t" EXE_ROW "\n"
      "戻り値\t" RET_BOOL "この下に実行ファイルの種類を示します。",
      TARGET_ROW_EN "lpFileName\t" EXE_ROW_EN "\n"
      "Return value\t" RET_BOOL_EN " The kind of executable is shown below."}},
    {"GetFileAttributes", "api", "DWORD GetFileAttributes(LPCTSTR lpFileName);",
     {"ファイルまたはディレクトリの属性を取得します。\n"
      "lpFileName 調べたいファイルのパスを指定します。\n"
      "戻り値 属性(FILE_ATTRIBUTE_で始まる定数の組み合わせ)が返ります。失敗すると-1(INVALID_FILE_ATTRIBUTES)が返ります。",
      "Retrieves the attributes of a file or directory.\n"
      "lpFileName Specifies the path of the file to examine.\n"
      "Return value: The attributes (a combination of constants beginning with FILE_ATTRIBUTE_). On failure, -1 (INVALID_FILE_ATTRIBUTES)."},
     {TARGET_ROW "lpFileName\t" EXE_ROW "\n"
      "戻り値\t属性の値です。この下に立っている属性を1行ずつ示します。",
      TARGET_ROW_EN "lpFileName\t" EXE_ROW_EN "\n"
      "Return value\tThe value of the attributes. Each attribute that is set is shown on a row below."}},
    {"GetWindowModuleFileName", "api",
     "UINT WINAPI GetWindowModuleFileName(HWND hwnd, LPTSTR lpszFileName, UINT cchFileNameMax);",
     {"指定されたウィンドウを作成したモジュールのパスを取得します。他のプロセスのウィンドウでは取得できないことがあります。\n"
      "hwnd           " HWND_ROW "\n"
      "lpszFileName   パスを受け取るバッファのアドレスを指定します。\n"
      "cchFileNameMax バッファの大きさ(文字数)を指定します。\n"
      "戻り値 バッファにコピーした文字数が返ります。",
      "Retrieves the path of the module that created the specified window. It may fail for windows of other processes.\n"
      "hwnd           " HWND_ROW_EN "\n"
      "lpszFileName   Specifies the address of the buffer that receives the path.\n"
      "cchFileNameMax Specifies the size of the buffer, in characters.\n"
      "Return value: The number of characters copied to the buffer."},
     {"hwnd\t" HWND_ROW "\n"
      "lpszFileName\tウィンドウを作成したモジュールのパスです。\n"
      "cchFileNameMax\tバッファの大きさ(文字数)です。\n"
      "戻り値\tバッファにコピーした文字数です。0は失敗を示します。",
      "hwnd\t" HWND_ROW_EN "\n"
      "lpszFileName\tThe path of the module that created the window.\n"
      "cchFileNameMax\tThe size of the buffer, in characters.\n"
      "Return value\tThe number of characters copied to the buffer. 0 means failure."}},
    {"GetFileVersionInfo", "api", "BOOL GetFileVersionInfo(LPTSTR lptstrFilename, DWORD dwHandle, DWORD dwLen, LPVOID lpData);",
     {"ファイルのバージョン情報リソースを取得します。\n"
      "lptstrFilename 調べたいファイルのパスを指定します。\n"
      "dwHandle       使用しません。0を指定します。\n"
      "dwLen          バッファの大きさ(GetFileVersionInfoSizeの戻り値)を指定します。\n"
      "lpData         バージョン情報を受け取るバッファのアドレスを指定します。\n"
      RET_BOOL_LINE,
      "Retrieves the version-information resource of a file.\n"
      "lptstrFilename Specifies the path of the file to examine.\n"
      "dwHandle       Not used. Specify 0.\n"
      "dwLen          Specifies the size of the buffer (the return value of GetFileVersionInfoSize).\n"
      "lpData         Specifies the address of the buffer that receives the version information.\n"
      RET_BOOL_LINE_EN},
     {TARGET_ROW "lptstrFilename\t" EXE_ROW "\n"
      "dwLen\tバージョン情報の大きさ(バイト数)です。\n"
      "戻り値\t" RET_BOOL "\n"
      "lpData\t受け取ったバージョン情報の中身を16進数で示します。",
      TARGET_ROW_EN "lptstrFilename\t" EXE_ROW_EN "\n"
      "dwLen\tThe size of the version information, in bytes.\n"
      "Return value\t" RET_BOOL_EN "\n"
      "lpData\tThe contents of the version information received, in hexadecimal."}},
    {"GetFileVersionInfoSize", "api", "DWORD GetFileVersionInfoSize(LPTSTR lptstrFilename, LPDWORD lpdwHandle);",
     {"ファイルのバージョン情報リソースの大きさを取得します。\n"
      "lptstrFilename 調べたいファイルのパスを指定します。\n"
      "lpdwHandle     0を受け取る変数のポインタを指定します。\n"
      "戻り値 バージョン情報の大きさ(バイト数)が返ります。情報が無いときは0が返ります。",
      "Retrieves the size of the version-information resource of a file.\n"
      "lptstrFilename Specifies the path of the file to examine.\n"
      "lpdwHandle     Specifies a pointer to a variable that is set to 0.\n"
      "Return value: The size of the version information, in bytes; 0 when the file has none."},
     {TARGET_ROW "lptstrFilename\t" EXE_ROW "\n"
      "戻り値\tバージョン情報の大きさ(バイト数)です。",
      TARGET_ROW_EN "lptstrFilename\t" EXE_ROW_EN "\n"
      "Return value\tThe size of the version information, in bytes."}},
    {"VerQueryValue", "api", "BOOL VerQueryValue(const LPVOID pBlock, LPTSTR lpSubBlock, LPVOID *lplpBuffer, PUINT puLen);",
     {"GetFileVersionInfoで取得したバージョン情報から、指定した項目を取り出します。\n"
      "pBlock     GetFileVersionInfoで取得したバージョン情報を指定します。\n"
      "lpSubBlock 取り出す項目のパスを指定します。\"\\\"は固定情報、\"\\VarFileInfo\\Translation\"は言語とコードページの一覧、"
      "\"\\StringFileInfo\\言語コードページ\\キー\"は文字列情報です。\n"
      "lplpBuffer 項目の値のアドレスを受け取る変数のポインタを指定します。\n"
      "puLen      項目の大きさを受け取る変数のポインタを指定します。\n"
      RET_BOOL_LINE "\n\n"
      "typedef struct tagVS_FIXEDFILEINFO {\n"
      "  DWORD dwSignature;         //0xFEEF04BD\n"
      "  DWORD dwStrucVersion;      //構造体のバージョン\n"
      "  DWORD dwFileVersionMS;     //ファイルバージョンの上位32ビット\n"
      "  DWORD dwFileVersionLS;     //ファイルバージョンの下位32ビット\n"
      "  DWORD dwProductVersionMS;  //製品バージョンの上位32ビット\n"
      "  DWORD dwProductVersionLS;  //製品バージョンの下位32ビット\n"
      "  DWORD dwFileFlagsMask;     //dwFileFlagsの有効なビット\n"
      "  DWORD dwFileFlags;         //デバッグ版などのフラグ\n"
      "  DWORD dwFileOS;            //対象のOS\n"
      "  DWORD dwFileType;          //ファイルの種類\n"
      "  DWORD dwFileSubtype;       //ファイルの詳しい種類\n"
      "  DWORD dwFileDateMS;        //日付の上位32ビット\n"
      "  DWORD dwFileDateLS;        //日付の下位32ビット\n"
      "} VS_FIXEDFILEINFO;",
      "Retrieves the specified item from version information retrieved by GetFileVersionInfo.\n"
      "pBlock     Specifies the version information retrieved by GetFileVersionInfo.\n"
      "lpSubBlock Specifies the path of the item to retrieve: \"\\\" for the fixed information, \"\\VarFileInfo\\Translation\" for the list of languages and code pages, "
      "\"\\StringFileInfo\\lang-codepage\\key\" for string information.\n"
      "lplpBuffer Specifies a pointer to a variable that receives the address of the value of the item.\n"
      "puLen      Specifies a pointer to a variable that receives the size of the item.\n"
      RET_BOOL_LINE_EN "\n\n"
      "typedef struct tagVS_FIXEDFILEINFO {\n"
      "  DWORD dwSignature;         //0xFEEF04BD\n"
      "  DWORD dwStrucVersion;      //version of the structure\n"
      "  DWORD dwFileVersionMS;     //high 32 bits of the file version\n"
      "  DWORD dwFileVersionLS;     //low 32 bits of the file version\n"
      "  DWORD dwProductVersionMS;  //high 32 bits of the product version\n"
      "  DWORD dwProductVersionLS;  //low 32 bits of the product version\n"
      "  DWORD dwFileFlagsMask;     //valid bits of dwFileFlags\n"
      "  DWORD dwFileFlags;         //flags such as a debug build\n"
      "  DWORD dwFileOS;            //operating system\n"
      "  DWORD dwFileType;          //kind of file\n"
      "  DWORD dwFileSubtype;       //subkind of file\n"
      "  DWORD dwFileDateMS;        //high 32 bits of the date\n"
      "  DWORD dwFileDateLS;        //low 32 bits of the date\n"
      "} VS_FIXEDFILEINFO;"},
     {TARGET_ROW "lptstrFilename\t" EXE_ROW "\n"
      "lpSubBlock:\\\t固定情報(VS_FIXEDFILEINFO構造体)を取り出します。\n"
      "戻り値\t" RET_BOOL "\n"
      "puLen\t取り出した項目の大きさです。\n"
      " VS_FIXEDFILEINFO.dwSignature\t署名です。常に0xFEEF04BDです。\n"
      " VS_FIXEDFILEINFO.dwStrucVersion\t構造体のバージョンです。\n"
      " VS_FIXEDFILEINFO.dwFileVersionMS\tファイルバージョンの上位32ビットです。上位と下位の16ビットを並べて示します。\n"
      " VS_FIXEDFILEINFO.dwFileVersionLS\tファイルバージョンの下位32ビットです。上位と下位の16ビットを並べて示します。\n"
      " VS_FIXEDFILEINFO.dwProductVersionMS\t製品バージョンの上位32ビットです。\n"
      " VS_FIXEDFILEINFO.dwProductVersionLS\t製品バージョンの下位32ビットです。\n"
      " VS_FIXEDFILEINFO.dwFileFlagsMask\tdwFileFlagsのうち有効なビットです。\n"
      " VS_FIXEDFILEINFO.dwFileFlags\tデバッグ版、プレリリース版などを示すフラグです。\n"
      " VS_FIXEDFILEINFO.dwFileOS\tファイルが対象とするOSです。\n"
      " VS_FIXEDFILEINFO.dwFileType\tファイルの種類です。1 アプリケーション、2 DLL、3 ドライバ、4 フォント。\n"
      " VS_FIXEDFILEINFO.dwFileSubtype\tドライバやフォントの詳しい種類です。\n"
      " VS_FIXEDFILEINFO.dwFileDateMS\tファイルの日付の上位32ビットです。\n"
      " VS_FIXEDFILEINFO.dwFileDateLS\tファイルの日付の下位32ビットです。\n"
      "lpSubBlock:\\VarFileInfo\\Translation\t言語とコードページの組の一覧を取り出します。\n"
      "言語/コードページ\t言語ID(下位16ビット)とコードページ(上位16ビット)の組です。\n"
      " lpSubBlock:\tこの言語とコードページの文字列情報のパスです。この下にある項目を示します。\n"
      " Comments\tコメント\n"
      " CompanyName\t会社名\n"
      " FileDescription\t説明\n"
      " FileVersion\tファイルバージョン\n"
      " InternalName\t内部名\n"
      " LegalCopyright\t著作権\n"
      " LegalTrademarks\t商標\n"
      " OriginalFilename\t正式ファイル名\n"
      " PrivateBuild\tプライベートビルド情報\n"
      " ProductName\t製品名\n"
      " ProductVersion\t製品バージョン\n"
      " SpecialBuild\tスペシャルビルド情報",
      TARGET_ROW_EN "lptstrFilename\t" EXE_ROW_EN "\n"
      "lpSubBlock:\\\tRetrieves the fixed information (a VS_FIXEDFILEINFO structure).\n"
      "Return value\t" RET_BOOL_EN "\n"
      "puLen\tThe size of the item retrieved.\n"
      " VS_FIXEDFILEINFO.dwSignature\tThe signature; always 0xFEEF04BD.\n"
      " VS_FIXEDFILEINFO.dwStrucVersion\tThe version of the structure.\n"
      " VS_FIXEDFILEINFO.dwFileVersionMS\tThe high 32 bits of the file version, shown as its high and low 16 bits.\n"
      " VS_FIXEDFILEINFO.dwFileVersionLS\tThe low 32 bits of the file version, shown as its high and low 16 bits.\n"
      " VS_FIXEDFILEINFO.dwProductVersionMS\tThe high 32 bits of the product version.\n"
      " VS_FIXEDFILEINFO.dwProductVersionLS\tThe low 32 bits of the product version.\n"
      " VS_FIXEDFILEINFO.dwFileFlagsMask\tThe bits of dwFileFlags that are valid.\n"
      " VS_FIXEDFILEINFO.dwFileFlags\tFlags that mark a debug build, a prerelease and so on.\n"
      " VS_FIXEDFILEINFO.dwFileOS\tThe operating system the file was designed for.\n"
      " VS_FIXEDFILEINFO.dwFileType\tThe kind of file: 1 application, 2 DLL, 3 driver, 4 font.\n"
      " VS_FIXEDFILEINFO.dwFileSubtype\tThe kind of driver or font.\n"
      " VS_FIXEDFILEINFO.dwFileDateMS\tThe high 32 bits of the file date.\n"
      " VS_FIXEDFILEINFO.dwFileDateLS\tThe low 32 bits of the file date.\n"
      "lpSubBlock:\\VarFileInfo\\Translation\tRetrieves the list of language and code page pairs.\n"
      "Language/code page\tA pair of a language identifier (low 16 bits) and a code page (high 16 bits).\n"
      " lpSubBlock:\tThe path of the string information of this language and code page. Its items are shown below.\n"
      " Comments\tComments\n"
      " CompanyName\tCompany name\n"
      " FileDescription\tFile description\n"
      " FileVersion\tFile version\n"
      " InternalName\tInternal name\n"
      " LegalCopyright\tCopyright\n"
      " LegalTrademarks\tTrademarks\n"
      " OriginalFilename\tOriginal file name\n"
      " PrivateBuild\tPrivate build information\n"
      " ProductName\tProduct name\n"
      " ProductVersion\tProduct version\n"
      " SpecialBuild\tSpecial build information"}},
    {"ChildWindowFromPoint", "api", "HWND ChildWindowFromPoint(HWND hWndParent, POINT Point);",
     {"親ウィンドウのクライアント座標で指定した点にある子ウィンドウを取得します。非表示や無効の子も対象です。\n"
      "hWndParent 親ウィンドウのハンドルを指定します。\n"
      "Point      親ウィンドウのクライアント座標で点を指定します。\n"
      "戻り値 点にある子ウィンドウのハンドルが返ります。子が無ければ親ウィンドウ自身、点が親の外ならNULLが返ります。" POINT_DEF,
      "Retrieves the child window at a point given in client coordinates of the parent window. Hidden and disabled child windows count.\n"
      "hWndParent Specifies the handle of the parent window.\n"
      "Point      Specifies the point in client coordinates of the parent window.\n"
      "Return value: The handle of the child window at the point; the parent window itself when no child is there, NULL when the point lies outside the parent." POINT_DEF_EN},
     {POINT_ENTRY_ROWS("点にある子ウィンドウです。子が無ければ親ウィンドウ自身です。"),
      POINT_ENTRY_ROWS_EN("The child window at the point; the parent window itself when no child is there.")}},
    {"ChildWindowFromPointEx", "api", "HWND ChildWindowFromPointEx(HWND hwndParent, POINT pt, UINT uFlags);",
     {"親ウィンドウのクライアント座標で指定した点にある子ウィンドウを、飛ばす子の種類を指定して取得します。\n"
      "hwndParent 親ウィンドウのハンドルを指定します。\n"
      "pt         親ウィンドウのクライアント座標で点を指定します。\n"
      "uFlags     飛ばす子ウィンドウの種類を指定します。\n"
      "戻り値 点にある子ウィンドウのハンドルが返ります。子が無ければ親ウィンドウ自身、点が親の外ならNULLが返ります。" POINT_DEF,
      "Retrieves the child window at a point given in client coordinates of the parent window, skipping the kinds of child windows specified.\n"
      "hwndParent Specifies the handle of the parent window.\n"
      "pt         Specifies the point in client coordinates of the parent window.\n"
      "uFlags     Specifies the kinds of child windows to skip.\n"
      "Return value: The handle of the child window at the point; the parent window itself when no child is there, NULL when the point lies outside the parent." POINT_DEF_EN},
     {"hwnd\t親ウィンドウのハンドルを指定します。\n"
      "Point\tカーソル位置を親ウィンドウのクライアント座標に変換した値です。\n"
      "uFlags: CWP_ALL\tどの子ウィンドウも飛ばしません。\n"
      "uFlags: CWP_SKIPINVISIBLE\t非表示の子ウィンドウを飛ばします。\n"
      "uFlags: CWP_SKIPDISABLED\t無効の子ウィンドウを飛ばします。\n"
      "uFlags: CWP_SKIPTRANSPARENT\tWS_EX_TRANSPARENTの子ウィンドウを飛ばします。\n"
      "参考値\tカーソル位置で一番手前に見えるウィンドウ(子ウィンドウを含む)です。比較のために示します。",
      "hwnd\tSpecifies the handle of the parent window.\n"
      "Point\tThe cursor position converted to client coordinates of the parent window.\n"
      "uFlags: CWP_ALL\tSkips no child windows.\n"
      "uFlags: CWP_SKIPINVISIBLE\tSkips hidden child windows.\n"
      "uFlags: CWP_SKIPDISABLED\tSkips disabled child windows.\n"
      "uFlags: CWP_SKIPTRANSPARENT\tSkips child windows with WS_EX_TRANSPARENT.\n"
      "Reference\tThe frontmost visible window at the cursor position (child windows included), shown for comparison."}},
    {"RealChildWindowFromPoint", "api", "HWND RealChildWindowFromPoint(HWND hwndParent, POINT ptParentClientCoords);",
     {"親ウィンドウのクライアント座標で指定した点にある子ウィンドウを取得します。グループボックスは飛ばし、非表示の子も飛ばします。\n"
      "hwndParent           親ウィンドウのハンドルを指定します。\n"
      "ptParentClientCoords 親ウィンドウのクライアント座標で点を指定します。\n"
      "戻り値 点にある子ウィンドウのハンドルが返ります。子が無ければ親ウィンドウ自身が返ります。" POINT_DEF,
      "Retrieves the child window at a point given in client coordinates of the parent window. Group boxes and hidden child windows are skipped.\n"
      "hwndParent           Specifies the handle of the parent window.\n"
      "ptParentClientCoords Specifies the point in client coordinates of the parent window.\n"
      "Return value: The handle of the child window at the point; the parent window itself when no child is there." POINT_DEF_EN},
     {POINT_ENTRY_ROWS("点にある子ウィンドウです。子が無ければ親ウィンドウ自身です。"),
      POINT_ENTRY_ROWS_EN("The child window at the point; the parent window itself when no child is there.")}},
    {"WindowFromPoint", "api", "HWND WindowFromPoint(POINT Point);",
     {"スクリーン座標で指定した点にあるウィンドウを取得します。非表示、無効、透過のウィンドウは対象外です。\n"
      "Point  スクリーン座標で点を指定します。\n"
      "戻り値 点にあるウィンドウのハンドルが返ります。無いときはNULLが返ります。" POINT_DEF,
      "Retrieves the window at a point given in screen coordinates. Hidden, disabled and transparent windows do not count.\n"
      "Point  Specifies the point in screen coordinates.\n"
      "Return value: The handle of the window at the point; NULL when there is none." POINT_DEF_EN},
     {"Point\tキャプチャ位置(スクリーン座標)です。\n"
      "戻り値\t点にあるウィンドウです。\n"
      "参考値\tカーソル位置で一番手前に見えるウィンドウ(子ウィンドウを含む)です。比較のために示します。",
      "Point\tThe capture point, in screen coordinates.\n"
      "Return value\tThe window at the point.\n"
      "Reference\tThe frontmost visible window at the cursor position (child windows included), shown for comparison."}},
    {"ScreenToClient", "api", "BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint);",
     {"スクリーン座標をウィンドウのクライアント座標に変換します。\n"
      "hWnd    基準にするウィンドウのハンドルを指定します。\n"
      "lpPoint 変換する座標を入れたPOINT構造体の変数のポインタを指定します。変換した座標で上書きされます。\n"
      RET_BOOL_LINE POINT_DEF,
      "Converts screen coordinates to client coordinates of a window.\n"
      "hWnd    Specifies the handle of the window whose client area is used.\n"
      "lpPoint Specifies a pointer to a POINT structure holding the coordinates to convert. They are replaced by the converted coordinates.\n"
      RET_BOOL_LINE_EN POINT_DEF_EN},
     {"スクリーン座標\tカーソル位置(GetCursorPos)です。\n"
      "hWnd\t調べたいウィンドウです。\n"
      "lpPoint\tクライアント座標に変換したカーソル位置です。\n"
      "戻り値\t" RET_BOOL,
      "Screen point\tThe cursor position (GetCursorPos).\n"
      "hWnd\tThe window to examine.\n"
      "lpPoint\tThe cursor position converted to client coordinates.\n"
      "Return value\t" RET_BOOL_EN}},
    {"GetCursorPos", "api", "BOOL GetCursorPos(LPPOINT lpPoint);",
     {"マウスカーソルの位置をスクリーン座標で取得します。DPIに対応していないプログラムでは論理座標です。\n"
      "lpPoint 値を受け取るPOINT構造体の変数のポインタを指定します。\n"
      RET_BOOL_LINE POINT_DEF,
      "Retrieves the position of the mouse cursor in screen coordinates; for a program that is not DPI-aware, in logical coordinates.\n"
      "lpPoint Specifies a pointer to a POINT structure that receives the values.\n"
      RET_BOOL_LINE_EN POINT_DEF_EN},
     {"lpPoint\tカーソルの位置(スクリーン座標)です。\n"
      "戻り値\t" RET_BOOL,
      "lpPoint\tThe position of the cursor, in screen coordinates.\n"
      "Return value\t" RET_BOOL_EN}},
    {"GetPhysicalCursorPos", "api", "BOOL GetPhysicalCursorPos(LPPOINT lpPoint);",
     {"マウスカーソルの位置を物理スクリーン座標(実際のピクセル)で取得します。\n"
      "lpPoint 値を受け取るPOINT構造体の変数のポインタを指定します。\n"
      RET_BOOL_LINE "User32.dllにこの関数が無いときは未実装と示します。" POINT_DEF,
      "Retrieves the position of the mouse cursor in physical screen coordinates (actual pixels).\n"
      "lpPoint Specifies a pointer to a POINT structure that receives the values.\n"
      RET_BOOL_LINE_EN " Shown as not implemented when User32.dll lacks the function." POINT_DEF_EN},
     {"lpPoint\tカーソルの位置(物理スクリーン座標)です。\n"
      "戻り値\t" RET_BOOL "\n"
      "(論理座標)\t比較のためにGetCursorPosで取得した位置です。",
      "lpPoint\tThe position of the cursor, in physical screen coordinates.\n"
      "Return value\t" RET_BOOL_EN "\n"
      "(logical)\tThe position retrieved by GetCursorPos, for comparison."}},
    {"LogicalToPhysicalPoint", "api", "BOOL LogicalToPhysicalPoint(HWND hWnd, LPPOINT lpPoint);",
     {"ウィンドウの論理座標を物理座標に変換します。\n"
      "hWnd    基準にするウィンドウのハンドルを指定します。\n"
      "lpPoint 変換する座標を入れたPOINT構造体の変数のポインタを指定します。変換した座標で上書きされます。\n"
      RET_BOOL_LINE "User32.dllにこの関数が無いときは未実装と示します。" POINT_DEF,
      "Converts logical coordinates of a window to physical coordinates.\n"
      "hWnd    Specifies the handle of the window whose coordinates are used.\n"
      "lpPoint Specifies a pointer to a POINT structure holding the coordinates to convert. They are replaced by the converted coordinates.\n"
      RET_BOOL_LINE_EN " Shown as not implemented when User32.dll lacks the function." POINT_DEF_EN},
     {"論理スクリーン座標\tカーソル位置(GetCursorPos)です。\n"
      "hWnd\t調べたいウィンドウです。\n"
      "lpPoint\t物理座標に変換したカーソル位置です。\n"
      "戻り値\t" RET_BOOL "\n"
      "物理スクリーン座標\t比較のためにGetPhysicalCursorPosで取得した位置です。",
      "Logical screen point\tThe cursor position (GetCursorPos).\n"
      "hWnd\tThe window to examine.\n"
      "lpPoint\tThe cursor position converted to physical coordinates.\n"
      "Return value\t" RET_BOOL_EN "\n"
      "Physical screen point\tThe position retrieved by GetPhysicalCursorPos, for comparison."}},
    {"PhysicalToLogicalPoint", "api", "BOOL PhysicalToLogicalPoint(HWND hWnd, LPPOINT lpPoint);",
     {"ウィンドウの物理座標を論理座標に変換します。\n"
      "hWnd    基準にするウィンドウのハンドルを指定します。\n"
      "lpPoint 変換する座標を入れたPOINT構造体の変数のポインタを指定します。変換した座標で上書きされます。\n"
      RET_BOOL_LINE "User32.dllにこの関数が無いときは未実装と示します。" POINT_DEF,
      "Converts physical coordinates of a window to logical coordinates.\n"
      "hWnd    Specifies the handle of the window whose coordinates are used.\n"
      "lpPoint Specifies a pointer to a POINT structure holding the coordinates to convert. They are replaced by the converted coordinates.\n"
      RET_BOOL_LINE_EN " Shown as not implemented when User32.dll lacks the function." POINT_DEF_EN},
     {"物理スクリーン座標\tカーソル位置(GetPhysicalCursorPos)です。\n"
      "hWnd\t調べたいウィンドウです。\n"
      "lpPoint\t論理座標に変換したカーソル位置です。\n"
      "戻り値\t" RET_BOOL,
      "Physical screen point\tThe cursor position (GetPhysicalCursorPos).\n"
      "hWnd\tThe window to examine.\n"
      "lpPoint\tThe cursor position converted to logical coordinates.\n"
      "Return value\t" RET_BOOL_EN}},
    {"GetComboBoxInfo", "api", "BOOL GetComboBoxInfo(HWND hwndCombo, PCOMBOBOXINFO pcbi);",
     {"コンボボックスの各部の位置とハンドルを取得します。\n"
      "hwndCombo 調べたいコンボボックスのハンドルを指定します。\n"
      "pcbi      値を受け取るCOMBOBOXINFO構造体の変数のポインタを指定します。cbSizeメンバを設定してから呼び出します。\n"
      RET_BOOL_LINE "\n\n"
      "typedef struct tagCOMBOBOXINFO {\n"
      "  DWORD cbSize;       //構造体のサイズ\n"
      "  RECT  rcItem;       //エディット部分の矩形\n"
      "  RECT  rcButton;     //ボタンの矩形\n"
      "  DWORD stateButton;  //ボタンの状態\n"
      "  HWND  hwndCombo;    //コンボボックス\n"
      "  HWND  hwndItem;     //エディット部分\n"
      "  HWND  hwndList;     //ドロップダウンリスト\n"
      "} COMBOBOXINFO;",
      "Retrieves the position and the handle of each part of a combo box.\n"
      "hwndCombo Specifies the handle of the combo box to examine.\n"
      "pcbi      Specifies a pointer to a COMBOBOXINFO structure that receives the values. Set its cbSize member before the call.\n"
      RET_BOOL_LINE_EN "\n\n"
      "typedef struct tagCOMBOBOXINFO {\n"
      "  DWORD cbSize;       //size of the structure\n"
      "  RECT  rcItem;       //rectangle of the edit box\n"
      "  RECT  rcButton;     //rectangle of the button\n"
      "  DWORD stateButton;  //state of the button\n"
      "  HWND  hwndCombo;    //combo box\n"
      "  HWND  hwndItem;     //edit box\n"
      "  HWND  hwndList;     //drop-down list\n"
      "} COMBOBOXINFO;"},
     {"hwnd\t調べたいコンボボックスのハンドルを指定します。\n"
      "pcbi.cbSize\t構造体のサイズです。呼び出す前に設定します。\n"
      "pcbi.rcItem\tエディット部分の矩形(クライアント座標)です。関数が失敗したときは空欄です。\n"
      "pcbi.rcButton\tドロップダウンボタンの矩形(クライアント座標)です。関数が失敗したときは空欄です。\n"
      "pcbi.stateButton\tドロップダウンボタンの状態です。関数が失敗したときは空欄です。\n"
      "pcbi.hwndCombo\tコンボボックス自身のハンドルです。関数が失敗したときは空欄です。\n"
      "pcbi.hwndItem\tエディット部分のハンドルです。関数が失敗したときは空欄です。\n"
      "pcbi.hwndList\tドロップダウンリストのハンドルです。関数が失敗したときは空欄です。\n"
      "戻り値\t" RET_BOOL,
      "hwnd\tSpecifies the handle of the combo box to examine.\n"
      "pcbi.cbSize\tThe size of the structure. Set before the call.\n"
      "pcbi.rcItem\tThe rectangle of the edit box, in client coordinates. Empty when the function failed.\n"
      "pcbi.rcButton\tThe rectangle of the drop-down button, in client coordinates. Empty when the function failed.\n"
      "pcbi.stateButton\tThe state of the drop-down button. Empty when the function failed.\n"
      "pcbi.hwndCombo\tThe handle of the combo box itself. Empty when the function failed.\n"
      "pcbi.hwndItem\tThe handle of the edit box. Empty when the function failed.\n"
      "pcbi.hwndList\tThe handle of the drop-down list. Empty when the function failed.\n"
      "Return value\t" RET_BOOL_EN}},
    {MSG_COUNT(CB, "CB_GETCOUNT")},
    {MSG_CURSEL(CB, "CB_GETCURSEL")},
    {MSG_TEXT(CB, "CB_GETLBTEXT")},
    {MSG_TEXTLEN(CB, "CB_GETLBTEXTLEN")},
    {"GetListBoxInfo", "api", "DWORD GetListBoxInfo(HWND hwnd);",
     {"リストボックスのアイテム数を取得します。\n"
      "hwnd   調べたいリストボックスのハンドルを指定します。\n"
      "戻り値 アイテム数が返ります。",
      "Retrieves the number of items per column of a list box.\n"
      "hwnd   Specifies the handle of the list box to examine.\n"
      "Return value: The number of items per column."},
     {"hwnd\t調べたいリストボックスのハンドルを指定します。\n"
      "戻り値\tリストボックスのアイテム数です。",
      "hwnd\tSpecifies the handle of the list box to examine.\n"
      "Return value\tThe number of items per column of the list box."}},
    {MSG_COUNT(LB, "LB_GETCOUNT")},
    {MSG_CURSEL(LB, "LB_GETCURSEL")},
    {MSG_TEXT(LB, "LB_GETTEXT")},
    {MSG_TEXTLEN(LB, "LB_GETTEXTLEN")},
    TBM("TBM_GETLINESIZE", "トラックバーの矢印キー1回分の移動量を取得します。",
        "Retrieves the number of logical positions the slider of the trackbar moves for one arrow key.",
        "矢印キー1回分の移動量が返ります。",
        "The number of positions moved by one arrow key."),
    TBM("TBM_GETNUMTICS", "トラックバーの目盛りの数を取得します。",
        "Retrieves the number of tick marks of the trackbar.",
        "両端を含む目盛りの数が返ります。目盛りが無いスタイルでは0が返ります。",
        "The number of tick marks, both ends included; 0 for a style without tick marks."),
    TBM("TBM_GETPAGESIZE", "トラックバーのPage Up/Page Down 1回分の移動量を取得します。",
        "Retrieves the number of logical positions the slider of the trackbar moves for one Page Up or Page Down.",
        "Page Up/Page Down 1回分の移動量が返ります。",
        "The number of positions moved by one Page Up or Page Down."),
    TBM("TBM_GETPOS", "トラックバーのつまみの位置を取得します。",
        "Retrieves the position of the slider of the trackbar.",
        "つまみの位置が返ります。",
        "The position of the slider."),
    TBM("TBM_GETRANGEMAX", "トラックバーの範囲の最大値を取得します。",
        "Retrieves the maximum position of the range of the trackbar.",
        "範囲の最大値が返ります。",
        "The maximum of the range."),
    TBM("TBM_GETRANGEMIN", "トラックバーの範囲の最小値を取得します。",
        "Retrieves the minimum position of the range of the trackbar.",
        "範囲の最小値が返ります。",
        "The minimum of the range."),
    TBM("TBM_GETTHUMBLENGTH", "トラックバーのつまみの長さ(ピクセル)を取得します。",
        "Retrieves the length of the slider of the trackbar, in pixels.",
        "つまみの長さが返ります。",
        "The length of the slider."),
    {"TBM_GETTIC", "msg-TrackBar", "TBM_GETTIC",
     {"トラックバーの目盛りの位置を取得します。\n"
      "wParam 目盛りの0ベースのインデックスを指定。このテストではつまみのすぐ手前の目盛りを指定。\n"
      "lParam 使用しません。\n"
      "戻り値 目盛りの位置(論理位置)が返ります。無効なインデックスでは-1が返ります。",
      "Retrieves the position of a tick mark of a trackbar.\n"
      "wParam Specifies the zero-based index of the tick mark. This test specifies the tick mark just before the slider.\n"
      "lParam Not used.\n"
      "Return value: The logical position of the tick mark; -1 for an invalid index."},
     {"hwnd\t調べたいトラックバーのハンドルを指定します。\n"
      "戻り値\tつまみのすぐ手前の目盛りの位置です。つまみが範囲の端にあるときは調べません。",
      "hwnd\tSpecifies the handle of the trackbar to examine.\n"
      "Return value\tThe position of the tick mark just before the slider. Not examined while the slider is at an end of the range."}},
    {"TBM_GETTICPOS", "msg-TrackBar", "TBM_GETTICPOS",
     {"トラックバーの目盛りの位置をクライアント座標で取得します。\n"
      "wParam 目盛りの0ベースのインデックスを指定。このテストではつまみのすぐ手前の目盛りを指定。\n"
      "lParam 使用しません。\n"
      "戻り値 目盛りのクライアント座標での位置(ピクセル)が返ります。無効なインデックスでは-1が返ります。",
      "Retrieves the position of a tick mark of a trackbar in client coordinates.\n"
      "wParam Specifies the zero-based index of the tick mark. This test specifies the tick mark just before the slider.\n"
      "lParam Not used.\n"
      "Return value: The position of the tick mark in client coordinates, in pixels; -1 for an invalid index."},
     {"hwnd\t調べたいトラックバーのハンドルを指定します。\n"
      "戻り値\tつまみのすぐ手前の目盛りのクライアント座標での位置です。つまみが範囲の端にあるときは調べません。",
      "hwnd\tSpecifies the handle of the trackbar to examine.\n"
      "Return value\tThe position in client coordinates of the tick mark just before the slider. Not examined while the slider is at an end of the range."}},
    TBM("TBM_GETTOOLTIPS", "トラックバーが使うツールチップコントロールのハンドルを取得します。",
        "Retrieves the handle of the tooltip control the trackbar uses.",
        "ツールチップのハンドルが返ります。無いときは0が返ります。",
        "The handle of the tooltip control; 0 when there is none."),
    TBM("TBM_GETUNICODEFORMAT", "トラックバーがUnicodeで通知するかを取得します。",
        "Retrieves whether the trackbar sends Unicode notifications.",
        "Unicodeなら0以外の値が、ANSIなら0が返ります。",
        "Nonzero for Unicode, 0 for ANSI."),
    {"GetWindowText", "api", "int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount);",
     {"指定されたウィンドウのタイトルバーの文字列(コントロールではその文字列)を取得します。他のプロセスのコントロールの文字列は取得できません。\n"
      "hWnd      " HWND_ROW "\n"
      "lpString  文字列を受け取るバッファのアドレスを指定します。\n"
      "nMaxCount バッファの大きさ(終端のNULL文字を含む文字数)を指定します。\n"
      "戻り値 バッファにコピーした文字数(終端のNULL文字を含まない)が返ります。",
      "Retrieves the text of the title bar of the specified window (of a control, its text). The text of a control of another process cannot be retrieved.\n"
      "hWnd      " HWND_ROW_EN "\n"
      "lpString  Specifies the address of the buffer that receives the text.\n"
      "nMaxCount Specifies the size of the buffer, in characters, including the terminating null character.\n"
      "Return value: The number of characters copied to the buffer, not including the terminating null character."},
     {"hwnd\t" HWND_ROW "\n"
      "ANSI版\tGetWindowTextAの結果です。\n"
      "lpString\t取得した文字列です。\n"
      "nMaxCount\tGetWindowTextLengthAで求めた長さ(バイト数)です。バッファはこれに1を足した大きさです。\n"
      "戻り値\tバッファにコピーしたバイト数です。\n"
      "Unicode版\tGetWindowTextWの結果です。\n"
      "lpString\t取得した文字列です。\n"
      "nMaxCount\tGetWindowTextLengthWで求めた文字数です。バッファはこれに1を足した大きさです。\n"
      "戻り値\tバッファにコピーした文字数です。",
      "hwnd\t" HWND_ROW_EN "\n"
      "ANSI version\tThe result of GetWindowTextA.\n"
      "lpString\tThe text retrieved.\n"
      "nMaxCount\tThe length in bytes found by GetWindowTextLengthA. The buffer is one larger.\n"
      "Return value\tThe number of bytes copied to the buffer.\n"
      "Unicode version\tThe result of GetWindowTextW.\n"
      "lpString\tThe text retrieved.\n"
      "nMaxCount\tThe number of characters found by GetWindowTextLengthW. The buffer is one larger.\n"
      "Return value\tThe number of characters copied to the buffer."}},
    {"GetWindowTextLength", "api", "int GetWindowTextLength(HWND hWnd);",
     {"指定されたウィンドウのタイトルバーの文字列(コントロールではその文字列)の長さを取得します。\n"
      "hWnd   " HWND_ROW "\n"
      "戻り値 文字数(終端のNULL文字を含まない)が返ります。ANSI版ではバイト数です。",
      "Retrieves the length of the text of the title bar of the specified window (of a control, its text).\n"
      "hWnd   " HWND_ROW_EN "\n"
      "Return value: The number of characters, not including the terminating null character; for the ANSI version, the number of bytes."},
     {"hwnd\t" HWND_ROW "\n"
      "ANSI版\tGetWindowTextLengthAの結果です。\n"
      "戻り値\t文字列の長さ(バイト数)です。\n"
      "Unicode版\tGetWindowTextLengthWの結果です。\n"
      "戻り値\t文字列の長さ(文字数)です。",
      "hwnd\t" HWND_ROW_EN "\n"
      "ANSI version\tThe result of GetWindowTextLengthA.\n"
      "Return value\tThe length of the text, in bytes.\n"
      "Unicode version\tThe result of GetWindowTextLengthW.\n"
      "Return value\tThe length of the text, in characters."}},
    {"WM_GETTEXT", "msg-WindowText", "WM_GETTEXT",
     {"ウィンドウの文字列を取得します。他のプロセスのコントロールの文字列も取得できます。\n"
      "wParam バッファの大きさ(終端のNULL文字を含む文字数)を指定。このテストではWM_GETTEXTLENGTHで求めた文字数を指定。\n"
      "lParam 文字列を受け取るバッファのアドレスを指定。\n"
      "戻り値 バッファにコピーした文字数(終端のNULL文字を含まない)が返ります。",
      "Retrieves the text of a window. The text of a control of another process can be retrieved too.\n"
      "wParam Specifies the size of the buffer, in characters, including the terminating null character. This test specifies the length found by WM_GETTEXTLENGTH.\n"
      "lParam Specifies the address of the buffer that receives the text.\n"
      "Return value: The number of characters copied to the buffer, not including the terminating null character."},
     {"hwnd\t" HWND_ROW "\n"
      "wParam\tWM_GETTEXTLENGTHで求めた文字数です。バッファはこれに1を足した大きさです。\n"
      "戻り値\t取得した文字列です。この下にバッファにコピーした文字数を示します。",
      "hwnd\t" HWND_ROW_EN "\n"
      "wParam\tThe number of characters found by WM_GETTEXTLENGTH. The buffer is one larger.\n"
      "Return value\tThe text retrieved. The number of characters copied to the buffer is shown below."}},
    {"WM_GETTEXTLENGTH", "msg-WindowText", "WM_GETTEXTLENGTH",
     {"ウィンドウの文字列の長さを取得します。\n"
      "wParam 使用しません。\n"
      "lParam 使用しません。\n"
      "戻り値 文字数(終端のNULL文字を含まない)が返ります。",
      "Retrieves the length of the text of a window.\n"
      "wParam Not used.\n"
      "lParam Not used.\n"
      "Return value: The number of characters, not including the terminating null character."},
     {"hwnd\t" HWND_ROW "\n"
      "戻り値\t文字列の長さです。",
      "hwnd\t" HWND_ROW_EN "\n"
      "Return value\tThe length of the text."}},
};

// The index of the row of the Japanese label `key` (exact, else the first
// whose label begins it), or -1.
int RowIndex(const ApiEntryInfo& entry, std::string_view key) {
  // Splits the Key() rows text afresh on every call; nothing is cached. Both ApiRowDescription and
  // ApiRowLabel pay for this parse and then parse again themselves.
  const std::vector<ApiRowText> rows = ParseApiRows(entry.rows.Key());
  // The exact pass runs over all rows before any prefix test, so an exact label further down beats
  // an earlier label that is only a prefix of the key. Duplicate labels resolve to the first copy:
  // in GetWindowText, "lpString" gives index 2, the ANSI row, and never index 6, the Unicode row.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].label == key) return static_cast<int>(i);
  // The fallback takes the first row whose whole label is the start of `key`. For example, with
  // labels "Point" and "Reference", the key "Point2" has no exact match and returns 0. Empty
  // labels are skipped, because an empty label would be a prefix of every key.
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].label.empty() && key.substr(0, rows[i].label.size()) == rows[i].label) return static_cast<int>(i);
  // Returned when the key matches nothing, and also for an entry whose key text has no rows at
  // all, such as GetSystemMetrics with its empty rows strings.
  return -1;
}

// Compares by content, not by pointer, through a string_view of the entry name. Both e.name and
// `name` must be non-null, NUL-terminated strings.
bool Is(const ApiEntryInfo& e, const char* name) { return std::string_view(e.name) == name; }

}  // namespace

// Turns a rows string into a vector of label and description pairs. For example, "a\tb|c\n\nd"
// gives {"a", "b\r\nc"} and {"d", ""}. Row order follows line order, and blank lines produce no
// row.
std::vector<ApiRowText> ParseApiRows(const char* rows) {
  // Filled in source order. That order is what makes an index found in one language's text
  // meaningful in the other.
  std::vector<ApiRowText> out;
  // A null pointer is read as an empty text, so the loop never runs and the result is an empty
  // vector.
  std::string_view text = rows ? rows : "";
  // Each pass consumes one line, including its newline if it has one, so the view shrinks every
  // time and the loop ends.
  while (!text.empty()) {
    // find returns npos on the last line when it has no closing newline, and the min clamps that
    // to the remaining length, so the last line is taken whole.
    const size_t end = std::min(text.find('\n'), text.size());
    // A view into the caller's buffer. It is copied into std::string below before the row is
    // stored, so the result does not depend on `rows` staying alive.
    const std::string_view line = text.substr(0, end);
    // Removes the line and its newline. On a last line without a newline, end + 1 would be one
    // past the size, which remove_prefix must not be given, so it is clamped to size.
    text.remove_prefix(std::min(end + 1, text.size()));
    // Empty lines, such as the "\n\n" pairs, give no row. Row indexes therefore count only
    // non-empty lines, and the two languages must agree on those.
    if (line.empty()) continue;
    // Only the first tab separates the label. Any later tab in the line stays inside the
    // description.
    const size_t tab = line.find('\t');
    // One row per non-empty line. The description starts empty and stays empty when the line has
    // no tab.
    ApiRowText row;
    // When there is no tab, substr(0, npos) takes the whole line as the label. A line starting
    // with a tab gets an empty label.
    row.label = std::string(line.substr(0, tab));
    // The description is filled only when a tab exists, so a lone label such as a section heading
    // keeps an empty description.
    if (tab != std::string_view::npos) {
      // Copies the text after the tab one character at a time, replacing each '|' with "\r\n".
      // GetWindowRect's lpRect row, for example, becomes two lines: the pointer sentence, then the
      // sentence about left and top.
      for (char c : line.substr(tab + 1)) row.description += c == '|' ? std::string("\r\n") : std::string(1, c);
    }
    // Moved, not copied, since the row is not used again in this pass.
    out.push_back(std::move(row));
  }
  // May be empty, for a null or empty input or for one made only of newlines.
  return out;
}

// The vector is a function-local static, built once on the first call and kept for the life of the
// program. The returned reference stays valid, and concurrent first calls are handled by the
// language rules for static initialization.
const std::vector<std::string>& ApiGroups() {
  // These strings must equal the group field of the entries, including the "msg-" plus _KEY
  // strings built by the message macros. An entry whose group is missing here would not be matched
  // by any listed group. The list is in byte order.
  static const std::vector<std::string> groups = {"api",         "api-graphic",  "api-info",      "msg-ComboBox",
                                                  "msg-ListBox", "msg-TrackBar", "msg-WindowText"};
  // Callers get a shared reference and no copy; the vector is const and cannot be changed through
  // it.
  return groups;
}

// The element count of kEntries, fixed at compile time. It grows with the table on its own when
// entries are added or removed.
size_t ApiEntryCount() { return sizeof kEntries / sizeof kEntries[0]; }

// Indexes the table directly with no range check. `index` must be below ApiEntryCount(), for
// example a value taken from SortedApiEntries.
const ApiEntryInfo& ApiEntryAt(size_t index) { return kEntries[index]; }

// A linear scan comparing whole names exactly and case-sensitively. The first entry with an equal
// name wins.
const ApiEntryInfo* FindApiEntry(std::string_view name) {
  // Comparing a string_view with a const char* builds a view of e.name, so each entry name must be
  // a non-null C string.
  for (const ApiEntryInfo& e : kEntries)
    if (name == e.name) return &e;
  // Returned when no entry has that name. Callers must check for it before dereferencing.
  return nullptr;
}

// Returns a permutation of table indexes, not entries. The caller maps each one through
// ApiEntryAt, and kEntries itself is left in source order.
std::vector<size_t> SortedApiEntries() {
  // Sized to the table, so every entry appears exactly once in the result.
  std::vector<size_t> order(ApiEntryCount());
  // Starts from the identity order 0, 1, 2, ... so the stable sort below can fall back on table
  // order.
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // stable_sort keeps entries that CompareEntries ranks as equal (a result of 0 both ways) in
  // their kEntries order, so such ties give the same result on every call.
  std::stable_sort(order.begin(), order.end(), [](size_t a, size_t b) {
    // CompareEntries gets group and name for both sides, and a negative result places a before b.
    // The ordering itself comes entirely from that function.
    return CompareEntries(kEntries[a].group, kEntries[a].name, kEntries[b].group, kEntries[b].name) < 0;
  });
  // Returned by value. A fresh vector is built and sorted on each call.
  return order;
}

// Builds the description shown for an entry. For GetSystemMetrics it appends one line per metric
// name: the name padded to a column, then its note.
std::string ApiEntryDescription(const ApiEntryInfo& entry) {
  // Starts from the description in the current text, passed through CrLf. Whatever comes after it
  // is joined with "\r\n" explicitly.
  std::string text = CrLf(entry.description.Text());
  // Only GetSystemMetrics is extended. Every other entry returns its description as is.
  if (Is(entry, "GetSystemMetrics")) {
    // Reset to 0, so the loop below does nothing unless SystemMetricList reports a count through
    // it.
    size_t n = 0;
    // Gives the array of metric names and notes together with its length in n. The same list also
    // supplies the GetSystemMetrics rows in ApiEntryRows.
    const ApiIndex* metrics = SystemMetricList(n);
    // This break plus the "\r\n" that starts each metric line leaves one blank line between the
    // description and the list.
    text += "\r\n";
    // Walks the list in the order SystemMetricList gives, which is also the order of the appended
    // lines.
    for (size_t i = 0; i < n; ++i) {
      // Skips a name equal to the one just before it, so a run of repeated names gives one line,
      // carrying the note of the first. Only neighbours are compared. ApiEntryRows does not skip
      // any, so it can have more rows than this text has lines.
      if (i > 0 && std::string_view(metrics[i].name) == metrics[i - 1].name) continue;
      // Copied so the padding below does not touch the list.
      std::string name = metrics[i].name;
      // Pads to at least 21 characters and always adds at least one space. An 11-character name
      // gets 10 spaces and ends at 21. A 25-character name gets one space and ends at 26, so
      // longer names push their note to the right.
      name.resize(std::max<size_t>(name.size() + 1, 21), ' ');
      // Each line starts with "\r\n", so the text ends right after the last note with no trailing
      // break.
      text += "\r\n" + name + metrics[i].note.Text();
    }
  }
  // The finished text. For entries other than GetSystemMetrics it is just the CrLf result.
  return text;
}

// Returns the rows to show for an entry. The choice is in this order: the metric list for
// GetSystemMetrics, nothing for VerQueryValue, the first table row plus the capability list for
// GetDeviceCaps, and the parsed table for everything else.
std::vector<ApiRowText> ApiEntryRows(const ApiEntryInfo& entry) {
  // Filled only by the special cases. The ordinary path returns the parsed table instead.
  std::vector<ApiRowText> rows;
  // Shared by the GetSystemMetrics and GetDeviceCaps branches. Only one of them runs per call, and
  // each list call reports its own length through it.
  size_t n = 0;
  // GetSystemMetrics has empty rows strings, so its rows come only from the metric list and never
  // from the table.
  if (Is(entry, "GetSystemMetrics")) {
    // The same list ApiEntryDescription walks. Here every element becomes a row.
    const ApiIndex* metrics = SystemMetricList(n);
    // One row per list element, repeated names included, labelled "nIndex: " plus the name and
    // described by the note text. A repeated name therefore shows as two rows with the same label.
    for (size_t i = 0; i < n; ++i) rows.push_back({std::string("nIndex: ") + metrics[i].name, metrics[i].note.Text()});
    // Returns before the table is parsed, since the table holds nothing for this entry.
    return rows;
  }
  // The caller gets no rows here. The entry's long rows text is still reached through
  // ApiRowDescription and ApiRowLabel, which look rows up by key.
  if (Is(entry, "VerQueryValue")) return rows;  // built as it runs
  // Parsed from the shown text. For every remaining entry this is the row list, in source order.
  std::vector<ApiRowText> table = ParseApiRows(entry.rows.Text());
  // GetDeviceCaps keeps only its first table row and takes the rest from the capability index
  // list.
  if (Is(entry, "GetDeviceCaps")) {
    // front() needs at least one row. GetDeviceCaps opens both its rows texts with TARGET_ROW or
    // TARGET_ROW_EN, so there is always one here.
    rows.push_back(table.front());  // the target; the group rows follow the results
    // Overwrites n with the length of the capability list; the earlier value is not used here.
    const ApiIndex* caps = DeviceCapIndices(n);
    // Each capability index becomes a row labelled "nIndex: " plus its name, with its note as the
    // description, after the target row.
    for (size_t i = 0; i < n; ++i) rows.push_back({std::string("nIndex: ") + caps[i].name, caps[i].note.Text()});
    // Returns the target row followed by the capability rows. The table parsed above is used only
    // for its first row.
    return rows;
  }
  // For all other entries, the rows from the shown text, unchanged.
  return table;
}

// Finds the row by key in the key text, then returns the description at the same position in the
// shown text. This works only while both texts list the same rows in the same order.
std::string ApiRowDescription(const ApiEntryInfo& entry, std::string_view key) {
  // Exact label first, then prefix, as RowIndex defines. A key that has only a prefix match still
  // returns that row's description.
  const int i = RowIndex(entry, key);
  // An empty string means the key matched no row. The same value comes back for a row whose
  // description is empty, so callers cannot tell the two apart.
  if (i < 0) return "";
  // A second parse, this time of the shown text; RowIndex has already parsed the key text once.
  const std::vector<ApiRowText> rows = ParseApiRows(entry.rows.Text());
  // The bounds check covers a shown text with fewer rows than the key text; in that case the
  // result is an empty string rather than a read past the end.
  return static_cast<size_t>(i) < rows.size() ? rows[static_cast<size_t>(i)].description : "";
}

// Maps a key label to the label used in the shown text. It returns `key` unchanged unless the key
// matches a row label exactly.
std::string ApiRowLabel(const ApiEntryInfo& entry, std::string_view key) {
  // May be a prefix match, which the exact check below then turns down.
  const int i = RowIndex(entry, key);
  // The shown text, parsed to read the label at the same position.
  const std::vector<ApiRowText> rows = ParseApiRows(entry.rows.Text());
  // Returns `key` as given when there is no row, when the shown text is shorter, or when the match
  // was only a prefix. For example, "Point2" matching the row "Point" comes back as "Point2". The
  // Key() parse is safe to index at i, because RowIndex found i in that same text.
  if (i < 0 || static_cast<size_t>(i) >= rows.size() || ParseApiRows(entry.rows.Key())[static_cast<size_t>(i)].label != key)
    return std::string(key);
  // An exact match returns the shown label at that position. "対象ウィンドウ" gives "Target window" when
  // the shown text is the English one, and the same string when both sides are the same language.
  return rows[static_cast<size_t>(i)].label;
}

}  // namespace zorvik
