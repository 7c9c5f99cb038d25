<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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

Edita las estadísticas de los combatientes en la ROM de un juego de lucha de NES.

Licencia MIT. Copyright (c) 2026 Los desarrolladores de Zembrit Editor.

Funciona sobre Qt %3 (LGPL 3).

Los retratos son pixel art propio del proyecto, dibujados por su herramienta make_portraits; ninguno procede del juego.

Idioma: %4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>Adjust</name>
    <message>
        <source>The amount must be a whole number from %1 to %2</source>
        <translation>La cantidad debe ser un número entero de %1 a %2</translation>
    </message>
</context>
<context>
    <name>Archives</name>
    <message>
        <source>the ZIP archive holds no file named %1</source>
        <translation>el archivo ZIP no contiene ningún archivo llamado %1</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: its directory lies past its end</source>
        <translation>el archivo ZIP está incompleto o dañado: su directorio queda más allá de su final</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: an entry lies past its end</source>
        <translation>el archivo ZIP está incompleto o dañado: una de sus entradas queda más allá de su final</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose name is empty or not text</source>
        <translation>el archivo ZIP contiene una entrada cuyo nombre está vacío o no es texto</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose name has control characters</source>
        <translation>el archivo ZIP contiene una entrada cuyo nombre tiene caracteres de control</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry with an absolute path</source>
        <translation>el archivo ZIP contiene una entrada con una ruta absoluta</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose path climbs out of its folder (&quot;..&quot;)</source>
        <translation>el archivo ZIP contiene una entrada cuya ruta sale de su carpeta («..»)</translation>
    </message>
    <message>
        <source>not enough memory to inflate the archive</source>
        <translation>no hay memoria suficiente para descomprimir el archivo</translation>
    </message>
    <message>
        <source>the compressed data is cut short</source>
        <translation>los datos comprimidos están incompletos</translation>
    </message>
    <message>
        <source>the compressed data is damaged</source>
        <translation>los datos comprimidos están dañados</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short</source>
        <translation>el archivo ZIP está incompleto</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: it has no directory</source>
        <translation>el archivo ZIP está incompleto o dañado: no tiene directorio</translation>
    </message>
    <message>
        <source>the ZIP archive is split over several files; join it into one first</source>
        <translation>el archivo ZIP está dividido en varios archivos; únelos en uno primero</translation>
    </message>
    <message>
        <source>the ZIP archive is a ZIP64 one, which no ROM needs</source>
        <translation>el archivo ZIP es de tipo ZIP64, que ninguna ROM necesita</translation>
    </message>
    <message>
        <source>the ZIP archive holds more than %1 entries</source>
        <translation>el archivo ZIP contiene más de %1 entradas</translation>
    </message>
    <message>
        <source>the ZIP archive&apos;s directory is damaged</source>
        <translation>el directorio del archivo ZIP está dañado</translation>
    </message>
    <message>
        <source>the ZIP archive is encrypted; unpack it with the password first</source>
        <translation>el archivo ZIP está cifrado; descomprímelo primero con la contraseña</translation>
    </message>
    <message>
        <source>the ZIP archive holds %1 packed by a method other than deflate</source>
        <translation>el archivo ZIP contiene %1 comprimido con un método distinto de deflate</translation>
    </message>
    <message>
        <source>the ZIP archive is damaged: an entry&apos;s header is missing</source>
        <translation>el archivo ZIP está dañado: falta la cabecera de una entrada</translation>
    </message>
    <message>
        <source>the ZIP archive&apos;s entries overlap, as only a made-up archive&apos;s do</source>
        <translation>las entradas del archivo ZIP se solapan, algo que solo ocurre en un archivo manipulado</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 MiB a ROM or a patch may hold</source>
        <translation>%1 supera los %2 MiB que puede ocupar una ROM o un parche</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive inflates to more than its directory says</source>
        <translation>%1, dentro del archivo ZIP, se descomprime en más de lo que indica su directorio</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive is not the size its directory says</source>
        <translation>%1, dentro del archivo ZIP, no tiene el tamaño que indica su directorio</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive is damaged (its CRC32 does not match)</source>
        <translation>%1, dentro del archivo ZIP, está dañado (su CRC32 no coincide)</translation>
    </message>
    <message>
        <source>the gzip file inflates to more than the %1 MiB a ROM or a patch may hold</source>
        <translation>el archivo gzip se descomprime en más de los %1 MiB que puede ocupar una ROM o un parche</translation>
    </message>
    <message>
        <source>the gzip file holds more than one file, or bytes after its end</source>
        <translation>el archivo gzip contiene más de un archivo, o bytes después de su final</translation>
    </message>
    <message>
        <source>%1: %2; nothing was read from it</source>
        <translation>%1: %2; no se leyó nada de él</translation>
    </message>
    <message>
        <source>%1 holds no .ips or .bps file</source>
        <translation>%1 no contiene ningún archivo .ips ni .bps</translation>
    </message>
    <message>
        <source>%1 holds several ROMs: %2</source>
        <translation>%1 contiene varias ROM: %2</translation>
    </message>
    <message>
        <source>%1 holds no .nes file</source>
        <translation>%1 no contiene ningún archivo .nes</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>(no folder: the environment names no home)</source>
        <translation>(ninguna carpeta: el entorno no indica carpeta personal)</translation>
    </message>
    <message>
        <source>no folder for backups</source>
        <translation>no hay carpeta para las copias de seguridad</translation>
    </message>
    <message>
        <source>How many copies to keep could not be written to %1 (%2)</source>
        <translation>No se pudo guardar en %1 cuántas copias conservar (%2)</translation>
    </message>
    <message>
        <source>%1 has not been saved yet: its backup could not be written to %2 (%3)</source>
        <translation>%1 aún no se ha guardado: no se pudo escribir su copia de seguridad en %2 (%3)</translation>
    </message>
    <message>
        <source>%1 is no copy of %2 in the backups folder</source>
        <translation>%1 no es una copia de %2 en la carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>%1 is an archive, and nothing is ever written into one</source>
        <translation>%1 es un archivo comprimido, y en ellos nunca se escribe nada</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>%1 cannot be the original of %2: it is %3 bytes long, and %2 is %4 bytes long</source>
        <translation>%1 no puede ser el original de %2: ocupa %3 bytes y %2 ocupa %4 bytes</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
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
        <translation>una ROM</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>una tabla</translation>
    </message>
    <message>
        <source>%1 exists</source>
        <translation>%1 ya existe</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1: too large for %2 (more than %3)</source>
        <translation>%1: demasiado grande para %2 (más de %3)</translation>
    </message>
    <message>
        <source>%1 is the input %2; give another output file</source>
        <translation>%1 es la entrada %2; indica otro archivo de salida</translation>
    </message>
    <message>
        <source>%1 was written whole, but making its name last through a power failure failed: %2</source>
        <translation>%1 se escribió completo, pero no se pudo asegurar que su nombre sobreviva a un corte de luz: %2</translation>
    </message>
    <message>
        <source>a patch</source>
        <translation>un parche</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: la carpeta %2 no existe</translation>
    </message>
    <message>
        <source>Another Zembrit Editor or zembrit is saving this file; try again in a moment</source>
        <translation>Otro Zembrit Editor o zembrit está guardando este archivo; inténtalo de nuevo en un momento</translation>
    </message>
    <message>
        <source>%1 is a link to %2, a device or a stream of a program, not a file to replace</source>
        <translation>%1 es un enlace a %2, un dispositivo o un flujo de un programa, no un archivo que se pueda reemplazar</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>This link is cut short or damaged, so nothing was applied</source>
        <translation>Este enlace está cortado o dañado, así que no se aplicó nada</translation>
    </message>
    <message>
        <source>This link is longer than %1 characters, far more than one ROM&apos;s changes take, so nothing was applied</source>
        <translation>Este enlace tiene más de %1 caracteres, mucho más de lo que ocupan los cambios de una ROM, así que no se aplicó nada</translation>
    </message>
    <message>
        <source>This link holds no stat change, so nothing was applied</source>
        <translation>Este enlace no contiene ningún cambio de estadística, así que no se aplicó nada</translation>
    </message>
    <message>
        <source>This link changes %1 twice, so nothing was applied</source>
        <translation>Este enlace cambia %1 dos veces, así que no se aplicó nada</translation>
    </message>
    <message>
        <source>This link sets %1 to %2, outside its range of %3 to %4, so nothing was applied</source>
        <translation>Este enlace pone %1 en %2, fuera de su rango de %3 a %4, así que no se aplicó nada</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>The clipboard&apos;s lines do not all hold %1 values; nothing was pasted</source>
        <translation>No todas las líneas del portapapeles tienen %1 valores; no se pegó nada</translation>
    </message>
    <message>
        <source>The clipboard holds %1 × %2 values and the selection %3 × %4; nothing was pasted</source>
        <translation>El portapapeles tiene %1 × %2 valores y la selección %3 × %4; no se pegó nada</translation>
    </message>
    <message>
        <source>The clipboard&apos;s %1 × %2 values do not fit from the selected cell; nothing was pasted</source>
        <translation>Los %1 × %2 valores del portapapeles no caben desde la celda seleccionada; no se pegó nada</translation>
    </message>
    <message>
        <source>%1 cannot be changed here (&quot;%2&quot;); nothing was pasted</source>
        <translation>%1 no se puede cambiar aquí («%2»); no se pegó nada</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number from %3 to %4; nothing was pasted</source>
        <translation>%1: «%2» no es un número de %3 a %4; no se pegó nada</translation>
    </message>
    <message>
        <source>The clipboard holds over %1 KiB of text, far more than the table; nothing was pasted</source>
        <translation>El portapapeles contiene más de %1 KiB de texto, mucho más que la tabla; no se pegó nada</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>%1 line</source>
        <translation>%1 línea</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <source>the clipboard holds %1, not %2 of 8 numbers</source>
        <translation>el portapapeles contiene %1, no %2 de 8 números</translation>
    </message>
    <message>
        <source>a fighter is 8 numbers, HP to BirthDay, not %1: %2</source>
        <translation>un combatiente son 8 números, de HP a día de nacimiento, no %1: %2</translation>
    </message>
    <message>
        <source>the clipboard holds over %1 KiB of text, far more than four records</source>
        <translation>el portapapeles contiene más de %1 KiB de texto, mucho más que cuatro registros</translation>
    </message>
</context>
<context>
    <name>Patches</name>
    <message>
        <source>%1 is an IPS patch, which states nothing of the ROM it was made for</source>
        <translation>%1 es un parche IPS, que no dice nada de la ROM para la que se hizo</translation>
    </message>
    <message>
        <source>%1 was made for %2 (%3 bytes, CRC32 %4)</source>
        <translation>%1 se hizo para %2 (%3 bytes, CRC32 %4)</translation>
    </message>
    <message>
        <source>%1 was made for %2 without its 16-byte header (%3 bytes, CRC32 %4); it applies to that data, and the header stays</source>
        <translation>%1 se hizo para %2 sin su cabecera de 16 bytes (%3 bytes, CRC32 %4); se aplica a esos datos y la cabecera se conserva</translation>
    </message>
    <message>
        <source>%1 was made for another ROM: it expects %2 bytes with CRC32 %3, and %4 has %5 bytes with CRC32 %6, or %7 bytes with CRC32 %8 without its 16-byte header</source>
        <translation>%1 se hizo para otra ROM: espera %2 bytes con CRC32 %3, y %4 tiene %5 bytes con CRC32 %6, o %7 bytes con CRC32 %8 sin su cabecera de 16 bytes</translation>
    </message>
    <message>
        <source>%1 was made for another ROM: it expects %2 bytes with CRC32 %3, and %4 has %5 bytes with CRC32 %6</source>
        <translation>%1 se hizo para otra ROM: espera %2 bytes con CRC32 %3, y %4 tiene %5 bytes con CRC32 %6</translation>
    </message>
    <message>
        <source>%1; it is applied all the same, as asked</source>
        <translation>%1; se aplica de todos modos, como se pidió</translation>
    </message>
    <message>
        <source>%1 is not applied: a patch before it could not be</source>
        <translation>%1 no se aplica: un parche anterior no pudo aplicarse</translation>
    </message>
    <message>
        <source>%1 and %2 both change %3: %4 and %5</source>
        <translation>%1 y %2 cambian la misma estadística (%3): %4 y %5</translation>
    </message>
    <message>
        <source>%1 and %2 both change the byte at %3: %4 and %5</source>
        <translation>%1 y %2 cambian ambos el byte en %3: %4 y %5</translation>
    </message>
    <message>
        <source>%1 and %2 both change the %3 bytes from %4 on, differently</source>
        <translation>%1 y %2 cambian ambos, de forma distinta, los %3 bytes a partir de %4</translation>
    </message>
    <message>
        <source>%1 and %2 both change the file&apos;s size: to %3 and to %4 bytes</source>
        <translation>%1 y %2 cambian ambos el tamaño del archivo: a %3 y a %4 bytes</translation>
    </message>
    <message>
        <source>%1 cuts the file to %2 bytes, and %3 changes the byte at %4 beyond that</source>
        <translation>%1 recorta el archivo a %2 bytes, y %3 cambia el byte en %4, más allá</translation>
    </message>
    <message>
        <source>The file grows from %1 to %2 bytes</source>
        <translation>El archivo crece de %1 a %2 bytes</translation>
    </message>
    <message>
        <source>The file is cut from %1 to %2 bytes</source>
        <translation>El archivo se recorta de %1 a %2 bytes</translation>
    </message>
    <message>
        <source>The result looks like a ROM of this game</source>
        <translation>El resultado parece una ROM de este juego</translation>
    </message>
    <message>
        <source>The result does not look like a ROM of this game: %1</source>
        <translation>El resultado no parece una ROM de este juego: %1</translation>
    </message>
    <message>
        <source>it is %1 bytes long, too short for the records, which need %2</source>
        <translation>mide %1 bytes, demasiado poco para los registros, que necesitan %2</translation>
    </message>
    <message>
        <source>%1 cuts the file to %2 bytes, and %3 changes %4 beyond that</source>
        <translation>%1 recorta el archivo a %2 bytes, y %3 cambia %4, más allá de ese punto</translation>
    </message>
    <message>
        <source>The patch made does not reproduce %1; nothing was written</source>
        <translation>El parche creado no reproduce %1; no se escribió nada</translation>
    </message>
    <message>
        <source>%1 (outside the range %2–%3)</source>
        <translation>%1 (fuera del rango %2–%3)</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>recortado</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Stream read error</source>
        <translation>Error al leer el flujo</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extensión de archivo de imagen desconocida (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Another program has changed %1 in %2 since it was loaded or saved here. Overwrite the file&apos;s records with the ones shown here, or reload the file?</source>
        <translation>Otro programa ha cambiado %1 en %2 desde que se cargó o guardó aquí. ¿Sobrescribir los registros del archivo con los que se muestran aquí, o volver a cargar el archivo?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
    <message>
        <source>%1 does not look like a ROM of this game: %2. Open it anyway?</source>
        <translation>%1 no parece una ROM de este juego: %2. ¿Abrirla de todos modos?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Abrir de todos modos</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>¿Guardar los cambios en %1 antes de cerrar?</translation>
    </message>
    <message>
        <source>Save changes to %1 before loading another ROM?</source>
        <translation>¿Guardar los cambios en %1 antes de cargar otra ROM?</translation>
    </message>
    <message>
        <source>Save changes to %1 before creating a patch?</source>
        <translation>¿Guardar los cambios en %1 antes de crear un parche?</translation>
    </message>
    <message>
        <source>Discard changes to %1 and reload the file?</source>
        <translation>¿Descartar los cambios en %1 y volver a cargar el archivo?</translation>
    </message>
    <message>
        <source>%1 Save without a backup?</source>
        <translation>%1 ¿Guardar sin copia de seguridad?</translation>
    </message>
    <message>
        <source>Save Without Backup</source>
        <translation>Guardar sin copia de seguridad</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2 Take it off the list of recent ROMs?</source>
        <translation>No se pudo abrir %1: %2 ¿Quitarla de la lista de ROM recientes?</translation>
    </message>
    <message>
        <source>Take Off List</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Save changes to %1 before applying patches to the file?</source>
        <translation>¿Guardar los cambios en %1 antes de aplicar parches al archivo?</translation>
    </message>
    <message>
        <source>Another program has changed %1 in %2 since it was loaded or saved here. Use the records shown here in place of its changes, or reload the file?</source>
        <translation>Otro programa ha cambiado %1 en %2 desde que se cargó o guardó aquí. ¿Usar los registros que se muestran aquí en lugar de sus cambios, o volver a cargar el archivo?</translation>
    </message>
    <message>
        <source>Use Shown Records</source>
        <translation>Usar los registros mostrados</translation>
    </message>
    <message>
        <source>%1 holds several ROMs. Which one do you want to open?</source>
        <translation>%1 contiene varias ROM. ¿Cuál quieres abrir?</translation>
    </message>
</context>
<context>
    <name>Randomize</name>
    <message>
        <source>the options do not read: %1</source>
        <translation>no se entienden las opciones: %1</translation>
    </message>
    <message>
        <source>the seed is empty; give any text, or draw a new seed</source>
        <translation>la semilla está vacía; escribe cualquier texto o genera una nueva</translation>
    </message>
    <message>
        <source>the seed is longer than %1 bytes</source>
        <translation>la semilla ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>the seed holds control characters or is not text</source>
        <translation>la semilla contiene caracteres de control o no es texto</translation>
    </message>
    <message>
        <source>no stat is chosen</source>
        <translation>no hay ninguna estadística elegida</translation>
    </message>
    <message>
        <source>no such team or fighter</source>
        <translation>no existe ese equipo o combatiente</translation>
    </message>
    <message>
        <source>%1&apos;s lowest value %2 is above its highest %3</source>
        <translation>el valor mínimo de %1 (%2) supera su máximo (%3)</translation>
    </message>
    <message>
        <source>%1&apos;s bounds must lie within %2 to %3</source>
        <translation>los límites de %1 deben estar entre %2 y %3</translation>
    </message>
    <message>
        <source>balancing the teams takes every fighter</source>
        <translation>para equilibrar los equipos hay que incluir a todos los combatientes</translation>
    </message>
    <message>
        <source>the tolerance cannot be negative</source>
        <translation>la tolerancia no puede ser negativa</translation>
    </message>
    <message>
        <source>%1&apos;s total %2 cannot be kept within the bounds (%3 to %4)</source>
        <translation>el total de %1 (%2) no cabe dentro de los límites (%3 a %4)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Zembrit Editor closed before the changes to %1 were saved (%2; at %3).</source>
        <translation>Zembrit Editor se cerró antes de guardar los cambios de %1 (%2; a las %3).</translation>
    </message>
    <message>
        <source>The file cannot be opened now: %1. Its changes stay kept until you decide.</source>
        <translation>Ahora no se puede abrir el archivo: %1. Sus cambios se conservan hasta que decidas.</translation>
    </message>
    <message>
        <source>Recover them?</source>
        <translation>¿Quieres recuperarlos?</translation>
    </message>
    <message>
        <source>Another program has changed the file since. Recovered, your changes lie over it as it is now, and its other changes stay.</source>
        <translation>Desde entonces otro programa ha cambiado el archivo. Al recuperarlos, tus cambios se aplican sobre el archivo tal como está ahora, y sus otros cambios se mantienen.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Decidir más tarde</translation>
    </message>
</context>
<context>
    <name>RomCheck</name>
    <message>
        <source>%1 of %2 stats lie outside their columns&apos; ranges</source>
        <translation>%1 de %2 estadísticas están fuera del rango de su columna</translation>
    </message>
    <message>
        <source>all %1 stats are %2</source>
        <translation>las %1 estadísticas valen %2</translation>
    </message>
    <message>
        <source>%1 of %2 stats are %3</source>
        <translation>%1 de %2 estadísticas valen %3</translation>
    </message>
    <message>
        <source>it has no iNES header</source>
        <translation>no tiene cabecera iNES</translation>
    </message>
    <message>
        <source>it has a trainer, which moves its program data off the records&apos; places</source>
        <translation>tiene un trainer, que desplaza sus datos de programa fuera de los lugares de los registros</translation>
    </message>
    <message>
        <source>its program data ends before the records&apos; places</source>
        <translation>sus datos de programa terminan antes de los lugares de los registros</translation>
    </message>
    <message>
        <source>this game&apos;s ROM without its 16-byte iNES header, so its records lie 16 bytes earlier than in an iNES file</source>
        <translation>la ROM de este juego sin su cabecera iNES de 16 bytes, así que sus registros están 16 bytes antes que en un archivo iNES</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 is this game&apos;s ROM without its 16-byte iNES header, so its records lie 16 bytes earlier than in an iNES file. Only iNES files are opened, so that no byte is read or written at the wrong place; add the header to edit it</source>
        <translation>%1 es la ROM de este juego sin su cabecera iNES de 16 bytes, así que sus registros están 16 bytes antes que en un archivo iNES. Solo se abren archivos iNES, para no leer ni escribir ningún byte en el lugar equivocado; añade la cabecera para editarla</translation>
    </message>
    <message>
        <source>%1: %2. The records need %3 bytes; the file has %4</source>
        <translation>%1: %2. Los registros necesitan %3 bytes; el archivo tiene %4</translation>
    </message>
</context>
<context>
    <name>Saves</name>
    <message>
        <source>%1 was not saved: it is no longer the file that was opened, being %2 bytes long where it was %3. The edits are kept; load the file again to edit it as it is now</source>
        <translation>%1 no se guardó: ya no es el archivo que se abrió, pues ocupa %2 bytes donde ocupaba %3. Las ediciones se conservan; vuelve a cargar el archivo para editarlo tal como está ahora</translation>
    </message>
    <message>
        <source>%1 was not saved: it is no longer the file that was opened, its first 16 bytes (the iNES header) having changed. The edits are kept; load the file again to edit it as it is now</source>
        <translation>%1 no se guardó: ya no es el archivo que se abrió, pues han cambiado sus primeros 16 bytes (la cabecera iNES). Las ediciones se conservan; vuelve a cargar el archivo para editarlo tal como está ahora</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 no se guardó: %2</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. Whether the records reached the disk is unknown, so their teams stay unsaved; save again. No copy of the file was kept in this session</source>
        <translation>No se pudo guardar %1: %2. No se sabe si los registros llegaron al disco, así que sus equipos siguen sin guardar; guarda de nuevo. No se conservó ninguna copia del archivo en esta sesión</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. Whether the records reached the disk is unknown, so their teams stay unsaved; save again. The file as it was before this session&apos;s first save is kept in %3</source>
        <translation>No se pudo guardar %1: %2. No se sabe si los registros llegaron al disco, así que sus equipos siguen sin guardar; guarda de nuevo. El archivo tal como estaba antes del primer guardado de esta sesión se conserva en %3</translation>
    </message>
    <message>
        <source>%1 is no longer there (another program moved or deleted it), so every other byte comes from the file as it was when last loaded or saved here</source>
        <translation>%1 ya no está ahí (otro programa lo movió o lo borró), así que todos los demás bytes salen del archivo tal como estaba la última vez que se cargó o guardó aquí</translation>
    </message>
    <message>
        <source>%1 is inside an archive, which is never written; Save As writes the edits to a ROM of their own</source>
        <translation>%1 está dentro de un archivo comprimido, que nunca se modifica; «Guardar como» escribe los cambios en una ROM propia</translation>
    </message>
</context>
<context>
    <name>StatFields</name>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Puño</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Patada</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Agarre</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Defensa</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>BirthMonth</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>BirthDay</source>
        <translation>Día de nacimiento</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Puño</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Patada</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Agarre</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Defensa</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Día de nacimiento</translation>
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
        <translation>Pegar combatiente</translation>
    </message>
    <message>
        <source>Paste Team</source>
        <translation>Pegar equipo</translation>
    </message>
    <message>
        <source>Adjust Stats</source>
        <translation>Ajustar estadísticas</translation>
    </message>
    <message>
        <source>Import Table</source>
        <translation>Importar tabla</translation>
    </message>
    <message>
        <source>Revert Field</source>
        <translation>Restaurar campo</translation>
    </message>
    <message>
        <source>Revert Fighter</source>
        <translation>Restaurar combatiente</translation>
    </message>
    <message>
        <source>Revert Team</source>
        <translation>Restaurar equipo</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Share as Link</source>
        <translation>Compartir como enlace</translation>
    </message>
    <message>
        <source>Recover Changes</source>
        <translation>Recuperar cambios</translation>
    </message>
    <message>
        <source>Randomize Stats</source>
        <translation>Aleatorizar estadísticas</translation>
    </message>
    <message>
        <source>Randomize Stats (seed %1)</source>
        <translation>Aleatorizar estadísticas (semilla %1)</translation>
    </message>
</context>
<context>
    <name>TAdjustStatsDialog</name>
    <message>
        <source>Adjust Stats</source>
        <translation>Ajustar estadísticas</translation>
    </message>
    <message>
        <source>&amp;Stat:</source>
        <translation>&amp;Estadística:</translation>
    </message>
    <message>
        <source>All stats</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Of:</source>
        <translation>Aplicar a:</translation>
    </message>
    <message>
        <source>&amp;Fighter</source>
        <translation>Com&amp;batiente</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>E&amp;quipo</translation>
    </message>
    <message>
        <source>A&amp;ll teams</source>
        <translation>&amp;Todos los equipos</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>&amp;Cambio:</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>Fijar en</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Scale by percentage</source>
        <translation>Multiplicar por un porcentaje</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>Ca&amp;ntidad:</translation>
    </message>
</context>
<context>
    <name>TApplyPatchesDialog</name>
    <message>
        <source>Apply Patches</source>
        <translation>Aplicar parches</translation>
    </message>
    <message>
        <source>&amp;Patches:</source>
        <translation>&amp;Parches:</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>&amp;Stats this patch changes:</source>
        <translation>&amp;Estadísticas que cambia este parche:</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>Combatiente</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Apply each patch to the result of the one &amp;before</source>
        <translation>Aplicar cada parche al resultado del a&amp;nterior</translation>
    </message>
    <message>
        <source>Apply a BPS patch even to a file it was not made for (&amp;ignore the checksum)</source>
        <translation>Aplicar un parche BPS incluso a un archivo para el que no se hizo (&amp;ignorar la suma de comprobación)</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Stats</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Puño</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Patada</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Agarre</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Defensa</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Veloc.</translation>
    </message>
    <message>
        <source>Birth Day:</source>
        <translation>Nacimiento:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Team Select:</source>
        <translation>Equipo:</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Load Rom</source>
        <translation>Cargar ROM</translation>
    </message>
    <message>
        <source>Save Current</source>
        <translation>Guardar equipo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Load Rom…</source>
        <translation>&amp;Cargar ROM…</translation>
    </message>
    <message>
        <source>&amp;Save Current</source>
        <translation>&amp;Guardar equipo actual</translation>
    </message>
    <message>
        <source>Save &amp;All Teams</source>
        <translation>Guardar &amp;todos los equipos</translation>
    </message>
    <message>
        <source>&amp;Import Table…</source>
        <translation>&amp;Importar tabla…</translation>
    </message>
    <message>
        <source>&amp;Export Table…</source>
        <translation>E&amp;xportar tabla…</translation>
    </message>
    <message>
        <source>Create &amp;Patch…</source>
        <translation>Crear &amp;parche…</translation>
    </message>
    <message>
        <source>Compare With &amp;Original…</source>
        <translation>Comparar con el &amp;original…</translation>
    </message>
    <message>
        <source>Open &amp;Backup Folder</source>
        <translation>A&amp;brir carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Copy Fighter</source>
        <translation>&amp;Copiar combatiente</translation>
    </message>
    <message>
        <source>C&amp;opy Team</source>
        <translation>C&amp;opiar equipo</translation>
    </message>
    <message>
        <source>&amp;Paste Fighter</source>
        <translation>&amp;Pegar combatiente</translation>
    </message>
    <message>
        <source>Paste T&amp;eam</source>
        <translation>P&amp;egar equipo</translation>
    </message>
    <message>
        <source>Revert &amp;Fighter to Original</source>
        <translation>Restaurar com&amp;batiente al original</translation>
    </message>
    <message>
        <source>Revert &amp;Team to Original</source>
        <translation>Restaurar e&amp;quipo al original</translation>
    </message>
    <message>
        <source>&amp;Adjust Stats…</source>
        <translation>&amp;Ajustar estadísticas…</translation>
    </message>
    <message>
        <source>&amp;About Zembrit Editor</source>
        <translation>&amp;Acerca de Zembrit Editor</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>ROM de NES (*.nes)</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>%1, member %2, portrait</source>
        <translation>%1, miembro %2, retrato</translation>
    </message>
    <message>
        <source>%1, member %2, %3</source>
        <translation>%1, miembro %2, %3</translation>
    </message>
    <message>
        <source>The file holds %1; it is kept unless you change this field</source>
        <translation>El archivo contiene %1; se conserva salvo que cambies este campo</translation>
    </message>
    <message>
        <source>original %1</source>
        <translation>original: %1</translation>
    </message>
    <message>
        <source>differs from the original</source>
        <translation>difiere del original</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 de %2 %3</translation>
    </message>
    <message>
        <source>Sa&amp;ve As…</source>
        <translation>Guardar co&amp;mo…</translation>
    </message>
    <message>
        <source>Apply Pa&amp;tches…</source>
        <translation>&amp;Aplicar parches…</translation>
    </message>
    <message>
        <source>Play in E&amp;mulator</source>
        <translation>&amp;Jugar en el emulador</translation>
    </message>
    <message>
        <source>Prefere&amp;nces…</source>
        <translation>Pre&amp;ferencias…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Roster &amp;Overview</source>
        <translation>Resumen de los &amp;combatientes</translation>
    </message>
    <message>
        <source>ROM I&amp;nformation…</source>
        <translation>I&amp;nformación de la ROM…</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup…</source>
        <translation>Restaurar copia de seg&amp;uridad…</translation>
    </message>
    <message>
        <source>ROM in an archive (*.zip *.gz)</source>
        <translation>ROM en un archivo comprimido (*.zip *.gz)</translation>
    </message>
    <message>
        <source>Rando&amp;mize Stats…</source>
        <translation>Aleatori&amp;zar estadísticas…</translation>
    </message>
    <message>
        <source>Export C&amp;hanges…</source>
        <translation>Exportar &amp;lista de cambios…</translation>
    </message>
</context>
<context>
    <name>TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>A new language takes effect when Zembrit Editor next starts.</source>
        <translation>El nuevo idioma se aplicará la próxima vez que inicies Zembrit Editor.</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of each ROM before a session&apos;s first save</source>
        <translation>&amp;Guardar una copia de seguridad de cada ROM antes del primer guardado de una sesión</translation>
    </message>
    <message>
        <source>Copies kept per &amp;ROM:</source>
        <translation>Copias por &amp;ROM:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
    <message>
        <source>&amp;Program:</source>
        <translation>&amp;Programa:</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Examinar…</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>Arg&amp;umentos:</translation>
    </message>
    <message>
        <source>%1 stands for the ROM and %% for a %; put an argument with spaces in double quotes.</source>
        <translation>%1 representa la ROM y %% un %; pon entre comillas dobles un argumento con espacios.</translation>
    </message>
</context>
<context>
    <name>TRandomizeDialog</name>
    <message>
        <source>Randomize Stats</source>
        <translation>Aleatorizar estadísticas</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Semilla:</translation>
    </message>
    <message>
        <source>&amp;New Seed</source>
        <translation>&amp;Nueva semilla</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;iar</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <source>Any value within the bounds</source>
        <translation>Cualquier valor dentro de los límites</translation>
    </message>
    <message>
        <source>Shuffle each stat among the fighters</source>
        <translation>Barajar cada estadística entre los combatientes</translation>
    </message>
    <message>
        <source>Keep each fighter&apos;s total</source>
        <translation>Mantener el total de cada combatiente</translation>
    </message>
    <message>
        <source>Balance the teams</source>
        <translation>Equilibrar los equipos</translation>
    </message>
    <message>
        <source>Of:</source>
        <translation>Aplicar a:</translation>
    </message>
    <message>
        <source>&amp;Fighter</source>
        <translation>Com&amp;batiente</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>&amp;Equipo</translation>
    </message>
    <message>
        <source>A&amp;ll teams</source>
        <translation>&amp;Todos los equipos</translation>
    </message>
    <message>
        <source>Stats and bounds:</source>
        <translation>Estadísticas y límites:</translation>
    </message>
    <message>
        <source>Teams &amp;within:</source>
        <translation>Equipos &amp;dentro de:</translation>
    </message>
    <message>
        <source>&amp;Options as text:</source>
        <translation>&amp;Opciones como texto:</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Preajuste:</translation>
    </message>
    <message>
        <source>Save &amp;As Preset…</source>
        <translation>&amp;Guardar como preajuste…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Bo&amp;rrar</translation>
    </message>
</context>
<context>
    <name>TRestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Hecha</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Differs from the file in</source>
        <translation>Difiere del archivo en</translation>
    </message>
    <message>
        <source>Compare With It marks what the copy holds otherwise, stat by stat, so that each can be reverted. Restore It replaces the file with the copy, after keeping the file as it is now.</source>
        <translation>«Comparar con ella» marca lo que la copia tiene de distinto, estadística por estadística, para que puedas revertir cada una. «Restaurarla» reemplaza el archivo por la copia, tras guardar el archivo tal como está ahora.</translation>
    </message>
    <message>
        <source>Copies &amp;kept of %1, the newest first:</source>
        <translation>Copias &amp;guardadas de %1, la más reciente primero:</translation>
    </message>
</context>
<context>
    <name>TRomInfoDialog</name>
    <message>
        <source>ROM Information</source>
        <translation>Información de la ROM</translation>
    </message>
    <message>
        <source>Checksums and &amp;digests:</source>
        <translation>&amp;Sumas de comprobación y hashes:</translation>
    </message>
</context>
<context>
    <name>TRosterOverview</name>
    <message>
        <source>Roster Overview</source>
        <translation>Resumen de los combatientes</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Gráfico:</translation>
    </message>
    <message>
        <source>&amp;Export Chart…</source>
        <translation>&amp;Exportar gráfico…</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>line %1, column %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>the header must name team, member and the eight stats once each, not %1</source>
        <translation>la cabecera debe nombrar team, member y las ocho estadísticas una vez cada una, no %1</translation>
    </message>
    <message>
        <source>the header names %1 columns, not %2</source>
        <translation>la cabecera nombra %1 columnas, no %2</translation>
    </message>
    <message>
        <source>expected %1 values, found %2</source>
        <translation>se esperaban %1 valores, hay %2</translation>
    </message>
    <message>
        <source>the table is empty; it needs at least its header</source>
        <translation>la tabla está vacía; necesita al menos su cabecera</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>expected an array of records</source>
        <translation>se esperaba una lista de registros</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>se esperaba un objeto</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>anidado a más de %1 niveles</translation>
    </message>
    <message>
        <source>no such field</source>
        <translation>no existe ese campo</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>dado dos veces</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not %2</source>
        <translation>%1 debe ser un número entero, no %2</translation>
    </message>
    <message>
        <source>team must be a team&apos;s name, not %1</source>
        <translation>team debe ser el nombre de un equipo, no %1</translation>
    </message>
    <message>
        <source>no team is named %1</source>
        <translation>ningún equipo se llama %1</translation>
    </message>
    <message>
        <source>member must be 1 to 4, not %1</source>
        <translation>member debe ser de 1 a 4, no %1</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>%1 member %2 is already given at %3</source>
        <translation>%1, miembro %2, ya figura en %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 faults:</source>
        <translation>%1 errores:</translation>
    </message>
    <message>
        <source>
  ... and %1 more</source>
        <translation>
  ... y %1 más</translation>
    </message>
    <message>
        <source>%1 must be %2 to %3, not %4</source>
        <translation>%1 debe estar entre %2 y %3, no %4</translation>
    </message>
    <message>
        <source>the table is UTF-16 text; save it as UTF-8</source>
        <translation>la tabla es texto UTF-16; guárdala como UTF-8</translation>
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
        <translation>Luchador</translation>
    </message>
    <message>
        <source>Street Fighter</source>
        <translation>Peleador callejero</translation>
    </message>
    <message>
        <source>Kung Fu Fighter</source>
        <translation>Kungfuista</translation>
    </message>
    <message>
        <source>Judo Fighter</source>
        <translation>Judoca</translation>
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
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Or drop a ROM file on this page.</source>
        <translation>O suelta un archivo ROM en esta página.</translation>
    </message>
    <message>
        <source>This browser cannot write into the file you opened, so Save Current downloads a copy named as the original, holding every team saved so far.</source>
        <translation>Este navegador no puede escribir en el archivo que abriste, así que Guardar equipo descarga una copia con el nombre del original, con todos los equipos guardados hasta ahora.</translation>
    </message>
    <message>
        <source>Save Current writes into the file you opened.</source>
        <translation>Guardar equipo escribe en el archivo que abriste.</translation>
    </message>
    <message>
        <source>%1 saved into %2.</source>
        <translation>Equipo %1 guardado en %2.</translation>
    </message>
    <message>
        <source>%1 saved; the browser downloads %2.</source>
        <translation>Equipo %1 guardado; el navegador descarga %2.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Backups kept in this browser</source>
        <translation>Copias de seguridad guardadas en este navegador</translation>
    </message>
    <message>
        <source>Before the first save into a file after it is opened, a copy of the file as it was is kept here; the newest %1 of each ROM stay.</source>
        <translation>Antes del primer guardado en un archivo tras abrirlo, se guarda aquí una copia del archivo tal como estaba; se conservan las %1 más recientes de cada ROM.</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>Todavía no hay copias de seguridad.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Descargar %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open the other ROM and drop the changes to %1?</source>
        <translation>¿Abrir la otra ROM y descartar los cambios de %1?</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>%1 %2

Edits the fighters&apos; stats in the ROM of a NES fighting game.

MIT License. Copyright (c) 2026 The Zembrit Editor developers.

Runs in this browser as WebAssembly: the ROM never leaves this computer.

The portraits are the project&apos;s own pixel art, drawn by its make_portraits tool; none is taken from the game.

Language: %3</source>
        <translation>%1 %2

Edita las estadísticas de los combatientes en la ROM de un juego de lucha de NES.

Licencia MIT. Copyright (c) 2026 Los desarrolladores de Zembrit Editor.

Funciona en este navegador como WebAssembly: la ROM nunca sale de este equipo.

Los retratos son pixel art propio del proyecto, dibujados por su herramienta make_portraits; ninguno procede del juego.

Idioma: %3</translation>
    </message>
    <message>
        <source>The browser downloads %1 (%2 bytes).</source>
        <translation>El navegador descarga %1 (%2 bytes).</translation>
    </message>
    <message>
        <source>The browser downloads %1.</source>
        <translation>El navegador descarga %1.</translation>
    </message>
    <message>
        <source>The browser downloads %1, the patched ROM, and it is open here compared with the ROM it was made from.</source>
        <translation>El navegador descarga %1, la ROM con los parches, y queda abierta aquí comparada con la ROM de la que se hizo.</translation>
    </message>
    <message>
        <source>The browser downloads %1, the patched ROM, but it cannot be opened here: %2</source>
        <translation>El navegador descarga %1, la ROM con los parches, pero no se puede abrir aquí: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>One up or down, within the column&apos;s limits</source>
        <translation>Uno más o uno menos, dentro de los límites de la columna</translation>
    </message>
    <message>
        <source>Share as Link</source>
        <translation>Compartir como enlace</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>the shared link</source>
        <translation>el enlace compartido</translation>
    </message>
    <message>
        <source>Whoever opens this link and loads the same ROM gets these stat changes, marked and not yet saved. The link holds the changes and the ROM&apos;s size and CRC32, never a byte of the ROM, and the part after # never reaches a server.</source>
        <translation>Quien abra este enlace y cargue la misma ROM recibe estos cambios de estadísticas, marcados y aún sin guardar. El enlace contiene los cambios y el tamaño y el CRC32 de la ROM, nunca un byte de la ROM, y la parte tras # nunca llega a un servidor.</translation>
    </message>
    <message>
        <source>No stat differs from the file as opened, so there is nothing to share.</source>
        <translation>Ninguna estadística difiere del archivo tal como se abrió, así que no hay nada que compartir.</translation>
    </message>
    <message>
        <source>Stat changes in this link: %1, for a ROM of %2 bytes with CRC32 %3. Load that ROM to apply them.</source>
        <translation>Cambios de estadísticas en este enlace: %1, para una ROM de %2 bytes con CRC32 %3. Carga esa ROM para aplicarlos.</translation>
    </message>
    <message>
        <source>Stat changes applied from the link: %1. They are marked, and nothing is saved until you save.</source>
        <translation>Cambios de estadísticas aplicados desde el enlace: %1. Están marcados, y no se guarda nada hasta que guardes.</translation>
    </message>
    <message>
        <source>%1 was not saved into %2: %3. Its edits are kept and still marked as unsaved.</source>
        <translation>El equipo %1 no se guardó en %2: %3. Sus cambios se conservan y siguen marcados como sin guardar.</translation>
    </message>
    <message>
        <source>Another tab or window saved %1 into %2, so this page no longer shows what the file holds there. Load the file again to see it; a save here asks before it overwrites that change.</source>
        <translation>Otra pestaña o ventana guardó %1 en %2, así que esta página ya no muestra lo que el archivo tiene ahí. Vuelve a cargar el archivo para verlo; guardar aquí pregunta antes de sobrescribir ese cambio.</translation>
    </message>
    <message>
        <source>This ROM was made here by applying patches and is in no file yet, so Save Current downloads it under this name, holding every team saved so far.</source>
        <translation>Esta ROM se creó aquí aplicando parches y aún no está en ningún archivo, así que Guardar equipo la descarga con este nombre, con todos los equipos guardados hasta ahora.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>%1 loaded again.</source>
        <translation>%1 se volvió a cargar.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded again here: it is in no file the page can read. Open it again with Load Rom.</source>
        <translation>%1 no se puede volver a cargar aquí: no está en ningún archivo que la página pueda leer. Ábrelo de nuevo con Cargar ROM.</translation>
    </message>
    <message>
        <source>The browser could not finish this: %1.</source>
        <translation>El navegador no pudo terminar esto: %1.</translation>
    </message>
    <message>
        <source>the file is no longer where it was (moved, renamed or deleted)</source>
        <translation>el archivo ya no está donde estaba (se movió, se renombró o se borró)</translation>
    </message>
    <message>
        <source>the browser cannot read the file (it changed after it was chosen, or it is a link or a file the browser may not read)</source>
        <translation>el navegador no puede leer el archivo (cambió después de elegirlo, o es un enlace o un archivo que el navegador no puede leer)</translation>
    </message>
    <message>
        <source>the browser was not allowed to (permission was refused)</source>
        <translation>el navegador no tuvo permiso (se denegó)</translation>
    </message>
    <message>
        <source>the file cannot be written (it is read-only, or another program holds it)</source>
        <translation>no se puede escribir el archivo (es de solo lectura, u otro programa lo tiene abierto)</translation>
    </message>
    <message>
        <source>the file or the browser&apos;s storage changed while it was in use, or the browser keeps no storage here (a private window)</source>
        <translation>el archivo o el almacenamiento del navegador cambió mientras se usaba, o el navegador no guarda datos aquí (una ventana privada)</translation>
    </message>
    <message>
        <source>the browser&apos;s storage for this page is full</source>
        <translation>el almacenamiento del navegador para esta página está lleno</translation>
    </message>
    <message>
        <source>it was interrupted before it finished</source>
        <translation>se interrumpió antes de terminar</translation>
    </message>
    <message>
        <source>the page&apos;s server cannot be reached (this computer may be offline)</source>
        <translation>no se puede conectar con el servidor de la página (puede que este equipo no tenga conexión)</translation>
    </message>
    <message>
        <source>the browser reported a failure (%1)</source>
        <translation>el navegador informó de un fallo (%1)</translation>
    </message>
    <message>
        <source>No backup of %1 could be kept in this browser: %2.</source>
        <translation>No se pudo guardar ninguna copia de seguridad de %1 en este navegador: %2.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>No se puede leer la copia de seguridad %1: %2.</translation>
    </message>
    <message>
        <source>%1 is no longer kept in this browser</source>
        <translation>%1 ya no está en este navegador</translation>
    </message>
    <message>
        <source>This browser cannot keep backups for the page: %1. A save into a file asks before it goes ahead without one.</source>
        <translation>Este navegador no puede guardar copias de seguridad para la página: %1. Al guardar en un archivo, se pregunta antes de seguir sin copia.</translation>
    </message>
    <message>
        <source>(%1 bytes, CRC32 %2)</source>
        <translation>(%1 bytes, CRC32 %2)</translation>
    </message>
    <message>
        <source>To make room for its backup, the oldest backups of other ROMs were deleted from this browser: %1.</source>
        <translation>Para hacer sitio a su copia de seguridad, se borraron de este navegador las copias más antiguas de otras ROM: %1.</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Deshecho: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Rehecho: %1.</translation>
    </message>
    <message>
        <source>%1 copied to the clipboard.</source>
        <translation>%1 copiado al portapapeles.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>No se copió nada: %1.</translation>
    </message>
    <message>
        <source>Pasted onto %1.</source>
        <translation>Pegado en %1.</translation>
    </message>
    <message>
        <source>%1 already holds the values pasted, so nothing changed.</source>
        <translation>%1 ya tiene los valores pegados, así que nada cambió.</translation>
    </message>
    <message>
        <source>%1 reverted to the original.</source>
        <translation>%1 restaurado al original.</translation>
    </message>
    <message>
        <source>%1 already holds the original&apos;s values, so nothing changed.</source>
        <translation>%1 ya tiene los valores del original, así que nada cambió.</translation>
    </message>
    <message>
        <source>Adjust Stats changed %1 values.</source>
        <translation>Ajustar estadísticas cambió %1 valores.</translation>
    </message>
    <message>
        <source>The fields are now compared with %1: a changed field shows its value there.</source>
        <translation>Ahora los campos se comparan con %1: un campo cambiado muestra el valor que tiene ahí.</translation>
    </message>
    <message>
        <source>The block was pasted into the overview as one step.</source>
        <translation>El bloque se pegó en el resumen como un solo paso.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its texts could not be loaded, because %2.</source>
        <translation>No se puede mostrar %1: no se pudieron cargar sus textos, porque %2.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>applies</source>
        <translation>se aplica</translation>
    </message>
    <message>
        <source>made for another file</source>
        <translation>hecho para otro archivo</translation>
    </message>
    <message>
        <source>conflicts</source>
        <translation>en conflicto</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>no se aplica</translation>
    </message>
    <message>
        <source>What Apply writes, all patches together:</source>
        <translation>Lo que escribe Aplicar, con todos los parches juntos:</translation>
    </message>
    <message>
        <source>All patches together change no stat.</source>
        <translation>Todos los parches juntos no cambian ninguna estadística.</translation>
    </message>
    <message>
        <source>As they stand, the patches cannot be applied.</source>
        <translation>Tal como están, los parches no se pueden aplicar.</translation>
    </message>
    <message>
        <source>The browser did not give the page the right to write into this file (it was dropped, or chosen without the browser&apos;s file picker), so Save Current downloads a copy named as the original, holding every team saved so far.</source>
        <translation>El navegador no le dio a la página permiso para escribir en este archivo (lo soltaste aquí o lo elegiste sin el selector de archivos del navegador), así que Guardar equipo descarga una copia con el nombre del original, con todos los equipos guardados hasta ahora.</translation>
    </message>
    <message>
        <source>This browser cannot draw the chart as a picture.</source>
        <translation>Este navegador no puede dibujar el gráfico como imagen.</translation>
    </message>
    <message>
        <source>Working out what the patches change…</source>
        <translation>Calculando lo que cambian los parches…</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>Comparar con %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurar %1</translation>
    </message>
    <message>
        <source>%1 was not restored: %2. The file is as it was.</source>
        <translation>%1 no se restauró: %2. El archivo sigue como estaba.</translation>
    </message>
    <message>
        <source>%1 came out of %2, and nothing is ever written into an archive, so Save Current downloads %1 as a ROM of its own, holding every team saved so far.</source>
        <translation>%1 salió de %2, y en un archivo comprimido nunca se escribe nada, así que «Guardar equipo» descarga %1 como una ROM propia, con todos los equipos guardados hasta ahora.</translation>
    </message>
    <message>
        <source>Load %1 to recover its changes: they go in as soon as it is open.</source>
        <translation>Carga %1 para recuperar sus cambios: se aplicarán en cuanto esté abierto.</translation>
    </message>
    <message>
        <source>The changes to %1 are recovered and not saved yet.</source>
        <translation>Los cambios de %1 se recuperaron y aún no están guardados.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Stats randomized from the seed %1; Undo takes them back.</source>
        <translation>Estadísticas aleatorizadas con la semilla %1; «Deshacer» las devuelve.</translation>
    </message>
    <message>
        <source>This link randomizes the stats from the seed %1, for a ROM of %2 bytes with CRC32 %3. Load that ROM to apply it.</source>
        <translation>Este enlace aleatoriza las estadísticas con la semilla %1, para una ROM de %2 bytes con CRC32 %3. Carga esa ROM para aplicarlo.</translation>
    </message>
</context>
<context>
    <name>ui::TAdjustStatsDialog</name>
    <message>
        <source>&amp;Fighter: %1 %2</source>
        <translation>Com&amp;batiente: %1 %2</translation>
    </message>
    <message>
        <source>&amp;Team: %1</source>
        <translation>E&amp;quipo: %1</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Values that change: %1.</source>
        <translation>Valores que cambian: %1.</translation>
    </message>
    <message>
        <source>Held at a column&apos;s limit: %1.</source>
        <translation>Limitados al tope de su columna: %1.</translation>
    </message>
    <message>
        <source>Kept as stored, beyond the column&apos;s range: %1.</source>
        <translation>Conservados tal como están, fuera del rango de su columna: %1.</translation>
    </message>
</context>
<context>
    <name>ui::TApplyPatchesDialog</name>
    <message>
        <source>&amp;Apply…</source>
        <translation>&amp;Aplicar…</translation>
    </message>
    <message>
        <source>Patches for %1, which stays as it is:</source>
        <translation>Parches para %1 (el archivo no se modifica):</translation>
    </message>
    <message>
        <source>the result of %1</source>
        <translation>el resultado de %1</translation>
    </message>
    <message>
        <source>A patch was made for another file; it applies only with the checksum ignored.</source>
        <translation>Uno de los parches se hizo para otro archivo; solo se aplica si se ignora la suma de comprobación.</translation>
    </message>
    <message>
        <source>It changes no stat.</source>
        <translation>No cambia ninguna estadística.</translation>
    </message>
    <message>
        <source>Other bytes it changes: %1, at %2.</source>
        <translation>Otros bytes que cambia: %1, en %2.</translation>
    </message>
    <message>
        <source>It changes no other byte.</source>
        <translation>No cambia ningún otro byte.</translation>
    </message>
    <message>
        <source>the result</source>
        <translation>el resultado</translation>
    </message>
    <message>
        <source>The patches conflict, so they cannot be applied together. Leave one of them out, or apply them in order if each was made for the result of the one before: in order, a later patch&apos;s bytes replace an earlier one&apos;s without a word.</source>
        <translation>Los parches entran en conflicto, así que no se pueden aplicar juntos. Deja uno fuera, o aplícalos en orden si cada uno se hizo para el resultado del anterior: en orden, los bytes de un parche posterior sustituyen sin aviso a los de uno anterior.</translation>
    </message>
    <message>
        <source>Its notes:</source>
        <translation>Sus notas:</translation>
    </message>
</context>
<context>
    <name>ui::TBackupsFeature</name>
    <message>
        <source>Put the copy made %1 in the place of %2? The file as it is now is kept first as a copy of its own, and the window then reads the file anew.</source>
        <translation>¿Poner la copia hecha el %1 en lugar de %2? Antes se guarda una copia del archivo tal como está ahora, y después la ventana vuelve a leer el archivo.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>No copies of %1 are kept in the backups folder.</source>
        <translation>No hay copias de %1 en la carpeta de copias de seguridad.</translation>
    </message>
    <message>
        <source>%1 is restored; the file as it was is kept in %2.</source>
        <translation>%1 está restaurado; el archivo tal como estaba se guarda en %2.</translation>
    </message>
</context>
<context>
    <name>ui::TCommandLineRoms</name>
    <message>
        <source>The name %1 holds bytes that are not text in this system&apos;s encoding, so it cannot be opened without the risk of writing another file. Rename the file, then open it.</source>
        <translation>El nombre %1 contiene bytes que no son texto en la codificación de este sistema, así que no se puede abrir sin el riesgo de escribir en otro archivo. Cambia el nombre del archivo y ábrelo después.</translation>
    </message>
    <message>
        <source>The window edits one ROM at a time, so only %1 was opened. Not opened: %2.</source>
        <translation>La ventana edita una sola ROM a la vez, así que solo se abrió %1. Sin abrir: %2.</translation>
    </message>
</context>
<context>
    <name>ui::TCompareFeature</name>
    <message>
        <source>%1, the original chosen for %2, has changed or cannot be read since it was chosen, so %2 is compared with the file as it was opened. Choose the original again with Compare With Original.</source>
        <translation>%1, el original elegido para %2, ha cambiado o no se puede leer desde que se eligió, así que %2 se compara con el archivo tal como se abrió. Vuelve a elegir el original con Comparar con el original.</translation>
    </message>
    <message>
        <source>Original ROM (unedited)</source>
        <translation>ROM original (sin editar)</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>ROM de NES (*.nes)</translation>
    </message>
    <message>
        <source>Revert F&amp;ield</source>
        <translation>Restaurar ca&amp;mpo</translation>
    </message>
    <message>
        <source>Revert &amp;Fighter</source>
        <translation>Restaurar com&amp;batiente</translation>
    </message>
    <message>
        <source>Revert Te&amp;am</source>
        <translation>Restaurar e&amp;quipo</translation>
    </message>
</context>
<context>
    <name>ui::TEditFeature</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1</source>
        <translation>No se pegó nada: %1</translation>
    </message>
</context>
<context>
    <name>ui::TFilesFeature</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>ROM de NES (*.nes)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off the list of recent ROMs</source>
        <translation>%1 ya no existe; se quita de la lista de ROM recientes</translation>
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
        <translation>Combatiente</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The file&apos;s values add up to %1: some lie beyond their columns&apos; ranges, and the cells show them clamped</source>
        <translation>Los valores del archivo suman %1: algunos están fuera del rango de su columna y las celdas los muestran ajustados</translation>
    </message>
</context>
<context>
    <name>ui::TPatchesFeature</name>
    <message>
        <source>Create Patch</source>
        <translation>Crear parche</translation>
    </message>
    <message>
        <source>IPS patch (*.ips)</source>
        <translation>Parche IPS (*.ips)</translation>
    </message>
    <message>
        <source>BPS patch (*.bps)</source>
        <translation>Parche BPS (*.bps)</translation>
    </message>
    <message>
        <source>Patches to Apply</source>
        <translation>Parches que aplicar</translation>
    </message>
    <message>
        <source>Patch (*.ips *.bps)</source>
        <translation>Parche (*.ips *.bps)</translation>
    </message>
    <message>
        <source>Save Patched ROM</source>
        <translation>Guardar la ROM con los parches</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>ROM de NES (*.nes)</translation>
    </message>
    <message>
        <source>Patch written to %1 (%2 bytes).</source>
        <translation>Parche escrito en %1 (%2 bytes).</translation>
    </message>
    <message>
        <source>%1 is identical to %2, so the patch changes nothing.</source>
        <translation>%1 es idéntica a %2, así que el parche no cambia nada.</translation>
    </message>
    <message>
        <source>The patched ROM was written to %1, but it cannot be opened here: %2</source>
        <translation>La ROM con los parches se escribió en %1, pero no se puede abrir aquí: %2</translation>
    </message>
    <message>
        <source>The patched ROM was written to %1, which is not opened here.</source>
        <translation>La ROM con los parches se escribió en %1, que no se abre aquí.</translation>
    </message>
    <message>
        <source>&amp;Notes for the patch&apos;s users, kept in the BPS patch (may be left empty):</source>
        <translation>&amp;Notas para quienes usen el parche, guardadas en el parche BPS (pueden quedar vacías):</translation>
    </message>
    <message>
        <source>Patches in an archive (*.zip *.gz)</source>
        <translation>Parches en un archivo comprimido (*.zip *.gz)</translation>
    </message>
</context>
<context>
    <name>ui::TPlayFeature</name>
    <message>
        <source>The emulator could not be started (%1): %2</source>
        <translation>No se pudo iniciar el emulador (%1): %2</translation>
    </message>
    <message>
        <source>The copy to play cannot be written to %1: %2</source>
        <translation>No se puede escribir en %1 la copia para jugar: %2</translation>
    </message>
    <message>
        <source>There is no folder for the copy to play: %1</source>
        <translation>No hay carpeta para la copia para jugar: %1</translation>
    </message>
    <message>
        <source>no home folder is set</source>
        <translation>no hay carpeta personal definida</translation>
    </message>
    <message>
        <source>no new folder could be made</source>
        <translation>no se pudo crear ninguna carpeta nueva</translation>
    </message>
</context>
<context>
    <name>ui::TPreferencesDialog</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>none (no home folder is set)</source>
        <translation>ninguna (no hay carpeta personal)</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
</context>
<context>
    <name>ui::TPreferencesFeature</name>
    <message>
        <source>There is no folder for backups: %1</source>
        <translation>No hay carpeta para las copias de seguridad: %1</translation>
    </message>
    <message>
        <source>no home folder is set</source>
        <translation>no hay carpeta personal definida</translation>
    </message>
    <message>
        <source>No program could show %1</source>
        <translation>Ningún programa pudo mostrar %1</translation>
    </message>
</context>
<context>
    <name>ui::TRandomizeDialog</name>
    <message>
        <source>&amp;Fighter: %1</source>
        <translation>Com&amp;batiente: %1</translation>
    </message>
    <message>
        <source>&amp;Team: %1</source>
        <translation>&amp;Equipo: %1</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Aleatorizar</translation>
    </message>
    <message>
        <source>Lowest %1</source>
        <translation>Mínimo de %1</translation>
    </message>
    <message>
        <source>Highest %1</source>
        <translation>Máximo de %1</translation>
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
        <translation>Valores que cambian: %1.</translation>
    </message>
    <message>
        <source>Team totals: %1.</source>
        <translation>Totales de los equipos: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The teams&apos; totals lie within %1 of each other.</source>
        <translation>Los totales de los equipos difieren como mucho en %1.</translation>
    </message>
    <message>
        <source>The bounds let the teams come no closer than %1.</source>
        <translation>Con estos límites, los equipos no se acercan a menos de %1.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Save As Preset</source>
        <translation>Guardar como preajuste</translation>
    </message>
    <message>
        <source>&amp;Name of the preset:</source>
        <translation>&amp;Nombre del preajuste:</translation>
    </message>
</context>
<context>
    <name>ui::TRestoreBackupDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>no team: the same records</source>
        <translation>ningún equipo: los mismos registros</translation>
    </message>
    <message>
        <source>Co&amp;mpare With It</source>
        <translation>Co&amp;mparar con ella</translation>
    </message>
    <message>
        <source>&amp;Restore It…</source>
        <translation>&amp;Restaurarla…</translation>
    </message>
</context>
<context>
    <name>ui::TRomInfoDialog</name>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1: %2 bytes</translation>
    </message>
    <message>
        <source>The whole file</source>
        <translation>El archivo entero</translation>
    </message>
    <message>
        <source>Without the 16-byte iNES header, as lists of known dumps give them</source>
        <translation>Sin la cabecera iNES de 16 bytes, como los dan las listas de volcados conocidos</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
<context>
    <name>ui::TRosterChart</name>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>ui::TRosterOverview</name>
    <message>
        <source>All teams</source>
        <translation>Todos los equipos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exportar gráfico</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Team totals (HP to Speed): %1</source>
        <translation>Totales por equipo (de HP a Velocidad): %1</translation>
    </message>
</context>
<context>
    <name>ui::TTablesFeature</name>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON table (*.json)</source>
        <translation>Tabla JSON (*.json)</translation>
    </message>
    <message>
        <source>Table (*.csv *.json)</source>
        <translation>Tabla (*.csv *.json)</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exportar tabla</translation>
    </message>
    <message numerus="yes">
        <source>%n records imported, %1 of them changed.</source>
        <translation>
            <numerusform>%n registro importado; cambiados: %1.</numerusform>
            <numerusform>%n registros importados; cambiados: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Changes</source>
        <translation>Exportar lista de cambios</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>No stat differs from the original; nothing was written.</source>
        <translation>Ninguna estadística difiere del original; no se escribió nada.</translation>
    </message>
</context>
</TS>
