<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Backgrounds</name>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The viewing area&apos;s background pictures; &quot;None&quot; shows none</extracomment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Fire Water</source>
        <translation>Огонь и вода</translation>
    </message>
    <message>
        <source>Line Effect</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Синусоида</translation>
    </message>
    <message>
        <source>Waves and Stuff</source>
        <translation>Волны и прочее</translation>
    </message>
    <message>
        <source>Whirl</source>
        <translation>Вихрь</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Металл</translation>
    </message>
    <message>
        <source>Brushed Metal</source>
        <translation>Шлифованный металл</translation>
    </message>
    <message>
        <source>Plain &amp;Colour...</source>
        <translation>&amp;Сплошной цвет...</translation>
    </message>
    <message>
        <source>Plain Colour</source>
        <translation>Сплошной цвет</translation>
    </message>
</context>
<context>
    <name>BookOpenView</name>
    <message>
        <source> --- Loading --- </source>
        <translation> --- Загрузка --- </translation>
    </message>
    <message>
        <source> -- Loading -- </source>
        <translation> -- Загрузка -- </translation>
    </message>
    <message>
        <source> ---Creating Thumbs --- </source>
        <translation> ---Создание миниатюр --- </translation>
    </message>
    <message>
        <source> --- Creating Thumbs --- </source>
        <translation> --- Создание миниатюр --- </translation>
    </message>
</context>
<context>
    <name>BookReports</name>
    <message>
        <source>Input file does not exist</source>
        <translation>Входной файл не существует</translation>
    </message>
    <message>
        <source>Unable to open that file</source>
        <translation>Не удаётся открыть этот файл</translation>
    </message>
    <message>
        <source>Unknown Format for that file</source>
        <translation>Неизвестный формат этого файла</translation>
    </message>
    <message>
        <source>Unable to open that PDF file</source>
        <translation>Не удаётся открыть этот файл PDF</translation>
    </message>
    <message>
        <source>This PDF book is protected by a password.</source>
        <translation>Эта PDF-книга защищена паролем.</translation>
    </message>
    <message>
        <source>That is not the password of this PDF book.</source>
        <translation>Это не пароль этой PDF-книги.</translation>
    </message>
    <message>
        <source>The PDF book was not opened: it cannot be read without its password.</source>
        <translation>PDF-книга не открыта: её нельзя прочитать без пароля.</translation>
    </message>
    <message>
        <source>1 page of this PDF book could not be read.</source>
        <translation>Не удалось прочитать 1 страницу этой PDF-книги.</translation>
    </message>
    <message>
        <source>%1 pages of this PDF book could not be read.</source>
        <translation>Не удалось прочитать страниц этой PDF-книги: %1.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения потока</translation>
    </message>
    <message>
        <source>The book could not be written into %1: %2. What was written of it has been deleted.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (such as &quot;No space left on device&quot;)</extracomment>
        <translation>Не удалось записать книгу в %1: %2. Записанное удалено.</translation>
    </message>
    <message>
        <source>1 picture of this book is of a kind shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>1 изображение этой книги относится к виду, который показывается только с Параметры &gt; Чтение &gt; Все виды изображений.</translation>
    </message>
    <message>
        <source>%1 pictures of this book are of kinds shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>Изображений этой книги, показываемых только с Параметры &gt; Чтение &gt; Все виды изображений: %1.</translation>
    </message>
    <message>
        <source>1 page of this book has the same name as another and was not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>1 страница этой книги имеет то же имя, что и другая, и не была показана. Параметры &gt; Чтение &gt; Сохранять папки книги показывает все.</translation>
    </message>
    <message>
        <source>%1 pages of this book have the same names as others and were not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>Страниц этой книги с теми же именами, что и у других, не показано: %1. Параметры &gt; Чтение &gt; Сохранять папки книги показывает все.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to open this book: it needs %2, and %3 are free.</source>
        <translation>В %1 недостаточно свободного места, чтобы открыть эту книгу: нужно %2, свободно %3.</translation>
    </message>
    <message>
        <source>Unable to create a workspace folder in %1: %2</source>
        <translation>Не удаётся создать рабочую папку в %1: %2</translation>
    </message>
    <message>
        <source>This book unpacks to more than %1 MB. It was not opened.</source>
        <translation>Эта книга в распакованном виде занимает более %1 МБ. Она не открыта.</translation>
    </message>
    <message>
        <source>This book holds pages that are encrypted. They were left out.</source>
        <translation>В этой книге есть зашифрованные страницы. Они пропущены.</translation>
    </message>
    <message>
        <source>This book holds entries whose data cannot be found. They were left out.</source>
        <translation>В этой книге есть записи, данные которых не найдены. Они пропущены.</translation>
    </message>
    <message>
        <source>This archive is not a valid Zip archive</source>
        <translation>Этот архив не является допустимым архивом Zip</translation>
    </message>
    <message>
        <source>A part of this multi-part Zip archive is missing: %1</source>
        <translation>Отсутствует часть этого многотомного архива Zip: %1</translation>
    </message>
    <message>
        <source>Please insert disk %1 and click OK to continue.</source>
        <translation>Вставьте диск %1 и нажмите OK, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Cannot start %1.
%2</source>
        <extracomment>%1 is the 7-Zip program, %2 why it could not be started</extracomment>
        <translation>Не удаётся запустить %1.
%2</translation>
    </message>
    <message>
        <source>Extracting %1</source>
        <extracomment>Status line while a page is unpacked; %1 is its file name</extracomment>
        <translation>Распаковка %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>An internal error: a page number outside the book&apos;s pages</extracomment>
        <translation>Индекс списка вне допустимого диапазона (%1)</translation>
    </message>
    <message>
        <source>Term %1</source>
        <extracomment>The 7-Zip program ended with this exit code</extracomment>
        <translation>Завершено с кодом %1</translation>
    </message>
    <message>
        <source>UNZDLL.DLL not found!</source>
        <translation>UNZDLL.DLL не найдена!</translation>
    </message>
    <message>
        <source>Fatal Error in UnzDLL.DLL: abort exception</source>
        <translation>Критическая ошибка в UnzDLL.DLL: аварийное прерывание</translation>
    </message>
    <message>
        <source>Warning - Garbage at the end of the zipfile!</source>
        <translation>Предупреждение - Мусор в конце zip-файла!</translation>
    </message>
    <message>
        <source>Warning - Error in zip structure!</source>
        <translation>Предупреждение - Ошибка в структуре zip!</translation>
    </message>
    <message>
        <source>Seek error reading Zip archive!</source>
        <translation>Ошибка позиционирования при чтении архива Zip!</translation>
    </message>
    <message>
        <source>Error while reading a central header</source>
        <translation>Ошибка при чтении центрального заголовка</translation>
    </message>
    <message>
        <source>A central header signature is wrong</source>
        <translation>Неверная сигнатура центрального заголовка</translation>
    </message>
    <message>
        <source>Error while reading a central file name</source>
        <translation>Ошибка при чтении имени файла в центральном каталоге</translation>
    </message>
    <message>
        <source>Error while reading a file comment</source>
        <translation>Ошибка при чтении комментария к файлу</translation>
    </message>
    <message>
        <source>Requested memory not available</source>
        <translation>Запрошенная память недоступна</translation>
    </message>
    <message>
        <source>Cannot perform this operation when process is running</source>
        <translation>Невозможно выполнить эту операцию, пока процесс запущен</translation>
    </message>
    <message>
        <source>zlib returned: ERRNO</source>
        <translation>zlib вернула: ERRNO</translation>
    </message>
    <message>
        <source>zlib returned: Stream error</source>
        <translation>zlib вернула: ошибка потока</translation>
    </message>
    <message>
        <source>zlib returned: data error</source>
        <translation>zlib вернула: ошибка данных</translation>
    </message>
    <message>
        <source>zlib returned: memory error</source>
        <translation>zlib вернула: ошибка памяти</translation>
    </message>
    <message>
        <source>zlib returned: buffer error</source>
        <translation>zlib вернула: ошибка буфера</translation>
    </message>
    <message>
        <source>zlib returned: Version error</source>
        <translation>zlib вернула: ошибка версии</translation>
    </message>
    <message>
        <source>ZLib error</source>
        <translation>Ошибка ZLib</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>Overwriting file failed</source>
        <translation>Не удалось перезаписать файл</translation>
    </message>
    <message>
        <source>Cannot read archive</source>
        <translation>Не удаётся прочитать архив</translation>
    </message>
    <message>
        <source>Cannot write to archive</source>
        <translation>Не удаётся записать в архив</translation>
    </message>
    <message>
        <source>Invalid archive type</source>
        <translation>Недопустимый тип архива</translation>
    </message>
    <message>
        <source>Compression error</source>
        <translation>Ошибка сжатия</translation>
    </message>
    <message>
        <source>Cannot create temporary file to save the file IDs</source>
        <translation>Не удаётся создать временный файл для сохранения идентификаторов файлов</translation>
    </message>
    <message>
        <source>Unable to read archive file list</source>
        <translation>Не удаётся прочитать список файлов архива</translation>
    </message>
    <message>
        <source>No archive is currently open</source>
        <translation>Нет открытого архива</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Индекс вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Archive file not found</source>
        <translation>Файл архива не найден</translation>
    </message>
    <message>
        <source>Unable to open file (%1)</source>
        <translation>Не удаётся открыть файл (%1)</translation>
    </message>
    <message>
        <source>The archive file appears to be corrupted</source>
        <translation>Файл архива, по-видимому, повреждён</translation>
    </message>
    <message>
        <source>Unable to create destination path</source>
        <translation>Не удаётся создать путь назначения</translation>
    </message>
    <message>
        <source>File (%1) is corrupt</source>
        <extracomment>%1 is the number of the file in the archive</extracomment>
        <translation>Файл (%1) повреждён</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the bookmark file</extracomment>
        <translation>Не удаётся записать в %1</translation>
    </message>
</context>
<context>
    <name>BookmarkMenu</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The bookmark %1 points to %2, page %3. Replace it?</source>
        <translation>Закладка %1 указывает на %2, страница %3. Заменить её?</translation>
    </message>
    <message>
        <source>Bookmark references a file that no longer exists</source>
        <translation>Закладка ссылается на файл, которого больше нет</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Коричневый</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Тёмно-зелёный</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Тёмно-бирюзовый</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Индиго</translation>
    </message>
    <message>
        <source>Gray-80%</source>
        <translation>Серый 80%</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Тёмно-красный</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Тёмно-жёлтый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Blue-Gray</source>
        <translation>Сине-серый</translation>
    </message>
    <message>
        <source>Gray-50%</source>
        <translation>Серый 50%</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Светло-оранжевый</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Цвет морской волны</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Аквамарин</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Светло-синий</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Gray-40%</source>
        <translation>Серый 40%</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золотой</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Ярко-зелёный</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Небесно-голубой</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Сливовый</translation>
    </message>
    <message>
        <source>Gray-25%</source>
        <translation>Серый 25%</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Розы</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Светло-коричневый</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Светло-жёлтый</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Светло-зелёный</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>Светло-бирюзовый</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Бледно-голубой</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Лавандовый</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Other Colors...</source>
        <translation>Другие цвета...</translation>
    </message>
</context>
<context>
    <name>CoverDelegate</name>
    <message>
        <source>(missing) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file is gone; %1 is its name</extracomment>
        <translation>(отсутствует) %1</translation>
    </message>
    <message>
        <source>(unreadable) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file cannot be read; %1 is its name</extracomment>
        <translation>(не читается) %1</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Darkness</source>
        <translation>Затемнение</translation>
    </message>
    <message>
        <source>&amp;Contrast</source>
        <translation>&amp;Контраст</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>&amp;Satuation</source>
        <extracomment>Colour saturation</extracomment>
        <translation>&amp;Насыщенность</translation>
    </message>
    <message>
        <source>Red/Green/Blue</source>
        <translation>Красный/Зелёный/Синий</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Раскрасить</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>&amp;Отразить</translation>
    </message>
    <message>
        <source>Flip Down</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Flip Right</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>&amp;Anti Alias</source>
        <translation>&amp;Сглаживание</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Инвертировать</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
</context>
<context>
    <name>ExtractionClient</name>
    <message>
        <source>The extraction program could not be started: %1</source>
        <translation>Не удалось запустить программу распаковки: %1</translation>
    </message>
    <message>
        <source>The extraction program sent data after its end.</source>
        <translation>Программа распаковки прислала данные после своего завершения.</translation>
    </message>
    <message>
        <source>The extraction program sent a malformed report (%1).</source>
        <translation>Программа распаковки прислала искажённый отчёт (%1).</translation>
    </message>
    <message>
        <source>The extraction program ended in the middle of a report.</source>
        <translation>Программа распаковки завершилась посреди отчёта.</translation>
    </message>
    <message>
        <source>The extraction program crashed.</source>
        <translation>Программа распаковки аварийно завершилась.</translation>
    </message>
    <message>
        <source>The extraction program ended without a result.</source>
        <translation>Программа распаковки завершилась без результата.</translation>
    </message>
    <message>
        <source>The extraction program stopped responding.</source>
        <translation>Программа распаковки перестала отвечать.</translation>
    </message>
    <message>
        <source>The extraction was stopped.</source>
        <translation>Распаковка остановлена.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Веб-сайт</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>No program is set up to show the help. It is in this file:
</source>
        <translation>Не настроена программа для показа справки. Справка находится в этом файле:
</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>Press a key</source>
        <extracomment>The key field&apos;s placeholder: a key pressed in it is taken</extracomment>
        <translation>Нажмите клавишу</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>Follow the language of the desktop session</extracomment>
        <translation>Системный</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>&amp;Library...</source>
        <translation>&amp;Библиотека...</translation>
    </message>
    <message>
        <source>Next in &amp;Series</source>
        <extracomment>Open menu: opens the book after the one shown in its series (ComicInfo.xml&apos;s Series and Number, else the next book of its folder)</extracomment>
        <translation>&amp;Следующий в серии</translation>
    </message>
</context>
<context>
    <name>LibraryIndex</name>
    <message>
        <source>The library index was damaged. It was moved to %1 and the library is rebuilt from its folders: scan them again.</source>
        <translation>Индекс библиотеки был повреждён. Он перемещён в %1, и библиотека восстанавливается по её папкам: просканируйте их снова.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be opened or created. The library is empty and nothing is kept.</source>
        <translation>Индекс библиотеки %1 не удаётся ни открыть, ни создать. Библиотека пуста, и ничего не сохраняется.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be written. The library can be browsed, but nothing is added, scanned or marked.</source>
        <translation>Индекс библиотеки %1 не удаётся записать. Библиотеку можно просматривать, но ничего не добавляется, не сканируется и не отмечается.</translation>
    </message>
    <message>
        <source>The library index was written by a newer version; it is only read.</source>
        <translation>Индекс библиотеки записан более новой версией; он только читается.</translation>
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
        <translation>Серия</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Details pane: the book&apos;s number in its series</extracomment>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Details pane: the volume of the series</extracomment>
        <translation>Том</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Сценарист</translation>
    </message>
    <message>
        <source>Penciller</source>
        <extracomment>Details pane: who drew the pages in pencil</extracomment>
        <translation>Художник</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Manga</source>
        <extracomment>Details pane: whether the book is a manga (its value as the book gives it: Yes, No...)</extracomment>
        <translation>Манга</translation>
    </message>
    <message>
        <source>Pages</source>
        <extracomment>Details pane: how many pages the book has</extracomment>
        <translation>Страниц</translation>
    </message>
    <message>
        <source>Left at page</source>
        <translation>Остановились на странице</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>Details pane: read or unread</extracomment>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>read</source>
        <translation>прочитана</translation>
    </message>
    <message>
        <source>unread</source>
        <translation>не прочитана</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Details pane: the book&apos;s file is missing or unreadable</extracomment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Details pane: the kind of book (CBZ, PDF, FOLDER...)</extracomment>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Vumo - Library</source>
        <translation>Vumo - Библиотека</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Добавить папку...</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Пересканировать</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Отметить как прочитанные</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Отметить как непрочитанные</translation>
    </message>
    <message>
        <source>Forget Missing Books</source>
        <translation>Забыть отсутствующие книги</translation>
    </message>
    <message>
        <source>By Folder</source>
        <extracomment>How the books are grouped</extracomment>
        <translation>По папкам</translation>
    </message>
    <message>
        <source>By Series</source>
        <translation>По сериям</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>How the books are sorted: by name, by their order in the series, by when they were last read, by when they were added to the library</extracomment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Series Order</source>
        <translation>Порядок в серии</translation>
    </message>
    <message>
        <source>Last Read</source>
        <translation>Последнее чтение</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Дата добавления</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The search field&apos;s placeholder</extracomment>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>%1 books</source>
        <translation>Книг: %1</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Сканирование...</translation>
    </message>
    <message>
        <source>Scanning: %1 of %2 books</source>
        <translation>Сканирование: %1 из %2 книг</translation>
    </message>
    <message>
        <source>The library index could not be written.</source>
        <translation>Не удалось записать индекс библиотеки.</translation>
    </message>
</context>
<context>
    <name>NextBook</name>
    <message>
        <source>Last page. No next book in this folder.</source>
        <translation>Последняя страница. В этой папке нет следующей книги.</translation>
    </message>
    <message>
        <source>Last page. Next: %1</source>
        <translation>Последняя страница. Следующая: %1</translation>
    </message>
    <message>
        <source>First page. No previous book in this folder.</source>
        <translation>Первая страница. В этой папке нет предыдущей книги.</translation>
    </message>
    <message>
        <source>First page. Previous: %1</source>
        <translation>Первая страница. Предыдущая: %1</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>All Known Files</source>
        <translation>Все известные файлы</translation>
    </message>
    <message>
        <source>Comic Book Zip</source>
        <translation>Комикс Zip</translation>
    </message>
    <message>
        <source>Comic Book Rar</source>
        <translation>Комикс Rar</translation>
    </message>
    <message>
        <source>Comic Book 7z</source>
        <translation>Комикс 7z</translation>
    </message>
    <message>
        <source>Comic Book Vumo</source>
        <translation>Комикс Vumo</translation>
    </message>
    <message>
        <source>Comic Book CAB</source>
        <translation>Комикс CAB</translation>
    </message>
    <message>
        <source>WES Image Library</source>
        <translation>Библиотека изображений WES</translation>
    </message>
    <message>
        <source>qViewer Image Library</source>
        <translation>Библиотека изображений qViewer</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>PageDisplay</name>
    <message>
        <source>Unable To Load Page (%1)</source>
        <translation>Не удаётся загрузить страницу (%1)</translation>
    </message>
</context>
<context>
    <name>PageJump</name>
    <message>
        <source>Page (1 to %1) or its name:</source>
        <translation>Страница (от 1 до %1) или её имя:</translation>
    </message>
    <message>
        <source>This book has no page &quot;%1&quot;. Give a number from 1 to %2 or a page&apos;s name.</source>
        <translation>В этой книге нет страницы «%1». Укажите число от 1 до %2 или имя страницы.</translation>
    </message>
</context>
<context>
    <name>ReadingMenu</name>
    <message>
        <source>Fit &amp;Page</source>
        <translation>По &amp;странице</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>По &amp;ширине</translation>
    </message>
    <message>
        <source>&amp;Smooth Pages</source>
        <translation>С&amp;глаживание страниц</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Две страницы</translation>
    </message>
    <message>
        <source>&amp;Right to Left</source>
        <translation>Справа &amp;налево</translation>
    </message>
    <message>
        <source>R&amp;esume Books</source>
        <translation>&amp;Продолжать книги</translation>
    </message>
    <message>
        <source>Keep Book &amp;Folders</source>
        <translation>Сохранять папки &amp;книги</translation>
    </message>
    <message>
        <source>All &amp;Picture Kinds</source>
        <translation>&amp;Все виды изображений</translation>
    </message>
    <message>
        <source>&amp;Number Order</source>
        <translation>&amp;Числовой порядок</translation>
    </message>
    <message>
        <source>&amp;Larger Scales</source>
        <translation>Крупные &amp;масштабы</translation>
    </message>
    <message>
        <source>Next &amp;Book at the End</source>
        <translation>Следующая книга в к&amp;онце</translation>
    </message>
    <message>
        <source>&amp;Remember Window</source>
        <translation>&amp;Запоминать окно</translation>
    </message>
    <message>
        <source>&amp;Dark Window</source>
        <translation>&amp;Тёмное окно</translation>
    </message>
    <message>
        <source>&amp;Reading</source>
        <translation>&amp;Чтение</translation>
    </message>
    <message>
        <source>&amp;Click to Turn Pages</source>
        <translation>&amp;Листать щелчком</translation>
    </message>
    <message>
        <source>&amp;Continuous Pages</source>
        <translation>Н&amp;епрерывные страницы</translation>
    </message>
    <message>
        <source>Gap Between Pages</source>
        <translation>Промежуток между страницами</translation>
    </message>
</context>
<context>
    <name>ReadingView</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Стр. %1/%2</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>Scale: %1%</source>
        <translation>Вид: %1%</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Клавиша:</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;.</source>
        <extracomment>%1 is a key, %2 the command that has it</extracomment>
        <translation>%1 уже назначена команде «%2».</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;. Which command keeps it?</source>
        <extracomment>%1 is a key, %2 the command that has it; the buttons name the two commands</extracomment>
        <translation>%1 уже назначена команде «%2». Какая команда её сохранит?</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>&amp;Slideshow</source>
        <translation>&amp;Слайд-шоу</translation>
    </message>
    <message>
        <source>Slideshow &amp;Interval...</source>
        <translation>&amp;Интервал слайд-шоу...</translation>
    </message>
    <message>
        <source>Seconds between pages (%1 to %2):</source>
        <translation>Секунд между страницами (от %1 до %2):</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later, without warranty.</source>
        <translation>Свободная программа под лицензией GNU GPL версии 3 или более поздней, без гарантий.</translation>
    </message>
    <message>
        <source>Pictures and icons are our own artwork - Click here to visit</source>
        <translation>Картинки и значки: наша работа - Нажмите, чтобы перейти</translation>
    </message>
    <message>
        <source>ZIP, RAR and CAB reading uses libarchive (BSD) - Click here to visit</source>
        <translation>ZIP, RAR и CAB: libarchive (BSD) - Нажмите, чтобы перейти</translation>
    </message>
    <message>
        <source>Windows and page display use Qt (LGPL-3) - Click here to visit</source>
        <translation>Окна и страницы: Qt (LGPL-3) - Нажмите, чтобы перейти</translation>
    </message>
    <message>
        <source>7z uses 7-Zip (www.7-zip.org), under the LGPL - Click here to visit</source>
        <translation>7z: 7-Zip (www.7-zip.org), LGPL - Нажмите, чтобы перейти</translation>
    </message>
    <message>
        <source>JPEG pages use libjpeg-turbo (IJG, BSD) - Click here to visit</source>
        <translation>Страницы JPEG: libjpeg-turbo (IJG, BSD) - Нажмите</translation>
    </message>
    <message>
        <source>PNG pages use libpng, packed data zlib (zlib licence) - Click here</source>
        <translation>Страницы PNG: libpng, сжатие: zlib (лицензия zlib) - Нажмите</translation>
    </message>
    <message>
        <source>Other pictures use giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</source>
        <translation>Прочие картинки: giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</translation>
    </message>
    <message>
        <source>PDF books use MuPDF (AGPL-3.0-or-later) - Click here to visit</source>
        <translation>PDF-книги: MuPDF (AGPL-3.0-or-later) - Нажмите, чтобы перейти</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Версия </translation>
    </message>
</context>
<context>
    <name>TfrmColor</name>
    <message>
        <source>Color Selection</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Выберите цвет</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TfrmEffect</name>
    <message>
        <source>Effect</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>TfrmRGB</name>
    <message>
        <source>Set Red/Green/Blue</source>
        <translation>Настроить красный/зелёный/синий</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TfrmReader</name>
    <message>
        <source> --- Untitled --- </source>
        <translation> --- Без названия --- </translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Первая</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>П&amp;оследняя</translation>
    </message>
    <message>
        <source>&amp;Go to Page...</source>
        <translation>Перейти к &amp;странице...</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>Пов&amp;ернуть</translation>
    </message>
    <message>
        <source>Rotate L&amp;eft</source>
        <translation>Повернуть в&amp;лево</translation>
    </message>
    <message>
        <source>Rotate Half a &amp;Turn</source>
        <translation>Повернуть на полоборо&amp;та</translation>
    </message>
    <message>
        <source>&amp;Hide Controls</source>
        <translation>С&amp;крыть элементы управления</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Opens a book from its file</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Directory</source>
        <extracomment>Opens a folder of pictures as a book</extracomment>
        <translation>&amp;Папка</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open a file to read</source>
        <translation>Открыть файл для чтения</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close and exit Vumo Reader</source>
        <translation>Закрыть и выйти из Vumo Reader</translation>
    </message>
    <message>
        <source>Go to first page</source>
        <translation>Перейти к первой странице</translation>
    </message>
    <message>
        <source>Go back a page</source>
        <translation>Назад на одну страницу</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Перейти к следующей странице</translation>
    </message>
    <message>
        <source>Go to last page</source>
        <translation>Перейти к последней странице</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Rotate current page 90deg</source>
        <translation>Повернуть текущую страницу на 90°</translation>
    </message>
    <message>
        <source>Set Effects</source>
        <translation>Настроить эффекты</translation>
    </message>
    <message>
        <source>View Thumbnails</source>
        <translation>Показать миниатюры</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>Настроить параметры</translation>
    </message>
    <message>
        <source>Open bookmarks menu.</source>
        <translation>Открыть меню закладок.</translation>
    </message>
    <message>
        <source>View Help Menu</source>
        <translation>Показать меню справки</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>Scale: 100%</source>
        <translation>Вид: 100%</translation>
    </message>
    <message>
        <source>Change scale of pages</source>
        <translation>Изменить масштаб страниц</translation>
    </message>
    <message>
        <source>Progress of file open</source>
        <translation>Ход открытия файла</translation>
    </message>
    <message>
        <source>Page X/X</source>
        <translation>Страница X/X</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Сочетания &amp;клавиш...</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Добавить закладку</translation>
    </message>
    <message>
        <source>Read On</source>
        <extracomment>Command (Space): scrolls on through the page, then turns to the next</extracomment>
        <translation>Читать дальше</translation>
    </message>
    <message>
        <source>Read Back</source>
        <extracomment>Command (Shift+Space): scrolls back through the page, then turns to the previous</extracomment>
        <translation>Читать назад</translation>
    </message>
    <message>
        <source>Larger Scale</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Smaller Scale</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Содержание справки</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Command: closes the window</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The keys could not be saved.</source>
        <translation>Не удалось сохранить клавиши.</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select Bookmarks To Delete</source>
        <translation>Выберите закладки для удаления</translation>
    </message>
    <message>
        <source>Press CTRL to multi select items</source>
        <translation>Удерживайте CTRL, чтобы выбрать несколько элементов</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>%1 files deleted.</source>
        <translation>Удалено файлов: %1.</translation>
    </message>
</context>
<context>
    <name>TfrmZoom</name>
    <message>
        <source>Zoom</source>
        <translation>Увеличение</translation>
    </message>
</context>
<context>
    <name>ViewModes</name>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>Полосы прокрутки</translation>
    </message>
</context>
<context>
    <name>ZoomControl</name>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Увеличение</translation>
    </message>
</context>
</TS>
