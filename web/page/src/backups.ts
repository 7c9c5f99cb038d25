// The copies of ROMs kept before their first save in place, in the core's
// backup folder, which the page keeps in IndexedDB. Copies are made, named
// and pruned by the core (the same count rule as the desktop's); the page
// loads the folder before and stores it after, under a lock that other tabs
// of the page share, so that no tab's store drops another's copies.
import { ButtonText, Fill, tr } from "./catalogue";
import type { Bytes, Core } from "./core";
import { PageTexts } from "./page_texts.js";

export const BackupFolder = "/backups";
// The core's count unless the folder says otherwise.
const KeptCopies = 20;

interface LockingNavigator {
    locks?: { request<T>(name: string, task: () => Promise<T>): Promise<T> };
}

export class TBackups {
    constructor(private readonly core: Core) {
        core.FS.mkdir(BackupFolder);
        core.FS.mount(core.IDBFS, {}, BackupFolder);
    }

    // task runs between loading the folder and storing it again.
    async Update<T>(task: () => T): Promise<T> {
        const run = async () => {
            await this.Sync(true);
            const result = task();
            await this.Sync(false);
            return result;
        };
        const locks = (navigator as LockingNavigator).locks;
        return locks ? locks.request("zembrit-backups", run) : run();
    }

    async Load(): Promise<void> {
        await this.Sync(true);
    }

    Names(): string[] {
        // Newest first: the names hold the time, then the number within a second.
        return this.core.FS.readdir(BackupFolder)
            .filter((n) => n !== "copies-kept.txt" && !n.startsWith("."))
            .sort()
            .reverse();
    }

    Show(list: HTMLUListElement, note: HTMLElement, download: (bytes: Bytes, name: string) => void): void {
        note.textContent = Fill(tr("Web", PageTexts.backupsNote), [KeptCopies]);
        list.replaceChildren();
        const names = this.Names();
        if (names.length === 0) {
            const item = document.createElement("li");
            item.textContent = tr("Web", PageTexts.noBackups);
            list.append(item);
            return;
        }
        for (const name of names) {
            const item = document.createElement("li");
            item.append(name);
            const button = document.createElement("button");
            button.type = "button";
            button.textContent = ButtonText(tr("Web", PageTexts.download));
            button.setAttribute("aria-label", Fill(tr("Web", PageTexts.downloadBackup), [name]));
            button.addEventListener("click", () => download(this.core.FS.readFile(`${BackupFolder}/${name}`), name));
            item.append(button);
            list.append(item);
        }
    }

    private Sync(populate: boolean): Promise<void> {
        return new Promise((resolve, reject) => {
            this.core.FS.syncfs(populate, (error) => (error ? reject(error instanceof Error ? error : new Error(String(error))) : resolve()));
        });
    }
}
