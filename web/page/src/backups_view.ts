// The copies kept in this browser, listed with a button to download each;
// the list follows the session, which tells when a save kept one.
import { Fill, Named, tr } from "./catalogue";
import { TBackups } from "./backups";
import { Element, SetText } from "./elements";
import { ErrorText, ShowError } from "./errors";
import { PageTexts } from "./page_texts.js";
import { Download } from "./save";
import { Restorable, RestoreBackup } from "./backup_restore";
import { CompareWith } from "./compare";
import type { TPage } from "./page";

export function FollowBackups(page: TPage): void {
    const { session } = page;
    // The store opens while the form can already be used; until then, and
    // where it cannot open, the list shows nothing or why.
    let backups: TBackups | Error | null = null;
    const DownloadBackup = (name: string) => {
        if (!(backups instanceof TBackups)) return;
        backups.Copy(name).then((copy) => Download(copy, name), (error: unknown) =>
            ShowError(new Error(Fill(tr("Web", PageTexts.backupNotRead), [Named(name), ErrorText(error)]))));
    };
    const CompareWithBackup = (name: string) => {
        if (!(backups instanceof TBackups)) return;
        const store = backups;
        session.Command(async () => {
            let copy: Blob;
            try {
                copy = await store.Copy(name);
            } catch (error) {
                throw new Error(Fill(tr("Web", PageTexts.backupNotRead), [Named(name), ErrorText(error)]));
            }
            await CompareWith(page, copy, name);
        }).catch(ShowError);
    };
    const Show = () => {
        SetText("backups-title", tr("Web", PageTexts.backups));
        const list = Element<HTMLUListElement>("backups-list");
        const note = Element("backups-note");
        if (backups instanceof TBackups) {
            const store = backups;
            backups.Show(list, note, DownloadBackup, session.state.open ? CompareWithBackup : null, {
                can: (record) => Restorable(page, record),
                run: (record) => { session.Command(() => RestoreBackup(page, store, record)).catch(ShowError); },
            });
        } else {
            list.replaceChildren();
            note.textContent = backups ? Fill(tr("Web", PageTexts.noBackupStore), [backups.message]) : "";
        }
    };
    session.Follow((news) => {
        if (news.changed.has("backups") || news.changed.has("language") || news.changed.has("file")) Show();
    });
    session.backups.then((opened) => {
        backups = opened;
        session.Changed("backups");
    }, ShowError);
}
