<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Backgrounds</name>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The viewing area&apos;s background pictures; &quot;None&quot; shows none</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>炎</translation>
    </message>
    <message>
        <source>Fire Water</source>
        <translation>炎と水</translation>
    </message>
    <message>
        <source>Line Effect</source>
        <translation>ライン効果</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>サイン波</translation>
    </message>
    <message>
        <source>Waves and Stuff</source>
        <translation>波いろいろ</translation>
    </message>
    <message>
        <source>Whirl</source>
        <translation>渦巻き</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金属</translation>
    </message>
    <message>
        <source>Brushed Metal</source>
        <translation>ヘアライン金属</translation>
    </message>
    <message>
        <source>Plain &amp;Colour...</source>
        <translation>単色(&amp;C)...</translation>
    </message>
    <message>
        <source>Plain Colour</source>
        <translation>単色</translation>
    </message>
</context>
<context>
    <name>BookOpenView</name>
    <message>
        <source> --- Loading --- </source>
        <translation> --- 読み込み中 --- </translation>
    </message>
    <message>
        <source> -- Loading -- </source>
        <translation> -- 読み込み中 -- </translation>
    </message>
    <message>
        <source> ---Creating Thumbs --- </source>
        <translation> ---サムネイルを作成中 --- </translation>
    </message>
    <message>
        <source> --- Creating Thumbs --- </source>
        <translation> --- サムネイルを作成中 --- </translation>
    </message>
</context>
<context>
    <name>BookReports</name>
    <message>
        <source>Input file does not exist</source>
        <translation>入力ファイルが存在しません</translation>
    </message>
    <message>
        <source>Unable to open that file</source>
        <translation>そのファイルを開けません</translation>
    </message>
    <message>
        <source>Unknown Format for that file</source>
        <translation>そのファイルの形式が不明です</translation>
    </message>
    <message>
        <source>Unable to open that PDF file</source>
        <translation>その PDF ファイルを開けません</translation>
    </message>
    <message>
        <source>This PDF book is protected by a password.</source>
        <translation>この PDF ブックはパスワードで保護されています。</translation>
    </message>
    <message>
        <source>That is not the password of this PDF book.</source>
        <translation>この PDF ブックのパスワードではありません。</translation>
    </message>
    <message>
        <source>The PDF book was not opened: it cannot be read without its password.</source>
        <translation>PDF ブックを開きませんでした: パスワードがないと読めません。</translation>
    </message>
    <message>
        <source>1 page of this PDF book could not be read.</source>
        <translation>この PDF ブックの 1 ページを読み取れませんでした。</translation>
    </message>
    <message>
        <source>%1 pages of this PDF book could not be read.</source>
        <translation>この PDF ブックの %1 ページを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>ストリームの読み取りエラー</translation>
    </message>
    <message>
        <source>The book could not be written into %1: %2. What was written of it has been deleted.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (such as &quot;No space left on device&quot;)</extracomment>
        <translation>ブックを %1 に書き込めませんでした: %2。書き込んだ分は削除しました。</translation>
    </message>
    <message>
        <source>1 picture of this book is of a kind shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>このブックの画像 1 枚は、オプション &gt; 閲覧 &gt; すべての画像形式 でのみ表示される形式です。</translation>
    </message>
    <message>
        <source>%1 pictures of this book are of kinds shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>このブックの画像 %1 枚は、オプション &gt; 閲覧 &gt; すべての画像形式 でのみ表示される形式です。</translation>
    </message>
    <message>
        <source>1 page of this book has the same name as another and was not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>このブックの 1 ページは他のページと同じ名前のため表示されませんでした。オプション &gt; 閲覧 &gt; ブックのフォルダーを保持 ですべて表示されます。</translation>
    </message>
    <message>
        <source>%1 pages of this book have the same names as others and were not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>このブックの %1 ページは他のページと同じ名前のため表示されませんでした。オプション &gt; 閲覧 &gt; ブックのフォルダーを保持 ですべて表示されます。</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to open this book: it needs %2, and %3 are free.</source>
        <translation>%1 にこのブックを開くだけの空き容量がありません: 必要 %2、空き %3。</translation>
    </message>
    <message>
        <source>Unable to create a workspace folder in %1: %2</source>
        <translation>%1 に作業フォルダーを作成できません: %2</translation>
    </message>
    <message>
        <source>This book unpacks to more than %1 MB. It was not opened.</source>
        <translation>このブックは展開すると %1 MB を超えます。開きませんでした。</translation>
    </message>
    <message>
        <source>This book holds pages that are encrypted. They were left out.</source>
        <translation>このブックには暗号化されたページがあります。それらは除外しました。</translation>
    </message>
    <message>
        <source>This book holds entries whose data cannot be found. They were left out.</source>
        <translation>このブックにはデータが見つからない項目があります。それらは除外しました。</translation>
    </message>
    <message>
        <source>This archive is not a valid Zip archive</source>
        <translation>このアーカイブは有効な Zip アーカイブではありません</translation>
    </message>
    <message>
        <source>A part of this multi-part Zip archive is missing: %1</source>
        <translation>この分割 Zip アーカイブの一部がありません: %1</translation>
    </message>
    <message>
        <source>Please insert disk %1 and click OK to continue.</source>
        <translation>ディスク %1 を挿入し、OK をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Cannot start %1.
%2</source>
        <extracomment>%1 is the 7-Zip program, %2 why it could not be started</extracomment>
        <translation>%1 を起動できません。
%2</translation>
    </message>
    <message>
        <source>Extracting %1</source>
        <extracomment>Status line while a page is unpacked; %1 is its file name</extracomment>
        <translation>%1 を展開中</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>An internal error: a page number outside the book&apos;s pages</extracomment>
        <translation>リストのインデックスが範囲外です (%1)</translation>
    </message>
    <message>
        <source>Term %1</source>
        <extracomment>The 7-Zip program ended with this exit code</extracomment>
        <translation>終了コード %1</translation>
    </message>
    <message>
        <source>UNZDLL.DLL not found!</source>
        <translation>UNZDLL.DLL が見つかりません!</translation>
    </message>
    <message>
        <source>Fatal Error in UnzDLL.DLL: abort exception</source>
        <translation>UnzDLL.DLL で致命的なエラー: 中止例外</translation>
    </message>
    <message>
        <source>Warning - Garbage at the end of the zipfile!</source>
        <translation>警告 - zip ファイルの末尾に不要なデータがあります!</translation>
    </message>
    <message>
        <source>Warning - Error in zip structure!</source>
        <translation>警告 - zip の構造にエラーがあります!</translation>
    </message>
    <message>
        <source>Seek error reading Zip archive!</source>
        <translation>Zip アーカイブの読み取り中にシークエラーが発生しました!</translation>
    </message>
    <message>
        <source>Error while reading a central header</source>
        <translation>セントラルヘッダーの読み取り中にエラーが発生しました</translation>
    </message>
    <message>
        <source>A central header signature is wrong</source>
        <translation>セントラルヘッダーのシグネチャが正しくありません</translation>
    </message>
    <message>
        <source>Error while reading a central file name</source>
        <translation>セントラルディレクトリのファイル名の読み取り中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Error while reading a file comment</source>
        <translation>ファイルコメントの読み取り中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Requested memory not available</source>
        <translation>要求されたメモリを確保できません</translation>
    </message>
    <message>
        <source>Cannot perform this operation when process is running</source>
        <translation>プロセスの実行中はこの操作を実行できません</translation>
    </message>
    <message>
        <source>zlib returned: ERRNO</source>
        <translation>zlib の戻り値: ERRNO</translation>
    </message>
    <message>
        <source>zlib returned: Stream error</source>
        <translation>zlib の戻り値: ストリームエラー</translation>
    </message>
    <message>
        <source>zlib returned: data error</source>
        <translation>zlib の戻り値: データエラー</translation>
    </message>
    <message>
        <source>zlib returned: memory error</source>
        <translation>zlib の戻り値: メモリエラー</translation>
    </message>
    <message>
        <source>zlib returned: buffer error</source>
        <translation>zlib の戻り値: バッファエラー</translation>
    </message>
    <message>
        <source>zlib returned: Version error</source>
        <translation>zlib の戻り値: バージョンエラー</translation>
    </message>
    <message>
        <source>ZLib error</source>
        <translation>ZLib エラー</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>ファイル %1 を作成できません</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>Overwriting file failed</source>
        <translation>ファイルの上書きに失敗しました</translation>
    </message>
    <message>
        <source>Cannot read archive</source>
        <translation>アーカイブを読み取れません</translation>
    </message>
    <message>
        <source>Cannot write to archive</source>
        <translation>アーカイブに書き込めません</translation>
    </message>
    <message>
        <source>Invalid archive type</source>
        <translation>アーカイブの種類が無効です</translation>
    </message>
    <message>
        <source>Compression error</source>
        <translation>圧縮エラー</translation>
    </message>
    <message>
        <source>Cannot create temporary file to save the file IDs</source>
        <translation>ファイル ID を保存する一時ファイルを作成できません</translation>
    </message>
    <message>
        <source>Unable to read archive file list</source>
        <translation>アーカイブのファイル一覧を読み取れません</translation>
    </message>
    <message>
        <source>No archive is currently open</source>
        <translation>開いているアーカイブがありません</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>インデックスが範囲外です</translation>
    </message>
    <message>
        <source>Archive file not found</source>
        <translation>アーカイブファイルが見つかりません</translation>
    </message>
    <message>
        <source>Unable to open file (%1)</source>
        <translation>ファイルを開けません (%1)</translation>
    </message>
    <message>
        <source>The archive file appears to be corrupted</source>
        <translation>アーカイブファイルが壊れているようです</translation>
    </message>
    <message>
        <source>Unable to create destination path</source>
        <translation>保存先のパスを作成できません</translation>
    </message>
    <message>
        <source>File (%1) is corrupt</source>
        <extracomment>%1 is the number of the file in the archive</extracomment>
        <translation>ファイル (%1) が壊れています</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the bookmark file</extracomment>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>BookmarkMenu</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>The bookmark %1 points to %2, page %3. Replace it?</source>
        <translation>しおり %1 は %2 の %3 ページを指しています。置き換えますか?</translation>
    </message>
    <message>
        <source>Bookmark references a file that no longer exists</source>
        <translation>しおりが参照するファイルはもう存在しません</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>茶</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>オリーブグリーン</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>濃い緑</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>濃い青緑</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>濃い青</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>インディゴ</translation>
    </message>
    <message>
        <source>Gray-80%</source>
        <translation>灰色 80%</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>濃い赤</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>濃い黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Blue-Gray</source>
        <translation>ブルーグレー</translation>
    </message>
    <message>
        <source>Gray-50%</source>
        <translation>灰色 50%</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>薄いオレンジ</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>シーグリーン</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>アクア</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>薄い青</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Gray-40%</source>
        <translation>灰色 40%</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>明るい緑</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>ターコイズ</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>スカイブルー</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>プラム</translation>
    </message>
    <message>
        <source>Gray-25%</source>
        <translation>灰色 25%</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>ローズ</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>タン</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>薄い黄</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>薄い緑</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>薄いターコイズ</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>ペールブルー</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>ラベンダー</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Other Colors...</source>
        <translation>その他の色...</translation>
    </message>
</context>
<context>
    <name>CoverDelegate</name>
    <message>
        <source>(missing) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file is gone; %1 is its name</extracomment>
        <translation>(見つかりません) %1</translation>
    </message>
    <message>
        <source>(unreadable) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file cannot be read; %1 is its name</extracomment>
        <translation>(読み取れません) %1</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Darkness</source>
        <translation>暗さ</translation>
    </message>
    <message>
        <source>&amp;Contrast</source>
        <translation>コントラスト(&amp;C)</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>&amp;Satuation</source>
        <extracomment>Colour saturation</extracomment>
        <translation>彩度(&amp;S)</translation>
    </message>
    <message>
        <source>Red/Green/Blue</source>
        <translation>赤/緑/青</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>着色</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>裏返し(&amp;F)</translation>
    </message>
    <message>
        <source>Flip Down</source>
        <translation>上下に裏返す</translation>
    </message>
    <message>
        <source>Flip Right</source>
        <translation>左右に裏返す</translation>
    </message>
    <message>
        <source>&amp;Anti Alias</source>
        <translation>アンチエイリアス(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>色の反転(&amp;I)</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
</context>
<context>
    <name>ExtractionClient</name>
    <message>
        <source>The extraction program could not be started: %1</source>
        <translation>展開プログラムを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>The extraction program sent data after its end.</source>
        <translation>展開プログラムが終了後にデータを送りました。</translation>
    </message>
    <message>
        <source>The extraction program sent a malformed report (%1).</source>
        <translation>展開プログラムが不正な報告を送りました (%1)。</translation>
    </message>
    <message>
        <source>The extraction program ended in the middle of a report.</source>
        <translation>展開プログラムが報告の途中で終了しました。</translation>
    </message>
    <message>
        <source>The extraction program crashed.</source>
        <translation>展開プログラムがクラッシュしました。</translation>
    </message>
    <message>
        <source>The extraction program ended without a result.</source>
        <translation>展開プログラムが結果なしで終了しました。</translation>
    </message>
    <message>
        <source>The extraction program stopped responding.</source>
        <translation>展開プログラムが応答しなくなりました。</translation>
    </message>
    <message>
        <source>The extraction was stopped.</source>
        <translation>展開を停止しました。</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>ウェブサイト(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>No program is set up to show the help. It is in this file:
</source>
        <translation>ヘルプを表示するプログラムが設定されていません。ヘルプはこのファイルにあります:
</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>Press a key</source>
        <extracomment>The key field&apos;s placeholder: a key pressed in it is taken</extracomment>
        <translation>キーを押してください</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>Follow the language of the desktop session</extracomment>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>&amp;Library...</source>
        <translation>ライブラリ(&amp;L)...</translation>
    </message>
    <message>
        <source>Next in &amp;Series</source>
        <extracomment>Open menu: opens the book after the one shown in its series (ComicInfo.xml&apos;s Series and Number, else the next book of its folder)</extracomment>
        <translation>シリーズの次の巻(&amp;S)</translation>
    </message>
</context>
<context>
    <name>LibraryIndex</name>
    <message>
        <source>The library index was damaged. It was moved to %1 and the library is rebuilt from its folders: scan them again.</source>
        <translation>ライブラリの索引が壊れていました。%1 に移動し、ライブラリをそのフォルダーから作り直します。フォルダーをもう一度スキャンしてください。</translation>
    </message>
    <message>
        <source>The library index %1 cannot be opened or created. The library is empty and nothing is kept.</source>
        <translation>ライブラリの索引 %1 を開くことも作成することもできません。ライブラリは空で、何も保存されません。</translation>
    </message>
    <message>
        <source>The library index %1 cannot be written. The library can be browsed, but nothing is added, scanned or marked.</source>
        <translation>ライブラリの索引 %1 に書き込めません。ライブラリは閲覧できますが、追加、スキャン、マークはできません。</translation>
    </message>
    <message>
        <source>The library index was written by a newer version; it is only read.</source>
        <translation>ライブラリの索引は新しいバージョンで書き込まれたため、読み取り専用で開きます。</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the details pane: %1 is what it tells (Series, Pages...), %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>Details pane: the series the book belongs to</extracomment>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Details pane: the book&apos;s number in its series</extracomment>
        <translation>番号</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Details pane: the volume of the series</extracomment>
        <translation>巻</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>作</translation>
    </message>
    <message>
        <source>Penciller</source>
        <extracomment>Details pane: who drew the pages in pencil</extracomment>
        <translation>作画</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Manga</source>
        <extracomment>Details pane: whether the book is a manga (its value as the book gives it: Yes, No...)</extracomment>
        <translation>マンガ</translation>
    </message>
    <message>
        <source>Pages</source>
        <extracomment>Details pane: how many pages the book has</extracomment>
        <translation>ページ数</translation>
    </message>
    <message>
        <source>Left at page</source>
        <translation>中断したページ</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>Details pane: read or unread</extracomment>
        <translation>状態</translation>
    </message>
    <message>
        <source>read</source>
        <translation>既読</translation>
    </message>
    <message>
        <source>unread</source>
        <translation>未読</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Details pane: the book&apos;s file is missing or unreadable</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Details pane: the kind of book (CBZ, PDF, FOLDER...)</extracomment>
        <translation>種類</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Vumo - Library</source>
        <translation>Vumo - ライブラリ</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>フォルダーを追加...</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>既読にする</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>未読にする</translation>
    </message>
    <message>
        <source>Forget Missing Books</source>
        <translation>見つからないブックを削除</translation>
    </message>
    <message>
        <source>By Folder</source>
        <extracomment>How the books are grouped</extracomment>
        <translation>フォルダー別</translation>
    </message>
    <message>
        <source>By Series</source>
        <translation>シリーズ別</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>How the books are sorted: by name, by their order in the series, by when they were last read, by when they were added to the library</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Series Order</source>
        <translation>シリーズ順</translation>
    </message>
    <message>
        <source>Last Read</source>
        <translation>最近読んだ順</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加日</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The search field&apos;s placeholder</extracomment>
        <translation>検索</translation>
    </message>
    <message>
        <source>%1 books</source>
        <translation>%1 冊</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>スキャン中...</translation>
    </message>
    <message>
        <source>Scanning: %1 of %2 books</source>
        <translation>スキャン中: %1 / %2 冊</translation>
    </message>
    <message>
        <source>The library index could not be written.</source>
        <translation>ライブラリの索引に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>NextBook</name>
    <message>
        <source>Last page. No next book in this folder.</source>
        <translation>最後のページです。このフォルダーに次のブックはありません。</translation>
    </message>
    <message>
        <source>Last page. Next: %1</source>
        <translation>最後のページです。次: %1</translation>
    </message>
    <message>
        <source>First page. No previous book in this folder.</source>
        <translation>最初のページです。このフォルダーに前のブックはありません。</translation>
    </message>
    <message>
        <source>First page. Previous: %1</source>
        <translation>最初のページです。前: %1</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>All Known Files</source>
        <translation>既知のすべてのファイル</translation>
    </message>
    <message>
        <source>Comic Book Zip</source>
        <translation>コミック Zip</translation>
    </message>
    <message>
        <source>Comic Book Rar</source>
        <translation>コミック Rar</translation>
    </message>
    <message>
        <source>Comic Book 7z</source>
        <translation>コミック 7z</translation>
    </message>
    <message>
        <source>Comic Book Vumo</source>
        <translation>コミック Vumo</translation>
    </message>
    <message>
        <source>Comic Book CAB</source>
        <translation>コミック CAB</translation>
    </message>
    <message>
        <source>WES Image Library</source>
        <translation>WES 画像ライブラリ</translation>
    </message>
    <message>
        <source>qViewer Image Library</source>
        <translation>qViewer 画像ライブラリ</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>PageDisplay</name>
    <message>
        <source>Unable To Load Page (%1)</source>
        <translation>ページを読み込めません (%1)</translation>
    </message>
</context>
<context>
    <name>PageJump</name>
    <message>
        <source>Page (1 to %1) or its name:</source>
        <translation>ページ (1 から %1) またはその名前:</translation>
    </message>
    <message>
        <source>This book has no page &quot;%1&quot;. Give a number from 1 to %2 or a page&apos;s name.</source>
        <translation>このブックには「%1」というページはありません。1 から %2 までの数かページの名前を指定してください。</translation>
    </message>
</context>
<context>
    <name>ReadingMenu</name>
    <message>
        <source>Fit &amp;Page</source>
        <translation>ページに合わせる(&amp;P)</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>幅に合わせる(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Smooth Pages</source>
        <translation>ページを滑らかに表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>見開き表示(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Right to Left</source>
        <translation>右から左へ(&amp;R)</translation>
    </message>
    <message>
        <source>R&amp;esume Books</source>
        <translation>続きから読む(&amp;E)</translation>
    </message>
    <message>
        <source>Keep Book &amp;Folders</source>
        <translation>ブックのフォルダーを保持(&amp;F)</translation>
    </message>
    <message>
        <source>All &amp;Picture Kinds</source>
        <translation>すべての画像形式(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Number Order</source>
        <translation>番号順(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Larger Scales</source>
        <translation>大きな倍率(&amp;L)</translation>
    </message>
    <message>
        <source>Next &amp;Book at the End</source>
        <translation>最後で次のブックへ(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Remember Window</source>
        <translation>ウィンドウを記憶(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Dark Window</source>
        <translation>ダークウィンドウ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Reading</source>
        <translation>閲覧(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Click to Turn Pages</source>
        <translation>クリックでページをめくる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Continuous Pages</source>
        <translation>ページを連続表示(&amp;O)</translation>
    </message>
    <message>
        <source>Gap Between Pages</source>
        <translation>ページ間の余白</translation>
    </message>
</context>
<context>
    <name>ReadingView</name>
    <message>
        <source>Page %1/%2</source>
        <translation>頁 %1/%2</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>倍率:</translation>
    </message>
    <message>
        <source>Scale: %1%</source>
        <translation>倍率: %1%</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>キー(&amp;K):</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>変更(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>クリア(&amp;L)</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;.</source>
        <extracomment>%1 is a key, %2 the command that has it</extracomment>
        <translation>%1 はすでに「%2」のキーです。</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;. Which command keeps it?</source>
        <extracomment>%1 is a key, %2 the command that has it; the buttons name the two commands</extracomment>
        <translation>%1 はすでに「%2」のキーです。どちらのコマンドに割り当てますか?</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>&amp;Slideshow</source>
        <translation>スライドショー(&amp;S)</translation>
    </message>
    <message>
        <source>Slideshow &amp;Interval...</source>
        <translation>スライドショーの間隔(&amp;I)...</translation>
    </message>
    <message>
        <source>Seconds between pages (%1 to %2):</source>
        <translation>ページ間の秒数 (%1 から %2):</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later, without warranty.</source>
        <translation>GNU GPL バージョン 3 以降の下で配布されるフリーソフトウェアです。無保証です。</translation>
    </message>
    <message>
        <source>Pictures and icons are our own artwork - Click here to visit</source>
        <translation>画像とアイコンは私たち自身の作品です - クリックして訪問</translation>
    </message>
    <message>
        <source>ZIP, RAR and CAB reading uses libarchive (BSD) - Click here to visit</source>
        <translation>ZIP、RAR、CAB: libarchive (BSD) - クリックして訪問</translation>
    </message>
    <message>
        <source>Windows and page display use Qt (LGPL-3) - Click here to visit</source>
        <translation>ウィンドウとページ表示には Qt (LGPL-3) を使用 - クリックして訪問</translation>
    </message>
    <message>
        <source>7z uses 7-Zip (www.7-zip.org), under the LGPL - Click here to visit</source>
        <translation>7z には 7-Zip (www.7-zip.org) を LGPL の下で使用 - クリックして訪問</translation>
    </message>
    <message>
        <source>JPEG pages use libjpeg-turbo (IJG, BSD) - Click here to visit</source>
        <translation>JPEG ページには libjpeg-turbo (IJG, BSD) を使用 - クリックして訪問</translation>
    </message>
    <message>
        <source>PNG pages use libpng, packed data zlib (zlib licence) - Click here</source>
        <translation>PNG ページ: libpng、圧縮データ: zlib (zlib ライセンス) - クリック</translation>
    </message>
    <message>
        <source>Other pictures use giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</source>
        <translation>その他の画像: giflib (MIT)、libtiff、libwebp、libavif、libjxl (BSD)</translation>
    </message>
    <message>
        <source>PDF books use MuPDF (AGPL-3.0-or-later) - Click here to visit</source>
        <translation>PDF ブックには MuPDF (AGPL-3.0-or-later) を使用 - クリックして訪問</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>バージョン </translation>
    </message>
</context>
<context>
    <name>TfrmColor</name>
    <message>
        <source>Color Selection</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmEffect</name>
    <message>
        <source>Effect</source>
        <translation>効果</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TfrmRGB</name>
    <message>
        <source>Set Red/Green/Blue</source>
        <translation>赤/緑/青の設定</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmReader</name>
    <message>
        <source> --- Untitled --- </source>
        <translation> --- 無題 --- </translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>最初(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>前へ(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>最後(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Go to Page...</source>
        <translation>ページへ移動(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>回転(&amp;R)</translation>
    </message>
    <message>
        <source>Rotate L&amp;eft</source>
        <translation>左に回転(&amp;E)</translation>
    </message>
    <message>
        <source>Rotate Half a &amp;Turn</source>
        <translation>半回転(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Hide Controls</source>
        <translation>コントロールを隠す(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Opens a book from its file</extracomment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Directory</source>
        <extracomment>Opens a folder of pictures as a book</extracomment>
        <translation>フォルダー(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open a file to read</source>
        <translation>読むファイルを開く</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close and exit Vumo Reader</source>
        <translation>閉じて Vumo Reader を終了</translation>
    </message>
    <message>
        <source>Go to first page</source>
        <translation>最初のページへ</translation>
    </message>
    <message>
        <source>Go back a page</source>
        <translation>前のページへ</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>次のページへ</translation>
    </message>
    <message>
        <source>Go to last page</source>
        <translation>最後のページへ</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Rotate current page 90deg</source>
        <translation>現在のページを 90° 回転</translation>
    </message>
    <message>
        <source>Set Effects</source>
        <translation>効果の設定</translation>
    </message>
    <message>
        <source>View Thumbnails</source>
        <translation>サムネイルを表示</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>オプションの設定</translation>
    </message>
    <message>
        <source>Open bookmarks menu.</source>
        <translation>しおりメニューを開きます。</translation>
    </message>
    <message>
        <source>View Help Menu</source>
        <translation>ヘルプメニューを表示</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>倍率:</translation>
    </message>
    <message>
        <source>Scale: 100%</source>
        <translation>倍率: 100%</translation>
    </message>
    <message>
        <source>Change scale of pages</source>
        <translation>ページの倍率を変更</translation>
    </message>
    <message>
        <source>Progress of file open</source>
        <translation>ファイルを開く進行状況</translation>
    </message>
    <message>
        <source>Page X/X</source>
        <translation>ページ X/X</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>キーボードショートカット(&amp;K)...</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>最初のページ</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最後のページ</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Leave Fullscreen</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>しおりを追加</translation>
    </message>
    <message>
        <source>Read On</source>
        <extracomment>Command (Space): scrolls on through the page, then turns to the next</extracomment>
        <translation>先を読む</translation>
    </message>
    <message>
        <source>Read Back</source>
        <extracomment>Command (Shift+Space): scrolls back through the page, then turns to the previous</extracomment>
        <translation>前に戻って読む</translation>
    </message>
    <message>
        <source>Larger Scale</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Smaller Scale</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>ヘルプの目次</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Command: closes the window</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The keys could not be saved.</source>
        <translation>キーを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select Bookmarks To Delete</source>
        <translation>削除するしおりを選択</translation>
    </message>
    <message>
        <source>Press CTRL to multi select items</source>
        <translation>CTRL を押しながら複数選択できます</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>%1 files deleted.</source>
        <translation>%1 個のファイルを削除しました。</translation>
    </message>
</context>
<context>
    <name>TfrmZoom</name>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
</context>
<context>
    <name>ViewModes</name>
    <message>
        <source>Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>スクロールバー</translation>
    </message>
</context>
<context>
    <name>ZoomControl</name>
    <message>
        <source>&amp;Zoom</source>
        <translation>ズーム(&amp;Z)</translation>
    </message>
</context>
</TS>
