<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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

Bearbeitet die Attribute der Kämpfer im ROM eines NES-Kampfspiels.

MIT-Lizenz. Copyright (c) 2026 Die Entwickler von Zembrit Editor.

Läuft mit Qt %3 (LGPL 3).

Die Porträts sind eigene Pixel-Art des Projekts, gezeichnet von seinem Werkzeug make_portraits; keines stammt aus dem Spiel.

Sprache: %4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>Adjust</name>
    <message>
        <source>The amount must be a whole number from %1 to %2</source>
        <translation>Erlaubt ist eine ganze Zahl von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>Archives</name>
    <message>
        <source>the ZIP archive holds no file named %1</source>
        <translation>das ZIP-Archiv enthält keine Datei namens %1</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: its directory lies past its end</source>
        <translation>das ZIP-Archiv ist abgeschnitten oder beschädigt: sein Verzeichnis liegt hinter seinem Ende</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: an entry lies past its end</source>
        <translation>das ZIP-Archiv ist abgeschnitten oder beschädigt: ein Eintrag liegt hinter seinem Ende</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose name is empty or not text</source>
        <translation>das ZIP-Archiv enthält einen Eintrag, dessen Name leer oder kein Text ist</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose name has control characters</source>
        <translation>das ZIP-Archiv enthält einen Eintrag, dessen Name Steuerzeichen enthält</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry with an absolute path</source>
        <translation>das ZIP-Archiv enthält einen Eintrag mit absolutem Pfad</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose path climbs out of its folder (&quot;..&quot;)</source>
        <translation>das ZIP-Archiv enthält einen Eintrag, dessen Pfad aus seinem Ordner hinausführt („..“)</translation>
    </message>
    <message>
        <source>not enough memory to inflate the archive</source>
        <translation>nicht genug Speicher, um das Archiv zu entpacken</translation>
    </message>
    <message>
        <source>the compressed data is cut short</source>
        <translation>die komprimierten Daten sind abgeschnitten</translation>
    </message>
    <message>
        <source>the compressed data is damaged</source>
        <translation>die komprimierten Daten sind beschädigt</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short</source>
        <translation>das ZIP-Archiv ist abgeschnitten</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: it has no directory</source>
        <translation>das ZIP-Archiv ist abgeschnitten oder beschädigt: es hat kein Verzeichnis</translation>
    </message>
    <message>
        <source>the ZIP archive is split over several files; join it into one first</source>
        <translation>das ZIP-Archiv ist auf mehrere Dateien verteilt; fügen Sie es zuerst zu einer zusammen</translation>
    </message>
    <message>
        <source>the ZIP archive is a ZIP64 one, which no ROM needs</source>
        <translation>das ZIP-Archiv ist ein ZIP64-Archiv, das kein ROM braucht</translation>
    </message>
    <message>
        <source>the ZIP archive holds more than %1 entries</source>
        <translation>das ZIP-Archiv enthält mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>the ZIP archive&apos;s directory is damaged</source>
        <translation>das Verzeichnis des ZIP-Archivs ist beschädigt</translation>
    </message>
    <message>
        <source>the ZIP archive is encrypted; unpack it with the password first</source>
        <translation>das ZIP-Archiv ist verschlüsselt; entpacken Sie es zuerst mit dem Passwort</translation>
    </message>
    <message>
        <source>the ZIP archive holds %1 packed by a method other than deflate</source>
        <translation>das ZIP-Archiv enthält %1, gepackt mit einem anderen Verfahren als Deflate</translation>
    </message>
    <message>
        <source>the ZIP archive is damaged: an entry&apos;s header is missing</source>
        <translation>das ZIP-Archiv ist beschädigt: der Kopf eines Eintrags fehlt</translation>
    </message>
    <message>
        <source>the ZIP archive&apos;s entries overlap, as only a made-up archive&apos;s do</source>
        <translation>die Einträge des ZIP-Archivs überlappen sich, wie es nur bei einem manipulierten Archiv vorkommt</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 MiB a ROM or a patch may hold</source>
        <translation>%1 ist größer als die %2 MiB, die ein ROM oder ein Patch haben darf</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive inflates to more than its directory says</source>
        <translation>%1 im ZIP-Archiv entpackt sich zu mehr, als sein Verzeichnis angibt</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive is not the size its directory says</source>
        <translation>%1 im ZIP-Archiv hat nicht die Größe, die sein Verzeichnis angibt</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive is damaged (its CRC32 does not match)</source>
        <translation>%1 im ZIP-Archiv ist beschädigt (seine CRC32 stimmt nicht)</translation>
    </message>
    <message>
        <source>the gzip file inflates to more than the %1 MiB a ROM or a patch may hold</source>
        <translation>die gzip-Datei entpackt sich zu mehr als den %1 MiB, die ein ROM oder ein Patch haben darf</translation>
    </message>
    <message>
        <source>the gzip file holds more than one file, or bytes after its end</source>
        <translation>die gzip-Datei enthält mehr als eine Datei oder Bytes nach ihrem Ende</translation>
    </message>
    <message>
        <source>%1: %2; nothing was read from it</source>
        <translation>%1: %2; nichts daraus wurde gelesen</translation>
    </message>
    <message>
        <source>%1 holds no .ips or .bps file</source>
        <translation>%1 enthält keine .ips- oder .bps-Datei</translation>
    </message>
    <message>
        <source>%1 holds several ROMs: %2</source>
        <translation>%1 enthält mehrere ROMs: %2</translation>
    </message>
    <message>
        <source>%1 holds no .nes file</source>
        <translation>%1 enthält keine .nes-Datei</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>(no folder: the environment names no home)</source>
        <translation>(kein Ordner: die Umgebung nennt keinen Benutzerordner)</translation>
    </message>
    <message>
        <source>no folder for backups</source>
        <translation>kein Ordner für Sicherungen</translation>
    </message>
    <message>
        <source>How many copies to keep could not be written to %1 (%2)</source>
        <translation>Die Anzahl der aufzubewahrenden Kopien konnte nicht nach %1 geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>%1 has not been saved yet: its backup could not be written to %2 (%3)</source>
        <translation>%1 wurde noch nicht gespeichert: seine Sicherung konnte nicht nach %2 geschrieben werden (%3)</translation>
    </message>
    <message>
        <source>%1 is no copy of %2 in the backups folder</source>
        <translation>%1 ist keine Kopie von %2 im Sicherungsordner</translation>
    </message>
    <message>
        <source>%1 is an archive, and nothing is ever written into one</source>
        <translation>%1 ist ein Archiv, und in ein Archiv wird nie geschrieben</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>%1 cannot be the original of %2: it is %3 bytes long, and %2 is %4 bytes long</source>
        <translation>%1 kann nicht das Original von %2 sein: es ist %3 Byte groß, %2 aber %4 Byte</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
        <translation>ein ROM</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>eine Tabelle</translation>
    </message>
    <message>
        <source>%1 exists</source>
        <translation>%1 existiert bereits</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1: too large for %2 (more than %3)</source>
        <translation>%1: zu groß für %2 (mehr als %3)</translation>
    </message>
    <message>
        <source>%1 is the input %2; give another output file</source>
        <translation>%1 ist die Eingabe %2; geben Sie eine andere Ausgabedatei an</translation>
    </message>
    <message>
        <source>%1 was written whole, but making its name last through a power failure failed: %2</source>
        <translation>%1 wurde vollständig geschrieben, aber seinen Namen gegen einen Stromausfall zu sichern, ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>a patch</source>
        <translation>ein Patch</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: der Ordner %2 existiert nicht</translation>
    </message>
    <message>
        <source>Another Zembrit Editor or zembrit is saving this file; try again in a moment</source>
        <translation>Ein anderer Zembrit Editor oder zembrit speichert gerade diese Datei; versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>%1 is a link to %2, a device or a stream of a program, not a file to replace</source>
        <translation>%1 ist eine Verknüpfung auf %2, ein Gerät oder einen Datenstrom eines Programms, keine Datei, die ersetzt werden kann</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>This link is cut short or damaged, so nothing was applied</source>
        <translation>Dieser Link ist abgeschnitten oder beschädigt, daher wurde nichts übernommen</translation>
    </message>
    <message>
        <source>This link is longer than %1 characters, far more than one ROM&apos;s changes take, so nothing was applied</source>
        <translation>Dieser Link ist länger als %1 Zeichen, weit mehr, als die Änderungen eines ROMs brauchen, daher wurde nichts übernommen</translation>
    </message>
    <message>
        <source>This link holds no stat change, so nothing was applied</source>
        <translation>Dieser Link enthält keine Attributänderung, daher wurde nichts übernommen</translation>
    </message>
    <message>
        <source>This link changes %1 twice, so nothing was applied</source>
        <translation>Dieser Link ändert %1 zweimal, daher wurde nichts übernommen</translation>
    </message>
    <message>
        <source>This link sets %1 to %2, outside its range of %3 to %4, so nothing was applied</source>
        <translation>Dieser Link setzt %1 auf %2, außerhalb des Bereichs von %3 bis %4, daher wurde nichts übernommen</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>The clipboard&apos;s lines do not all hold %1 values; nothing was pasted</source>
        <translation>Nicht alle Zeilen der Zwischenablage enthalten %1 Werte; nichts wurde eingefügt</translation>
    </message>
    <message>
        <source>The clipboard holds %1 × %2 values and the selection %3 × %4; nothing was pasted</source>
        <translation>Die Zwischenablage enthält %1 × %2 Werte und die Auswahl %3 × %4; nichts wurde eingefügt</translation>
    </message>
    <message>
        <source>The clipboard&apos;s %1 × %2 values do not fit from the selected cell; nothing was pasted</source>
        <translation>Die %1 × %2 Werte der Zwischenablage passen ab der gewählten Zelle nicht hinein; nichts wurde eingefügt</translation>
    </message>
    <message>
        <source>%1 cannot be changed here (&quot;%2&quot;); nothing was pasted</source>
        <translation>%1 kann hier nicht geändert werden („%2“); nichts wurde eingefügt</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number from %3 to %4; nothing was pasted</source>
        <translation>%1: „%2“ ist keine Zahl von %3 bis %4; nichts wurde eingefügt</translation>
    </message>
    <message>
        <source>The clipboard holds over %1 KiB of text, far more than the table; nothing was pasted</source>
        <translation>Die Zwischenablage enthält über %1 KiB Text, weit mehr als die Tabelle; nichts wurde eingefügt</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>%1 line</source>
        <translation>%1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>the clipboard holds %1, not %2 of 8 numbers</source>
        <translation>die Zwischenablage enthält %1, nicht %2 mit je 8 Zahlen</translation>
    </message>
    <message>
        <source>a fighter is 8 numbers, HP to BirthDay, not %1: %2</source>
        <translation>ein Kämpfer sind 8 Zahlen, LP bis Geburtstag, nicht %1: %2</translation>
    </message>
    <message>
        <source>the clipboard holds over %1 KiB of text, far more than four records</source>
        <translation>die Zwischenablage enthält über %1 KiB Text, weit mehr als vier Datensätze</translation>
    </message>
</context>
<context>
    <name>Patches</name>
    <message>
        <source>%1 is an IPS patch, which states nothing of the ROM it was made for</source>
        <translation>%1 ist ein IPS-Patch, der nichts über das ROM sagt, für das er erstellt wurde</translation>
    </message>
    <message>
        <source>%1 was made for %2 (%3 bytes, CRC32 %4)</source>
        <translation>%1 wurde für %2 erstellt (%3 Byte, CRC32 %4)</translation>
    </message>
    <message>
        <source>%1 was made for %2 without its 16-byte header (%3 bytes, CRC32 %4); it applies to that data, and the header stays</source>
        <translation>%1 wurde für %2 ohne seinen 16 Byte langen Header erstellt (%3 Byte, CRC32 %4); er wird auf diese Daten angewandt, und der Header bleibt</translation>
    </message>
    <message>
        <source>%1 was made for another ROM: it expects %2 bytes with CRC32 %3, and %4 has %5 bytes with CRC32 %6, or %7 bytes with CRC32 %8 without its 16-byte header</source>
        <translation>%1 wurde für ein anderes ROM erstellt: Er erwartet %2 Byte mit CRC32 %3, aber %4 hat %5 Byte mit CRC32 %6 oder, ohne seinen 16 Byte langen Header, %7 Byte mit CRC32 %8</translation>
    </message>
    <message>
        <source>%1 was made for another ROM: it expects %2 bytes with CRC32 %3, and %4 has %5 bytes with CRC32 %6</source>
        <translation>%1 wurde für ein anderes ROM erstellt: Er erwartet %2 Byte mit CRC32 %3, aber %4 hat %5 Byte mit CRC32 %6</translation>
    </message>
    <message>
        <source>%1; it is applied all the same, as asked</source>
        <translation>%1; er wird trotzdem angewandt, wie verlangt</translation>
    </message>
    <message>
        <source>%1 is not applied: a patch before it could not be</source>
        <translation>%1 wird nicht angewandt: Ein Patch davor konnte nicht angewandt werden</translation>
    </message>
    <message>
        <source>%1 and %2 both change %3: %4 and %5</source>
        <translation>%1 und %2 ändern beide dasselbe Attribut (%3): %4 und %5</translation>
    </message>
    <message>
        <source>%1 and %2 both change the byte at %3: %4 and %5</source>
        <translation>%1 und %2 ändern beide das Byte bei %3: %4 und %5</translation>
    </message>
    <message>
        <source>%1 and %2 both change the %3 bytes from %4 on, differently</source>
        <translation>%1 und %2 ändern beide die %3 Byte ab %4, unterschiedlich</translation>
    </message>
    <message>
        <source>%1 and %2 both change the file&apos;s size: to %3 and to %4 bytes</source>
        <translation>%1 und %2 ändern beide die Dateigröße: auf %3 und auf %4 Byte</translation>
    </message>
    <message>
        <source>%1 cuts the file to %2 bytes, and %3 changes the byte at %4 beyond that</source>
        <translation>%1 kürzt die Datei auf %2 Byte, und %3 ändert das Byte bei %4 dahinter</translation>
    </message>
    <message>
        <source>The file grows from %1 to %2 bytes</source>
        <translation>Die Datei wächst von %1 auf %2 Byte</translation>
    </message>
    <message>
        <source>The file is cut from %1 to %2 bytes</source>
        <translation>Die Datei wird von %1 auf %2 Byte gekürzt</translation>
    </message>
    <message>
        <source>The result looks like a ROM of this game</source>
        <translation>Das Ergebnis sieht wie ein ROM dieses Spiels aus</translation>
    </message>
    <message>
        <source>The result does not look like a ROM of this game: %1</source>
        <translation>Das Ergebnis sieht nicht wie ein ROM dieses Spiels aus: %1</translation>
    </message>
    <message>
        <source>it is %1 bytes long, too short for the records, which need %2</source>
        <translation>es ist %1 Byte lang, zu kurz für die Datensätze, die %2 Byte brauchen</translation>
    </message>
    <message>
        <source>%1 cuts the file to %2 bytes, and %3 changes %4 beyond that</source>
        <translation>%1 kürzt die Datei auf %2 Byte, und %3 ändert %4 dahinter</translation>
    </message>
    <message>
        <source>The patch made does not reproduce %1; nothing was written</source>
        <translation>Der erstellte Patch ergibt nicht %1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 (outside the range %2–%3)</source>
        <translation>%1 (außerhalb des Bereichs %2–%3)</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>abgeschnitten</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen des Datenstroms</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Die Bitmap-Grafik ist ungültig</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Unbekannte Dateiendung für Bilder (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Another program has changed %1 in %2 since it was loaded or saved here. Overwrite the file&apos;s records with the ones shown here, or reload the file?</source>
        <translation>Ein anderes Programm hat %1 in %2 geändert, seit die Datei hier geladen oder gespeichert wurde. Die Datensätze der Datei mit den hier gezeigten überschreiben oder die Datei neu laden?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>%1 does not look like a ROM of this game: %2. Open it anyway?</source>
        <translation>%1 sieht nicht wie ein ROM dieses Spiels aus: %2. Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save changes to %1 before loading another ROM?</source>
        <translation>Änderungen an %1 speichern, bevor ein anderes ROM geladen wird?</translation>
    </message>
    <message>
        <source>Save changes to %1 before creating a patch?</source>
        <translation>Änderungen an %1 speichern, bevor ein Patch erstellt wird?</translation>
    </message>
    <message>
        <source>Discard changes to %1 and reload the file?</source>
        <translation>Änderungen an %1 verwerfen und die Datei neu laden?</translation>
    </message>
    <message>
        <source>%1 Save without a backup?</source>
        <translation>%1 Ohne Sicherung speichern?</translation>
    </message>
    <message>
        <source>Save Without Backup</source>
        <translation>Ohne Sicherung speichern</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2 Take it off the list of recent ROMs?</source>
        <translation>%1 konnte nicht geöffnet werden: %2 Aus der Liste der zuletzt geöffneten ROMs entfernen?</translation>
    </message>
    <message>
        <source>Take Off List</source>
        <translation>Aus Liste entfernen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Save changes to %1 before applying patches to the file?</source>
        <translation>Änderungen an %1 speichern, bevor Patches auf die Datei angewandt werden?</translation>
    </message>
    <message>
        <source>Another program has changed %1 in %2 since it was loaded or saved here. Use the records shown here in place of its changes, or reload the file?</source>
        <translation>Ein anderes Programm hat %1 in %2 geändert, seit die Datei hier geladen oder gespeichert wurde. Die hier gezeigten Datensätze statt seiner Änderungen verwenden oder die Datei neu laden?</translation>
    </message>
    <message>
        <source>Use Shown Records</source>
        <translation>Gezeigte Datensätze verwenden</translation>
    </message>
    <message>
        <source>%1 holds several ROMs. Which one do you want to open?</source>
        <translation>%1 enthält mehrere ROMs. Welches möchten Sie öffnen?</translation>
    </message>
</context>
<context>
    <name>Randomize</name>
    <message>
        <source>the options do not read: %1</source>
        <translation>die Optionen sind nicht lesbar: %1</translation>
    </message>
    <message>
        <source>the seed is empty; give any text, or draw a new seed</source>
        <translation>der Startwert ist leer; geben Sie beliebigen Text ein oder ziehen Sie einen neuen</translation>
    </message>
    <message>
        <source>the seed is longer than %1 bytes</source>
        <translation>der Startwert ist länger als %1 Byte</translation>
    </message>
    <message>
        <source>the seed holds control characters or is not text</source>
        <translation>der Startwert enthält Steuerzeichen oder ist kein Text</translation>
    </message>
    <message>
        <source>no stat is chosen</source>
        <translation>kein Attribut ist ausgewählt</translation>
    </message>
    <message>
        <source>no such team or fighter</source>
        <translation>dieses Team oder diesen Kämpfer gibt es nicht</translation>
    </message>
    <message>
        <source>%1&apos;s lowest value %2 is above its highest %3</source>
        <translation>der kleinste Wert von %1 (%2) liegt über dem größten (%3)</translation>
    </message>
    <message>
        <source>%1&apos;s bounds must lie within %2 to %3</source>
        <translation>die Grenzen von %1 müssen zwischen %2 und %3 liegen</translation>
    </message>
    <message>
        <source>balancing the teams takes every fighter</source>
        <translation>zum Ausgleichen der Teams gehören alle Kämpfer dazu</translation>
    </message>
    <message>
        <source>the tolerance cannot be negative</source>
        <translation>die Toleranz kann nicht negativ sein</translation>
    </message>
    <message>
        <source>%1&apos;s total %2 cannot be kept within the bounds (%3 to %4)</source>
        <translation>die Summe von %1 (%2) lässt sich innerhalb der Grenzen (%3 bis %4) nicht halten</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Zembrit Editor closed before the changes to %1 were saved (%2; at %3).</source>
        <translation>Zembrit Editor wurde beendet, bevor die Änderungen an %1 gespeichert waren (%2; um %3).</translation>
    </message>
    <message>
        <source>The file cannot be opened now: %1. Its changes stay kept until you decide.</source>
        <translation>Die Datei lässt sich jetzt nicht öffnen: %1. Ihre Änderungen bleiben aufbewahrt, bis Sie entscheiden.</translation>
    </message>
    <message>
        <source>Recover them?</source>
        <translation>Wiederherstellen?</translation>
    </message>
    <message>
        <source>Another program has changed the file since. Recovered, your changes lie over it as it is now, and its other changes stay.</source>
        <translation>Ein anderes Programm hat die Datei seitdem geändert. Wiederhergestellt liegen Ihre Änderungen über der Datei, wie sie jetzt ist, und ihre anderen Änderungen bleiben.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Später entscheiden</translation>
    </message>
</context>
<context>
    <name>RomCheck</name>
    <message>
        <source>%1 of %2 stats lie outside their columns&apos; ranges</source>
        <translation>%1 von %2 Attributen liegen außerhalb des Bereichs ihrer Spalte</translation>
    </message>
    <message>
        <source>all %1 stats are %2</source>
        <translation>alle %1 Attribute sind %2</translation>
    </message>
    <message>
        <source>%1 of %2 stats are %3</source>
        <translation>%1 von %2 Attributen sind %3</translation>
    </message>
    <message>
        <source>it has no iNES header</source>
        <translation>es hat keinen iNES-Header</translation>
    </message>
    <message>
        <source>it has a trainer, which moves its program data off the records&apos; places</source>
        <translation>es hat einen Trainer, der seine Programmdaten von den Stellen der Datensätze verschiebt</translation>
    </message>
    <message>
        <source>its program data ends before the records&apos; places</source>
        <translation>seine Programmdaten enden vor den Stellen der Datensätze</translation>
    </message>
    <message>
        <source>this game&apos;s ROM without its 16-byte iNES header, so its records lie 16 bytes earlier than in an iNES file</source>
        <translation>das ROM dieses Spiels ohne seinen 16 Byte langen iNES-Header, daher liegen seine Datensätze 16 Byte früher als in einer iNES-Datei</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 is this game&apos;s ROM without its 16-byte iNES header, so its records lie 16 bytes earlier than in an iNES file. Only iNES files are opened, so that no byte is read or written at the wrong place; add the header to edit it</source>
        <translation>%1 ist das ROM dieses Spiels ohne seinen 16 Byte langen iNES-Header, daher liegen seine Datensätze 16 Byte früher als in einer iNES-Datei. Es werden nur iNES-Dateien geöffnet, damit kein Byte an der falschen Stelle gelesen oder geschrieben wird; fügen Sie den Header hinzu, um es zu bearbeiten</translation>
    </message>
    <message>
        <source>%1: %2. The records need %3 bytes; the file has %4</source>
        <translation>%1: %2. Die Datensätze brauchen %3 Byte; die Datei hat %4</translation>
    </message>
</context>
<context>
    <name>Saves</name>
    <message>
        <source>%1 was not saved: it is no longer the file that was opened, being %2 bytes long where it was %3. The edits are kept; load the file again to edit it as it is now</source>
        <translation>%1 wurde nicht gespeichert: Es ist nicht mehr die geöffnete Datei, denn sie ist %2 Byte lang statt %3. Die Änderungen bleiben erhalten; laden Sie die Datei neu, um sie so zu bearbeiten, wie sie jetzt ist</translation>
    </message>
    <message>
        <source>%1 was not saved: it is no longer the file that was opened, its first 16 bytes (the iNES header) having changed. The edits are kept; load the file again to edit it as it is now</source>
        <translation>%1 wurde nicht gespeichert: Es ist nicht mehr die geöffnete Datei, denn ihre ersten 16 Byte (der iNES-Header) haben sich geändert. Die Änderungen bleiben erhalten; laden Sie die Datei neu, um sie so zu bearbeiten, wie sie jetzt ist</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. Whether the records reached the disk is unknown, so their teams stay unsaved; save again. No copy of the file was kept in this session</source>
        <translation>Das Speichern von %1 ist fehlgeschlagen: %2. Ob die Datensätze den Datenträger erreicht haben, ist unbekannt, daher bleiben ihre Teams ungespeichert; speichern Sie erneut. In dieser Sitzung wurde keine Kopie der Datei angelegt</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. Whether the records reached the disk is unknown, so their teams stay unsaved; save again. The file as it was before this session&apos;s first save is kept in %3</source>
        <translation>Das Speichern von %1 ist fehlgeschlagen: %2. Ob die Datensätze den Datenträger erreicht haben, ist unbekannt, daher bleiben ihre Teams ungespeichert; speichern Sie erneut. Die Datei, wie sie vor dem ersten Speichern dieser Sitzung war, liegt in %3</translation>
    </message>
    <message>
        <source>%1 is no longer there (another program moved or deleted it), so every other byte comes from the file as it was when last loaded or saved here</source>
        <translation>%1 ist nicht mehr da (ein anderes Programm hat die Datei verschoben oder gelöscht), daher stammen alle übrigen Bytes aus der Datei, wie sie beim letzten Laden oder Speichern hier war</translation>
    </message>
    <message>
        <source>%1 is inside an archive, which is never written; Save As writes the edits to a ROM of their own</source>
        <translation>%1 liegt in einem Archiv, in das nie geschrieben wird; „Speichern unter“ schreibt die Änderungen in ein eigenes ROM</translation>
    </message>
</context>
<context>
    <name>StatFields</name>
    <message>
        <source>HP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Schlag</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Tritt</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Abwehr</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>BirthMonth</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>BirthDay</source>
        <translation>Geburtstag</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>HP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Schlag</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Tritt</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Abwehr</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Geburtstag</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 von %2 %3</translation>
    </message>
    <message>
        <source>Paste Fighter</source>
        <translation>Kämpfer einfügen</translation>
    </message>
    <message>
        <source>Paste Team</source>
        <translation>Team einfügen</translation>
    </message>
    <message>
        <source>Adjust Stats</source>
        <translation>Attribute anpassen</translation>
    </message>
    <message>
        <source>Import Table</source>
        <translation>Tabelle importieren</translation>
    </message>
    <message>
        <source>Revert Field</source>
        <translation>Feld zurücksetzen</translation>
    </message>
    <message>
        <source>Revert Fighter</source>
        <translation>Kämpfer zurücksetzen</translation>
    </message>
    <message>
        <source>Revert Team</source>
        <translation>Team zurücksetzen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Share as Link</source>
        <translation>Als Link teilen</translation>
    </message>
    <message>
        <source>Recover Changes</source>
        <translation>Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>Randomize Stats</source>
        <translation>Attribute zufällig setzen</translation>
    </message>
    <message>
        <source>Randomize Stats (seed %1)</source>
        <translation>Attribute zufällig setzen (Startwert %1)</translation>
    </message>
</context>
<context>
    <name>TAdjustStatsDialog</name>
    <message>
        <source>Adjust Stats</source>
        <translation>Attribute anpassen</translation>
    </message>
    <message>
        <source>&amp;Stat:</source>
        <translation>Attri&amp;but:</translation>
    </message>
    <message>
        <source>All stats</source>
        <translation>Alle Attribute</translation>
    </message>
    <message>
        <source>Of:</source>
        <translation>Für:</translation>
    </message>
    <message>
        <source>&amp;Fighter</source>
        <translation>&amp;Kämpfer</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>&amp;Team</translation>
    </message>
    <message>
        <source>A&amp;ll teams</source>
        <translation>&amp;Alle Teams</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>Ä&amp;nderung:</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>Setzen auf</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Scale by percentage</source>
        <translation>Prozentual skalieren</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Zahl:</translation>
    </message>
</context>
<context>
    <name>TApplyPatchesDialog</name>
    <message>
        <source>Apply Patches</source>
        <translation>Patches anwenden</translation>
    </message>
    <message>
        <source>&amp;Patches:</source>
        <translation>&amp;Patches:</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Stats this patch changes:</source>
        <translation>A&amp;ttribute, die dieser Patch ändert:</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>Kämpfer</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Apply each patch to the result of the one &amp;before</source>
        <translation>Jeden Patch auf das Ergebnis des &amp;vorigen anwenden</translation>
    </message>
    <message>
        <source>Apply a BPS patch even to a file it was not made for (&amp;ignore the checksum)</source>
        <translation>Einen BPS-Patch auch auf eine Datei anwenden, für die er nicht erstellt wurde (Prüfsumme &amp;ignorieren)</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Stats</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Schlag</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Tritt</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Abwehr</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Birth Day:</source>
        <translation>Geburtstag:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mon.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Team Select:</source>
        <translation>Team:</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Load Rom</source>
        <translation>ROM laden</translation>
    </message>
    <message>
        <source>Save Current</source>
        <translation>Team speichern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Load Rom…</source>
        <translation>ROM &amp;laden…</translation>
    </message>
    <message>
        <source>&amp;Save Current</source>
        <translation>Team &amp;speichern</translation>
    </message>
    <message>
        <source>Save &amp;All Teams</source>
        <translation>&amp;Alle Teams speichern</translation>
    </message>
    <message>
        <source>&amp;Import Table…</source>
        <translation>Tabelle &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;Export Table…</source>
        <translation>Tabelle &amp;exportieren…</translation>
    </message>
    <message>
        <source>Create &amp;Patch…</source>
        <translation>&amp;Patch erstellen…</translation>
    </message>
    <message>
        <source>Compare With &amp;Original…</source>
        <translation>Mit &amp;Original vergleichen…</translation>
    </message>
    <message>
        <source>Open &amp;Backup Folder</source>
        <translation>Sic&amp;herungsordner öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Copy Fighter</source>
        <translation>&amp;Kämpfer kopieren</translation>
    </message>
    <message>
        <source>C&amp;opy Team</source>
        <translation>&amp;Team kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Fighter</source>
        <translation>Kämpfer &amp;einfügen</translation>
    </message>
    <message>
        <source>Paste T&amp;eam</source>
        <translation>Team e&amp;infügen</translation>
    </message>
    <message>
        <source>Revert &amp;Fighter to Original</source>
        <translation>Kämpfer auf &amp;Original zurücksetzen</translation>
    </message>
    <message>
        <source>Revert &amp;Team to Original</source>
        <translation>Team auf Original &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Adjust Stats…</source>
        <translation>Attribute &amp;anpassen…</translation>
    </message>
    <message>
        <source>&amp;About Zembrit Editor</source>
        <translation>Ü&amp;ber Zembrit Editor</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>NES-ROM (*.nes)</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>%1, member %2, portrait</source>
        <translation>%1, Mitglied %2, Porträt</translation>
    </message>
    <message>
        <source>%1, member %2, %3</source>
        <translation>%1, Mitglied %2, %3</translation>
    </message>
    <message>
        <source>The file holds %1; it is kept unless you change this field</source>
        <translation>Die Datei enthält %1; der Wert bleibt erhalten, solange Sie dieses Feld nicht ändern</translation>
    </message>
    <message>
        <source>original %1</source>
        <translation>Original: %1</translation>
    </message>
    <message>
        <source>differs from the original</source>
        <translation>weicht vom Original ab</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 von %2 %3</translation>
    </message>
    <message>
        <source>Sa&amp;ve As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Apply Pa&amp;tches…</source>
        <translation>Patches an&amp;wenden…</translation>
    </message>
    <message>
        <source>Play in E&amp;mulator</source>
        <translation>I&amp;m Emulator spielen</translation>
    </message>
    <message>
        <source>Prefere&amp;nces…</source>
        <translation>Ein&amp;stellungen…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Roster &amp;Overview</source>
        <translation>Übersicht aller &amp;Kämpfer</translation>
    </message>
    <message>
        <source>ROM I&amp;nformation…</source>
        <translation>&amp;ROM-Informationen…</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup…</source>
        <translation>Sicherung wie&amp;derherstellen…</translation>
    </message>
    <message>
        <source>ROM in an archive (*.zip *.gz)</source>
        <translation>ROM in einem Archiv (*.zip *.gz)</translation>
    </message>
    <message>
        <source>Rando&amp;mize Stats…</source>
        <translation>Zufällige Attri&amp;bute…</translation>
    </message>
    <message>
        <source>Export C&amp;hanges…</source>
        <translation>Ä&amp;nderungsliste exportieren…</translation>
    </message>
</context>
<context>
    <name>TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>A new language takes effect when Zembrit Editor next starts.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start von Zembrit Editor.</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Design:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of each ROM before a session&apos;s first save</source>
        <translation>Vor dem ersten Speichern einer Sitzung eine Sicherung jedes ROMs an&amp;legen</translation>
    </message>
    <message>
        <source>Copies kept per &amp;ROM:</source>
        <translation>Kopien je &amp;ROM:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulator</translation>
    </message>
    <message>
        <source>&amp;Program:</source>
        <translation>&amp;Programm:</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>Durchsuc&amp;hen…</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>&amp;Argumente:</translation>
    </message>
    <message>
        <source>%1 stands for the ROM and %% for a %; put an argument with spaces in double quotes.</source>
        <translation>%1 steht für das ROM und %% für ein %; setzen Sie ein Argument mit Leerzeichen in doppelte Anführungszeichen.</translation>
    </message>
</context>
<context>
    <name>TRandomizeDialog</name>
    <message>
        <source>Randomize Stats</source>
        <translation>Attribute zufällig setzen</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Startwert:</translation>
    </message>
    <message>
        <source>&amp;New Seed</source>
        <translation>&amp;Neuer Startwert</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Ko&amp;pieren</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Modus:</translation>
    </message>
    <message>
        <source>Any value within the bounds</source>
        <translation>Beliebiger Wert innerhalb der Grenzen</translation>
    </message>
    <message>
        <source>Shuffle each stat among the fighters</source>
        <translation>Jedes Attribut unter den Kämpfern mischen</translation>
    </message>
    <message>
        <source>Keep each fighter&apos;s total</source>
        <translation>Die Summe jedes Kämpfers behalten</translation>
    </message>
    <message>
        <source>Balance the teams</source>
        <translation>Teams ausgleichen</translation>
    </message>
    <message>
        <source>Of:</source>
        <translation>Für:</translation>
    </message>
    <message>
        <source>&amp;Fighter</source>
        <translation>&amp;Kämpfer</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>&amp;Team</translation>
    </message>
    <message>
        <source>A&amp;ll teams</source>
        <translation>&amp;Alle Teams</translation>
    </message>
    <message>
        <source>Stats and bounds:</source>
        <translation>Attribute und Grenzen:</translation>
    </message>
    <message>
        <source>Teams &amp;within:</source>
        <translation>Größter A&amp;bstand der Teams:</translation>
    </message>
    <message>
        <source>&amp;Options as text:</source>
        <translation>&amp;Optionen als Text:</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Vorgabe:</translation>
    </message>
    <message>
        <source>Save &amp;As Preset…</source>
        <translation>Als Vorgabe spei&amp;chern…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>TRestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Differs from the file in</source>
        <translation>Weicht von der Datei ab in</translation>
    </message>
    <message>
        <source>Compare With It marks what the copy holds otherwise, stat by stat, so that each can be reverted. Restore It replaces the file with the copy, after keeping the file as it is now.</source>
        <translation>„Damit vergleichen“ markiert, was die Kopie anders enthält, Attribut für Attribut, sodass sich jedes zurücksetzen lässt. „Wiederherstellen“ ersetzt die Datei durch die Kopie, nachdem die Datei, wie sie jetzt ist, aufbewahrt wurde.</translation>
    </message>
    <message>
        <source>Copies &amp;kept of %1, the newest first:</source>
        <translation>&amp;Aufbewahrte Kopien von %1, die neueste zuerst:</translation>
    </message>
</context>
<context>
    <name>TRomInfoDialog</name>
    <message>
        <source>ROM Information</source>
        <translation>ROM-Informationen</translation>
    </message>
    <message>
        <source>Checksums and &amp;digests:</source>
        <translation>&amp;Prüfsummen und Hashwerte:</translation>
    </message>
</context>
<context>
    <name>TRosterOverview</name>
    <message>
        <source>Roster Overview</source>
        <translation>Übersicht aller Kämpfer</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Diagramm:</translation>
    </message>
    <message>
        <source>&amp;Export Chart…</source>
        <translation>Diagramm &amp;exportieren…</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>the header must name team, member and the eight stats once each, not %1</source>
        <translation>die Kopfzeile muss team, member und die acht Attribute je einmal nennen, nicht %1</translation>
    </message>
    <message>
        <source>the header names %1 columns, not %2</source>
        <translation>die Kopfzeile nennt %1 Spalten, nicht %2</translation>
    </message>
    <message>
        <source>expected %1 values, found %2</source>
        <translation>%1 Werte erwartet, %2 gefunden</translation>
    </message>
    <message>
        <source>the table is empty; it needs at least its header</source>
        <translation>die Tabelle ist leer; sie braucht mindestens ihre Kopfzeile</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>expected an array of records</source>
        <translation>eine Liste von Datensätzen erwartet</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>ein Objekt erwartet</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>no such field</source>
        <translation>kein solches Feld</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not %2</source>
        <translation>%1 muss eine ganze Zahl sein, nicht %2</translation>
    </message>
    <message>
        <source>team must be a team&apos;s name, not %1</source>
        <translation>team muss der Name eines Teams sein, nicht %1</translation>
    </message>
    <message>
        <source>no team is named %1</source>
        <translation>kein Team heißt %1</translation>
    </message>
    <message>
        <source>member must be 1 to 4, not %1</source>
        <translation>member muss 1 bis 4 sein, nicht %1</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>%1 member %2 is already given at %3</source>
        <translation>%1, Mitglied %2, steht bereits in %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 faults:</source>
        <translation>%1 Fehler:</translation>
    </message>
    <message>
        <source>
  ... and %1 more</source>
        <translation>
  ... und %1 weitere</translation>
    </message>
    <message>
        <source>%1 must be %2 to %3, not %4</source>
        <translation>%1 muss %2 bis %3 sein, nicht %4</translation>
    </message>
    <message>
        <source>the table is UTF-16 text; save it as UTF-8</source>
        <translation>die Tabelle ist UTF-16-Text; speichern Sie sie als UTF-8</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%3 von %1 %2</translation>
    </message>
</context>
<context>
    <name>Teams</name>
    <message>
        <source>Wrestler</source>
        <translation>Wrestler</translation>
    </message>
    <message>
        <source>Street Fighter</source>
        <translation>Straßenkämpfer</translation>
    </message>
    <message>
        <source>Kung Fu Fighter</source>
        <translation>Kung-Fu-Kämpfer</translation>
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
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Or drop a ROM file on this page.</source>
        <translation>Oder ziehen Sie eine ROM-Datei auf diese Seite.</translation>
    </message>
    <message>
        <source>This browser cannot write into the file you opened, so Save Current downloads a copy named as the original, holding every team saved so far.</source>
        <translation>Dieser Browser kann nicht in die geöffnete Datei schreiben; „Team speichern“ lädt daher eine Kopie unter dem Namen des Originals herunter, mit allen bisher gespeicherten Teams.</translation>
    </message>
    <message>
        <source>Save Current writes into the file you opened.</source>
        <translation>„Team speichern“ schreibt in die geöffnete Datei.</translation>
    </message>
    <message>
        <source>%1 saved into %2.</source>
        <translation>Team %1 in %2 gespeichert.</translation>
    </message>
    <message>
        <source>%1 saved; the browser downloads %2.</source>
        <translation>Team %1 gespeichert; der Browser lädt %2 herunter.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Backups kept in this browser</source>
        <translation>In diesem Browser aufbewahrte Sicherungen</translation>
    </message>
    <message>
        <source>Before the first save into a file after it is opened, a copy of the file as it was is kept here; the newest %1 of each ROM stay.</source>
        <translation>Vor dem ersten Speichern in eine Datei nach dem Öffnen wird hier eine Kopie der Datei im vorherigen Zustand aufbewahrt; die neuesten %1 jedes ROMs bleiben erhalten.</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>Noch keine Sicherungen.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 herunterladen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open the other ROM and drop the changes to %1?</source>
        <translation>Das andere ROM öffnen und die Änderungen an %1 verwerfen?</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>%1 %2

Edits the fighters&apos; stats in the ROM of a NES fighting game.

MIT License. Copyright (c) 2026 The Zembrit Editor developers.

Runs in this browser as WebAssembly: the ROM never leaves this computer.

The portraits are the project&apos;s own pixel art, drawn by its make_portraits tool; none is taken from the game.

Language: %3</source>
        <translation>%1 %2

Bearbeitet die Attribute der Kämpfer im ROM eines NES-Kampfspiels.

MIT-Lizenz. Copyright (c) 2026 Die Entwickler von Zembrit Editor.

Läuft in diesem Browser als WebAssembly: das ROM verlässt diesen Computer nie.

Die Porträts sind eigene Pixel-Art des Projekts, gezeichnet von seinem Werkzeug make_portraits; keines stammt aus dem Spiel.

Sprache: %3</translation>
    </message>
    <message>
        <source>The browser downloads %1 (%2 bytes).</source>
        <translation>Der Browser lädt %1 herunter (%2 Byte).</translation>
    </message>
    <message>
        <source>The browser downloads %1.</source>
        <translation>Der Browser lädt %1 herunter.</translation>
    </message>
    <message>
        <source>The browser downloads %1, the patched ROM, and it is open here compared with the ROM it was made from.</source>
        <translation>Der Browser lädt %1 herunter, das gepatchte ROM; es ist hier geöffnet und mit dem ROM verglichen, aus dem es entstand.</translation>
    </message>
    <message>
        <source>The browser downloads %1, the patched ROM, but it cannot be opened here: %2</source>
        <translation>Der Browser lädt %1 herunter, das gepatchte ROM, aber es kann hier nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>One up or down, within the column&apos;s limits</source>
        <translation>Eins höher oder niedriger, innerhalb der Grenzen der Spalte</translation>
    </message>
    <message>
        <source>Share as Link</source>
        <translation>Als Link teilen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>the shared link</source>
        <translation>der geteilte Link</translation>
    </message>
    <message>
        <source>Whoever opens this link and loads the same ROM gets these stat changes, marked and not yet saved. The link holds the changes and the ROM&apos;s size and CRC32, never a byte of the ROM, and the part after # never reaches a server.</source>
        <translation>Wer diesen Link öffnet und dasselbe ROM lädt, erhält diese Attributänderungen, markiert und noch nicht gespeichert. Der Link enthält die Änderungen sowie Größe und CRC32 des ROMs, nie ein Byte des ROMs, und der Teil nach # erreicht nie einen Server.</translation>
    </message>
    <message>
        <source>No stat differs from the file as opened, so there is nothing to share.</source>
        <translation>Kein Attribut weicht von der Datei ab, wie sie geöffnet wurde, daher gibt es nichts zu teilen.</translation>
    </message>
    <message>
        <source>Stat changes in this link: %1, for a ROM of %2 bytes with CRC32 %3. Load that ROM to apply them.</source>
        <translation>Attributänderungen in diesem Link: %1, für ein ROM mit %2 Byte und CRC32 %3. Laden Sie dieses ROM, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>Stat changes applied from the link: %1. They are marked, and nothing is saved until you save.</source>
        <translation>Aus dem Link übernommene Attributänderungen: %1. Sie sind markiert, und nichts wird gespeichert, bevor Sie speichern.</translation>
    </message>
    <message>
        <source>%1 was not saved into %2: %3. Its edits are kept and still marked as unsaved.</source>
        <translation>Team %1 wurde nicht in %2 gespeichert: %3. Seine Änderungen bleiben erhalten und weiter als nicht gespeichert markiert.</translation>
    </message>
    <message>
        <source>Another tab or window saved %1 into %2, so this page no longer shows what the file holds there. Load the file again to see it; a save here asks before it overwrites that change.</source>
        <translation>Ein anderer Tab oder ein anderes Fenster hat %1 in %2 gespeichert; diese Seite zeigt daher nicht mehr, was die Datei dort enthält. Laden Sie die Datei neu, um es zu sehen; Speichern hier fragt nach, bevor es diese Änderung überschreibt.</translation>
    </message>
    <message>
        <source>This ROM was made here by applying patches and is in no file yet, so Save Current downloads it under this name, holding every team saved so far.</source>
        <translation>Dieses ROM ist hier durch Anwenden von Patches entstanden und liegt noch in keiner Datei; „Team speichern“ lädt es daher unter diesem Namen herunter, mit allen bisher gespeicherten Teams.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 loaded again.</source>
        <translation>%1 wurde neu geladen.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded again here: it is in no file the page can read. Open it again with Load Rom.</source>
        <translation>%1 kann hier nicht neu geladen werden: Es liegt in keiner Datei, die die Seite lesen kann. Öffnen Sie es erneut mit „ROM laden“.</translation>
    </message>
    <message>
        <source>The browser could not finish this: %1.</source>
        <translation>Der Browser konnte dies nicht abschließen: %1.</translation>
    </message>
    <message>
        <source>the file is no longer where it was (moved, renamed or deleted)</source>
        <translation>die Datei ist nicht mehr dort, wo sie war (verschoben, umbenannt oder gelöscht)</translation>
    </message>
    <message>
        <source>the browser cannot read the file (it changed after it was chosen, or it is a link or a file the browser may not read)</source>
        <translation>der Browser kann die Datei nicht lesen (sie hat sich nach der Auswahl geändert, oder sie ist eine Verknüpfung oder eine Datei, die der Browser nicht lesen darf)</translation>
    </message>
    <message>
        <source>the browser was not allowed to (permission was refused)</source>
        <translation>der Browser durfte es nicht (die Berechtigung wurde verweigert)</translation>
    </message>
    <message>
        <source>the file cannot be written (it is read-only, or another program holds it)</source>
        <translation>die Datei kann nicht geschrieben werden (sie ist schreibgeschützt, oder ein anderes Programm hält sie geöffnet)</translation>
    </message>
    <message>
        <source>the file or the browser&apos;s storage changed while it was in use, or the browser keeps no storage here (a private window)</source>
        <translation>die Datei oder der Speicher des Browsers hat sich während der Nutzung geändert, oder der Browser speichert hier nichts (ein privates Fenster)</translation>
    </message>
    <message>
        <source>the browser&apos;s storage for this page is full</source>
        <translation>der Speicher des Browsers für diese Seite ist voll</translation>
    </message>
    <message>
        <source>it was interrupted before it finished</source>
        <translation>der Vorgang wurde vor dem Ende unterbrochen</translation>
    </message>
    <message>
        <source>the page&apos;s server cannot be reached (this computer may be offline)</source>
        <translation>der Server der Seite ist nicht erreichbar (dieser Computer ist vielleicht offline)</translation>
    </message>
    <message>
        <source>the browser reported a failure (%1)</source>
        <translation>der Browser meldete einen Fehler (%1)</translation>
    </message>
    <message>
        <source>No backup of %1 could be kept in this browser: %2.</source>
        <translation>Von %1 konnte keine Sicherung in diesem Browser aufbewahrt werden: %2.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>Die Sicherung %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is no longer kept in this browser</source>
        <translation>%1 ist in diesem Browser nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>This browser cannot keep backups for the page: %1. A save into a file asks before it goes ahead without one.</source>
        <translation>Dieser Browser kann für die Seite keine Sicherungen aufbewahren: %1. Speichern in eine Datei fragt nach, bevor es ohne Sicherung geschieht.</translation>
    </message>
    <message>
        <source>(%1 bytes, CRC32 %2)</source>
        <translation>(%1 Byte, CRC32 %2)</translation>
    </message>
    <message>
        <source>To make room for its backup, the oldest backups of other ROMs were deleted from this browser: %1.</source>
        <translation>Um Platz für seine Sicherung zu schaffen, wurden die ältesten Sicherungen anderer ROMs aus diesem Browser gelöscht: %1.</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Rückgängig gemacht: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Wiederholt: %1.</translation>
    </message>
    <message>
        <source>%1 copied to the clipboard.</source>
        <translation>%1 in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Es wurde nichts kopiert: %1.</translation>
    </message>
    <message>
        <source>Pasted onto %1.</source>
        <translation>In %1 eingefügt.</translation>
    </message>
    <message>
        <source>%1 already holds the values pasted, so nothing changed.</source>
        <translation>%1 hat die eingefügten Werte schon; nichts hat sich geändert.</translation>
    </message>
    <message>
        <source>%1 reverted to the original.</source>
        <translation>%1 auf das Original zurückgesetzt.</translation>
    </message>
    <message>
        <source>%1 already holds the original&apos;s values, so nothing changed.</source>
        <translation>%1 hat schon die Werte des Originals; nichts hat sich geändert.</translation>
    </message>
    <message>
        <source>Adjust Stats changed %1 values.</source>
        <translation>„Attribute anpassen“ hat %1 Werte geändert.</translation>
    </message>
    <message>
        <source>The fields are now compared with %1: a changed field shows its value there.</source>
        <translation>Die Felder werden jetzt mit %1 verglichen: Ein geändertes Feld zeigt seinen Wert dort.</translation>
    </message>
    <message>
        <source>The block was pasted into the overview as one step.</source>
        <translation>Der Block wurde in einem Schritt in die Übersicht eingefügt.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its texts could not be loaded, because %2.</source>
        <translation>%1 kann nicht angezeigt werden: Die Texte konnten nicht geladen werden, denn %2.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Geschrieben</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>applies</source>
        <translation>wird angewandt</translation>
    </message>
    <message>
        <source>made for another file</source>
        <translation>für eine andere Datei erstellt</translation>
    </message>
    <message>
        <source>conflicts</source>
        <translation>im Konflikt</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>nicht angewandt</translation>
    </message>
    <message>
        <source>What Apply writes, all patches together:</source>
        <translation>Was „Anwenden“ schreibt, alle Patches zusammen:</translation>
    </message>
    <message>
        <source>All patches together change no stat.</source>
        <translation>Alle Patches zusammen ändern kein Attribut.</translation>
    </message>
    <message>
        <source>As they stand, the patches cannot be applied.</source>
        <translation>So, wie sie sind, können die Patches nicht angewandt werden.</translation>
    </message>
    <message>
        <source>The browser did not give the page the right to write into this file (it was dropped, or chosen without the browser&apos;s file picker), so Save Current downloads a copy named as the original, holding every team saved so far.</source>
        <translation>Der Browser hat der Seite nicht erlaubt, in diese Datei zu schreiben (sie wurde hierher gezogen oder ohne die Dateiauswahl des Browsers gewählt); „Team speichern“ lädt daher eine Kopie unter dem Namen des Originals herunter, mit allen bisher gespeicherten Teams.</translation>
    </message>
    <message>
        <source>This browser cannot draw the chart as a picture.</source>
        <translation>Dieser Browser kann das Diagramm nicht als Bild zeichnen.</translation>
    </message>
    <message>
        <source>Working out what the patches change…</source>
        <translation>Die Änderungen der Patches werden ermittelt…</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>Mit %1 vergleichen</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 wiederherstellen</translation>
    </message>
    <message>
        <source>%1 was not restored: %2. The file is as it was.</source>
        <translation>%1 wurde nicht wiederhergestellt: %2. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>%1 came out of %2, and nothing is ever written into an archive, so Save Current downloads %1 as a ROM of its own, holding every team saved so far.</source>
        <translation>%1 stammt aus %2, und in ein Archiv wird nie geschrieben; „Team speichern“ lädt %1 deshalb als eigenes ROM herunter, mit allen bisher gespeicherten Teams.</translation>
    </message>
    <message>
        <source>Load %1 to recover its changes: they go in as soon as it is open.</source>
        <translation>Laden Sie %1, um seine Änderungen wiederherzustellen: Sie werden übernommen, sobald die Datei offen ist.</translation>
    </message>
    <message>
        <source>The changes to %1 are recovered and not saved yet.</source>
        <translation>Die Änderungen an %1 sind wiederhergestellt und noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Stats randomized from the seed %1; Undo takes them back.</source>
        <translation>Attribute zufällig gesetzt mit dem Startwert %1; „Rückgängig“ nimmt sie zurück.</translation>
    </message>
    <message>
        <source>This link randomizes the stats from the seed %1, for a ROM of %2 bytes with CRC32 %3. Load that ROM to apply it.</source>
        <translation>Dieser Link setzt die Attribute zufällig mit dem Startwert %1, für ein ROM von %2 Byte mit CRC32 %3. Laden Sie dieses ROM, um ihn anzuwenden.</translation>
    </message>
</context>
<context>
    <name>ui::TAdjustStatsDialog</name>
    <message>
        <source>&amp;Fighter: %1 %2</source>
        <translation>&amp;Kämpfer: %1 %2</translation>
    </message>
    <message>
        <source>&amp;Team: %1</source>
        <translation>&amp;Team: %1</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source> %</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>Values that change: %1.</source>
        <translation>Geänderte Werte: %1.</translation>
    </message>
    <message>
        <source>Held at a column&apos;s limit: %1.</source>
        <translation>An der Grenze der Spalte gehalten: %1.</translation>
    </message>
    <message>
        <source>Kept as stored, beyond the column&apos;s range: %1.</source>
        <translation>Unverändert belassen, außerhalb des Spaltenbereichs: %1.</translation>
    </message>
</context>
<context>
    <name>ui::TApplyPatchesDialog</name>
    <message>
        <source>&amp;Apply…</source>
        <translation>&amp;Anwenden…</translation>
    </message>
    <message>
        <source>Patches for %1, which stays as it is:</source>
        <translation>Patches für %1, das bleibt, wie es ist:</translation>
    </message>
    <message>
        <source>the result of %1</source>
        <translation>das Ergebnis von %1</translation>
    </message>
    <message>
        <source>A patch was made for another file; it applies only with the checksum ignored.</source>
        <translation>Einer der Patches wurde für eine andere Datei erstellt; er lässt sich nur mit ignorierter Prüfsumme anwenden.</translation>
    </message>
    <message>
        <source>It changes no stat.</source>
        <translation>Er ändert kein Attribut.</translation>
    </message>
    <message>
        <source>Other bytes it changes: %1, at %2.</source>
        <translation>Andere Bytes, die er ändert: %1, bei %2.</translation>
    </message>
    <message>
        <source>It changes no other byte.</source>
        <translation>Er ändert kein anderes Byte.</translation>
    </message>
    <message>
        <source>the result</source>
        <translation>das Ergebnis</translation>
    </message>
    <message>
        <source>The patches conflict, so they cannot be applied together. Leave one of them out, or apply them in order if each was made for the result of the one before: in order, a later patch&apos;s bytes replace an earlier one&apos;s without a word.</source>
        <translation>Die Patches widersprechen sich und können daher nicht zusammen angewandt werden. Lassen Sie einen davon weg, oder wenden Sie sie der Reihe nach an, wenn jeder für das Ergebnis des vorigen erstellt wurde: der Reihe nach ersetzen die Bytes eines späteren Patches die eines früheren ohne Hinweis.</translation>
    </message>
    <message>
        <source>Its notes:</source>
        <translation>Seine Notizen:</translation>
    </message>
</context>
<context>
    <name>ui::TBackupsFeature</name>
    <message>
        <source>Put the copy made %1 in the place of %2? The file as it is now is kept first as a copy of its own, and the window then reads the file anew.</source>
        <translation>Die am %1 erstellte Kopie an die Stelle von %2 setzen? Die Datei, wie sie jetzt ist, wird zuerst als eigene Kopie aufbewahrt, und das Fenster liest die Datei danach neu.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>No copies of %1 are kept in the backups folder.</source>
        <translation>Im Sicherungsordner sind keine Kopien von %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 is restored; the file as it was is kept in %2.</source>
        <translation>%1 ist wiederhergestellt; die Datei, wie sie war, ist in %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>ui::TCommandLineRoms</name>
    <message>
        <source>The name %1 holds bytes that are not text in this system&apos;s encoding, so it cannot be opened without the risk of writing another file. Rename the file, then open it.</source>
        <translation>Der Name %1 enthält Bytes, die in der Zeichenkodierung dieses Systems kein Text sind; die Datei kann daher nicht geöffnet werden, ohne womöglich eine andere Datei zu schreiben. Benennen Sie die Datei um und öffnen Sie sie dann.</translation>
    </message>
    <message>
        <source>The window edits one ROM at a time, so only %1 was opened. Not opened: %2.</source>
        <translation>Das Fenster bearbeitet jeweils nur ein ROM, daher wurde nur %1 geöffnet. Nicht geöffnet: %2.</translation>
    </message>
</context>
<context>
    <name>ui::TCompareFeature</name>
    <message>
        <source>%1, the original chosen for %2, has changed or cannot be read since it was chosen, so %2 is compared with the file as it was opened. Choose the original again with Compare With Original.</source>
        <translation>%1, das für %2 gewählte Original, hat sich seit der Wahl geändert oder ist nicht mehr lesbar; %2 wird daher mit der Datei verglichen, wie sie geöffnet wurde. Wählen Sie das Original erneut mit „Mit Original vergleichen“.</translation>
    </message>
    <message>
        <source>Original ROM (unedited)</source>
        <translation>Original-ROM (unbearbeitet)</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>NES-ROM (*.nes)</translation>
    </message>
    <message>
        <source>Revert F&amp;ield</source>
        <translation>&amp;Feld zurücksetzen</translation>
    </message>
    <message>
        <source>Revert &amp;Fighter</source>
        <translation>Kä&amp;mpfer zurücksetzen</translation>
    </message>
    <message>
        <source>Revert Te&amp;am</source>
        <translation>&amp;Team zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ui::TEditFeature</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 &amp;wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1</source>
        <translation>Es wurde nichts eingefügt: %1</translation>
    </message>
</context>
<context>
    <name>ui::TFilesFeature</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>NES-ROM (*.nes)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off the list of recent ROMs</source>
        <translation>%1 gibt es nicht mehr; es wird aus der Liste der zuletzt geöffneten ROMs entfernt</translation>
    </message>
</context>
<context>
    <name>ui::TOverviewModel</name>
    <message>
        <source>Total of %1</source>
        <translation>Summe von %1</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>Kämpfer</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>The file&apos;s values add up to %1: some lie beyond their columns&apos; ranges, and the cells show them clamped</source>
        <translation>Die Werte der Datei ergeben zusammen %1: einige liegen außerhalb des Bereichs ihrer Spalte, und die Zellen zeigen sie begrenzt</translation>
    </message>
</context>
<context>
    <name>ui::TPatchesFeature</name>
    <message>
        <source>Create Patch</source>
        <translation>Patch erstellen</translation>
    </message>
    <message>
        <source>IPS patch (*.ips)</source>
        <translation>IPS-Patch (*.ips)</translation>
    </message>
    <message>
        <source>BPS patch (*.bps)</source>
        <translation>BPS-Patch (*.bps)</translation>
    </message>
    <message>
        <source>Patches to Apply</source>
        <translation>Anzuwendende Patches</translation>
    </message>
    <message>
        <source>Patch (*.ips *.bps)</source>
        <translation>Patch (*.ips *.bps)</translation>
    </message>
    <message>
        <source>Save Patched ROM</source>
        <translation>Gepatchtes ROM speichern</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>NES-ROM (*.nes)</translation>
    </message>
    <message>
        <source>Patch written to %1 (%2 bytes).</source>
        <translation>Patch nach %1 geschrieben (%2 Byte).</translation>
    </message>
    <message>
        <source>%1 is identical to %2, so the patch changes nothing.</source>
        <translation>%1 ist mit %2 identisch, der Patch ändert also nichts.</translation>
    </message>
    <message>
        <source>The patched ROM was written to %1, but it cannot be opened here: %2</source>
        <translation>Das gepatchte ROM wurde nach %1 geschrieben, kann hier aber nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The patched ROM was written to %1, which is not opened here.</source>
        <translation>Das gepatchte ROM wurde nach %1 geschrieben, das hier nicht geöffnet ist.</translation>
    </message>
    <message>
        <source>&amp;Notes for the patch&apos;s users, kept in the BPS patch (may be left empty):</source>
        <translation>&amp;Notizen für die Nutzer des Patches, im BPS-Patch gespeichert (darf leer bleiben):</translation>
    </message>
    <message>
        <source>Patches in an archive (*.zip *.gz)</source>
        <translation>Patches in einem Archiv (*.zip *.gz)</translation>
    </message>
</context>
<context>
    <name>ui::TPlayFeature</name>
    <message>
        <source>The emulator could not be started (%1): %2</source>
        <translation>Der Emulator konnte nicht gestartet werden (%1): %2</translation>
    </message>
    <message>
        <source>The copy to play cannot be written to %1: %2</source>
        <translation>Die Kopie zum Spielen kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>There is no folder for the copy to play: %1</source>
        <translation>Es gibt keinen Ordner für die Kopie zum Spielen: %1</translation>
    </message>
    <message>
        <source>no home folder is set</source>
        <translation>kein Benutzerordner festgelegt</translation>
    </message>
    <message>
        <source>no new folder could be made</source>
        <translation>es konnte kein neuer Ordner angelegt werden</translation>
    </message>
</context>
<context>
    <name>ui::TPreferencesDialog</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>none (no home folder is set)</source>
        <translation>keiner (kein Home-Ordner gesetzt)</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulator</translation>
    </message>
</context>
<context>
    <name>ui::TPreferencesFeature</name>
    <message>
        <source>There is no folder for backups: %1</source>
        <translation>Es gibt keinen Ordner für Sicherungen: %1</translation>
    </message>
    <message>
        <source>no home folder is set</source>
        <translation>kein Benutzerordner festgelegt</translation>
    </message>
    <message>
        <source>No program could show %1</source>
        <translation>Kein Programm konnte %1 anzeigen</translation>
    </message>
</context>
<context>
    <name>ui::TRandomizeDialog</name>
    <message>
        <source>&amp;Fighter: %1</source>
        <translation>&amp;Kämpfer: %1</translation>
    </message>
    <message>
        <source>&amp;Team: %1</source>
        <translation>&amp;Team: %1</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Zufällig setzen</translation>
    </message>
    <message>
        <source>Lowest %1</source>
        <translation>Kleinster Wert für %1</translation>
    </message>
    <message>
        <source>Highest %1</source>
        <translation>Größter Wert für %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 → %4</source>
        <translation>%1, %2: %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>Values that change: %1.</source>
        <translation>Geänderte Werte: %1.</translation>
    </message>
    <message>
        <source>Team totals: %1.</source>
        <translation>Teamsummen: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The teams&apos; totals lie within %1 of each other.</source>
        <translation>Die Teamsummen liegen höchstens %1 auseinander.</translation>
    </message>
    <message>
        <source>The bounds let the teams come no closer than %1.</source>
        <translation>Mit diesen Grenzen kommen die Teams einander nicht näher als %1.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Save As Preset</source>
        <translation>Als Vorgabe speichern</translation>
    </message>
    <message>
        <source>&amp;Name of the preset:</source>
        <translation>&amp;Name der Vorgabe:</translation>
    </message>
</context>
<context>
    <name>ui::TRestoreBackupDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>no team: the same records</source>
        <translation>keinem Team: dieselben Werte</translation>
    </message>
    <message>
        <source>Co&amp;mpare With It</source>
        <translation>Damit &amp;vergleichen</translation>
    </message>
    <message>
        <source>&amp;Restore It…</source>
        <translation>&amp;Wiederherstellen…</translation>
    </message>
</context>
<context>
    <name>ui::TRomInfoDialog</name>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1: %2 Bytes</translation>
    </message>
    <message>
        <source>The whole file</source>
        <translation>Die ganze Datei</translation>
    </message>
    <message>
        <source>Without the 16-byte iNES header, as lists of known dumps give them</source>
        <translation>Ohne den 16 Byte langen iNES-Header, wie Listen bekannter Dumps sie angeben</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>ui::TRosterChart</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>ui::TRosterOverview</name>
    <message>
        <source>All teams</source>
        <translation>Alle Teams</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Team totals (HP to Speed): %1</source>
        <translation>Summen je Team (LP bis Tempo): %1</translation>
    </message>
</context>
<context>
    <name>ui::TTablesFeature</name>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>JSON table (*.json)</source>
        <translation>JSON-Tabelle (*.json)</translation>
    </message>
    <message>
        <source>Table (*.csv *.json)</source>
        <translation>Tabelle (*.csv *.json)</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message numerus="yes">
        <source>%n records imported, %1 of them changed.</source>
        <translation>
            <numerusform>%n Datensatz importiert, davon geändert: %1.</numerusform>
            <numerusform>%n Datensätze importiert, davon geändert: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Changes</source>
        <translation>Änderungsliste exportieren</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>No stat differs from the original; nothing was written.</source>
        <translation>Kein Attribut weicht vom Original ab; nichts wurde geschrieben.</translation>
    </message>
</context>
</TS>
