<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Backgrounds</name>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The viewing area&apos;s background pictures; &quot;None&quot; shows none</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Fire Water</source>
        <translation>Fuego y agua</translation>
    </message>
    <message>
        <source>Line Effect</source>
        <translation>Efecto de líneas</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Onda sinusoidal</translation>
    </message>
    <message>
        <source>Waves and Stuff</source>
        <translation>Olas y más</translation>
    </message>
    <message>
        <source>Whirl</source>
        <translation>Remolino</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Brushed Metal</source>
        <translation>Metal cepillado</translation>
    </message>
    <message>
        <source>Plain &amp;Colour...</source>
        <translation>&amp;Color liso...</translation>
    </message>
    <message>
        <source>Plain Colour</source>
        <translation>Color liso</translation>
    </message>
</context>
<context>
    <name>BookOpenView</name>
    <message>
        <source> --- Loading --- </source>
        <translation> --- Cargando --- </translation>
    </message>
    <message>
        <source> -- Loading -- </source>
        <translation> -- Cargando -- </translation>
    </message>
    <message>
        <source> ---Creating Thumbs --- </source>
        <translation> ---Creando miniaturas --- </translation>
    </message>
    <message>
        <source> --- Creating Thumbs --- </source>
        <translation> --- Creando miniaturas --- </translation>
    </message>
</context>
<context>
    <name>BookReports</name>
    <message>
        <source>Input file does not exist</source>
        <translation>El archivo de entrada no existe</translation>
    </message>
    <message>
        <source>Unable to open that file</source>
        <translation>No se puede abrir ese archivo</translation>
    </message>
    <message>
        <source>Unknown Format for that file</source>
        <translation>Formato desconocido para ese archivo</translation>
    </message>
    <message>
        <source>Unable to open that PDF file</source>
        <translation>No se puede abrir ese archivo PDF</translation>
    </message>
    <message>
        <source>This PDF book is protected by a password.</source>
        <translation>Este libro PDF está protegido con una contraseña.</translation>
    </message>
    <message>
        <source>That is not the password of this PDF book.</source>
        <translation>Esa no es la contraseña de este libro PDF.</translation>
    </message>
    <message>
        <source>The PDF book was not opened: it cannot be read without its password.</source>
        <translation>El libro PDF no se abrió: no se puede leer sin su contraseña.</translation>
    </message>
    <message>
        <source>1 page of this PDF book could not be read.</source>
        <translation>No se pudo leer 1 página de este libro PDF.</translation>
    </message>
    <message>
        <source>%1 pages of this PDF book could not be read.</source>
        <translation>No se pudieron leer %1 páginas de este libro PDF.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura del flujo</translation>
    </message>
    <message>
        <source>The book could not be written into %1: %2. What was written of it has been deleted.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (such as &quot;No space left on device&quot;)</extracomment>
        <translation>No se pudo escribir el libro en %1: %2. Lo que se había escrito se ha borrado.</translation>
    </message>
    <message>
        <source>1 picture of this book is of a kind shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>1 imagen de este libro es de un tipo que solo se muestra con Opciones &gt; Lectura &gt; Todos los tipos de imagen.</translation>
    </message>
    <message>
        <source>%1 pictures of this book are of kinds shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>%1 imágenes de este libro son de tipos que solo se muestran con Opciones &gt; Lectura &gt; Todos los tipos de imagen.</translation>
    </message>
    <message>
        <source>1 page of this book has the same name as another and was not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>1 página de este libro tiene el mismo nombre que otra y no se mostró. Opciones &gt; Lectura &gt; Mantener carpetas del libro las muestra todas.</translation>
    </message>
    <message>
        <source>%1 pages of this book have the same names as others and were not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>%1 páginas de este libro tienen los mismos nombres que otras y no se mostraron. Opciones &gt; Lectura &gt; Mantener carpetas del libro las muestra todas.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to open this book: it needs %2, and %3 are free.</source>
        <translation>No hay suficiente espacio libre en %1 para abrir este libro: necesita %2 y hay %3 libres.</translation>
    </message>
    <message>
        <source>Unable to create a workspace folder in %1: %2</source>
        <translation>No se puede crear una carpeta de trabajo en %1: %2</translation>
    </message>
    <message>
        <source>This book unpacks to more than %1 MB. It was not opened.</source>
        <translation>Este libro descomprimido ocupa más de %1 MB. No se abrió.</translation>
    </message>
    <message>
        <source>This book holds pages that are encrypted. They were left out.</source>
        <translation>Este libro contiene páginas cifradas. Se omitieron.</translation>
    </message>
    <message>
        <source>This book holds entries whose data cannot be found. They were left out.</source>
        <translation>Este libro contiene entradas cuyos datos no se encuentran. Se omitieron.</translation>
    </message>
    <message>
        <source>This archive is not a valid Zip archive</source>
        <translation>Este archivo no es un archivo Zip válido</translation>
    </message>
    <message>
        <source>A part of this multi-part Zip archive is missing: %1</source>
        <translation>Falta una parte de este archivo Zip de varias partes: %1</translation>
    </message>
    <message>
        <source>Please insert disk %1 and click OK to continue.</source>
        <translation>Inserte el disco %1 y pulse Aceptar para continuar.</translation>
    </message>
    <message>
        <source>Cannot start %1.
%2</source>
        <extracomment>%1 is the 7-Zip program, %2 why it could not be started</extracomment>
        <translation>No se puede iniciar %1.
%2</translation>
    </message>
    <message>
        <source>Extracting %1</source>
        <extracomment>Status line while a page is unpacked; %1 is its file name</extracomment>
        <translation>Extrayendo %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>An internal error: a page number outside the book&apos;s pages</extracomment>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
    <message>
        <source>Term %1</source>
        <extracomment>The 7-Zip program ended with this exit code</extracomment>
        <translation>Terminado con el código %1</translation>
    </message>
    <message>
        <source>UNZDLL.DLL not found!</source>
        <translation>¡No se encontró UNZDLL.DLL!</translation>
    </message>
    <message>
        <source>Fatal Error in UnzDLL.DLL: abort exception</source>
        <translation>Error fatal en UnzDLL.DLL: excepción de cancelación</translation>
    </message>
    <message>
        <source>Warning - Garbage at the end of the zipfile!</source>
        <translation>Aviso - ¡Datos sobrantes al final del archivo zip!</translation>
    </message>
    <message>
        <source>Warning - Error in zip structure!</source>
        <translation>Aviso - ¡Error en la estructura zip!</translation>
    </message>
    <message>
        <source>Seek error reading Zip archive!</source>
        <translation>¡Error de posicionamiento al leer el archivo Zip!</translation>
    </message>
    <message>
        <source>Error while reading a central header</source>
        <translation>Error al leer una cabecera central</translation>
    </message>
    <message>
        <source>A central header signature is wrong</source>
        <translation>La firma de una cabecera central es incorrecta</translation>
    </message>
    <message>
        <source>Error while reading a central file name</source>
        <translation>Error al leer un nombre de archivo central</translation>
    </message>
    <message>
        <source>Error while reading a file comment</source>
        <translation>Error al leer un comentario de archivo</translation>
    </message>
    <message>
        <source>Requested memory not available</source>
        <translation>La memoria solicitada no está disponible</translation>
    </message>
    <message>
        <source>Cannot perform this operation when process is running</source>
        <translation>No se puede realizar esta operación mientras el proceso está en ejecución</translation>
    </message>
    <message>
        <source>zlib returned: ERRNO</source>
        <translation>zlib devolvió: ERRNO</translation>
    </message>
    <message>
        <source>zlib returned: Stream error</source>
        <translation>zlib devolvió: error de flujo</translation>
    </message>
    <message>
        <source>zlib returned: data error</source>
        <translation>zlib devolvió: error de datos</translation>
    </message>
    <message>
        <source>zlib returned: memory error</source>
        <translation>zlib devolvió: error de memoria</translation>
    </message>
    <message>
        <source>zlib returned: buffer error</source>
        <translation>zlib devolvió: error de búfer</translation>
    </message>
    <message>
        <source>zlib returned: Version error</source>
        <translation>zlib devolvió: error de versión</translation>
    </message>
    <message>
        <source>ZLib error</source>
        <translation>Error de ZLib</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>Overwriting file failed</source>
        <translation>No se pudo sobrescribir el archivo</translation>
    </message>
    <message>
        <source>Cannot read archive</source>
        <translation>No se puede leer el archivo comprimido</translation>
    </message>
    <message>
        <source>Cannot write to archive</source>
        <translation>No se puede escribir en el archivo comprimido</translation>
    </message>
    <message>
        <source>Invalid archive type</source>
        <translation>Tipo de archivo comprimido no válido</translation>
    </message>
    <message>
        <source>Compression error</source>
        <translation>Error de compresión</translation>
    </message>
    <message>
        <source>Cannot create temporary file to save the file IDs</source>
        <translation>No se puede crear el archivo temporal para guardar los identificadores de archivo</translation>
    </message>
    <message>
        <source>Unable to read archive file list</source>
        <translation>No se puede leer la lista de archivos del archivo comprimido</translation>
    </message>
    <message>
        <source>No archive is currently open</source>
        <translation>No hay ningún archivo comprimido abierto</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Índice fuera de los límites</translation>
    </message>
    <message>
        <source>Archive file not found</source>
        <translation>No se encontró el archivo comprimido</translation>
    </message>
    <message>
        <source>Unable to open file (%1)</source>
        <translation>No se puede abrir el archivo (%1)</translation>
    </message>
    <message>
        <source>The archive file appears to be corrupted</source>
        <translation>El archivo comprimido parece estar dañado</translation>
    </message>
    <message>
        <source>Unable to create destination path</source>
        <translation>No se puede crear la ruta de destino</translation>
    </message>
    <message>
        <source>File (%1) is corrupt</source>
        <extracomment>%1 is the number of the file in the archive</extracomment>
        <translation>El archivo (%1) está dañado</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the bookmark file</extracomment>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>BookmarkMenu</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The bookmark %1 points to %2, page %3. Replace it?</source>
        <translation>El marcador %1 apunta a %2, página %3. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Bookmark references a file that no longer exists</source>
        <translation>El marcador hace referencia a un archivo que ya no existe</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Verde oliva</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Verde azulado oscuro</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Gray-80%</source>
        <translation>Gris 80%</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rojo oscuro</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Amarillo oscuro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Blue-Gray</source>
        <translation>Azul grisáceo</translation>
    </message>
    <message>
        <source>Gray-50%</source>
        <translation>Gris 50%</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Naranja claro</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Verde mar</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Gray-40%</source>
        <translation>Gris 40%</translation>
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
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Verde brillante</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ciruela</translation>
    </message>
    <message>
        <source>Gray-25%</source>
        <translation>Gris 25%</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosado</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Canela</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Amarillo claro</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Verde claro</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>Turquesa claro</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Azul pálido</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Other Colors...</source>
        <translation>Otros colores...</translation>
    </message>
</context>
<context>
    <name>CoverDelegate</name>
    <message>
        <source>(missing) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file is gone; %1 is its name</extracomment>
        <translation>(falta) %1</translation>
    </message>
    <message>
        <source>(unreadable) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file cannot be read; %1 is its name</extracomment>
        <translation>(ilegible) %1</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Darkness</source>
        <translation>Oscuridad</translation>
    </message>
    <message>
        <source>&amp;Contrast</source>
        <translation>&amp;Contraste</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>&amp;Satuation</source>
        <extracomment>Colour saturation</extracomment>
        <translation>&amp;Saturación</translation>
    </message>
    <message>
        <source>Red/Green/Blue</source>
        <translation>Rojo/Verde/Azul</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colorear</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>&amp;Voltear</translation>
    </message>
    <message>
        <source>Flip Down</source>
        <translation>Voltear vertical</translation>
    </message>
    <message>
        <source>Flip Right</source>
        <translation>Voltear horizontal</translation>
    </message>
    <message>
        <source>&amp;Anti Alias</source>
        <translation>&amp;Antialias</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Invertir</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
</context>
<context>
    <name>ExtractionClient</name>
    <message>
        <source>The extraction program could not be started: %1</source>
        <translation>No se pudo iniciar el programa de extracción: %1</translation>
    </message>
    <message>
        <source>The extraction program sent data after its end.</source>
        <translation>El programa de extracción envió datos después de terminar.</translation>
    </message>
    <message>
        <source>The extraction program sent a malformed report (%1).</source>
        <translation>El programa de extracción envió un informe mal formado (%1).</translation>
    </message>
    <message>
        <source>The extraction program ended in the middle of a report.</source>
        <translation>El programa de extracción terminó en medio de un informe.</translation>
    </message>
    <message>
        <source>The extraction program crashed.</source>
        <translation>El programa de extracción se bloqueó.</translation>
    </message>
    <message>
        <source>The extraction program ended without a result.</source>
        <translation>El programa de extracción terminó sin resultado.</translation>
    </message>
    <message>
        <source>The extraction program stopped responding.</source>
        <translation>El programa de extracción dejó de responder.</translation>
    </message>
    <message>
        <source>The extraction was stopped.</source>
        <translation>La extracción se detuvo.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>Sitio &amp;web</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>No program is set up to show the help. It is in this file:
</source>
        <translation>No hay ningún programa configurado para mostrar la ayuda. Está en este archivo:
</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>Press a key</source>
        <extracomment>The key field&apos;s placeholder: a key pressed in it is taken</extracomment>
        <translation>Pulse una tecla</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>Idi&amp;oma</translation>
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
        <translation>&amp;Siguiente de la serie</translation>
    </message>
</context>
<context>
    <name>LibraryIndex</name>
    <message>
        <source>The library index was damaged. It was moved to %1 and the library is rebuilt from its folders: scan them again.</source>
        <translation>El índice de la biblioteca estaba dañado. Se movió a %1 y la biblioteca se reconstruye a partir de sus carpetas: vuelva a analizarlas.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be opened or created. The library is empty and nothing is kept.</source>
        <translation>El índice de la biblioteca %1 no se puede abrir ni crear. La biblioteca está vacía y no se guarda nada.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be written. The library can be browsed, but nothing is added, scanned or marked.</source>
        <translation>El índice de la biblioteca %1 no se puede escribir. La biblioteca se puede explorar, pero no se añade, analiza ni marca nada.</translation>
    </message>
    <message>
        <source>The library index was written by a newer version; it is only read.</source>
        <translation>El índice de la biblioteca lo escribió una versión más reciente; solo se lee.</translation>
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
        <translation>Número</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Details pane: the volume of the series</extracomment>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Guionista</translation>
    </message>
    <message>
        <source>Penciller</source>
        <extracomment>Details pane: who drew the pages in pencil</extracomment>
        <translation>Dibujante</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Manga</source>
        <extracomment>Details pane: whether the book is a manga (its value as the book gives it: Yes, No...)</extracomment>
        <translation>Manga</translation>
    </message>
    <message>
        <source>Pages</source>
        <extracomment>Details pane: how many pages the book has</extracomment>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Left at page</source>
        <translation>Dejado en la página</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>Details pane: read or unread</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leído</translation>
    </message>
    <message>
        <source>unread</source>
        <translation>no leído</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Details pane: the book&apos;s file is missing or unreadable</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Details pane: the kind of book (CBZ, PDF, FOLDER...)</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Vumo - Library</source>
        <translation>Vumo - Biblioteca</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Añadir carpeta...</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Marcar como leído</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Marcar como no leído</translation>
    </message>
    <message>
        <source>Forget Missing Books</source>
        <translation>Olvidar los libros que faltan</translation>
    </message>
    <message>
        <source>By Folder</source>
        <extracomment>How the books are grouped</extracomment>
        <translation>Por carpeta</translation>
    </message>
    <message>
        <source>By Series</source>
        <translation>Por serie</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>How the books are sorted: by name, by their order in the series, by when they were last read, by when they were added to the library</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Series Order</source>
        <translation>Orden de la serie</translation>
    </message>
    <message>
        <source>Last Read</source>
        <translation>Última lectura</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Fecha de adición</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The search field&apos;s placeholder</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>%1 books</source>
        <translation>%1 libros</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <source>Scanning: %1 of %2 books</source>
        <translation>Analizando: %1 de %2 libros</translation>
    </message>
    <message>
        <source>The library index could not be written.</source>
        <translation>No se pudo escribir el índice de la biblioteca.</translation>
    </message>
</context>
<context>
    <name>NextBook</name>
    <message>
        <source>Last page. No next book in this folder.</source>
        <translation>Última página. No hay libro siguiente en esta carpeta.</translation>
    </message>
    <message>
        <source>Last page. Next: %1</source>
        <translation>Última página. Siguiente: %1</translation>
    </message>
    <message>
        <source>First page. No previous book in this folder.</source>
        <translation>Primera página. No hay libro anterior en esta carpeta.</translation>
    </message>
    <message>
        <source>First page. Previous: %1</source>
        <translation>Primera página. Anterior: %1</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>All Known Files</source>
        <translation>Todos los archivos conocidos</translation>
    </message>
    <message>
        <source>Comic Book Zip</source>
        <translation>Cómic Zip</translation>
    </message>
    <message>
        <source>Comic Book Rar</source>
        <translation>Cómic Rar</translation>
    </message>
    <message>
        <source>Comic Book 7z</source>
        <translation>Cómic 7z</translation>
    </message>
    <message>
        <source>Comic Book Vumo</source>
        <translation>Cómic Vumo</translation>
    </message>
    <message>
        <source>Comic Book CAB</source>
        <translation>Cómic CAB</translation>
    </message>
    <message>
        <source>WES Image Library</source>
        <translation>Biblioteca de imágenes WES</translation>
    </message>
    <message>
        <source>qViewer Image Library</source>
        <translation>Biblioteca de imágenes qViewer</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>PageDisplay</name>
    <message>
        <source>Unable To Load Page (%1)</source>
        <translation>No se puede cargar la página (%1)</translation>
    </message>
</context>
<context>
    <name>PageJump</name>
    <message>
        <source>Page (1 to %1) or its name:</source>
        <translation>Página (1 a %1) o su nombre:</translation>
    </message>
    <message>
        <source>This book has no page &quot;%1&quot;. Give a number from 1 to %2 or a page&apos;s name.</source>
        <translation>Este libro no tiene la página «%1». Indique un número de 1 a %2 o el nombre de una página.</translation>
    </message>
</context>
<context>
    <name>ReadingMenu</name>
    <message>
        <source>Fit &amp;Page</source>
        <translation>Ajustar a la &amp;página</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Ajustar al &amp;ancho</translation>
    </message>
    <message>
        <source>&amp;Smooth Pages</source>
        <translation>Páginas &amp;suavizadas</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Dos páginas</translation>
    </message>
    <message>
        <source>&amp;Right to Left</source>
        <translation>De de&amp;recha a izquierda</translation>
    </message>
    <message>
        <source>R&amp;esume Books</source>
        <translation>Rean&amp;udar libros</translation>
    </message>
    <message>
        <source>Keep Book &amp;Folders</source>
        <translation>Mantener &amp;carpetas del libro</translation>
    </message>
    <message>
        <source>All &amp;Picture Kinds</source>
        <translation>&amp;Todos los tipos de imagen</translation>
    </message>
    <message>
        <source>&amp;Number Order</source>
        <translation>Orden &amp;numérico</translation>
    </message>
    <message>
        <source>&amp;Larger Scales</source>
        <translation>Escalas &amp;mayores</translation>
    </message>
    <message>
        <source>Next &amp;Book at the End</source>
        <translation>Libro siguiente al &amp;final</translation>
    </message>
    <message>
        <source>&amp;Remember Window</source>
        <translation>Recordar &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Dark Window</source>
        <translation>Ventana &amp;oscura</translation>
    </message>
    <message>
        <source>&amp;Reading</source>
        <translation>&amp;Lectura</translation>
    </message>
    <message>
        <source>&amp;Click to Turn Pages</source>
        <translation>Pasar páginas con c&amp;lic</translation>
    </message>
    <message>
        <source>&amp;Continuous Pages</source>
        <translation>Pá&amp;ginas continuas</translation>
    </message>
    <message>
        <source>Gap Between Pages</source>
        <translation>Espacio entre páginas</translation>
    </message>
</context>
<context>
    <name>ReadingView</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Pág. %1/%2</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Esc.:</translation>
    </message>
    <message>
        <source>Scale: %1%</source>
        <translation>Esc.: %1%</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Tecla:</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;.</source>
        <extracomment>%1 is a key, %2 the command that has it</extracomment>
        <translation>%1 ya es la tecla de «%2».</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;. Which command keeps it?</source>
        <extracomment>%1 is a key, %2 the command that has it; the buttons name the two commands</extracomment>
        <translation>%1 ya es la tecla de «%2». ¿Qué orden la conserva?</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>&amp;Slideshow</source>
        <translation>&amp;Presentación</translation>
    </message>
    <message>
        <source>Slideshow &amp;Interval...</source>
        <translation>&amp;Intervalo de presentación...</translation>
    </message>
    <message>
        <source>Seconds between pages (%1 to %2):</source>
        <translation>Segundos entre páginas (%1 a %2):</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later, without warranty.</source>
        <translation>Software libre bajo la GNU GPL, versión 3 o posterior, sin garantía.</translation>
    </message>
    <message>
        <source>Pictures and icons are our own artwork - Click here to visit</source>
        <translation>Imágenes e iconos: obra nuestra - Haga clic aquí para visitar</translation>
    </message>
    <message>
        <source>ZIP, RAR and CAB reading uses libarchive (BSD) - Click here to visit</source>
        <translation>ZIP, RAR y CAB: libarchive (BSD) - Haga clic aquí para visitar</translation>
    </message>
    <message>
        <source>Windows and page display use Qt (LGPL-3) - Click here to visit</source>
        <translation>Ventanas y páginas: Qt (LGPL-3) - Haga clic aquí para visitar</translation>
    </message>
    <message>
        <source>7z uses 7-Zip (www.7-zip.org), under the LGPL - Click here to visit</source>
        <translation>7z: 7-Zip (www.7-zip.org), bajo la LGPL - Haga clic aquí para visitar</translation>
    </message>
    <message>
        <source>JPEG pages use libjpeg-turbo (IJG, BSD) - Click here to visit</source>
        <translation>Páginas JPEG: libjpeg-turbo (IJG, BSD) - Haga clic aquí para visitar</translation>
    </message>
    <message>
        <source>PNG pages use libpng, packed data zlib (zlib licence) - Click here</source>
        <translation>Páginas PNG: libpng; compresión: zlib (licencia zlib) - Clic aquí</translation>
    </message>
    <message>
        <source>Other pictures use giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</source>
        <translation>Otras imágenes: giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</translation>
    </message>
    <message>
        <source>PDF books use MuPDF (AGPL-3.0-or-later) - Click here to visit</source>
        <translation>Libros PDF: MuPDF (AGPL-3.0-or-later) - Haga clic aquí para visitar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
</context>
<context>
    <name>TfrmColor</name>
    <message>
        <source>Color Selection</source>
        <translation>Selección de color</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccione un color</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmEffect</name>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmRGB</name>
    <message>
        <source>Set Red/Green/Blue</source>
        <translation>Ajustar rojo/verde/azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmReader</name>
    <message>
        <source> --- Untitled --- </source>
        <translation> --- Sin título --- </translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Primera</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltima</translation>
    </message>
    <message>
        <source>&amp;Go to Page...</source>
        <translation>&amp;Ir a la página...</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Girar</translation>
    </message>
    <message>
        <source>Rotate L&amp;eft</source>
        <translation>Girar a la i&amp;zquierda</translation>
    </message>
    <message>
        <source>Rotate Half a &amp;Turn</source>
        <translation>Girar &amp;media vuelta</translation>
    </message>
    <message>
        <source>&amp;Hide Controls</source>
        <translation>&amp;Ocultar controles</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Opens a book from its file</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Directory</source>
        <extracomment>Opens a folder of pictures as a book</extracomment>
        <translation>&amp;Carpeta</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open a file to read</source>
        <translation>Abrir un archivo para leer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close and exit Vumo Reader</source>
        <translation>Cerrar y salir de Vumo Reader</translation>
    </message>
    <message>
        <source>Go to first page</source>
        <translation>Ir a la primera página</translation>
    </message>
    <message>
        <source>Go back a page</source>
        <translation>Retroceder una página</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Ir a la página siguiente</translation>
    </message>
    <message>
        <source>Go to last page</source>
        <translation>Ir a la última página</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rotate current page 90deg</source>
        <translation>Girar la página actual 90°</translation>
    </message>
    <message>
        <source>Set Effects</source>
        <translation>Ajustar efectos</translation>
    </message>
    <message>
        <source>View Thumbnails</source>
        <translation>Ver miniaturas</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>Ajustar opciones</translation>
    </message>
    <message>
        <source>Open bookmarks menu.</source>
        <translation>Abrir el menú de marcadores.</translation>
    </message>
    <message>
        <source>View Help Menu</source>
        <translation>Ver el menú de ayuda</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Esc.:</translation>
    </message>
    <message>
        <source>Scale: 100%</source>
        <translation>Esc.: 100%</translation>
    </message>
    <message>
        <source>Change scale of pages</source>
        <translation>Cambiar la escala de las páginas</translation>
    </message>
    <message>
        <source>Progress of file open</source>
        <translation>Progreso de la apertura del archivo</translation>
    </message>
    <message>
        <source>Page X/X</source>
        <translation>Página X/X</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Atajos de &amp;teclado...</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Añadir marcador</translation>
    </message>
    <message>
        <source>Read On</source>
        <extracomment>Command (Space): scrolls on through the page, then turns to the next</extracomment>
        <translation>Seguir leyendo</translation>
    </message>
    <message>
        <source>Read Back</source>
        <extracomment>Command (Shift+Space): scrolls back through the page, then turns to the previous</extracomment>
        <translation>Leer hacia atrás</translation>
    </message>
    <message>
        <source>Larger Scale</source>
        <translation>Escala mayor</translation>
    </message>
    <message>
        <source>Smaller Scale</source>
        <translation>Escala menor</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Command: closes the window</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The keys could not be saved.</source>
        <translation>No se pudieron guardar las teclas.</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select Bookmarks To Delete</source>
        <translation>Seleccione los marcadores que desea eliminar</translation>
    </message>
    <message>
        <source>Press CTRL to multi select items</source>
        <translation>Pulse CTRL para seleccionar varios elementos</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>%1 files deleted.</source>
        <translation>%1 archivos eliminados.</translation>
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
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>Barras de desplazamiento</translation>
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
