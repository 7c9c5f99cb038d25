// Share as Link: the stat changes against the file as opened, in the page's
// own address after "#", so that no server sees them; and a link opened,
// whose changes wait for the ROM they were made for, are checked against it
// as a BPS patch's source is, and are applied and marked, not saved.
import { ButtonText, Fill, tr } from "./catalogue";
import type { Core, CoreDocument } from "./core";
import { unwrap } from "./core";
import { StepOf } from "./edit_commands";
import { SetText } from "./elements";
import { ShowError } from "./errors";
import { PageTexts } from "./page_texts.js";

const Prefix = "#zembrit";

export class TSharedLink {
    private readonly dialog = document.getElementById("share-dialog") as HTMLDialogElement;
    private readonly field = document.getElementById("share-link") as HTMLInputElement;
    // The text of a link opened, until its changes are applied.
    private pending: string | null = null;

    constructor(private readonly core: Core) {
        (document.getElementById("share-copy") as HTMLButtonElement).addEventListener("click", () => {
            navigator.clipboard.writeText(this.field.value).catch(ShowError);
        });
        (document.getElementById("share-close") as HTMLButtonElement).addEventListener("click", () => this.dialog.close());
    }

    // The link of the ROM's changes; false when there are none to share.
    Show(document_: CoreDocument, opened: Uint8Array): boolean {
        const text = unwrap(this.core.sharedLinkText(opened, unwrap(document_.stats()).edited));
        if (text.endsWith(".")) return false;
        SetText("share-title", tr("Web", PageTexts.share));
        SetText("share-note", tr("Web", PageTexts.shareNote));
        SetText("share-link-label", tr("Web", PageTexts.link));
        SetText("share-copy", ButtonText(tr("Web", PageTexts.copyLink)));
        SetText("share-close", tr("Web", PageTexts.ok));
        this.field.value = `${location.origin}${location.pathname}#${text}`;
        this.dialog.showModal();
        this.field.select();
        return true;
    }

    // A link in the page's address: what it waits for, said on the status
    // line; a link that is not well formed is refused at once.
    Take(): string | null {
        const hash = location.hash;
        if (!hash.startsWith(Prefix)) return null;
        this.pending = null;
        const text = hash.slice(1);
        const held = unwrap(this.core.readSharedLink(text));
        this.pending = text;
        return Fill(tr("Web", PageTexts.linkWaiting), [held.changes, held.size, held.crc]);
    }

    // The waiting link's changes on the ROM just opened, if it is the one
    // they were made for: the status line's text, or null with none waiting.
    Apply(document_: CoreDocument, opened: Uint8Array, romName: string): string | null {
        if (!this.pending) return null;
        const applied = unwrap(document_.applySharedLink(this.pending, opened, tr("Web", PageTexts.linkName), romName,
            StepOf("Web", PageTexts.share)));
        this.pending = null;
        history.replaceState(null, "", location.pathname + location.search);
        return Fill(tr("Web", PageTexts.linkApplied), [applied]);
    }
}
