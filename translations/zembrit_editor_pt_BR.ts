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

Edita os atributos dos lutadores na ROM de um jogo de luta de NES.

Licença MIT. Copyright (c) 2026 Os desenvolvedores do Zembrit Editor.

Roda sobre o Qt %3 (LGPL 3).

Os retratos são pixel art do próprio projeto, desenhados pela ferramenta make_portraits; nenhum foi tirado do jogo.

Idioma: %4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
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
        <translation>&amp;Lutador</translation>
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
        <translation>Escalar por porcentagem</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Valor:</translation>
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
        <translation>Salvar atual</translation>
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
        <translation>&amp;Salvar atual</translation>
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
        <translation>&amp;Copiar lutador</translation>
    </message>
    <message>
        <source>C&amp;opy Team</source>
        <translation>C&amp;opiar equipe</translation>
    </message>
    <message>
        <source>&amp;Paste Fighter</source>
        <translation>Co&amp;lar lutador</translation>
    </message>
    <message>
        <source>Paste T&amp;eam</source>
        <translation>Colar &amp;equipe</translation>
    </message>
    <message>
        <source>Revert &amp;Fighter to Original</source>
        <translation>Restaurar lu&amp;tador ao original</translation>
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
    <message>
        <source>Original ROM (unedited)</source>
        <translation>ROM original (sem edição)</translation>
    </message>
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
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Limpar a lista</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off the list of recent ROMs</source>
        <translation>%1 não existe mais; foi removida da lista de ROMs recentes</translation>
    </message>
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
    <message>
        <source>%1 cannot be the original of %2: it is %3 bytes long, and %2 is %4 bytes long</source>
        <translation>%1 não pode ser o original de %2: tem %3 bytes, e %2 tem %4 bytes</translation>
    </message>
    <message>
        <source>The patch made does not reproduce %1; nothing was written</source>
        <translation>O patch criado não reproduz %1; nada foi gravado</translation>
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
        <source>Import Table</source>
        <translation>Importar tabela</translation>
    </message>
    <message numerus="yes">
        <source>%n records imported, %1 of them changed.</source>
        <translation>
            <numerusform>%n registro importado; alterados: %1.</numerusform>
            <numerusform>%n registros importados; alterados: %1.</numerusform>
        </translation>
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
        <source>Paste Fighter</source>
        <translation>Colar lutador</translation>
    </message>
    <message>
        <source>Paste Team</source>
        <translation>Colar equipe</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1</source>
        <translation>Nada foi colado: %1</translation>
    </message>
    <message>
        <source>Revert Team</source>
        <translation>Restaurar equipe</translation>
    </message>
    <message>
        <source>Revert Fighter</source>
        <translation>Restaurar lutador</translation>
    </message>
    <message>
        <source>Revert F&amp;ield</source>
        <translation>Restaurar ca&amp;mpo</translation>
    </message>
    <message>
        <source>Revert Field</source>
        <translation>Restaurar campo</translation>
    </message>
    <message>
        <source>Revert &amp;Fighter</source>
        <translation>Restaurar l&amp;utador</translation>
    </message>
    <message>
        <source>Adjust Stats</source>
        <translation>Ajustar atributos</translation>
    </message>
    <message>
        <source>Revert Te&amp;am</source>
        <translation>Restaurar e&amp;quipe</translation>
    </message>
</context>
<context>
    <name>Teams</name>
    <message>
        <source>Wrestler</source>
        <translation>Lutador</translation>
    </message>
    <message>
        <source>Street Fighter</source>
        <translation>Lutador de rua</translation>
    </message>
    <message>
        <source>Kung Fu Fighter</source>
        <translation>Lutador de kung fu</translation>
    </message>
    <message>
        <source>Judo Fighter</source>
        <translation>Judoca</translation>
    </message>
</context>
<context>
    <name>ui::TAdjustStatsDialog</name>
    <message>
        <source>&amp;Fighter: %1 %2</source>
        <translation>&amp;Lutador: %1 %2</translation>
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
        <translation>Limitados ao limite da coluna: %1.</translation>
    </message>
</context>
</TS>
