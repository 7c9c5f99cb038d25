<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>%1 %2

Edits the fighters&apos; stats in the ROM of a NES fighting game.

MIT License. Copyright (c) 2026 The Zembrit Editor developers.

Runs on Qt %3 (LGPL 3).

The portraits are the project&apos;s own pixel art, drawn by its make_portraits tool; none is taken from the game.

Language: %4</source>
        <translation>%1 %2

Modifie les caractéristiques des combattants dans la ROM d’un jeu de combat NES.

Licence MIT. Copyright (c) 2026 Les développeurs de Zembrit Editor.

Fonctionne avec Qt %3 (LGPL 3).

Les portraits sont du pixel art propre au projet, dessinés par son outil make_portraits&#xa0;; aucun n’est tiré du jeu.

Langue&#xa0;: %4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>Adjust</name>
    <message>
        <source>The amount must be a whole number from %1 to %2</source>
        <translation>La valeur doit être un nombre entier de %1 à %2</translation>
    </message>
</context>
<context>
    <name>Archives</name>
    <message>
        <source>the ZIP archive holds no file named %1</source>
        <translation>l’archive ZIP ne contient aucun fichier nommé %1</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: its directory lies past its end</source>
        <translation>l’archive ZIP est tronquée ou endommagée&#xa0;: son répertoire se trouve au-delà de sa fin</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: an entry lies past its end</source>
        <translation>l’archive ZIP est tronquée ou endommagée&#xa0;: une entrée se trouve au-delà de sa fin</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose name is empty or not text</source>
        <translation>l’archive ZIP contient une entrée dont le nom est vide ou n’est pas du texte</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose name has control characters</source>
        <translation>l’archive ZIP contient une entrée dont le nom comporte des caractères de contrôle</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry with an absolute path</source>
        <translation>l’archive ZIP contient une entrée au chemin absolu</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose path climbs out of its folder (&quot;..&quot;)</source>
        <translation>l’archive ZIP contient une entrée dont le chemin sort de son dossier («&#xa0;..&#xa0;»)</translation>
    </message>
    <message>
        <source>not enough memory to inflate the archive</source>
        <translation>pas assez de mémoire pour décompresser l’archive</translation>
    </message>
    <message>
        <source>the compressed data is cut short</source>
        <translation>les données compressées sont tronquées</translation>
    </message>
    <message>
        <source>the compressed data is damaged</source>
        <translation>les données compressées sont endommagées</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short</source>
        <translation>l’archive ZIP est tronquée</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: it has no directory</source>
        <translation>l’archive ZIP est tronquée ou endommagée&#xa0;: elle n’a pas de répertoire</translation>
    </message>
    <message>
        <source>the ZIP archive is split over several files; join it into one first</source>
        <translation>l’archive ZIP est découpée en plusieurs fichiers&#xa0;; réunissez-les d’abord en un seul</translation>
    </message>
    <message>
        <source>the ZIP archive is a ZIP64 one, which no ROM needs</source>
        <translation>l’archive ZIP est au format ZIP64, dont aucune ROM n’a besoin</translation>
    </message>
    <message>
        <source>the ZIP archive holds more than %1 entries</source>
        <translation>l’archive ZIP contient plus de %1 entrées</translation>
    </message>
    <message>
        <source>the ZIP archive&apos;s directory is damaged</source>
        <translation>le répertoire de l’archive ZIP est endommagé</translation>
    </message>
    <message>
        <source>the ZIP archive is encrypted; unpack it with the password first</source>
        <translation>l’archive ZIP est chiffrée&#xa0;; extrayez-la d’abord avec le mot de passe</translation>
    </message>
    <message>
        <source>the ZIP archive holds %1 packed by a method other than deflate</source>
        <translation>l’archive ZIP contient %1, compressé par une autre méthode que deflate</translation>
    </message>
    <message>
        <source>the ZIP archive is damaged: an entry&apos;s header is missing</source>
        <translation>l’archive ZIP est endommagée&#xa0;: l’en-tête d’une entrée manque</translation>
    </message>
    <message>
        <source>the ZIP archive&apos;s entries overlap, as only a made-up archive&apos;s do</source>
        <translation>les entrées de l’archive ZIP se chevauchent, ce qui n’arrive que dans une archive truquée</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 MiB a ROM or a patch may hold</source>
        <translation>%1 dépasse les %2 Mio que peut faire une ROM ou un patch</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive inflates to more than its directory says</source>
        <translation>%1, dans l’archive ZIP, se décompresse en plus que ce qu’annonce son répertoire</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive is not the size its directory says</source>
        <translation>%1, dans l’archive ZIP, n’a pas la taille qu’annonce son répertoire</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive is damaged (its CRC32 does not match)</source>
        <translation>%1, dans l’archive ZIP, est endommagé (son CRC32 ne correspond pas)</translation>
    </message>
    <message>
        <source>the gzip file inflates to more than the %1 MiB a ROM or a patch may hold</source>
        <translation>le fichier gzip se décompresse en plus des %1 Mio que peut faire une ROM ou un patch</translation>
    </message>
    <message>
        <source>the gzip file holds more than one file, or bytes after its end</source>
        <translation>le fichier gzip contient plus d’un fichier, ou des octets après sa fin</translation>
    </message>
    <message>
        <source>%1: %2; nothing was read from it</source>
        <translation>%1&#xa0;: %2&#xa0;; rien n’en a été lu</translation>
    </message>
    <message>
        <source>%1 holds no .ips or .bps file</source>
        <translation>%1 ne contient aucun fichier .ips ou .bps</translation>
    </message>
    <message>
        <source>%1 holds several ROMs: %2</source>
        <translation>%1 contient plusieurs ROM&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 holds no .nes file</source>
        <translation>%1 ne contient aucun fichier .nes</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>(no folder: the environment names no home)</source>
        <translation>(aucun dossier&#xa0;: l’environnement n’indique aucun dossier personnel)</translation>
    </message>
    <message>
        <source>no folder for backups</source>
        <translation>aucun dossier pour les sauvegardes</translation>
    </message>
    <message>
        <source>How many copies to keep could not be written to %1 (%2)</source>
        <translation>Le nombre de copies à conserver n’a pas pu être écrit dans %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has not been saved yet: its backup could not be written to %2 (%3)</source>
        <translation>%1 n’a pas encore été enregistré&#xa0;: sa sauvegarde n’a pas pu être écrite dans %2 (%3)</translation>
    </message>
    <message>
        <source>%1 is no copy of %2 in the backups folder</source>
        <translation>%1 n’est pas une copie de %2 dans le dossier des sauvegardes</translation>
    </message>
    <message>
        <source>%1 is an archive, and nothing is ever written into one</source>
        <translation>%1 est une archive, et rien n’est jamais écrit dans une archive</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>%1 cannot be the original of %2: it is %3 bytes long, and %2 is %4 bytes long</source>
        <translation>%1 ne peut pas être l’original de %2&#xa0;: il fait %3 octets, et %2 en fait %4</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that closes a message; Japanese closes with 。</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences one after the other; Japanese joins them without a space</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Fighters</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A fighter: the team&apos;s name and the member&apos;s number, &quot;Wrestler 1&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a ROM</source>
        <translation>une ROM</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>%1 exists</source>
        <translation>%1 existe déjà</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d’E/S %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;Mio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1&#xa0;octets</translation>
    </message>
    <message>
        <source>%1: too large for %2 (more than %3)</source>
        <translation>%1&#xa0;: trop volumineux pour %2 (plus de %3)</translation>
    </message>
    <message>
        <source>%1 is the input %2; give another output file</source>
        <translation>%1 est l’entrée %2&#xa0;; indiquez un autre fichier de sortie</translation>
    </message>
    <message>
        <source>%1 was written whole, but making its name last through a power failure failed: %2</source>
        <translation>%1 a été écrit en entier, mais son nom n’a pas pu être protégé contre une coupure de courant&#xa0;: %2</translation>
    </message>
    <message>
        <source>a patch</source>
        <translation>un patch</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1&#xa0;: le dossier %2 n’existe pas</translation>
    </message>
    <message>
        <source>Another Zembrit Editor or zembrit is saving this file; try again in a moment</source>
        <translation>Un autre Zembrit Editor ou zembrit est en train d’enregistrer ce fichier&#xa0;; réessayez dans un instant</translation>
    </message>
    <message>
        <source>%1 is a link to %2, a device or a stream of a program, not a file to replace</source>
        <translation>%1 est un lien vers %2, un périphérique ou un flux d’un programme, pas un fichier à remplacer</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>This link is cut short or damaged, so nothing was applied</source>
        <translation>Ce lien est tronqué ou abîmé, rien n’a donc été appliqué</translation>
    </message>
    <message>
        <source>This link is longer than %1 characters, far more than one ROM&apos;s changes take, so nothing was applied</source>
        <translation>Ce lien dépasse %1 caractères, bien plus que les modifications d’une ROM, rien n’a donc été appliqué</translation>
    </message>
    <message>
        <source>This link holds no stat change, so nothing was applied</source>
        <translation>Ce lien ne contient aucune modification de caractéristique, rien n’a donc été appliqué</translation>
    </message>
    <message>
        <source>This link changes %1 twice, so nothing was applied</source>
        <translation>Ce lien modifie %1 deux fois, rien n’a donc été appliqué</translation>
    </message>
    <message>
        <source>This link sets %1 to %2, outside its range of %3 to %4, so nothing was applied</source>
        <translation>Ce lien met %1 à %2, hors de sa plage de %3 à %4, rien n’a donc été appliqué</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>The clipboard&apos;s lines do not all hold %1 values; nothing was pasted</source>
        <translation>Les lignes du presse-papiers ne contiennent pas toutes %1 valeurs&#xa0;; rien n’a été collé</translation>
    </message>
    <message>
        <source>The clipboard holds %1 × %2 values and the selection %3 × %4; nothing was pasted</source>
        <translation>Le presse-papiers contient %1 × %2 valeurs et la sélection %3 × %4&#xa0;; rien n’a été collé</translation>
    </message>
    <message>
        <source>The clipboard&apos;s %1 × %2 values do not fit from the selected cell; nothing was pasted</source>
        <translation>Les %1 × %2 valeurs du presse-papiers ne tiennent pas à partir de la cellule sélectionnée&#xa0;; rien n’a été collé</translation>
    </message>
    <message>
        <source>%1 cannot be changed here (&quot;%2&quot;); nothing was pasted</source>
        <translation>%1 ne peut pas être modifié ici («&#xa0;%2&#xa0;»)&#xa0;; rien n’a été collé</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number from %3 to %4; nothing was pasted</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est pas un nombre de %3 à %4&#xa0;; rien n’a été collé</translation>
    </message>
    <message>
        <source>The clipboard holds over %1 KiB of text, far more than the table; nothing was pasted</source>
        <translation>Le presse-papiers contient plus de %1&#xa0;Kio de texte, bien plus que le tableau&#xa0;; rien n’a été collé</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>%1 line</source>
        <translation>%1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>the clipboard holds %1, not %2 of 8 numbers</source>
        <translation>le presse-papiers contient %1, et non %2 de 8 nombres</translation>
    </message>
    <message>
        <source>a fighter is 8 numbers, HP to BirthDay, not %1: %2</source>
        <translation>un combattant, ce sont 8 nombres, des PV au jour de naissance, et non %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the clipboard holds over %1 KiB of text, far more than four records</source>
        <translation>le presse-papiers contient plus de %1&#xa0;Kio de texte, bien plus que quatre fiches</translation>
    </message>
</context>
<context>
    <name>Patches</name>
    <message>
        <source>%1 is an IPS patch, which states nothing of the ROM it was made for</source>
        <translation>%1 est un patch IPS, qui ne dit rien de la ROM pour laquelle il a été créé</translation>
    </message>
    <message>
        <source>%1 was made for %2 (%3 bytes, CRC32 %4)</source>
        <translation>%1 a été créé pour %2 (%3 octets, CRC32 %4)</translation>
    </message>
    <message>
        <source>%1 was made for %2 without its 16-byte header (%3 bytes, CRC32 %4); it applies to that data, and the header stays</source>
        <translation>%1 a été créé pour %2 sans son en-tête de 16 octets (%3 octets, CRC32 %4)&#xa0;; il s’applique à ces données, et l’en-tête reste</translation>
    </message>
    <message>
        <source>%1 was made for another ROM: it expects %2 bytes with CRC32 %3, and %4 has %5 bytes with CRC32 %6, or %7 bytes with CRC32 %8 without its 16-byte header</source>
        <translation>%1 a été créé pour une autre ROM&#xa0;: il attend un fichier de %2 octets avec le CRC32 %3, et %4 a %5 octets avec le CRC32 %6, ou %7 octets avec le CRC32 %8 sans son en-tête de 16 octets</translation>
    </message>
    <message>
        <source>%1 was made for another ROM: it expects %2 bytes with CRC32 %3, and %4 has %5 bytes with CRC32 %6</source>
        <translation>%1 a été créé pour une autre ROM&#xa0;: il attend un fichier de %2 octets avec le CRC32 %3, et %4 a %5 octets avec le CRC32 %6</translation>
    </message>
    <message>
        <source>%1; it is applied all the same, as asked</source>
        <translation>%1&#xa0;; il est appliqué malgré tout, comme demandé</translation>
    </message>
    <message>
        <source>%1 is not applied: a patch before it could not be</source>
        <translation>%1 n’est pas appliqué&#xa0;: un patch précédent n’a pas pu l’être</translation>
    </message>
    <message>
        <source>%1 and %2 both change %3: %4 and %5</source>
        <translation>%1 et %2 modifient tous deux la même caractéristique (%3)&#xa0;: %4 et %5</translation>
    </message>
    <message>
        <source>%1 and %2 both change the byte at %3: %4 and %5</source>
        <translation>%1 et %2 modifient tous deux l’octet en %3&#xa0;: %4 et %5</translation>
    </message>
    <message>
        <source>%1 and %2 both change the %3 bytes from %4 on, differently</source>
        <translation>%1 et %2 modifient tous deux, différemment, les %3 octets à partir de %4</translation>
    </message>
    <message>
        <source>%1 and %2 both change the file&apos;s size: to %3 and to %4 bytes</source>
        <translation>%1 et %2 modifient tous deux la taille du fichier&#xa0;: %3 et %4 octets</translation>
    </message>
    <message>
        <source>%1 cuts the file to %2 bytes, and %3 changes the byte at %4 beyond that</source>
        <translation>%1 coupe le fichier à %2 octets, et %3 modifie l’octet en %4, au-delà</translation>
    </message>
    <message>
        <source>The file grows from %1 to %2 bytes</source>
        <translation>Le fichier passe de %1 à %2 octets</translation>
    </message>
    <message>
        <source>The file is cut from %1 to %2 bytes</source>
        <translation>Le fichier est coupé de %1 à %2 octets</translation>
    </message>
    <message>
        <source>The result looks like a ROM of this game</source>
        <translation>Le résultat ressemble à une ROM de ce jeu</translation>
    </message>
    <message>
        <source>The result does not look like a ROM of this game: %1</source>
        <translation>Le résultat ne ressemble pas à une ROM de ce jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is %1 bytes long, too short for the records, which need %2</source>
        <translation>il fait %1 octets, trop peu pour les fiches, qui en demandent %2</translation>
    </message>
    <message>
        <source>%1 cuts the file to %2 bytes, and %3 changes %4 beyond that</source>
        <translation>%1 coupe le fichier à %2 octets, et %3 modifie %4, au-delà</translation>
    </message>
    <message>
        <source>The patch made does not reproduce %1; nothing was written</source>
        <translation>Le patch créé ne reproduit pas %1&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <source>%1 (outside the range %2–%3)</source>
        <translation>%1 (hors de la plage %2–%3)</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>coupé</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’image bitmap n’est pas valide</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extension de fichier image inconnue (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Another program has changed %1 in %2 since it was loaded or saved here. Overwrite the file&apos;s records with the ones shown here, or reload the file?</source>
        <translation>Un autre programme a modifié %1 dans %2 depuis son chargement ou son enregistrement ici. Écraser les fiches du fichier par celles affichées ici, ou recharger le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>%1 does not look like a ROM of this game: %2. Open it anyway?</source>
        <translation>%1 ne ressemble pas à une ROM de ce jeu&#xa0;: %2. L’ouvrir quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Enregistrer les modifications de %1 avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to %1 before loading another ROM?</source>
        <translation>Enregistrer les modifications de %1 avant de charger une autre ROM&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to %1 before creating a patch?</source>
        <translation>Enregistrer les modifications de %1 avant de créer un patch&#xa0;?</translation>
    </message>
    <message>
        <source>Discard changes to %1 and reload the file?</source>
        <translation>Abandonner les modifications de %1 et recharger le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>%1 Save without a backup?</source>
        <translation>%1 Enregistrer sans sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>Save Without Backup</source>
        <translation>Enregistrer sans sauvegarde</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2 Take it off the list of recent ROMs?</source>
        <translation>%1 n’a pas pu être ouvert&#xa0;: %2 Le retirer de la liste des ROM récentes&#xa0;?</translation>
    </message>
    <message>
        <source>Take Off List</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Save changes to %1 before applying patches to the file?</source>
        <translation>Enregistrer les modifications de %1 avant d’appliquer des patchs au fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Another program has changed %1 in %2 since it was loaded or saved here. Use the records shown here in place of its changes, or reload the file?</source>
        <translation>Un autre programme a modifié %1 dans %2 depuis son chargement ou son enregistrement ici. Utiliser les fiches affichées ici à la place de ses modifications, ou recharger le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Use Shown Records</source>
        <translation>Utiliser les fiches affichées</translation>
    </message>
    <message>
        <source>%1 holds several ROMs. Which one do you want to open?</source>
        <translation>%1 contient plusieurs ROM. Laquelle voulez-vous ouvrir&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Randomize</name>
    <message>
        <source>the options do not read: %1</source>
        <translation>les options sont illisibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>the seed is empty; give any text, or draw a new seed</source>
        <translation>la graine est vide&#xa0;; saisissez n’importe quel texte ou tirez-en une nouvelle</translation>
    </message>
    <message>
        <source>the seed is longer than %1 bytes</source>
        <translation>la graine dépasse %1 octets</translation>
    </message>
    <message>
        <source>the seed holds control characters or is not text</source>
        <translation>la graine contient des caractères de contrôle ou n’est pas du texte</translation>
    </message>
    <message>
        <source>no stat is chosen</source>
        <translation>aucune caractéristique n’est choisie</translation>
    </message>
    <message>
        <source>no such team or fighter</source>
        <translation>cette équipe ou ce combattant n’existe pas</translation>
    </message>
    <message>
        <source>%1&apos;s lowest value %2 is above its highest %3</source>
        <translation>la valeur minimale de %1 (%2) dépasse sa valeur maximale (%3)</translation>
    </message>
    <message>
        <source>%1&apos;s bounds must lie within %2 to %3</source>
        <translation>les bornes de %1 doivent être comprises entre %2 et %3</translation>
    </message>
    <message>
        <source>balancing the teams takes every fighter</source>
        <translation>équilibrer les équipes demande tous les combattants</translation>
    </message>
    <message>
        <source>the tolerance cannot be negative</source>
        <translation>la tolérance ne peut pas être négative</translation>
    </message>
    <message>
        <source>%1&apos;s total %2 cannot be kept within the bounds (%3 to %4)</source>
        <translation>le total de %1 (%2) ne peut pas être conservé dans les bornes (%3 à %4)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Zembrit Editor closed before the changes to %1 were saved (%2; at %3).</source>
        <translation>Zembrit Editor s’est fermé avant que les modifications de %1 soient enregistrées (%2&#xa0;; à %3).</translation>
    </message>
    <message>
        <source>The file cannot be opened now: %1. Its changes stay kept until you decide.</source>
        <translation>Le fichier ne peut pas être ouvert maintenant&#xa0;: %1. Ses modifications restent gardées jusqu’à ce que vous décidiez.</translation>
    </message>
    <message>
        <source>Recover them?</source>
        <translation>Les récupérer&#xa0;?</translation>
    </message>
    <message>
        <source>Another program has changed the file since. Recovered, your changes lie over it as it is now, and its other changes stay.</source>
        <translation>Un autre programme a modifié le fichier depuis. Récupérées, vos modifications s’appliquent au fichier tel qu’il est maintenant, et ses autres changements restent.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Décider plus tard</translation>
    </message>
</context>
<context>
    <name>RomCheck</name>
    <message>
        <source>%1 of %2 stats lie outside their columns&apos; ranges</source>
        <translation>%1 caractéristiques sur %2 sont hors de la plage de leur colonne</translation>
    </message>
    <message>
        <source>all %1 stats are %2</source>
        <translation>les %1 caractéristiques valent toutes %2</translation>
    </message>
    <message>
        <source>%1 of %2 stats are %3</source>
        <translation>%1 caractéristiques sur %2 valent %3</translation>
    </message>
    <message>
        <source>it has no iNES header</source>
        <translation>il n’a pas d’en-tête iNES</translation>
    </message>
    <message>
        <source>it has a trainer, which moves its program data off the records&apos; places</source>
        <translation>il a un trainer, qui décale ses données de programme hors des emplacements des fiches</translation>
    </message>
    <message>
        <source>its program data ends before the records&apos; places</source>
        <translation>ses données de programme s’arrêtent avant les emplacements des fiches</translation>
    </message>
    <message>
        <source>this game&apos;s ROM without its 16-byte iNES header, so its records lie 16 bytes earlier than in an iNES file</source>
        <translation>la ROM de ce jeu sans son en-tête iNES de 16&#xa0;octets, ses fiches sont donc 16&#xa0;octets plus tôt que dans un fichier iNES</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1 is this game&apos;s ROM without its 16-byte iNES header, so its records lie 16 bytes earlier than in an iNES file. Only iNES files are opened, so that no byte is read or written at the wrong place; add the header to edit it</source>
        <translation>%1 est la ROM de ce jeu sans son en-tête iNES de 16&#xa0;octets, ses fiches sont donc 16&#xa0;octets plus tôt que dans un fichier iNES. Seuls les fichiers iNES sont ouverts, afin qu’aucun octet ne soit lu ou écrit au mauvais endroit&#xa0;; ajoutez l’en-tête pour la modifier</translation>
    </message>
    <message>
        <source>%1: %2. The records need %3 bytes; the file has %4</source>
        <translation>%1&#xa0;: %2. Les fiches demandent %3&#xa0;octets&#xa0;; le fichier en a %4</translation>
    </message>
</context>
<context>
    <name>Saves</name>
    <message>
        <source>%1 was not saved: it is no longer the file that was opened, being %2 bytes long where it was %3. The edits are kept; load the file again to edit it as it is now</source>
        <translation>%1 n’a pas été enregistré&#xa0;: ce n’est plus le fichier ouvert, puisqu’il fait %2&#xa0;octets au lieu de %3. Les modifications sont conservées&#xa0;; rechargez le fichier pour le modifier tel qu’il est maintenant</translation>
    </message>
    <message>
        <source>%1 was not saved: it is no longer the file that was opened, its first 16 bytes (the iNES header) having changed. The edits are kept; load the file again to edit it as it is now</source>
        <translation>%1 n’a pas été enregistré&#xa0;: ce n’est plus le fichier ouvert, puisque ses 16&#xa0;premiers octets (l’en-tête iNES) ont changé. Les modifications sont conservées&#xa0;; rechargez le fichier pour le modifier tel qu’il est maintenant</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 n’a pas été enregistré&#xa0;: %2</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. Whether the records reached the disk is unknown, so their teams stay unsaved; save again. No copy of the file was kept in this session</source>
        <translation>L’enregistrement de %1 a échoué&#xa0;: %2. On ignore si les fiches ont atteint le disque, leurs équipes restent donc non enregistrées&#xa0;; enregistrez à nouveau. Aucune copie du fichier n’a été conservée pendant cette session</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. Whether the records reached the disk is unknown, so their teams stay unsaved; save again. The file as it was before this session&apos;s first save is kept in %3</source>
        <translation>L’enregistrement de %1 a échoué&#xa0;: %2. On ignore si les fiches ont atteint le disque, leurs équipes restent donc non enregistrées&#xa0;; enregistrez à nouveau. Le fichier tel qu’il était avant le premier enregistrement de cette session est conservé dans %3</translation>
    </message>
    <message>
        <source>%1 is no longer there (another program moved or deleted it), so every other byte comes from the file as it was when last loaded or saved here</source>
        <translation>%1 n’est plus là (un autre programme l’a déplacé ou supprimé)&#xa0;; tous les autres octets viennent donc du fichier tel qu’il était lors de son dernier chargement ou enregistrement ici</translation>
    </message>
    <message>
        <source>%1 is inside an archive, which is never written; Save As writes the edits to a ROM of their own</source>
        <translation>%1 se trouve dans une archive, qui n’est jamais modifiée&#xa0;; «&#xa0;Enregistrer sous&#xa0;» écrit les modifications dans une ROM à part</translation>
    </message>
</context>
<context>
    <name>StatFields</name>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Poing</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Pied</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>BirthMonth</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>BirthDay</source>
        <translation>Jour de naissance</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Poing</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Pied</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Jour de naissance</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 de %2 %3</translation>
    </message>
    <message>
        <source>Paste Fighter</source>
        <translation>Coller le combattant</translation>
    </message>
    <message>
        <source>Paste Team</source>
        <translation>Coller l’équipe</translation>
    </message>
    <message>
        <source>Adjust Stats</source>
        <translation>Ajuster les caractéristiques</translation>
    </message>
    <message>
        <source>Import Table</source>
        <translation>Importer un tableau</translation>
    </message>
    <message>
        <source>Revert Field</source>
        <translation>Restaurer le champ</translation>
    </message>
    <message>
        <source>Revert Fighter</source>
        <translation>Restaurer le combattant</translation>
    </message>
    <message>
        <source>Revert Team</source>
        <translation>Restaurer l’équipe</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Share as Link</source>
        <translation>Partager par lien</translation>
    </message>
    <message>
        <source>Recover Changes</source>
        <translation>Récupérer les modifications</translation>
    </message>
    <message>
        <source>Randomize Stats</source>
        <translation>Caractéristiques aléatoires</translation>
    </message>
    <message>
        <source>Randomize Stats (seed %1)</source>
        <translation>Caractéristiques aléatoires (graine %1)</translation>
    </message>
</context>
<context>
    <name>TAdjustStatsDialog</name>
    <message>
        <source>Adjust Stats</source>
        <translation>Ajuster les caractéristiques</translation>
    </message>
    <message>
        <source>&amp;Stat:</source>
        <translation>&amp;Caractéristique&#xa0;:</translation>
    </message>
    <message>
        <source>All stats</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Of:</source>
        <translation>Appliquer à&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Fighter</source>
        <translation>C&amp;ombattant</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>É&amp;quipe</translation>
    </message>
    <message>
        <source>A&amp;ll teams</source>
        <translation>&amp;Toutes les équipes</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>O&amp;pération&#xa0;:</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>Fixer à</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Scale by percentage</source>
        <translation>Multiplier par un pourcentage</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Valeur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TApplyPatchesDialog</name>
    <message>
        <source>Apply Patches</source>
        <translation>Appliquer des patchs</translation>
    </message>
    <message>
        <source>&amp;Patches:</source>
        <translation>&amp;Patchs&#xa0;:</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Stats this patch changes:</source>
        <translation>&amp;Caractéristiques que ce patch modifie&#xa0;:</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>Combattant</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Caractéristique</translation>
    </message>
    <message>
        <source>Apply each patch to the result of the one &amp;before</source>
        <translation>Appliquer chaque patch au &amp;résultat du précédent</translation>
    </message>
    <message>
        <source>Apply a BPS patch even to a file it was not made for (&amp;ignore the checksum)</source>
        <translation>Appliquer un patch BPS même à un fichier pour lequel il n’a pas été fait (&amp;ignorer la somme de contrôle)</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Stats</source>
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Poing</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Pied</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Proj.</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Birth Day:</source>
        <translation>Naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Team Select:</source>
        <translation>Équipe&#xa0;:</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Load Rom</source>
        <translation>Charger la ROM</translation>
    </message>
    <message>
        <source>Save Current</source>
        <translation>Enregistrer l’équipe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Load Rom…</source>
        <translation>&amp;Charger une ROM…</translation>
    </message>
    <message>
        <source>&amp;Save Current</source>
        <translation>&amp;Enregistrer l’équipe</translation>
    </message>
    <message>
        <source>Save &amp;All Teams</source>
        <translation>Enregistrer &amp;toutes les équipes</translation>
    </message>
    <message>
        <source>&amp;Import Table…</source>
        <translation>&amp;Importer un tableau…</translation>
    </message>
    <message>
        <source>&amp;Export Table…</source>
        <translation>E&amp;xporter un tableau…</translation>
    </message>
    <message>
        <source>Create &amp;Patch…</source>
        <translation>Créer un &amp;patch…</translation>
    </message>
    <message>
        <source>Compare With &amp;Original…</source>
        <translation>Comparer avec l’&amp;original…</translation>
    </message>
    <message>
        <source>Open &amp;Backup Folder</source>
        <translation>Ouvrir le dossier des &amp;sauvegardes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy Fighter</source>
        <translation>&amp;Copier le combattant</translation>
    </message>
    <message>
        <source>C&amp;opy Team</source>
        <translation>C&amp;opier l’équipe</translation>
    </message>
    <message>
        <source>&amp;Paste Fighter</source>
        <translation>Co&amp;ller le combattant</translation>
    </message>
    <message>
        <source>Paste T&amp;eam</source>
        <translation>Coller l’é&amp;quipe</translation>
    </message>
    <message>
        <source>Revert &amp;Fighter to Original</source>
        <translation>Restaurer l’original du com&amp;battant</translation>
    </message>
    <message>
        <source>Revert &amp;Team to Original</source>
        <translation>Restaurer l’original de l’équi&amp;pe</translation>
    </message>
    <message>
        <source>&amp;Adjust Stats…</source>
        <translation>A&amp;juster les caractéristiques…</translation>
    </message>
    <message>
        <source>&amp;About Zembrit Editor</source>
        <translation>À &amp;propos de Zembrit Editor</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>ROM NES (*.nes)</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>%1, member %2, portrait</source>
        <translation>%1, membre %2, portrait</translation>
    </message>
    <message>
        <source>%1, member %2, %3</source>
        <translation>%1, membre %2, %3</translation>
    </message>
    <message>
        <source>The file holds %1; it is kept unless you change this field</source>
        <translation>Le fichier contient %1&#xa0;; cette valeur est conservée tant que vous ne modifiez pas ce champ</translation>
    </message>
    <message>
        <source>original %1</source>
        <translation>original&#xa0;: %1</translation>
    </message>
    <message>
        <source>differs from the original</source>
        <translation>diffère de l’original</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 de %2 %3</translation>
    </message>
    <message>
        <source>Sa&amp;ve As…</source>
        <translation>Enregistrer so&amp;us…</translation>
    </message>
    <message>
        <source>Apply Pa&amp;tches…</source>
        <translation>&amp;Appliquer des patchs…</translation>
    </message>
    <message>
        <source>Play in E&amp;mulator</source>
        <translation>&amp;Jouer dans l’émulateur</translation>
    </message>
    <message>
        <source>Prefere&amp;nces…</source>
        <translation>Pré&amp;férences…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Roster &amp;Overview</source>
        <translation>&amp;Vue d’ensemble des combattants</translation>
    </message>
    <message>
        <source>ROM I&amp;nformation…</source>
        <translation>I&amp;nformations sur la ROM…</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup…</source>
        <translation>Restaurer une sauve&amp;garde…</translation>
    </message>
    <message>
        <source>ROM in an archive (*.zip *.gz)</source>
        <translation>ROM dans une archive (*.zip *.gz)</translation>
    </message>
    <message>
        <source>Rando&amp;mize Stats…</source>
        <translation>&amp;Tirer les caractéristiques au sort…</translation>
    </message>
    <message>
        <source>Export C&amp;hanges…</source>
        <translation>Exporter la liste des &amp;modifications…</translation>
    </message>
</context>
<context>
    <name>TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>A new language takes effect when Zembrit Editor next starts.</source>
        <translation>Une nouvelle langue prend effet au prochain démarrage de Zembrit Editor.</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Thème&#xa0;:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of each ROM before a session&apos;s first save</source>
        <translation>&amp;Conserver une sauvegarde de chaque ROM avant le premier enregistrement d’une session</translation>
    </message>
    <message>
        <source>Copies kept per &amp;ROM:</source>
        <translation>Copies conservées par &amp;ROM&#xa0;:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Émulateur</translation>
    </message>
    <message>
        <source>&amp;Program:</source>
        <translation>&amp;Programme&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>Parco&amp;urir…</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>&amp;Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>%1 stands for the ROM and %% for a %; put an argument with spaces in double quotes.</source>
        <translation>%1 désigne la ROM et %% un %&#xa0;; mettez entre guillemets droits un argument qui contient des espaces.</translation>
    </message>
</context>
<context>
    <name>TRandomizeDialog</name>
    <message>
        <source>Randomize Stats</source>
        <translation>Caractéristiques aléatoires</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Graine&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;New Seed</source>
        <translation>&amp;Nouvelle graine</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Any value within the bounds</source>
        <translation>N’importe quelle valeur entre les bornes</translation>
    </message>
    <message>
        <source>Shuffle each stat among the fighters</source>
        <translation>Mélanger chaque caractéristique entre les combattants</translation>
    </message>
    <message>
        <source>Keep each fighter&apos;s total</source>
        <translation>Garder le total de chaque combattant</translation>
    </message>
    <message>
        <source>Balance the teams</source>
        <translation>Équilibrer les équipes</translation>
    </message>
    <message>
        <source>Of:</source>
        <translation>Appliquer à&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Fighter</source>
        <translation>Com&amp;battant</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>&amp;Équipe</translation>
    </message>
    <message>
        <source>A&amp;ll teams</source>
        <translation>&amp;Toutes les équipes</translation>
    </message>
    <message>
        <source>Stats and bounds:</source>
        <translation>Caractéristiques et bornes&#xa0;:</translation>
    </message>
    <message>
        <source>Teams &amp;within:</source>
        <translation>Écart ma&amp;ximal entre équipes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Options as text:</source>
        <translation>&amp;Options en texte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Save &amp;As Preset…</source>
        <translation>Enregistrer comme p&amp;réréglage…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>S&amp;upprimer</translation>
    </message>
</context>
<context>
    <name>TRestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Faite le</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Differs from the file in</source>
        <translation>Diffère du fichier pour</translation>
    </message>
    <message>
        <source>Compare With It marks what the copy holds otherwise, stat by stat, so that each can be reverted. Restore It replaces the file with the copy, after keeping the file as it is now.</source>
        <translation>«&#xa0;Comparer avec elle&#xa0;» marque ce que la copie contient d’autre, caractéristique par caractéristique, pour que chacune puisse être rétablie. «&#xa0;La restaurer&#xa0;» remplace le fichier par la copie, après avoir gardé le fichier tel qu’il est.</translation>
    </message>
    <message>
        <source>Copies &amp;kept of %1, the newest first:</source>
        <translation>Copies &amp;gardées de %1, la plus récente d’abord&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TRomInfoDialog</name>
    <message>
        <source>ROM Information</source>
        <translation>Informations sur la ROM</translation>
    </message>
    <message>
        <source>Checksums and &amp;digests:</source>
        <translation>Sommes de contrôle et &amp;empreintes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TRosterOverview</name>
    <message>
        <source>Roster Overview</source>
        <translation>Vue d’ensemble des combattants</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Graphique&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Export Chart…</source>
        <translation>&amp;Exporter le graphique…</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>the header must name team, member and the eight stats once each, not %1</source>
        <translation>l’en-tête doit nommer team, member et les huit caractéristiques une fois chacune, et non %1</translation>
    </message>
    <message>
        <source>the header names %1 columns, not %2</source>
        <translation>l’en-tête nomme %1 colonnes, et non %2</translation>
    </message>
    <message>
        <source>expected %1 values, found %2</source>
        <translation>%1 valeurs attendues, %2 trouvées</translation>
    </message>
    <message>
        <source>the table is empty; it needs at least its header</source>
        <translation>le tableau est vide&#xa0;; il lui faut au moins son en-tête</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>expected an array of records</source>
        <translation>une liste de fiches était attendue</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>un objet était attendu</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>imbriqué sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>no such field</source>
        <translation>ce champ n’existe pas</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>donné deux fois</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not %2</source>
        <translation>%1 doit être un nombre entier, et non %2</translation>
    </message>
    <message>
        <source>team must be a team&apos;s name, not %1</source>
        <translation>team doit être le nom d’une équipe, et non %1</translation>
    </message>
    <message>
        <source>no team is named %1</source>
        <translation>aucune équipe ne s’appelle %1</translation>
    </message>
    <message>
        <source>member must be 1 to 4, not %1</source>
        <translation>member doit être entre 1 et 4, et non %1</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>%1 member %2 is already given at %3</source>
        <translation>%1, membre %2, figure déjà à %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 faults:</source>
        <translation>%1 erreurs&#xa0;:</translation>
    </message>
    <message>
        <source>
  ... and %1 more</source>
        <translation>
  ... et %1 de plus</translation>
    </message>
    <message>
        <source>%1 must be %2 to %3, not %4</source>
        <translation>%1 doit être entre %2 et %3, et non %4</translation>
    </message>
    <message>
        <source>the table is UTF-16 text; save it as UTF-8</source>
        <translation>le tableau est du texte UTF-16&#xa0;; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%3 de %1 %2</translation>
    </message>
</context>
<context>
    <name>Teams</name>
    <message>
        <source>Wrestler</source>
        <translation>Catcheur</translation>
    </message>
    <message>
        <source>Street Fighter</source>
        <translation>Bagarreur de rue</translation>
    </message>
    <message>
        <source>Kung Fu Fighter</source>
        <translation>Kung-fuiste</translation>
    </message>
    <message>
        <source>Judo Fighter</source>
        <translation>Judoka</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Or drop a ROM file on this page.</source>
        <translation>Ou déposez un fichier ROM sur cette page.</translation>
    </message>
    <message>
        <source>This browser cannot write into the file you opened, so Save Current downloads a copy named as the original, holding every team saved so far.</source>
        <translation>Ce navigateur ne peut pas écrire dans le fichier que vous avez ouvert&#xa0;; Enregistrer l’équipe télécharge donc une copie portant le nom de l’original, avec toutes les équipes enregistrées jusqu’ici.</translation>
    </message>
    <message>
        <source>Save Current writes into the file you opened.</source>
        <translation>Enregistrer l’équipe écrit dans le fichier que vous avez ouvert.</translation>
    </message>
    <message>
        <source>%1 saved into %2.</source>
        <translation>Équipe %1 enregistrée dans %2.</translation>
    </message>
    <message>
        <source>%1 saved; the browser downloads %2.</source>
        <translation>Équipe %1 enregistrée&#xa0;; le navigateur télécharge %2.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Backups kept in this browser</source>
        <translation>Sauvegardes conservées dans ce navigateur</translation>
    </message>
    <message>
        <source>Before the first save into a file after it is opened, a copy of the file as it was is kept here; the newest %1 of each ROM stay.</source>
        <translation>Avant le premier enregistrement dans un fichier après son ouverture, une copie du fichier tel qu’il était est conservée ici&#xa0;; les %1 plus récentes de chaque ROM restent.</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>Aucune sauvegarde pour l’instant.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Télécharger %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open the other ROM and drop the changes to %1?</source>
        <translation>Ouvrir l’autre ROM et abandonner les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <source>%1 %2

Edits the fighters&apos; stats in the ROM of a NES fighting game.

MIT License. Copyright (c) 2026 The Zembrit Editor developers.

Runs in this browser as WebAssembly: the ROM never leaves this computer.

The portraits are the project&apos;s own pixel art, drawn by its make_portraits tool; none is taken from the game.

Language: %3</source>
        <translation>%1 %2

Modifie les caractéristiques des combattants dans la ROM d’un jeu de combat NES.

Licence MIT. Copyright (c) 2026 Les développeurs de Zembrit Editor.

Fonctionne dans ce navigateur en WebAssembly&#xa0;: la ROM ne quitte jamais cet ordinateur.

Les portraits sont du pixel art propre au projet, dessinés par son outil make_portraits&#xa0;; aucun n’est tiré du jeu.

Langue&#xa0;: %3</translation>
    </message>
    <message>
        <source>The browser downloads %1 (%2 bytes).</source>
        <translation>Le navigateur télécharge %1 (%2 octets).</translation>
    </message>
    <message>
        <source>The browser downloads %1.</source>
        <translation>Le navigateur télécharge %1.</translation>
    </message>
    <message>
        <source>The browser downloads %1, the patched ROM, and it is open here compared with the ROM it was made from.</source>
        <translation>Le navigateur télécharge %1, la ROM patchée, et elle est ouverte ici, comparée à la ROM dont elle est issue.</translation>
    </message>
    <message>
        <source>The browser downloads %1, the patched ROM, but it cannot be opened here: %2</source>
        <translation>Le navigateur télécharge %1, la ROM patchée, mais elle ne peut pas être ouverte ici&#xa0;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>One up or down, within the column&apos;s limits</source>
        <translation>Un de plus ou de moins, dans les limites de la colonne</translation>
    </message>
    <message>
        <source>Share as Link</source>
        <translation>Partager par lien</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>the shared link</source>
        <translation>le lien partagé</translation>
    </message>
    <message>
        <source>Whoever opens this link and loads the same ROM gets these stat changes, marked and not yet saved. The link holds the changes and the ROM&apos;s size and CRC32, never a byte of the ROM, and the part after # never reaches a server.</source>
        <translation>Toute personne qui ouvre ce lien et charge la même ROM reçoit ces modifications de caractéristiques, marquées et pas encore enregistrées. Le lien contient les modifications ainsi que la taille et le CRC32 de la ROM, jamais un octet de la ROM, et la partie après # n’atteint jamais un serveur.</translation>
    </message>
    <message>
        <source>No stat differs from the file as opened, so there is nothing to share.</source>
        <translation>Aucune caractéristique ne diffère du fichier tel qu’il a été ouvert, il n’y a donc rien à partager.</translation>
    </message>
    <message>
        <source>Stat changes in this link: %1, for a ROM of %2 bytes with CRC32 %3. Load that ROM to apply them.</source>
        <translation>Modifications de caractéristiques dans ce lien&#xa0;: %1, pour une ROM de %2 octets au CRC32 %3. Chargez cette ROM pour les appliquer.</translation>
    </message>
    <message>
        <source>Stat changes applied from the link: %1. They are marked, and nothing is saved until you save.</source>
        <translation>Modifications de caractéristiques appliquées depuis le lien&#xa0;: %1. Elles sont marquées, et rien n’est enregistré tant que vous n’enregistrez pas.</translation>
    </message>
    <message>
        <source>%1 was not saved into %2: %3. Its edits are kept and still marked as unsaved.</source>
        <translation>L’équipe %1 n’a pas été enregistrée dans %2&#xa0;: %3. Ses modifications sont conservées et restent marquées comme non enregistrées.</translation>
    </message>
    <message>
        <source>Another tab or window saved %1 into %2, so this page no longer shows what the file holds there. Load the file again to see it; a save here asks before it overwrites that change.</source>
        <translation>Un autre onglet ou une autre fenêtre a enregistré %1 dans %2&#xa0;: cette page ne montre donc plus ce que le fichier contient à cet endroit. Rechargez le fichier pour le voir&#xa0;; enregistrer ici vous demandera confirmation avant d’écraser cette modification.</translation>
    </message>
    <message>
        <source>This ROM was made here by applying patches and is in no file yet, so Save Current downloads it under this name, holding every team saved so far.</source>
        <translation>Cette ROM a été créée ici en appliquant des patchs et n’est encore dans aucun fichier&#xa0;; Enregistrer l’équipe la télécharge donc sous ce nom, avec toutes les équipes enregistrées jusqu’ici.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 loaded again.</source>
        <translation>%1 a été rechargé.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded again here: it is in no file the page can read. Open it again with Load Rom.</source>
        <translation>%1 ne peut pas être rechargé ici&#xa0;: il n’est dans aucun fichier que la page peut lire. Rouvrez-le avec Charger la ROM.</translation>
    </message>
    <message>
        <source>The browser could not finish this: %1.</source>
        <translation>Le navigateur n’a pas pu aller jusqu’au bout&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the file is no longer where it was (moved, renamed or deleted)</source>
        <translation>le fichier n’est plus là où il était (déplacé, renommé ou supprimé)</translation>
    </message>
    <message>
        <source>the browser cannot read the file (it changed after it was chosen, or it is a link or a file the browser may not read)</source>
        <translation>le navigateur ne peut pas lire le fichier (il a changé après avoir été choisi, ou c’est un lien ou un fichier que le navigateur n’a pas le droit de lire)</translation>
    </message>
    <message>
        <source>the browser was not allowed to (permission was refused)</source>
        <translation>le navigateur n’en a pas eu l’autorisation (elle a été refusée)</translation>
    </message>
    <message>
        <source>the file cannot be written (it is read-only, or another program holds it)</source>
        <translation>le fichier ne peut pas être écrit (il est en lecture seule, ou un autre programme le tient ouvert)</translation>
    </message>
    <message>
        <source>the file or the browser&apos;s storage changed while it was in use, or the browser keeps no storage here (a private window)</source>
        <translation>le fichier ou le stockage du navigateur a changé pendant son utilisation, ou le navigateur ne conserve rien ici (une fenêtre de navigation privée)</translation>
    </message>
    <message>
        <source>the browser&apos;s storage for this page is full</source>
        <translation>le stockage du navigateur pour cette page est plein</translation>
    </message>
    <message>
        <source>it was interrupted before it finished</source>
        <translation>l’opération a été interrompue avant la fin</translation>
    </message>
    <message>
        <source>the page&apos;s server cannot be reached (this computer may be offline)</source>
        <translation>le serveur de la page est injoignable (cet ordinateur est peut-être hors ligne)</translation>
    </message>
    <message>
        <source>the browser reported a failure (%1)</source>
        <translation>le navigateur a signalé un échec (%1)</translation>
    </message>
    <message>
        <source>No backup of %1 could be kept in this browser: %2.</source>
        <translation>Aucune sauvegarde de %1 n’a pu être conservée dans ce navigateur&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>Impossible de lire la sauvegarde %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is no longer kept in this browser</source>
        <translation>%1 n’est plus conservée dans ce navigateur</translation>
    </message>
    <message>
        <source>This browser cannot keep backups for the page: %1. A save into a file asks before it goes ahead without one.</source>
        <translation>Ce navigateur ne peut pas conserver de sauvegardes pour la page&#xa0;: %1. Un enregistrement dans un fichier vous demandera confirmation avant de se faire sans sauvegarde.</translation>
    </message>
    <message>
        <source>(%1 bytes, CRC32 %2)</source>
        <translation>(%1&#xa0;octets, CRC32 %2)</translation>
    </message>
    <message>
        <source>To make room for its backup, the oldest backups of other ROMs were deleted from this browser: %1.</source>
        <translation>Pour faire de la place à sa sauvegarde, les plus anciennes sauvegardes d’autres ROM ont été supprimées de ce navigateur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Annulé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Rétabli&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 copied to the clipboard.</source>
        <translation>%1 copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Rien n’a été copié&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Pasted onto %1.</source>
        <translation>Collé sur %1.</translation>
    </message>
    <message>
        <source>%1 already holds the values pasted, so nothing changed.</source>
        <translation>%1 a déjà les valeurs collées&#xa0;; rien n’a changé.</translation>
    </message>
    <message>
        <source>%1 reverted to the original.</source>
        <translation>%1 restauré d’après l’original.</translation>
    </message>
    <message>
        <source>%1 already holds the original&apos;s values, so nothing changed.</source>
        <translation>%1 a déjà les valeurs de l’original&#xa0;; rien n’a changé.</translation>
    </message>
    <message>
        <source>Adjust Stats changed %1 values.</source>
        <translation>Ajuster les caractéristiques a modifié %1 valeurs.</translation>
    </message>
    <message>
        <source>The fields are now compared with %1: a changed field shows its value there.</source>
        <translation>Les champs sont maintenant comparés à %1&#xa0;: un champ modifié indique sa valeur dans ce fichier.</translation>
    </message>
    <message>
        <source>The block was pasted into the overview as one step.</source>
        <translation>Le bloc a été collé dans la vue d’ensemble en une seule étape.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its texts could not be loaded, because %2.</source>
        <translation>Impossible d’afficher %1&#xa0;: ses textes n’ont pas pu être chargés, car %2.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Écrit</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>applies</source>
        <translation>s’applique</translation>
    </message>
    <message>
        <source>made for another file</source>
        <translation>créé pour un autre fichier</translation>
    </message>
    <message>
        <source>conflicts</source>
        <translation>en conflit</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>non appliqué</translation>
    </message>
    <message>
        <source>What Apply writes, all patches together:</source>
        <translation>Ce qu’Appliquer écrit, tous les patchs ensemble&#xa0;:</translation>
    </message>
    <message>
        <source>All patches together change no stat.</source>
        <translation>Tous les patchs ensemble ne modifient aucune caractéristique.</translation>
    </message>
    <message>
        <source>As they stand, the patches cannot be applied.</source>
        <translation>En l’état, les patchs ne peuvent pas être appliqués.</translation>
    </message>
    <message>
        <source>The browser did not give the page the right to write into this file (it was dropped, or chosen without the browser&apos;s file picker), so Save Current downloads a copy named as the original, holding every team saved so far.</source>
        <translation>Le navigateur n’a pas donné à la page le droit d’écrire dans ce fichier (il a été déposé ici, ou choisi sans le sélecteur de fichiers du navigateur)&#xa0;; Enregistrer l’équipe télécharge donc une copie portant le nom de l’original, avec toutes les équipes enregistrées jusqu’ici.</translation>
    </message>
    <message>
        <source>This browser cannot draw the chart as a picture.</source>
        <translation>Ce navigateur ne peut pas dessiner le graphique en image.</translation>
    </message>
    <message>
        <source>Working out what the patches change…</source>
        <translation>Calcul des modifications des patchs…</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>Comparer avec %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurer %1</translation>
    </message>
    <message>
        <source>%1 was not restored: %2. The file is as it was.</source>
        <translation>%1 n’a pas été restauré&#xa0;: %2. Le fichier est resté tel qu’il était.</translation>
    </message>
    <message>
        <source>%1 came out of %2, and nothing is ever written into an archive, so Save Current downloads %1 as a ROM of its own, holding every team saved so far.</source>
        <translation>%1 provient de %2, et rien n’est jamais écrit dans une archive&#xa0;: «&#xa0;Enregistrer l’équipe&#xa0;» télécharge donc %1 comme une ROM à part, avec toutes les équipes enregistrées jusqu’ici.</translation>
    </message>
    <message>
        <source>Load %1 to recover its changes: they go in as soon as it is open.</source>
        <translation>Chargez %1 pour récupérer ses modifications&#xa0;: elles s’appliquent dès qu’il est ouvert.</translation>
    </message>
    <message>
        <source>The changes to %1 are recovered and not saved yet.</source>
        <translation>Les modifications de %1 sont récupérées et pas encore enregistrées.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Stats randomized from the seed %1; Undo takes them back.</source>
        <translation>Caractéristiques tirées au sort avec la graine %1&#xa0;; «&#xa0;Annuler&#xa0;» les reprend.</translation>
    </message>
    <message>
        <source>This link randomizes the stats from the seed %1, for a ROM of %2 bytes with CRC32 %3. Load that ROM to apply it.</source>
        <translation>Ce lien tire les caractéristiques au sort avec la graine %1, pour une ROM de %2 octets au CRC32 %3. Chargez cette ROM pour l’appliquer.</translation>
    </message>
</context>
<context>
    <name>ui::TAdjustStatsDialog</name>
    <message>
        <source>&amp;Fighter: %1 %2</source>
        <translation>C&amp;ombattant&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>&amp;Team: %1</source>
        <translation>É&amp;quipe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source> %</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>Values that change: %1.</source>
        <translation>Valeurs modifiées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Held at a column&apos;s limit: %1.</source>
        <translation>Bloquées à la limite de leur colonne&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Kept as stored, beyond the column&apos;s range: %1.</source>
        <translation>Laissées telles quelles, hors de la plage de leur colonne&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>ui::TApplyPatchesDialog</name>
    <message>
        <source>&amp;Apply…</source>
        <translation>&amp;Appliquer…</translation>
    </message>
    <message>
        <source>Patches for %1, which stays as it is:</source>
        <translation>Patchs pour %1 (le fichier lui-même n’est pas modifié)&#xa0;:</translation>
    </message>
    <message>
        <source>the result of %1</source>
        <translation>le résultat de %1</translation>
    </message>
    <message>
        <source>A patch was made for another file; it applies only with the checksum ignored.</source>
        <translation>Un des patchs a été créé pour un autre fichier&#xa0;; il ne s’applique qu’en ignorant la somme de contrôle.</translation>
    </message>
    <message>
        <source>It changes no stat.</source>
        <translation>Il ne modifie aucune caractéristique.</translation>
    </message>
    <message>
        <source>Other bytes it changes: %1, at %2.</source>
        <translation>Autres octets qu’il modifie&#xa0;: %1, en %2.</translation>
    </message>
    <message>
        <source>It changes no other byte.</source>
        <translation>Il ne modifie aucun autre octet.</translation>
    </message>
    <message>
        <source>the result</source>
        <translation>le résultat</translation>
    </message>
    <message>
        <source>The patches conflict, so they cannot be applied together. Leave one of them out, or apply them in order if each was made for the result of the one before: in order, a later patch&apos;s bytes replace an earlier one&apos;s without a word.</source>
        <translation>Les patchs sont en conflit et ne peuvent donc pas être appliqués ensemble. Écartez-en un, ou appliquez-les dans l’ordre si chacun a été créé pour le résultat du précédent&#xa0;: dans l’ordre, les octets d’un patch suivant remplacent sans avertissement ceux d’un patch précédent.</translation>
    </message>
    <message>
        <source>Its notes:</source>
        <translation>Ses notes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ui::TBackupsFeature</name>
    <message>
        <source>Put the copy made %1 in the place of %2? The file as it is now is kept first as a copy of its own, and the window then reads the file anew.</source>
        <translation>Mettre la copie faite le %1 à la place de %2&#xa0;? Le fichier tel qu’il est est d’abord gardé en copie, puis la fenêtre relit le fichier.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>No copies of %1 are kept in the backups folder.</source>
        <translation>Aucune copie de %1 n’est gardée dans le dossier des sauvegardes.</translation>
    </message>
    <message>
        <source>%1 is restored; the file as it was is kept in %2.</source>
        <translation>%1 est restauré&#xa0;; le fichier tel qu’il était est gardé dans %2.</translation>
    </message>
</context>
<context>
    <name>ui::TCommandLineRoms</name>
    <message>
        <source>The name %1 holds bytes that are not text in this system&apos;s encoding, so it cannot be opened without the risk of writing another file. Rename the file, then open it.</source>
        <translation>Le nom %1 contient des octets qui ne sont pas du texte dans l’encodage de ce système&#xa0;: il ne peut donc pas être ouvert sans risquer d’écrire dans un autre fichier. Renommez le fichier, puis ouvrez-le.</translation>
    </message>
    <message>
        <source>The window edits one ROM at a time, so only %1 was opened. Not opened: %2.</source>
        <translation>La fenêtre modifie une seule ROM à la fois&#xa0;: seule %1 a été ouverte. Non ouverte&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ui::TCompareFeature</name>
    <message>
        <source>%1, the original chosen for %2, has changed or cannot be read since it was chosen, so %2 is compared with the file as it was opened. Choose the original again with Compare With Original.</source>
        <translation>%1, l’original choisi pour %2, a changé ou ne peut plus être lu depuis ce choix&#xa0;; %2 est donc comparé au fichier tel qu’il a été ouvert. Choisissez à nouveau l’original avec Comparer avec l’original.</translation>
    </message>
    <message>
        <source>Original ROM (unedited)</source>
        <translation>ROM originale (non modifiée)</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>ROM NES (*.nes)</translation>
    </message>
    <message>
        <source>Revert F&amp;ield</source>
        <translation>Restaurer le c&amp;hamp</translation>
    </message>
    <message>
        <source>Revert &amp;Fighter</source>
        <translation>Restaurer le c&amp;ombattant</translation>
    </message>
    <message>
        <source>Revert Te&amp;am</source>
        <translation>Restaurer l’é&amp;quipe</translation>
    </message>
</context>
<context>
    <name>ui::TEditFeature</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1</source>
        <translation>Rien n’a été collé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ui::TFilesFeature</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>ROM NES (*.nes)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off the list of recent ROMs</source>
        <translation>%1 n’existe plus&#xa0;; il est retiré de la liste des ROM récentes</translation>
    </message>
</context>
<context>
    <name>ui::TOverviewModel</name>
    <message>
        <source>Total of %1</source>
        <translation>Total de %1</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>Combattant</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The file&apos;s values add up to %1: some lie beyond their columns&apos; ranges, and the cells show them clamped</source>
        <translation>Les valeurs du fichier totalisent %1&#xa0;: certaines sont hors de la plage de leur colonne, et les cellules les affichent ramenées dans la plage</translation>
    </message>
</context>
<context>
    <name>ui::TPatchesFeature</name>
    <message>
        <source>Create Patch</source>
        <translation>Créer un patch</translation>
    </message>
    <message>
        <source>IPS patch (*.ips)</source>
        <translation>Patch IPS (*.ips)</translation>
    </message>
    <message>
        <source>BPS patch (*.bps)</source>
        <translation>Patch BPS (*.bps)</translation>
    </message>
    <message>
        <source>Patches to Apply</source>
        <translation>Patchs à appliquer</translation>
    </message>
    <message>
        <source>Patch (*.ips *.bps)</source>
        <translation>Patch (*.ips *.bps)</translation>
    </message>
    <message>
        <source>Save Patched ROM</source>
        <translation>Enregistrer la ROM patchée</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>ROM NES (*.nes)</translation>
    </message>
    <message>
        <source>Patch written to %1 (%2 bytes).</source>
        <translation>Patch écrit dans %1 (%2&#xa0;octets).</translation>
    </message>
    <message>
        <source>%1 is identical to %2, so the patch changes nothing.</source>
        <translation>%1 est identique à %2, le patch ne change donc rien.</translation>
    </message>
    <message>
        <source>The patched ROM was written to %1, but it cannot be opened here: %2</source>
        <translation>La ROM patchée a été écrite dans %1, mais ce fichier ne peut pas être ouvert ici&#xa0;: %2</translation>
    </message>
    <message>
        <source>The patched ROM was written to %1, which is not opened here.</source>
        <translation>La ROM patchée a été écrite dans %1, qui n’est pas ouvert ici.</translation>
    </message>
    <message>
        <source>&amp;Notes for the patch&apos;s users, kept in the BPS patch (may be left empty):</source>
        <translation>&amp;Notes pour les utilisateurs du patch, conservées dans le patch BPS (peuvent rester vides)&#xa0;:</translation>
    </message>
    <message>
        <source>Patches in an archive (*.zip *.gz)</source>
        <translation>Patchs dans une archive (*.zip *.gz)</translation>
    </message>
</context>
<context>
    <name>ui::TPlayFeature</name>
    <message>
        <source>The emulator could not be started (%1): %2</source>
        <translation>L’émulateur n’a pas pu être lancé (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>The copy to play cannot be written to %1: %2</source>
        <translation>La copie destinée à l’émulateur ne peut pas être écrite dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is no folder for the copy to play: %1</source>
        <translation>Il n’y a pas de dossier pour la copie destinée à l’émulateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>no home folder is set</source>
        <translation>aucun dossier personnel n’est défini</translation>
    </message>
    <message>
        <source>no new folder could be made</source>
        <translation>aucun nouveau dossier n’a pu être créé</translation>
    </message>
</context>
<context>
    <name>ui::TPreferencesDialog</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>none (no home folder is set)</source>
        <translation>aucun (aucun dossier personnel n’est défini)</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Émulateur</translation>
    </message>
</context>
<context>
    <name>ui::TPreferencesFeature</name>
    <message>
        <source>There is no folder for backups: %1</source>
        <translation>Il n’y a pas de dossier pour les sauvegardes&#xa0;: %1</translation>
    </message>
    <message>
        <source>no home folder is set</source>
        <translation>aucun dossier personnel n’est défini</translation>
    </message>
    <message>
        <source>No program could show %1</source>
        <translation>Aucun programme n’a pu afficher %1</translation>
    </message>
</context>
<context>
    <name>ui::TRandomizeDialog</name>
    <message>
        <source>&amp;Fighter: %1</source>
        <translation>Com&amp;battant&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Team: %1</source>
        <translation>&amp;Équipe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Tirer au sort</translation>
    </message>
    <message>
        <source>Lowest %1</source>
        <translation>Minimum de %1</translation>
    </message>
    <message>
        <source>Highest %1</source>
        <translation>Maximum de %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 → %4</source>
        <translation>%1, %2&#xa0;: %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>Values that change: %1.</source>
        <translation>Valeurs modifiées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Team totals: %1.</source>
        <translation>Totaux des équipes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The teams&apos; totals lie within %1 of each other.</source>
        <translation>Les totaux des équipes diffèrent d’au plus %1.</translation>
    </message>
    <message>
        <source>The bounds let the teams come no closer than %1.</source>
        <translation>Avec ces bornes, l’écart entre les équipes ne descend pas sous %1.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Save As Preset</source>
        <translation>Enregistrer comme préréglage</translation>
    </message>
    <message>
        <source>&amp;Name of the preset:</source>
        <translation>&amp;Nom du préréglage&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ui::TRestoreBackupDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1&#xa0;octets</translation>
    </message>
    <message>
        <source>no team: the same records</source>
        <translation>aucune équipe&#xa0;: les mêmes fiches</translation>
    </message>
    <message>
        <source>Co&amp;mpare With It</source>
        <translation>Co&amp;mparer avec elle</translation>
    </message>
    <message>
        <source>&amp;Restore It…</source>
        <translation>La &amp;restaurer…</translation>
    </message>
</context>
<context>
    <name>ui::TRomInfoDialog</name>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1&#xa0;: %2 octets</translation>
    </message>
    <message>
        <source>The whole file</source>
        <translation>Le fichier entier</translation>
    </message>
    <message>
        <source>Without the 16-byte iNES header, as lists of known dumps give them</source>
        <translation>Sans l’en-tête iNES de 16&#xa0;octets, comme les donnent les listes de dumps connus</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>ui::TRosterChart</name>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
</context>
<context>
    <name>ui::TRosterOverview</name>
    <message>
        <source>All teams</source>
        <translation>Toutes les équipes</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exporter le graphique</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Team totals (HP to Speed): %1</source>
        <translation>Totaux par équipe (de PV à Vitesse)&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ui::TTablesFeature</name>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON table (*.json)</source>
        <translation>Tableau JSON (*.json)</translation>
    </message>
    <message>
        <source>Table (*.csv *.json)</source>
        <translation>Tableau (*.csv *.json)</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exporter un tableau</translation>
    </message>
    <message numerus="yes">
        <source>%n records imported, %1 of them changed.</source>
        <translation>
            <numerusform>%n fiche importée&#xa0;; modifiées&#xa0;: %1.</numerusform>
            <numerusform>%n fiches importées&#xa0;; modifiées&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Changes</source>
        <translation>Exporter la liste des modifications</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <source>No stat differs from the original; nothing was written.</source>
        <translation>Aucune caractéristique ne diffère de l’original&#xa0;; rien n’a été écrit.</translation>
    </message>
</context>
</TS>
