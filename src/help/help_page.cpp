/*
 * Builds the program's help page as one HTML string, in the language that the UiText pairs resolve
 * to. HelpPageHtml writes the head and inline style, then calls one section writer per part of the
 * page, in page order; all of them append to a single Html builder, and Take returns the finished
 * text. The sections read the command, key, gesture, information-line and copy-format tables. They
 * join those tables with the slot-keyed description tables here through Find. Table-derived texts
 * pass through HtmlEscape, fixed markup goes in through Raw, and HelpPageFileName maps each
 * language to the page's file name.
 */
#include "help/help_page.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/command_text.h"
#include "commands/keys.h"
#include "format/format_engine.h"
#include "inspection/info_text.h"
#include "help/version_list.h"
#include "platform/language.h"
#include "platform/text.h"

namespace zorvik {

namespace {

// What each information line shows, by its line slot.
struct SlotText {
  // Key that Find matches on: an information-line slot in kLineTexts or a copy slot in kCopyArgs,
  // each table with its own numbering.
  int slot;
  // The Japanese and the English wording; Find returns whatever Text() of this pair gives.
  UiText text;
};

// Looked up by slot value, not by position, so entries need not be ascending (56–59 sit before
// 19). A slot with no entry here gets an empty description.
const SlotText kLineTexts[] = {
    {1, {"カーソル位置のピクセルの赤・緑・青 (各 0～255)", "Red, green and blue of the pixel under the cursor (0–255 each)"}},
    {5, {"HTML 形式の色 (#RRGGBB) と、名前のある色ならその名前", "The color as HTML (#RRGGBB) and, for a named color, its name"}},
    {6, {"COLORREF 値 (0x00BBGGRR) の 16 進と 10 進", "The COLORREF value (0x00BBGGRR) in hexadecimal and decimal"}},
    {7, {"色相 (度)・彩度 (%)・明度 (%)", "Hue (degrees), saturation (%), value (%)"}},
    {11, {"色相 (度)・彩度 (%)・輝度 (%)", "Hue (degrees), saturation (%), lightness (%)"}},
    {15, {"Windows の色の設定と同じ 0～240 の尺度の色あい・鮮やかさ・明るさ", "Hue, saturation and luminosity on the 0–240 scale of the Windows color dialog"}},
    {56, {"CSS の oklch() 形式: 明度 (%)・彩度 (C)・色相 (度)。彩度がほぼ 0 なら彩度と色相は 0", "CSS oklch(): lightness (%), chroma (C), hue (degrees). With a chroma of almost 0 the chroma and hue are 0"}},
    {57, {"CSS の lab() 形式 (D50 の白色点): 明度 (%)・a・b", "CSS lab() (D50 white point): lightness (%), a, b"}},
    {58, {"WCAG 2 のコントラスト比: 白と、黒と、情報キャッシュの色 (キャッシュしているとき) に対する比。小数 2 桁で切り捨て", "WCAG 2 contrast ratio against white, against black and against the color in the information cache (while it holds one). Two decimals, rounded down"}},
    {59, {"CSS の color(display-p3 …) 形式: Display P3 の赤・緑・青 (各 0～1、小数 4 桁)。sRGB の色を P3 の色空間で表した値", "CSS color(display-p3 …): red, green and blue in Display P3 (0–1 each, 4 decimals). The sRGB color expressed in the P3 color space"}},
    {19, {"スクリーン座標 (プライマリモニターの左上が原点、物理ピクセル)", "Screen coordinates (origin at the top left of the primary monitor, physical pixels)"}},
    {20, {"カーソルのあるモニターの左上からの座標と、そのモニターの番号", "Coordinates from the top left of the monitor under the cursor, and that monitor's number"}},
    {21, {"カーソルの下のウィンドウのクライアント領域の左上からの座標", "Coordinates from the top left of the client area of the window under the cursor"}},
    {22, {"長さの原点からの幅と高さ、および原点の座標", "Width and height from the length origin, and the origin's coordinates"}},
    {66, {"カーソルのあるモニターの左上からの座標をそのモニターの拡大率 (DPI / 96) で割った値 (DPI 非対応のプログラムや拡大率 100 % の Web ページが測る座標、小数 2 桁まで) と拡大率 (%)", "The coordinates from the top left of the monitor under the cursor divided by that monitor's scale (DPI / 96): what a program that is not DPI-aware or a web page at 100 % measures, up to 2 decimals; and the scale (%)"}},
    {24, {"カーソルの下のウィンドウのハンドル (16 進と 10 進)", "Handle of the window under the cursor (hexadecimal and decimal)"}},
    {25, {"ウィンドウクラス名", "Window class name"}},
    {26, {"ウィンドウテキスト", "Window text"}},
    {27, {"ウィンドウの左上の位置と幅・高さ", "Position of the window's top left corner, its width and height"}},
    {28, {"クライアント領域の幅と高さ", "Width and height of the client area"}},
    {29, {"ウィンドウの矩形 (Left, Top, Right, Bottom)", "The window's rectangle (Left, Top, Right, Bottom)"}},
    {30, {"コントロール ID", "Control ID"}},
    {31, {"ウィンドウスタイルと拡張ウィンドウスタイル (2 行)", "Window style and extended window style (two lines)"}},
    {33, {"ウィンドウが有効 (Enabled) かどうか", "Whether the window is enabled"}},
    {34, {"親ウィンドウのハンドル、クラス名、テキスト", "Handle, class name and text of the parent window"}},
    {35, {"ウィンドウを作ったプロセスの ID", "ID of the process that made the window"}},
    {36, {"そのプロセスの実行ファイル名", "File name of that process's executable"}},
    {37, {"実行ファイルのファイルバージョン", "File version of the executable"}},
    {60, {"カーソルの下の UI 要素 (ボタン、リンク、リスト項目など) の名前。ブラウザーや WPF のようにウィンドウ全体が 1 つのウィンドウでも、その中の要素を示す。"
         "問い合わせは別のスレッドで行い、100 ms 以内に答えがなければ「(応答待ち)」、2 秒以内になければ「(応答なし)」", "Name of the UI element under the cursor (a button, link, list item and so on). Shows the element inside a window even where the whole window is one window, as in browsers and WPF. The question is asked on another thread; without an answer within 100 ms the line shows \"(waiting)\", without one within 2 seconds \"(no answer)\""}},
    {61, {"UI 要素のロール (システムの言語での名前)", "Role of the UI element (named in the system's language)"}},
    {62, {"UI 要素の値 (エディットの内容、リンクの URL など)", "Value of the UI element (the text of an edit box, the URL of a link and so on)"}},
    {63, {"UI 要素の状態 (システムの言語での名前、「, 」区切り)", "State of the UI element (named in the system's language, separated by \", \")"}},
    {64, {"UI 要素の矩形 (Left, Top, Right, Bottom、物理ピクセルのスクリーン座標)", "Rectangle of the UI element (Left, Top, Right, Bottom, screen coordinates in physical pixels)"}},
    {65, {"ウィンドウを作った UI フレームワーク (WebView2、Chromium、WPF、Qt など)。ウィンドウとトップレベルウィンドウのクラス名、実行ファイル、読み込まれたモジュールから判断する", "The UI framework that made the window (WebView2, Chromium, WPF, Qt and so on), told from the class names of the window and its top-level window, the executable and the modules loaded"}},
};

// The arguments a copy format receives, by copy slot.
const SlotText kCopyArgs[] = {
    {0, {"書式ではなく 2 文字のオプション: 1 文字目 グリッド・カーソルポイント、2 文字目 情報表示欄 (\"0\" でオフ)", "Not a format but two option characters: first the grid and cursor point, second the information area (\"0\" turns it off)"}},
    {1, {"赤, 緑, 青 (整数)", "Red, green, blue (integers)"}},
    {2, {"赤", "Red"}},
    {3, {"緑", "Green"}},
    {4, {"青", "Blue"}},
    {5, {"HTML 形式の色 0xRRGGBB (整数)", "The color as HTML 0xRRGGBB (integer)"}},
    {6, {"COLORREF 値 0x00BBGGRR (整数)", "The COLORREF value 0x00BBGGRR (integer)"}},
    {7, {"色相, 彩度, 明度", "Hue, saturation, value"}},
    {8, {"色相", "Hue"}},
    {9, {"彩度", "Saturation"}},
    {10, {"明度", "Value"}},
    {11, {"色相, 彩度, 輝度", "Hue, saturation, lightness"}},
    {12, {"色相", "Hue"}},
    {13, {"彩度", "Saturation"}},
    {14, {"輝度", "Lightness"}},
    {15, {"色あい, 鮮やかさ, 明るさ (0～240)", "Hue, saturation, luminosity (0–240)"}},
    {16, {"色あい", "Hue"}},
    {17, {"鮮やかさ", "Saturation"}},
    {18, {"明るさ", "Luminosity"}},
    {19, {"X, Y", "X, Y"}},
    {20, {"モニター内の X, Y", "X, Y within the monitor"}},
    {21, {"クライアント座標の X, Y", "X, Y in client coordinates"}},
    {22, {"幅, 高さ, 原点 X, 原点 Y", "Width, height, origin X, origin Y"}},
    {24, {"ウィンドウハンドル (下位 32 ビット)", "Window handle (low 32 bits)"}},
    {25, {"クラス名 (文字列)", "Class name (text)"}},
    {26, {"ウィンドウテキスト (文字列)", "Window text (text)"}},
    {27, {"Left, Top, Width, Height", "Left, Top, Width, Height"}},
    {28, {"Width, Height", "Width, Height"}},
    {29, {"Left, Top, Right, Bottom", "Left, Top, Right, Bottom"}},
    {30, {"コントロール ID", "Control ID"}},
    {31, {"スタイル", "Style"}},
    {32, {"拡張スタイル", "Extended style"}},
    {35, {"プロセス ID", "Process ID"}},
    {36, {"実行ファイルのフルパス, ファイル名のみ (ともに文字列)", "Full path of the executable, file name alone (both texts)"}},
    {37, {"ファイルバージョン (文字列)", "File version (text)"}},
    {38, {"Left", "Left"}},
    {39, {"Top", "Top"}},
    {40, {"Width", "Width"}},
    {41, {"Height", "Height"}},
    {42, {"Width", "Width"}},
    {43, {"Height", "Height"}},
    {44, {"Left", "Left"}},
    {45, {"Top", "Top"}},
    {46, {"Right", "Right"}},
    {47, {"Bottom", "Bottom"}},
    {48, {"X", "X"}},
    {49, {"Y", "Y"}},
    {50, {"X", "X"}},
    {51, {"Y", "Y"}},
    {52, {"X", "X"}},
    {53, {"Y", "Y"}},
    {54, {"幅", "Width"}},
    {55, {"高さ", "Height"}},
    {56, {"明度 (%、小数 2 桁), 彩度 (小数 4 桁), 色相 (度、小数 2 桁) (すべて文字列)", "Lightness (%, 2 decimals), chroma (4 decimals), hue (degrees, 2 decimals) (all texts)"}},
    {57, {"明度 (%、小数 2 桁), a, b (小数 2 桁) (すべて文字列)", "Lightness (%, 2 decimals), a, b (2 decimals) (all texts)"}},
    {58, {"白との比, 黒との比, 情報キャッシュの色との比 (キャッシュがなければ空) (すべて文字列、小数 2 桁で切り捨て)", "Ratio against white, against black, against the color in the information cache (empty without one) (all texts, 2 decimals, rounded down)"}},
    {59, {"赤, 緑, 青 (0～1、小数 4 桁) (すべて文字列)", "Red, green, blue (0–1, 4 decimals) (all texts)"}},
    {60, {"名前 (文字列)。答えがないあいだは「(応答待ち)」「(応答なし)」がそのままコピーされる", "Name (text). While there is no answer, \"(waiting)\" or \"(no answer)\" is copied as it stands"}},
    {61, {"ロール (文字列)", "Role (text)"}},
    {62, {"値 (文字列)", "Value (text)"}},
    {63, {"状態 (文字列)", "State (text)"}},
    {64, {"Left, Top, Right, Bottom (整数)", "Left, Top, Right, Bottom (integers)"}},
    {65, {"フレームワーク名 (文字列)", "Framework name (text)"}},
    {66, {"X, Y (小数 2 桁までの文字列), 拡大率 (%、整数)", "X, Y (texts with up to 2 decimals), scale (%, integer)"}},
};

// What a status-row icon tells while it is shown, by the command whose
// caption names it (icon order).
const UiText kStatusIconMeanings[kStatusIconCount] = {
    {"書き込み用のキャッシュが値を保持している。書き込みコマンドはこの値を書き込む",
     "The write cache holds values; the write commands write these"},
    {"ウィンドウを常に前面に表示している", "The window stays on top of the others"},
    {"キャプチャ点が止まっていても毎回キャプチャしている", "Captures every time, even while the capture point stands still"},
    {"キャプチャを一時停止している。表示と値は停止した時点のもの",
     "Capturing is paused; the view and the values are those of the moment it paused"},
    {"ルーペモード。ウィンドウの中央の下を拡大している", "Loupe mode: magnifies what lies under the middle of the window"},
    {"定点キャプチャ。決めた点を拡大し続けている (右にその座標)",
     "Fixed point: keeps magnifying the point chosen (its coordinates on the right)"},
};

// Linear search that returns the first entry whose slot matches, or "" when none does. For
// example, slot 7 in kLineTexts gives the hue, saturation and value text, and slot 2, which has no
// entry, gives "".
const char* Find(const SlotText* table, size_t count, int slot) {
  for (size_t i = 0; i < count; ++i)
    if (table[i].slot == slot) return table[i].text.Text();
  return "";
}

// Short alias so the UTF-16 results of DisplayLabel, DisplayFormat, DefaultCopyFormat and
// AllowedSpecifiers can go straight into the UTF-8 builder.
std::string U8(const std::u16string& s) { return ToUtf8(s); }

// Small builder for the page's markup; every text goes through Text().
class Html {
public:
  // Appends s unescaped, so it is used only for markup written in this file; anything in s lands
  // in the page as HTML.
  Html& Raw(std::string_view s) {
    out_ += s;
    return *this;
  }
  // Appends s with &, <, > and " replaced, so table and name texts cannot open tags or end an
  // attribute value early.
  Html& Text(std::string_view s) {
    out_ += HtmlEscape(s);
    return *this;
  }
  // Wraps escaped text in an element. The closing tag keeps only the part of tag before the first
  // space, so attributes can ride along: Tag("td class=\"x\"", "a&b") gives <td
  // class="x">a&amp;b</td>. With no space, find returns npos and substr keeps the whole tag.
  Html& Tag(std::string_view tag, std::string_view text) {
    return Raw("<").Raw(tag).Raw(">").Text(text).Raw("</").Raw(tag.substr(0, tag.find(' '))).Raw(">");
  }
  // Keyboard keys and code fragments, both escaped like any other text.
  Html& Kbd(std::string_view key) { return Tag("kbd", key); }
  Html& Code(std::string_view code) { return Tag("code", code); }
  // One table row; each cell goes through Tag and is escaped, so a cell cannot carry markup of its
  // own.
  Html& Row(std::initializer_list<std::string_view> cells) {
    Raw("<tr>");
    for (std::string_view c : cells) Tag("td", c);
    return Raw("</tr>\n");
  }
  // Moves the buffer out; HelpPageHtml calls this once, after the last section.
  std::string Take() { return std::move(out_); }

private:
  // The page accumulated so far; every method appends, and none rewrites earlier text.
  std::string out_;
};

// The category keys in the order they first appear.
std::vector<std::string> Categories() {
  // Keeps each category once, at the position of its first command: commands in categories A, B,
  // A, C give A, B, C.
  std::vector<std::string> out;
  // CommandCount() bounds the index into CommandTable().
  for (size_t i = 0; i < CommandCount(); ++i) {
    const std::string category = CommandTable()[i].category;
    bool seen = false;
    // Once seen is true, the || skips the remaining comparisons.
    for (const std::string& c : out) seen = seen || c == category;
    if (!seen) out.push_back(category);
  }
  return out;
}

// The version is escaped through Text. The fixed paragraphs go in through Raw because they already
// contain their own tags.
void Intro(Html& h, std::string_view version) {
  h.Raw("<h1>Zorvik <span class=\"ver\">").Text(version).Raw("</span></h1>\n");
  h.Raw(UiText{"<p>Zorvik はプログラマ向けのデスクトップ拡大鏡です。マウスカーソルの周りの画面を 1～20 倍に拡大して表示し、"
             "その下の情報表示欄に、カーソル位置のピクセルの色、カーソルの座標、カーソルの下にあるウィンドウの情報を表示します。"
             "表示している値はクリップボードにコピーでき、その形式は書式文字列で変えられます。</p>\n",
             "<p>Zorvik is a desktop magnifier for programmers. It shows the screen around the mouse cursor "
             "magnified 1–20 times and, in the information area below, the color of the pixel under the cursor, "
             "the cursor's coordinates and facts about the window under the cursor. The values shown can be copied "
             "to the clipboard, in forms set by format strings.</p>\n"}.Text());
  // The note paragraph is split around the F1 key so that both languages place it inside the
  // sentence; the last Raw closes the paragraph.
  h.Raw(UiText{"<p class=\"note\">このページはビルド時にプログラムのコマンド表・キー表・書式表から作られます。"
             "キーとジェスチャは既定の割り当てです。現在の割り当ては「バージョン情報」ページ (",
             "<p class=\"note\">This page is written at build time from the program's command, key and format "
             "tables. The keys and gestures are the default ones; the current ones are listed on the About page ("}.Text())
      .Kbd("F1")
      .Raw(UiText{") で確認できます。</p>\n", ").</p>\n"}.Text());
  // The link targets must match the id attributes written by the later sections: areas, input,
  // commands, keys and formats.
  h.Raw(UiText{"<nav><a href=\"#areas\">ウィンドウの各部</a> | <a href=\"#input\">キーとマウス</a> | "
             "<a href=\"#commands\">コマンド一覧</a> | <a href=\"#keys\">割り当てできるキー</a> | "
             "<a href=\"#formats\">コピー形式</a></nav>\n",
             "<nav><a href=\"#areas\">The window</a> | <a href=\"#input\">Keys and mouse</a> | "
             "<a href=\"#commands\">Commands</a> | <a href=\"#keys\">Keys that can be bound</a> | "
             "<a href=\"#formats\">Copy formats</a></nav>\n"}.Text());
}

// Writes a definition list of the window's parts, then the status icon table, then the
// information-line table.
void Areas(Html& h) {
  h.Raw(UiText{"<h2 id=\"areas\">ウィンドウの各部</h2>\n<dl>\n", "<h2 id=\"areas\">The window</h2>\n<dl>\n"}.Text());
  h.Raw(UiText{"<dt>ツールバー</dt><dd>ウィンドウ上端のボタン列。ボタンはコマンドと 1 対 1 に対応し、並びはツールバーのカスタマイズで変えられます。"
             "分類ごとのメニューを持つボタンは、右クリックでその分類のメニューを開きます。</dd>\n",
             "<dt>Toolbar</dt><dd>The row of buttons at the top of the window. Each button runs one command; "
             "which buttons stand there, in which order, is set by customizing the toolbar. A button of a category "
             "with a menu opens that category's menu on a right click.</dd>\n"}.Text());
  h.Raw(UiText{"<dt>拡大表示</dt><dd>キャプチャ点 (通常はカーソル位置) を中心とする範囲を、拡大倍率の大きさのブロックで表示します。"
             "中央のセルがキャプチャ点のピクセルで、枠で示されます。1 ピクセルごとのグリッド、サブグリッド、ルーラーを重ねて表示できます。"
             "キャプチャは 60 ms ごとに行われ、キャプチャ点が動かないときは間引かれます。</dd>\n",
             "<dt>Magnified view</dt><dd>The area around the capture point (usually the cursor position), each pixel "
             "a block as large as the zoom factor. The middle cell is the capture point's pixel, outlined. A grid "
             "between the pixels, a subgrid and a ruler can be drawn over it. A capture is made every 60 ms, fewer "
             "while the capture point stands still.</dd>\n"}.Text());
  h.Raw(UiText{"<dt>サンプル範囲</dt><dd>色の値をとる範囲。1×1 ピクセルのほか、キャプチャ点を中心とする 3×3・5×5・9×9 ピクセルを選べます。"
             "1×1 より大きいときは、色の見本、色の情報行、コピーと書き込みの値がその範囲の各チャンネルの平均 (四捨五入) になり、"
             "拡大表示ではその範囲が中央のセルと同じように枠で示されます。どのモニターにもないピクセルは数えません。</dd>\n",
             "<dt>Sample size</dt><dd>Where the color values are taken from: the 1×1 pixel, or the 3×3, 5×5 or 9×9 "
             "pixels around the capture point. With more than one pixel, the color patch, the color lines and the "
             "values copied and written are the mean of each channel over the square (rounded), and the view "
             "outlines the square as it outlines the middle cell. Pixels on no monitor are not counted.</dd>\n"}.Text());
  h.Raw(UiText{"<dt>色覚シミュレーション</dt><dd>拡大表示 (とズーム画像のコピー) を、1 型 (P 型)・2 型 (D 型)・3 型 (T 型) の色覚、"
             "または 1 色覚 (全色盲) の人に見える色で表示します。グリッド・ルーラー・枠の色は変わりません。"
             "色の見本と色の値は実際の色のままなので、見えている色と実際の色を比べられます。</dd>\n",
             "<dt>Color-vision simulation</dt><dd>Shows the magnified view (and its picture copy) in the colors a "
             "person with protan, deutan or tritan color vision, or with none (achromatopsia), sees. The grid, "
             "ruler and outlines keep their colors. The color patch and the color values stay the real color, so "
             "that what is seen can be compared with what is there.</dd>\n"}.Text());
  h.Raw(UiText{"<dt>ステータス欄</dt><dd>情報表示欄の先頭行。色の見本、拡大倍率、そして次の状態のあいだだけ表示されるアイコンが並びます。"
             "サンプル範囲が 1×1 より大きいときは拡大倍率の後にその大きさ (5×5 など) が、色覚シミュレーション中はさらにその種類 "
             "(P型・D型・T型・全色盲) が続きます。"
             "コピーなどの後の 2 秒間は、代わりにメッセージが表示されます。</dd>\n</dl>\n",
             "<dt>Status row</dt><dd>The first row of the information area: the color patch, the zoom factor and "
             "the icons of the states below while they hold. With a sample larger than 1×1 its size (5×5 and so "
             "on) follows the zoom factor, and during a simulation its kind (Protan, Deutan, Tritan, Achroma). "
             "For 2 seconds after a copy and the like a message stands there instead.</dd>\n</dl>\n"}.Text());
  h.Raw(UiText{"<table><tr><th>#</th><th>状態</th><th>表示されているとき</th></tr>\n",
             "<table><tr><th>#</th><th>State</th><th>Shown while</th></tr>\n"}.Text());
  // StatusIconCommands() and kStatusIconMeanings are both indexed by i, so both must list the
  // icons in the same order; the number column counts from 1.
  for (int i = 0; i < kStatusIconCount; ++i) {
    const CommandDef& c = CommandOf(StatusIconCommands()[i]);
    // The state column shows the caption of the command tied to that icon, with its accelerator
    // mark removed.
    h.Row({std::to_string(i + 1), CaptionWithoutAccelerator(c.Caption()), kStatusIconMeanings[i].Text()});
  }
  h.Raw("</table>\n");
  h.Raw(UiText{"<dl><dt>情報行</dt><dd>ステータス欄の下に、メニューで表示を選んだ行が次の順に並びます。"
             "ラベルの右が値で、その書式は次のとおりです (指定子は「コピー形式」を参照)。</dd></dl>\n",
             "<dl><dt>Information lines</dt><dd>Below the status row, the lines chosen in the menu, in this order. "
             "The value stands right of the label, in the form below (for the specifiers see Copy formats).</dd></dl>\n"}.Text());
  h.Raw(UiText{"<table><tr><th>ラベル</th><th>表示書式</th><th>内容</th></tr>\n",
             "<table><tr><th>Label</th><th>Display format</th><th>What it shows</th></tr>\n"}.Text());
  // Each item yields up to two rows, one per slot; a negative slot means the item has no such
  // line.
  for (int i = 0; i < InfoLineItemCount(); ++i) {
    const InfoLineItem& item = InfoLineItems()[i];
    for (int slot : {item.lineSlot, item.secondLineSlot}) {
      if (slot < 0) continue;
      // The label and format arrive as UTF-16 and are converted. The format sits in a code element
      // inside a cell opened and closed by Raw, since Tag escapes its text and cannot hold another
      // element.
      h.Raw("<tr>").Tag("td", U8(DisplayLabel(slot))).Raw("<td>").Code(U8(DisplayFormat(slot))).Raw("</td>");
      // Only the primary slot gets a description. An item with both slots set gives a described
      // row followed by one whose description cell is empty.
      h.Tag("td", slot == item.lineSlot ? InfoLineDescription(slot) : "").Raw("</tr>\n");
    }
  }
  h.Raw("</table>\n");
}

// Writes the list of keyboard and mouse rules, then the table of default gestures by slot.
void Input(Html& h) {
  h.Raw(UiText{"<h2 id=\"input\">キーとマウス</h2>\n<ul>\n", "<h2 id=\"input\">Keys and mouse</h2>\n<ul>\n"}.Text());
  // The sentence is split around kbd elements. Each UiText fragment holds the piece of the
  // sentence that falls between two key names, so the Japanese and English halves of every pair
  // must stay aligned with the keys between them.
  h.Raw(UiText{"<li>割り当てたキーは単独で押して使います。", "<li>A bound key is pressed alone. It works the same while "}.Text())
      .Kbd("Shift")
      .Raw(UiText{" や ", " or "}.Text())
      .Kbd("Ctrl")
      .Raw(UiText{" を押しながらでも同じように働き、", " is held, and not while "}.Text())
      .Kbd("Alt")
      .Raw(UiText{" を押している間は働きません。コマンドはキーを離したときに実行されます (移動コマンドと実寸表示は押したときから)。</li>\n",
                " is held. The command runs when the key is released (the move commands and the actual size as soon "
                "as it is pressed).</li>\n"}.Text());
  h.Raw(UiText{"<li>右ボタンを押したまま上下左右にドラッグするとジェスチャになり、方向ごとに割り当てたコマンドが実行されます。"
             "動かさずに、または短いドラッグで右ボタンを離すとメインメニューが開きます。</li>\n",
             "<li>Dragging up, down, left or right with the right button held is a gesture, which runs the command "
             "bound to its direction. Releasing the right button without moving, or after a short drag, opens the "
             "main menu.</li>\n"}.Text());
  h.Raw("<li>").Kbd("Apps").Raw(UiText{" キーまたはタイトルバーのアイコンのクリックでメインメニューが開きます。</li>\n",
                                     " or a click on the title bar's icon opens the main menu.</li>\n"}.Text());
  h.Raw(UiText{"<li>マウスホイールで拡大倍率が変わります。</li>\n", "<li>The mouse wheel changes the zoom factor.</li>\n"}.Text());
  // Same splitting: the keys held at start-up sit between fragments, and each fragment says what
  // that key or pair of keys does.
  h.Raw(UiText{"<li>起動時に押しているキー: ", "<li>Keys held while the program starts: "}.Text())
      .Kbd("Shift")
      .Raw("+")
      .Kbd("Ctrl")
      .Raw(UiText{" で設定ファイルを読まずに起動、", " starts without reading the settings file, "}.Text())
      .Kbd("Shift")
      .Raw(UiText{" のみでウィンドウを (0, 0) に置く、", " alone puts the window at (0, 0), "}.Text())
      .Kbd("Ctrl")
      .Raw(UiText{" のみで画面外に出たウィンドウを画面内に戻さない。</li>\n",
                " alone leaves a window that is off the screen where it is.</li>\n"}.Text());
  h.Raw(UiText{"<li id=\"settings-file\">設定は終了時に実行ファイルと同じフォルダーの zorvik.bin に保存されます。"
             "そこに書き込めないとき (Program Files、読み取り専用や保護されたフォルダー、ほかのプログラムが開いたままの"
             "ファイル) は %LOCALAPPDATA%\\Zorvik\\zorvik.bin に保存し、次の起動で一度だけそう伝えます。"
             "使っているファイルはバージョン情報のページに表示されます。</li>\n",
             "<li id=\"settings-file\">The settings are saved at exit in zorvik.bin beside the program. Where that "
             "cannot be written (Program Files, a read-only or protected folder, a file another program keeps open) "
             "they go to %LOCALAPPDATA%\\Zorvik\\zorvik.bin, and the next start says so once; the About page shows "
             "the file in use.</li>\n"}.Text());
  h.Raw(UiText{"<li>設定は実行ファイルと同じフォルダーの、拡張子を .bin にしたファイルに終了時に保存されます。</li>\n</ul>\n",
             "<li>The settings are saved when the program ends, in the executable's folder, in a file named as the "
             "executable with the extension .bin. The language (Options → Language) is saved with them."
             "</li>\n</ul>\n"}.Text());
  h.Raw(UiText{"<table><tr><th>ジェスチャ</th><th>既定のコマンド</th></tr>\n",
             "<table><tr><th>Gesture</th><th>Default command</th></tr>\n"}.Text());
  // One row per gesture slot. When the default command name finds no command, the command cell is
  // left empty instead of the row being dropped.
  for (int slot = 0; slot < kGestureSlotCount; ++slot) {
    const CommandDef* c = CommandByName(DefaultGestureCommand(slot));
    h.Row({GestureName(slot), c ? CommandDisplayText(*c) : std::string()});
  }
  h.Raw("</table>\n");
}

// Writes one table per category, giving each command's default keys, gesture, ID and hint.
void Commands(Html& h) {
  // Built once, outside the loops, and queried per command; these are the default bindings, not
  // the user's current ones.
  const BindingList defaults = BindingList::Defaults();
  h.Raw(UiText{"<h2 id=\"commands\">コマンド一覧</h2>\n", "<h2 id=\"commands\">Commands</h2>\n"}.Text());
  h.Raw(UiText{"<p>ID は設定ファイルがキー・ジェスチャ・ツールバーを記録する番号です。ID のないコマンド (—) はメニューから使えますが、"
             "キーやツールバーに割り当てても次の起動では消えます。</p>\n",
             "<p>The ID is the number the settings file records keys, gestures and toolbar buttons by. A command "
             "without one (—) can be used from the menu, but a key or toolbar button given to it is gone at the "
             "next start.</p>\n"}.Text());
  // Categories come in first-appearance order, and the inner loop scans the whole command table
  // for each one, so commands keep their table order within a category.
  for (const std::string& category : Categories()) {
    h.Raw("<h3>").Text(CategoryText(category.c_str())).Raw("</h3>\n");
    h.Raw(UiText{"<table class=\"cmd\"><tr><th>コマンド</th><th>既定のキー</th><th>ジェスチャ</th><th>ID</th><th>説明</th></tr>\n",
               "<table class=\"cmd\"><tr><th>Command</th><th>Default key</th><th>Gesture</th><th>ID</th><th>Description</th></tr>\n"}.Text());
    for (size_t i = 0; i < CommandCount(); ++i) {
      const CommandDef& c = CommandTable()[i];
      // Commands with an empty caption are left off the page.
      if (category != c.category || c.caption[0] == '\0') continue;
      // The row id lets links point at a command by its name; the name is escaped like any other
      // text.
      h.Raw("<tr id=\"cmd-").Text(c.name).Raw("\">").Tag("td", CaptionWithoutAccelerator(c.Caption())).Raw("<td>");
      bool first = true;
      // Default keys are separated by spaces. first stays true until a key is written, so a fixed
      // shortcut that follows no keys gets no leading space.
      for (uint16_t key : defaults.KeysOf(&c)) {
        if (!first) h.Raw(" ");
        h.Kbd(KeyToKeyName(key));
        first = false;
      }
      // A fixed shortcut, when present, is appended after the bindable keys in the same cell.
      if (c.fixedShortcut) {
        if (!first) h.Raw(" ");
        h.Kbd(c.fixedShortcut);
      }
      h.Raw("</td><td>");
      // Writes the name of every gesture slot whose default command is this one; a command with no
      // gesture leaves the cell empty.
      for (int slot = 0; slot < kGestureSlotCount; ++slot)
        if (c.name == std::string_view(DefaultGestureCommand(slot))) h.Text(GestureName(slot));
      // An ID of 0 is shown as an em dash, matching the paragraph above about commands without an
      // ID.
      h.Raw("</td>").Tag("td", c.id ? std::to_string(c.id) : std::string("—")).Tag("td", c.Hint()).Raw("</tr>\n");
    }
    h.Raw("</table>\n");
  }
}

// The count in the sentence comes from kKeyCount, the same bound the loop below uses, so it
// matches the list.
void Keys(Html& h) {
  h.Raw(UiText{"<h2 id=\"keys\">割り当てできるキー</h2>\n<p>ショートカットのカスタマイズで割り当てられ、設定ファイルに残るのは次の ",
             "<h2 id=\"keys\">Keys that can be bound</h2>\n<p>The shortcut keys page can bind, and the settings "
             "file keeps, these "}.Text())
      .Text(std::to_string(kKeyCount))
      .Raw(UiText{" キーです。</p>\n<p class=\"keys\">", " keys.</p>\n<p class=\"keys\">"}.Text());
  // Each key's shown name goes in its own kbd element, followed by a space.
  for (int row = 0; row < kKeyCount; ++row) h.Kbd(KeyTable()[row].Shown()).Raw(" ");
  h.Raw("</p>\n");
}

// Writes the format-string syntax table, then one row per copy slot with its default format,
// arguments and allowed specifiers.
void Formats(Html& h) {
  h.Raw(UiText{"<h2 id=\"formats\">コピー形式</h2>\n", "<h2 id=\"formats\">Copy formats</h2>\n"}.Text());
  h.Raw(UiText{"<p>コピーと書き込みの各項目は書式文字列で値を文字列にします。書式は文字列の中の指定子を値に置き換えたものです。</p>\n",
             "<p>Each copy and write item makes its values a text by a format string: the string with its "
             "specifiers replaced by the values.</p>\n"}.Text());
  h.Raw(UiText{"<pre>%[引数番号:][-][幅][.精度]型</pre>\n<table><tr><th>要素</th><th>意味</th></tr>\n",
             "<pre>%[index:][-][width][.precision]type</pre>\n<table><tr><th>Part</th><th>Meaning</th></tr>\n"}.Text());
  // Specifier rows; the first cell is plain text and is escaped like the rest.
  h.Row({"d", UiText{"符号付き 10 進。精度は最小桁数 (足りない桁は 0)",
                   "Signed decimal. The precision is the least number of digits (filled with 0)"}.Text()});
  h.Row({"u", UiText{"32 ビット符号なし 10 進", "32-bit unsigned decimal"}.Text()});
  h.Row({"x", UiText{"16 進 (大文字 A～F)。負の値は 32 ビットの 2 の補数。精度は最小桁数",
                   "Hexadecimal (capital A–F). A negative value as its 32-bit two's complement. The precision is "
                   "the least number of digits"}.Text()});
  h.Row({"s", UiText{"文字列。精度は最大文字数", "Text. The precision is the most characters"}.Text()});
  h.Row({"e f g n m p", UiText{"実数・通貨・ポインタ用。このプログラムの値には使えません",
                             "For real numbers, currency and pointers; no value of this program fits them"}.Text()});
  h.Row({UiText{"引数番号:", "index:"}.Text(), UiText{"使う引数を 0 から数えて指定。次の指定子はその次の引数から続く",
                                           "The argument to use, counted from 0. The next specifier goes on with "
                                           "the argument after it"}.Text()});
  h.Row({"-", UiText{"幅に満たないとき右側を空白で埋める (既定は左側)",
                   "Fills up to the width with blanks on the right (else on the left)"}.Text()});
  h.Row({UiText{"幅, 精度", "width, precision"}.Text(), UiText{"10 進の数字、または * (その位置の引数の値を使い、引数を 1 つ進める)",
                                                  "Decimal digits, or * (takes the value of the argument at that "
                                                  "place and moves on by one argument)"}.Text()});
  h.Row({"%%", UiText{"% そのもの。書式の末尾の % 1 つも文字として残る", "% itself. A single % at the end of the format "
                                                                     "stays as a character too"}.Text()});
  h.Raw("</table>\n");
  // The lenient-items paragraph is fixed text; the per-slot rules it describes are listed in the
  // table that follows.
  h.Raw(UiText{"<p>引数に合わない指定子 (数値に s、文字列に d など) はエラーです。クラス名・ウィンドウテキスト・実行ファイル名の項目と情報行は寛容に扱い、"
             "存在しない引数や数値への s は空文字列になります。コピー形式のページは各項目で使える指定子 (大文字小文字は区別しない) だけを受け付けます。</p>\n",
             "<p>A specifier that does not fit its argument (s for a number, d for a text and so on) is an error. "
             "The class name, window text and executable items and the information lines are lenient: an "
             "argument that is not there, or s for a number, gives an empty text. The copy formats page takes "
             "only the specifiers each item allows (in either case).</p>\n"}.Text());
  h.Raw(UiText{"<table><tr><th>項目</th><th>既定の書式</th><th>引数</th><th>使える指定子</th></tr>\n",
             "<table><tr><th>Item</th><th>Default format</th><th>Arguments</th><th>Specifiers allowed</th></tr>\n"}.Text());
  // Slots whose copy command name finds no command are skipped, so the table can have fewer rows
  // than kCopySlotCount.
  for (int slot = 0; slot < kCopySlotCount; ++slot) {
    const CommandDef* c = CommandByName(CopyCommandOfSlot(slot));
    if (!c) continue;
    std::string allowed;
    // Joins the allowed specifiers with single spaces, so d and x give "d x"; the separator is
    // added only once allowed already holds something.
    for (const std::u16string& a : AllowedSpecifiers(slot)) allowed += (allowed.empty() ? "" : " ") + U8(a);
    h.Raw("<tr>").Tag("td", CaptionWithoutAccelerator(c->Caption())).Raw("<td>").Code(U8(DefaultCopyFormat(slot)));
    // The argument text comes from kCopyArgs through Find, so a slot missing there shows an empty
    // cell.
    h.Raw("</td>").Tag("td", CopyArgumentDescription(slot)).Raw("<td>").Code(allowed).Raw("</td></tr>\n");
  }
  h.Raw("</table>\n");
}

// Inline stylesheet written into the head by HelpPageHtml, so the page needs no other file.
constexpr char kStyle[] =
    "body{font-family:sans-serif;margin:1.5em auto;max-width:60em;line-height:1.5;color:#222}"
    "h1 .ver{font-size:60%;color:#666}h2{border-bottom:1px solid #aaa;margin-top:2em}"
    "table{border-collapse:collapse;margin:.5em 0}td,th{border:1px solid #bbb;padding:.15em .5em;vertical-align:top}"
    "th{background:#eee}kbd{border:1px solid #999;border-radius:3px;padding:0 .3em;background:#f6f6f6;white-space:nowrap}"
    "code,pre{font-family:monospace;background:#f4f4f4}.note{color:#555}.keys kbd{display:inline-block;margin:.1em}";

}  // namespace

// Works byte by byte. UTF-8 lead and continuation bytes are all 0x80 or above and never equal
// these ASCII characters, so multibyte text passes through unchanged. reserve is only a lower
// bound, since each replacement makes the output longer.
std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The default language's page is zorvik-help.html (the name it always had);
// another language's carries its code: zorvik-help-en.html.
const char* HelpPageFileName(Language language) {
  // Built on the first call as a function-local static, which the language initializes once even
  // with concurrent callers; the returned c_str pointers stay valid for the rest of the program.
  static const std::array<std::string, kLanguageCount> names = [] {
    std::array<std::string, kLanguageCount> out;
    for (int l = 0; l < kLanguageCount; ++l) {
      const LanguageChoice& choice = LanguageChoices()[l];
      // A non-default choice gets its code inserted before .html, so the code "en" gives the -en
      // name.
      out[static_cast<size_t>(l)] = choice.language == kDefaultLanguage
                                        ? std::string("zorvik-help.html")
                                        : "zorvik-help-" + std::string(choice.code) + ".html";
    }
    return out;
  }();
  // The array is filled by position in LanguageChoices() but read by language value. This relies
  // on the choice at position l being language l, and on language lying within kLanguageCount.
  return names[static_cast<size_t>(language)].c_str();
}
// Same lookup for the language currently in use.
const char* HelpPageFileName() { return HelpPageFileName(CurrentLanguage()); }

// Empty when lineSlot has no entry in kLineTexts.
const char* InfoLineDescription(int lineSlot) { return Find(kLineTexts, std::size(kLineTexts), lineSlot); }
// Empty when copySlot has no entry in kCopyArgs.
const char* CopyArgumentDescription(int copySlot) { return Find(kCopyArgs, std::size(kCopyArgs), copySlot); }

// The lang attribute and the title follow the same UiText choice as the body, so the page is in
// one language throughout.
std::string HelpPageHtml(std::string_view version) {
  Html h;
  h.Raw(UiText{"<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>Zorvik ヘルプ</title>\n<style>",
             "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Zorvik Help</title>\n<style>"}.Text());
  // The sections are appended in the order the navigation bar lists them.
  h.Raw(kStyle).Raw("</style>\n</head>\n<body>\n");
  Intro(h, version);
  Areas(h);
  Input(h);
  Commands(h);
  Keys(h);
  Formats(h);
  h.Raw("</body>\n</html>\n");
  // Take moves the finished text out as the return value.
  return h.Take();
}

}  // namespace zorvik
