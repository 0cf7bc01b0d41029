<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Backgrounds</name>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The viewing area&apos;s background pictures; &quot;None&quot; shows none</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ogień</translation>
    </message>
    <message>
        <source>Fire Water</source>
        <translation>Ogień i woda</translation>
    </message>
    <message>
        <source>Line Effect</source>
        <translation>Efekt linii</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinusoida</translation>
    </message>
    <message>
        <source>Waves and Stuff</source>
        <translation>Fale i inne</translation>
    </message>
    <message>
        <source>Whirl</source>
        <translation>Wir</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Brushed Metal</source>
        <translation>Szczotkowany metal</translation>
    </message>
    <message>
        <source>Plain &amp;Colour...</source>
        <translation>&amp;Jednolity kolor...</translation>
    </message>
    <message>
        <source>Plain Colour</source>
        <translation>Jednolity kolor</translation>
    </message>
</context>
<context>
    <name>BookOpenView</name>
    <message>
        <source> --- Loading --- </source>
        <translation> --- Wczytywanie --- </translation>
    </message>
    <message>
        <source> -- Loading -- </source>
        <translation> -- Wczytywanie -- </translation>
    </message>
    <message>
        <source> ---Creating Thumbs --- </source>
        <translation> ---Tworzenie miniatur --- </translation>
    </message>
    <message>
        <source> --- Creating Thumbs --- </source>
        <translation> --- Tworzenie miniatur --- </translation>
    </message>
</context>
<context>
    <name>BookReports</name>
    <message>
        <source>Input file does not exist</source>
        <translation>Plik wejściowy nie istnieje</translation>
    </message>
    <message>
        <source>Unable to open that file</source>
        <translation>Nie można otworzyć tego pliku</translation>
    </message>
    <message>
        <source>Unknown Format for that file</source>
        <translation>Nieznany format tego pliku</translation>
    </message>
    <message>
        <source>Unable to open that PDF file</source>
        <translation>Nie można otworzyć tego pliku PDF</translation>
    </message>
    <message>
        <source>This PDF book is protected by a password.</source>
        <translation>Ta książka PDF jest chroniona hasłem.</translation>
    </message>
    <message>
        <source>That is not the password of this PDF book.</source>
        <translation>To nie jest hasło tej książki PDF.</translation>
    </message>
    <message>
        <source>The PDF book was not opened: it cannot be read without its password.</source>
        <translation>Książka PDF nie została otwarta: nie można jej czytać bez hasła.</translation>
    </message>
    <message>
        <source>1 page of this PDF book could not be read.</source>
        <translation>Nie udało się odczytać 1 strony tej książki PDF.</translation>
    </message>
    <message>
        <source>%1 pages of this PDF book could not be read.</source>
        <translation>Nie udało się odczytać stron tej książki PDF: %1.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Błąd odczytu strumienia</translation>
    </message>
    <message>
        <source>The book could not be written into %1: %2. What was written of it has been deleted.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (such as &quot;No space left on device&quot;)</extracomment>
        <translation>Nie udało się zapisać książki w %1: %2. To, co z niej zapisano, zostało usunięte.</translation>
    </message>
    <message>
        <source>1 picture of this book is of a kind shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>1 obraz tej książki jest rodzaju pokazywanego tylko z opcją Opcje &gt; Czytanie &gt; Wszystkie rodzaje obrazów.</translation>
    </message>
    <message>
        <source>%1 pictures of this book are of kinds shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>Obrazy tej książki pokazywane tylko z opcją Opcje &gt; Czytanie &gt; Wszystkie rodzaje obrazów: %1.</translation>
    </message>
    <message>
        <source>1 page of this book has the same name as another and was not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>1 strona tej książki ma taką samą nazwę jak inna i nie została pokazana. Opcje &gt; Czytanie &gt; Zachowaj foldery książki pokazuje wszystkie.</translation>
    </message>
    <message>
        <source>%1 pages of this book have the same names as others and were not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>Strony tej książki o takich samych nazwach jak inne, które nie zostały pokazane: %1. Opcje &gt; Czytanie &gt; Zachowaj foldery książki pokazuje wszystkie.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to open this book: it needs %2, and %3 are free.</source>
        <translation>W %1 nie ma dość wolnego miejsca, by otworzyć tę książkę: potrzebuje %2, a wolne jest %3.</translation>
    </message>
    <message>
        <source>Unable to create a workspace folder in %1: %2</source>
        <translation>Nie można utworzyć folderu roboczego w %1: %2</translation>
    </message>
    <message>
        <source>This book unpacks to more than %1 MB. It was not opened.</source>
        <translation>Ta książka po rozpakowaniu zajmuje więcej niż %1 MB. Nie została otwarta.</translation>
    </message>
    <message>
        <source>This book holds pages that are encrypted. They were left out.</source>
        <translation>Ta książka zawiera zaszyfrowane strony. Zostały pominięte.</translation>
    </message>
    <message>
        <source>This book holds entries whose data cannot be found. They were left out.</source>
        <translation>Ta książka zawiera wpisy, których danych nie można znaleźć. Zostały pominięte.</translation>
    </message>
    <message>
        <source>This archive is not a valid Zip archive</source>
        <translation>To archiwum nie jest prawidłowym archiwum Zip</translation>
    </message>
    <message>
        <source>A part of this multi-part Zip archive is missing: %1</source>
        <translation>Brakuje części tego wieloczęściowego archiwum Zip: %1</translation>
    </message>
    <message>
        <source>Please insert disk %1 and click OK to continue.</source>
        <translation>Włóż dysk %1 i kliknij OK, aby kontynuować.</translation>
    </message>
    <message>
        <source>Cannot start %1.
%2</source>
        <extracomment>%1 is the 7-Zip program, %2 why it could not be started</extracomment>
        <translation>Nie można uruchomić %1.
%2</translation>
    </message>
    <message>
        <source>Extracting %1</source>
        <extracomment>Status line while a page is unpacked; %1 is its file name</extracomment>
        <translation>Rozpakowywanie %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>An internal error: a page number outside the book&apos;s pages</extracomment>
        <translation>Indeks listy poza zakresem (%1)</translation>
    </message>
    <message>
        <source>Term %1</source>
        <extracomment>The 7-Zip program ended with this exit code</extracomment>
        <translation>Zakończono z kodem %1</translation>
    </message>
    <message>
        <source>UNZDLL.DLL not found!</source>
        <translation>Nie znaleziono UNZDLL.DLL!</translation>
    </message>
    <message>
        <source>Fatal Error in UnzDLL.DLL: abort exception</source>
        <translation>Błąd krytyczny w UnzDLL.DLL: wyjątek przerwania</translation>
    </message>
    <message>
        <source>Warning - Garbage at the end of the zipfile!</source>
        <translation>Ostrzeżenie - Śmieci na końcu pliku zip!</translation>
    </message>
    <message>
        <source>Warning - Error in zip structure!</source>
        <translation>Ostrzeżenie - Błąd w strukturze zip!</translation>
    </message>
    <message>
        <source>Seek error reading Zip archive!</source>
        <translation>Błąd pozycjonowania podczas odczytu archiwum Zip!</translation>
    </message>
    <message>
        <source>Error while reading a central header</source>
        <translation>Błąd podczas odczytu nagłówka centralnego</translation>
    </message>
    <message>
        <source>A central header signature is wrong</source>
        <translation>Sygnatura nagłówka centralnego jest błędna</translation>
    </message>
    <message>
        <source>Error while reading a central file name</source>
        <translation>Błąd podczas odczytu nazwy pliku w katalogu centralnym</translation>
    </message>
    <message>
        <source>Error while reading a file comment</source>
        <translation>Błąd podczas odczytu komentarza pliku</translation>
    </message>
    <message>
        <source>Requested memory not available</source>
        <translation>Żądana pamięć jest niedostępna</translation>
    </message>
    <message>
        <source>Cannot perform this operation when process is running</source>
        <translation>Nie można wykonać tej operacji, gdy proces jest uruchomiony</translation>
    </message>
    <message>
        <source>zlib returned: ERRNO</source>
        <translation>zlib zwrócił: ERRNO</translation>
    </message>
    <message>
        <source>zlib returned: Stream error</source>
        <translation>zlib zwrócił: błąd strumienia</translation>
    </message>
    <message>
        <source>zlib returned: data error</source>
        <translation>zlib zwrócił: błąd danych</translation>
    </message>
    <message>
        <source>zlib returned: memory error</source>
        <translation>zlib zwrócił: błąd pamięci</translation>
    </message>
    <message>
        <source>zlib returned: buffer error</source>
        <translation>zlib zwrócił: błąd bufora</translation>
    </message>
    <message>
        <source>zlib returned: Version error</source>
        <translation>zlib zwrócił: błąd wersji</translation>
    </message>
    <message>
        <source>ZLib error</source>
        <translation>Błąd ZLib</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Overwriting file failed</source>
        <translation>Nie udało się nadpisać pliku</translation>
    </message>
    <message>
        <source>Cannot read archive</source>
        <translation>Nie można odczytać archiwum</translation>
    </message>
    <message>
        <source>Cannot write to archive</source>
        <translation>Nie można zapisać do archiwum</translation>
    </message>
    <message>
        <source>Invalid archive type</source>
        <translation>Nieprawidłowy typ archiwum</translation>
    </message>
    <message>
        <source>Compression error</source>
        <translation>Błąd kompresji</translation>
    </message>
    <message>
        <source>Cannot create temporary file to save the file IDs</source>
        <translation>Nie można utworzyć pliku tymczasowego do zapisania identyfikatorów plików</translation>
    </message>
    <message>
        <source>Unable to read archive file list</source>
        <translation>Nie można odczytać listy plików archiwum</translation>
    </message>
    <message>
        <source>No archive is currently open</source>
        <translation>Żadne archiwum nie jest otwarte</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Indeks poza zakresem</translation>
    </message>
    <message>
        <source>Archive file not found</source>
        <translation>Nie znaleziono pliku archiwum</translation>
    </message>
    <message>
        <source>Unable to open file (%1)</source>
        <translation>Nie można otworzyć pliku (%1)</translation>
    </message>
    <message>
        <source>The archive file appears to be corrupted</source>
        <translation>Plik archiwum wydaje się uszkodzony</translation>
    </message>
    <message>
        <source>Unable to create destination path</source>
        <translation>Nie można utworzyć ścieżki docelowej</translation>
    </message>
    <message>
        <source>File (%1) is corrupt</source>
        <extracomment>%1 is the number of the file in the archive</extracomment>
        <translation>Plik (%1) jest uszkodzony</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the bookmark file</extracomment>
        <translation>Nie można zapisać do %1</translation>
    </message>
</context>
<context>
    <name>BookmarkMenu</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>The bookmark %1 points to %2, page %3. Replace it?</source>
        <translation>Zakładka %1 wskazuje na %2, stronę %3. Zastąpić ją?</translation>
    </message>
    <message>
        <source>Bookmark references a file that no longer exists</source>
        <translation>Zakładka odnosi się do pliku, który już nie istnieje</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brązowy</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Ciemnozielony</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Ciemnomorski</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Ciemnoniebieski</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indygo</translation>
    </message>
    <message>
        <source>Gray-80%</source>
        <translation>Szary 80%</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Ciemnoczerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Ciemnożółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Blue-Gray</source>
        <translation>Niebieskoszary</translation>
    </message>
    <message>
        <source>Gray-50%</source>
        <translation>Szary 50%</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Jasnopomarańczowy</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Zieleń morska</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Akwamaryna</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Jasnoniebieski</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Gray-40%</source>
        <translation>Szary 40%</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoty</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Jaskrawozielony</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkusowy</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Śliwkowy</translation>
    </message>
    <message>
        <source>Gray-25%</source>
        <translation>Szary 25%</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Różany</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Jasnobrązowy</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Jasnożółty</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Jasnozielony</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>Jasnoturkusowy</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Bladoniebieski</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lawendowy</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Other Colors...</source>
        <translation>Inne kolory...</translation>
    </message>
</context>
<context>
    <name>CoverDelegate</name>
    <message>
        <source>(missing) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file is gone; %1 is its name</extracomment>
        <translation>(brak) %1</translation>
    </message>
    <message>
        <source>(unreadable) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file cannot be read; %1 is its name</extracomment>
        <translation>(nieczytelna) %1</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Darkness</source>
        <translation>Ciemność</translation>
    </message>
    <message>
        <source>&amp;Contrast</source>
        <translation>&amp;Kontrast</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>&amp;Satuation</source>
        <extracomment>Colour saturation</extracomment>
        <translation>&amp;Nasycenie</translation>
    </message>
    <message>
        <source>Red/Green/Blue</source>
        <translation>Czerwony/Zielony/Niebieski</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Koloryzuj</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>&amp;Odbij</translation>
    </message>
    <message>
        <source>Flip Down</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>Flip Right</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>&amp;Anti Alias</source>
        <translation>&amp;Wygładzanie</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>O&amp;dwróć</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Skala szarości</translation>
    </message>
</context>
<context>
    <name>ExtractionClient</name>
    <message>
        <source>The extraction program could not be started: %1</source>
        <translation>Nie udało się uruchomić programu rozpakowującego: %1</translation>
    </message>
    <message>
        <source>The extraction program sent data after its end.</source>
        <translation>Program rozpakowujący wysłał dane po swoim zakończeniu.</translation>
    </message>
    <message>
        <source>The extraction program sent a malformed report (%1).</source>
        <translation>Program rozpakowujący wysłał błędny raport (%1).</translation>
    </message>
    <message>
        <source>The extraction program ended in the middle of a report.</source>
        <translation>Program rozpakowujący zakończył się w trakcie raportu.</translation>
    </message>
    <message>
        <source>The extraction program crashed.</source>
        <translation>Program rozpakowujący uległ awarii.</translation>
    </message>
    <message>
        <source>The extraction program ended without a result.</source>
        <translation>Program rozpakowujący zakończył się bez wyniku.</translation>
    </message>
    <message>
        <source>The extraction program stopped responding.</source>
        <translation>Program rozpakowujący przestał odpowiadać.</translation>
    </message>
    <message>
        <source>The extraction was stopped.</source>
        <translation>Rozpakowywanie zostało zatrzymane.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Witryna</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>No program is set up to show the help. It is in this file:
</source>
        <translation>Żaden program nie jest ustawiony do wyświetlania pomocy. Znajduje się ona w tym pliku:
</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>Press a key</source>
        <extracomment>The key field&apos;s placeholder: a key pressed in it is taken</extracomment>
        <translation>Naciśnij klawisz</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>Follow the language of the desktop session</extracomment>
        <translation>Systemowy</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>&amp;Library...</source>
        <translation>&amp;Biblioteka...</translation>
    </message>
    <message>
        <source>Next in &amp;Series</source>
        <extracomment>Open menu: opens the book after the one shown in its series (ComicInfo.xml&apos;s Series and Number, else the next book of its folder)</extracomment>
        <translation>&amp;Następny z serii</translation>
    </message>
</context>
<context>
    <name>LibraryIndex</name>
    <message>
        <source>The library index was damaged. It was moved to %1 and the library is rebuilt from its folders: scan them again.</source>
        <translation>Indeks biblioteki był uszkodzony. Przeniesiono go do %1, a biblioteka jest odbudowywana z jej folderów: przeszukaj je ponownie.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be opened or created. The library is empty and nothing is kept.</source>
        <translation>Nie można otworzyć ani utworzyć indeksu biblioteki %1. Biblioteka jest pusta i nic nie jest zachowywane.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be written. The library can be browsed, but nothing is added, scanned or marked.</source>
        <translation>Nie można zapisać indeksu biblioteki %1. Bibliotekę można przeglądać, ale nic nie jest dodawane, przeszukiwane ani oznaczane.</translation>
    </message>
    <message>
        <source>The library index was written by a newer version; it is only read.</source>
        <translation>Indeks biblioteki został zapisany przez nowszą wersję; jest tylko odczytywany.</translation>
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
        <translation>Seria</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Details pane: the book&apos;s number in its series</extracomment>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Details pane: the volume of the series</extracomment>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Scenarzysta</translation>
    </message>
    <message>
        <source>Penciller</source>
        <extracomment>Details pane: who drew the pages in pencil</extracomment>
        <translation>Rysownik</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Manga</source>
        <extracomment>Details pane: whether the book is a manga (its value as the book gives it: Yes, No...)</extracomment>
        <translation>Manga</translation>
    </message>
    <message>
        <source>Pages</source>
        <extracomment>Details pane: how many pages the book has</extracomment>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Left at page</source>
        <translation>Przerwano na stronie</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>Details pane: read or unread</extracomment>
        <translation>Stan</translation>
    </message>
    <message>
        <source>read</source>
        <translation>przeczytana</translation>
    </message>
    <message>
        <source>unread</source>
        <translation>nieprzeczytana</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Details pane: the book&apos;s file is missing or unreadable</extracomment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nieczytelny</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Details pane: the kind of book (CBZ, PDF, FOLDER...)</extracomment>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Vumo - Library</source>
        <translation>Vumo - Biblioteka</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Dodaj folder...</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Przeszukaj ponownie</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Oznacz jako przeczytane</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Oznacz jako nieprzeczytane</translation>
    </message>
    <message>
        <source>Forget Missing Books</source>
        <translation>Zapomnij brakujące książki</translation>
    </message>
    <message>
        <source>By Folder</source>
        <extracomment>How the books are grouped</extracomment>
        <translation>Według folderu</translation>
    </message>
    <message>
        <source>By Series</source>
        <translation>Według serii</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>How the books are sorted: by name, by their order in the series, by when they were last read, by when they were added to the library</extracomment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Series Order</source>
        <translation>Kolejność w serii</translation>
    </message>
    <message>
        <source>Last Read</source>
        <translation>Ostatnio czytane</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Data dodania</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The search field&apos;s placeholder</extracomment>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>%1 books</source>
        <translation>Książki: %1</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Przeszukiwanie...</translation>
    </message>
    <message>
        <source>Scanning: %1 of %2 books</source>
        <translation>Przeszukiwanie: %1 z %2 książek</translation>
    </message>
    <message>
        <source>The library index could not be written.</source>
        <translation>Nie można zapisać indeksu biblioteki.</translation>
    </message>
</context>
<context>
    <name>NextBook</name>
    <message>
        <source>Last page. No next book in this folder.</source>
        <translation>Ostatnia strona. Brak następnej książki w tym folderze.</translation>
    </message>
    <message>
        <source>Last page. Next: %1</source>
        <translation>Ostatnia strona. Następna: %1</translation>
    </message>
    <message>
        <source>First page. No previous book in this folder.</source>
        <translation>Pierwsza strona. Brak poprzedniej książki w tym folderze.</translation>
    </message>
    <message>
        <source>First page. Previous: %1</source>
        <translation>Pierwsza strona. Poprzednia: %1</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>All Known Files</source>
        <translation>Wszystkie znane pliki</translation>
    </message>
    <message>
        <source>Comic Book Zip</source>
        <translation>Komiks Zip</translation>
    </message>
    <message>
        <source>Comic Book Rar</source>
        <translation>Komiks Rar</translation>
    </message>
    <message>
        <source>Comic Book 7z</source>
        <translation>Komiks 7z</translation>
    </message>
    <message>
        <source>Comic Book Vumo</source>
        <translation>Komiks Vumo</translation>
    </message>
    <message>
        <source>Comic Book CAB</source>
        <translation>Komiks CAB</translation>
    </message>
    <message>
        <source>WES Image Library</source>
        <translation>Biblioteka obrazów WES</translation>
    </message>
    <message>
        <source>qViewer Image Library</source>
        <translation>Biblioteka obrazów qViewer</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>PageDisplay</name>
    <message>
        <source>Unable To Load Page (%1)</source>
        <translation>Nie można wczytać strony (%1)</translation>
    </message>
</context>
<context>
    <name>PageJump</name>
    <message>
        <source>Page (1 to %1) or its name:</source>
        <translation>Strona (od 1 do %1) lub jej nazwa:</translation>
    </message>
    <message>
        <source>This book has no page &quot;%1&quot;. Give a number from 1 to %2 or a page&apos;s name.</source>
        <translation>Ta książka nie ma strony „%1”. Podaj liczbę od 1 do %2 lub nazwę strony.</translation>
    </message>
</context>
<context>
    <name>ReadingMenu</name>
    <message>
        <source>Fit &amp;Page</source>
        <translation>Dopasuj do &amp;strony</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Dopasuj do sz&amp;erokości</translation>
    </message>
    <message>
        <source>&amp;Smooth Pages</source>
        <translation>&amp;Gładkie strony</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Dwie strony</translation>
    </message>
    <message>
        <source>&amp;Right to Left</source>
        <translation>Od &amp;prawej do lewej</translation>
    </message>
    <message>
        <source>R&amp;esume Books</source>
        <translation>&amp;Wznawiaj książki</translation>
    </message>
    <message>
        <source>Keep Book &amp;Folders</source>
        <translation>Zachowaj &amp;foldery książki</translation>
    </message>
    <message>
        <source>All &amp;Picture Kinds</source>
        <translation>Wszystkie &amp;rodzaje obrazów</translation>
    </message>
    <message>
        <source>&amp;Number Order</source>
        <translation>Kolejność &amp;numeryczna</translation>
    </message>
    <message>
        <source>&amp;Larger Scales</source>
        <translation>Większe s&amp;kale</translation>
    </message>
    <message>
        <source>Next &amp;Book at the End</source>
        <translation>Następna książka na k&amp;ońcu</translation>
    </message>
    <message>
        <source>&amp;Remember Window</source>
        <translation>&amp;Zapamiętaj okno</translation>
    </message>
    <message>
        <source>&amp;Dark Window</source>
        <translation>C&amp;iemne okno</translation>
    </message>
    <message>
        <source>&amp;Reading</source>
        <translation>&amp;Czytanie</translation>
    </message>
    <message>
        <source>&amp;Click to Turn Pages</source>
        <translation>Przewracaj s&amp;trony kliknięciem</translation>
    </message>
    <message>
        <source>&amp;Continuous Pages</source>
        <translation>&amp;Ciągłe strony</translation>
    </message>
    <message>
        <source>Gap Between Pages</source>
        <translation>Odstęp między stronami</translation>
    </message>
</context>
<context>
    <name>ReadingView</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Str. %1/%2</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Scale: %1%</source>
        <translation>Skala %1%</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Klawisz:</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Zmień</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;.</source>
        <extracomment>%1 is a key, %2 the command that has it</extracomment>
        <translation>%1 jest już klawiszem polecenia „%2”.</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;. Which command keeps it?</source>
        <extracomment>%1 is a key, %2 the command that has it; the buttons name the two commands</extracomment>
        <translation>%1 jest już klawiszem polecenia „%2”. Które polecenie ma go zachować?</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>&amp;Slideshow</source>
        <translation>&amp;Pokaz slajdów</translation>
    </message>
    <message>
        <source>Slideshow &amp;Interval...</source>
        <translation>&amp;Interwał pokazu slajdów...</translation>
    </message>
    <message>
        <source>Seconds between pages (%1 to %2):</source>
        <translation>Sekundy między stronami (od %1 do %2):</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later, without warranty.</source>
        <translation>Wolne oprogramowanie na licencji GNU GPL w wersji 3 lub późniejszej, bez gwarancji.</translation>
    </message>
    <message>
        <source>Pictures and icons are our own artwork - Click here to visit</source>
        <translation>Obrazy i ikony są naszym własnym dziełem - Kliknij, aby odwiedzić</translation>
    </message>
    <message>
        <source>ZIP, RAR and CAB reading uses libarchive (BSD) - Click here to visit</source>
        <translation>ZIP, RAR i CAB: libarchive (BSD) - Kliknij, aby odwiedzić</translation>
    </message>
    <message>
        <source>Windows and page display use Qt (LGPL-3) - Click here to visit</source>
        <translation>Okna i strony: Qt (LGPL-3) - Kliknij, aby odwiedzić</translation>
    </message>
    <message>
        <source>7z uses 7-Zip (www.7-zip.org), under the LGPL - Click here to visit</source>
        <translation>7z: 7-Zip (www.7-zip.org), licencja LGPL - Kliknij, aby odwiedzić</translation>
    </message>
    <message>
        <source>JPEG pages use libjpeg-turbo (IJG, BSD) - Click here to visit</source>
        <translation>Strony JPEG używają libjpeg-turbo (IJG, BSD) - Kliknij, aby odwiedzić</translation>
    </message>
    <message>
        <source>PNG pages use libpng, packed data zlib (zlib licence) - Click here</source>
        <translation>Strony PNG: libpng, spakowane dane: zlib (licencja zlib) - Kliknij</translation>
    </message>
    <message>
        <source>Other pictures use giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</source>
        <translation>Inne obrazy używają giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</translation>
    </message>
    <message>
        <source>PDF books use MuPDF (AGPL-3.0-or-later) - Click here to visit</source>
        <translation>Książki PDF: MuPDF (AGPL-3.0-or-later) - Kliknij, aby odwiedzić</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Wersja </translation>
    </message>
</context>
<context>
    <name>TfrmColor</name>
    <message>
        <source>Color Selection</source>
        <translation>Wybór koloru</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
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
        <translation>Efekt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>TfrmRGB</name>
    <message>
        <source>Set Red/Green/Blue</source>
        <translation>Ustaw czerwony/zielony/niebieski</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation> --- Bez tytułu --- </translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Pierwsza</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Ostatnia</translation>
    </message>
    <message>
        <source>&amp;Go to Page...</source>
        <translation>Przejdź do &amp;strony...</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>O&amp;bróć</translation>
    </message>
    <message>
        <source>Rotate L&amp;eft</source>
        <translation>Obróć w &amp;lewo</translation>
    </message>
    <message>
        <source>Rotate Half a &amp;Turn</source>
        <translation>Obróć o pół ob&amp;rotu</translation>
    </message>
    <message>
        <source>&amp;Hide Controls</source>
        <translation>&amp;Ukryj kontrolki</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Opens a book from its file</extracomment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Directory</source>
        <extracomment>Opens a folder of pictures as a book</extracomment>
        <translation>&amp;Katalog</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open a file to read</source>
        <translation>Otwórz plik do czytania</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close and exit Vumo Reader</source>
        <translation>Zamknij i wyjdź z Vumo Reader</translation>
    </message>
    <message>
        <source>Go to first page</source>
        <translation>Przejdź do pierwszej strony</translation>
    </message>
    <message>
        <source>Go back a page</source>
        <translation>Cofnij o stronę</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Przejdź do następnej strony</translation>
    </message>
    <message>
        <source>Go to last page</source>
        <translation>Przejdź do ostatniej strony</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Rotate current page 90deg</source>
        <translation>Obróć bieżącą stronę o 90°</translation>
    </message>
    <message>
        <source>Set Effects</source>
        <translation>Ustaw efekty</translation>
    </message>
    <message>
        <source>View Thumbnails</source>
        <translation>Pokaż miniatury</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>Ustaw opcje</translation>
    </message>
    <message>
        <source>Open bookmarks menu.</source>
        <translation>Otwórz menu zakładek.</translation>
    </message>
    <message>
        <source>View Help Menu</source>
        <translation>Pokaż menu pomocy</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Scale: 100%</source>
        <translation>Skala 100%</translation>
    </message>
    <message>
        <source>Change scale of pages</source>
        <translation>Zmień skalę stron</translation>
    </message>
    <message>
        <source>Progress of file open</source>
        <translation>Postęp otwierania pliku</translation>
    </message>
    <message>
        <source>Page X/X</source>
        <translation>Strona X/X</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Skróty klawiszowe...</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Opuść pełny ekran</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Dodaj zakładkę</translation>
    </message>
    <message>
        <source>Read On</source>
        <extracomment>Command (Space): scrolls on through the page, then turns to the next</extracomment>
        <translation>Czytaj dalej</translation>
    </message>
    <message>
        <source>Read Back</source>
        <extracomment>Command (Shift+Space): scrolls back through the page, then turns to the previous</extracomment>
        <translation>Czytaj wstecz</translation>
    </message>
    <message>
        <source>Larger Scale</source>
        <translation>Większa skala</translation>
    </message>
    <message>
        <source>Smaller Scale</source>
        <translation>Mniejsza skala</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Spis treści pomocy</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Command: closes the window</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The keys could not be saved.</source>
        <translation>Nie można zapisać klawiszy.</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select Bookmarks To Delete</source>
        <translation>Wybierz zakładki do usunięcia</translation>
    </message>
    <message>
        <source>Press CTRL to multi select items</source>
        <translation>Naciśnij CTRL, aby zaznaczyć wiele elementów</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>%1 files deleted.</source>
        <translation>Usunięte pliki: %1.</translation>
    </message>
</context>
<context>
    <name>TfrmZoom</name>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
</context>
<context>
    <name>ViewModes</name>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>Paski przewijania</translation>
    </message>
</context>
<context>
    <name>ZoomControl</name>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
</context>
</TS>
