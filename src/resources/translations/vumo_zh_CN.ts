<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Backgrounds</name>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The viewing area&apos;s background pictures; &quot;None&quot; shows none</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火焰</translation>
    </message>
    <message>
        <source>Fire Water</source>
        <translation>火与水</translation>
    </message>
    <message>
        <source>Line Effect</source>
        <translation>线条效果</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>正弦波</translation>
    </message>
    <message>
        <source>Waves and Stuff</source>
        <translation>波浪等</translation>
    </message>
    <message>
        <source>Whirl</source>
        <translation>旋涡</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金属</translation>
    </message>
    <message>
        <source>Brushed Metal</source>
        <translation>拉丝金属</translation>
    </message>
    <message>
        <source>Plain &amp;Colour...</source>
        <translation>纯色(&amp;C)...</translation>
    </message>
    <message>
        <source>Plain Colour</source>
        <translation>纯色</translation>
    </message>
</context>
<context>
    <name>BookOpenView</name>
    <message>
        <source> --- Loading --- </source>
        <translation> --- 正在加载 --- </translation>
    </message>
    <message>
        <source> -- Loading -- </source>
        <translation> -- 正在加载 -- </translation>
    </message>
    <message>
        <source> ---Creating Thumbs --- </source>
        <translation> ---正在创建缩略图 --- </translation>
    </message>
    <message>
        <source> --- Creating Thumbs --- </source>
        <translation> --- 正在创建缩略图 --- </translation>
    </message>
</context>
<context>
    <name>BookReports</name>
    <message>
        <source>Input file does not exist</source>
        <translation>输入文件不存在</translation>
    </message>
    <message>
        <source>Unable to open that file</source>
        <translation>无法打开该文件</translation>
    </message>
    <message>
        <source>Unknown Format for that file</source>
        <translation>该文件格式未知</translation>
    </message>
    <message>
        <source>Unable to open that PDF file</source>
        <translation>无法打开该 PDF 文件</translation>
    </message>
    <message>
        <source>This PDF book is protected by a password.</source>
        <translation>此 PDF 书籍受密码保护。</translation>
    </message>
    <message>
        <source>That is not the password of this PDF book.</source>
        <translation>这不是此 PDF 书籍的密码。</translation>
    </message>
    <message>
        <source>The PDF book was not opened: it cannot be read without its password.</source>
        <translation>PDF 书籍未打开：没有密码无法阅读。</translation>
    </message>
    <message>
        <source>1 page of this PDF book could not be read.</source>
        <translation>此 PDF 书籍有 1 页无法读取。</translation>
    </message>
    <message>
        <source>%1 pages of this PDF book could not be read.</source>
        <translation>此 PDF 书籍有 %1 页无法读取。</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>流读取错误</translation>
    </message>
    <message>
        <source>The book could not be written into %1: %2. What was written of it has been deleted.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (such as &quot;No space left on device&quot;)</extracomment>
        <translation>无法将书籍写入 %1：%2。已写入的部分已删除。</translation>
    </message>
    <message>
        <source>1 picture of this book is of a kind shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>此书有 1 张图片的类型只在“选项 &gt; 阅读 &gt; 所有图片类型”开启时显示。</translation>
    </message>
    <message>
        <source>%1 pictures of this book are of kinds shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>此书有 %1 张图片的类型只在“选项 &gt; 阅读 &gt; 所有图片类型”开启时显示。</translation>
    </message>
    <message>
        <source>1 page of this book has the same name as another and was not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>此书有 1 页与另一页同名，未显示。“选项 &gt; 阅读 &gt; 保留书籍文件夹”可显示全部。</translation>
    </message>
    <message>
        <source>%1 pages of this book have the same names as others and were not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>此书有 %1 页与其他页同名，未显示。“选项 &gt; 阅读 &gt; 保留书籍文件夹”可显示全部。</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to open this book: it needs %2, and %3 are free.</source>
        <translation>%1 中没有足够的可用空间打开此书：需要 %2，可用 %3。</translation>
    </message>
    <message>
        <source>Unable to create a workspace folder in %1: %2</source>
        <translation>无法在 %1 中创建工作文件夹：%2</translation>
    </message>
    <message>
        <source>This book unpacks to more than %1 MB. It was not opened.</source>
        <translation>此书解压后超过 %1 MB，未打开。</translation>
    </message>
    <message>
        <source>This book holds pages that are encrypted. They were left out.</source>
        <translation>此书包含加密的页面，已略过。</translation>
    </message>
    <message>
        <source>This book holds entries whose data cannot be found. They were left out.</source>
        <translation>此书包含找不到数据的条目，已略过。</translation>
    </message>
    <message>
        <source>This archive is not a valid Zip archive</source>
        <translation>此压缩包不是有效的 Zip 压缩包</translation>
    </message>
    <message>
        <source>A part of this multi-part Zip archive is missing: %1</source>
        <translation>此分卷 Zip 压缩包缺少一部分：%1</translation>
    </message>
    <message>
        <source>Please insert disk %1 and click OK to continue.</source>
        <translation>请插入磁盘 %1，然后单击“确定”继续。</translation>
    </message>
    <message>
        <source>Cannot start %1.
%2</source>
        <extracomment>%1 is the 7-Zip program, %2 why it could not be started</extracomment>
        <translation>无法启动 %1。
%2</translation>
    </message>
    <message>
        <source>Extracting %1</source>
        <extracomment>Status line while a page is unpacked; %1 is its file name</extracomment>
        <translation>正在解压 %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>An internal error: a page number outside the book&apos;s pages</extracomment>
        <translation>列表索引越界 (%1)</translation>
    </message>
    <message>
        <source>Term %1</source>
        <extracomment>The 7-Zip program ended with this exit code</extracomment>
        <translation>终止代码 %1</translation>
    </message>
    <message>
        <source>UNZDLL.DLL not found!</source>
        <translation>找不到 UNZDLL.DLL！</translation>
    </message>
    <message>
        <source>Fatal Error in UnzDLL.DLL: abort exception</source>
        <translation>UnzDLL.DLL 中的致命错误：中止异常</translation>
    </message>
    <message>
        <source>Warning - Garbage at the end of the zipfile!</source>
        <translation>警告 - zip 文件末尾有多余数据！</translation>
    </message>
    <message>
        <source>Warning - Error in zip structure!</source>
        <translation>警告 - zip 结构错误！</translation>
    </message>
    <message>
        <source>Seek error reading Zip archive!</source>
        <translation>读取 Zip 压缩包时定位出错！</translation>
    </message>
    <message>
        <source>Error while reading a central header</source>
        <translation>读取中央文件头时出错</translation>
    </message>
    <message>
        <source>A central header signature is wrong</source>
        <translation>中央文件头签名错误</translation>
    </message>
    <message>
        <source>Error while reading a central file name</source>
        <translation>读取中央目录中的文件名时出错</translation>
    </message>
    <message>
        <source>Error while reading a file comment</source>
        <translation>读取文件注释时出错</translation>
    </message>
    <message>
        <source>Requested memory not available</source>
        <translation>请求的内存不可用</translation>
    </message>
    <message>
        <source>Cannot perform this operation when process is running</source>
        <translation>进程运行时无法执行此操作</translation>
    </message>
    <message>
        <source>zlib returned: ERRNO</source>
        <translation>zlib 返回：ERRNO</translation>
    </message>
    <message>
        <source>zlib returned: Stream error</source>
        <translation>zlib 返回：流错误</translation>
    </message>
    <message>
        <source>zlib returned: data error</source>
        <translation>zlib 返回：数据错误</translation>
    </message>
    <message>
        <source>zlib returned: memory error</source>
        <translation>zlib 返回：内存错误</translation>
    </message>
    <message>
        <source>zlib returned: buffer error</source>
        <translation>zlib 返回：缓冲区错误</translation>
    </message>
    <message>
        <source>zlib returned: Version error</source>
        <translation>zlib 返回：版本错误</translation>
    </message>
    <message>
        <source>ZLib error</source>
        <translation>ZLib 错误</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>无法创建文件 %1</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>Overwriting file failed</source>
        <translation>覆盖文件失败</translation>
    </message>
    <message>
        <source>Cannot read archive</source>
        <translation>无法读取压缩包</translation>
    </message>
    <message>
        <source>Cannot write to archive</source>
        <translation>无法写入压缩包</translation>
    </message>
    <message>
        <source>Invalid archive type</source>
        <translation>无效的压缩包类型</translation>
    </message>
    <message>
        <source>Compression error</source>
        <translation>压缩错误</translation>
    </message>
    <message>
        <source>Cannot create temporary file to save the file IDs</source>
        <translation>无法创建用于保存文件 ID 的临时文件</translation>
    </message>
    <message>
        <source>Unable to read archive file list</source>
        <translation>无法读取压缩包的文件列表</translation>
    </message>
    <message>
        <source>No archive is currently open</source>
        <translation>当前没有打开的压缩包</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>索引越界</translation>
    </message>
    <message>
        <source>Archive file not found</source>
        <translation>找不到压缩包文件</translation>
    </message>
    <message>
        <source>Unable to open file (%1)</source>
        <translation>无法打开文件 (%1)</translation>
    </message>
    <message>
        <source>The archive file appears to be corrupted</source>
        <translation>压缩包文件似乎已损坏</translation>
    </message>
    <message>
        <source>Unable to create destination path</source>
        <translation>无法创建目标路径</translation>
    </message>
    <message>
        <source>File (%1) is corrupt</source>
        <extracomment>%1 is the number of the file in the archive</extracomment>
        <translation>文件 (%1) 已损坏</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the bookmark file</extracomment>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>BookmarkMenu</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The bookmark %1 points to %2, page %3. Replace it?</source>
        <translation>书签 %1 指向 %2 的第 %3 页。要替换吗？</translation>
    </message>
    <message>
        <source>Bookmark references a file that no longer exists</source>
        <translation>书签引用的文件已不存在</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>褐色</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>橄榄绿</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>深绿</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>深青</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>深蓝</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>靛蓝</translation>
    </message>
    <message>
        <source>Gray-80%</source>
        <translation>灰色 80%</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>深红</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>深黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Blue-Gray</source>
        <translation>蓝灰</translation>
    </message>
    <message>
        <source>Gray-50%</source>
        <translation>灰色 50%</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>浅橙</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>酸橙色</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>海绿</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水绿</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>浅蓝</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫罗兰</translation>
    </message>
    <message>
        <source>Gray-40%</source>
        <translation>灰色 40%</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉红</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>鲜绿</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>青绿</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>天蓝</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>梅红</translation>
    </message>
    <message>
        <source>Gray-25%</source>
        <translation>灰色 25%</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>玫瑰红</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>茶色</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>浅黄</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>浅绿</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>浅青绿</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>淡蓝</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>淡紫</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Other Colors...</source>
        <translation>其他颜色...</translation>
    </message>
</context>
<context>
    <name>CoverDelegate</name>
    <message>
        <source>(missing) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file is gone; %1 is its name</extracomment>
        <translation>(缺失) %1</translation>
    </message>
    <message>
        <source>(unreadable) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file cannot be read; %1 is its name</extracomment>
        <translation>(无法读取) %1</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Darkness</source>
        <translation>暗度</translation>
    </message>
    <message>
        <source>&amp;Contrast</source>
        <translation>对比度(&amp;C)</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>&amp;Satuation</source>
        <extracomment>Colour saturation</extracomment>
        <translation>饱和度(&amp;S)</translation>
    </message>
    <message>
        <source>Red/Green/Blue</source>
        <translation>红/绿/蓝</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>着色</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>翻转(&amp;F)</translation>
    </message>
    <message>
        <source>Flip Down</source>
        <translation>上下翻转</translation>
    </message>
    <message>
        <source>Flip Right</source>
        <translation>左右翻转</translation>
    </message>
    <message>
        <source>&amp;Anti Alias</source>
        <translation>抗锯齿(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>反色(&amp;I)</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰度</translation>
    </message>
</context>
<context>
    <name>ExtractionClient</name>
    <message>
        <source>The extraction program could not be started: %1</source>
        <translation>无法启动解压程序：%1</translation>
    </message>
    <message>
        <source>The extraction program sent data after its end.</source>
        <translation>解压程序在结束后仍发送了数据。</translation>
    </message>
    <message>
        <source>The extraction program sent a malformed report (%1).</source>
        <translation>解压程序发送了格式错误的报告（%1）。</translation>
    </message>
    <message>
        <source>The extraction program ended in the middle of a report.</source>
        <translation>解压程序在报告中途结束。</translation>
    </message>
    <message>
        <source>The extraction program crashed.</source>
        <translation>解压程序崩溃了。</translation>
    </message>
    <message>
        <source>The extraction program ended without a result.</source>
        <translation>解压程序结束但没有结果。</translation>
    </message>
    <message>
        <source>The extraction program stopped responding.</source>
        <translation>解压程序停止响应。</translation>
    </message>
    <message>
        <source>The extraction was stopped.</source>
        <translation>解压已停止。</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>网站(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>No program is set up to show the help. It is in this file:
</source>
        <translation>没有设置用于显示帮助的程序。帮助位于此文件中：
</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>Press a key</source>
        <extracomment>The key field&apos;s placeholder: a key pressed in it is taken</extracomment>
        <translation>请按一个键</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>Follow the language of the desktop session</extracomment>
        <translation>系统</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>&amp;Library...</source>
        <translation>书库(&amp;L)...</translation>
    </message>
    <message>
        <source>Next in &amp;Series</source>
        <extracomment>Open menu: opens the book after the one shown in its series (ComicInfo.xml&apos;s Series and Number, else the next book of its folder)</extracomment>
        <translation>系列的下一本(&amp;S)</translation>
    </message>
</context>
<context>
    <name>LibraryIndex</name>
    <message>
        <source>The library index was damaged. It was moved to %1 and the library is rebuilt from its folders: scan them again.</source>
        <translation>书库索引已损坏。它已被移到 %1，书库将根据其文件夹重建：请重新扫描这些文件夹。</translation>
    </message>
    <message>
        <source>The library index %1 cannot be opened or created. The library is empty and nothing is kept.</source>
        <translation>无法打开或创建书库索引 %1。书库为空，且不会保存任何内容。</translation>
    </message>
    <message>
        <source>The library index %1 cannot be written. The library can be browsed, but nothing is added, scanned or marked.</source>
        <translation>无法写入书库索引 %1。可以浏览书库，但不会添加、扫描或标记任何内容。</translation>
    </message>
    <message>
        <source>The library index was written by a newer version; it is only read.</source>
        <translation>书库索引由更新的版本写入；只能读取。</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the details pane: %1 is what it tells (Series, Pages...), %2 its value</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>Details pane: the series the book belongs to</extracomment>
        <translation>系列</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Details pane: the book&apos;s number in its series</extracomment>
        <translation>编号</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Details pane: the volume of the series</extracomment>
        <translation>卷</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>编剧</translation>
    </message>
    <message>
        <source>Penciller</source>
        <extracomment>Details pane: who drew the pages in pencil</extracomment>
        <translation>画师</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年份</translation>
    </message>
    <message>
        <source>Manga</source>
        <extracomment>Details pane: whether the book is a manga (its value as the book gives it: Yes, No...)</extracomment>
        <translation>漫画</translation>
    </message>
    <message>
        <source>Pages</source>
        <extracomment>Details pane: how many pages the book has</extracomment>
        <translation>页数</translation>
    </message>
    <message>
        <source>Left at page</source>
        <translation>上次停在第几页</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>Details pane: read or unread</extracomment>
        <translation>状态</translation>
    </message>
    <message>
        <source>read</source>
        <translation>已读</translation>
    </message>
    <message>
        <source>unread</source>
        <translation>未读</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Details pane: the book&apos;s file is missing or unreadable</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Details pane: the kind of book (CBZ, PDF, FOLDER...)</extracomment>
        <translation>类型</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Vumo - Library</source>
        <translation>Vumo - 书库</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>添加文件夹...</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>标记为已读</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>标记为未读</translation>
    </message>
    <message>
        <source>Forget Missing Books</source>
        <translation>忘记缺失的书</translation>
    </message>
    <message>
        <source>By Folder</source>
        <extracomment>How the books are grouped</extracomment>
        <translation>按文件夹</translation>
    </message>
    <message>
        <source>By Series</source>
        <translation>按系列</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>How the books are sorted: by name, by their order in the series, by when they were last read, by when they were added to the library</extracomment>
        <translation>名称</translation>
    </message>
    <message>
        <source>Series Order</source>
        <translation>系列顺序</translation>
    </message>
    <message>
        <source>Last Read</source>
        <translation>最近阅读</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>添加时间</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The search field&apos;s placeholder</extracomment>
        <translation>搜索</translation>
    </message>
    <message>
        <source>%1 books</source>
        <translation>%1 本书</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>正在扫描...</translation>
    </message>
    <message>
        <source>Scanning: %1 of %2 books</source>
        <translation>正在扫描：第 %1 本，共 %2 本</translation>
    </message>
    <message>
        <source>The library index could not be written.</source>
        <translation>无法写入书库索引。</translation>
    </message>
</context>
<context>
    <name>NextBook</name>
    <message>
        <source>Last page. No next book in this folder.</source>
        <translation>最后一页。此文件夹中没有下一本书。</translation>
    </message>
    <message>
        <source>Last page. Next: %1</source>
        <translation>最后一页。下一本：%1</translation>
    </message>
    <message>
        <source>First page. No previous book in this folder.</source>
        <translation>第一页。此文件夹中没有上一本书。</translation>
    </message>
    <message>
        <source>First page. Previous: %1</source>
        <translation>第一页。上一本：%1</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>All Known Files</source>
        <translation>所有已知文件</translation>
    </message>
    <message>
        <source>Comic Book Zip</source>
        <translation>漫画 Zip</translation>
    </message>
    <message>
        <source>Comic Book Rar</source>
        <translation>漫画 Rar</translation>
    </message>
    <message>
        <source>Comic Book 7z</source>
        <translation>漫画 7z</translation>
    </message>
    <message>
        <source>Comic Book Vumo</source>
        <translation>漫画 Vumo</translation>
    </message>
    <message>
        <source>Comic Book CAB</source>
        <translation>漫画 CAB</translation>
    </message>
    <message>
        <source>WES Image Library</source>
        <translation>WES 图片库</translation>
    </message>
    <message>
        <source>qViewer Image Library</source>
        <translation>qViewer 图片库</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>PageDisplay</name>
    <message>
        <source>Unable To Load Page (%1)</source>
        <translation>无法加载页面（%1）</translation>
    </message>
</context>
<context>
    <name>PageJump</name>
    <message>
        <source>Page (1 to %1) or its name:</source>
        <translation>页码（1 到 %1）或页面名称：</translation>
    </message>
    <message>
        <source>This book has no page &quot;%1&quot;. Give a number from 1 to %2 or a page&apos;s name.</source>
        <translation>此书没有页面“%1”。请输入 1 到 %2 之间的数字或页面名称。</translation>
    </message>
</context>
<context>
    <name>ReadingMenu</name>
    <message>
        <source>Fit &amp;Page</source>
        <translation>适合页面(&amp;P)</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>适合宽度(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Smooth Pages</source>
        <translation>平滑页面(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>双页(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Right to Left</source>
        <translation>从右到左(&amp;R)</translation>
    </message>
    <message>
        <source>R&amp;esume Books</source>
        <translation>继续阅读(&amp;E)</translation>
    </message>
    <message>
        <source>Keep Book &amp;Folders</source>
        <translation>保留书籍文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>All &amp;Picture Kinds</source>
        <translation>所有图片类型(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Number Order</source>
        <translation>数字顺序(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Larger Scales</source>
        <translation>更大缩放比例(&amp;L)</translation>
    </message>
    <message>
        <source>Next &amp;Book at the End</source>
        <translation>结尾时打开下一本书(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Remember Window</source>
        <translation>记住窗口(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Dark Window</source>
        <translation>深色窗口(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Reading</source>
        <translation>阅读(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Click to Turn Pages</source>
        <translation>单击翻页(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Continuous Pages</source>
        <translation>连续页面(&amp;O)</translation>
    </message>
    <message>
        <source>Gap Between Pages</source>
        <translation>页面间距</translation>
    </message>
</context>
<context>
    <name>ReadingView</name>
    <message>
        <source>Page %1/%2</source>
        <translation>第 %1/%2 页</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>Scale: %1%</source>
        <translation>缩放：%1%</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>按键(&amp;K):</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>更改(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;.</source>
        <extracomment>%1 is a key, %2 the command that has it</extracomment>
        <translation>%1 已是“%2”的按键。</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;. Which command keeps it?</source>
        <extracomment>%1 is a key, %2 the command that has it; the buttons name the two commands</extracomment>
        <translation>%1 已是“%2”的按键。由哪个命令保留它？</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>&amp;Slideshow</source>
        <translation>幻灯片放映(&amp;S)</translation>
    </message>
    <message>
        <source>Slideshow &amp;Interval...</source>
        <translation>幻灯片间隔(&amp;I)...</translation>
    </message>
    <message>
        <source>Seconds between pages (%1 to %2):</source>
        <translation>页面间隔秒数（%1 到 %2）：</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later, without warranty.</source>
        <translation>自由软件，以 GNU GPL 第 3 版或更高版本发布，不提供任何担保。</translation>
    </message>
    <message>
        <source>Pictures and icons are our own artwork - Click here to visit</source>
        <translation>图片和图标是我们自己的作品 - 单击此处访问</translation>
    </message>
    <message>
        <source>ZIP, RAR and CAB reading uses libarchive (BSD) - Click here to visit</source>
        <translation>ZIP、RAR 和 CAB 读取使用 libarchive (BSD) - 单击此处访问</translation>
    </message>
    <message>
        <source>Windows and page display use Qt (LGPL-3) - Click here to visit</source>
        <translation>窗口和页面显示使用 Qt (LGPL-3) - 单击此处访问</translation>
    </message>
    <message>
        <source>7z uses 7-Zip (www.7-zip.org), under the LGPL - Click here to visit</source>
        <translation>7z 使用 7-Zip (www.7-zip.org)，遵循 LGPL - 单击此处访问</translation>
    </message>
    <message>
        <source>JPEG pages use libjpeg-turbo (IJG, BSD) - Click here to visit</source>
        <translation>JPEG 页面使用 libjpeg-turbo (IJG, BSD) - 单击此处访问</translation>
    </message>
    <message>
        <source>PNG pages use libpng, packed data zlib (zlib licence) - Click here</source>
        <translation>PNG 页面使用 libpng，压缩数据使用 zlib (zlib 许可证) - 单击此处</translation>
    </message>
    <message>
        <source>Other pictures use giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</source>
        <translation>其他图片使用 giflib (MIT)、libtiff、libwebp、libavif、libjxl (BSD)</translation>
    </message>
    <message>
        <source>PDF books use MuPDF (AGPL-3.0-or-later) - Click here to visit</source>
        <translation>PDF 书籍使用 MuPDF (AGPL-3.0-or-later) - 单击此处访问</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>版本 </translation>
    </message>
</context>
<context>
    <name>TfrmColor</name>
    <message>
        <source>Color Selection</source>
        <translation>颜色选择</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TfrmEffect</name>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TfrmRGB</name>
    <message>
        <source>Set Red/Green/Blue</source>
        <translation>设置红/绿/蓝</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TfrmReader</name>
    <message>
        <source> --- Untitled --- </source>
        <translation> --- 无标题 --- </translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>第一页(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>上一页(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一页(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>最后一页(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Go to Page...</source>
        <translation>转到页面(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>旋转(&amp;R)</translation>
    </message>
    <message>
        <source>Rotate L&amp;eft</source>
        <translation>向左旋转(&amp;E)</translation>
    </message>
    <message>
        <source>Rotate Half a &amp;Turn</source>
        <translation>旋转半圈(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Hide Controls</source>
        <translation>隐藏控件(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Opens a book from its file</extracomment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Directory</source>
        <extracomment>Opens a folder of pictures as a book</extracomment>
        <translation>文件夹(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Open a file to read</source>
        <translation>打开要阅读的文件</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close and exit Vumo Reader</source>
        <translation>关闭并退出 Vumo Reader</translation>
    </message>
    <message>
        <source>Go to first page</source>
        <translation>转到第一页</translation>
    </message>
    <message>
        <source>Go back a page</source>
        <translation>后退一页</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>转到下一页</translation>
    </message>
    <message>
        <source>Go to last page</source>
        <translation>转到最后一页</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Rotate current page 90deg</source>
        <translation>将当前页面旋转 90°</translation>
    </message>
    <message>
        <source>Set Effects</source>
        <translation>设置效果</translation>
    </message>
    <message>
        <source>View Thumbnails</source>
        <translation>查看缩略图</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>设置选项</translation>
    </message>
    <message>
        <source>Open bookmarks menu.</source>
        <translation>打开书签菜单。</translation>
    </message>
    <message>
        <source>View Help Menu</source>
        <translation>查看帮助菜单</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>Scale: 100%</source>
        <translation>缩放：100%</translation>
    </message>
    <message>
        <source>Change scale of pages</source>
        <translation>更改页面缩放比例</translation>
    </message>
    <message>
        <source>Progress of file open</source>
        <translation>文件打开进度</translation>
    </message>
    <message>
        <source>Page X/X</source>
        <translation>第 X/X 页</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>键盘快捷键(&amp;K)...</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Leave Fullscreen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>添加书签</translation>
    </message>
    <message>
        <source>Read On</source>
        <extracomment>Command (Space): scrolls on through the page, then turns to the next</extracomment>
        <translation>继续阅读</translation>
    </message>
    <message>
        <source>Read Back</source>
        <extracomment>Command (Shift+Space): scrolls back through the page, then turns to the previous</extracomment>
        <translation>往回阅读</translation>
    </message>
    <message>
        <source>Larger Scale</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Smaller Scale</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>帮助目录</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Command: closes the window</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The keys could not be saved.</source>
        <translation>无法保存按键。</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select Bookmarks To Delete</source>
        <translation>选择要删除的书签</translation>
    </message>
    <message>
        <source>Press CTRL to multi select items</source>
        <translation>按住 CTRL 可多选</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>%1 files deleted.</source>
        <translation>已删除 %1 个文件。</translation>
    </message>
</context>
<context>
    <name>TfrmZoom</name>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
</context>
<context>
    <name>ViewModes</name>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>滚动条</translation>
    </message>
</context>
<context>
    <name>ZoomControl</name>
    <message>
        <source>&amp;Zoom</source>
        <translation>缩放(&amp;Z)</translation>
    </message>
</context>
</TS>
