// ROM Information: the open file's CRC32, MD5, SHA-1 and SHA-256, whole and
// without its 16-byte iNES header, as the window's dialog gives them, from
// the same core, with Copy.
import { ButtonText, Fill, LanguageInUse, Named, tr } from "./catalogue";
import type { TCommand } from "./commands";
import { Caption } from "./commands";
import { unwrap } from "./core";
import { SetText } from "./elements";
import { ShowError } from "./errors";
import type { TPage } from "./page";
import { PageTexts } from "./page_texts.js";

const Context = "ui::TRomInfoDialog";

export function RomInfoCommands(page: TPage): TCommand[] {
    const dialog = document.getElementById("rom-info-dialog") as HTMLDialogElement;
    const field = document.getElementById("rom-info-text") as HTMLTextAreaElement;
    (document.getElementById("rom-info-copy") as HTMLButtonElement).addEventListener("click", () => {
        navigator.clipboard.writeText(field.value).catch(ShowError);
    });
    (document.getElementById("rom-info-close") as HTMLButtonElement).addEventListener("click", () => dialog.close());
    const show = async (): Promise<void> => {
        const { core, session } = page;
        // The file as it is now: the page's copy of it, as last read or saved.
        const file = await session.Read((document_) => unwrap(document_.fileBytes()));
        const hashes = core.romHashes(file);
        const name = session.state.target?.name ?? "";
        let text = Fill(tr(Context, "%1: %2 bytes"), [Named(name), new Intl.NumberFormat(LanguageInUse()).format(file.length)]) +
            "\n\n" + tr(Context, "The whole file") + "\n" + hashes.file.lines;
        if (hashes.data) {
            text += "\n" + tr(Context, "Without the 16-byte iNES header, as lists of known dumps give them") + "\n" + hashes.data.lines;
        }
        // The window's dialog's own texts, from its form.
        SetText("rom-info-title", tr("TRomInfoDialog", "ROM Information"));
        SetText("rom-info-label", ButtonText(tr("TRomInfoDialog", "Checksums and &digests:")));
        SetText("rom-info-copy", ButtonText(tr(Context, "&Copy")));
        SetText("rom-info-close", tr("Web", PageTexts.ok));
        field.value = text;
        dialog.showModal();
        // As high as its lines, wrapped or not: nothing to scroll to.
        field.style.height = "auto";
        field.style.height = `${field.scrollHeight + 2}px`;
    };
    return [{ id: "RomInfoButton", caption: Caption("TMainForm", "ROM I&nformation…"), beside: true, run: show }];
}
