<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Backgrounds</name>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The viewing area&apos;s background pictures; &quot;None&quot; shows none</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Fire Water</source>
        <translation>Feu et eau</translation>
    </message>
    <message>
        <source>Line Effect</source>
        <translation>Effet de lignes</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinusoïde</translation>
    </message>
    <message>
        <source>Waves and Stuff</source>
        <translation>Vagues et autres</translation>
    </message>
    <message>
        <source>Whirl</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Métal</translation>
    </message>
    <message>
        <source>Brushed Metal</source>
        <translation>Métal brossé</translation>
    </message>
    <message>
        <source>Plain &amp;Colour...</source>
        <translation>&amp;Couleur unie...</translation>
    </message>
    <message>
        <source>Plain Colour</source>
        <translation>Couleur unie</translation>
    </message>
</context>
<context>
    <name>BookOpenView</name>
    <message>
        <source> --- Loading --- </source>
        <translation> --- Chargement --- </translation>
    </message>
    <message>
        <source> -- Loading -- </source>
        <translation> -- Chargement -- </translation>
    </message>
    <message>
        <source> ---Creating Thumbs --- </source>
        <translation> ---Création des miniatures --- </translation>
    </message>
    <message>
        <source> --- Creating Thumbs --- </source>
        <translation> --- Création des miniatures --- </translation>
    </message>
</context>
<context>
    <name>BookReports</name>
    <message>
        <source>Input file does not exist</source>
        <translation>Le fichier d&apos;entrée n&apos;existe pas</translation>
    </message>
    <message>
        <source>Unable to open that file</source>
        <translation>Impossible d&apos;ouvrir ce fichier</translation>
    </message>
    <message>
        <source>Unknown Format for that file</source>
        <translation>Format inconnu pour ce fichier</translation>
    </message>
    <message>
        <source>Unable to open that PDF file</source>
        <translation>Impossible d&apos;ouvrir ce fichier PDF</translation>
    </message>
    <message>
        <source>This PDF book is protected by a password.</source>
        <translation>Ce livre PDF est protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>That is not the password of this PDF book.</source>
        <translation>Ce n&apos;est pas le mot de passe de ce livre PDF.</translation>
    </message>
    <message>
        <source>The PDF book was not opened: it cannot be read without its password.</source>
        <translation>Le livre PDF n&apos;a pas été ouvert : il ne peut pas être lu sans son mot de passe.</translation>
    </message>
    <message>
        <source>1 page of this PDF book could not be read.</source>
        <translation>1 page de ce livre PDF n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>%1 pages of this PDF book could not be read.</source>
        <translation>%1 pages de ce livre PDF n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>The book could not be written into %1: %2. What was written of it has been deleted.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (such as &quot;No space left on device&quot;)</extracomment>
        <translation>Le livre n&apos;a pas pu être écrit dans %1 : %2. Ce qui en avait été écrit a été supprimé.</translation>
    </message>
    <message>
        <source>1 picture of this book is of a kind shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>1 image de ce livre est d&apos;un type affiché seulement avec Options &gt; Lecture &gt; Tous les types d&apos;images.</translation>
    </message>
    <message>
        <source>%1 pictures of this book are of kinds shown only with Options &gt; Reading &gt; All Picture Kinds.</source>
        <translation>%1 images de ce livre sont de types affichés seulement avec Options &gt; Lecture &gt; Tous les types d&apos;images.</translation>
    </message>
    <message>
        <source>1 page of this book has the same name as another and was not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>1 page de ce livre porte le même nom qu&apos;une autre et n&apos;a pas été affichée. Options &gt; Lecture &gt; Garder les dossiers du livre les affiche toutes.</translation>
    </message>
    <message>
        <source>%1 pages of this book have the same names as others and were not shown. Options &gt; Reading &gt; Keep Book Folders shows them all.</source>
        <translation>%1 pages de ce livre portent les mêmes noms que d&apos;autres et n&apos;ont pas été affichées. Options &gt; Lecture &gt; Garder les dossiers du livre les affiche toutes.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to open this book: it needs %2, and %3 are free.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace libre dans %1 pour ouvrir ce livre : il lui faut %2, et %3 sont libres.</translation>
    </message>
    <message>
        <source>Unable to create a workspace folder in %1: %2</source>
        <translation>Impossible de créer un dossier de travail dans %1 : %2</translation>
    </message>
    <message>
        <source>This book unpacks to more than %1 MB. It was not opened.</source>
        <translation>Ce livre décompressé dépasse %1 Mo. Il n&apos;a pas été ouvert.</translation>
    </message>
    <message>
        <source>This book holds pages that are encrypted. They were left out.</source>
        <translation>Ce livre contient des pages chiffrées. Elles ont été ignorées.</translation>
    </message>
    <message>
        <source>This book holds entries whose data cannot be found. They were left out.</source>
        <translation>Ce livre contient des entrées dont les données sont introuvables. Elles ont été ignorées.</translation>
    </message>
    <message>
        <source>This archive is not a valid Zip archive</source>
        <translation>Cette archive n&apos;est pas une archive Zip valide</translation>
    </message>
    <message>
        <source>A part of this multi-part Zip archive is missing: %1</source>
        <translation>Une partie de cette archive Zip en plusieurs parties manque : %1</translation>
    </message>
    <message>
        <source>Please insert disk %1 and click OK to continue.</source>
        <translation>Veuillez insérer le disque %1 et cliquer sur OK pour continuer.</translation>
    </message>
    <message>
        <source>Cannot start %1.
%2</source>
        <extracomment>%1 is the 7-Zip program, %2 why it could not be started</extracomment>
        <translation>Impossible de démarrer %1.
%2</translation>
    </message>
    <message>
        <source>Extracting %1</source>
        <extracomment>Status line while a page is unpacked; %1 is its file name</extracomment>
        <translation>Extraction de %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>An internal error: a page number outside the book&apos;s pages</extracomment>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Term %1</source>
        <extracomment>The 7-Zip program ended with this exit code</extracomment>
        <translation>Fin avec le code %1</translation>
    </message>
    <message>
        <source>UNZDLL.DLL not found!</source>
        <translation>UNZDLL.DLL introuvable !</translation>
    </message>
    <message>
        <source>Fatal Error in UnzDLL.DLL: abort exception</source>
        <translation>Erreur fatale dans UnzDLL.DLL : exception d&apos;abandon</translation>
    </message>
    <message>
        <source>Warning - Garbage at the end of the zipfile!</source>
        <translation>Avertissement - Données parasites à la fin du fichier zip !</translation>
    </message>
    <message>
        <source>Warning - Error in zip structure!</source>
        <translation>Avertissement - Erreur dans la structure zip !</translation>
    </message>
    <message>
        <source>Seek error reading Zip archive!</source>
        <translation>Erreur de positionnement à la lecture de l&apos;archive Zip !</translation>
    </message>
    <message>
        <source>Error while reading a central header</source>
        <translation>Erreur à la lecture d&apos;un en-tête central</translation>
    </message>
    <message>
        <source>A central header signature is wrong</source>
        <translation>La signature d&apos;un en-tête central est incorrecte</translation>
    </message>
    <message>
        <source>Error while reading a central file name</source>
        <translation>Erreur à la lecture d&apos;un nom de fichier central</translation>
    </message>
    <message>
        <source>Error while reading a file comment</source>
        <translation>Erreur à la lecture d&apos;un commentaire de fichier</translation>
    </message>
    <message>
        <source>Requested memory not available</source>
        <translation>Mémoire demandée non disponible</translation>
    </message>
    <message>
        <source>Cannot perform this operation when process is running</source>
        <translation>Impossible d&apos;effectuer cette opération pendant que le processus s&apos;exécute</translation>
    </message>
    <message>
        <source>zlib returned: ERRNO</source>
        <translation>zlib a renvoyé : ERRNO</translation>
    </message>
    <message>
        <source>zlib returned: Stream error</source>
        <translation>zlib a renvoyé : erreur de flux</translation>
    </message>
    <message>
        <source>zlib returned: data error</source>
        <translation>zlib a renvoyé : erreur de données</translation>
    </message>
    <message>
        <source>zlib returned: memory error</source>
        <translation>zlib a renvoyé : erreur de mémoire</translation>
    </message>
    <message>
        <source>zlib returned: buffer error</source>
        <translation>zlib a renvoyé : erreur de tampon</translation>
    </message>
    <message>
        <source>zlib returned: Version error</source>
        <translation>zlib a renvoyé : erreur de version</translation>
    </message>
    <message>
        <source>ZLib error</source>
        <translation>Erreur ZLib</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Overwriting file failed</source>
        <translation>Échec de l&apos;écrasement du fichier</translation>
    </message>
    <message>
        <source>Cannot read archive</source>
        <translation>Impossible de lire l&apos;archive</translation>
    </message>
    <message>
        <source>Cannot write to archive</source>
        <translation>Impossible d&apos;écrire dans l&apos;archive</translation>
    </message>
    <message>
        <source>Invalid archive type</source>
        <translation>Type d&apos;archive non valide</translation>
    </message>
    <message>
        <source>Compression error</source>
        <translation>Erreur de compression</translation>
    </message>
    <message>
        <source>Cannot create temporary file to save the file IDs</source>
        <translation>Impossible de créer le fichier temporaire pour enregistrer les identifiants des fichiers</translation>
    </message>
    <message>
        <source>Unable to read archive file list</source>
        <translation>Impossible de lire la liste des fichiers de l&apos;archive</translation>
    </message>
    <message>
        <source>No archive is currently open</source>
        <translation>Aucune archive n&apos;est ouverte</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Archive file not found</source>
        <translation>Fichier d&apos;archive introuvable</translation>
    </message>
    <message>
        <source>Unable to open file (%1)</source>
        <translation>Impossible d&apos;ouvrir le fichier (%1)</translation>
    </message>
    <message>
        <source>The archive file appears to be corrupted</source>
        <translation>Le fichier d&apos;archive semble endommagé</translation>
    </message>
    <message>
        <source>Unable to create destination path</source>
        <translation>Impossible de créer le chemin de destination</translation>
    </message>
    <message>
        <source>File (%1) is corrupt</source>
        <extracomment>%1 is the number of the file in the archive</extracomment>
        <translation>Le fichier (%1) est endommagé</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the bookmark file</extracomment>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>BookmarkMenu</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The bookmark %1 points to %2, page %3. Replace it?</source>
        <translation>Le signet %1 pointe vers %2, page %3. Le remplacer ?</translation>
    </message>
    <message>
        <source>Bookmark references a file that no longer exists</source>
        <translation>Le signet désigne un fichier qui n&apos;existe plus</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brun</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Vert olive</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Bleu canard foncé</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Gray-80%</source>
        <translation>Gris 80 %</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Jaune foncé</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Blue-Gray</source>
        <translation>Bleu-gris</translation>
    </message>
    <message>
        <source>Gray-50%</source>
        <translation>Gris 50 %</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Orange clair</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Vert marin</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Gray-40%</source>
        <translation>Gris 40 %</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose vif</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Vert vif</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prune</translation>
    </message>
    <message>
        <source>Gray-25%</source>
        <translation>Gris 25 %</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Jaune clair</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Light Turquoise</source>
        <translation>Turquoise clair</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Bleu pâle</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Other Colors...</source>
        <translation>Autres couleurs...</translation>
    </message>
</context>
<context>
    <name>CoverDelegate</name>
    <message>
        <source>(missing) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file is gone; %1 is its name</extracomment>
        <translation>(manquant) %1</translation>
    </message>
    <message>
        <source>(unreadable) %1</source>
        <extracomment>A book&apos;s caption under its cover when its file cannot be read; %1 is its name</extracomment>
        <translation>(illisible) %1</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Darkness</source>
        <translation>Obscurité</translation>
    </message>
    <message>
        <source>&amp;Contrast</source>
        <translation>&amp;Contraste</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>&amp;Satuation</source>
        <extracomment>Colour saturation</extracomment>
        <translation>&amp;Saturation</translation>
    </message>
    <message>
        <source>Red/Green/Blue</source>
        <translation>Rouge/Vert/Bleu</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Coloriser</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>&amp;Retourner</translation>
    </message>
    <message>
        <source>Flip Down</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Flip Right</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>&amp;Anti Alias</source>
        <translation>&amp;Anticrénelage</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Inverser</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
</context>
<context>
    <name>ExtractionClient</name>
    <message>
        <source>The extraction program could not be started: %1</source>
        <translation>Le programme d&apos;extraction n&apos;a pas pu être démarré : %1</translation>
    </message>
    <message>
        <source>The extraction program sent data after its end.</source>
        <translation>Le programme d&apos;extraction a envoyé des données après sa fin.</translation>
    </message>
    <message>
        <source>The extraction program sent a malformed report (%1).</source>
        <translation>Le programme d&apos;extraction a envoyé un rapport mal formé (%1).</translation>
    </message>
    <message>
        <source>The extraction program ended in the middle of a report.</source>
        <translation>Le programme d&apos;extraction s&apos;est arrêté au milieu d&apos;un rapport.</translation>
    </message>
    <message>
        <source>The extraction program crashed.</source>
        <translation>Le programme d&apos;extraction a planté.</translation>
    </message>
    <message>
        <source>The extraction program ended without a result.</source>
        <translation>Le programme d&apos;extraction s&apos;est arrêté sans résultat.</translation>
    </message>
    <message>
        <source>The extraction program stopped responding.</source>
        <translation>Le programme d&apos;extraction ne répond plus.</translation>
    </message>
    <message>
        <source>The extraction was stopped.</source>
        <translation>L&apos;extraction a été arrêtée.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>Site &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>No program is set up to show the help. It is in this file:
</source>
        <translation>Aucun programme n&apos;est configuré pour afficher l&apos;aide. Elle se trouve dans ce fichier :
</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>Press a key</source>
        <extracomment>The key field&apos;s placeholder: a key pressed in it is taken</extracomment>
        <translation>Appuyez sur une touche</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>Follow the language of the desktop session</extracomment>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>&amp;Library...</source>
        <translation>&amp;Bibliothèque...</translation>
    </message>
    <message>
        <source>Next in &amp;Series</source>
        <extracomment>Open menu: opens the book after the one shown in its series (ComicInfo.xml&apos;s Series and Number, else the next book of its folder)</extracomment>
        <translation>&amp;Suivant de la série</translation>
    </message>
</context>
<context>
    <name>LibraryIndex</name>
    <message>
        <source>The library index was damaged. It was moved to %1 and the library is rebuilt from its folders: scan them again.</source>
        <translation>L&apos;index de la bibliothèque était endommagé. Il a été déplacé vers %1 et la bibliothèque est reconstruite à partir de ses dossiers : analysez-les de nouveau.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be opened or created. The library is empty and nothing is kept.</source>
        <translation>L&apos;index de la bibliothèque %1 ne peut être ni ouvert ni créé. La bibliothèque est vide et rien n&apos;est conservé.</translation>
    </message>
    <message>
        <source>The library index %1 cannot be written. The library can be browsed, but nothing is added, scanned or marked.</source>
        <translation>L&apos;index de la bibliothèque %1 ne peut pas être écrit. La bibliothèque peut être parcourue, mais rien n&apos;est ajouté, analysé ni marqué.</translation>
    </message>
    <message>
        <source>The library index was written by a newer version; it is only read.</source>
        <translation>L&apos;index de la bibliothèque a été écrit par une version plus récente ; il est seulement lu.</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the details pane: %1 is what it tells (Series, Pages...), %2 its value</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>Details pane: the series the book belongs to</extracomment>
        <translation>Série</translation>
    </message>
    <message>
        <source>Number</source>
        <extracomment>Details pane: the book&apos;s number in its series</extracomment>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Details pane: the volume of the series</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Scénariste</translation>
    </message>
    <message>
        <source>Penciller</source>
        <extracomment>Details pane: who drew the pages in pencil</extracomment>
        <translation>Dessinateur</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Manga</source>
        <extracomment>Details pane: whether the book is a manga (its value as the book gives it: Yes, No...)</extracomment>
        <translation>Manga</translation>
    </message>
    <message>
        <source>Pages</source>
        <extracomment>Details pane: how many pages the book has</extracomment>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Left at page</source>
        <translation>Laissé à la page</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>Details pane: read or unread</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lu</translation>
    </message>
    <message>
        <source>unread</source>
        <translation>non lu</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Details pane: the book&apos;s file is missing or unreadable</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Details pane: the kind of book (CBZ, PDF, FOLDER...)</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Vumo - Library</source>
        <translation>Vumo - Bibliothèque</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ajouter un dossier...</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Analyser de nouveau</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Marquer comme lu</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Marquer comme non lu</translation>
    </message>
    <message>
        <source>Forget Missing Books</source>
        <translation>Oublier les livres manquants</translation>
    </message>
    <message>
        <source>By Folder</source>
        <extracomment>How the books are grouped</extracomment>
        <translation>Par dossier</translation>
    </message>
    <message>
        <source>By Series</source>
        <translation>Par série</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>How the books are sorted: by name, by their order in the series, by when they were last read, by when they were added to the library</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Series Order</source>
        <translation>Ordre de la série</translation>
    </message>
    <message>
        <source>Last Read</source>
        <translation>Dernière lecture</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Date d&apos;ajout</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The search field&apos;s placeholder</extracomment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>%1 books</source>
        <translation>%1 livres</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Analyse...</translation>
    </message>
    <message>
        <source>Scanning: %1 of %2 books</source>
        <translation>Analyse : %1 livres sur %2</translation>
    </message>
    <message>
        <source>The library index could not be written.</source>
        <translation>L&apos;index de la bibliothèque n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>NextBook</name>
    <message>
        <source>Last page. No next book in this folder.</source>
        <translation>Dernière page. Pas de livre suivant dans ce dossier.</translation>
    </message>
    <message>
        <source>Last page. Next: %1</source>
        <translation>Dernière page. Suivant : %1</translation>
    </message>
    <message>
        <source>First page. No previous book in this folder.</source>
        <translation>Première page. Pas de livre précédent dans ce dossier.</translation>
    </message>
    <message>
        <source>First page. Previous: %1</source>
        <translation>Première page. Précédent : %1</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>All Known Files</source>
        <translation>Tous les fichiers connus</translation>
    </message>
    <message>
        <source>Comic Book Zip</source>
        <translation>Bande dessinée Zip</translation>
    </message>
    <message>
        <source>Comic Book Rar</source>
        <translation>Bande dessinée Rar</translation>
    </message>
    <message>
        <source>Comic Book 7z</source>
        <translation>Bande dessinée 7z</translation>
    </message>
    <message>
        <source>Comic Book Vumo</source>
        <translation>Bande dessinée Vumo</translation>
    </message>
    <message>
        <source>Comic Book CAB</source>
        <translation>Bande dessinée CAB</translation>
    </message>
    <message>
        <source>WES Image Library</source>
        <translation>Bibliothèque d&apos;images WES</translation>
    </message>
    <message>
        <source>qViewer Image Library</source>
        <translation>Bibliothèque d&apos;images qViewer</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>PageDisplay</name>
    <message>
        <source>Unable To Load Page (%1)</source>
        <translation>Impossible de charger la page (%1)</translation>
    </message>
</context>
<context>
    <name>PageJump</name>
    <message>
        <source>Page (1 to %1) or its name:</source>
        <translation>Page (1 à %1) ou son nom :</translation>
    </message>
    <message>
        <source>This book has no page &quot;%1&quot;. Give a number from 1 to %2 or a page&apos;s name.</source>
        <translation>Ce livre n&apos;a pas de page « %1 ». Indiquez un nombre de 1 à %2 ou le nom d&apos;une page.</translation>
    </message>
</context>
<context>
    <name>ReadingMenu</name>
    <message>
        <source>Fit &amp;Page</source>
        <translation>Ajuster à la &amp;page</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Ajuster à la &amp;largeur</translation>
    </message>
    <message>
        <source>&amp;Smooth Pages</source>
        <translation>Pages l&amp;issées</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Deux pages</translation>
    </message>
    <message>
        <source>&amp;Right to Left</source>
        <translation>De d&amp;roite à gauche</translation>
    </message>
    <message>
        <source>R&amp;esume Books</source>
        <translation>R&amp;eprendre les livres</translation>
    </message>
    <message>
        <source>Keep Book &amp;Folders</source>
        <translation>Garder les d&amp;ossiers du livre</translation>
    </message>
    <message>
        <source>All &amp;Picture Kinds</source>
        <translation>&amp;Tous les types d&apos;images</translation>
    </message>
    <message>
        <source>&amp;Number Order</source>
        <translation>Ordre &amp;numérique</translation>
    </message>
    <message>
        <source>&amp;Larger Scales</source>
        <translation>É&amp;chelles plus grandes</translation>
    </message>
    <message>
        <source>Next &amp;Book at the End</source>
        <translation>Livre &amp;suivant à la fin</translation>
    </message>
    <message>
        <source>&amp;Remember Window</source>
        <translation>&amp;Mémoriser la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Dark Window</source>
        <translation>&amp;Fenêtre sombre</translation>
    </message>
    <message>
        <source>&amp;Reading</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>&amp;Click to Turn Pages</source>
        <translation>Tourner les pa&amp;ges par clic</translation>
    </message>
    <message>
        <source>&amp;Continuous Pages</source>
        <translation>Pages en contin&amp;u</translation>
    </message>
    <message>
        <source>Gap Between Pages</source>
        <translation>Espace entre les pages</translation>
    </message>
</context>
<context>
    <name>ReadingView</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Éch. :</translation>
    </message>
    <message>
        <source>Scale: %1%</source>
        <translation>Éch. : %1%</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Touche :</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;.</source>
        <extracomment>%1 is a key, %2 the command that has it</extracomment>
        <translation>%1 est déjà la touche de « %2 ».</translation>
    </message>
    <message>
        <source>%1 is already the key of &quot;%2&quot;. Which command keeps it?</source>
        <extracomment>%1 is a key, %2 the command that has it; the buttons name the two commands</extracomment>
        <translation>%1 est déjà la touche de « %2 ». Quelle commande la garde ?</translation>
    </message>
</context>
<context>
    <name>SlideShow</name>
    <message>
        <source>&amp;Slideshow</source>
        <translation>&amp;Diaporama</translation>
    </message>
    <message>
        <source>Slideshow &amp;Interval...</source>
        <translation>&amp;Intervalle du diaporama...</translation>
    </message>
    <message>
        <source>Seconds between pages (%1 to %2):</source>
        <translation>Secondes entre les pages (%1 à %2) :</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later, without warranty.</source>
        <translation>Logiciel libre sous la GNU GPL, version 3 ou ultérieure, sans garantie.</translation>
    </message>
    <message>
        <source>Pictures and icons are our own artwork - Click here to visit</source>
        <translation>Images et icônes : nos propres créations - Cliquez ici pour visiter</translation>
    </message>
    <message>
        <source>ZIP, RAR and CAB reading uses libarchive (BSD) - Click here to visit</source>
        <translation>ZIP, RAR et CAB : libarchive (BSD) - Cliquez ici pour visiter</translation>
    </message>
    <message>
        <source>Windows and page display use Qt (LGPL-3) - Click here to visit</source>
        <translation>Fenêtres et pages : Qt (LGPL-3) - Cliquez ici pour visiter</translation>
    </message>
    <message>
        <source>7z uses 7-Zip (www.7-zip.org), under the LGPL - Click here to visit</source>
        <translation>7z : 7-Zip (www.7-zip.org), sous LGPL - Cliquez ici pour visiter</translation>
    </message>
    <message>
        <source>JPEG pages use libjpeg-turbo (IJG, BSD) - Click here to visit</source>
        <translation>Pages JPEG : libjpeg-turbo (IJG, BSD) - Cliquez ici pour visiter</translation>
    </message>
    <message>
        <source>PNG pages use libpng, packed data zlib (zlib licence) - Click here</source>
        <translation>Pages PNG : libpng ; compression : zlib (licence zlib) - Cliquez ici</translation>
    </message>
    <message>
        <source>Other pictures use giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</source>
        <translation>Autres images : giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)</translation>
    </message>
    <message>
        <source>PDF books use MuPDF (AGPL-3.0-or-later) - Click here to visit</source>
        <translation>Livres PDF : MuPDF (AGPL-3.0-or-later) - Cliquez ici pour visiter</translation>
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
        <translation>Sélection de couleur</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>Effet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmRGB</name>
    <message>
        <source>Set Red/Green/Blue</source>
        <translation>Régler rouge/vert/bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation> --- Sans titre --- </translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Première</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>P&amp;récédente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Dernière</translation>
    </message>
    <message>
        <source>&amp;Go to Page...</source>
        <translation>&amp;Aller à la page...</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Tourner</translation>
    </message>
    <message>
        <source>Rotate L&amp;eft</source>
        <translation>Tourner à &amp;gauche</translation>
    </message>
    <message>
        <source>Rotate Half a &amp;Turn</source>
        <translation>Demi-t&amp;our</translation>
    </message>
    <message>
        <source>&amp;Hide Controls</source>
        <translation>&amp;Masquer les commandes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Opens a book from its file</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Directory</source>
        <extracomment>Opens a folder of pictures as a book</extracomment>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open a file to read</source>
        <translation>Ouvrir un fichier à lire</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close and exit Vumo Reader</source>
        <translation>Fermer et quitter Vumo Reader</translation>
    </message>
    <message>
        <source>Go to first page</source>
        <translation>Aller à la première page</translation>
    </message>
    <message>
        <source>Go back a page</source>
        <translation>Reculer d&apos;une page</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Aller à la page suivante</translation>
    </message>
    <message>
        <source>Go to last page</source>
        <translation>Aller à la dernière page</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Rotate current page 90deg</source>
        <translation>Tourner la page de 90°</translation>
    </message>
    <message>
        <source>Set Effects</source>
        <translation>Régler les effets</translation>
    </message>
    <message>
        <source>View Thumbnails</source>
        <translation>Afficher les miniatures</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>Régler les options</translation>
    </message>
    <message>
        <source>Open bookmarks menu.</source>
        <translation>Ouvrir le menu des signets.</translation>
    </message>
    <message>
        <source>View Help Menu</source>
        <translation>Afficher le menu d&apos;aide</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Éch. :</translation>
    </message>
    <message>
        <source>Scale: 100%</source>
        <translation>Éch. : 100%</translation>
    </message>
    <message>
        <source>Change scale of pages</source>
        <translation>Changer l&apos;échelle des pages</translation>
    </message>
    <message>
        <source>Progress of file open</source>
        <translation>Progression de l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>Page X/X</source>
        <translation>Page X/X</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Raccourcis &amp;clavier...</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Leave Fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Ajouter un signet</translation>
    </message>
    <message>
        <source>Read On</source>
        <extracomment>Command (Space): scrolls on through the page, then turns to the next</extracomment>
        <translation>Lire la suite</translation>
    </message>
    <message>
        <source>Read Back</source>
        <extracomment>Command (Shift+Space): scrolls back through the page, then turns to the previous</extracomment>
        <translation>Relire en arrière</translation>
    </message>
    <message>
        <source>Larger Scale</source>
        <translation>Échelle plus grande</translation>
    </message>
    <message>
        <source>Smaller Scale</source>
        <translation>Échelle plus petite</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Command: closes the window</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The keys could not be saved.</source>
        <translation>Les touches n&apos;ont pas pu être enregistrées.</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select Bookmarks To Delete</source>
        <translation>Choisir les signets à supprimer</translation>
    </message>
    <message>
        <source>Press CTRL to multi select items</source>
        <translation>Appuyez sur CTRL pour sélectionner plusieurs éléments</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>%1 files deleted.</source>
        <translation>%1 fichiers supprimés.</translation>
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
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>Barres de défilement</translation>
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
