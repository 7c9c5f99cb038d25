// About Zembrit Editor: the program, its version and the language shown.
import { Fill, LanguageInUse, Languages, tr } from "./catalogue";
import type { TCommand } from "./commands";
import { Caption } from "./commands";
import { Tell } from "./dialogs";
import { PageTexts } from "./page_texts.js";

const Version = "0.1.0";

export function AboutCommands(): TCommand[] {
    return [{
        id: "about-button", caption: Caption("TMainForm", "&About Zembrit Editor"), enabled: () => true, beside: true,
        run: () => Tell(Fill(tr("Web", PageTexts.about),
            ["Zembrit Editor", Version, Languages.find((l) => l.code === LanguageInUse())?.name ?? "English"])),
    }];
}
