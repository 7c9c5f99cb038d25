// The page's own texts, beside those it shares with the window. The
// translation tools read the QT_TRANSLATE_NOOP marks here as in the C++
// sources, so every text has one entry in translations/*.ts; they read only
// plain old JavaScript, hence the CommonJS form.
var QT_TRANSLATE_NOOP = function (context, source) { return source; };

exports.PageTexts = {
    outOfMemory: QT_TRANSLATE_NOOP("Web", "Out of memory"),
    tooLarge: QT_TRANSLATE_NOOP("Web", "%1 is larger than %2 bytes, so it is no ROM of this game"),
    dropHint: QT_TRANSLATE_NOOP("Web", "Or drop a ROM file on this page."),
    downloadNote: QT_TRANSLATE_NOOP("Web", "This browser cannot write into the file you opened, so Save Current downloads a copy named as the original, holding every team saved so far."),
    inPlaceNote: QT_TRANSLATE_NOOP("Web", "Save Current writes into the file you opened."),
    saved: QT_TRANSLATE_NOOP("Web", "%1 saved into %2."),
    savedDownload: QT_TRANSLATE_NOOP("Web", "%1 saved; the browser downloads %2."),
    language: QT_TRANSLATE_NOOP("Web", "Language"),
    backups: QT_TRANSLATE_NOOP("Web", "Backups kept in this browser"),
    backupsNote: QT_TRANSLATE_NOOP("Web", "Before the first save into a file after it is opened, a copy of the file as it was is kept here; the newest %1 of each ROM stay."),
    noBackups: QT_TRANSLATE_NOOP("Web", "No backups yet."),
    download: QT_TRANSLATE_NOOP("Web", "Download"),
    downloadBackup: QT_TRANSLATE_NOOP("Web", "Download %1"),
    ok: QT_TRANSLATE_NOOP("Web", "OK"),
    cancel: QT_TRANSLATE_NOOP("Web", "Cancel"),
    dropChanges: QT_TRANSLATE_NOOP("Web", "Open the other ROM and drop the changes to %1?"),
    dropChangesButton: QT_TRANSLATE_NOOP("Web", "Drop Changes"),
    share: QT_TRANSLATE_NOOP("Web", "Share as Link"),
    copyLink: QT_TRANSLATE_NOOP("Web", "Copy Link"),
    link: QT_TRANSLATE_NOOP("Web", "Link"),
    linkName: QT_TRANSLATE_NOOP("Web", "the shared link"),
    shareNote: QT_TRANSLATE_NOOP("Web", "Whoever opens this link and loads the same ROM gets these stat changes, marked and not yet saved. The link holds the changes and the ROM's size and CRC32, never a byte of the ROM, and the part after # never reaches a server."),
    nothingToShare: QT_TRANSLATE_NOOP("Web", "No stat differs from the file as opened, so there is nothing to share."),
    linkWaiting: QT_TRANSLATE_NOOP("Web", "Stat changes in this link: %1, for a ROM of %2 bytes with CRC32 %3. Load that ROM to apply them."),
    linkApplied: QT_TRANSLATE_NOOP("Web", "Stat changes applied from the link: %1. They are marked, and nothing is saved until you save."),
    keys: QT_TRANSLATE_NOOP("Web", "Keys"),
    stepKey: QT_TRANSLATE_NOOP("Web", "One up or down, within the column's limits"),
    patchDownloaded: QT_TRANSLATE_NOOP("Web", "The browser downloads %1 (%2 bytes)."),
    tableDownloaded: QT_TRANSLATE_NOOP("Web", "The browser downloads %1."),
    patchedDownloaded: QT_TRANSLATE_NOOP("Web", "The browser downloads %1, the patched ROM, and it is open here compared with the ROM it was made from."),
    patchedNotOpened: QT_TRANSLATE_NOOP("Web", "The browser downloads %1, the patched ROM, but it cannot be opened here: %2"),
    about: QT_TRANSLATE_NOOP("Web", "%1 %2\n\nEdits the fighters' stats in the ROM of a NES fighting game.\n\nMIT License. Copyright (c) 2026 The Zembrit Editor developers.\n\nRuns in this browser as WebAssembly: the ROM never leaves this computer.\n\nThe portraits are the project's own pixel art, drawn by its make_portraits tool; none is taken from the game.\n\nLanguage: %3"),
};
