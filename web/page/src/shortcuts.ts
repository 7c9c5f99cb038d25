// The page's keys, listed where a person can read them: the window's keys
// where the browser leaves them to the page.
import { ButtonText, tr } from "./catalogue";
import { PageTexts } from "./page_texts.js";

const Keys: ReadonlyArray<[string, string, string]> = [
    ["Ctrl+O", "TMainForm", "&Load Rom…"],
    ["Ctrl+S", "TMainForm", "&Save Current"],
    ["Ctrl+Z", "TMainForm", "&Undo"],
    ["Ctrl+Y, Ctrl+Shift+Z", "TMainForm", "&Redo"],
    ["Alt+Shift+C", "TMainForm", "&Copy Fighter"],
    ["Alt+Shift+V", "TMainForm", "&Paste Fighter"],
    ["\u2191 \u2193", "Web", "One up or down, within the column's limits"],
];

export function ShowShortcuts(title: HTMLElement, list: HTMLElement): void {
    title.textContent = tr("Web", PageTexts.keys);
    list.replaceChildren();
    for (const [keys, context, text] of Keys) {
        const key = document.createElement("dt");
        key.textContent = keys;
        const command = document.createElement("dd");
        command.textContent = ButtonText(tr(context, text));
        list.append(key, command);
    }
}
