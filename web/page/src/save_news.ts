// News of saves between the page's tabs and windows: a tab that saved into
// a file tells the others, and a tab that has the same file open says so,
// since what it shows of that team is no longer what the file holds. Its
// next save reads the file again and asks before it overwrites the change.
import type { SaveTarget } from "./save";

interface SaveNews {
    name: string;
    teams: number[];
    handle: FileSystemFileHandle | null;
}

export class TSaveNews {
    private readonly channel = typeof BroadcastChannel === "function" ? new BroadcastChannel("zembrit-editor-saves") : null;

    // heard gets the teams another tab saved into the file target holds.
    constructor(target: () => SaveTarget | null, heard: (teams: number[]) => void) {
        this.channel?.addEventListener("message", (event: MessageEvent<SaveNews>) => {
            const news = event.data;
            const mine = target();
            if (!mine?.handle || !news?.handle || !Array.isArray(news.teams)) return;
            mine.handle.isSameEntry(news.handle).then((same) => {
                if (same) heard(news.teams);
            }, () => undefined);
        });
    }

    Tell(target: SaveTarget, teams: number[]): void {
        if (!this.channel || !target.handle) return;
        try {
            this.channel.postMessage({ name: target.name, teams, handle: target.handle } satisfies SaveNews);
        } catch {
            // A browser that cannot pass a file's handle to another tab cannot
            // tell which file it is: the other tab's next save still checks.
        }
    }
}
