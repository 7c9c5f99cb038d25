<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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

Edita os atributos dos combatentes na ROM de um jogo de luta de NES.

Licença MIT. Copyright (c) 2026 Os desenvolvedores do Zembrit Editor.

Usa o Qt %3 (LGPL 3).

Os retratos são pixel art do próprio projeto, desenhados pela ferramenta make_portraits; nenhum foi tirado do jogo.

Idioma: %4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
</context>
<context>
    <name>Adjust</name>
    <message>
        <source>The amount must be a whole number from %1 to %2</source>
        <translation>O valor deve ser um número inteiro de %1 a %2</translation>
    </message>
</context>
<context>
    <name>Archives</name>
    <message>
        <source>the ZIP archive holds no file named %1</source>
        <translation>o arquivo ZIP não contém nenhum arquivo chamado %1</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: its directory lies past its end</source>
        <translation>o arquivo ZIP está incompleto ou danificado: seu diretório fica além do fim do arquivo</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: an entry lies past its end</source>
        <translation>o arquivo ZIP está incompleto ou danificado: uma das entradas fica além do fim do arquivo</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose name is empty or not text</source>
        <translation>o arquivo ZIP contém uma entrada cujo nome está vazio ou não é texto</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose name has control characters</source>
        <translation>o arquivo ZIP contém uma entrada cujo nome tem caracteres de controle</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry with an absolute path</source>
        <translation>o arquivo ZIP contém uma entrada com um caminho absoluto</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose path climbs out of its folder (&quot;..&quot;)</source>
        <translation>o arquivo ZIP contém uma entrada cujo caminho sai da própria pasta (“..”)</translation>
    </message>
    <message>
        <source>not enough memory to inflate the archive</source>
        <translation>não há memória suficiente para descompactar o arquivo</translation>
    </message>
    <message>
        <source>the compressed data is cut short</source>
        <translation>os dados compactados estão incompletos</translation>
    </message>
    <message>
        <source>the compressed data is damaged</source>
        <translation>os dados compactados estão danificados</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short</source>
        <translation>o arquivo ZIP está incompleto</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: it has no directory</source>
        <translation>o arquivo ZIP está incompleto ou danificado: não tem diretório</translation>
    </message>
    <message>
        <source>the ZIP archive is split over several files; join it into one first</source>
        <translation>o arquivo ZIP está dividido em vários arquivos; junte-os em um só primeiro</translation>
    </message>
    <message>
        <source>the ZIP archive is a ZIP64 one, which no ROM needs</source>
        <translation>o arquivo ZIP é do tipo ZIP64, que nenhuma ROM precisa</translation>
    </message>
    <message>
        <source>the ZIP archive holds more than %1 entries</source>
        <translation>o arquivo ZIP contém mais de %1 entradas</translation>
    </message>
    <message>
        <source>the ZIP archive&apos;s directory is damaged</source>
        <translation>o diretório do arquivo ZIP está danificado</translation>
    </message>
    <message>
        <source>the ZIP archive is encrypted; unpack it with the password first</source>
        <translation>o arquivo ZIP está criptografado; descompacte-o primeiro com a senha</translation>
    </message>
    <message>
        <source>the ZIP archive holds %1 packed by a method other than deflate</source>
        <translation>o arquivo ZIP contém %1 compactado por um método diferente de deflate</translation>
    </message>
    <message>
        <source>the ZIP archive is damaged: an entry&apos;s header is missing</source>
        <translation>o arquivo ZIP está danificado: falta o cabeçalho de uma entrada</translation>
    </message>
    <message>
        <source>the ZIP archive&apos;s entries overlap, as only a made-up archive&apos;s do</source>
        <translation>as entradas do arquivo ZIP se sobrepõem, o que só acontece em um arquivo forjado</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 MiB a ROM or a patch may hold</source>
        <translation>%1 passa dos %2 MiB que uma ROM ou um patch pode ter</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive inflates to more than its directory says</source>
        <translation>%1, dentro do arquivo ZIP, descompacta para mais do que o diretório indica</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive is not the size its directory says</source>
        <translation>%1, dentro do arquivo ZIP, não tem o tamanho que o diretório indica</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive is damaged (its CRC32 does not match)</source>
        <translation>%1, dentro do arquivo ZIP, está danificado (o CRC32 não confere)</translation>
    </message>
    <message>
        <source>the gzip file inflates to more than the %1 MiB a ROM or a patch may hold</source>
        <translation>o arquivo gzip descompacta para mais dos %1 MiB que uma ROM ou um patch pode ter</translation>
    </message>
    <message>
        <source>the gzip file holds more than one file, or bytes after its end</source>
        <translation>o arquivo gzip contém mais de um arquivo, ou bytes depois do fim</translation>
    </message>
    <message>
        <source>%1: %2; nothing was read from it</source>
        <translation>%1: %2; nada foi lido dele</translation>
    </message>
    <message>
        <source>%1 holds no .ips or .bps file</source>
        <translation>%1 não contém nenhum arquivo .ips ou .bps</translation>
    </message>
    <message>
        <source>%1 holds several ROMs: %2</source>
        <translation>%1 contém várias ROMs: %2</translation>
    </message>
    <message>
        <source>%1 holds no .nes file</source>
        <translation>%1 não contém nenhum arquivo .nes</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>(no folder: the environment names no home)</source>
        <translation>(nenhuma pasta: o ambiente não indica uma pasta pessoal)</translation>
    </message>
    <message>
        <source>no folder for backups</source>
        <translation>não há pasta para os backups</translation>
    </message>
    <message>
        <source>How many copies to keep could not be written to %1 (%2)</source>
        <translation>Não foi possível gravar em %1 quantas cópias manter (%2)</translation>
    </message>
    <message>
        <source>%1 has not been saved yet: its backup could not be written to %2 (%3)</source>
        <translation>%1 ainda não foi salvo: não foi possível gravar o backup em %2 (%3)</translation>
    </message>
    <message>
        <source>%1 is no copy of %2 in the backups folder</source>
        <translation>%1 não é uma cópia de %2 na pasta de backups</translation>
    </message>
    <message>
        <source>%1 is an archive, and nothing is ever written into one</source>
        <translation>%1 é um arquivo compactado, e nada é gravado dentro de um</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>%1 cannot be the original of %2: it is %3 bytes long, and %2 is %4 bytes long</source>
        <translation>%1 não pode ser o original de %2: tem %3 bytes, e %2 tem %4 bytes</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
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
        <translation>uma ROM</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>uma tabela</translation>
    </message>
    <message>
        <source>%1 exists</source>
        <translation>%1 já existe</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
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
        <translation>%1: grande demais para %2 (mais de %3)</translation>
    </message>
    <message>
        <source>%1 is the input %2; give another output file</source>
        <translation>%1 é a entrada %2; informe outro arquivo de saída</translation>
    </message>
    <message>
        <source>%1 was written whole, but making its name last through a power failure failed: %2</source>
        <translation>%1 foi gravado por inteiro, mas não foi possível garantir que o nome resista a uma queda de energia: %2</translation>
    </message>
    <message>
        <source>a patch</source>
        <translation>um patch</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: a pasta %2 não existe</translation>
    </message>
    <message>
        <source>Another Zembrit Editor or zembrit is saving this file; try again in a moment</source>
        <translation>Outro Zembrit Editor ou zembrit está salvando este arquivo; tente de novo em instantes</translation>
    </message>
    <message>
        <source>%1 is a link to %2, a device or a stream of a program, not a file to replace</source>
        <translation>%1 é um link para %2, um dispositivo ou um fluxo de um programa, não um arquivo que possa ser substituído</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>This link is cut short or damaged, so nothing was applied</source>
        <translation>Este link está cortado ou danificado, então nada foi aplicado</translation>
    </message>
    <message>
        <source>This link is longer than %1 characters, far more than one ROM&apos;s changes take, so nothing was applied</source>
        <translation>Este link tem mais de %1 caracteres, muito mais do que as alterações de uma ROM ocupam, então nada foi aplicado</translation>
    </message>
    <message>
        <source>This link holds no stat change, so nothing was applied</source>
        <translation>Este link não contém nenhuma alteração de atributo, então nada foi aplicado</translation>
    </message>
    <message>
        <source>This link changes %1 twice, so nothing was applied</source>
        <translation>Este link altera %1 duas vezes, então nada foi aplicado</translation>
    </message>
    <message>
        <source>This link sets %1 to %2, outside its range of %3 to %4, so nothing was applied</source>
        <translation>Este link define %1 como %2, fora do intervalo de %3 a %4, então nada foi aplicado</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>The clipboard&apos;s lines do not all hold %1 values; nothing was pasted</source>
        <translation>Nem todas as linhas da área de transferência têm %1 valores; nada foi colado</translation>
    </message>
    <message>
        <source>The clipboard holds %1 × %2 values and the selection %3 × %4; nothing was pasted</source>
        <translation>A área de transferência tem %1 × %2 valores e a seleção %3 × %4; nada foi colado</translation>
    </message>
    <message>
        <source>The clipboard&apos;s %1 × %2 values do not fit from the selected cell; nothing was pasted</source>
        <translation>Os %1 × %2 valores da área de transferência não cabem a partir da célula selecionada; nada foi colado</translation>
    </message>
    <message>
        <source>%1 cannot be changed here (&quot;%2&quot;); nothing was pasted</source>
        <translation>%1 não pode ser alterado aqui (&quot;%2&quot;); nada foi colado</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number from %3 to %4; nothing was pasted</source>
        <translation>%1: &quot;%2&quot; não é um número de %3 a %4; nada foi colado</translation>
    </message>
    <message>
        <source>The clipboard holds over %1 KiB of text, far more than the table; nothing was pasted</source>
        <translation>A área de transferência contém mais de %1 KiB de texto, muito mais que a tabela; nada foi colado</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>%1 line</source>
        <translation>%1 linha</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 linhas</translation>
    </message>
    <message>
        <source>the clipboard holds %1, not %2 of 8 numbers</source>
        <translation>a área de transferência contém %1, não %2 de 8 números</translation>
    </message>
    <message>
        <source>a fighter is 8 numbers, HP to BirthDay, not %1: %2</source>
        <translation>um combatente são 8 números, de HP a dia de nascimento, não %1: %2</translation>
    </message>
    <message>
        <source>the clipboard holds over %1 KiB of text, far more than four records</source>
        <translation>a área de transferência contém mais de %1 KiB de texto, muito mais que quatro registros</translation>
    </message>
</context>
<context>
    <name>Patches</name>
    <message>
        <source>%1 is an IPS patch, which states nothing of the ROM it was made for</source>
        <translation>%1 é um patch IPS, que não indica para qual ROM foi feito</translation>
    </message>
    <message>
        <source>%1 was made for %2 (%3 bytes, CRC32 %4)</source>
        <translation>%1 foi feito para %2 (%3 bytes, CRC32 %4)</translation>
    </message>
    <message>
        <source>%1 was made for %2 without its 16-byte header (%3 bytes, CRC32 %4); it applies to that data, and the header stays</source>
        <translation>%1 foi feito para %2 sem o cabeçalho de 16 bytes (%3 bytes, CRC32 %4); ele se aplica a esses dados, e o cabeçalho é mantido</translation>
    </message>
    <message>
        <source>%1 was made for another ROM: it expects %2 bytes with CRC32 %3, and %4 has %5 bytes with CRC32 %6, or %7 bytes with CRC32 %8 without its 16-byte header</source>
        <translation>%1 foi feito para outra ROM: ele espera %2 bytes com CRC32 %3, e %4 tem %5 bytes com CRC32 %6, ou %7 bytes com CRC32 %8 sem o cabeçalho de 16 bytes</translation>
    </message>
    <message>
        <source>%1 was made for another ROM: it expects %2 bytes with CRC32 %3, and %4 has %5 bytes with CRC32 %6</source>
        <translation>%1 foi feito para outra ROM: ele espera %2 bytes com CRC32 %3, e %4 tem %5 bytes com CRC32 %6</translation>
    </message>
    <message>
        <source>%1; it is applied all the same, as asked</source>
        <translation>%1; ele é aplicado mesmo assim, como pedido</translation>
    </message>
    <message>
        <source>%1 is not applied: a patch before it could not be</source>
        <translation>%1 não é aplicado: um patch anterior não pôde ser aplicado</translation>
    </message>
    <message>
        <source>%1 and %2 both change %3: %4 and %5</source>
        <translation>%1 e %2 alteram o mesmo atributo (%3): %4 e %5</translation>
    </message>
    <message>
        <source>%1 and %2 both change the byte at %3: %4 and %5</source>
        <translation>%1 e %2 alteram ambos o byte em %3: %4 e %5</translation>
    </message>
    <message>
        <source>%1 and %2 both change the %3 bytes from %4 on, differently</source>
        <translation>%1 e %2 alteram ambos, de forma diferente, os %3 bytes a partir de %4</translation>
    </message>
    <message>
        <source>%1 and %2 both change the file&apos;s size: to %3 and to %4 bytes</source>
        <translation>%1 e %2 alteram ambos o tamanho do arquivo: para %3 e para %4 bytes</translation>
    </message>
    <message>
        <source>%1 cuts the file to %2 bytes, and %3 changes the byte at %4 beyond that</source>
        <translation>%1 corta o arquivo para %2 bytes, e %3 altera o byte em %4, além desse ponto</translation>
    </message>
    <message>
        <source>The file grows from %1 to %2 bytes</source>
        <translation>O arquivo cresce de %1 para %2 bytes</translation>
    </message>
    <message>
        <source>The file is cut from %1 to %2 bytes</source>
        <translation>O arquivo é cortado de %1 para %2 bytes</translation>
    </message>
    <message>
        <source>The result looks like a ROM of this game</source>
        <translation>O resultado parece uma ROM deste jogo</translation>
    </message>
    <message>
        <source>The result does not look like a ROM of this game: %1</source>
        <translation>O resultado não parece uma ROM deste jogo: %1</translation>
    </message>
    <message>
        <source>it is %1 bytes long, too short for the records, which need %2</source>
        <translation>tem %1 bytes, pouco demais para os registros, que precisam de %2</translation>
    </message>
    <message>
        <source>%1 cuts the file to %2 bytes, and %3 changes %4 beyond that</source>
        <translation>%1 corta o arquivo para %2 bytes, e %3 altera %4, além desse ponto</translation>
    </message>
    <message>
        <source>The patch made does not reproduce %1; nothing was written</source>
        <translation>O patch criado não reproduz %1; nada foi gravado</translation>
    </message>
    <message>
        <source>%1 (outside the range %2–%3)</source>
        <translation>%1 (fora do intervalo %2–%3)</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>cortado</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Stream read error</source>
        <translation>Erro de leitura do fluxo</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extensão de arquivo de imagem desconhecida (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir o arquivo “%1”. %2</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Another program has changed %1 in %2 since it was loaded or saved here. Overwrite the file&apos;s records with the ones shown here, or reload the file?</source>
        <translation>Outro programa alterou %1 em %2 desde que foi carregado ou salvo aqui. Sobrescrever os registros do arquivo com os mostrados aqui ou recarregar o arquivo?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>%1 does not look like a ROM of this game: %2. Open it anyway?</source>
        <translation>%1 não parece ser uma ROM deste jogo: %2. Abrir mesmo assim?</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Abrir mesmo assim</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Salvar as alterações em %1 antes de fechar?</translation>
    </message>
    <message>
        <source>Save changes to %1 before loading another ROM?</source>
        <translation>Salvar as alterações em %1 antes de carregar outra ROM?</translation>
    </message>
    <message>
        <source>Save changes to %1 before creating a patch?</source>
        <translation>Salvar as alterações em %1 antes de criar um patch?</translation>
    </message>
    <message>
        <source>Discard changes to %1 and reload the file?</source>
        <translation>Descartar as alterações em %1 e recarregar o arquivo?</translation>
    </message>
    <message>
        <source>%1 Save without a backup?</source>
        <translation>%1 Salvar sem backup?</translation>
    </message>
    <message>
        <source>Save Without Backup</source>
        <translation>Salvar sem backup</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2 Take it off the list of recent ROMs?</source>
        <translation>Não foi possível abrir %1: %2 Tirá-la da lista de ROMs recentes?</translation>
    </message>
    <message>
        <source>Take Off List</source>
        <translation>Tirar da lista</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Save changes to %1 before applying patches to the file?</source>
        <translation>Salvar as alterações em %1 antes de aplicar patches ao arquivo?</translation>
    </message>
    <message>
        <source>Another program has changed %1 in %2 since it was loaded or saved here. Use the records shown here in place of its changes, or reload the file?</source>
        <translation>Outro programa alterou %1 em %2 desde que foi carregado ou salvo aqui. Usar os registros mostrados aqui no lugar das alterações dele ou recarregar o arquivo?</translation>
    </message>
    <message>
        <source>Use Shown Records</source>
        <translation>Usar os registros mostrados</translation>
    </message>
    <message>
        <source>%1 holds several ROMs. Which one do you want to open?</source>
        <translation>%1 contém várias ROMs. Qual você quer abrir?</translation>
    </message>
</context>
<context>
    <name>Randomize</name>
    <message>
        <source>the options do not read: %1</source>
        <translation>não foi possível ler as opções: %1</translation>
    </message>
    <message>
        <source>the seed is empty; give any text, or draw a new seed</source>
        <translation>a semente está vazia; digite qualquer texto ou gere uma nova</translation>
    </message>
    <message>
        <source>the seed is longer than %1 bytes</source>
        <translation>a semente tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>the seed holds control characters or is not text</source>
        <translation>a semente contém caracteres de controle ou não é texto</translation>
    </message>
    <message>
        <source>no stat is chosen</source>
        <translation>nenhum atributo foi escolhido</translation>
    </message>
    <message>
        <source>no such team or fighter</source>
        <translation>essa equipe ou esse combatente não existe</translation>
    </message>
    <message>
        <source>%1&apos;s lowest value %2 is above its highest %3</source>
        <translation>o valor mínimo de %1 (%2) passa do máximo (%3)</translation>
    </message>
    <message>
        <source>%1&apos;s bounds must lie within %2 to %3</source>
        <translation>os limites de %1 devem ficar entre %2 e %3</translation>
    </message>
    <message>
        <source>balancing the teams takes every fighter</source>
        <translation>para equilibrar as equipes é preciso incluir todos os combatentes</translation>
    </message>
    <message>
        <source>the tolerance cannot be negative</source>
        <translation>a tolerância não pode ser negativa</translation>
    </message>
    <message>
        <source>%1&apos;s total %2 cannot be kept within the bounds (%3 to %4)</source>
        <translation>o total de %1 (%2) não cabe nos limites (%3 a %4)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Zembrit Editor closed before the changes to %1 were saved (%2; at %3).</source>
        <translation>O Zembrit Editor foi fechado antes de salvar as alterações em %1 (%2; às %3).</translation>
    </message>
    <message>
        <source>The file cannot be opened now: %1. Its changes stay kept until you decide.</source>
        <translation>Agora não é possível abrir o arquivo: %1. As alterações ficam guardadas até você decidir.</translation>
    </message>
    <message>
        <source>Recover them?</source>
        <translation>Deseja recuperá-las?</translation>
    </message>
    <message>
        <source>Another program has changed the file since. Recovered, your changes lie over it as it is now, and its other changes stay.</source>
        <translation>Desde então outro programa alterou o arquivo. Ao recuperar, suas alterações são aplicadas sobre o arquivo como ele está agora, e as outras mudanças dele continuam.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Decidir depois</translation>
    </message>
</context>
<context>
    <name>RomCheck</name>
    <message>
        <source>%1 of %2 stats lie outside their columns&apos; ranges</source>
        <translation>%1 de %2 atributos estão fora do intervalo da coluna</translation>
    </message>
    <message>
        <source>all %1 stats are %2</source>
        <translation>todos os %1 atributos valem %2</translation>
    </message>
    <message>
        <source>%1 of %2 stats are %3</source>
        <translation>%1 de %2 atributos valem %3</translation>
    </message>
    <message>
        <source>it has no iNES header</source>
        <translation>não tem cabeçalho iNES</translation>
    </message>
    <message>
        <source>it has a trainer, which moves its program data off the records&apos; places</source>
        <translation>tem um trainer, que desloca os dados do programa para fora dos lugares dos registros</translation>
    </message>
    <message>
        <source>its program data ends before the records&apos; places</source>
        <translation>os dados do programa terminam antes dos lugares dos registros</translation>
    </message>
    <message>
        <source>this game&apos;s ROM without its 16-byte iNES header, so its records lie 16 bytes earlier than in an iNES file</source>
        <translation>a ROM deste jogo sem o cabeçalho iNES de 16 bytes, então os registros ficam 16 bytes antes do que num arquivo iNES</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 is this game&apos;s ROM without its 16-byte iNES header, so its records lie 16 bytes earlier than in an iNES file. Only iNES files are opened, so that no byte is read or written at the wrong place; add the header to edit it</source>
        <translation>%1 é a ROM deste jogo sem o cabeçalho iNES de 16 bytes, então os registros ficam 16 bytes antes do que num arquivo iNES. Só arquivos iNES são abertos, para que nenhum byte seja lido ou gravado no lugar errado; adicione o cabeçalho para editá-la</translation>
    </message>
    <message>
        <source>%1: %2. The records need %3 bytes; the file has %4</source>
        <translation>%1: %2. Os registros precisam de %3 bytes; o arquivo tem %4</translation>
    </message>
</context>
<context>
    <name>Saves</name>
    <message>
        <source>%1 was not saved: it is no longer the file that was opened, being %2 bytes long where it was %3. The edits are kept; load the file again to edit it as it is now</source>
        <translation>%1 não foi salvo: já não é o arquivo que foi aberto, pois tem %2 bytes onde tinha %3. As edições são mantidas; carregue o arquivo de novo para editá-lo como está agora</translation>
    </message>
    <message>
        <source>%1 was not saved: it is no longer the file that was opened, its first 16 bytes (the iNES header) having changed. The edits are kept; load the file again to edit it as it is now</source>
        <translation>%1 não foi salvo: já não é o arquivo que foi aberto, pois seus primeiros 16 bytes (o cabeçalho iNES) mudaram. As edições são mantidas; carregue o arquivo de novo para editá-lo como está agora</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 não foi salvo: %2</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. Whether the records reached the disk is unknown, so their teams stay unsaved; save again. No copy of the file was kept in this session</source>
        <translation>Falha ao salvar %1: %2. Não se sabe se os registros chegaram ao disco, então as equipes continuam não salvas; salve de novo. Nenhuma cópia do arquivo foi guardada nesta sessão</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. Whether the records reached the disk is unknown, so their teams stay unsaved; save again. The file as it was before this session&apos;s first save is kept in %3</source>
        <translation>Falha ao salvar %1: %2. Não se sabe se os registros chegaram ao disco, então as equipes continuam não salvas; salve de novo. O arquivo como estava antes do primeiro salvamento desta sessão está guardado em %3</translation>
    </message>
    <message>
        <source>%1 is no longer there (another program moved or deleted it), so every other byte comes from the file as it was when last loaded or saved here</source>
        <translation>%1 não está mais lá (outro programa o moveu ou apagou), então todos os outros bytes vêm do arquivo como estava quando foi carregado ou salvo aqui pela última vez</translation>
    </message>
    <message>
        <source>%1 is inside an archive, which is never written; Save As writes the edits to a ROM of their own</source>
        <translation>%1 está dentro de um arquivo compactado, que nunca é alterado; “Salvar como” grava as alterações em uma ROM própria</translation>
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
        <translation>Soco</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Arremesso</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Defesa</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>BirthMonth</source>
        <translation>Mês de nascimento</translation>
    </message>
    <message>
        <source>BirthDay</source>
        <translation>Dia de nascimento</translation>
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
        <translation>Soco</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Arremesso</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Defesa</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mês de nascimento</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Dia de nascimento</translation>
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
        <translation>Colar combatente</translation>
    </message>
    <message>
        <source>Paste Team</source>
        <translation>Colar equipe</translation>
    </message>
    <message>
        <source>Adjust Stats</source>
        <translation>Ajustar atributos</translation>
    </message>
    <message>
        <source>Import Table</source>
        <translation>Importar tabela</translation>
    </message>
    <message>
        <source>Revert Field</source>
        <translation>Restaurar campo</translation>
    </message>
    <message>
        <source>Revert Fighter</source>
        <translation>Restaurar combatente</translation>
    </message>
    <message>
        <source>Revert Team</source>
        <translation>Restaurar equipe</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Share as Link</source>
        <translation>Compartilhar como link</translation>
    </message>
    <message>
        <source>Recover Changes</source>
        <translation>Recuperar alterações</translation>
    </message>
    <message>
        <source>Randomize Stats</source>
        <translation>Aleatorizar atributos</translation>
    </message>
    <message>
        <source>Randomize Stats (seed %1)</source>
        <translation>Aleatorizar atributos (semente %1)</translation>
    </message>
</context>
<context>
    <name>TAdjustStatsDialog</name>
    <message>
        <source>Adjust Stats</source>
        <translation>Ajustar atributos</translation>
    </message>
    <message>
        <source>&amp;Stat:</source>
        <translation>&amp;Atributo:</translation>
    </message>
    <message>
        <source>All stats</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Of:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>&amp;Fighter</source>
        <translation>Com&amp;batente</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>E&amp;quipe</translation>
    </message>
    <message>
        <source>A&amp;ll teams</source>
        <translation>&amp;Todas as equipes</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>Alte&amp;ração:</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>Definir como</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somar</translation>
    </message>
    <message>
        <source>Scale by percentage</source>
        <translation>Multiplicar por porcentagem</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Valor:</translation>
    </message>
</context>
<context>
    <name>TApplyPatchesDialog</name>
    <message>
        <source>Apply Patches</source>
        <translation>Aplicar patches</translation>
    </message>
    <message>
        <source>&amp;Patches:</source>
        <translation>&amp;Patches:</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descer</translation>
    </message>
    <message>
        <source>&amp;Stats this patch changes:</source>
        <translation>&amp;Atributos que este patch altera:</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>Combatente</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Apply each patch to the result of the one &amp;before</source>
        <translation>Aplicar cada patch ao resultado do a&amp;nterior</translation>
    </message>
    <message>
        <source>Apply a BPS patch even to a file it was not made for (&amp;ignore the checksum)</source>
        <translation>Aplicar um patch BPS mesmo a um arquivo para o qual não foi feito (&amp;ignorar a soma de verificação)</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Stats</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Soco</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Arrem.</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Defesa</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Veloc.</translation>
    </message>
    <message>
        <source>Birth Day:</source>
        <translation>Nascimento:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Team Select:</source>
        <translation>Equipe:</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipe</translation>
    </message>
    <message>
        <source>Load Rom</source>
        <translation>Carregar ROM</translation>
    </message>
    <message>
        <source>Save Current</source>
        <translation>Salvar equipe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Load Rom…</source>
        <translation>&amp;Carregar ROM…</translation>
    </message>
    <message>
        <source>&amp;Save Current</source>
        <translation>&amp;Salvar equipe atual</translation>
    </message>
    <message>
        <source>Save &amp;All Teams</source>
        <translation>Salvar &amp;todas as equipes</translation>
    </message>
    <message>
        <source>&amp;Import Table…</source>
        <translation>&amp;Importar tabela…</translation>
    </message>
    <message>
        <source>&amp;Export Table…</source>
        <translation>E&amp;xportar tabela…</translation>
    </message>
    <message>
        <source>Create &amp;Patch…</source>
        <translation>Criar &amp;patch…</translation>
    </message>
    <message>
        <source>Compare With &amp;Original…</source>
        <translation>Comparar com o &amp;original…</translation>
    </message>
    <message>
        <source>Open &amp;Backup Folder</source>
        <translation>Abrir pasta de &amp;backups</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>S&amp;air</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Copy Fighter</source>
        <translation>&amp;Copiar combatente</translation>
    </message>
    <message>
        <source>C&amp;opy Team</source>
        <translation>C&amp;opiar equipe</translation>
    </message>
    <message>
        <source>&amp;Paste Fighter</source>
        <translation>Co&amp;lar combatente</translation>
    </message>
    <message>
        <source>Paste T&amp;eam</source>
        <translation>Colar &amp;equipe</translation>
    </message>
    <message>
        <source>Revert &amp;Fighter to Original</source>
        <translation>Restaurar com&amp;batente ao original</translation>
    </message>
    <message>
        <source>Revert &amp;Team to Original</source>
        <translation>Restaurar e&amp;quipe ao original</translation>
    </message>
    <message>
        <source>&amp;Adjust Stats…</source>
        <translation>&amp;Ajustar atributos…</translation>
    </message>
    <message>
        <source>&amp;About Zembrit Editor</source>
        <translation>&amp;Sobre o Zembrit Editor</translation>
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
        <translation>%1, membro %2, retrato</translation>
    </message>
    <message>
        <source>%1, member %2, %3</source>
        <translation>%1, membro %2, %3</translation>
    </message>
    <message>
        <source>The file holds %1; it is kept unless you change this field</source>
        <translation>O arquivo contém %1; o valor é mantido a menos que você altere este campo</translation>
    </message>
    <message>
        <source>original %1</source>
        <translation>original: %1</translation>
    </message>
    <message>
        <source>differs from the original</source>
        <translation>difere do original</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 de %2 %3</translation>
    </message>
    <message>
        <source>Sa&amp;ve As…</source>
        <translation>Salvar co&amp;mo…</translation>
    </message>
    <message>
        <source>Apply Pa&amp;tches…</source>
        <translation>Ap&amp;licar patches…</translation>
    </message>
    <message>
        <source>Play in E&amp;mulator</source>
        <translation>&amp;Jogar no emulador</translation>
    </message>
    <message>
        <source>Prefere&amp;nces…</source>
        <translation>Pre&amp;ferências…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Roster &amp;Overview</source>
        <translation>Visão geral dos &amp;combatentes</translation>
    </message>
    <message>
        <source>ROM I&amp;nformation…</source>
        <translation>I&amp;nformações da ROM…</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup…</source>
        <translation>Restaurar bac&amp;kup…</translation>
    </message>
    <message>
        <source>ROM in an archive (*.zip *.gz)</source>
        <translation>ROM em arquivo compactado (*.zip *.gz)</translation>
    </message>
    <message>
        <source>Rando&amp;mize Stats…</source>
        <translation>Aleatori&amp;zar atributos…</translation>
    </message>
    <message>
        <source>Export C&amp;hanges…</source>
        <translation>&amp;Exportar lista de alterações…</translation>
    </message>
</context>
<context>
    <name>TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>A new language takes effect when Zembrit Editor next starts.</source>
        <translation>O novo idioma será aplicado na próxima vez que o Zembrit Editor for iniciado.</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of each ROM before a session&apos;s first save</source>
        <translation>&amp;Manter um backup de cada ROM antes do primeiro salvamento de uma sessão</translation>
    </message>
    <message>
        <source>Copies kept per &amp;ROM:</source>
        <translation>Cópias por &amp;ROM:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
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
        <translation>Pr&amp;ocurar…</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>&amp;Argumentos:</translation>
    </message>
    <message>
        <source>%1 stands for the ROM and %% for a %; put an argument with spaces in double quotes.</source>
        <translation>%1 representa a ROM e %% um %; coloque entre aspas duplas um argumento com espaços.</translation>
    </message>
</context>
<context>
    <name>TRandomizeDialog</name>
    <message>
        <source>Randomize Stats</source>
        <translation>Aleatorizar atributos</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Semente:</translation>
    </message>
    <message>
        <source>&amp;New Seed</source>
        <translation>&amp;Nova semente</translation>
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
        <translation>Qualquer valor dentro dos limites</translation>
    </message>
    <message>
        <source>Shuffle each stat among the fighters</source>
        <translation>Embaralhar cada atributo entre os combatentes</translation>
    </message>
    <message>
        <source>Keep each fighter&apos;s total</source>
        <translation>Manter o total de cada combatente</translation>
    </message>
    <message>
        <source>Balance the teams</source>
        <translation>Equilibrar as equipes</translation>
    </message>
    <message>
        <source>Of:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>&amp;Fighter</source>
        <translation>Com&amp;batente</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>&amp;Equipe</translation>
    </message>
    <message>
        <source>A&amp;ll teams</source>
        <translation>&amp;Todas as equipes</translation>
    </message>
    <message>
        <source>Stats and bounds:</source>
        <translation>Atributos e limites:</translation>
    </message>
    <message>
        <source>Teams &amp;within:</source>
        <translation>Diferença má&amp;xima entre equipes:</translation>
    </message>
    <message>
        <source>&amp;Options as text:</source>
        <translation>&amp;Opções como texto:</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Predefinição:</translation>
    </message>
    <message>
        <source>Save &amp;As Preset…</source>
        <translation>S&amp;alvar como predefinição…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Exc&amp;luir</translation>
    </message>
</context>
<context>
    <name>TRestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Feita em</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Differs from the file in</source>
        <translation>Difere do arquivo em</translation>
    </message>
    <message>
        <source>Compare With It marks what the copy holds otherwise, stat by stat, so that each can be reverted. Restore It replaces the file with the copy, after keeping the file as it is now.</source>
        <translation>“Comparar com ela” marca o que a cópia tem de diferente, atributo por atributo, para que cada um possa ser revertido. “Restaurá-la” substitui o arquivo pela cópia, depois de guardar o arquivo como está agora.</translation>
    </message>
    <message>
        <source>Copies &amp;kept of %1, the newest first:</source>
        <translation>Cópias &amp;guardadas de %1, a mais recente primeiro:</translation>
    </message>
</context>
<context>
    <name>TRomInfoDialog</name>
    <message>
        <source>ROM Information</source>
        <translation>Informações da ROM</translation>
    </message>
    <message>
        <source>Checksums and &amp;digests:</source>
        <translation>&amp;Somas de verificação e hashes:</translation>
    </message>
</context>
<context>
    <name>TRosterOverview</name>
    <message>
        <source>Roster Overview</source>
        <translation>Visão geral dos combatentes</translation>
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
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>the header must name team, member and the eight stats once each, not %1</source>
        <translation>o cabeçalho deve nomear team, member e os oito atributos uma vez cada, não %1</translation>
    </message>
    <message>
        <source>the header names %1 columns, not %2</source>
        <translation>o cabeçalho nomeia %1 colunas, não %2</translation>
    </message>
    <message>
        <source>expected %1 values, found %2</source>
        <translation>eram esperados %1 valores, há %2</translation>
    </message>
    <message>
        <source>the table is empty; it needs at least its header</source>
        <translation>a tabela está vazia; ela precisa pelo menos do cabeçalho</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>uma lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>um objeto</translation>
    </message>
    <message>
        <source>expected an array of records</source>
        <translation>era esperada uma lista de registros</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>era esperado um objeto</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>aninhado em mais de %1 níveis</translation>
    </message>
    <message>
        <source>no such field</source>
        <translation>esse campo não existe</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>informado duas vezes</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not %2</source>
        <translation>%1 deve ser um número inteiro, não %2</translation>
    </message>
    <message>
        <source>team must be a team&apos;s name, not %1</source>
        <translation>team deve ser o nome de uma equipe, não %1</translation>
    </message>
    <message>
        <source>no team is named %1</source>
        <translation>nenhuma equipe se chama %1</translation>
    </message>
    <message>
        <source>member must be 1 to 4, not %1</source>
        <translation>member deve ser de 1 a 4, não %1</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>%1 member %2 is already given at %3</source>
        <translation>%1, membro %2, já aparece em %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 faults:</source>
        <translation>%1 erros:</translation>
    </message>
    <message>
        <source>
  ... and %1 more</source>
        <translation>
  ... e mais %1</translation>
    </message>
    <message>
        <source>%1 must be %2 to %3, not %4</source>
        <translation>%1 deve ser de %2 a %3, não %4</translation>
    </message>
    <message>
        <source>the table is UTF-16 text; save it as UTF-8</source>
        <translation>a tabela é texto UTF-16; salve-a como UTF-8</translation>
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
        <translation>Luta-livre</translation>
    </message>
    <message>
        <source>Street Fighter</source>
        <translation>Lutador de rua</translation>
    </message>
    <message>
        <source>Kung Fu Fighter</source>
        <translation>Mestre de kung fu</translation>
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
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Or drop a ROM file on this page.</source>
        <translation>Ou solte um arquivo de ROM nesta página.</translation>
    </message>
    <message>
        <source>This browser cannot write into the file you opened, so Save Current downloads a copy named as the original, holding every team saved so far.</source>
        <translation>Este navegador não consegue gravar no arquivo que você abriu, então Salvar equipe baixa uma cópia com o nome do original, com todas as equipes salvas até agora.</translation>
    </message>
    <message>
        <source>Save Current writes into the file you opened.</source>
        <translation>Salvar equipe grava no arquivo que você abriu.</translation>
    </message>
    <message>
        <source>%1 saved into %2.</source>
        <translation>Equipe %1 salva em %2.</translation>
    </message>
    <message>
        <source>%1 saved; the browser downloads %2.</source>
        <translation>Equipe %1 salva; o navegador baixa %2.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Backups kept in this browser</source>
        <translation>Backups guardados neste navegador</translation>
    </message>
    <message>
        <source>Before the first save into a file after it is opened, a copy of the file as it was is kept here; the newest %1 of each ROM stay.</source>
        <translation>Antes do primeiro salvamento em um arquivo depois de aberto, uma cópia do arquivo como estava é guardada aqui; ficam as %1 mais recentes de cada ROM.</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>Ainda não há backups.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Baixar %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open the other ROM and drop the changes to %1?</source>
        <translation>Abrir a outra ROM e descartar as alterações em %1?</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>Descartar alterações</translation>
    </message>
    <message>
        <source>%1 %2

Edits the fighters&apos; stats in the ROM of a NES fighting game.

MIT License. Copyright (c) 2026 The Zembrit Editor developers.

Runs in this browser as WebAssembly: the ROM never leaves this computer.

The portraits are the project&apos;s own pixel art, drawn by its make_portraits tool; none is taken from the game.

Language: %3</source>
        <translation>%1 %2

Edita os atributos dos combatentes na ROM de um jogo de luta de NES.

Licença MIT. Copyright (c) 2026 Os desenvolvedores do Zembrit Editor.

Roda neste navegador como WebAssembly: a ROM nunca sai deste computador.

Os retratos são pixel art do próprio projeto, desenhados pela ferramenta make_portraits; nenhum foi tirado do jogo.

Idioma: %3</translation>
    </message>
    <message>
        <source>The browser downloads %1 (%2 bytes).</source>
        <translation>O navegador baixa %1 (%2 bytes).</translation>
    </message>
    <message>
        <source>The browser downloads %1.</source>
        <translation>O navegador baixa %1.</translation>
    </message>
    <message>
        <source>The browser downloads %1, the patched ROM, and it is open here compared with the ROM it was made from.</source>
        <translation>O navegador baixa %1, a ROM com os patches, e ela fica aberta aqui comparada com a ROM de que foi feita.</translation>
    </message>
    <message>
        <source>The browser downloads %1, the patched ROM, but it cannot be opened here: %2</source>
        <translation>O navegador baixa %1, a ROM com os patches, mas ela não pode ser aberta aqui: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>One up or down, within the column&apos;s limits</source>
        <translation>Um a mais ou a menos, dentro dos limites da coluna</translation>
    </message>
    <message>
        <source>Share as Link</source>
        <translation>Compartilhar como link</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>the shared link</source>
        <translation>o link compartilhado</translation>
    </message>
    <message>
        <source>Whoever opens this link and loads the same ROM gets these stat changes, marked and not yet saved. The link holds the changes and the ROM&apos;s size and CRC32, never a byte of the ROM, and the part after # never reaches a server.</source>
        <translation>Quem abrir este link e carregar a mesma ROM recebe estas alterações de atributos, marcadas e ainda não salvas. O link contém as alterações e o tamanho e o CRC32 da ROM, nunca um byte da ROM, e a parte depois de # nunca chega a um servidor.</translation>
    </message>
    <message>
        <source>No stat differs from the file as opened, so there is nothing to share.</source>
        <translation>Nenhum atributo difere do arquivo como foi aberto, então não há nada para compartilhar.</translation>
    </message>
    <message>
        <source>Stat changes in this link: %1, for a ROM of %2 bytes with CRC32 %3. Load that ROM to apply them.</source>
        <translation>Alterações de atributos neste link: %1, para uma ROM de %2 bytes com CRC32 %3. Carregue essa ROM para aplicá-las.</translation>
    </message>
    <message>
        <source>Stat changes applied from the link: %1. They are marked, and nothing is saved until you save.</source>
        <translation>Alterações de atributos aplicadas a partir do link: %1. Estão marcadas, e nada é salvo até você salvar.</translation>
    </message>
    <message>
        <source>%1 was not saved into %2: %3. Its edits are kept and still marked as unsaved.</source>
        <translation>A equipe %1 não foi salva em %2: %3. As alterações continuam aqui e marcadas como não salvas.</translation>
    </message>
    <message>
        <source>Another tab or window saved %1 into %2, so this page no longer shows what the file holds there. Load the file again to see it; a save here asks before it overwrites that change.</source>
        <translation>Outra aba ou janela salvou %1 em %2, então esta página não mostra mais o que o arquivo tem ali. Carregue o arquivo de novo para ver; salvar aqui pergunta antes de sobrescrever essa alteração.</translation>
    </message>
    <message>
        <source>This ROM was made here by applying patches and is in no file yet, so Save Current downloads it under this name, holding every team saved so far.</source>
        <translation>Esta ROM foi criada aqui com patches e ainda não está em nenhum arquivo, então Salvar equipe a baixa com este nome, com todas as equipes salvas até agora.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>Não é possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>%1 loaded again.</source>
        <translation>%1 foi carregado de novo.</translation>
    </message>
    <message>
        <source>%1 cannot be loaded again here: it is in no file the page can read. Open it again with Load Rom.</source>
        <translation>%1 não pode ser carregado de novo aqui: não está em nenhum arquivo que a página possa ler. Abra-o de novo com Carregar ROM.</translation>
    </message>
    <message>
        <source>The browser could not finish this: %1.</source>
        <translation>O navegador não conseguiu concluir isto: %1.</translation>
    </message>
    <message>
        <source>the file is no longer where it was (moved, renamed or deleted)</source>
        <translation>o arquivo não está mais onde estava (foi movido, renomeado ou excluído)</translation>
    </message>
    <message>
        <source>the browser cannot read the file (it changed after it was chosen, or it is a link or a file the browser may not read)</source>
        <translation>o navegador não consegue ler o arquivo (ele mudou depois de escolhido, ou é um link ou um arquivo que o navegador não pode ler)</translation>
    </message>
    <message>
        <source>the browser was not allowed to (permission was refused)</source>
        <translation>o navegador não teve permissão (ela foi negada)</translation>
    </message>
    <message>
        <source>the file cannot be written (it is read-only, or another program holds it)</source>
        <translation>não é possível gravar o arquivo (ele é somente leitura, ou outro programa o está usando)</translation>
    </message>
    <message>
        <source>the file or the browser&apos;s storage changed while it was in use, or the browser keeps no storage here (a private window)</source>
        <translation>o arquivo ou o armazenamento do navegador mudou enquanto estava em uso, ou o navegador não guarda dados aqui (uma janela privada)</translation>
    </message>
    <message>
        <source>the browser&apos;s storage for this page is full</source>
        <translation>o armazenamento do navegador para esta página está cheio</translation>
    </message>
    <message>
        <source>it was interrupted before it finished</source>
        <translation>foi interrompido antes de terminar</translation>
    </message>
    <message>
        <source>the page&apos;s server cannot be reached (this computer may be offline)</source>
        <translation>não é possível acessar o servidor da página (este computador pode estar sem conexão)</translation>
    </message>
    <message>
        <source>the browser reported a failure (%1)</source>
        <translation>o navegador informou uma falha (%1)</translation>
    </message>
    <message>
        <source>No backup of %1 could be kept in this browser: %2.</source>
        <translation>Não foi possível manter um backup de %1 neste navegador: %2.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>Não é possível ler o backup %1: %2.</translation>
    </message>
    <message>
        <source>%1 is no longer kept in this browser</source>
        <translation>%1 não está mais neste navegador</translation>
    </message>
    <message>
        <source>This browser cannot keep backups for the page: %1. A save into a file asks before it goes ahead without one.</source>
        <translation>Este navegador não consegue manter backups para a página: %1. Ao salvar em um arquivo, a página pergunta antes de continuar sem backup.</translation>
    </message>
    <message>
        <source>(%1 bytes, CRC32 %2)</source>
        <translation>(%1 bytes, CRC32 %2)</translation>
    </message>
    <message>
        <source>To make room for its backup, the oldest backups of other ROMs were deleted from this browser: %1.</source>
        <translation>Para abrir espaço para o backup, os backups mais antigos de outras ROMs foram excluídos deste navegador: %1.</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Desfeito: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Refeito: %1.</translation>
    </message>
    <message>
        <source>%1 copied to the clipboard.</source>
        <translation>%1 copiado para a área de transferência.</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>Nada foi copiado: %1.</translation>
    </message>
    <message>
        <source>Pasted onto %1.</source>
        <translation>Colado em %1.</translation>
    </message>
    <message>
        <source>%1 already holds the values pasted, so nothing changed.</source>
        <translation>%1 já tem os valores colados, então nada mudou.</translation>
    </message>
    <message>
        <source>%1 reverted to the original.</source>
        <translation>%1 restaurado para o original.</translation>
    </message>
    <message>
        <source>%1 already holds the original&apos;s values, so nothing changed.</source>
        <translation>%1 já tem os valores do original, então nada mudou.</translation>
    </message>
    <message>
        <source>Adjust Stats changed %1 values.</source>
        <translation>Ajustar atributos alterou %1 valores.</translation>
    </message>
    <message>
        <source>The fields are now compared with %1: a changed field shows its value there.</source>
        <translation>Agora os campos são comparados com %1: um campo alterado mostra o valor que tem ali.</translation>
    </message>
    <message>
        <source>The block was pasted into the overview as one step.</source>
        <translation>O bloco foi colado na visão geral como uma só etapa.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its texts could not be loaded, because %2.</source>
        <translation>Não é possível mostrar %1: os textos não puderam ser carregados, porque %2.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Gravado</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>applies</source>
        <translation>aplica-se</translation>
    </message>
    <message>
        <source>made for another file</source>
        <translation>feito para outro arquivo</translation>
    </message>
    <message>
        <source>conflicts</source>
        <translation>em conflito</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>não aplicado</translation>
    </message>
    <message>
        <source>What Apply writes, all patches together:</source>
        <translation>O que Aplicar grava, com todos os patches juntos:</translation>
    </message>
    <message>
        <source>All patches together change no stat.</source>
        <translation>Todos os patches juntos não alteram nenhum atributo.</translation>
    </message>
    <message>
        <source>As they stand, the patches cannot be applied.</source>
        <translation>Do jeito que estão, os patches não podem ser aplicados.</translation>
    </message>
    <message>
        <source>The browser did not give the page the right to write into this file (it was dropped, or chosen without the browser&apos;s file picker), so Save Current downloads a copy named as the original, holding every team saved so far.</source>
        <translation>O navegador não deu à página permissão para gravar neste arquivo (ele foi arrastado para cá ou escolhido sem o seletor de arquivos do navegador), então Salvar equipe baixa uma cópia com o nome do original, com todas as equipes salvas até agora.</translation>
    </message>
    <message>
        <source>This browser cannot draw the chart as a picture.</source>
        <translation>Este navegador não consegue desenhar o gráfico como imagem.</translation>
    </message>
    <message>
        <source>Working out what the patches change…</source>
        <translation>Verificando o que os patches alteram…</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>Comparar com %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurar %1</translation>
    </message>
    <message>
        <source>%1 was not restored: %2. The file is as it was.</source>
        <translation>%1 não foi restaurado: %2. O arquivo continua como estava.</translation>
    </message>
    <message>
        <source>%1 came out of %2, and nothing is ever written into an archive, so Save Current downloads %1 as a ROM of its own, holding every team saved so far.</source>
        <translation>%1 saiu de %2, e nada é gravado dentro de um arquivo compactado; por isso “Salvar equipe” baixa %1 como uma ROM própria, com todas as equipes salvas até agora.</translation>
    </message>
    <message>
        <source>Load %1 to recover its changes: they go in as soon as it is open.</source>
        <translation>Carregue %1 para recuperar as alterações: elas entram assim que o arquivo estiver aberto.</translation>
    </message>
    <message>
        <source>The changes to %1 are recovered and not saved yet.</source>
        <translation>As alterações em %1 foram recuperadas e ainda não estão salvas.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Stats randomized from the seed %1; Undo takes them back.</source>
        <translation>Atributos aleatorizados com a semente %1; “Desfazer” os desfaz.</translation>
    </message>
    <message>
        <source>This link randomizes the stats from the seed %1, for a ROM of %2 bytes with CRC32 %3. Load that ROM to apply it.</source>
        <translation>Este link aleatoriza os atributos com a semente %1, para uma ROM de %2 bytes com CRC32 %3. Carregue essa ROM para aplicá-lo.</translation>
    </message>
</context>
<context>
    <name>ui::TAdjustStatsDialog</name>
    <message>
        <source>&amp;Fighter: %1 %2</source>
        <translation>Com&amp;batente: %1 %2</translation>
    </message>
    <message>
        <source>&amp;Team: %1</source>
        <translation>E&amp;quipe: %1</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Values that change: %1.</source>
        <translation>Valores que mudam: %1.</translation>
    </message>
    <message>
        <source>Held at a column&apos;s limit: %1.</source>
        <translation>Travados no limite da coluna: %1.</translation>
    </message>
    <message>
        <source>Kept as stored, beyond the column&apos;s range: %1.</source>
        <translation>Mantidos como estão, fora do intervalo da coluna: %1.</translation>
    </message>
</context>
<context>
    <name>ui::TApplyPatchesDialog</name>
    <message>
        <source>&amp;Apply…</source>
        <translation>Apli&amp;car…</translation>
    </message>
    <message>
        <source>Patches for %1, which stays as it is:</source>
        <translation>Patches para %1 (o arquivo não será alterado):</translation>
    </message>
    <message>
        <source>the result of %1</source>
        <translation>o resultado de %1</translation>
    </message>
    <message>
        <source>A patch was made for another file; it applies only with the checksum ignored.</source>
        <translation>Um dos patches foi feito para outro arquivo; ele só se aplica ignorando a soma de verificação.</translation>
    </message>
    <message>
        <source>It changes no stat.</source>
        <translation>Não altera nenhum atributo.</translation>
    </message>
    <message>
        <source>Other bytes it changes: %1, at %2.</source>
        <translation>Outros bytes que altera: %1, em %2.</translation>
    </message>
    <message>
        <source>It changes no other byte.</source>
        <translation>Não altera nenhum outro byte.</translation>
    </message>
    <message>
        <source>the result</source>
        <translation>o resultado</translation>
    </message>
    <message>
        <source>The patches conflict, so they cannot be applied together. Leave one of them out, or apply them in order if each was made for the result of the one before: in order, a later patch&apos;s bytes replace an earlier one&apos;s without a word.</source>
        <translation>Os patches entram em conflito, então não podem ser aplicados juntos. Deixe um deles de fora ou aplique-os em ordem se cada um foi feito para o resultado do anterior: em ordem, os bytes de um patch posterior substituem os de um anterior sem aviso.</translation>
    </message>
    <message>
        <source>Its notes:</source>
        <translation>Suas notas:</translation>
    </message>
</context>
<context>
    <name>ui::TBackupsFeature</name>
    <message>
        <source>Put the copy made %1 in the place of %2? The file as it is now is kept first as a copy of its own, and the window then reads the file anew.</source>
        <translation>Colocar a cópia feita em %1 no lugar de %2? O arquivo como está agora é guardado antes como uma cópia própria, e depois a janela lê o arquivo de novo.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>No copies of %1 are kept in the backups folder.</source>
        <translation>Não há cópias de %1 na pasta de backups.</translation>
    </message>
    <message>
        <source>%1 is restored; the file as it was is kept in %2.</source>
        <translation>%1 foi restaurado; o arquivo como estava está guardado em %2.</translation>
    </message>
</context>
<context>
    <name>ui::TCommandLineRoms</name>
    <message>
        <source>The name %1 holds bytes that are not text in this system&apos;s encoding, so it cannot be opened without the risk of writing another file. Rename the file, then open it.</source>
        <translation>O nome %1 contém bytes que não são texto na codificação deste sistema, por isso não pode ser aberto sem o risco de gravar em outro arquivo. Renomeie o arquivo e depois abra-o.</translation>
    </message>
    <message>
        <source>The window edits one ROM at a time, so only %1 was opened. Not opened: %2.</source>
        <translation>A janela edita uma ROM por vez, por isso só %1 foi aberta. Não foram abertas: %2.</translation>
    </message>
</context>
<context>
    <name>ui::TCompareFeature</name>
    <message>
        <source>%1, the original chosen for %2, has changed or cannot be read since it was chosen, so %2 is compared with the file as it was opened. Choose the original again with Compare With Original.</source>
        <translation>%1, o original escolhido para %2, mudou ou não pode ser lido desde que foi escolhido, então %2 é comparado com o arquivo como foi aberto. Escolha o original de novo com Comparar com o original.</translation>
    </message>
    <message>
        <source>Original ROM (unedited)</source>
        <translation>ROM original (sem edição)</translation>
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
        <translation>Restaurar com&amp;batente</translation>
    </message>
    <message>
        <source>Revert Te&amp;am</source>
        <translation>Restaurar e&amp;quipe</translation>
    </message>
</context>
<context>
    <name>ui::TEditFeature</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1</source>
        <translation>Nada foi colado: %1</translation>
    </message>
</context>
<context>
    <name>ui::TFilesFeature</name>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>ROM de NES (*.nes)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Limpar a lista</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off the list of recent ROMs</source>
        <translation>%1 não existe mais; foi removida da lista de ROMs recentes</translation>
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
        <translation>Combatente</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The file&apos;s values add up to %1: some lie beyond their columns&apos; ranges, and the cells show them clamped</source>
        <translation>Os valores do arquivo somam %1: alguns estão fora do intervalo da coluna, e as células os mostram ajustados</translation>
    </message>
</context>
<context>
    <name>ui::TPatchesFeature</name>
    <message>
        <source>Create Patch</source>
        <translation>Criar patch</translation>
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
        <translation>Patches a aplicar</translation>
    </message>
    <message>
        <source>Patch (*.ips *.bps)</source>
        <translation>Patch (*.ips *.bps)</translation>
    </message>
    <message>
        <source>Save Patched ROM</source>
        <translation>Salvar a ROM com os patches</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>ROM de NES (*.nes)</translation>
    </message>
    <message>
        <source>Patch written to %1 (%2 bytes).</source>
        <translation>Patch gravado em %1 (%2 bytes).</translation>
    </message>
    <message>
        <source>%1 is identical to %2, so the patch changes nothing.</source>
        <translation>%1 é idêntica a %2, então o patch não altera nada.</translation>
    </message>
    <message>
        <source>The patched ROM was written to %1, but it cannot be opened here: %2</source>
        <translation>A ROM com os patches foi gravada em %1, mas não pode ser aberta aqui: %2</translation>
    </message>
    <message>
        <source>The patched ROM was written to %1, which is not opened here.</source>
        <translation>A ROM com os patches foi gravada em %1, que não é aberta aqui.</translation>
    </message>
    <message>
        <source>&amp;Notes for the patch&apos;s users, kept in the BPS patch (may be left empty):</source>
        <translation>&amp;Notas para quem usar o patch, guardadas no patch BPS (podem ficar vazias):</translation>
    </message>
    <message>
        <source>Patches in an archive (*.zip *.gz)</source>
        <translation>Patches em arquivo compactado (*.zip *.gz)</translation>
    </message>
</context>
<context>
    <name>ui::TPlayFeature</name>
    <message>
        <source>The emulator could not be started (%1): %2</source>
        <translation>Não foi possível iniciar o emulador (%1): %2</translation>
    </message>
    <message>
        <source>The copy to play cannot be written to %1: %2</source>
        <translation>A cópia a jogar não pode ser gravada em %1: %2</translation>
    </message>
    <message>
        <source>There is no folder for the copy to play: %1</source>
        <translation>Não há pasta para a cópia a jogar: %1</translation>
    </message>
    <message>
        <source>no home folder is set</source>
        <translation>nenhuma pasta pessoal definida</translation>
    </message>
    <message>
        <source>no new folder could be made</source>
        <translation>não foi possível criar uma pasta nova</translation>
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
        <translation>nenhuma (não há pasta pessoal definida)</translation>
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
        <translation>Não há pasta para os backups: %1</translation>
    </message>
    <message>
        <source>no home folder is set</source>
        <translation>nenhuma pasta pessoal definida</translation>
    </message>
    <message>
        <source>No program could show %1</source>
        <translation>Nenhum programa conseguiu mostrar %1</translation>
    </message>
</context>
<context>
    <name>ui::TRandomizeDialog</name>
    <message>
        <source>&amp;Fighter: %1</source>
        <translation>Com&amp;batente: %1</translation>
    </message>
    <message>
        <source>&amp;Team: %1</source>
        <translation>&amp;Equipe: %1</translation>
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
        <translation>Valores que mudam: %1.</translation>
    </message>
    <message>
        <source>Team totals: %1.</source>
        <translation>Totais das equipes: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The teams&apos; totals lie within %1 of each other.</source>
        <translation>Os totais das equipes diferem no máximo %1.</translation>
    </message>
    <message>
        <source>The bounds let the teams come no closer than %1.</source>
        <translation>Com esses limites, a diferença entre as equipes não fica abaixo de %1.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Save As Preset</source>
        <translation>Salvar como predefinição</translation>
    </message>
    <message>
        <source>&amp;Name of the preset:</source>
        <translation>&amp;Nome da predefinição:</translation>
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
        <translation>nenhuma equipe: os mesmos registros</translation>
    </message>
    <message>
        <source>Co&amp;mpare With It</source>
        <translation>Co&amp;mparar com ela</translation>
    </message>
    <message>
        <source>&amp;Restore It…</source>
        <translation>&amp;Restaurá-la…</translation>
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
        <translation>O arquivo inteiro</translation>
    </message>
    <message>
        <source>Without the 16-byte iNES header, as lists of known dumps give them</source>
        <translation>Sem o cabeçalho iNES de 16 bytes, como as listas de dumps conhecidos os dão</translation>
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
        <translation>Todas as equipes</translation>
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
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Team totals (HP to Speed): %1</source>
        <translation>Totais por equipe (de HP a Velocidade): %1</translation>
    </message>
</context>
<context>
    <name>ui::TTablesFeature</name>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON table (*.json)</source>
        <translation>Tabela JSON (*.json)</translation>
    </message>
    <message>
        <source>Table (*.csv *.json)</source>
        <translation>Tabela (*.csv *.json)</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exportar tabela</translation>
    </message>
    <message numerus="yes">
        <source>%n records imported, %1 of them changed.</source>
        <translation>
            <numerusform>%n registro importado; alterados: %1.</numerusform>
            <numerusform>%n registros importados; alterados: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Changes</source>
        <translation>Exportar lista de alterações</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>No stat differs from the original; nothing was written.</source>
        <translation>Nenhum atributo difere do original; nada foi gravado.</translation>
    </message>
</context>
</TS>
