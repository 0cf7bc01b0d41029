<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Backgrounds</name>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The viewing area&apos;s background pictures; &quot;None&quot; shows none</extracomment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>Fire Water</source>
        <translation>Fogo e água</translation>
    </message>
    <message>
        <source>Line Effect</source>
        <translation>Efeito de linhas</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Onda senoidal</translation>
    </message>
    <message>
        <source>Waves and Stuff</source>
        <translation>Ondas e mais</translation>
    </message>
    <message>
        <source>Whirl</source>
        <translation>Redemoinho</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Brushed Metal</source>
        <translation>Metal escovado</translation>
    </message>
    <message>
        <source>Plain &amp;Colour...</source>
        <translation>&amp;Cor sólida...</translation>
    </message>
    <message>
        <source>Plain Colour</source>
        <translation>Cor sólida</translation>
    </message>
</context>
<context>
    <name>BookOpenView</name>
    <message>
        <source> --- Loading --- </source>
        <translation> --- Carregando --- </translation>
    </message>
    <message>
        <source> -- Loading -- </source>
        <translation> -- Carregando -- </translation>
    </message>
    <message>
        <source> ---Creating Thumbs --- </source>
        <translation> ---Criando miniaturas --- </translation>
    </message>
    <message>
        <source> --- Creating Thumbs --- </source>
        <translation> --- Criando miniaturas --- </translation>
    </message>
</context>
<context>
    <name>BookReports</name>
    <message>
        <source>Input file does not exist</source>
        <translation>O arquivo de entrada não existe</translation>
    </message>
    <message>
        <source>Unable to open that file</source>
        <translation>Não é possível abrir esse arquivo</translation>
    </message>
    <message>
        <source>Unknown Format for that file</source>
        <translation>Formato desconhecido para esse arquivo</translation>
    </message>
    <message>
        <source>Unable to open that PDF file</source>
        <translation>Não é possível abrir esse arquivo PDF</translation>
    </message>
    <message>
        <source>This PDF book is protected by a password.</source>
        <translation>Este livro PDF é protegido por senha.</translation>
    </message>
    <message>
        <source>That is not the password of this PDF book.</source>
        <translation>Essa não é a senha deste livro PDF.</translation>
    </message>
    <message>
        <source>The PDF book was not opened: it cannot be read without its password.</source>
        <translation>O livro PDF não foi aberto: ele não pode ser lido sem a sua senha.</translation>
    </message>
    <message>
        <source>1 page of this PDF book could not be read.</source>
        <translation>1 página deste livro PDF não pôde ser lida.</translation>
    </message>
    <message>
        <source>%1 pages of this PDF book could not be read.</source>
        <translation>%1 páginas deste livro PDF não puderam ser lidas.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erro de leitura do fluxo</translation>
    </message>
    <message>
        <source>The book could not be written into %1: %2. What was written of it has been deleted.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (such as &quot;No space left on device&quot;)</extracomment>
        <translation>O livro não pôde ser gravado em %1: %2. O que já havia sido gravado foi excluído.</translation>
    </message>
    <message>
        <source>1 picture of this book is of a kind shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>1 imagem deste livro é de um tipo mostrado apenas com Opções &gt; Leitura &gt; Todos os tipos de imagem.</translation>
    </message>
    <message>
        <source>%1 pictures of this book are of kinds shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>%1 imagens deste livro são de tipos mostrados apenas com Opções &gt; Leitura &gt; Todos os tipos de imagem.</translation>
    </message>
    <message>
        <source>1 page of this book has the same name as another and was not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>1 página deste livro tem o mesmo nome que outra e não foi mostrada. Opções &gt; Leitura &gt; Manter pastas do livro mostra todas.</translation>
    </message>
    <message>
        <source>%1 pages of this book have the same names as others and were not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>%1 páginas deste livro têm os mesmos nomes que outras e não foram mostradas. Opções &gt; Leitura &gt; Manter pastas do livro mostra todas.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to open this book: it needs %2, and %3 are free.</source>
        <translation>Não há espaço livre suficiente em %1 para abrir este livro: ele precisa de %2, e há %3 livres.</translation>
    </message>
    <message>
        <source>Unable to create a workspace folder in %1: %2</source>
        <translation>Não é possível criar uma pasta de trabalho em %1: %2</translation>
    </message>
    <message>
        <source>This book unpacks to more than %1 MB. It was not opened.</source>
        <translation>Este livro descompactado ocupa mais de %1 MB. Ele não foi aberto.</translation>
    </message>
    <message>
        <source>This book holds pages that are encrypted. They were left out.</source>
        <translation>Este livro contém páginas criptografadas. Elas foram deixadas de fora.</translation>
    </message>
    <message>
        <source>This book holds entries whose data cannot be found. They were left out.</source>
        <translation>Este livro contém entradas cujos dados não foram encontrados. Elas foram deixadas de fora.</translation>
    </message>
    <message>
        <source>This archive is not a valid Zip archive</source>
        <translation>Este arquivo não é um arquivo Zip válido</translation>
    </message>
    <message>
        <source>A part of this multi-part Zip archive is missing: %1</source>
        <translation>Falta uma parte deste arquivo Zip de várias partes: %1</translation>
    </message>
    <message>
        <source>Please insert disk %1 and click OK to continue.</source>
        <translation>Insira o disco %1 e clique em OK para continuar.</translation>
    </message>
    <message>
        <source>Cannot start %1.
%2</source>
        <extracomment>%1 is the 7-Zip program, %2 why it could not be started</extracomment>
        <translation>Não é possível iniciar %1.
%2</translation>
    </message>
    <message>
        <source>Extracting %1</source>
        <extracomment>Status line while a page is unpacked; %1 is its file name</extracomment>
        <translation>Extraindo %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>An internal error: a page number outside the book&apos;s pages</extracomment>
        <translation>Índice de lista fora dos limites (%1)</translation>
    </message>
    <message>
        <source>Term %1</source>
        <extracomment>The 7-Zip program ended with this exit code</extracomment>
        <translation>Terminou com o código %1</translation>
    </message>
    <message>
        <source>UNZDLL.DLL not found!</source>
        <translation>UNZDLL.DLL não encontrado!</translation>
    </message>
    <message>
        <source>Fatal Error in UnzDLL.DLL: abort exception</source>
        <translation>Erro fatal em UnzDLL.DLL: exceção de interrupção</translation>
    </message>
    <message>
        <source>Warning - Garbage at the end of the zipfile!</source>
        <translation>Aviso - Dados estranhos no fim do arquivo zip!</translation>
    </message>
    <message>
        <source>Warning - Error in zip structure!</source>
        <translation>Aviso - Erro na estrutura zip!</translation>
    </message>
    <message>
        <source>Seek error reading Zip archive!</source>
        <translation>Erro de posicionamento ao ler o arquivo Zip!</translation>
    </message>
    <message>
        <source>Error while reading a central header</source>
        <translation>Erro ao ler um cabeçalho central</translation>
    </message>
    <message>
        <source>A central header signature is wrong</source>
        <translation>A assinatura de um cabeçalho central está errada</translation>
    </message>
    <message>
        <source>Error while reading a central file name</source>
        <translation>Erro ao ler um nome de arquivo central</translation>
    </message>
    <message>
        <source>Error while reading a file comment</source>
        <translation>Erro ao ler um comentário de arquivo</translation>
    </message>
    <message>
        <source>Requested memory not available</source>
        <translation>A memória solicitada não está disponível</translation>
    </message>
    <message>
        <source>Cannot perform this operation when process is running</source>
        <translation>Não é possível realizar esta operação enquanto o processo está em execução</translation>
    </message>
    <message>
        <source>zlib returned: ERRNO</source>
        <translation>zlib retornou: ERRNO</translation>
    </message>
    <message>
        <source>zlib returned: Stream error</source>
        <translation>zlib retornou: erro de fluxo</translation>
    </message>
    <message>
        <source>zlib returned: data error</source>
        <translation>zlib retornou: erro de dados</translation>
    </message>
    <message>
        <source>zlib returned: memory error</source>
        <translation>zlib retornou: erro de memória</translation>
    </message>
    <message>
        <source>zlib returned: buffer error</source>
        <translation>zlib retornou: erro de buffer</translation>
    </message>
    <message>
        <source>zlib returned: Version error</source>
        <translation>zlib retornou: erro de versão</translation>
    </message>
    <message>
        <source>ZLib error</source>
        <translation>Erro da ZLib</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não é possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>Overwriting file failed</source>
        <translation>Falha ao sobrescrever o arquivo</translation>
    </message>
    <message>
        <source>Cannot read archive</source>
        <translation>Não é possível ler o arquivo compactado</translation>
    </message>
    <message>
        <source>Cannot write to archive</source>
        <translation>Não é possível gravar no arquivo compactado</translation>
    </message>
    <message>
        <source>Invalid archive type</source>
        <translation>Tipo de arquivo compactado inválido</translation>
    </message>
    <message>
        <source>Compression error</source>
        <translation>Erro de compressão</translation>
    </message>
    <message>
        <source>Cannot create temporary file to save the file IDs</source>
        <translation>Não é possível criar o arquivo temporário para salvar os IDs dos arquivos</translation>
    </message>
    <message>
        <source>Unable to read archive file list</source>
        <translation>Não é possível ler a lista de arquivos do arquivo compactado</translation>
    </message>
    <message>
        <source>No archive is currently open</source>
        <translation>Nenhum arquivo compactado está aberto</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Índice fora dos limites</translation>
    </message>
    <message>
        <source>Archive file not found</source>
        <translation>Arquivo compactado não encontrado</translation>
    </message>
    <message>
        <source>Unable to open file (%1)</source>
        <translation>Não é possível abrir o arquivo (%1)</translation>
    </message>
    <message>
        <source>The archive file appears to be corrupted</source>
        <translation>O arquivo compactado parece estar corrompido</translation>
    </message>
    <message>
        <source>Unable to create destination path</source>
        <translation>Não é possível criar o caminho de destino</translation>
    </message>
    <message>
        <source>File (%1) is corrupt</source>
        <extracomment>%1 is the number of the file in the archive</extracomment>
        <translation>O arquivo (%1) está corrompido</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the bookmark file</extracomment>
        <translation>Não é possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>BookmarkMenu</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>The bookmark %1 points to %2, page %3. Replace it?</source>
        <translation>O marcador %1 aponta para %2, página %3. Substituí-lo?</translation>
    </message>
    <message>
        <source>Bookmark references a file that no longer exists</source>
        <translation>O marcador se refere a um arquivo que não existe mais</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Verde-oliva</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde-escuro</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Azul-petróleo escuro</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul-escuro</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Gray-80%</source>
        <translation>Cinza 80%</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Vermelho-escuro</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Amarelo-escuro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Blue-Gray</source>
        <translation>Cinza-azulado</translation>
    </message>
    <message>
        <source>Gray-50%</source>
        <translation>Cinza 50%</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Laranja-claro</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Verde-mar</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul-claro</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Gray-40%</source>
        <translation>Cinza 40%</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Ouro</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Verde-brilhante</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul-celeste</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ameixa</translation>
    </message>
    <message>
        <source>Gray-25%</source>
        <translation>Cinza 25%</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosado</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Bege</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Amarelo-claro</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Verde-claro</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>Turquesa-claro</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Azul-pálido</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Other Colors...</source>
        <translation>Outras cores...</translation>
    </message>
</context>
<context>
    <name>CoverDelegate</name>
    <message>
        <source>(missing) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file is gone; %1 is its name</extracomment>
        <translation>(ausente) %1</translation>
    </message>
    <message>
        <source>(unreadable) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file cannot be read; %1 is its name</extracomment>
        <translation>(ilegível) %1</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Darkness</source>
        <translation>Escuridão</translation>
    </message>
    <message>
        <source>&amp;Contrast</source>
        <translation>&amp;Contraste</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidade</translation>
    </message>
    <message>
        <source>&amp;Satuation</source>
        <extracomment>Colour saturation</extracomment>
        <translation>&amp;Saturação</translation>
    </message>
    <message>
        <source>Red/Green/Blue</source>
        <translation>Vermelho/Verde/Azul</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colorir</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>&amp;Espelhar</translation>
    </message>
    <message>
        <source>Flip Down</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>Flip Right</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>&amp;Anti Alias</source>
        <translation>&amp;Antisserrilhado</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Inverter</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Tons de cinza</translation>
    </message>
</context>
<context>
    <name>ExtractionClient</name>
    <message>
        <source>The extraction program could not be started: %1</source>
        <translation>O programa de extração não pôde ser iniciado: %1</translation>
    </message>
    <message>
        <source>The extraction program sent data after its end.</source>
        <translation>O programa de extração enviou dados após o seu fim.</translation>
    </message>
    <message>
        <source>The extraction program sent a malformed report (%1).</source>
        <translation>O programa de extração enviou um relatório malformado (%1).</translation>
    </message>
    <message>
        <source>The extraction program ended in the middle of a report.</source>
        <translation>O programa de extração terminou no meio de um relatório.</translation>
    </message>
    <message>
        <source>The extraction program crashed.</source>
        <translation>O programa de extração travou.</translation>
    </message>
    <message>
        <source>The extraction program ended without a result.</source>
        <translation>O programa de extração terminou sem resultado.</translation>
    </message>
    <message>
        <source>The extraction program stopped responding.</source>
        <translation>O programa de extração parou de responder.</translation>
    </message>
    <message>
        <source>The extraction was stopped.</source>
        <translation>A extração foi interrompida.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>Site &amp;web</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>No program is set up to show the help. It is in this file:
</source>
        <translation>Nenhum programa está configurado para mostrar a ajuda. Ela está neste arquivo:
</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>Press a key</source>
        <extracomment>The key field&apos;s placeholder: a key pressed in it is taken</extracomment>
        <translation>Pressione uma tecla</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>I&amp;dioma</translation>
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
        <translation>Próximo da &amp;série</translation>
    </message>
</context>
<context>
    <name>LibraryIndex</name>
    <message>
        <source>The library index was damaged. It was moved to %1 and the library is rebuilt from its folders: scan them again.</source>
        <translation>O índice da biblioteca estava danificado. Ele foi movido para %1 e a biblioteca é reconstruída a partir de suas pastas: examine-as novamente.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be opened or created. The library is empty and nothing is kept.</source>
        <translation>O índice da biblioteca %1 não pode ser aberto nem criado. A biblioteca está vazia e nada é guardado.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be written. The library can be browsed, but nothing is added, scanned or marked.</source>
        <translation>O índice da biblioteca %1 não pode ser gravado. A biblioteca pode ser navegada, mas nada é adicionado, examinado ou marcado.</translation>
    </message>
    <message>
        <source>The library index was written by a newer version; it is only read.</source>
        <translation>O índice da biblioteca foi gravado por uma versão mais recente; ele é apenas lido.</translation>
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
        <translation>Série</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Details pane: the book&apos;s number in its series</extracomment>
        <translation>Número</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Details pane: the volume of the series</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Roteirista</translation>
    </message>
    <message>
        <source>Penciller</source>
        <extracomment>Details pane: who drew the pages in pencil</extracomment>
        <translation>Desenhista</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Manga</source>
        <extracomment>Details pane: whether the book is a manga (its value as the book gives it: Yes, No...)</extracomment>
        <translation>Mangá</translation>
    </message>
    <message>
        <source>Pages</source>
        <extracomment>Details pane: how many pages the book has</extracomment>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Left at page</source>
        <translation>Parado na página</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>Details pane: read or unread</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lido</translation>
    </message>
    <message>
        <source>unread</source>
        <translation>não lido</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Details pane: the book&apos;s file is missing or unreadable</extracomment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Details pane: the kind of book (CBZ, PDF, FOLDER...)</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Vumo - Library</source>
        <translation>Vumo - Biblioteca</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Adicionar pasta...</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Examinar novamente</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Marcar como lido</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Marcar como não lido</translation>
    </message>
    <message>
        <source>Forget Missing Books</source>
        <translation>Esquecer livros ausentes</translation>
    </message>
    <message>
        <source>By Folder</source>
        <extracomment>How the books are grouped</extracomment>
        <translation>Por pasta</translation>
    </message>
    <message>
        <source>By Series</source>
        <translation>Por série</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>How the books are sorted: by name, by their order in the series, by when they were last read, by when they were added to the library</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Series Order</source>
        <translation>Ordem da série</translation>
    </message>
    <message>
        <source>Last Read</source>
        <translation>Última leitura</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Data de adição</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The search field&apos;s placeholder</extracomment>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>%1 books</source>
        <translation>%1 livros</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Examinando...</translation>
    </message>
    <message>
        <source>Scanning: %1 of %2 books</source>
        <translation>Examinando: %1 de %2 livros</translation>
    </message>
    <message>
        <source>The library index could not be written.</source>
        <translation>Não foi possível gravar o índice da biblioteca.</translation>
    </message>
</context>
<context>
    <name>NextBook</name>
    <message>
        <source>Last page. No next book in this folder.</source>
        <translation>Última página. Não há próximo livro nesta pasta.</translation>
    </message>
    <message>
        <source>Last page. Next: %1</source>
        <translation>Última página. Próximo: %1</translation>
    </message>
    <message>
        <source>First page. No previous book in this folder.</source>
        <translation>Primeira página. Não há livro anterior nesta pasta.</translation>
    </message>
    <message>
        <source>First page. Previous: %1</source>
        <translation>Primeira página. Anterior: %1</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>All Known Files</source>
        <translation>Todos os arquivos conhecidos</translation>
    </message>
    <message>
        <source>Comic Book Zip</source>
        <translation>Quadrinhos Zip</translation>
    </message>
    <message>
        <source>Comic Book Rar</source>
        <translation>Quadrinhos Rar</translation>
    </message>
    <message>
        <source>Comic Book 7z</source>
        <translation>Quadrinhos 7z</translation>
    </message>
    <message>
        <source>Comic Book Vumo</source>
        <translation>Quadrinhos Vumo</translation>
    </message>
    <message>
        <source>Comic Book CAB</source>
        <translation>Quadrinhos CAB</translation>
    </message>
    <message>
        <source>WES Image Library</source>
        <translation>Biblioteca de imagens WES</translation>
    </message>
    <message>
        <source>qViewer Image Library</source>
        <translation>Biblioteca de imagens qViewer</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>PageDisplay</name>
    <message>
        <source>Unable To Load Page (%1)</source>
        <translation>Não é possível carregar a página (%1)</translation>
    </message>
</context>
<context>
    <name>PageJump</name>
    <message>
        <source>Page (1 to %1) or its name:</source>
        <translation>Página (1 a %1) ou seu nome:</translation>
    </message>
    <message>
        <source>This book has no page &quot;%1&quot;. Give a number from 1 to %2 or a page&apos;s name.</source>
        <translation>Este livro não tem a página &quot;%1&quot;. Informe um número de 1 a %2 ou o nome de uma página.</translation>
    </message>
</context>
<context>
    <name>ReadingMenu</name>
    <message>
        <source>Fit &amp;Page</source>
        <translation>Ajustar à &amp;página</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Ajustar à &amp;largura</translation>
    </message>
    <message>
        <source>&amp;Smooth Pages</source>
        <translation>Páginas &amp;suavizadas</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Duas páginas</translation>
    </message>
    <message>
        <source>&amp;Right to Left</source>
        <translation>Da di&amp;reita para a esquerda</translation>
    </message>
    <message>
        <source>R&amp;esume Books</source>
        <translation>Reto&amp;mar livros</translation>
    </message>
    <message>
        <source>Keep Book &amp;Folders</source>
        <translation>Manter pas&amp;tas do livro</translation>
    </message>
    <message>
        <source>All &amp;Picture Kinds</source>
        <translation>Todos os tipos de &amp;imagem</translation>
    </message>
    <message>
        <source>&amp;Number Order</source>
        <translation>Ordem &amp;numérica</translation>
    </message>
    <message>
        <source>&amp;Larger Scales</source>
        <translation>&amp;Escalas maiores</translation>
    </message>
    <message>
        <source>Next &amp;Book at the End</source>
        <translation>Próximo livro no &amp;fim</translation>
    </message>
    <message>
        <source>&amp;Remember Window</source>
        <translation>Lembrar &amp;janela</translation>
    </message>
    <message>
        <source>&amp;Dark Window</source>
        <translation>Janela es&amp;cura</translation>
    </message>
    <message>
        <source>&amp;Reading</source>
        <translation>&amp;Leitura</translation>
    </message>
    <message>
        <source>&amp;Click to Turn Pages</source>
        <translation>Clicar para &amp;virar páginas</translation>
    </message>
    <message>
        <source>&amp;Continuous Pages</source>
        <translation>Páginas contín&amp;uas</translation>
    </message>
    <message>
        <source>Gap Between Pages</source>
        <translation>Espaço entre páginas</translation>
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
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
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
        <translation>&amp;Alterar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;dicionar</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;.</source>
        <extracomment>%1 is a key, %2 the command that has it</extracomment>
        <translation>%1 já é a tecla de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;. Which command keeps it?</source>
        <extracomment>%1 is a key, %2 the command that has it; the buttons name the two commands</extracomment>
        <translation>%1 já é a tecla de &quot;%2&quot;. Qual comando fica com ela?</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>&amp;Slideshow</source>
        <translation>&amp;Apresentação</translation>
    </message>
    <message>
        <source>Slideshow &amp;Interval...</source>
        <translation>&amp;Intervalo da apresentação...</translation>
    </message>
    <message>
        <source>Seconds between pages (%1 to %2):</source>
        <translation>Segundos entre as páginas (%1 a %2):</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later, without warranty.</source>
        <translation>Software livre sob a GNU GPL, versão 3 ou posterior, sem garantia.</translation>
    </message>
    <message>
        <source>Pictures and icons are our own artwork - Click here to visit</source>
        <translation>Imagens e ícones: obra nossa - Clique aqui para visitar</translation>
    </message>
    <message>
        <source>ZIP, RAR and CAB reading uses libarchive (BSD) - Click here to visit</source>
        <translation>ZIP, RAR e CAB: libarchive (BSD) - Clique aqui para visitar</translation>
    </message>
    <message>
        <source>Windows and page display use Qt (LGPL-3) - Click here to visit</source>
        <translation>Janelas e páginas: Qt (LGPL-3) - Clique aqui para visitar</translation>
    </message>
    <message>
        <source>7z uses 7-Zip (www.7-zip.org), under the LGPL - Click here to visit</source>
        <translation>7z: 7-Zip (www.7-zip.org), sob a LGPL - Clique aqui para visitar</translation>
    </message>
    <message>
        <source>JPEG pages use libjpeg-turbo (IJG, BSD) - Click here to visit</source>
        <translation>Páginas JPEG: libjpeg-turbo (IJG, BSD) - Clique aqui para visitar</translation>
    </message>
    <message>
        <source>PNG pages use libpng, packed data zlib (zlib licence) - Click here</source>
        <translation>Páginas PNG: libpng; compactação: zlib (licença zlib) - Clique</translation>
    </message>
    <message>
        <source>Other pictures use giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</source>
        <translation>Outras imagens: giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</translation>
    </message>
    <message>
        <source>PDF books use MuPDF (AGPL-3.0-or-later) - Click here to visit</source>
        <translation>Livros PDF: MuPDF (AGPL-3.0-or-later) - Clique aqui para visitar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versão </translation>
    </message>
</context>
<context>
    <name>TfrmColor</name>
    <message>
        <source>Color Selection</source>
        <translation>Seleção de cor</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Selecione a cor</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>Efeito</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Ajustar vermelho/verde/azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmReader</name>
    <message>
        <source> --- Untitled --- </source>
        <translation> --- Sem título --- </translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Primeira</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Pró&amp;xima</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltima</translation>
    </message>
    <message>
        <source>&amp;Go to Page...</source>
        <translation>&amp;Ir para a página...</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Girar</translation>
    </message>
    <message>
        <source>Rotate L&amp;eft</source>
        <translation>Girar à &amp;esquerda</translation>
    </message>
    <message>
        <source>Rotate Half a &amp;Turn</source>
        <translation>Girar &amp;meia volta</translation>
    </message>
    <message>
        <source>&amp;Hide Controls</source>
        <translation>&amp;Ocultar controles</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Opens a book from its file</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Directory</source>
        <extracomment>Opens a folder of pictures as a book</extracomment>
        <translation>&amp;Pasta</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open a file to read</source>
        <translation>Abrir um arquivo para ler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close and exit Vumo Reader</source>
        <translation>Fechar e sair do Vumo Reader</translation>
    </message>
    <message>
        <source>Go to first page</source>
        <translation>Ir para a primeira página</translation>
    </message>
    <message>
        <source>Go back a page</source>
        <translation>Voltar uma página</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Ir para a próxima página</translation>
    </message>
    <message>
        <source>Go to last page</source>
        <translation>Ir para a última página</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rotate current page 90deg</source>
        <translation>Girar a página atual em 90°</translation>
    </message>
    <message>
        <source>Set Effects</source>
        <translation>Ajustar efeitos</translation>
    </message>
    <message>
        <source>View Thumbnails</source>
        <translation>Ver miniaturas</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>Ajustar opções</translation>
    </message>
    <message>
        <source>Open bookmarks menu.</source>
        <translation>Abrir o menu de marcadores.</translation>
    </message>
    <message>
        <source>View Help Menu</source>
        <translation>Ver o menu de ajuda</translation>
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
        <translation>Mudar a escala das páginas</translation>
    </message>
    <message>
        <source>Progress of file open</source>
        <translation>Progresso da abertura do arquivo</translation>
    </message>
    <message>
        <source>Page X/X</source>
        <translation>Página X/X</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Atalhos de &amp;teclado...</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Adicionar marcador</translation>
    </message>
    <message>
        <source>Read On</source>
        <extracomment>Command (Space): scrolls on through the page, then turns to the next</extracomment>
        <translation>Continuar lendo</translation>
    </message>
    <message>
        <source>Read Back</source>
        <extracomment>Command (Shift+Space): scrolls back through the page, then turns to the previous</extracomment>
        <translation>Voltar a leitura</translation>
    </message>
    <message>
        <source>Larger Scale</source>
        <translation>Escala maior</translation>
    </message>
    <message>
        <source>Smaller Scale</source>
        <translation>Escala menor</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Conteúdo da ajuda</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Command: closes the window</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The keys could not be saved.</source>
        <translation>Não foi possível salvar as teclas.</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select Bookmarks To Delete</source>
        <translation>Selecione os marcadores a excluir</translation>
    </message>
    <message>
        <source>Press CTRL to multi select items</source>
        <translation>Pressione CTRL para selecionar vários itens</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>%1 files deleted.</source>
        <translation>%1 arquivos excluídos.</translation>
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
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>Barras de rolagem</translation>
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
