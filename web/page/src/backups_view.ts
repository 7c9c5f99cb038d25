// The copies kept in this browser, listed with a button to download each;
// the list follows the session, which tells when a save kept one.
import { Fill, Named, tr } from "./catalogue";
import { TBackups } from "./backups";
import { Element, SetText } from "./elements";
import { ErrorText, ShowError } from "./errors";
import { PageTexts } from "./page_texts.js";
import { Download } from "./save";
import type { TSession } from "./session";

export function FollowBackups(session: TSession): void {
    // The store opens while the form can already be used; until then, and
    // where it cannot open, the list shows nothing or why.
    let backups: TBackups | Error | null = null;
    const DownloadBackup = (name: string) => {
        if (!(backups instanceof TBackups)) return;
        backups.Copy(name).then((copy) => Download(copy, name), (error: unknown) =>
            ShowError(new Error(Fill(tr("Web", PageTexts.backupNotRead), [Named(name), ErrorText(error)]))));
    };
    const Show = () => {
        SetText("backups-title", tr("Web", PageTexts.backups));
        const list = Element<HTMLUListElement>("backups-list");
        const note = Element("backups-note");
        if (backups instanceof TBackups) {
            backups.Show(list, note, DownloadBackup);
        } else {
            list.replaceChildren();
            note.textContent = backups ? Fill(tr("Web", PageTexts.noBackupStore), [backups.message]) : "";
        }
    };
    session.Follow((news) => {
        if (news.changed.has("backups") || news.changed.has("language")) Show();
    });
    session.backups.then((opened) => {
        backups = opened;
        session.Changed("backups");
    }, ShowError);
}
