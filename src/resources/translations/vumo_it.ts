<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Backgrounds</name>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The viewing area&apos;s background pictures; &quot;None&quot; shows none</extracomment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Fire Water</source>
        <translation>Fuoco e acqua</translation>
    </message>
    <message>
        <source>Line Effect</source>
        <translation>Effetto linee</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Onda sinusoidale</translation>
    </message>
    <message>
        <source>Waves and Stuff</source>
        <translation>Onde e altro</translation>
    </message>
    <message>
        <source>Whirl</source>
        <translation>Vortice</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metallo</translation>
    </message>
    <message>
        <source>Brushed Metal</source>
        <translation>Metallo spazzolato</translation>
    </message>
    <message>
        <source>Plain &amp;Colour...</source>
        <translation>&amp;Colore uniforme...</translation>
    </message>
    <message>
        <source>Plain Colour</source>
        <translation>Colore uniforme</translation>
    </message>
</context>
<context>
    <name>BookOpenView</name>
    <message>
        <source> --- Loading --- </source>
        <translation> --- Caricamento --- </translation>
    </message>
    <message>
        <source> -- Loading -- </source>
        <translation> -- Caricamento -- </translation>
    </message>
    <message>
        <source> ---Creating Thumbs --- </source>
        <translation> ---Creazione miniature --- </translation>
    </message>
    <message>
        <source> --- Creating Thumbs --- </source>
        <translation> --- Creazione miniature --- </translation>
    </message>
</context>
<context>
    <name>BookReports</name>
    <message>
        <source>Input file does not exist</source>
        <translation>Il file di input non esiste</translation>
    </message>
    <message>
        <source>Unable to open that file</source>
        <translation>Impossibile aprire quel file</translation>
    </message>
    <message>
        <source>Unknown Format for that file</source>
        <translation>Formato sconosciuto per quel file</translation>
    </message>
    <message>
        <source>Unable to open that PDF file</source>
        <translation>Impossibile aprire quel file PDF</translation>
    </message>
    <message>
        <source>This PDF book is protected by a password.</source>
        <translation>Questo libro PDF è protetto da una password.</translation>
    </message>
    <message>
        <source>That is not the password of this PDF book.</source>
        <translation>Questa non è la password di questo libro PDF.</translation>
    </message>
    <message>
        <source>The PDF book was not opened: it cannot be read without its password.</source>
        <translation>Il libro PDF non è stato aperto: non può essere letto senza la sua password.</translation>
    </message>
    <message>
        <source>1 page of this PDF book could not be read.</source>
        <translation>Non è stato possibile leggere 1 pagina di questo libro PDF.</translation>
    </message>
    <message>
        <source>%1 pages of this PDF book could not be read.</source>
        <translation>Non è stato possibile leggere %1 pagine di questo libro PDF.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Errore di lettura del flusso</translation>
    </message>
    <message>
        <source>The book could not be written into %1: %2. What was written of it has been deleted.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (such as &quot;No space left on device&quot;)</extracomment>
        <translation>Non è stato possibile scrivere il libro in %1: %2. Quanto già scritto è stato eliminato.</translation>
    </message>
    <message>
        <source>1 picture of this book is of a kind shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>1 immagine di questo libro è di un tipo mostrato solo con Opzioni &gt; Lettura &gt; Tutti i tipi di immagine.</translation>
    </message>
    <message>
        <source>%1 pictures of this book are of kinds shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>%1 immagini di questo libro sono di tipi mostrati solo con Opzioni &gt; Lettura &gt; Tutti i tipi di immagine.</translation>
    </message>
    <message>
        <source>1 page of this book has the same name as another and was not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>1 pagina di questo libro ha lo stesso nome di un&apos;altra e non è stata mostrata. Opzioni &gt; Lettura &gt; Mantieni le cartelle del libro le mostra tutte.</translation>
    </message>
    <message>
        <source>%1 pages of this book have the same names as others and were not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>%1 pagine di questo libro hanno gli stessi nomi di altre e non sono state mostrate. Opzioni &gt; Lettura &gt; Mantieni le cartelle del libro le mostra tutte.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to open this book: it needs %2, and %3 are free.</source>
        <translation>Non c&apos;è abbastanza spazio libero in %1 per aprire questo libro: servono %2 e ne sono liberi %3.</translation>
    </message>
    <message>
        <source>Unable to create a workspace folder in %1: %2</source>
        <translation>Impossibile creare una cartella di lavoro in %1: %2</translation>
    </message>
    <message>
        <source>This book unpacks to more than %1 MB. It was not opened.</source>
        <translation>Questo libro decompresso supera %1 MB. Non è stato aperto.</translation>
    </message>
    <message>
        <source>This book holds pages that are encrypted. They were left out.</source>
        <translation>Questo libro contiene pagine cifrate. Sono state tralasciate.</translation>
    </message>
    <message>
        <source>This book holds entries whose data cannot be found. They were left out.</source>
        <translation>Questo libro contiene voci i cui dati non si trovano. Sono state tralasciate.</translation>
    </message>
    <message>
        <source>This archive is not a valid Zip archive</source>
        <translation>Questo archivio non è un archivio Zip valido</translation>
    </message>
    <message>
        <source>A part of this multi-part Zip archive is missing: %1</source>
        <translation>Manca una parte di questo archivio Zip in più parti: %1</translation>
    </message>
    <message>
        <source>Please insert disk %1 and click OK to continue.</source>
        <translation>Inserire il disco %1 e fare clic su OK per continuare.</translation>
    </message>
    <message>
        <source>Cannot start %1.
%2</source>
        <extracomment>%1 is the 7-Zip program, %2 why it could not be started</extracomment>
        <translation>Impossibile avviare %1.
%2</translation>
    </message>
    <message>
        <source>Extracting %1</source>
        <extracomment>Status line while a page is unpacked; %1 is its file name</extracomment>
        <translation>Estrazione di %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>An internal error: a page number outside the book&apos;s pages</extracomment>
        <translation>Indice di lista fuori dai limiti (%1)</translation>
    </message>
    <message>
        <source>Term %1</source>
        <extracomment>The 7-Zip program ended with this exit code</extracomment>
        <translation>Terminato con codice %1</translation>
    </message>
    <message>
        <source>UNZDLL.DLL not found!</source>
        <translation>UNZDLL.DLL non trovato!</translation>
    </message>
    <message>
        <source>Fatal Error in UnzDLL.DLL: abort exception</source>
        <translation>Errore fatale in UnzDLL.DLL: eccezione di interruzione</translation>
    </message>
    <message>
        <source>Warning - Garbage at the end of the zipfile!</source>
        <translation>Attenzione - Dati estranei alla fine del file zip!</translation>
    </message>
    <message>
        <source>Warning - Error in zip structure!</source>
        <translation>Attenzione - Errore nella struttura zip!</translation>
    </message>
    <message>
        <source>Seek error reading Zip archive!</source>
        <translation>Errore di posizionamento durante la lettura dell&apos;archivio Zip!</translation>
    </message>
    <message>
        <source>Error while reading a central header</source>
        <translation>Errore durante la lettura di un&apos;intestazione centrale</translation>
    </message>
    <message>
        <source>A central header signature is wrong</source>
        <translation>La firma di un&apos;intestazione centrale è errata</translation>
    </message>
    <message>
        <source>Error while reading a central file name</source>
        <translation>Errore durante la lettura di un nome di file centrale</translation>
    </message>
    <message>
        <source>Error while reading a file comment</source>
        <translation>Errore durante la lettura di un commento del file</translation>
    </message>
    <message>
        <source>Requested memory not available</source>
        <translation>Memoria richiesta non disponibile</translation>
    </message>
    <message>
        <source>Cannot perform this operation when process is running</source>
        <translation>Impossibile eseguire questa operazione mentre il processo è in esecuzione</translation>
    </message>
    <message>
        <source>zlib returned: ERRNO</source>
        <translation>zlib ha restituito: ERRNO</translation>
    </message>
    <message>
        <source>zlib returned: Stream error</source>
        <translation>zlib ha restituito: errore di flusso</translation>
    </message>
    <message>
        <source>zlib returned: data error</source>
        <translation>zlib ha restituito: errore nei dati</translation>
    </message>
    <message>
        <source>zlib returned: memory error</source>
        <translation>zlib ha restituito: errore di memoria</translation>
    </message>
    <message>
        <source>zlib returned: buffer error</source>
        <translation>zlib ha restituito: errore di buffer</translation>
    </message>
    <message>
        <source>zlib returned: Version error</source>
        <translation>zlib ha restituito: errore di versione</translation>
    </message>
    <message>
        <source>ZLib error</source>
        <translation>Errore ZLib</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>Overwriting file failed</source>
        <translation>Sovrascrittura del file non riuscita</translation>
    </message>
    <message>
        <source>Cannot read archive</source>
        <translation>Impossibile leggere l&apos;archivio</translation>
    </message>
    <message>
        <source>Cannot write to archive</source>
        <translation>Impossibile scrivere nell&apos;archivio</translation>
    </message>
    <message>
        <source>Invalid archive type</source>
        <translation>Tipo di archivio non valido</translation>
    </message>
    <message>
        <source>Compression error</source>
        <translation>Errore di compressione</translation>
    </message>
    <message>
        <source>Cannot create temporary file to save the file IDs</source>
        <translation>Impossibile creare il file temporaneo per salvare gli ID dei file</translation>
    </message>
    <message>
        <source>Unable to read archive file list</source>
        <translation>Impossibile leggere l&apos;elenco dei file dell&apos;archivio</translation>
    </message>
    <message>
        <source>No archive is currently open</source>
        <translation>Nessun archivio è aperto</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Indice fuori dai limiti</translation>
    </message>
    <message>
        <source>Archive file not found</source>
        <translation>File di archivio non trovato</translation>
    </message>
    <message>
        <source>Unable to open file (%1)</source>
        <translation>Impossibile aprire il file (%1)</translation>
    </message>
    <message>
        <source>The archive file appears to be corrupted</source>
        <translation>Il file di archivio sembra danneggiato</translation>
    </message>
    <message>
        <source>Unable to create destination path</source>
        <translation>Impossibile creare il percorso di destinazione</translation>
    </message>
    <message>
        <source>File (%1) is corrupt</source>
        <extracomment>%1 is the number of the file in the archive</extracomment>
        <translation>Il file (%1) è danneggiato</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the bookmark file</extracomment>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>BookmarkMenu</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>The bookmark %1 points to %2, page %3. Replace it?</source>
        <translation>Il segnalibro %1 punta a %2, pagina %3. Sostituirlo?</translation>
    </message>
    <message>
        <source>Bookmark references a file that no longer exists</source>
        <translation>Il segnalibro fa riferimento a un file che non esiste più</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Verde oliva</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde scuro</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Verde acqua scuro</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Blu scuro</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indaco</translation>
    </message>
    <message>
        <source>Gray-80%</source>
        <translation>Grigio 80%</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rosso scuro</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Giallo scuro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Blue-Gray</source>
        <translation>Grigio blu</translation>
    </message>
    <message>
        <source>Gray-50%</source>
        <translation>Grigio 50%</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Arancione chiaro</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Verde mare</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azzurro</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Gray-40%</source>
        <translation>Grigio 40%</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Verde brillante</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Celeste</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prugna</translation>
    </message>
    <message>
        <source>Gray-25%</source>
        <translation>Grigio 25%</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa antico</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Marrone chiaro</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Giallo chiaro</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Verde chiaro</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>Turchese chiaro</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Blu pallido</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Other Colors...</source>
        <translation>Altri colori...</translation>
    </message>
</context>
<context>
    <name>CoverDelegate</name>
    <message>
        <source>(missing) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file is gone; %1 is its name</extracomment>
        <translation>(mancante) %1</translation>
    </message>
    <message>
        <source>(unreadable) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file cannot be read; %1 is its name</extracomment>
        <translation>(illeggibile) %1</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Darkness</source>
        <translation>Oscurità</translation>
    </message>
    <message>
        <source>&amp;Contrast</source>
        <translation>&amp;Contrasto</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>&amp;Satuation</source>
        <extracomment>Colour saturation</extracomment>
        <translation>&amp;Saturazione</translation>
    </message>
    <message>
        <source>Red/Green/Blue</source>
        <translation>Rosso/Verde/Blu</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colora</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>Ca&amp;povolgi</translation>
    </message>
    <message>
        <source>Flip Down</source>
        <translation>Capovolgi in verticale</translation>
    </message>
    <message>
        <source>Flip Right</source>
        <translation>Capovolgi in orizzontale</translation>
    </message>
    <message>
        <source>&amp;Anti Alias</source>
        <translation>&amp;Antialias</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Inverti</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Scala di grigi</translation>
    </message>
</context>
<context>
    <name>ExtractionClient</name>
    <message>
        <source>The extraction program could not be started: %1</source>
        <translation>Non è stato possibile avviare il programma di estrazione: %1</translation>
    </message>
    <message>
        <source>The extraction program sent data after its end.</source>
        <translation>Il programma di estrazione ha inviato dati dopo la sua fine.</translation>
    </message>
    <message>
        <source>The extraction program sent a malformed report (%1).</source>
        <translation>Il programma di estrazione ha inviato un resoconto malformato (%1).</translation>
    </message>
    <message>
        <source>The extraction program ended in the middle of a report.</source>
        <translation>Il programma di estrazione è terminato a metà di un resoconto.</translation>
    </message>
    <message>
        <source>The extraction program crashed.</source>
        <translation>Il programma di estrazione si è bloccato.</translation>
    </message>
    <message>
        <source>The extraction program ended without a result.</source>
        <translation>Il programma di estrazione è terminato senza un risultato.</translation>
    </message>
    <message>
        <source>The extraction program stopped responding.</source>
        <translation>Il programma di estrazione non risponde più.</translation>
    </message>
    <message>
        <source>The extraction was stopped.</source>
        <translation>L&apos;estrazione è stata interrotta.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>Sito &amp;web</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>No program is set up to show the help. It is in this file:
</source>
        <translation>Nessun programma è configurato per mostrare la guida. Si trova in questo file:
</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>Press a key</source>
        <extracomment>The key field&apos;s placeholder: a key pressed in it is taken</extracomment>
        <translation>Premi un tasto</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>Lin&amp;gua</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>Follow the language of the desktop session</extracomment>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>&amp;Library...</source>
        <translation>&amp;Biblioteca...</translation>
    </message>
    <message>
        <source>Next in &amp;Series</source>
        <extracomment>Open menu: opens the book after the one shown in its series (ComicInfo.xml&apos;s Series and Number, else the next book of its folder)</extracomment>
        <translation>&amp;Successivo della serie</translation>
    </message>
</context>
<context>
    <name>LibraryIndex</name>
    <message>
        <source>The library index was damaged. It was moved to %1 and the library is rebuilt from its folders: scan them again.</source>
        <translation>L&apos;indice della biblioteca era danneggiato. È stato spostato in %1 e la biblioteca viene ricostruita dalle sue cartelle: analizzale di nuovo.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be opened or created. The library is empty and nothing is kept.</source>
        <translation>L&apos;indice della biblioteca %1 non può essere aperto né creato. La biblioteca è vuota e non viene conservato nulla.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be written. The library can be browsed, but nothing is added, scanned or marked.</source>
        <translation>L&apos;indice della biblioteca %1 non può essere scritto. La biblioteca può essere sfogliata, ma non si aggiunge, analizza né contrassegna nulla.</translation>
    </message>
    <message>
        <source>The library index was written by a newer version; it is only read.</source>
        <translation>L&apos;indice della biblioteca è stato scritto da una versione più recente; viene solo letto.</translation>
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
        <translation>Serie</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Details pane: the book&apos;s number in its series</extracomment>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Details pane: the volume of the series</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Sceneggiatore</translation>
    </message>
    <message>
        <source>Penciller</source>
        <extracomment>Details pane: who drew the pages in pencil</extracomment>
        <translation>Disegnatore</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Manga</source>
        <extracomment>Details pane: whether the book is a manga (its value as the book gives it: Yes, No...)</extracomment>
        <translation>Manga</translation>
    </message>
    <message>
        <source>Pages</source>
        <extracomment>Details pane: how many pages the book has</extracomment>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Left at page</source>
        <translation>Lasciato a pagina</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>Details pane: read or unread</extracomment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>read</source>
        <translation>letto</translation>
    </message>
    <message>
        <source>unread</source>
        <translation>non letto</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Details pane: the book&apos;s file is missing or unreadable</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>mancante</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Details pane: the kind of book (CBZ, PDF, FOLDER...)</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Vumo - Library</source>
        <translation>Vumo - Biblioteca</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Aggiungi cartella...</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rianalizza</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Segna come letto</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Segna come non letto</translation>
    </message>
    <message>
        <source>Forget Missing Books</source>
        <translation>Dimentica i libri mancanti</translation>
    </message>
    <message>
        <source>By Folder</source>
        <extracomment>How the books are grouped</extracomment>
        <translation>Per cartella</translation>
    </message>
    <message>
        <source>By Series</source>
        <translation>Per serie</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>How the books are sorted: by name, by their order in the series, by when they were last read, by when they were added to the library</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Series Order</source>
        <translation>Ordine della serie</translation>
    </message>
    <message>
        <source>Last Read</source>
        <translation>Ultima lettura</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Data di aggiunta</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The search field&apos;s placeholder</extracomment>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>%1 books</source>
        <translation>%1 libri</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Analisi...</translation>
    </message>
    <message>
        <source>Scanning: %1 of %2 books</source>
        <translation>Analisi: %1 di %2 libri</translation>
    </message>
    <message>
        <source>The library index could not be written.</source>
        <translation>Impossibile scrivere l&apos;indice della biblioteca.</translation>
    </message>
</context>
<context>
    <name>NextBook</name>
    <message>
        <source>Last page. No next book in this folder.</source>
        <translation>Ultima pagina. Nessun libro successivo in questa cartella.</translation>
    </message>
    <message>
        <source>Last page. Next: %1</source>
        <translation>Ultima pagina. Successivo: %1</translation>
    </message>
    <message>
        <source>First page. No previous book in this folder.</source>
        <translation>Prima pagina. Nessun libro precedente in questa cartella.</translation>
    </message>
    <message>
        <source>First page. Previous: %1</source>
        <translation>Prima pagina. Precedente: %1</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>All Known Files</source>
        <translation>Tutti i file noti</translation>
    </message>
    <message>
        <source>Comic Book Zip</source>
        <translation>Fumetto Zip</translation>
    </message>
    <message>
        <source>Comic Book Rar</source>
        <translation>Fumetto Rar</translation>
    </message>
    <message>
        <source>Comic Book 7z</source>
        <translation>Fumetto 7z</translation>
    </message>
    <message>
        <source>Comic Book Vumo</source>
        <translation>Fumetto Vumo</translation>
    </message>
    <message>
        <source>Comic Book CAB</source>
        <translation>Fumetto CAB</translation>
    </message>
    <message>
        <source>WES Image Library</source>
        <translation>Libreria di immagini WES</translation>
    </message>
    <message>
        <source>qViewer Image Library</source>
        <translation>Libreria di immagini qViewer</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>PageDisplay</name>
    <message>
        <source>Unable To Load Page (%1)</source>
        <translation>Impossibile caricare la pagina (%1)</translation>
    </message>
</context>
<context>
    <name>PageJump</name>
    <message>
        <source>Page (1 to %1) or its name:</source>
        <translation>Pagina (da 1 a %1) o il suo nome:</translation>
    </message>
    <message>
        <source>This book has no page &quot;%1&quot;. Give a number from 1 to %2 or a page&apos;s name.</source>
        <translation>Questo libro non ha la pagina &quot;%1&quot;. Indicare un numero da 1 a %2 o il nome di una pagina.</translation>
    </message>
</context>
<context>
    <name>ReadingMenu</name>
    <message>
        <source>Fit &amp;Page</source>
        <translation>Adatta alla &amp;pagina</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Adatta alla &amp;larghezza</translation>
    </message>
    <message>
        <source>&amp;Smooth Pages</source>
        <translation>Pagine &amp;smussate</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Due pagine</translation>
    </message>
    <message>
        <source>&amp;Right to Left</source>
        <translation>Da des&amp;tra a sinistra</translation>
    </message>
    <message>
        <source>R&amp;esume Books</source>
        <translation>&amp;Riprendi i libri</translation>
    </message>
    <message>
        <source>Keep Book &amp;Folders</source>
        <translation>Mantieni le &amp;cartelle del libro</translation>
    </message>
    <message>
        <source>All &amp;Picture Kinds</source>
        <translation>Tutti i tipi di &amp;immagine</translation>
    </message>
    <message>
        <source>&amp;Number Order</source>
        <translation>Ordine &amp;numerico</translation>
    </message>
    <message>
        <source>&amp;Larger Scales</source>
        <translation>Scale &amp;maggiori</translation>
    </message>
    <message>
        <source>Next &amp;Book at the End</source>
        <translation>Libro successivo alla &amp;fine</translation>
    </message>
    <message>
        <source>&amp;Remember Window</source>
        <translation>Ricorda la fin&amp;estra</translation>
    </message>
    <message>
        <source>&amp;Dark Window</source>
        <translation>Finestra sc&amp;ura</translation>
    </message>
    <message>
        <source>&amp;Reading</source>
        <translation>&amp;Lettura</translation>
    </message>
    <message>
        <source>&amp;Click to Turn Pages</source>
        <translation>Clic per &amp;girare le pagine</translation>
    </message>
    <message>
        <source>&amp;Continuous Pages</source>
        <translation>Pagine c&amp;ontinue</translation>
    </message>
    <message>
        <source>Gap Between Pages</source>
        <translation>Spazio tra le pagine</translation>
    </message>
</context>
<context>
    <name>ReadingView</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Pag. %1/%2</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>Scale: %1%</source>
        <translation>Scala: %1%</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Tasto:</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Cambia</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;ggiungi</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;.</source>
        <extracomment>%1 is a key, %2 the command that has it</extracomment>
        <translation>%1 è già il tasto di «%2».</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;. Which command keeps it?</source>
        <extracomment>%1 is a key, %2 the command that has it; the buttons name the two commands</extracomment>
        <translation>%1 è già il tasto di «%2». Quale comando lo mantiene?</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>&amp;Slideshow</source>
        <translation>&amp;Presentazione</translation>
    </message>
    <message>
        <source>Slideshow &amp;Interval...</source>
        <translation>&amp;Intervallo presentazione...</translation>
    </message>
    <message>
        <source>Seconds between pages (%1 to %2):</source>
        <translation>Secondi tra le pagine (da %1 a %2):</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later, without warranty.</source>
        <translation>Software libero sotto la GNU GPL, versione 3 o successiva, senza garanzia.</translation>
    </message>
    <message>
        <source>Pictures and icons are our own artwork - Click here to visit</source>
        <translation>Immagini e icone: opera nostra - Fare clic qui per visitare</translation>
    </message>
    <message>
        <source>ZIP, RAR and CAB reading uses libarchive (BSD) - Click here to visit</source>
        <translation>ZIP, RAR e CAB: libarchive (BSD) - Fare clic qui per visitare</translation>
    </message>
    <message>
        <source>Windows and page display use Qt (LGPL-3) - Click here to visit</source>
        <translation>Finestre e pagine: Qt (LGPL-3) - Fare clic qui per visitare</translation>
    </message>
    <message>
        <source>7z uses 7-Zip (www.7-zip.org), under the LGPL - Click here to visit</source>
        <translation>7z: 7-Zip (www.7-zip.org), sotto la LGPL - Fare clic qui per visitare</translation>
    </message>
    <message>
        <source>JPEG pages use libjpeg-turbo (IJG, BSD) - Click here to visit</source>
        <translation>Pagine JPEG: libjpeg-turbo (IJG, BSD) - Fare clic qui per visitare</translation>
    </message>
    <message>
        <source>PNG pages use libpng, packed data zlib (zlib licence) - Click here</source>
        <translation>Pagine PNG: libpng, dati compressi: zlib (licenza zlib) - Fare clic qui</translation>
    </message>
    <message>
        <source>Other pictures use giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</source>
        <translation>Altre immagini: giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</translation>
    </message>
    <message>
        <source>PDF books use MuPDF (AGPL-3.0-or-later) - Click here to visit</source>
        <translation>Libri PDF: MuPDF (AGPL-3.0-or-later) - Fare clic qui per visitare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versione </translation>
    </message>
</context>
<context>
    <name>TfrmColor</name>
    <message>
        <source>Color Selection</source>
        <translation>Selezione colore</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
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
        <translation>Effetto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmRGB</name>
    <message>
        <source>Set Red/Green/Blue</source>
        <translation>Imposta rosso/verde/blu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation> --- Senza titolo --- </translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Prima</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Ultima</translation>
    </message>
    <message>
        <source>&amp;Go to Page...</source>
        <translation>&amp;Vai alla pagina...</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Ruota</translation>
    </message>
    <message>
        <source>Rotate L&amp;eft</source>
        <translation>Ruota a &amp;sinistra</translation>
    </message>
    <message>
        <source>Rotate Half a &amp;Turn</source>
        <translation>Ruota di &amp;mezzo giro</translation>
    </message>
    <message>
        <source>&amp;Hide Controls</source>
        <translation>Nascondi i &amp;comandi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Opens a book from its file</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Directory</source>
        <extracomment>Opens a folder of pictures as a book</extracomment>
        <translation>&amp;Cartella</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open a file to read</source>
        <translation>Apri un file da leggere</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close and exit Vumo Reader</source>
        <translation>Chiudi ed esci da Vumo Reader</translation>
    </message>
    <message>
        <source>Go to first page</source>
        <translation>Vai alla prima pagina</translation>
    </message>
    <message>
        <source>Go back a page</source>
        <translation>Torna indietro di una pagina</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Vai alla pagina successiva</translation>
    </message>
    <message>
        <source>Go to last page</source>
        <translation>Vai all&apos;ultima pagina</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Rotate current page 90deg</source>
        <translation>Ruota la pagina corrente di 90°</translation>
    </message>
    <message>
        <source>Set Effects</source>
        <translation>Imposta effetti</translation>
    </message>
    <message>
        <source>View Thumbnails</source>
        <translation>Mostra miniature</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>Imposta opzioni</translation>
    </message>
    <message>
        <source>Open bookmarks menu.</source>
        <translation>Apri il menu dei segnalibri.</translation>
    </message>
    <message>
        <source>View Help Menu</source>
        <translation>Mostra il menu della guida</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>Scale: 100%</source>
        <translation>Scala: 100%</translation>
    </message>
    <message>
        <source>Change scale of pages</source>
        <translation>Cambia la scala delle pagine</translation>
    </message>
    <message>
        <source>Progress of file open</source>
        <translation>Avanzamento dell&apos;apertura del file</translation>
    </message>
    <message>
        <source>Page X/X</source>
        <translation>Pagina X/X</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Scorciatoie da &amp;tastiera...</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Aggiungi segnalibro</translation>
    </message>
    <message>
        <source>Read On</source>
        <extracomment>Command (Space): scrolls on through the page, then turns to the next</extracomment>
        <translation>Continua a leggere</translation>
    </message>
    <message>
        <source>Read Back</source>
        <extracomment>Command (Shift+Space): scrolls back through the page, then turns to the previous</extracomment>
        <translation>Leggi indietro</translation>
    </message>
    <message>
        <source>Larger Scale</source>
        <translation>Scala maggiore</translation>
    </message>
    <message>
        <source>Smaller Scale</source>
        <translation>Scala minore</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommario della guida</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Command: closes the window</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The keys could not be saved.</source>
        <translation>Impossibile salvare i tasti.</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select Bookmarks To Delete</source>
        <translation>Seleziona i segnalibri da eliminare</translation>
    </message>
    <message>
        <source>Press CTRL to multi select items</source>
        <translation>Premere CTRL per selezionare più elementi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>%1 files deleted.</source>
        <translation>%1 file eliminati.</translation>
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
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>Barre di scorrimento</translation>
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
