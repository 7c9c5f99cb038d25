// What the page shows of the file it works on: the title (with "*" while a
// team is not saved), the file's name, and what a save does with it.
import { Fill, Named, tr } from "./catalogue";
import { Element, Isolated, SetText } from "./elements";
import { PageTexts } from "./page_texts.js";
import { HasFilePicker } from "./rom_file";
import type { SaveTarget } from "./save";
import { WritesInPlace } from "./save";
import type { TSession } from "./session";

function SaveNote(shown: SaveTarget): string {
    if (WritesInPlace(shown)) return tr("Web", PageTexts.inPlaceNote);
    if (shown.made) return tr("Web", PageTexts.madeNote);
    if (shown.archive) return Fill(tr("Web", PageTexts.archivedNote), [Named(shown.name), Named(shown.archive)]);
    return tr("Web", HasFilePicker() ? PageTexts.givenNote : PageTexts.downloadNote);
}

export function FollowFile(session: TSession): void {
    session.Follow((news) => {
        const { open, target, unsaved } = news.state;
        if (news.changed.has("language")) {
            Element("title").textContent = "Zembrit Editor";
            SetText("drop-hint", tr("Web", PageTexts.dropHint));
        }
        // An installed app's window puts its own name beside the title.
        const standalone = window.matchMedia?.("(display-mode: standalone)").matches ?? false;
        document.title = open && target
            ? `${unsaved.length > 0 ? "*" : ""}${Named(target.name)}${standalone ? "" : " \u2014 Zembrit Editor"}`
            : "Zembrit Editor";
        const romName = Element("rom-name");
        if (romName.textContent !== (target?.name ?? "")) romName.replaceChildren(...(target ? [Isolated(target.name)] : []));
        SetText("save-note", target ? SaveNote(target) : "");
    });
}
