// Share as Link: the stat changes against the file as opened, in the page's
// own address after "#", so that no server sees them; and a link opened,
// whose changes wait for the ROM they were made for, are checked against it
// as a BPS patch's source is, and are applied and marked, not saved.
import { ButtonText, Fill, Named, tr } from "./catalogue";
import type { TCommand } from "./commands";
import { Caption } from "./commands";
import { unwrap } from "./core";
import { SetText } from "./elements";
import { Guarded, ShowError } from "./errors";
import type { TPage } from "./page";
import { PageTexts } from "./page_texts.js";
import { LastRandomization } from "./randomize";

const Prefix = "#zembrit";

export class TSharedLink {
    private readonly dialog = document.getElementById("share-dialog") as HTMLDialogElement;
    private readonly field = document.getElementById("share-link") as HTMLInputElement;
    // The text of a link opened, until its changes are applied.
    private pending: string | null = null;

    constructor(private readonly page: TPage) {
        (document.getElementById("share-copy") as HTMLButtonElement).addEventListener("click", () => {
            navigator.clipboard.writeText(this.field.value).catch(ShowError);
        });
        (document.getElementById("share-close") as HTMLButtonElement).addEventListener("click", () => this.dialog.close());
        window.addEventListener("hashchange", Guarded(() => this.Take()));
        // A ROM just read, as opened (not a patched result, whose original is
        // set with it), takes the waiting link's changes.
        page.session.Follow((news) => {
            if (this.pending && news.changed.has("original") && news.state.opened && !news.state.original) {
                this.Apply(news.state.opened, news.state.target?.name ?? "").catch(ShowError);
            }
        });
    }

    Commands(): TCommand[] {
        return [{ id: "ShareButton", caption: Caption("Web", PageTexts.share), beside: true, run: () => this.Show() }];
    }

    // The link of the ROM's changes against the original where there is
    // one, else against the file as opened.
    private Show(): void {
        const { core, session } = this.page;
        const base = session.state.original ?? session.state.opened;
        const edited = session.state.stats?.edited;
        if (!base || !edited) return;
        const randomized = LastRandomization();
        const text = unwrap(core.sharedLinkText(base, edited, randomized?.seed ?? "", randomized?.options ?? ""));
        if (text.endsWith(".")) {
            session.Say(tr("Web", PageTexts.nothingToShare));
            return;
        }
        SetText("share-title", tr("Web", PageTexts.share));
        SetText("share-note", tr("Web", PageTexts.shareNote));
        SetText("share-link-label", tr("Web", PageTexts.link));
        SetText("share-copy", ButtonText(tr("Web", PageTexts.copyLink)));
        SetText("share-close", tr("Web", PageTexts.ok));
        this.field.value = `${location.origin}${location.pathname}#${text}`;
        this.dialog.showModal();
        this.field.select();
    }

    // A link in the page's address: what it waits for, said on the status
    // line; a link that is not well formed is refused at once.
    Take(): void {
        const hash = location.hash;
        if (!hash.startsWith(Prefix)) return;
        this.pending = null;
        const text = hash.slice(1);
        const held = unwrap(this.page.core.readSharedLink(text));
        this.pending = text;
        this.page.session.Say(held.seed !== null
            ? Fill(tr("Web", PageTexts.linkWaitingSeed), [Named(held.seed), held.size, held.crc])
            : Fill(tr("Web", PageTexts.linkWaiting), [held.changes, held.size, held.crc]));
    }

    // The waiting link's changes on the ROM just opened, if it is the one
    // they were made for.
    private async Apply(opened: Uint8Array, romName: string): Promise<void> {
        const text = this.pending!;
        const { session } = this.page;
        const applied = await session.Step((document_) => unwrap(document_.applySharedLink(text, opened, tr("Web", PageTexts.linkName),
            romName, "Share as Link")));
        this.pending = null;
        history.replaceState(null, "", location.pathname + location.search);
        session.Say(Fill(tr("Web", PageTexts.linkApplied), [applied]));
    }
}
