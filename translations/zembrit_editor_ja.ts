<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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

NES の格闘ゲームの ROM にある選手の能力値を編集します。

MIT ライセンス。Copyright (c) 2026 Zembrit Editor 開発者一同。

Qt %3 (LGPL 3) で動作しています。

肖像はプロジェクト独自のドット絵で、make_portraits ツールで描いたものです。ゲームから取ったものはありません。

言語: %4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>バージョン情報 — %1</translation>
    </message>
</context>
<context>
    <name>Adjust</name>
    <message>
        <source>The amount must be a whole number from %1 to %2</source>
        <translation>量には %1 から %2 までの整数を指定してください</translation>
    </message>
</context>
<context>
    <name>Archives</name>
    <message>
        <source>the ZIP archive holds no file named %1</source>
        <translation>ZIP アーカイブに「%1」という名前のファイルはありません</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: its directory lies past its end</source>
        <translation>ZIP アーカイブが途中で切れているか壊れています（目次がファイルの終わりより後ろにあります）</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: an entry lies past its end</source>
        <translation>ZIP アーカイブが途中で切れているか壊れています（項目がファイルの終わりより後ろにあります）</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose name is empty or not text</source>
        <translation>ZIP アーカイブに、名前が空か文字として読めない項目があります</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose name has control characters</source>
        <translation>ZIP アーカイブに、名前に制御文字を含む項目があります</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry with an absolute path</source>
        <translation>ZIP アーカイブに、絶対パスの項目があります</translation>
    </message>
    <message>
        <source>the ZIP archive holds an entry whose path climbs out of its folder (&quot;..&quot;)</source>
        <translation>ZIP アーカイブに、パスがフォルダーの外に出る項目（「..」）があります</translation>
    </message>
    <message>
        <source>not enough memory to inflate the archive</source>
        <translation>アーカイブを展開するためのメモリが足りません</translation>
    </message>
    <message>
        <source>the compressed data is cut short</source>
        <translation>圧縮データが途中で切れています</translation>
    </message>
    <message>
        <source>the compressed data is damaged</source>
        <translation>圧縮データが壊れています</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short</source>
        <translation>ZIP アーカイブが途中で切れています</translation>
    </message>
    <message>
        <source>the ZIP archive is cut short or damaged: it has no directory</source>
        <translation>ZIP アーカイブが途中で切れているか壊れています（目次がありません）</translation>
    </message>
    <message>
        <source>the ZIP archive is split over several files; join it into one first</source>
        <translation>ZIP アーカイブが複数のファイルに分割されています。先に一つにまとめてください</translation>
    </message>
    <message>
        <source>the ZIP archive is a ZIP64 one, which no ROM needs</source>
        <translation>ZIP アーカイブが ZIP64 形式です。ROM にこの形式は必要ありません</translation>
    </message>
    <message>
        <source>the ZIP archive holds more than %1 entries</source>
        <translation>ZIP アーカイブの項目が %1 個を超えています</translation>
    </message>
    <message>
        <source>the ZIP archive&apos;s directory is damaged</source>
        <translation>ZIP アーカイブの目次が壊れています</translation>
    </message>
    <message>
        <source>the ZIP archive is encrypted; unpack it with the password first</source>
        <translation>ZIP アーカイブが暗号化されています。先にパスワードを使って展開してください</translation>
    </message>
    <message>
        <source>the ZIP archive holds %1 packed by a method other than deflate</source>
        <translation>ZIP アーカイブの「%1」は deflate 以外の方式で圧縮されています</translation>
    </message>
    <message>
        <source>the ZIP archive is damaged: an entry&apos;s header is missing</source>
        <translation>ZIP アーカイブが壊れています（項目のヘッダーがありません）</translation>
    </message>
    <message>
        <source>the ZIP archive&apos;s entries overlap, as only a made-up archive&apos;s do</source>
        <translation>ZIP アーカイブの項目が重なっています。これは細工されたアーカイブでしか起きません</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 MiB a ROM or a patch may hold</source>
        <translation>「%1」は ROM やパッチの上限 %2 MiB を超えています</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive inflates to more than its directory says</source>
        <translation>ZIP アーカイブの「%1」は、目次に書かれたより大きく展開されます</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive is not the size its directory says</source>
        <translation>ZIP アーカイブの「%1」は、目次に書かれたサイズと違います</translation>
    </message>
    <message>
        <source>%1 in the ZIP archive is damaged (its CRC32 does not match)</source>
        <translation>ZIP アーカイブの「%1」は壊れています（CRC32 が一致しません）</translation>
    </message>
    <message>
        <source>the gzip file inflates to more than the %1 MiB a ROM or a patch may hold</source>
        <translation>gzip ファイルは ROM やパッチの上限 %1 MiB を超えて展開されます</translation>
    </message>
    <message>
        <source>the gzip file holds more than one file, or bytes after its end</source>
        <translation>gzip ファイルに複数のファイルか、終わりの後ろに余分なバイトがあります</translation>
    </message>
    <message>
        <source>%1: %2; nothing was read from it</source>
        <translation>「%1」：%2。何も読み込みませんでした</translation>
    </message>
    <message>
        <source>%1 holds no .ips or .bps file</source>
        <translation>「%1」に .ips や .bps のファイルはありません</translation>
    </message>
    <message>
        <source>%1 holds several ROMs: %2</source>
        <translation>「%1」には複数の ROM があります：%2</translation>
    </message>
    <message>
        <source>%1 holds no .nes file</source>
        <translation>「%1」に .nes のファイルはありません</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>(no folder: the environment names no home)</source>
        <translation>（フォルダーなし：環境にホームフォルダーが設定されていません）</translation>
    </message>
    <message>
        <source>no folder for backups</source>
        <translation>バックアップ用のフォルダーがありません</translation>
    </message>
    <message>
        <source>How many copies to keep could not be written to %1 (%2)</source>
        <translation>残すコピーの数を「%1」に書き込めませんでした（%2）</translation>
    </message>
    <message>
        <source>%1 has not been saved yet: its backup could not be written to %2 (%3)</source>
        <translation>「%1」はまだ保存していません。バックアップを「%2」に書き込めませんでした（%3）</translation>
    </message>
    <message>
        <source>%1 is no copy of %2 in the backups folder</source>
        <translation>「%1」はバックアップのフォルダーにある「%2」のコピーではありません</translation>
    </message>
    <message>
        <source>%1 is an archive, and nothing is ever written into one</source>
        <translation>「%1」はアーカイブです。アーカイブには何も書き込みません</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>%1 cannot be the original of %2: it is %3 bytes long, and %2 is %4 bytes long</source>
        <translation>「%1」は「%2」の元の ROM ではありません。「%1」は %3 バイト、「%2」は %4 バイトです</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop that closes a message; Japanese closes with 。</extracomment>
        <translation>。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences one after the other; Japanese joins them without a space</extracomment>
        <translation>%1%2</translation>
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
        <translation>ROM</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>表</translation>
    </message>
    <message>
        <source>%1 exists</source>
        <translation>「%1」は既に存在します</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>「%1」：%2</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>入出力エラー %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>ファイル名が正しくありません</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>ファイルの終わりを越えて読み込もうとしました</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1: too large for %2 (more than %3)</source>
        <translation>「%1」は%2としては大きすぎます（%3 を超えています）</translation>
    </message>
    <message>
        <source>%1 is the input %2; give another output file</source>
        <translation>「%1」は入力「%2」と同じです。別の出力ファイルを指定してください</translation>
    </message>
    <message>
        <source>%1 was written whole, but making its name last through a power failure failed: %2</source>
        <translation>「%1」はすべて書き込みましたが、停電に備えて名前を確定できませんでした：%2</translation>
    </message>
    <message>
        <source>a patch</source>
        <translation>パッチ</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>「%1」：フォルダー「%2」がありません</translation>
    </message>
    <message>
        <source>Another Zembrit Editor or zembrit is saving this file; try again in a moment</source>
        <translation>別の Zembrit Editor または zembrit がこのファイルを保存しています。少し待ってからもう一度お試しください</translation>
    </message>
    <message>
        <source>%1 is a link to %2, a device or a stream of a program, not a file to replace</source>
        <translation>「%1」は「%2」へのリンクです。これはデバイスかプログラムのストリームで、置き換えられるファイルではありません</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>This link is cut short or damaged, so nothing was applied</source>
        <translation>このリンクは途中で切れているか壊れているため、何も適用しませんでした</translation>
    </message>
    <message>
        <source>This link is longer than %1 characters, far more than one ROM&apos;s changes take, so nothing was applied</source>
        <translation>このリンクは %1 文字を超えており、1 つの ROM の変更よりはるかに長いため、何も適用しませんでした</translation>
    </message>
    <message>
        <source>This link holds no stat change, so nothing was applied</source>
        <translation>このリンクには能力値の変更がないため、何も適用しませんでした</translation>
    </message>
    <message>
        <source>This link changes %1 twice, so nothing was applied</source>
        <translation>このリンクは%1を 2 回変更しているため、何も適用しませんでした</translation>
    </message>
    <message>
        <source>This link sets %1 to %2, outside its range of %3 to %4, so nothing was applied</source>
        <translation>このリンクは%1を %2 にしますが、範囲 %3～%4 の外にあるため、何も適用しませんでした</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>The clipboard&apos;s lines do not all hold %1 values; nothing was pasted</source>
        <translation>クリップボードの行がすべて %1 個の値を持つわけではありません。何も貼り付けませんでした</translation>
    </message>
    <message>
        <source>The clipboard holds %1 × %2 values and the selection %3 × %4; nothing was pasted</source>
        <translation>クリップボードの値は %1 × %2、選択範囲は %3 × %4 です。何も貼り付けませんでした</translation>
    </message>
    <message>
        <source>The clipboard&apos;s %1 × %2 values do not fit from the selected cell; nothing was pasted</source>
        <translation>クリップボードの %1 × %2 個の値は選択したセルからでは収まりません。何も貼り付けませんでした</translation>
    </message>
    <message>
        <source>%1 cannot be changed here (&quot;%2&quot;); nothing was pasted</source>
        <translation>%1はここでは変更できません（「%2」）。何も貼り付けませんでした</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number from %3 to %4; nothing was pasted</source>
        <translation>%1：「%2」は %3～%4 の数ではありません。何も貼り付けませんでした</translation>
    </message>
    <message>
        <source>The clipboard holds over %1 KiB of text, far more than the table; nothing was pasted</source>
        <translation>クリップボードのテキストが %1 KiB を超え、表よりはるかに大きいため、何も貼り付けませんでした</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>%1 line</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>the clipboard holds %1, not %2 of 8 numbers</source>
        <translation>クリップボードには %1 ありますが、8 個の数の行が %2 必要です</translation>
    </message>
    <message>
        <source>a fighter is 8 numbers, HP to BirthDay, not %1: %2</source>
        <translation>選手は体力から誕生日までの 8 個の数です。%1 個ではありません：%2</translation>
    </message>
    <message>
        <source>the clipboard holds over %1 KiB of text, far more than four records</source>
        <translation>クリップボードのテキストが %1 KiB を超え、4 件のレコードよりはるかに大きいです</translation>
    </message>
</context>
<context>
    <name>Patches</name>
    <message>
        <source>%1 is an IPS patch, which states nothing of the ROM it was made for</source>
        <translation>「%1」は IPS パッチで、どの ROM 用に作られたかを示しません</translation>
    </message>
    <message>
        <source>%1 was made for %2 (%3 bytes, CRC32 %4)</source>
        <translation>「%1」は「%2」用に作られています（%3 バイト、CRC32 %4）</translation>
    </message>
    <message>
        <source>%1 was made for %2 without its 16-byte header (%3 bytes, CRC32 %4); it applies to that data, and the header stays</source>
        <translation>「%1」は 16 バイトのヘッダーを除いた「%2」用に作られています（%3 バイト、CRC32 %4）。そのデータに当て、ヘッダーはそのまま残します</translation>
    </message>
    <message>
        <source>%1 was made for another ROM: it expects %2 bytes with CRC32 %3, and %4 has %5 bytes with CRC32 %6, or %7 bytes with CRC32 %8 without its 16-byte header</source>
        <translation>「%1」は別の ROM 用に作られています。%2 バイト、CRC32 %3 を想定していますが、「%4」は %5 バイト、CRC32 %6 (16 バイトのヘッダーを除くと %7 バイト、CRC32 %8) です</translation>
    </message>
    <message>
        <source>%1 was made for another ROM: it expects %2 bytes with CRC32 %3, and %4 has %5 bytes with CRC32 %6</source>
        <translation>「%1」は別の ROM 用に作られています。%2 バイト、CRC32 %3 を想定していますが、「%4」は %5 バイト、CRC32 %6 です</translation>
    </message>
    <message>
        <source>%1; it is applied all the same, as asked</source>
        <translation>%1。指示どおり、それでも当てます</translation>
    </message>
    <message>
        <source>%1 is not applied: a patch before it could not be</source>
        <translation>「%1」は当てませんでした。その前のパッチを当てられませんでした</translation>
    </message>
    <message>
        <source>%1 and %2 both change %3: %4 and %5</source>
        <translation>「%1」と「%2」が同じ能力値（%3）を変更します：%4 と %5</translation>
    </message>
    <message>
        <source>%1 and %2 both change the byte at %3: %4 and %5</source>
        <translation>「%1」と「%2」が %3 のバイトを変更します：%4 と %5</translation>
    </message>
    <message>
        <source>%1 and %2 both change the %3 bytes from %4 on, differently</source>
        <translation>「%1」と「%2」が %4 からの %3 バイトを異なる値に変更します</translation>
    </message>
    <message>
        <source>%1 and %2 both change the file&apos;s size: to %3 and to %4 bytes</source>
        <translation>「%1」と「%2」がファイルのサイズを変更します：%3 バイトと %4 バイト</translation>
    </message>
    <message>
        <source>%1 cuts the file to %2 bytes, and %3 changes the byte at %4 beyond that</source>
        <translation>「%1」はファイルを %2 バイトに切り詰め、「%3」はその先の %4 のバイトを変更します</translation>
    </message>
    <message>
        <source>The file grows from %1 to %2 bytes</source>
        <translation>ファイルは %1 バイトから %2 バイトに増えます</translation>
    </message>
    <message>
        <source>The file is cut from %1 to %2 bytes</source>
        <translation>ファイルは %1 バイトから %2 バイトに切り詰められます</translation>
    </message>
    <message>
        <source>The result looks like a ROM of this game</source>
        <translation>結果はこのゲームの ROM のようです</translation>
    </message>
    <message>
        <source>The result does not look like a ROM of this game: %1</source>
        <translation>結果はこのゲームの ROM には見えません：%1</translation>
    </message>
    <message>
        <source>it is %1 bytes long, too short for the records, which need %2</source>
        <translation>長さが %1 バイトしかなく、%2 バイト必要なレコードには短すぎます</translation>
    </message>
    <message>
        <source>%1 cuts the file to %2 bytes, and %3 changes %4 beyond that</source>
        <translation>「%1」はファイルを %2 バイトに切り詰め、「%3」はその先の%4を変更します</translation>
    </message>
    <message>
        <source>The patch made does not reproduce %1; nothing was written</source>
        <translation>作成したパッチでは「%1」を再現できません。何も書き込みませんでした</translation>
    </message>
    <message>
        <source>%1 (outside the range %2–%3)</source>
        <translation>%1（%2～%3 の範囲外）</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>切り捨て</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Stream read error</source>
        <translation>ストリームの読み込みエラー</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>ビットマップ画像が正しくありません</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>不明な画像ファイルの拡張子です（.%1）</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Another program has changed %1 in %2 since it was loaded or saved here. Overwrite the file&apos;s records with the ones shown here, or reload the file?</source>
        <translation>「%2」の「%1」は、ここで読み込みまたは保存した後に別のプログラムによって変更されています。ファイルのデータをここに表示されている値で上書きしますか、それともファイルを読み込み直しますか？</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>読み込み直す</translation>
    </message>
    <message>
        <source>%1 does not look like a ROM of this game: %2. Open it anyway?</source>
        <translation>「%1」はこのゲームの ROM ではないようです（%2）。それでも開きますか？</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>それでも開く</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>閉じる前に「%1」の変更を保存しますか？</translation>
    </message>
    <message>
        <source>Save changes to %1 before loading another ROM?</source>
        <translation>別の ROM を読み込む前に「%1」の変更を保存しますか？</translation>
    </message>
    <message>
        <source>Save changes to %1 before creating a patch?</source>
        <translation>パッチを作成する前に「%1」の変更を保存しますか？</translation>
    </message>
    <message>
        <source>Discard changes to %1 and reload the file?</source>
        <translation>「%1」の変更を破棄してファイルを読み込み直しますか？</translation>
    </message>
    <message>
        <source>%1 Save without a backup?</source>
        <translation>%1バックアップなしで保存しますか？</translation>
    </message>
    <message>
        <source>Save Without Backup</source>
        <translation>バックアップなしで保存</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2 Take it off the list of recent ROMs?</source>
        <translation>「%1」を開けませんでした：%2最近使った ROM の一覧から外しますか？</translation>
    </message>
    <message>
        <source>Take Off List</source>
        <translation>一覧から外す</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Save changes to %1 before applying patches to the file?</source>
        <translation>ファイルにパッチを当てる前に「%1」の変更を保存しますか？</translation>
    </message>
    <message>
        <source>Another program has changed %1 in %2 since it was loaded or saved here. Use the records shown here in place of its changes, or reload the file?</source>
        <translation>ここで読み込みまたは保存した後に、別のプログラムが「%2」の「%1」を変更しました。その変更の代わりにここに表示しているレコードを使うか、ファイルを読み込み直しますか？</translation>
    </message>
    <message>
        <source>Use Shown Records</source>
        <translation>表示中のレコードを使う</translation>
    </message>
    <message>
        <source>%1 holds several ROMs. Which one do you want to open?</source>
        <translation>「%1」には複数の ROM があります。どれを開きますか？</translation>
    </message>
</context>
<context>
    <name>Randomize</name>
    <message>
        <source>the options do not read: %1</source>
        <translation>オプションを読み取れません：%1</translation>
    </message>
    <message>
        <source>the seed is empty; give any text, or draw a new seed</source>
        <translation>シードが空です。任意の文字列を入力するか、新しいシードを作ってください</translation>
    </message>
    <message>
        <source>the seed is longer than %1 bytes</source>
        <translation>シードが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>the seed holds control characters or is not text</source>
        <translation>シードに制御文字が含まれているか、文字列ではありません</translation>
    </message>
    <message>
        <source>no stat is chosen</source>
        <translation>能力値が一つも選ばれていません</translation>
    </message>
    <message>
        <source>no such team or fighter</source>
        <translation>そのチームまたは選手はありません</translation>
    </message>
    <message>
        <source>%1&apos;s lowest value %2 is above its highest %3</source>
        <translation>%1 の最小値 %2 が最大値 %3 を上回っています</translation>
    </message>
    <message>
        <source>%1&apos;s bounds must lie within %2 to %3</source>
        <translation>%1 の範囲は %2 から %3 の間にしてください</translation>
    </message>
    <message>
        <source>balancing the teams takes every fighter</source>
        <translation>チームの釣り合いを取るには全選手を対象にしてください</translation>
    </message>
    <message>
        <source>the tolerance cannot be negative</source>
        <translation>許容差を負の値にはできません</translation>
    </message>
    <message>
        <source>%1&apos;s total %2 cannot be kept within the bounds (%3 to %4)</source>
        <translation>%1 の合計 %2 は範囲（%3～%4）の中に収まりません</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Zembrit Editor closed before the changes to %1 were saved (%2; at %3).</source>
        <translation>「%1」の変更を保存する前に Zembrit Editor が終了しました（%2、%3）。</translation>
    </message>
    <message>
        <source>The file cannot be opened now: %1. Its changes stay kept until you decide.</source>
        <translation>今はファイルを開けません：%1。決めるまで変更は保管しておきます。</translation>
    </message>
    <message>
        <source>Recover them?</source>
        <translation>回復しますか？</translation>
    </message>
    <message>
        <source>Another program has changed the file since. Recovered, your changes lie over it as it is now, and its other changes stay.</source>
        <translation>その後、別のプログラムがファイルを変更しています。回復すると、今のファイルの上にあなたの変更を重ね、それ以外の変更はそのまま残します。</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>回復</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>後で決める</translation>
    </message>
</context>
<context>
    <name>RomCheck</name>
    <message>
        <source>%1 of %2 stats lie outside their columns&apos; ranges</source>
        <translation>%2 個の能力値のうち %1 個が列の範囲外です</translation>
    </message>
    <message>
        <source>all %1 stats are %2</source>
        <translation>%1 個の能力値がすべて %2 です</translation>
    </message>
    <message>
        <source>%1 of %2 stats are %3</source>
        <translation>%2 個の能力値のうち %1 個が %3 です</translation>
    </message>
    <message>
        <source>it has no iNES header</source>
        <translation>iNES ヘッダーがありません</translation>
    </message>
    <message>
        <source>it has a trainer, which moves its program data off the records&apos; places</source>
        <translation>トレーナーがあり、プログラムデータがレコードの位置からずれています</translation>
    </message>
    <message>
        <source>its program data ends before the records&apos; places</source>
        <translation>プログラムデータがレコードの位置より前で終わっています</translation>
    </message>
    <message>
        <source>this game&apos;s ROM without its 16-byte iNES header, so its records lie 16 bytes earlier than in an iNES file</source>
        <translation>16 バイトの iNES ヘッダーのないこのゲームの ROM で、レコードが iNES ファイルより 16 バイト前にあります</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 is this game&apos;s ROM without its 16-byte iNES header, so its records lie 16 bytes earlier than in an iNES file. Only iNES files are opened, so that no byte is read or written at the wrong place; add the header to edit it</source>
        <translation>「%1」は 16 バイトの iNES ヘッダーのないこのゲームの ROM で、レコードが iNES ファイルより 16 バイト前にあります。間違った位置のバイトを読み書きしないよう、iNES ファイルしか開きません。編集するにはヘッダーを付けてください</translation>
    </message>
    <message>
        <source>%1: %2. The records need %3 bytes; the file has %4</source>
        <translation>「%1」：%2。レコードには %3 バイトが必要ですが、ファイルは %4 バイトです</translation>
    </message>
</context>
<context>
    <name>Saves</name>
    <message>
        <source>%1 was not saved: it is no longer the file that was opened, being %2 bytes long where it was %3. The edits are kept; load the file again to edit it as it is now</source>
        <translation>「%1」を保存できませんでした。開いたときのファイルではなくなっています（%3 バイトだったものが %2 バイトになっています）。編集内容は残っています。今の状態で編集するには、ファイルを読み込み直してください</translation>
    </message>
    <message>
        <source>%1 was not saved: it is no longer the file that was opened, its first 16 bytes (the iNES header) having changed. The edits are kept; load the file again to edit it as it is now</source>
        <translation>「%1」を保存できませんでした。開いたときのファイルではなくなっています（先頭の 16 バイト、iNES ヘッダーが変わっています）。編集内容は残っています。今の状態で編集するには、ファイルを読み込み直してください</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>「%1」を保存できませんでした：%2</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. Whether the records reached the disk is unknown, so their teams stay unsaved; save again. No copy of the file was kept in this session</source>
        <translation>「%1」の保存に失敗しました：%2。レコードがディスクに届いたかどうか分からないため、そのチームは未保存のままです。もう一度保存してください。このセッションではファイルのコピーを残していません</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. Whether the records reached the disk is unknown, so their teams stay unsaved; save again. The file as it was before this session&apos;s first save is kept in %3</source>
        <translation>「%1」の保存に失敗しました：%2。レコードがディスクに届いたかどうか分からないため、そのチームは未保存のままです。もう一度保存してください。このセッションで最初に保存する前のファイルは「%3」に残っています</translation>
    </message>
    <message>
        <source>%1 is no longer there (another program moved or deleted it), so every other byte comes from the file as it was when last loaded or saved here</source>
        <translation>「%1」はもうありません（別のプログラムが移動または削除しました）。そのため、ほかのバイトはすべて、ここで最後に読み込みまたは保存したときのファイルから取っています</translation>
    </message>
    <message>
        <source>%1 is inside an archive, which is never written; Save As writes the edits to a ROM of their own</source>
        <translation>「%1」はアーカイブの中にあり、アーカイブには書き込みません。「名前を付けて保存」で変更を別の ROM に保存してください</translation>
    </message>
</context>
<context>
    <name>StatFields</name>
    <message>
        <source>HP</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>パンチ</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>キック</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>投げ</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>防御</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>BirthMonth</source>
        <translation>誕生月</translation>
    </message>
    <message>
        <source>BirthDay</source>
        <translation>誕生日</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>HP</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>パンチ</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>キック</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>投げ</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>防御</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>誕生月</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>誕生日</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%2 %3 の%1</translation>
    </message>
    <message>
        <source>Paste Fighter</source>
        <translation>選手に貼り付け</translation>
    </message>
    <message>
        <source>Paste Team</source>
        <translation>チームに貼り付け</translation>
    </message>
    <message>
        <source>Adjust Stats</source>
        <translation>能力値の一括調整</translation>
    </message>
    <message>
        <source>Import Table</source>
        <translation>表の読み込み</translation>
    </message>
    <message>
        <source>Revert Field</source>
        <translation>欄を復元</translation>
    </message>
    <message>
        <source>Revert Fighter</source>
        <translation>選手を復元</translation>
    </message>
    <message>
        <source>Revert Team</source>
        <translation>チームを復元</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Share as Link</source>
        <translation>リンクで共有</translation>
    </message>
    <message>
        <source>Recover Changes</source>
        <translation>変更の回復</translation>
    </message>
    <message>
        <source>Randomize Stats</source>
        <translation>能力値のランダム化</translation>
    </message>
    <message>
        <source>Randomize Stats (seed %1)</source>
        <translation>能力値のランダム化（シード %1）</translation>
    </message>
</context>
<context>
    <name>TAdjustStatsDialog</name>
    <message>
        <source>Adjust Stats</source>
        <translation>能力値の一括調整</translation>
    </message>
    <message>
        <source>&amp;Stat:</source>
        <translation>能力値(&amp;S):</translation>
    </message>
    <message>
        <source>All stats</source>
        <translation>すべての能力値</translation>
    </message>
    <message>
        <source>Of:</source>
        <translation>対象:</translation>
    </message>
    <message>
        <source>&amp;Fighter</source>
        <translation>選手(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>チーム(&amp;T)</translation>
    </message>
    <message>
        <source>A&amp;ll teams</source>
        <translation>全チーム(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>変更(&amp;C):</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>値に設定</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>Scale by percentage</source>
        <translation>パーセントで倍率変更</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>量(&amp;A):</translation>
    </message>
</context>
<context>
    <name>TApplyPatchesDialog</name>
    <message>
        <source>Apply Patches</source>
        <translation>パッチを当てる</translation>
    </message>
    <message>
        <source>&amp;Patches:</source>
        <translation>パッチ(&amp;P):</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Stats this patch changes:</source>
        <translation>このパッチが変更する能力値(&amp;S):</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>選手</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>能力値</translation>
    </message>
    <message>
        <source>Apply each patch to the result of the one &amp;before</source>
        <translation>各パッチを前のパッチの結果に当てる(&amp;B)</translation>
    </message>
    <message>
        <source>Apply a BPS patch even to a file it was not made for (&amp;ignore the checksum)</source>
        <translation>作られた対象ではないファイルにも BPS パッチを当てる (チェックサムを無視)(&amp;I)</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>変更後</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Stats</source>
        <translation>能力値</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>パンチ</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>キック</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>投げ</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>防御</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Birth Day:</source>
        <translation>誕生日:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Team Select:</source>
        <translation>チーム:</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Load Rom</source>
        <translation>ROMを開く</translation>
    </message>
    <message>
        <source>Save Current</source>
        <translation>表示中のチームを保存</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使った ROM(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Load Rom…</source>
        <translation>ROMを開く(&amp;L)…</translation>
    </message>
    <message>
        <source>&amp;Save Current</source>
        <translation>表示中のチームを保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;All Teams</source>
        <translation>すべてのチームを保存(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Import Table…</source>
        <translation>表を読み込む(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export Table…</source>
        <translation>表に書き出す(&amp;E)…</translation>
    </message>
    <message>
        <source>Create &amp;Patch…</source>
        <translation>パッチを作成(&amp;P)…</translation>
    </message>
    <message>
        <source>Compare With &amp;Original…</source>
        <translation>元の ROM と比較(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Backup Folder</source>
        <translation>バックアップのフォルダーを開く(&amp;B)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy Fighter</source>
        <translation>選手をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;opy Team</source>
        <translation>チームをコピー(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Paste Fighter</source>
        <translation>選手に貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Paste T&amp;eam</source>
        <translation>チームに貼り付け(&amp;E)</translation>
    </message>
    <message>
        <source>Revert &amp;Fighter to Original</source>
        <translation>選手を元の値に復元(&amp;F)</translation>
    </message>
    <message>
        <source>Revert &amp;Team to Original</source>
        <translation>チームを元の値に復元(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Adjust Stats…</source>
        <translation>能力値の一括調整(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;About Zembrit Editor</source>
        <translation>Zembrit Editor について(&amp;A)</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>NES ROM (*.nes)</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>%1, member %2, portrait</source>
        <translation>%1、メンバー %2、肖像</translation>
    </message>
    <message>
        <source>%1, member %2, %3</source>
        <translation>%1、メンバー %2、%3</translation>
    </message>
    <message>
        <source>The file holds %1; it is kept unless you change this field</source>
        <translation>ファイルの値は %1 です。この欄を変更しない限りそのまま残ります</translation>
    </message>
    <message>
        <source>original %1</source>
        <translation>元の値：%1</translation>
    </message>
    <message>
        <source>differs from the original</source>
        <translation>元の ROM と異なります</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%2 %3 の%1</translation>
    </message>
    <message>
        <source>Sa&amp;ve As…</source>
        <translation>名前を付けて保存(&amp;V)…</translation>
    </message>
    <message>
        <source>Apply Pa&amp;tches…</source>
        <translation>パッチを当てる(&amp;T)…</translation>
    </message>
    <message>
        <source>Play in E&amp;mulator</source>
        <translation>エミュレーターで遊ぶ(&amp;M)</translation>
    </message>
    <message>
        <source>Prefere&amp;nces…</source>
        <translation>環境設定(&amp;N)…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Roster &amp;Overview</source>
        <translation>選手の一覧(&amp;O)</translation>
    </message>
    <message>
        <source>ROM I&amp;nformation…</source>
        <translation>ROM の情報(&amp;N)…</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup…</source>
        <translation>バックアップから復元(&amp;K)…</translation>
    </message>
    <message>
        <source>ROM in an archive (*.zip *.gz)</source>
        <translation>アーカイブ内の ROM (*.zip *.gz)</translation>
    </message>
    <message>
        <source>Rando&amp;mize Stats…</source>
        <translation>能力値のランダム化(&amp;M)…</translation>
    </message>
    <message>
        <source>Export C&amp;hanges…</source>
        <translation>変更の一覧を書き出す(&amp;H)…</translation>
    </message>
</context>
<context>
    <name>TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>言語(&amp;L):</translation>
    </message>
    <message>
        <source>A new language takes effect when Zembrit Editor next starts.</source>
        <translation>新しい言語は Zembrit Editor を次に起動したときに有効になります。</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>テーマ(&amp;T):</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of each ROM before a session&apos;s first save</source>
        <translation>セッションで最初に保存する前に各 ROM のバックアップを残す(&amp;K)</translation>
    </message>
    <message>
        <source>Copies kept per &amp;ROM:</source>
        <translation>ROM ごとに残すコピーの数(&amp;R):</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>エミュレーター</translation>
    </message>
    <message>
        <source>&amp;Program:</source>
        <translation>プログラム(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>参照(&amp;B)…</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>引数(&amp;A):</translation>
    </message>
    <message>
        <source>%1 stands for the ROM and %% for a %; put an argument with spaces in double quotes.</source>
        <translation>%1 は ROM を、%% は % を表します。空白を含む引数は二重引用符で囲んでください。</translation>
    </message>
</context>
<context>
    <name>TRandomizeDialog</name>
    <message>
        <source>Randomize Stats</source>
        <translation>能力値のランダム化</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>シード(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;New Seed</source>
        <translation>新しいシード(&amp;N)</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>コピー(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>方式(&amp;M):</translation>
    </message>
    <message>
        <source>Any value within the bounds</source>
        <translation>範囲内の任意の値</translation>
    </message>
    <message>
        <source>Shuffle each stat among the fighters</source>
        <translation>能力値ごとに選手の間で入れ替える</translation>
    </message>
    <message>
        <source>Keep each fighter&apos;s total</source>
        <translation>選手ごとの合計を保つ</translation>
    </message>
    <message>
        <source>Balance the teams</source>
        <translation>チームの釣り合いを取る</translation>
    </message>
    <message>
        <source>Of:</source>
        <translation>対象:</translation>
    </message>
    <message>
        <source>&amp;Fighter</source>
        <translation>選手(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>チーム(&amp;T)</translation>
    </message>
    <message>
        <source>A&amp;ll teams</source>
        <translation>全チーム(&amp;L)</translation>
    </message>
    <message>
        <source>Stats and bounds:</source>
        <translation>能力値と範囲:</translation>
    </message>
    <message>
        <source>Teams &amp;within:</source>
        <translation>チーム間の差(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Options as text:</source>
        <translation>オプションの文字列(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>プリセット(&amp;P):</translation>
    </message>
    <message>
        <source>Save &amp;As Preset…</source>
        <translation>プリセットとして保存(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
</context>
<context>
    <name>TRestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>バックアップから復元</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Differs from the file in</source>
        <translation>ファイルと異なるチーム</translation>
    </message>
    <message>
        <source>Compare With It marks what the copy holds otherwise, stat by stat, so that each can be reverted. Restore It replaces the file with the copy, after keeping the file as it is now.</source>
        <translation>「これと比較」は、コピーで異なる値を能力値ごとに示し、それぞれを元に戻せるようにします。「これを復元」は、今のファイルを保存してから、ファイルをコピーで置き換えます。</translation>
    </message>
    <message>
        <source>Copies &amp;kept of %1, the newest first:</source>
        <translation>保存されている「%1」のコピー（新しい順）(&amp;K):</translation>
    </message>
</context>
<context>
    <name>TRomInfoDialog</name>
    <message>
        <source>ROM Information</source>
        <translation>ROM の情報</translation>
    </message>
    <message>
        <source>Checksums and &amp;digests:</source>
        <translation>チェックサムとハッシュ値(&amp;D):</translation>
    </message>
</context>
<context>
    <name>TRosterOverview</name>
    <message>
        <source>Roster Overview</source>
        <translation>選手の一覧</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>表示(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>グラフ(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Export Chart…</source>
        <translation>グラフを書き出す(&amp;E)…</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>line %1, column %2</source>
        <translation>%1 行 %2 列</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>the header must name team, member and the eight stats once each, not %1</source>
        <translation>見出しには team、member と 8 個の能力値をそれぞれ 1 回ずつ書く必要があります。%1 ではありません</translation>
    </message>
    <message>
        <source>the header names %1 columns, not %2</source>
        <translation>見出しの列は %1 個です。%2 個必要です</translation>
    </message>
    <message>
        <source>expected %1 values, found %2</source>
        <translation>値は %1 個必要ですが、%2 個あります</translation>
    </message>
    <message>
        <source>the table is empty; it needs at least its header</source>
        <translation>表が空です。少なくとも見出しが必要です</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>配列</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>expected an array of records</source>
        <translation>レコードの配列が必要です</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>オブジェクトが必要です</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>入れ子が %1 段を超えています</translation>
    </message>
    <message>
        <source>no such field</source>
        <translation>そのような項目はありません</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>2 回書かれています</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not %2</source>
        <translation>%1 は整数でなければなりません。%2 ではありません</translation>
    </message>
    <message>
        <source>team must be a team&apos;s name, not %1</source>
        <translation>team はチーム名でなければなりません。%1 ではありません</translation>
    </message>
    <message>
        <source>no team is named %1</source>
        <translation>%1 という名前のチームはありません</translation>
    </message>
    <message>
        <source>member must be 1 to 4, not %1</source>
        <translation>member は 1 から 4 でなければなりません。%1 ではありません</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ありません</translation>
    </message>
    <message>
        <source>%1 member %2 is already given at %3</source>
        <translation>%1のメンバー %2 は既に%3にあります</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 faults:</source>
        <translation>%1 件の誤り:</translation>
    </message>
    <message>
        <source>
  ... and %1 more</source>
        <translation>
  ... ほか %1 件</translation>
    </message>
    <message>
        <source>%1 must be %2 to %3, not %4</source>
        <translation>%1 は %2 から %3 でなければなりません。%4 ではありません</translation>
    </message>
    <message>
        <source>the table is UTF-16 text; save it as UTF-8</source>
        <translation>表が UTF-16 のテキストです。UTF-8 で保存してください</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 の%3</translation>
    </message>
</context>
<context>
    <name>Teams</name>
    <message>
        <source>Wrestler</source>
        <translation>レスラー</translation>
    </message>
    <message>
        <source>Street Fighter</source>
        <translation>喧嘩屋</translation>
    </message>
    <message>
        <source>Kung Fu Fighter</source>
        <translation>カンフー使い</translation>
    </message>
    <message>
        <source>Judo Fighter</source>
        <translation>柔道家</translation>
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
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>Or drop a ROM file on this page.</source>
        <translation>ROM ファイルをこのページにドロップしても開けます。</translation>
    </message>
    <message>
        <source>This browser cannot write into the file you opened, so Save Current downloads a copy named as the original, holding every team saved so far.</source>
        <translation>このブラウザーは開いたファイルに書き込めないため、「表示中のチームを保存」は元のファイルと同じ名前のコピーをダウンロードします。コピーにはこれまでに保存したすべてのチームが入っています。</translation>
    </message>
    <message>
        <source>Save Current writes into the file you opened.</source>
        <translation>「表示中のチームを保存」は開いたファイルに書き込みます。</translation>
    </message>
    <message>
        <source>%1 saved into %2.</source>
        <translation>「%1」を「%2」に保存しました。</translation>
    </message>
    <message>
        <source>%1 saved; the browser downloads %2.</source>
        <translation>「%1」を保存しました。ブラウザーが「%2」をダウンロードします。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Backups kept in this browser</source>
        <translation>このブラウザーに残したバックアップ</translation>
    </message>
    <message>
        <source>Before the first save into a file after it is opened, a copy of the file as it was is kept here; the newest %1 of each ROM stay.</source>
        <translation>ファイルを開いてから最初に保存する前に、その時点のファイルのコピーをここに残します。ROM ごとに新しいものから %1 個を残します。</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>バックアップはまだありません。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>「%1」をダウンロード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open the other ROM and drop the changes to %1?</source>
        <translation>別の ROM を開いて「%1」の変更を破棄しますか？</translation>
    </message>
    <message>
        <source>Drop Changes</source>
        <translation>変更を破棄</translation>
    </message>
    <message>
        <source>%1 %2

Edits the fighters&apos; stats in the ROM of a NES fighting game.

MIT License. Copyright (c) 2026 The Zembrit Editor developers.

Runs in this browser as WebAssembly: the ROM never leaves this computer.

The portraits are the project&apos;s own pixel art, drawn by its make_portraits tool; none is taken from the game.

Language: %3</source>
        <translation>%1 %2

NES の格闘ゲームの ROM にある選手の能力値を編集します。

MIT ライセンス。Copyright (c) 2026 Zembrit Editor 開発者一同。

このブラウザーで WebAssembly として動作しています。ROM がこのコンピューターの外に出ることはありません。

肖像はプロジェクト独自のドット絵で、make_portraits ツールで描いたものです。ゲームから取ったものはありません。

言語: %3</translation>
    </message>
    <message>
        <source>The browser downloads %1 (%2 bytes).</source>
        <translation>ブラウザーが「%1」（%2 バイト）をダウンロードします。</translation>
    </message>
    <message>
        <source>The browser downloads %1.</source>
        <translation>ブラウザーが「%1」をダウンロードします。</translation>
    </message>
    <message>
        <source>The browser downloads %1, the patched ROM, and it is open here compared with the ROM it was made from.</source>
        <translation>ブラウザーがパッチを当てた ROM「%1」をダウンロードします。この ROM はここで開き、元の ROM と比較しています。</translation>
    </message>
    <message>
        <source>The browser downloads %1, the patched ROM, but it cannot be opened here: %2</source>
        <translation>ブラウザーがパッチを当てた ROM「%1」をダウンロードしますが、ここでは開けません：%2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>One up or down, within the column&apos;s limits</source>
        <translation>列の範囲内で 1 つ上げる、または下げる</translation>
    </message>
    <message>
        <source>Share as Link</source>
        <translation>リンクで共有</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>the shared link</source>
        <translation>共有リンク</translation>
    </message>
    <message>
        <source>Whoever opens this link and loads the same ROM gets these stat changes, marked and not yet saved. The link holds the changes and the ROM&apos;s size and CRC32, never a byte of the ROM, and the part after # never reaches a server.</source>
        <translation>このリンクを開いて同じ ROM を読み込むと、これらの能力値の変更が印付きの未保存の状態で適用されます。リンクに含まれるのは変更と ROM のサイズと CRC32 だけで、ROM のバイトは含まれません。# より後の部分がサーバーに送られることはありません。</translation>
    </message>
    <message>
        <source>No stat differs from the file as opened, so there is nothing to share.</source>
        <translation>開いたときのファイルと異なる能力値がないため、共有するものはありません。</translation>
    </message>
    <message>
        <source>Stat changes in this link: %1, for a ROM of %2 bytes with CRC32 %3. Load that ROM to apply them.</source>
        <translation>このリンクの能力値の変更：%1 件（%2 バイト、CRC32 %3 の ROM 用）。適用するには、その ROM を読み込んでください。</translation>
    </message>
    <message>
        <source>Stat changes applied from the link: %1. They are marked, and nothing is saved until you save.</source>
        <translation>リンクから適用した能力値の変更：%1 件。印が付いています。保存するまで何も保存されません。</translation>
    </message>
    <message>
        <source>%1 was not saved into %2: %3. Its edits are kept and still marked as unsaved.</source>
        <translation>「%1」を「%2」に保存できませんでした：%3。変更はそのまま残り、未保存の印も付いたままです。</translation>
    </message>
    <message>
        <source>Another tab or window saved %1 into %2, so this page no longer shows what the file holds there. Load the file again to see it; a save here asks before it overwrites that change.</source>
        <translation>別のタブかウィンドウが「%1」を「%2」に保存したため、このページの表示はファイルの内容と違っています。確認するにはファイルを読み込み直してください。ここで保存すると、その変更を上書きする前に確認します。</translation>
    </message>
    <message>
        <source>This ROM was made here by applying patches and is in no file yet, so Save Current downloads it under this name, holding every team saved so far.</source>
        <translation>この ROM はここでパッチを当てて作ったもので、まだどのファイルにもないため、「表示中のチームを保存」はこの名前でダウンロードします。これまでに保存したすべてのチームが入っています。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>「%1」を開けません：%2。</translation>
    </message>
    <message>
        <source>%1 loaded again.</source>
        <translation>「%1」を読み込み直しました。</translation>
    </message>
    <message>
        <source>%1 cannot be loaded again here: it is in no file the page can read. Open it again with Load Rom.</source>
        <translation>「%1」はここでは読み込み直せません。ページが読めるファイルにないためです。「ROMを開く」でもう一度開いてください。</translation>
    </message>
    <message>
        <source>The browser could not finish this: %1.</source>
        <translation>ブラウザーが処理を終えられませんでした：%1。</translation>
    </message>
    <message>
        <source>the file is no longer where it was (moved, renamed or deleted)</source>
        <translation>ファイルが元の場所にありません（移動、名前の変更、削除のいずれか）</translation>
    </message>
    <message>
        <source>the browser cannot read the file (it changed after it was chosen, or it is a link or a file the browser may not read)</source>
        <translation>ブラウザーがファイルを読めません（選んだ後に変更されたか、リンクまたはブラウザーが読めないファイルです）</translation>
    </message>
    <message>
        <source>the browser was not allowed to (permission was refused)</source>
        <translation>ブラウザーに許可がありませんでした（許可が拒否されました）</translation>
    </message>
    <message>
        <source>the file cannot be written (it is read-only, or another program holds it)</source>
        <translation>ファイルに書き込めません（読み取り専用か、別のプログラムが使用中です）</translation>
    </message>
    <message>
        <source>the file or the browser&apos;s storage changed while it was in use, or the browser keeps no storage here (a private window)</source>
        <translation>使用中にファイルかブラウザーの保存領域が変わったか、ここではブラウザーが何も保存しません（プライベートウィンドウ）</translation>
    </message>
    <message>
        <source>the browser&apos;s storage for this page is full</source>
        <translation>このページ用のブラウザーの保存領域がいっぱいです</translation>
    </message>
    <message>
        <source>it was interrupted before it finished</source>
        <translation>終わる前に中断されました</translation>
    </message>
    <message>
        <source>the page&apos;s server cannot be reached (this computer may be offline)</source>
        <translation>ページのサーバーに接続できません（このコンピューターがオフラインの可能性があります）</translation>
    </message>
    <message>
        <source>the browser reported a failure (%1)</source>
        <translation>ブラウザーがエラーを報告しました（%1）</translation>
    </message>
    <message>
        <source>No backup of %1 could be kept in this browser: %2.</source>
        <translation>このブラウザーに「%1」のバックアップを保存できませんでした：%2。</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>バックアップ「%1」を読めません：%2。</translation>
    </message>
    <message>
        <source>%1 is no longer kept in this browser</source>
        <translation>「%1」はもうこのブラウザーにありません</translation>
    </message>
    <message>
        <source>This browser cannot keep backups for the page: %1. A save into a file asks before it goes ahead without one.</source>
        <translation>このブラウザーはページのバックアップを保存できません：%1。ファイルに保存するときは、バックアップなしで進める前に確認します。</translation>
    </message>
    <message>
        <source>(%1 bytes, CRC32 %2)</source>
        <translation>（%1 バイト、CRC32 %2）</translation>
    </message>
    <message>
        <source>To make room for its backup, the oldest backups of other ROMs were deleted from this browser: %1.</source>
        <translation>バックアップの場所を空けるため、ほかの ROM の最も古いバックアップをこのブラウザーから削除しました：%1。</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>元に戻しました：%1。</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>やり直しました：%1。</translation>
    </message>
    <message>
        <source>%1 copied to the clipboard.</source>
        <translation>「%1」をクリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>Nothing was copied: %1.</source>
        <translation>何もコピーしませんでした：%1。</translation>
    </message>
    <message>
        <source>Pasted onto %1.</source>
        <translation>「%1」に貼り付けました。</translation>
    </message>
    <message>
        <source>%1 already holds the values pasted, so nothing changed.</source>
        <translation>「%1」はすでに貼り付けた値なので、何も変わりませんでした。</translation>
    </message>
    <message>
        <source>%1 reverted to the original.</source>
        <translation>「%1」をオリジナルに復元しました。</translation>
    </message>
    <message>
        <source>%1 already holds the original&apos;s values, so nothing changed.</source>
        <translation>「%1」はすでにオリジナルの値なので、何も変わりませんでした。</translation>
    </message>
    <message>
        <source>Adjust Stats changed %1 values.</source>
        <translation>「能力値の一括調整」で %1 個の値を変更しました。</translation>
    </message>
    <message>
        <source>The fields are now compared with %1: a changed field shows its value there.</source>
        <translation>各欄を「%1」と比較しています。変更された欄には「%1」での値が表示されます。</translation>
    </message>
    <message>
        <source>The block was pasted into the overview as one step.</source>
        <translation>ブロックを一覧に一度の操作として貼り付けました。</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its texts could not be loaded, because %2.</source>
        <translation>%1で表示できません。テキストを読み込めませんでした：%2。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>外す</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>書き込む値</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>applies</source>
        <translation>当てられます</translation>
    </message>
    <message>
        <source>made for another file</source>
        <translation>別のファイル用</translation>
    </message>
    <message>
        <source>conflicts</source>
        <translation>競合</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>当てられません</translation>
    </message>
    <message>
        <source>What Apply writes, all patches together:</source>
        <translation>「当てる」で書き込む内容（すべてのパッチを合わせて）：</translation>
    </message>
    <message>
        <source>All patches together change no stat.</source>
        <translation>すべてのパッチを合わせても能力値は変わりません。</translation>
    </message>
    <message>
        <source>As they stand, the patches cannot be applied.</source>
        <translation>今の状態ではパッチを当てられません。</translation>
    </message>
    <message>
        <source>The browser did not give the page the right to write into this file (it was dropped, or chosen without the browser&apos;s file picker), so Save Current downloads a copy named as the original, holding every team saved so far.</source>
        <translation>ブラウザーがこのファイルへの書き込みをページに許可していないため（ドロップしたか、ブラウザーのファイル選択を使わずに選んだファイルです）、「表示中のチームを保存」は元のファイルと同じ名前のコピーをダウンロードします。コピーにはこれまでに保存したすべてのチームが入っています。</translation>
    </message>
    <message>
        <source>This browser cannot draw the chart as a picture.</source>
        <translation>このブラウザーではグラフを画像として描画できません。</translation>
    </message>
    <message>
        <source>Working out what the patches change…</source>
        <translation>パッチによる変更を確認しています…</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>「%1」と比較</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>「%1」を復元</translation>
    </message>
    <message>
        <source>%1 was not restored: %2. The file is as it was.</source>
        <translation>「%1」は復元されませんでした：%2。ファイルは元のままです。</translation>
    </message>
    <message>
        <source>%1 came out of %2, and nothing is ever written into an archive, so Save Current downloads %1 as a ROM of its own, holding every team saved so far.</source>
        <translation>「%1」は「%2」から取り出したもので、アーカイブには何も書き込みません。そのため「表示中のチームを保存」は、これまでに保存したすべてのチームを含む「%1」を別の ROM としてダウンロードします。</translation>
    </message>
    <message>
        <source>Load %1 to recover its changes: they go in as soon as it is open.</source>
        <translation>変更を回復するには「%1」を読み込んでください。開いたらすぐに変更を戻します。</translation>
    </message>
    <message>
        <source>The changes to %1 are recovered and not saved yet.</source>
        <translation>「%1」の変更を回復しました。まだ保存していません。</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Stats randomized from the seed %1; Undo takes them back.</source>
        <translation>シード %1 で能力値をランダム化しました。「元に戻す」で取り消せます。</translation>
    </message>
    <message>
        <source>This link randomizes the stats from the seed %1, for a ROM of %2 bytes with CRC32 %3. Load that ROM to apply it.</source>
        <translation>このリンクはシード %1 で能力値をランダム化します（%2 バイト、CRC32 %3 の ROM 用）。適用するにはその ROM を読み込んでください。</translation>
    </message>
</context>
<context>
    <name>ui::TAdjustStatsDialog</name>
    <message>
        <source>&amp;Fighter: %1 %2</source>
        <translation>選手(&amp;F): %1 %2</translation>
    </message>
    <message>
        <source>&amp;Team: %1</source>
        <translation>チーム(&amp;T): %1</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Values that change: %1.</source>
        <translation>変わる値：%1 個。</translation>
    </message>
    <message>
        <source>Held at a column&apos;s limit: %1.</source>
        <translation>列の上限・下限で止まる値：%1 個。</translation>
    </message>
    <message>
        <source>Kept as stored, beyond the column&apos;s range: %1.</source>
        <translation>列の範囲外のため元の値のまま：%1 個。</translation>
    </message>
</context>
<context>
    <name>ui::TApplyPatchesDialog</name>
    <message>
        <source>&amp;Apply…</source>
        <translation>当てる(&amp;A)…</translation>
    </message>
    <message>
        <source>Patches for %1, which stays as it is:</source>
        <translation>「%1」に当てるパッチ（「%1」自体は変わりません）:</translation>
    </message>
    <message>
        <source>the result of %1</source>
        <translation>「%1」の結果</translation>
    </message>
    <message>
        <source>A patch was made for another file; it applies only with the checksum ignored.</source>
        <translation>別のファイル用に作られたパッチがあります。チェックサムを無視した場合にだけ当てられます。</translation>
    </message>
    <message>
        <source>It changes no stat.</source>
        <translation>能力値は変更しません。</translation>
    </message>
    <message>
        <source>Other bytes it changes: %1, at %2.</source>
        <translation>ほかに変更するバイト：%1 個（%2）。</translation>
    </message>
    <message>
        <source>It changes no other byte.</source>
        <translation>ほかのバイトは変更しません。</translation>
    </message>
    <message>
        <source>the result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>The patches conflict, so they cannot be applied together. Leave one of them out, or apply them in order if each was made for the result of the one before: in order, a later patch&apos;s bytes replace an earlier one&apos;s without a word.</source>
        <translation>パッチ同士が競合するため、一緒には当てられません。どれか一つを外すか、各パッチが前のパッチの結果用に作られている場合は順に当ててください。順に当てると、後のパッチのバイトが前のパッチのバイトを警告なしに置き換えます。</translation>
    </message>
    <message>
        <source>Its notes:</source>
        <translation>このパッチのメモ:</translation>
    </message>
</context>
<context>
    <name>ui::TBackupsFeature</name>
    <message>
        <source>Put the copy made %1 in the place of %2? The file as it is now is kept first as a copy of its own, and the window then reads the file anew.</source>
        <translation>%1 に作成したコピーで「%2」を置き換えますか？今のファイルは先にコピーとして保存され、その後ウィンドウがファイルを読み直します。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>No copies of %1 are kept in the backups folder.</source>
        <translation>バックアップのフォルダーに「%1」のコピーはありません。</translation>
    </message>
    <message>
        <source>%1 is restored; the file as it was is kept in %2.</source>
        <translation>「%1」を復元しました。元のファイルは %2 に保存されています。</translation>
    </message>
</context>
<context>
    <name>ui::TCommandLineRoms</name>
    <message>
        <source>The name %1 holds bytes that are not text in this system&apos;s encoding, so it cannot be opened without the risk of writing another file. Rename the file, then open it.</source>
        <translation>名前「%1」には、このシステムの文字コードでは文字にならないバイトが含まれているため、別のファイルに書き込むおそれがあり、開けません。ファイル名を変更してから開いてください。</translation>
    </message>
    <message>
        <source>The window edits one ROM at a time, so only %1 was opened. Not opened: %2.</source>
        <translation>ウィンドウで編集できる ROM は一度に 1 つだけなので、「%1」だけを開きました。開かなかったファイル：「%2」。</translation>
    </message>
</context>
<context>
    <name>ui::TCompareFeature</name>
    <message>
        <source>%1, the original chosen for %2, has changed or cannot be read since it was chosen, so %2 is compared with the file as it was opened. Choose the original again with Compare With Original.</source>
        <translation>「%2」の元の ROM として選んだ %1 は、選んだ後に変更されたか読めなくなったため、「%2」は開いたときのファイルと比較します。「元の ROM と比較」でもう一度選んでください。</translation>
    </message>
    <message>
        <source>Original ROM (unedited)</source>
        <translation>元の ROM (未編集)</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>NES ROM (*.nes)</translation>
    </message>
    <message>
        <source>Revert F&amp;ield</source>
        <translation>欄を復元(&amp;I)</translation>
    </message>
    <message>
        <source>Revert &amp;Fighter</source>
        <translation>選手を復元(&amp;F)</translation>
    </message>
    <message>
        <source>Revert Te&amp;am</source>
        <translation>チームを復元(&amp;M)</translation>
    </message>
</context>
<context>
    <name>ui::TEditFeature</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>元に戻す(&amp;U): %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>やり直し(&amp;R): %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1</source>
        <translation>何も貼り付けませんでした：%1</translation>
    </message>
</context>
<context>
    <name>ui::TFilesFeature</name>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>NES ROM (*.nes)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>一覧を消去(&amp;C)</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off the list of recent ROMs</source>
        <translation>「%1」はもう存在しません。最近使った ROM の一覧から外します</translation>
    </message>
</context>
<context>
    <name>ui::TOverviewModel</name>
    <message>
        <source>Total of %1</source>
        <translation>%1の合計</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>選手</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>The file&apos;s values add up to %1: some lie beyond their columns&apos; ranges, and the cells show them clamped</source>
        <translation>ファイルの値の合計は %1 です。列の範囲外の値があり、セルには範囲内に収めた値を表示しています</translation>
    </message>
</context>
<context>
    <name>ui::TPatchesFeature</name>
    <message>
        <source>Create Patch</source>
        <translation>パッチを作成</translation>
    </message>
    <message>
        <source>IPS patch (*.ips)</source>
        <translation>IPS パッチ (*.ips)</translation>
    </message>
    <message>
        <source>BPS patch (*.bps)</source>
        <translation>BPS パッチ (*.bps)</translation>
    </message>
    <message>
        <source>Patches to Apply</source>
        <translation>当てるパッチ</translation>
    </message>
    <message>
        <source>Patch (*.ips *.bps)</source>
        <translation>パッチ (*.ips *.bps)</translation>
    </message>
    <message>
        <source>Save Patched ROM</source>
        <translation>パッチを当てた ROM を保存</translation>
    </message>
    <message>
        <source>NES Rom (*.nes)</source>
        <translation>NES ROM (*.nes)</translation>
    </message>
    <message>
        <source>Patch written to %1 (%2 bytes).</source>
        <translation>パッチを「%1」に書き込みました（%2 バイト）。</translation>
    </message>
    <message>
        <source>%1 is identical to %2, so the patch changes nothing.</source>
        <translation>「%1」は「%2」と同じなので、このパッチは何も変更しません。</translation>
    </message>
    <message>
        <source>The patched ROM was written to %1, but it cannot be opened here: %2</source>
        <translation>パッチを当てた ROM を「%1」に書き込みましたが、ここでは開けません：%2</translation>
    </message>
    <message>
        <source>The patched ROM was written to %1, which is not opened here.</source>
        <translation>パッチを当てた ROM を「%1」に書き込みました。ここでは開いていません。</translation>
    </message>
    <message>
        <source>&amp;Notes for the patch&apos;s users, kept in the BPS patch (may be left empty):</source>
        <translation>パッチを使う人へのメモ（BPS パッチに保存されます。空でもかまいません）(&amp;N):</translation>
    </message>
    <message>
        <source>Patches in an archive (*.zip *.gz)</source>
        <translation>アーカイブ内のパッチ (*.zip *.gz)</translation>
    </message>
</context>
<context>
    <name>ui::TPlayFeature</name>
    <message>
        <source>The emulator could not be started (%1): %2</source>
        <translation>エミュレーターを起動できませんでした（%1）：%2</translation>
    </message>
    <message>
        <source>The copy to play cannot be written to %1: %2</source>
        <translation>遊ぶためのコピーを「%1」に書き込めません：%2</translation>
    </message>
    <message>
        <source>There is no folder for the copy to play: %1</source>
        <translation>遊ぶためのコピーを置くフォルダーがありません：%1</translation>
    </message>
    <message>
        <source>no home folder is set</source>
        <translation>ホームフォルダーが設定されていません</translation>
    </message>
    <message>
        <source>no new folder could be made</source>
        <translation>新しいフォルダーを作成できませんでした</translation>
    </message>
</context>
<context>
    <name>ui::TPreferencesDialog</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>none (no home folder is set)</source>
        <translation>なし（ホームフォルダーが設定されていません）</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>エミュレーター</translation>
    </message>
</context>
<context>
    <name>ui::TPreferencesFeature</name>
    <message>
        <source>There is no folder for backups: %1</source>
        <translation>バックアップ用のフォルダーがありません：%1</translation>
    </message>
    <message>
        <source>no home folder is set</source>
        <translation>ホームフォルダーが設定されていません</translation>
    </message>
    <message>
        <source>No program could show %1</source>
        <translation>%1 を表示できるプログラムがありません</translation>
    </message>
</context>
<context>
    <name>ui::TRandomizeDialog</name>
    <message>
        <source>&amp;Fighter: %1</source>
        <translation>選手(&amp;F): %1</translation>
    </message>
    <message>
        <source>&amp;Team: %1</source>
        <translation>チーム(&amp;T): %1</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>ランダム化</translation>
    </message>
    <message>
        <source>Lowest %1</source>
        <translation>%1 の最小値</translation>
    </message>
    <message>
        <source>Highest %1</source>
        <translation>%1 の最大値</translation>
    </message>
    <message>
        <source>%1, %2: %3 → %4</source>
        <translation>%1、%2：%3 → %4</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>Values that change: %1.</source>
        <translation>変わる値：%1 個。</translation>
    </message>
    <message>
        <source>Team totals: %1.</source>
        <translation>チームの合計：%1。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>The teams&apos; totals lie within %1 of each other.</source>
        <translation>チームの合計の差は %1 以内です。</translation>
    </message>
    <message>
        <source>The bounds let the teams come no closer than %1.</source>
        <translation>この範囲では、チームの差は %1 より小さくなりません。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>Save As Preset</source>
        <translation>プリセットとして保存</translation>
    </message>
    <message>
        <source>&amp;Name of the preset:</source>
        <translation>プリセットの名前(&amp;N):</translation>
    </message>
</context>
<context>
    <name>ui::TRestoreBackupDialog</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>no team: the same records</source>
        <translation>なし（同じ記録）</translation>
    </message>
    <message>
        <source>Co&amp;mpare With It</source>
        <translation>これと比較(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Restore It…</source>
        <translation>これを復元(&amp;R)…</translation>
    </message>
</context>
<context>
    <name>ui::TRomInfoDialog</name>
    <message>
        <source>%1: %2 bytes</source>
        <translation>「%1」：%2 バイト</translation>
    </message>
    <message>
        <source>The whole file</source>
        <translation>ファイル全体</translation>
    </message>
    <message>
        <source>Without the 16-byte iNES header, as lists of known dumps give them</source>
        <translation>16 バイトの iNES ヘッダーを除いたもの（既知のダンプの一覧が示す値）</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ui::TRosterChart</name>
    <message>
        <source>Chart</source>
        <translation>グラフ</translation>
    </message>
</context>
<context>
    <name>ui::TRosterOverview</name>
    <message>
        <source>All teams</source>
        <translation>すべてのチーム</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>グラフを書き出す</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Team totals (HP to Speed): %1</source>
        <translation>チームごとの合計（体力～速度）：%1</translation>
    </message>
</context>
<context>
    <name>ui::TTablesFeature</name>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV の表 (*.csv)</translation>
    </message>
    <message>
        <source>JSON table (*.json)</source>
        <translation>JSON の表 (*.json)</translation>
    </message>
    <message>
        <source>Table (*.csv *.json)</source>
        <translation>表 (*.csv *.json)</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>表に書き出す</translation>
    </message>
    <message numerus="yes">
        <source>%n records imported, %1 of them changed.</source>
        <translation>
            <numerusform>%n 件のレコードを読み込みました。変更：%1 件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Changes</source>
        <translation>変更の一覧を書き出す</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>テキスト (*.txt)</translation>
    </message>
    <message>
        <source>No stat differs from the original; nothing was written.</source>
        <translation>元の ROM と違う能力値はありません。何も書き出しませんでした。</translation>
    </message>
</context>
</TS>
