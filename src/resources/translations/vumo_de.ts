<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Backgrounds</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The viewing area&apos;s background pictures; &quot;None&quot; shows none</extracomment>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Fire Water</source>
        <translation>Feuer und Wasser</translation>
    </message>
    <message>
        <source>Line Effect</source>
        <translation>Linieneffekt</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinuswelle</translation>
    </message>
    <message>
        <source>Waves and Stuff</source>
        <translation>Wellen und mehr</translation>
    </message>
    <message>
        <source>Whirl</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Brushed Metal</source>
        <translation>Gebürstetes Metall</translation>
    </message>
    <message>
        <source>Plain &amp;Colour...</source>
        <translation>&amp;Einfarbig...</translation>
    </message>
    <message>
        <source>Plain Colour</source>
        <translation>Einfarbig</translation>
    </message>
</context>
<context>
    <name>BookOpenView</name>
    <message>
        <source> --- Loading --- </source>
        <translation> --- Lädt --- </translation>
    </message>
    <message>
        <source> -- Loading -- </source>
        <translation> -- Lädt -- </translation>
    </message>
    <message>
        <source> ---Creating Thumbs --- </source>
        <translation> ---Miniaturansichten werden erstellt --- </translation>
    </message>
    <message>
        <source> --- Creating Thumbs --- </source>
        <translation> --- Miniaturansichten werden erstellt --- </translation>
    </message>
</context>
<context>
    <name>BookReports</name>
    <message>
        <source>Input file does not exist</source>
        <translation>Die Eingabedatei existiert nicht</translation>
    </message>
    <message>
        <source>Unable to open that file</source>
        <translation>Diese Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unknown Format for that file</source>
        <translation>Unbekanntes Format für diese Datei</translation>
    </message>
    <message>
        <source>Unable to open that PDF file</source>
        <translation>Diese PDF-Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>This PDF book is protected by a password.</source>
        <translation>Dieses PDF-Buch ist durch ein Passwort geschützt.</translation>
    </message>
    <message>
        <source>That is not the password of this PDF book.</source>
        <translation>Das ist nicht das Passwort dieses PDF-Buchs.</translation>
    </message>
    <message>
        <source>The PDF book was not opened: it cannot be read without its password.</source>
        <translation>Das PDF-Buch wurde nicht geöffnet: Ohne sein Passwort kann es nicht gelesen werden.</translation>
    </message>
    <message>
        <source>1 page of this PDF book could not be read.</source>
        <translation>1 Seite dieses PDF-Buchs konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 pages of this PDF book could not be read.</source>
        <translation>%1 Seiten dieses PDF-Buchs konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen des Datenstroms</translation>
    </message>
    <message>
        <source>The book could not be written into %1: %2. What was written of it has been deleted.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (such as &quot;No space left on device&quot;)</extracomment>
        <translation>Das Buch konnte nicht nach %1 geschrieben werden: %2. Was davon geschrieben wurde, ist gelöscht.</translation>
    </message>
    <message>
        <source>1 picture of this book is of a kind shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>1 Bild dieses Buchs ist von einer Art, die nur mit Optionen &gt; Lesen &gt; Alle Bildarten gezeigt wird.</translation>
    </message>
    <message>
        <source>%1 pictures of this book are of kinds shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>%1 Bilder dieses Buchs sind von Arten, die nur mit Optionen &gt; Lesen &gt; Alle Bildarten gezeigt werden.</translation>
    </message>
    <message>
        <source>1 page of this book has the same name as another and was not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>1 Seite dieses Buchs hat denselben Namen wie eine andere und wurde nicht gezeigt. Optionen &gt; Lesen &gt; Buchordner behalten zeigt alle.</translation>
    </message>
    <message>
        <source>%1 pages of this book have the same names as others and were not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>%1 Seiten dieses Buchs haben dieselben Namen wie andere und wurden nicht gezeigt. Optionen &gt; Lesen &gt; Buchordner behalten zeigt alle.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to open this book: it needs %2, and %3 are free.</source>
        <translation>In %1 ist nicht genug Platz frei, um dieses Buch zu öffnen: Es braucht %2, frei sind %3.</translation>
    </message>
    <message>
        <source>Unable to create a workspace folder in %1: %2</source>
        <translation>In %1 kann kein Arbeitsordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>This book unpacks to more than %1 MB. It was not opened.</source>
        <translation>Dieses Buch wird entpackt größer als %1 MB. Es wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>This book holds pages that are encrypted. They were left out.</source>
        <translation>Dieses Buch enthält verschlüsselte Seiten. Sie wurden ausgelassen.</translation>
    </message>
    <message>
        <source>This book holds entries whose data cannot be found. They were left out.</source>
        <translation>Dieses Buch enthält Einträge, deren Daten nicht zu finden sind. Sie wurden ausgelassen.</translation>
    </message>
    <message>
        <source>This archive is not a valid Zip archive</source>
        <translation>Dieses Archiv ist kein gültiges Zip-Archiv</translation>
    </message>
    <message>
        <source>A part of this multi-part Zip archive is missing: %1</source>
        <translation>Ein Teil dieses mehrteiligen Zip-Archivs fehlt: %1</translation>
    </message>
    <message>
        <source>Please insert disk %1 and click OK to continue.</source>
        <translation>Bitte legen Sie Datenträger %1 ein und klicken Sie auf OK, um fortzufahren.</translation>
    </message>
    <message>
        <source>Cannot start %1.
%2</source>
        <extracomment>%1 is the 7-Zip program, %2 why it could not be started</extracomment>
        <translation>%1 kann nicht gestartet werden.
%2</translation>
    </message>
    <message>
        <source>Extracting %1</source>
        <extracomment>Status line while a page is unpacked; %1 is its file name</extracomment>
        <translation>Entpacke %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>An internal error: a page number outside the book&apos;s pages</extracomment>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>Term %1</source>
        <extracomment>The 7-Zip program ended with this exit code</extracomment>
        <translation>Beendet mit Code %1</translation>
    </message>
    <message>
        <source>UNZDLL.DLL not found!</source>
        <translation>UNZDLL.DLL nicht gefunden!</translation>
    </message>
    <message>
        <source>Fatal Error in UnzDLL.DLL: abort exception</source>
        <translation>Schwerer Fehler in UnzDLL.DLL: Abbruch</translation>
    </message>
    <message>
        <source>Warning - Garbage at the end of the zipfile!</source>
        <translation>Warnung - Datenmüll am Ende der ZIP-Datei!</translation>
    </message>
    <message>
        <source>Warning - Error in zip structure!</source>
        <translation>Warnung - Fehler in der ZIP-Struktur!</translation>
    </message>
    <message>
        <source>Seek error reading Zip archive!</source>
        <translation>Positionierfehler beim Lesen des Zip-Archivs!</translation>
    </message>
    <message>
        <source>Error while reading a central header</source>
        <translation>Fehler beim Lesen eines zentralen Headers</translation>
    </message>
    <message>
        <source>A central header signature is wrong</source>
        <translation>Die Signatur eines zentralen Headers ist falsch</translation>
    </message>
    <message>
        <source>Error while reading a central file name</source>
        <translation>Fehler beim Lesen eines zentralen Dateinamens</translation>
    </message>
    <message>
        <source>Error while reading a file comment</source>
        <translation>Fehler beim Lesen eines Dateikommentars</translation>
    </message>
    <message>
        <source>Requested memory not available</source>
        <translation>Angeforderter Speicher nicht verfügbar</translation>
    </message>
    <message>
        <source>Cannot perform this operation when process is running</source>
        <translation>Dieser Vorgang ist nicht möglich, solange der Prozess läuft</translation>
    </message>
    <message>
        <source>zlib returned: ERRNO</source>
        <translation>zlib meldet: ERRNO</translation>
    </message>
    <message>
        <source>zlib returned: Stream error</source>
        <translation>zlib meldet: Stream-Fehler</translation>
    </message>
    <message>
        <source>zlib returned: data error</source>
        <translation>zlib meldet: Datenfehler</translation>
    </message>
    <message>
        <source>zlib returned: memory error</source>
        <translation>zlib meldet: Speicherfehler</translation>
    </message>
    <message>
        <source>zlib returned: buffer error</source>
        <translation>zlib meldet: Pufferfehler</translation>
    </message>
    <message>
        <source>zlib returned: Version error</source>
        <translation>zlib meldet: Versionsfehler</translation>
    </message>
    <message>
        <source>ZLib error</source>
        <translation>ZLib-Fehler</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Overwriting file failed</source>
        <translation>Überschreiben der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot read archive</source>
        <translation>Das Archiv kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write to archive</source>
        <translation>In das Archiv kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Invalid archive type</source>
        <translation>Ungültiger Archivtyp</translation>
    </message>
    <message>
        <source>Compression error</source>
        <translation>Komprimierungsfehler</translation>
    </message>
    <message>
        <source>Cannot create temporary file to save the file IDs</source>
        <translation>Die temporäre Datei für die Datei-IDs kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Unable to read archive file list</source>
        <translation>Die Dateiliste des Archivs kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>No archive is currently open</source>
        <translation>Es ist kein Archiv geöffnet</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Archive file not found</source>
        <translation>Archivdatei nicht gefunden</translation>
    </message>
    <message>
        <source>Unable to open file (%1)</source>
        <translation>Die Datei kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>The archive file appears to be corrupted</source>
        <translation>Die Archivdatei scheint beschädigt zu sein</translation>
    </message>
    <message>
        <source>Unable to create destination path</source>
        <translation>Der Zielpfad kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>File (%1) is corrupt</source>
        <extracomment>%1 is the number of the file in the archive</extracomment>
        <translation>Datei (%1) ist beschädigt</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the bookmark file</extracomment>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>BookmarkMenu</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The bookmark %1 points to %2, page %3. Replace it?</source>
        <translation>Das Lesezeichen %1 zeigt auf %2, Seite %3. Ersetzen?</translation>
    </message>
    <message>
        <source>Bookmark references a file that no longer exists</source>
        <translation>Das Lesezeichen verweist auf eine Datei, die nicht mehr existiert</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Dunkles Blaugrün</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Gray-80%</source>
        <translation>Grau 80%</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Blue-Gray</source>
        <translation>Blaugrau</translation>
    </message>
    <message>
        <source>Gray-50%</source>
        <translation>Grau 50%</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limone</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Gray-40%</source>
        <translation>Grau 40%</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Leuchtendes Grün</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Gray-25%</source>
        <translation>Grau 25%</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosé</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Hellbraun</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>Helltürkis</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Blassblau</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Other Colors...</source>
        <translation>Weitere Farben...</translation>
    </message>
</context>
<context>
    <name>CoverDelegate</name>
    <message>
        <source>(missing) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file is gone; %1 is its name</extracomment>
        <translation>(fehlt) %1</translation>
    </message>
    <message>
        <source>(unreadable) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file cannot be read; %1 is its name</extracomment>
        <translation>(unlesbar) %1</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Darkness</source>
        <translation>Dunkelheit</translation>
    </message>
    <message>
        <source>&amp;Contrast</source>
        <translation>&amp;Kontrast</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>&amp;Satuation</source>
        <extracomment>Colour saturation</extracomment>
        <translation>&amp;Sättigung</translation>
    </message>
    <message>
        <source>Red/Green/Blue</source>
        <translation>Rot/Grün/Blau</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Einfärben</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>S&amp;piegeln</translation>
    </message>
    <message>
        <source>Flip Down</source>
        <translation>Nach unten spiegeln</translation>
    </message>
    <message>
        <source>Flip Right</source>
        <translation>Nach rechts spiegeln</translation>
    </message>
    <message>
        <source>&amp;Anti Alias</source>
        <translation>&amp;Glätten</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Invertieren</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
</context>
<context>
    <name>ExtractionClient</name>
    <message>
        <source>The extraction program could not be started: %1</source>
        <translation>Das Entpackprogramm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The extraction program sent data after its end.</source>
        <translation>Das Entpackprogramm hat nach seinem Ende noch Daten gesendet.</translation>
    </message>
    <message>
        <source>The extraction program sent a malformed report (%1).</source>
        <translation>Das Entpackprogramm hat einen fehlerhaften Bericht gesendet (%1).</translation>
    </message>
    <message>
        <source>The extraction program ended in the middle of a report.</source>
        <translation>Das Entpackprogramm wurde mitten in einem Bericht beendet.</translation>
    </message>
    <message>
        <source>The extraction program crashed.</source>
        <translation>Das Entpackprogramm ist abgestürzt.</translation>
    </message>
    <message>
        <source>The extraction program ended without a result.</source>
        <translation>Das Entpackprogramm wurde ohne Ergebnis beendet.</translation>
    </message>
    <message>
        <source>The extraction program stopped responding.</source>
        <translation>Das Entpackprogramm reagiert nicht mehr.</translation>
    </message>
    <message>
        <source>The extraction was stopped.</source>
        <translation>Das Entpacken wurde angehalten.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Webseite</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>No program is set up to show the help. It is in this file:
</source>
        <translation>Kein Programm ist eingerichtet, um die Hilfe anzuzeigen. Sie steht in dieser Datei:
</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>Press a key</source>
        <extracomment>The key field&apos;s placeholder: a key pressed in it is taken</extracomment>
        <translation>Taste drücken</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>Follow the language of the desktop session</extracomment>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>&amp;Library...</source>
        <translation>&amp;Bibliothek...</translation>
    </message>
    <message>
        <source>Next in &amp;Series</source>
        <extracomment>Open menu: opens the book after the one shown in its series (ComicInfo.xml&apos;s Series and Number, else the next book of its folder)</extracomment>
        <translation>Nächstes der &amp;Serie</translation>
    </message>
</context>
<context>
    <name>LibraryIndex</name>
    <message>
        <source>The library index was damaged. It was moved to %1 and the library is rebuilt from its folders: scan them again.</source>
        <translation>Der Bibliotheksindex war beschädigt. Er wurde nach %1 verschoben, und die Bibliothek wird aus ihren Ordnern neu aufgebaut: Durchsuchen Sie sie erneut.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be opened or created. The library is empty and nothing is kept.</source>
        <translation>Der Bibliotheksindex %1 kann weder geöffnet noch angelegt werden. Die Bibliothek ist leer, und nichts wird gespeichert.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be written. The library can be browsed, but nothing is added, scanned or marked.</source>
        <translation>Der Bibliotheksindex %1 kann nicht geschrieben werden. Die Bibliothek kann durchgesehen werden, aber nichts wird hinzugefügt, durchsucht oder markiert.</translation>
    </message>
    <message>
        <source>The library index was written by a newer version; it is only read.</source>
        <translation>Der Bibliotheksindex wurde von einer neueren Version geschrieben; er wird nur gelesen.</translation>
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
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Details pane: the book&apos;s number in its series</extracomment>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Details pane: the volume of the series</extracomment>
        <translation>Band</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Penciller</source>
        <extracomment>Details pane: who drew the pages in pencil</extracomment>
        <translation>Zeichner</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Manga</source>
        <extracomment>Details pane: whether the book is a manga (its value as the book gives it: Yes, No...)</extracomment>
        <translation>Manga</translation>
    </message>
    <message>
        <source>Pages</source>
        <extracomment>Details pane: how many pages the book has</extracomment>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Left at page</source>
        <translation>Zuletzt auf Seite</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>Details pane: read or unread</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>unread</source>
        <translation>ungelesen</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Details pane: the book&apos;s file is missing or unreadable</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Details pane: the kind of book (CBZ, PDF, FOLDER...)</extracomment>
        <translation>Art</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Vumo - Library</source>
        <translation>Vumo - Bibliothek</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Neu durchsuchen</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Als gelesen markieren</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Als ungelesen markieren</translation>
    </message>
    <message>
        <source>Forget Missing Books</source>
        <translation>Fehlende Bücher vergessen</translation>
    </message>
    <message>
        <source>By Folder</source>
        <extracomment>How the books are grouped</extracomment>
        <translation>Nach Ordner</translation>
    </message>
    <message>
        <source>By Series</source>
        <translation>Nach Reihe</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>How the books are sorted: by name, by their order in the series, by when they were last read, by when they were added to the library</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Series Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Last Read</source>
        <translation>Zuletzt gelesen</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The search field&apos;s placeholder</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>%1 books</source>
        <translation>%1 Bücher</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Scanning: %1 of %2 books</source>
        <translation>Durchsuchen: %1 von %2 Büchern</translation>
    </message>
    <message>
        <source>The library index could not be written.</source>
        <translation>Der Bibliotheksindex konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>NextBook</name>
    <message>
        <source>Last page. No next book in this folder.</source>
        <translation>Letzte Seite. Kein nächstes Buch in diesem Ordner.</translation>
    </message>
    <message>
        <source>Last page. Next: %1</source>
        <translation>Letzte Seite. Nächstes: %1</translation>
    </message>
    <message>
        <source>First page. No previous book in this folder.</source>
        <translation>Erste Seite. Kein vorheriges Buch in diesem Ordner.</translation>
    </message>
    <message>
        <source>First page. Previous: %1</source>
        <translation>Erste Seite. Vorheriges: %1</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>All Known Files</source>
        <translation>Alle bekannten Dateien</translation>
    </message>
    <message>
        <source>Comic Book Zip</source>
        <translation>Comic Zip</translation>
    </message>
    <message>
        <source>Comic Book Rar</source>
        <translation>Comic Rar</translation>
    </message>
    <message>
        <source>Comic Book 7z</source>
        <translation>Comic 7z</translation>
    </message>
    <message>
        <source>Comic Book Vumo</source>
        <translation>Comic Vumo</translation>
    </message>
    <message>
        <source>Comic Book CAB</source>
        <translation>Comic CAB</translation>
    </message>
    <message>
        <source>WES Image Library</source>
        <translation>WES-Bildbibliothek</translation>
    </message>
    <message>
        <source>qViewer Image Library</source>
        <translation>qViewer-Bildbibliothek</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>PageDisplay</name>
    <message>
        <source>Unable To Load Page (%1)</source>
        <translation>Seite kann nicht geladen werden (%1)</translation>
    </message>
</context>
<context>
    <name>PageJump</name>
    <message>
        <source>Page (1 to %1) or its name:</source>
        <translation>Seite (1 bis %1) oder ihr Name:</translation>
    </message>
    <message>
        <source>This book has no page &quot;%1&quot;. Give a number from 1 to %2 or a page&apos;s name.</source>
        <translation>Dieses Buch hat keine Seite „%1“. Geben Sie eine Zahl von 1 bis %2 oder den Namen einer Seite an.</translation>
    </message>
</context>
<context>
    <name>ReadingMenu</name>
    <message>
        <source>Fit &amp;Page</source>
        <translation>An &amp;Seite anpassen</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>An &amp;Breite anpassen</translation>
    </message>
    <message>
        <source>&amp;Smooth Pages</source>
        <translation>&amp;Glatte Seiten</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Zwei Seiten</translation>
    </message>
    <message>
        <source>&amp;Right to Left</source>
        <translation>&amp;Rechts nach links</translation>
    </message>
    <message>
        <source>R&amp;esume Books</source>
        <translation>Bücher &amp;fortsetzen</translation>
    </message>
    <message>
        <source>Keep Book &amp;Folders</source>
        <translation>Buch&amp;ordner behalten</translation>
    </message>
    <message>
        <source>All &amp;Picture Kinds</source>
        <translation>Alle B&amp;ildarten</translation>
    </message>
    <message>
        <source>&amp;Number Order</source>
        <translation>&amp;Nummernfolge</translation>
    </message>
    <message>
        <source>&amp;Larger Scales</source>
        <translation>Größere &amp;Maßstäbe</translation>
    </message>
    <message>
        <source>Next &amp;Book at the End</source>
        <translation>Nächstes Buch am &amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Remember Window</source>
        <translation>Fenster mer&amp;ken</translation>
    </message>
    <message>
        <source>&amp;Dark Window</source>
        <translation>&amp;Dunkles Fenster</translation>
    </message>
    <message>
        <source>&amp;Reading</source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>&amp;Click to Turn Pages</source>
        <translation>Per Klick &amp;umblättern</translation>
    </message>
    <message>
        <source>&amp;Continuous Pages</source>
        <translation>Fortl&amp;aufende Seiten</translation>
    </message>
    <message>
        <source>Gap Between Pages</source>
        <translation>Abstand zwischen Seiten</translation>
    </message>
</context>
<context>
    <name>ReadingView</name>
    <message>
        <source>Page %1/%2</source>
        <translation>S. %1/%2</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Maß:</translation>
    </message>
    <message>
        <source>Scale: %1%</source>
        <translation>Maß: %1%</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Taste:</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;.</source>
        <extracomment>%1 is a key, %2 the command that has it</extracomment>
        <translation>%1 ist bereits die Taste von „%2“.</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;. Which command keeps it?</source>
        <extracomment>%1 is a key, %2 the command that has it; the buttons name the two commands</extracomment>
        <translation>%1 ist bereits die Taste von „%2“. Welcher Befehl behält sie?</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>&amp;Slideshow</source>
        <translation>&amp;Diashow</translation>
    </message>
    <message>
        <source>Slideshow &amp;Interval...</source>
        <translation>Diashow-&amp;Intervall...</translation>
    </message>
    <message>
        <source>Seconds between pages (%1 to %2):</source>
        <translation>Sekunden zwischen den Seiten (%1 bis %2):</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later, without warranty.</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder später, ohne Gewährleistung.</translation>
    </message>
    <message>
        <source>Pictures and icons are our own artwork - Click here to visit</source>
        <translation>Bilder und Symbole: eigene Werke - Hier klicken zum Besuchen</translation>
    </message>
    <message>
        <source>ZIP, RAR and CAB reading uses libarchive (BSD) - Click here to visit</source>
        <translation>ZIP, RAR und CAB: libarchive (BSD) - Hier klicken zum Besuchen</translation>
    </message>
    <message>
        <source>Windows and page display use Qt (LGPL-3) - Click here to visit</source>
        <translation>Fenster und Seiten: Qt (LGPL-3) - Hier klicken zum Besuchen</translation>
    </message>
    <message>
        <source>7z uses 7-Zip (www.7-zip.org), under the LGPL - Click here to visit</source>
        <translation>7z: 7-Zip (www.7-zip.org), LGPL - Hier klicken zum Besuchen</translation>
    </message>
    <message>
        <source>JPEG pages use libjpeg-turbo (IJG, BSD) - Click here to visit</source>
        <translation>JPEG-Seiten: libjpeg-turbo (IJG, BSD) - Hier klicken zum Besuchen</translation>
    </message>
    <message>
        <source>PNG pages use libpng, packed data zlib (zlib licence) - Click here</source>
        <translation>PNG-Seiten: libpng, gepackte Daten: zlib (zlib-Lizenz) - Hier klicken</translation>
    </message>
    <message>
        <source>Other pictures use giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</source>
        <translation>Andere Bilder: giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</translation>
    </message>
    <message>
        <source>PDF books use MuPDF (AGPL-3.0-or-later) - Click here to visit</source>
        <translation>PDF-Bücher: MuPDF (AGPL-3.0-or-later) - Hier klicken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>TfrmColor</name>
    <message>
        <source>Color Selection</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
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
        <translation>Effekt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmRGB</name>
    <message>
        <source>Set Red/Green/Blue</source>
        <translation>Rot/Grün/Blau einstellen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation> --- Unbenannt --- </translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erste</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Letzte</translation>
    </message>
    <message>
        <source>&amp;Go to Page...</source>
        <translation>Gehe zu &amp;Seite...</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <source>Rotate L&amp;eft</source>
        <translation>Nach l&amp;inks drehen</translation>
    </message>
    <message>
        <source>Rotate Half a &amp;Turn</source>
        <translation>&amp;Halbe Drehung</translation>
    </message>
    <message>
        <source>&amp;Hide Controls</source>
        <translation>Steuerelemente &amp;ausblenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Opens a book from its file</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Directory</source>
        <extracomment>Opens a folder of pictures as a book</extracomment>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open a file to read</source>
        <translation>Eine Datei zum Lesen öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close and exit Vumo Reader</source>
        <translation>Schließen und Vumo Reader beenden</translation>
    </message>
    <message>
        <source>Go to first page</source>
        <translation>Zur ersten Seite</translation>
    </message>
    <message>
        <source>Go back a page</source>
        <translation>Eine Seite zurück</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Zur nächsten Seite</translation>
    </message>
    <message>
        <source>Go to last page</source>
        <translation>Zur letzten Seite</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Rotate current page 90deg</source>
        <translation>Aktuelle Seite um 90° drehen</translation>
    </message>
    <message>
        <source>Set Effects</source>
        <translation>Effekte einstellen</translation>
    </message>
    <message>
        <source>View Thumbnails</source>
        <translation>Miniaturansichten zeigen</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>Optionen einstellen</translation>
    </message>
    <message>
        <source>Open bookmarks menu.</source>
        <translation>Lesezeichenmenü öffnen.</translation>
    </message>
    <message>
        <source>View Help Menu</source>
        <translation>Hilfemenü zeigen</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Maß:</translation>
    </message>
    <message>
        <source>Scale: 100%</source>
        <translation>Maß: 100%</translation>
    </message>
    <message>
        <source>Change scale of pages</source>
        <translation>Maßstab der Seiten ändern</translation>
    </message>
    <message>
        <source>Progress of file open</source>
        <translation>Fortschritt beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>Page X/X</source>
        <translation>Seite X/X</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Tastenkürzel...</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Lesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Read On</source>
        <extracomment>Command (Space): scrolls on through the page, then turns to the next</extracomment>
        <translation>Weiterlesen</translation>
    </message>
    <message>
        <source>Read Back</source>
        <extracomment>Command (Shift+Space): scrolls back through the page, then turns to the previous</extracomment>
        <translation>Zurücklesen</translation>
    </message>
    <message>
        <source>Larger Scale</source>
        <translation>Größerer Maßstab</translation>
    </message>
    <message>
        <source>Smaller Scale</source>
        <translation>Kleinerer Maßstab</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfe-Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Command: closes the window</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The keys could not be saved.</source>
        <translation>Die Tasten konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select Bookmarks To Delete</source>
        <translation>Zu löschende Lesezeichen wählen</translation>
    </message>
    <message>
        <source>Press CTRL to multi select items</source>
        <translation>Mit STRG mehrere Einträge wählen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>%1 files deleted.</source>
        <translation>%1 Dateien gelöscht.</translation>
    </message>
</context>
<context>
    <name>TfrmZoom</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>ViewModes</name>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>Bildlaufleisten</translation>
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
