/*
 * Holds fixed tables of window, extended and per-class control style constants, each with a
 * Japanese and an English explanation, and turns them into the text lines of a style listing. Each
 * entry becomes a fixed-column line: hex value, name, explanation. StyleTableLines builds these
 * lines once per language and family, and MatchingStyleLines keeps those whose value the tested
 * style contains. StyleListing puts together the window line, the section lines and the matching
 * lines for one window. StyleHint reads name and explanation back out of a line by column, and
 * StyleDetailsText joins a listing under a heading.
 */
#include "inspection/style_tables.h"

#include <iterator>

namespace zorvik {
namespace {

// The Win32 values of these constants; the explanations are ours.
constexpr StyleEntry kWindow[] = {
    {0x800000, "WS_BORDER",
     {u"境界線を持つウィンドウを作成します。",
      u"Creates a window that has a thin-line border."}},
    {0xC00000, "WS_CAPTION",
     {u"タイトルバーを持つウィンドウを作成します。WS_BORDER と WS_DLGFRAME の組み合わせです。",
      u"Creates a window that has a title bar. A combination of WS_BORDER and WS_DLGFRAME."}},
    {0x40000000, "WS_CHILD",
     {u"子ウィンドウを作成します。メニューバーは持てず、WS_POPUP とは併用できません。",
      u"Creates a child window. It cannot have a menu bar and cannot be used with WS_POPUP."}},
    {0x2000000, "WS_CLIPCHILDREN",
     {u"親ウィンドウを描画するとき、子ウィンドウの部分を描画領域から除きます。",
      u"Excludes the area of the child windows when the parent window is drawn."}},
    {0x4000000, "WS_CLIPSIBLINGS",
     {u"兄弟ウィンドウと重なる部分を描画領域から除きます。",
      u"Excludes the area that overlaps sibling windows from drawing."}},
    {0x8000000, "WS_DISABLED",
     {u"無効状態のウィンドウです。マウスやキーボードの入力を受け付けません。",
      u"A disabled window. It takes no mouse or keyboard input."}},
    {0x400000, "WS_DLGFRAME",
     {u"ダイアログボックスと同じ種類の枠を持つウィンドウを作成します。この枠だけではタイトルバーは付きません。",
      u"Creates a window that has the border of a dialog box. This border alone gives no title bar."}},
    {0x20000, "WS_GROUP",
     {u"コントロールのグループの先頭を示します。グループの中は矢印キーで移動できます。",
      u"Marks the first control of a group. The arrow keys move within the group."}},
    {0x100000, "WS_HSCROLL",
     {u"水平スクロールバーを持つウィンドウを作成します。",
      u"Creates a window that has a horizontal scroll bar."}},
    {0x1000000, "WS_MAXIMIZE",
     {u"最大化された状態のウィンドウです。",
      u"A window that is maximized."}},
    {0x10000, "WS_MAXIMIZEBOX",
     {u"最大化ボタンを持つウィンドウを作成します。WS_SYSMENU も必要です。",
      u"Creates a window that has a Maximize button. WS_SYSMENU is needed too."}},
    {0x20000000, "WS_MINIMIZE",
     {u"最小化された状態のウィンドウです。",
      u"A window that is minimized."}},
    {0x20000, "WS_MINIMIZEBOX",
     {u"最小化ボタンを持つウィンドウを作成します。WS_SYSMENU も必要です。",
      u"Creates a window that has a Minimize button. WS_SYSMENU is needed too."}},
    {0x0, "WS_OVERLAPPED",
     {u"オーバーラップウィンドウを作成します。タイトルバーと境界線を持ちます。",
      u"Creates an overlapped window. It has a title bar and a border."}},
    {0xCF0000, "WS_OVERLAPPEDWINDOW",
     {u"一般的なトップレベルウィンドウです。WS_OVERLAPPED、WS_CAPTION、WS_SYSMENU、WS_THICKFRAME、WS_MINIMIZEBOX、WS_MAXIMIZEBOX の組み合わせです。",
      u"The usual top-level window. A combination of WS_OVERLAPPED, WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX and WS_MAXIMIZEBOX."}},
    {0x80000000, "WS_POPUP",
     {u"ポップアップウィンドウを作成します。WS_CHILD とは併用できません。",
      u"Creates a pop-up window. It cannot be used with WS_CHILD."}},
    {0x80880000, "WS_POPUPWINDOW",
     {u"境界線とウィンドウメニューを持つポップアップウィンドウです。WS_POPUP、WS_BORDER、WS_SYSMENU の組み合わせです。",
      u"A pop-up window with a border and a window menu. A combination of WS_POPUP, WS_BORDER and WS_SYSMENU."}},
    {0x80000, "WS_SYSMENU",
     {u"タイトルバーにウィンドウメニューを持つウィンドウを作成します。WS_CAPTION も必要です。",
      u"Creates a window that has a window menu in its title bar. WS_CAPTION is needed too."}},
    {0x10000, "WS_TABSTOP",
     {u"Tab キーでフォーカスを受け取るコントロールです。",
      u"A control that takes the keyboard focus with the Tab key."}},
    {0x40000, "WS_THICKFRAME",
     {u"サイズ変更用の枠を持つウィンドウを作成します。",
      u"Creates a window that has a sizing border."}},
    {0x10000000, "WS_VISIBLE",
     {u"表示されているウィンドウです。",
      u"A window that is visible."}},
    {0x200000, "WS_VSCROLL",
     {u"垂直スクロールバーを持つウィンドウを作成します。",
      u"Creates a window that has a vertical scroll bar."}},
};

// Extended styles, matched in StyleListing against the extended style value. Combined values such
// as 0x300 and 0x188 match only when every one of their bits is set. The entries valued 0 match
// whenever bit 0 is clear (see StyleMatches).
constexpr StyleEntry kExtended[] = {
    {0x10, "WS_EX_ACCEPTFILES",
     {u"ドラッグ＆ドロップされたファイルを受け付けます。",
      u"Accepts files dropped by drag and drop."}},
    {0x40000, "WS_EX_APPWINDOW",
     {u"表示されている間、トップレベルウィンドウをタスクバーに出します。",
      u"Puts the top-level window on the taskbar while it is visible."}},
    {0x200, "WS_EX_CLIENTEDGE",
     {u"クライアント領域の周りに沈んだ縁を付けます。",
      u"Gives the client area a sunken edge."}},
    {0x400, "WS_EX_CONTEXTHELP",
     {u"タイトルバーに疑問符のボタンを付けます。押してから子ウィンドウをクリックすると、その子ウィンドウに WM_HELP が送られます。",
      u"Puts a question mark button in the title bar. When it is pressed and a child window is then clicked, the child window receives WM_HELP."}},
    {0x10000, "WS_EX_CONTROLPARENT",
     {u"Tab キーでのフォーカス移動で、このウィンドウの子ウィンドウも巡回の対象にします。",
      u"Lets the Tab key move the focus through the child windows of this window too."}},
    {0x1, "WS_EX_DLGMODALFRAME",
     {u"二重の枠を持つウィンドウを作成します。",
      u"Creates a window that has a double border."}},
    {0x400000, "WS_EX_LAYOUTRTL",
     {u"右から左へのレイアウトです。水平座標の原点がウィンドウの右端になります。",
      u"Right-to-left layout. The horizontal origin is at the right edge of the window."}},
    {0x0, "WS_EX_LEFT",
     {u"左揃えの一般的な属性を持ちます。既定の値です。",
      u"Has generic left-aligned properties. The default."}},
    {0x4000, "WS_EX_LEFTSCROLLBAR",
     {u"右から左へ書く言語のとき、垂直スクロールバーをクライアント領域の左側に置きます。",
      u"For a right-to-left language, places the vertical scroll bar to the left of the client area."}},
    {0x0, "WS_EX_LTRREADING",
     {u"テキストを左から右への読み順で表示します。既定の値です。",
      u"Shows the text in left-to-right reading order. The default."}},
    {0x80000, "WS_EX_LAYERED",
     {u"レイヤードウィンドウです。ウィンドウ全体の不透明度や透過色を指定できます。",
      u"A layered window. The opacity or the color key of the whole window can be set."}},
    {0x400000, "WS_EX_LAYOUTRTL",
     {u"左右を反転したウィンドウです。WS_EX_NOINHERITLAYOUT がなければ子ウィンドウにも引き継がれます。",
      u"A mirrored window. Child windows inherit the mirroring unless WS_EX_NOINHERITLAYOUT is set."}},
    {0x40, "WS_EX_MDICHILD",
     {u"MDI 子ウィンドウを作成します。",
      u"Creates an MDI child window."}},
    {0x8000000, "WS_EX_NOACTIVATE",
     {u"クリックしてもアクティブにならないウィンドウです。タスクバーにも出ません。",
      u"A window that does not become active when clicked. It does not appear on the taskbar either."}},
    {0x100000, "WS_EX_NOINHERITLAYOUT",
     {u"左右反転のレイアウトを子ウィンドウに引き継ぎません。",
      u"Does not pass a mirrored layout on to child windows."}},
    {0x4, "WS_EX_NOPARENTNOTIFY",
     {u"作成や破棄のとき、親ウィンドウに WM_PARENTNOTIFY を送りません。",
      u"Sends no WM_PARENTNOTIFY to the parent window when created or destroyed."}},
    {0x300, "WS_EX_OVERLAPPEDWINDOW",
     {u"WS_EX_WINDOWEDGE と WS_EX_CLIENTEDGE の組み合わせです。",
      u"A combination of WS_EX_WINDOWEDGE and WS_EX_CLIENTEDGE."}},
    {0x188, "WS_EX_PALETTEWINDOW",
     {u"パレットウィンドウです。WS_EX_WINDOWEDGE、WS_EX_TOOLWINDOW、WS_EX_TOPMOST の組み合わせです。",
      u"A palette window. A combination of WS_EX_WINDOWEDGE, WS_EX_TOOLWINDOW and WS_EX_TOPMOST."}},
    {0x1000, "WS_EX_RIGHT",
     {u"右揃えの一般的な属性を持ちます。意味はウィンドウクラスによって決まります。",
      u"Has generic right-aligned properties. Their meaning depends on the window class."}},
    {0x0, "WS_EX_RIGHTSCROLLBAR",
     {u"垂直スクロールバーをクライアント領域の右側に置きます。既定の値です。",
      u"Places the vertical scroll bar to the right of the client area. The default."}},
    {0x2000, "WS_EX_RTLREADING",
     {u"右から左へ書く言語のとき、テキストを右から左への読み順で表示します。",
      u"For a right-to-left language, shows the text in right-to-left reading order."}},
    {0x20000, "WS_EX_STATICEDGE",
     {u"入力を受け付けない項目に使う、立体的な縁を付けます。",
      u"Gives a three-dimensional edge, for items that take no input."}},
    {0x80, "WS_EX_TOOLWINDOW",
     {u"ツールウィンドウです。タイトルバーが低く、タスクバーや Alt+Tab の一覧に出ません。",
      u"A tool window. Its title bar is shorter, and it appears neither on the taskbar nor in the Alt+Tab list."}},
    {0x8, "WS_EX_TOPMOST",
     {u"最前面ウィンドウです。アクティブでなくても、最前面でないウィンドウより上に表示されます。",
      u"A topmost window. It stays above all windows that are not topmost, even when it is not active."}},
    {0x20, "WS_EX_TRANSPARENT",
     {u"同じスレッドの兄弟ウィンドウが描画されてから描画されます。下のウィンドウが透けて見えます。",
      u"Is painted after the sibling windows of the same thread. The windows beneath show through."}},
    {0x100, "WS_EX_WINDOWEDGE",
     {u"盛り上がった縁の枠を持つウィンドウを作成します。",
      u"Creates a window that has a border with a raised edge."}},
};

// Button class styles, matched against the window's style value when the button class bit is in
// classMask. BS_LEFTTEXT and BS_RIGHTBUTTON share 0x20, so their two lines always appear together.
constexpr StyleEntry kButton[] = {
    {0x5, "BS_3STATE",
     {u"3 状態のチェックボックスを作成します。状態はアプリケーションが切り替えます。",
      u"Creates a three-state check box. The application changes its state."}},
    {0x6, "BS_AUTO3STATE",
     {u"クリックするたびに状態が自動で切り替わる 3 状態のチェックボックスを作成します。",
      u"Creates a three-state check box whose state changes at each click."}},
    {0x3, "BS_AUTOCHECKBOX",
     {u"クリックするたびにチェックが自動で切り替わるチェックボックスを作成します。",
      u"Creates a check box whose check mark changes at each click."}},
    {0x9, "BS_AUTORADIOBUTTON",
     {u"自動ラジオボタンを作成します。クリックすると選択され、同じグループの他のボタンの選択が外れます。",
      u"Creates an automatic radio button. A click selects it and clears the other buttons of its group."}},
    {0x80, "BS_BITMAP",
     {u"テキストの代わりにビットマップを表示するボタンです。",
      u"A button that shows a bitmap instead of text."}},
    {0x800, "BS_BOTTOM",
     {u"テキストをボタンの下端に揃えます。",
      u"Places the text at the bottom of the button."}},
    {0x300, "BS_CENTER",
     {u"テキストを水平方向の中央に揃えます。",
      u"Centers the text horizontally."}},
    {0x2, "BS_CHECKBOX",
     {u"チェックボックスを作成します。チェックはアプリケーションが切り替えます。",
      u"Creates a check box. The application changes its check mark."}},
    {0x1, "BS_DEFPUSHBUTTON",
     {u"既定のプッシュボタンを作成します。太い枠で表示され、Enter キーで押されます。",
      u"Creates a default push button. It has a heavy border and is pressed by the Enter key."}},
    {0x8000, "BS_FLAT",
     {u"立体的な陰影のない平らなボタンです。",
      u"A flat button without three-dimensional shading."}},
    {0x7, "BS_GROUPBOX",
     {u"コントロールをまとめて囲む枠を作成します。",
      u"Creates a frame that groups controls."}},
    {0x40, "BS_ICON",
     {u"テキストの代わりにアイコンを表示するボタンです。",
      u"A button that shows an icon instead of text."}},
    {0x100, "BS_LEFT",
     {u"テキストを左揃えにします。",
      u"Left-aligns the text."}},
    {0x20, "BS_LEFTTEXT",
     {u"チェックボックスやラジオボタンのテキストを左側に置きます。",
      u"Places the text of a check box or radio button on the left."}},
    {0x2000, "BS_MULTILINE",
     {u"長いテキストを複数行に折り返して表示します。",
      u"Wraps long text onto several lines."}},
    {0x4000, "BS_NOTIFY",
     {u"BN_DBLCLK、BN_SETFOCUS、BN_KILLFOCUS も親ウィンドウに通知します。",
      u"Also notifies the parent window of BN_DBLCLK, BN_SETFOCUS and BN_KILLFOCUS."}},
    {0xB, "BS_OWNERDRAW",
     {u"オーナー描画のボタンです。描画が必要になるたびに親ウィンドウに WM_DRAWITEM が送られます。",
      u"An owner-drawn button. The parent window receives WM_DRAWITEM whenever it needs drawing."}},
    {0xA, "BS_PUSHBOX",
     {u"枠を描かないプッシュボタンです。",
      u"A push button without a border."}},
    {0x0, "BS_PUSHBUTTON",
     {u"プッシュボタンを作成します。押されると親ウィンドウに BN_CLICKED が通知されます。",
      u"Creates a push button. When pressed, it notifies the parent window with BN_CLICKED."}},
    {0x1000, "BS_PUSHLIKE",
     {u"チェックボックスやラジオボタンをプッシュボタンの外観にします。",
      u"Makes a check box or radio button look like a push button."}},
    {0x4, "BS_RADIOBUTTON",
     {u"ラジオボタンを作成します。選択はアプリケーションが切り替えます。",
      u"Creates a radio button. The application changes its selection."}},
    {0x200, "BS_RIGHT",
     {u"テキストを右揃えにします。",
      u"Right-aligns the text."}},
    {0x20, "BS_RIGHTBUTTON",
     {u"チェックボックスやラジオボタンの印をテキストの右側に置きます。BS_LEFTTEXT と同じ値です。",
      u"Places the mark of a check box or radio button to the right of its text. The same value as BS_LEFTTEXT."}},
    {0x0, "BS_TEXT",
     {u"テキストを表示するボタンです。既定の値です。",
      u"A button that shows text. The default."}},
    {0x400, "BS_TOP",
     {u"テキストをボタンの上端に揃えます。",
      u"Places the text at the top of the button."}},
    {0x8, "BS_USERBUTTON",
     {u"旧式のユーザー定義ボタンです。今は BS_OWNERDRAW を使います。",
      u"An obsolete user-defined button. BS_OWNERDRAW takes its place."}},
    {0xC00, "BS_VCENTER",
     {u"テキストを垂直方向の中央に揃えます。",
      u"Centers the text vertically."}},
};

// Edit class styles. ES_LEFT is 0, so StyleMatches lists it whenever bit 0, ES_CENTER, is clear.
constexpr StyleEntry kEdit[] = {
    {0x80, "ES_AUTOHSCROLL",
     {u"入力が右端に達すると自動で水平方向にスクロールします。",
      u"Scrolls horizontally by itself when the input reaches the right edge."}},
    {0x40, "ES_AUTOVSCROLL",
     {u"最終行で Enter キーを押すと自動で垂直方向にスクロールします。",
      u"Scrolls vertically by itself when Enter is pressed on the last line."}},
    {0x1, "ES_CENTER",
     {u"テキストを中央揃えにします。",
      u"Centers the text."}},
    {0x0, "ES_LEFT",
     {u"テキストを左揃えにします。既定の値です。",
      u"Left-aligns the text. The default."}},
    {0x10, "ES_LOWERCASE",
     {u"入力された英字をすべて小文字にします。",
      u"Converts all letters typed to lowercase."}},
    {0x4, "ES_MULTILINE",
     {u"複数行のエディットコントロールです。",
      u"A multiline edit control."}},
    {0x100, "ES_NOHIDESEL",
     {u"フォーカスを失っても選択範囲を反転表示したままにします。",
      u"Keeps the selection highlighted when the control loses the focus."}},
    {0x2000, "ES_NUMBER",
     {u"数字だけを入力できます。",
      u"Accepts digits only."}},
    {0x400, "ES_OEMCONVERT",
     {u"入力されたテキストを OEM 文字セットに変換して戻します。ファイル名の入力に使います。",
      u"Converts the text typed to the OEM character set and back. Used for entering file names."}},
    {0x20, "ES_PASSWORD",
     {u"入力された文字を伏せ字で表示します。",
      u"Shows each character typed as a mask character."}},
    {0x800, "ES_READONLY",
     {u"読み取り専用です。テキストを変更できません。",
      u"Read-only. The text cannot be changed."}},
    {0x2, "ES_RIGHT",
     {u"テキストを右揃えにします。",
      u"Right-aligns the text."}},
    {0x8, "ES_UPPERCASE",
     {u"入力された英字をすべて大文字にします。",
      u"Converts all letters typed to uppercase."}},
    {0x1000, "ES_WANTRETURN",
     {u"ダイアログボックスの中でも Enter キーで改行します。複数行のときだけ働きます。",
      u"The Enter key starts a new line, even in a dialog box. Works only with several lines."}},
};

// Static class styles. The table order is the order these lines take in the listing, because
// matching keeps each line in place.
constexpr StyleEntry kStatic[] = {
    {0xE, "SS_BITMAP",
     {u"ビットマップを表示します。テキストはリソースのビットマップ名です。",
      u"Shows a bitmap. The text is the name of the bitmap resource."}},
    {0x7, "SS_BLACKFRAME",
     {u"ウィンドウ枠の色 (通常は黒) で枠を描きます。",
      u"Draws a frame in the window frame color (usually black)."}},
    {0x4, "SS_BLACKRECT",
     {u"ウィンドウ枠の色 (通常は黒) で塗りつぶした四角形を描きます。",
      u"Draws a rectangle filled with the window frame color (usually black)."}},
    {0x1, "SS_CENTER",
     {u"テキストを中央揃えにし、行末で折り返します。",
      u"Centers the text and wraps it at the end of a line."}},
    {0x200, "SS_CENTERIMAGE",
     {u"画像やテキストをコントロールの中央に置きます。",
      u"Places the image or text in the middle of the control."}},
    {0x4000, "SS_ENDELLIPSIS",
     {u"収まらないテキストの末尾を省略記号に置き換えます。",
      u"Replaces the end of text that does not fit with an ellipsis."}},
    {0xF, "SS_ENHMETAFILE",
     {u"拡張メタファイルを表示します。",
      u"Shows an enhanced metafile."}},
    {0x12, "SS_ETCHEDFRAME",
     {u"彫り込んだ線で枠を描きます。",
      u"Draws the frame with etched lines."}},
    {0x10, "SS_ETCHEDHORZ",
     {u"上下の辺を彫り込んだ線で描きます。水平の区切り線に使います。",
      u"Draws the top and bottom edges with etched lines. Used as a horizontal separator."}},
    {0x11, "SS_ETCHEDVERT",
     {u"左右の辺を彫り込んだ線で描きます。垂直の区切り線に使います。",
      u"Draws the left and right edges with etched lines. Used as a vertical separator."}},
    {0x8, "SS_GRAYFRAME",
     {u"画面の背景色 (通常は灰色) で枠を描きます。",
      u"Draws a frame in the screen background color (usually gray)."}},
    {0x5, "SS_GRAYRECT",
     {u"画面の背景色 (通常は灰色) で塗りつぶした四角形を描きます。",
      u"Draws a rectangle filled with the screen background color (usually gray)."}},
    {0x3, "SS_ICON",
     {u"アイコンを表示します。テキストはリソースのアイコン名です。",
      u"Shows an icon. The text is the name of the icon resource."}},
    {0x0, "SS_LEFT",
     {u"テキストを左揃えにし、行末で折り返します。既定の値です。",
      u"Left-aligns the text and wraps it at the end of a line. The default."}},
    {0xC, "SS_LEFTNOWORDWRAP",
     {u"テキストを左揃えにし、折り返しません。はみ出した部分は切り取られます。",
      u"Left-aligns the text without wrapping it. What does not fit is clipped."}},
    {0x80, "SS_NOPREFIX",
     {u"テキストの & をアクセスキーの印として扱いません。",
      u"Does not take an & in the text as an access key marker."}},
    {0x100, "SS_NOTIFY",
     {u"クリックやダブルクリックを親ウィンドウに通知します。",
      u"Notifies the parent window of clicks and double-clicks."}},
    {0xD, "SS_OWNERDRAW",
     {u"オーナー描画のスタティックコントロールです。描画のたびに親ウィンドウに WM_DRAWITEM が送られます。",
      u"An owner-drawn static control. The parent window receives WM_DRAWITEM whenever it needs drawing."}},
    {0x8000, "SS_PATHELLIPSIS",
     {u"収まらないパスの途中を省略記号に置き換え、ファイル名を残します。",
      u"Replaces the middle of a path that does not fit with an ellipsis, keeping the file name."}},
    {0x800, "SS_REALSIZEIMAGE",
     {u"アイコンやビットマップを拡大縮小せず、元の大きさで表示します。",
      u"Shows an icon or bitmap at its own size, without scaling it."}},
    {0x2, "SS_RIGHT",
     {u"テキストを右揃えにし、行末で折り返します。",
      u"Right-aligns the text and wraps it at the end of a line."}},
    {0x400, "SS_RIGHTJUST",
     {u"画像に合わせて大きさを変えるとき、右下の角を動かしません。",
      u"Keeps the lower-right corner in place when the control is sized to its image."}},
    {0xB, "SS_SIMPLE",
     {u"1 行のテキストを左揃えで表示します。",
      u"Shows one line of left-aligned text."}},
    {0x1000, "SS_SUNKEN",
     {u"沈んだ縁を付けます。",
      u"Gives a sunken edge."}},
    {0xA, "SS_USERITEM",
     {u"ユーザー定義の項目です。",
      u"A user-defined item."}},
    {0x9, "SS_WHITEFRAME",
     {u"ウィンドウの背景色 (通常は白) で枠を描きます。",
      u"Draws a frame in the window background color (usually white)."}},
    {0x6, "SS_WHITERECT",
     {u"ウィンドウの背景色 (通常は白) で塗りつぶした四角形を描きます。",
      u"Draws a rectangle filled with the window background color (usually white)."}},
    {0xC000, "SS_WORDELLIPSIS",
     {u"収まらないテキストを単語の切れ目で省略記号に置き換えます。",
      u"Replaces text that does not fit with an ellipsis at a word break."}},
};

// Combo box class styles. CBS_DROPDOWNLIST 0x3 contains the bits of CBS_SIMPLE 0x1 and
// CBS_DROPDOWN 0x2, so a style holding 0x3 lists all three lines.
constexpr StyleEntry kComboBox[] = {
    {0x40, "CBS_AUTOHSCROLL",
     {u"入力が右端に達すると自動で水平方向にスクロールします。",
      u"Scrolls horizontally by itself when the input reaches the right edge."}},
    {0x800, "CBS_DISABLENOSCROLL",
     {u"項目が少なくても垂直スクロールバーを無効状態で表示します。",
      u"Shows a disabled vertical scroll bar even when there are few items."}},
    {0x2, "CBS_DROPDOWN",
     {u"入力欄と、ボタンで開くドロップダウンリストを持つコンボボックスです。",
      u"A combo box with an edit box and a drop-down list opened by a button."}},
    {0x3, "CBS_DROPDOWNLIST",
     {u"入力欄のないドロップダウンリストです。選んだ項目を表示します。",
      u"A drop-down list without an edit box. It shows the item chosen."}},
    {0x200, "CBS_HASSTRINGS",
     {u"オーナー描画のコンボボックスで、項目が文字列を持ちます。",
      u"An owner-drawn combo box whose items hold strings."}},
    {0x4000, "CBS_LOWERCASE",
     {u"入力された英字をすべて小文字にします。",
      u"Converts all letters typed to lowercase."}},
    {0x400, "CBS_NOINTEGRALHEIGHT",
     {u"リストの高さを項目の高さの整数倍に合わせず、指定のとおりにします。",
      u"Keeps the height of the list as given, not a multiple of the item height."}},
    {0x80, "CBS_OEMCONVERT",
     {u"入力されたテキストを OEM 文字セットに変換して戻します。",
      u"Converts the text typed to the OEM character set and back."}},
    {0x10, "CBS_OWNERDRAWFIXED",
     {u"項目の高さがそろったオーナー描画のコンボボックスです。",
      u"An owner-drawn combo box whose items are all of one height."}},
    {0x20, "CBS_OWNERDRAWVARIABLE",
     {u"項目ごとに高さの違うオーナー描画のコンボボックスです。",
      u"An owner-drawn combo box whose items differ in height."}},
    {0x1, "CBS_SIMPLE",
     {u"リストを常に表示するコンボボックスです。",
      u"A combo box whose list is always shown."}},
    {0x100, "CBS_SORT",
     {u"追加された文字列を自動で並べ替えます。",
      u"Sorts the strings added."}},
    {0x2000, "CBS_UPPERCASE",
     {u"入力された英字をすべて大文字にします。",
      u"Converts all letters typed to uppercase."}},
};

// List box class styles. LBS_STANDARD 0xA00003 includes window style bits, so it matches only when
// LBS_NOTIFY, LBS_SORT, 0x200000 and 0x800000 are all set in the style value.
constexpr StyleEntry kListBox[] = {
    {0x1000, "LBS_DISABLENOSCROLL",
     {u"項目が少なくても垂直スクロールバーを無効状態で表示します。",
      u"Shows a disabled vertical scroll bar even when there are few items."}},
    {0x800, "LBS_EXTENDEDSEL",
     {u"Shift キーや Ctrl キーを使って複数の項目を選択できます。",
      u"Several items can be selected with the Shift and Ctrl keys."}},
    {0x40, "LBS_HASSTRINGS",
     {u"オーナー描画のリストボックスで、項目が文字列を持ちます。",
      u"An owner-drawn list box whose items hold strings."}},
    {0x200, "LBS_MULTICOLUMN",
     {u"複数の列を持ち、水平方向にスクロールするリストボックスです。",
      u"A list box with several columns that scrolls horizontally."}},
    {0x8, "LBS_MULTIPLESEL",
     {u"クリックするたびに項目の選択が切り替わり、複数の項目を選択できます。",
      u"Each click toggles the selection of an item, so that several items can be selected."}},
    {0x2000, "LBS_NODATA",
     {u"項目のデータを持たないリストボックスです。項目の多いオーナー描画で使います。",
      u"A list box whose items hold no data. Used for owner-drawn lists of many items."}},
    {0x100, "LBS_NOINTEGRALHEIGHT",
     {u"高さを項目の高さの整数倍に合わせず、指定のとおりにします。",
      u"Keeps the height as given, not a multiple of the item height."}},
    {0x4, "LBS_NOREDRAW",
     {u"内容が変わっても自動で再描画しません。",
      u"Does not redraw itself when its contents change."}},
    {0x4000, "LBS_NOSEL",
     {u"項目を表示するだけで、選択はできません。",
      u"Shows the items only; they cannot be selected."}},
    {0x1, "LBS_NOTIFY",
     {u"項目のクリックやダブルクリックを親ウィンドウに通知します。",
      u"Notifies the parent window of clicks and double-clicks on items."}},
    {0x10, "LBS_OWNERDRAWFIXED",
     {u"項目の高さがそろったオーナー描画のリストボックスです。",
      u"An owner-drawn list box whose items are all of one height."}},
    {0x20, "LBS_OWNERDRAWVARIABLE",
     {u"項目ごとに高さの違うオーナー描画のリストボックスです。",
      u"An owner-drawn list box whose items differ in height."}},
    {0x2, "LBS_SORT",
     {u"文字列をアルファベット順に並べ替えます。",
      u"Sorts the strings alphabetically."}},
    {0xA00003, "LBS_STANDARD",
     {u"並べ替えと通知をし、境界線とスクロールバーを持つ標準のリストボックスです。LBS_NOTIFY、LBS_SORT、WS_VSCROLL、WS_BORDER の組み合わせです。",
      u"The standard list box, which sorts, notifies and has a border and a scroll bar. A combination of LBS_NOTIFY, LBS_SORT, WS_VSCROLL and WS_BORDER."}},
    {0x80, "LBS_USETABSTOPS",
     {u"文字列の中のタブ文字を展開して表示します。",
      u"Expands the tab characters in the strings."}},
    {0x400, "LBS_WANTKEYBOARDINPUT",
     {u"キーが押されるたびに親ウィンドウに WM_VKEYTOITEM を送ります。",
      u"Sends WM_VKEYTOITEM to the parent window at each key press."}},
};

// Each class pairs a classMask bit with its table family and its section title. StyleListing adds
// a section for every class whose bit is set, in this order, so several sections can appear.
constexpr StyleClass kClasses[] = {
    {kSwitchButton, StyleFamily::kButton, {u"ボタンコントロール", u"Button control"}},
    {kSwitchEdit, StyleFamily::kEdit, {u"エディットコントロール", u"Edit control"}},
    {kSwitchStatic, StyleFamily::kStatic, {u"スタティックコントロール", u"Static control"}},
    {kSwitchComboBox, StyleFamily::kComboBox, {u"コンボボックスコントロール", u"Combo box control"}},
    {kSwitchListBox, StyleFamily::kListBox, {u"リストボックスコントロール", u"List box control"}},
};

// Width of the value column: "0x" plus eight hex digits fills it exactly, and shorter values are
// padded on the left.
constexpr size_t kValueColumns = 10;
// Width of the name column, so the explanation of a table line starts at column 11 + 23 = 34.
constexpr size_t kNameColumns = 23;

// Uppercase hex of v, zero-padded on the left to at least minDigits digits; the do-while gives "0"
// for 0. Example: Hex(0x2C, 8) is "0000002C", and Hex(0x800000, 1) is "800000".
std::u16string Hex(uint32_t v, int minDigits) {
  static const char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string s;
  do {
    s.insert(s.begin(), kDigits[v & 0xF]);
    v >>= 4;
  } while (v != 0);
  while (static_cast<int>(s.size()) < minDigits) s.insert(s.begin(), u'0');
  return s;
}

// Decimal text of v with a leading "-" when negative. The callers shown pass int32 or uint32
// values, so the magnitude fits in uint64.
std::u16string Decimal(int64_t v) {
  const bool negative = v < 0;
  uint64_t m = negative ? static_cast<uint64_t>(-v) : static_cast<uint64_t>(v);
  std::u16string s;
  do {
    s.insert(s.begin(), static_cast<char16_t>(u'0' + m % 10));
    m /= 10;
  } while (m != 0);
  if (negative) s.insert(s.begin(), u'-');
  return s;
}

// Right-aligns s in width columns; a longer s comes back unchanged, not cut.
std::u16string PadLeft(std::u16string s, size_t width) {
  if (s.size() < width) s.insert(0, width - s.size(), u' ');
  return s;
}

// Drops leading and trailing characters up to U+0020, tabs and line breaks included.
std::u16string_view Trim(std::u16string_view s) {
  while (!s.empty() && s.front() <= u' ') s.remove_prefix(1);
  while (!s.empty() && s.back() <= u' ') s.remove_suffix(1);
  return s;
}

}  // namespace

// Table and entry count of a family. A value outside the switch gives count 0 and a null table.
const StyleEntry* StyleEntries(StyleFamily family, size_t* count) {
  switch (family) {
    case StyleFamily::kWindow: *count = std::size(kWindow); return kWindow;
    case StyleFamily::kExtended: *count = std::size(kExtended); return kExtended;
    case StyleFamily::kButton: *count = std::size(kButton); return kButton;
    case StyleFamily::kEdit: *count = std::size(kEdit); return kEdit;
    case StyleFamily::kStatic: *count = std::size(kStatic); return kStatic;
    case StyleFamily::kComboBox: *count = std::size(kComboBox); return kComboBox;
    case StyleFamily::kListBox: *count = std::size(kListBox); return kListBox;
  }
  *count = 0;
  return nullptr;
}

// Lines of one family in one language. Every family in every language is built on the first call
// and kept, so the references returned stay valid.
const std::vector<std::u16string>& StyleTableLines(StyleFamily family, Language language) {
  // Relies on StyleFamily running from 0 to kListBox without gaps, with kListBox last, because the
  // build loop casts each int in that range to a family.
  constexpr int kFamilies = static_cast<int>(StyleFamily::kListBox) + 1;
  static const auto kLines = [] {
    std::vector<std::vector<std::u16string>> all;  // every family in the first language, then in the next
    for (int l = 0; l < kLanguageCount; ++l) {
      for (int f = 0; f < kFamilies; ++f) {
        size_t n = 0;
        const StyleEntry* e = StyleEntries(static_cast<StyleFamily>(f), &n);
        std::vector<std::u16string> lines;
        for (size_t i = 0; i < n; ++i) {
          const UiText16& x = e[i].explanation;
          lines.push_back(StyleLine(e[i].value, e[i].name, x.Effective(static_cast<Language>(l))));
        }
        all.push_back(std::move(lines));
      }
    }
    return all;
  }();
  // Index language * kFamilies + family follows the build order: all families of language 0, then
  // all families of the next language.
  return kLines[static_cast<size_t>(language) * kFamilies + static_cast<size_t>(family)];
}

// Builds a fixed-column line: the value right-aligned in 10 columns, a space, the name
// left-aligned in 23, then the explanation. Example: 0x800000 and WS_BORDER give "  0x800000
// WS_BORDER", followed by 14 blanks and the explanation.
std::u16string StyleLine(uint32_t value, std::string_view name, std::u16string_view explanation) {
  std::u16string line = PadLeft(u"0x" + Hex(value, 1), kValueColumns);
  line += u' ';
  line.append(name.begin(), name.end());  // ASCII
  // Names shorter than the column are padded so every explanation starts at the same column;
  // longer names are appended as they are.
  if (name.size() < kNameColumns) line.append(kNameColumns - name.size(), u' ');
  line += explanation;
  return line;
}

// Reads the value back from the first 10 columns of a line built by StyleLine. It returns 0 for a
// line without a "0x" prefix, with more than 8 digits or with a non-hex character, so StyleMatches
// treats such a line like a 0-valued entry.
uint32_t StyleLineValue(std::u16string_view line) {
  std::u16string_view v = Trim(line.substr(0, kValueColumns));
  if (v.size() < 3 || v[0] != u'0' || (v[1] != u'x' && v[1] != u'X')) return 0;
  v.remove_prefix(2);
  if (v.size() > 8) return 0;
  uint32_t value = 0;
  for (char16_t c : v) {
    int digit;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else return 0;
    // Each digit shifts the earlier ones up by four bits: "C00000" builds 0xC, then 0xC0, and so
    // on up to 0xC00000.
    value = value << 4 | static_cast<uint32_t>(digit);
  }
  return value;
}

// A nonzero line value matches when every one of its bits is set in tested. WS_CAPTION 0xC00000
// needs both 0x800000 and 0x400000, and in that case WS_BORDER 0x800000 matches too.
bool StyleMatches(uint32_t lineValue, uint32_t tested) {
  // A zero value has no bits to test, so it matches while bit 0 of tested is clear. For an edit
  // style of 0x1, ES_LEFT is left out; for 0x2 it is listed.
  if (lineValue == 0) return (tested & 1u) == 0;
  return (tested & lineValue) == lineValue;
}

// Lines of a family whose value the tested style contains, in table order.
std::vector<std::u16string> MatchingStyleLines(StyleFamily family, uint32_t tested) {
  std::vector<std::u16string> out;
  // Called with one argument, so the language comes from the default argument of StyleTableLines.
  for (const std::u16string& line : StyleTableLines(family)) {
    // Blank lines are skipped before their value is read.
    if (Trim(line).empty()) continue;
    if (StyleMatches(StyleLineValue(line), tested)) out.push_back(line);
  }
  return out;
}

// The class table and its count.
const StyleClass* StyleClasses(size_t* count) {
  *count = std::size(kClasses);
  return kClasses;
}

// The window's line: the low 32 bits of the handle as eight hex digits and as a signed decimal,
// then the class name and the quoted text. Example: a handle of 0xFFFFFFFE gives "0xFFFFFFFE -2 "
// before the class name.
std::u16string StyleWindowLine(uintptr_t handle, std::u16string_view className, std::u16string_view text) {
  const uint32_t low = static_cast<uint32_t>(handle & 0xFFFFFFFFu);
  std::u16string line = u"0x" + Hex(low, 8) + u' ' + Decimal(static_cast<int32_t>(low)) + u' ';
  line += className;
  line += u" \"";
  line += text;
  line += u'"';
  return line;
}

std::u16string StyleSectionLine(uint32_t value, std::u16string_view title) {
  // The value text ("0x", 8 digits, a space and the decimal) is always at least 12 characters, so
  // PadLeft never pads here. Decimal gets the unsigned value, so 0x80000000 prints as 2147483648.
  // Example: 0x10000 gives a tab, "0x00010000 65536", a space and the title.
  std::u16string line = u"\t" + PadLeft(u"0x" + Hex(value, 8) + u' ' + Decimal(value), kValueColumns);
  line += u' ';
  line += title;
  return line;
}

// A class section line carries no value: a tab, 10 blanks and a space, so the title starts where a
// table line's name starts, one tab further in.
std::u16string StyleClassSectionLine(std::u16string_view title) {
  std::u16string line = u"\t" + std::u16string(kValueColumns, u' ') + u' ';
  line += title;
  return line;
}

// Builds the listing for one window in this order: the window line, the window style section with
// its matches, the extended style section with its matches, then a section for each class in
// kClasses whose bit is in classMask.
std::vector<std::u16string> StyleListing(uintptr_t handle, int32_t exStyle, int32_t style,
                                         std::u16string_view text, std::u16string_view className,
                                         uint32_t classMask) {
  // Both styles are read as bit patterns, so a negative int32 keeps its high bits, such as
  // WS_POPUP 0x80000000.
  const uint32_t s = static_cast<uint32_t>(style), ex = static_cast<uint32_t>(exStyle);
  std::vector<std::u16string> out;
  auto add = [&out](std::vector<std::u16string> lines) {
    for (auto& l : lines) out.push_back(std::move(l));
  };
  out.push_back(StyleWindowLine(handle, className, text));
  out.push_back(StyleSectionLine(s, UiText16{u"ウィンドウスタイル", u"Window styles"}.Text()));
  add(MatchingStyleLines(StyleFamily::kWindow, s));
  out.push_back(StyleSectionLine(ex, UiText16{u"拡張ウィンドウスタイル", u"Extended window styles"}.Text()));
  add(MatchingStyleLines(StyleFamily::kExtended, ex));
  for (const StyleClass& c : kClasses) {
    if (!(classMask & c.bit)) continue;
    out.push_back(StyleClassSectionLine(c.title.Text()));
    // Class tables are matched against s, the same value as the window styles.
    add(MatchingStyleLines(c.family, s));
  }
  return out;
}

// Cuts a table line back into its trimmed name (23 columns from column 11) and its explanation
// (from column 34), joined by a space. A line break goes after the explanation's first sentence.
// An empty line or a section line gives an empty text.
std::u16string StyleHint(std::u16string_view line) {
  if (line.empty() || IsStyleSectionLine(line)) return {};
  const size_t nameStart = kValueColumns + 1;
  // A line that ends before column 11 gives an empty name; substr stops at the line's end when the
  // line is shorter than the name column.
  std::u16string hint(Trim(line.size() > nameStart ? line.substr(nameStart, kNameColumns) : std::u16string_view()));
  hint += u' ';
  const size_t explanationStart = nameStart + kNameColumns;
  std::u16string explanation(line.size() > explanationStart ? line.substr(explanationStart) : std::u16string_view());
  // CR LF goes after the first 。. Without one, the space of the first ". " is replaced by CR LF.
  // Example: "Creates a window that has a title bar. A combination ..." splits after "bar.".
  const size_t stop = explanation.find(u'。');
  if (stop != std::u16string::npos) {
    explanation.insert(stop + 1, u"\r\n");
  } else if (const size_t end = explanation.find(u". "); end != std::u16string::npos) {
    explanation.replace(end + 1, 1, u"\r\n");  // the space gives way to the break
  }
  return hint + explanation;
}

// The heading, then each listing line after CR LF; an empty listing gives the heading alone.
std::u16string StyleDetailsText(const std::vector<std::u16string>& listing) {
  std::u16string text = kStyleDetailsHeading.Text();
  for (const std::u16string& line : listing) {
    text += u"\r\n";
    text += line;
  }
  // Trailing characters up to U+0020 are cut, so the text never ends in a blank or a line break.
  size_t n = text.size();
  while (n > 0 && text[n - 1] <= u' ') --n;
  text.resize(n);
  return text;
}

}  // namespace zorvik
