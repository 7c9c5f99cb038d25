// Questions and messages in the page's one modal dialog.
import { ButtonText, Fill, Named, Translated, tr } from "./catalogue";
import { TeamList } from "./names";
import type { MessageTree } from "./catalogue";
import { PageTexts } from "./page_texts.js";

export interface Choice<T> {
    text: string;
    value: T;
    default?: boolean;
}

// Shows question with one button per choice; Escape gives cancelValue.
export function Ask<T>(question: string, choices: Choice<T>[], cancelValue: T): Promise<T> {
    const dialog = document.getElementById("question") as HTMLDialogElement;
    const text = document.getElementById("question-text") as HTMLParagraphElement;
    const buttons = document.getElementById("question-buttons") as HTMLDivElement;
    text.textContent = question;
    buttons.replaceChildren();
    return new Promise<T>((resolve) => {
        let answer = cancelValue;
        for (const choice of choices) {
            const button = document.createElement("button");
            button.type = "button";
            button.textContent = ButtonText(choice.text);
            button.addEventListener("click", () => {
                answer = choice.value;
                dialog.close();
            });
            buttons.append(button);
            if (choice.default) button.autofocus = true;
        }
        dialog.addEventListener("close", () => resolve(answer), { once: true });
        dialog.showModal();
    });
}

export function Tell(message: string): Promise<void> {
    return Ask(message, [{ text: tr("Web", PageTexts.ok), value: undefined, default: true }], undefined);
}

export function Confirm(question: string, yes: string): Promise<boolean> {
    return Ask(question, [
        { text: yes, value: true },
        { text: tr("Web", PageTexts.cancel), value: false, default: true },
    ], false);
}

// The window's question for a file that does not look like this game's ROM.
export function AskToOpenAnyway(name: string, doubts: MessageTree): Promise<boolean> {
    return Confirm(Fill(tr("Questions", "%1 does not look like a ROM of this game: %2. Open it anyway?"), [Named(name), Translated(doubts)]),
        tr("Questions", "Open Anyway"));
}

export type OutsideChangeAnswer = "overwrite" | "reload" | "cancel";

// The window's question when another program (or another of the page's
// tabs) changed the teams about to be saved, with the window's answers.
export function AskAboutOutsideChange(teams: number[], name: string): Promise<OutsideChangeAnswer> {
    const question = Fill(tr("Questions",
        "Another program has changed %1 in %2 since it was loaded or saved here. Overwrite the file's records with the ones shown here, or reload the file?"),
        [TeamList(teams), Named(name)]);
    return Ask<OutsideChangeAnswer>(question, [
        { text: tr("Questions", "Overwrite"), value: "overwrite" },
        { text: tr("Questions", "Reload"), value: "reload" },
        { text: tr("Web", PageTexts.cancel), value: "cancel", default: true },
    ], "cancel");
}

// A text typed into the page's one text dialog, titled title, its field
// labelled label and holding initial: several lines or one; null for Cancel.
export function AskText(title: string, label: string, initial: string, multiline = false): Promise<string | null> {
    const dialog = document.getElementById("text-dialog") as HTMLDialogElement;
    const area = document.getElementById("text-area") as HTMLTextAreaElement;
    const line = document.getElementById("text-line") as HTMLInputElement;
    const field = multiline ? area : line;
    for (const [id, shown] of [["text-area", multiline], ["text-area-label", multiline], ["text-line", !multiline], ["text-line-label", !multiline]] as const) {
        (document.getElementById(id) as HTMLElement).hidden = !shown;
    }
    (document.getElementById("text-title") as HTMLElement).textContent = title;
    (document.getElementById(multiline ? "text-area-label" : "text-line-label") as HTMLElement).textContent = ButtonText(label);
    (document.getElementById("text-ok") as HTMLElement).textContent = tr("Web", PageTexts.ok);
    (document.getElementById("text-cancel") as HTMLElement).textContent = tr("Web", PageTexts.cancel);
    field.value = initial;
    return new Promise((resolve) => {
        let answer: string | null = null;
        const ok = document.getElementById("text-ok") as HTMLButtonElement;
        const cancel = document.getElementById("text-cancel") as HTMLButtonElement;
        const accept = () => {
            answer = field.value;
            dialog.close();
        };
        const reject = () => dialog.close();
        const enter = (event: KeyboardEvent) => {
            if (event.key === "Enter") accept();
        };
        ok.addEventListener("click", accept);
        cancel.addEventListener("click", reject);
        line.addEventListener("keydown", enter);
        dialog.addEventListener("close", () => {
            ok.removeEventListener("click", accept);
            cancel.removeEventListener("click", reject);
            line.removeEventListener("keydown", enter);
            resolve(answer);
        }, { once: true });
        dialog.showModal();
        field.focus();
    });
}

// A dialog of the page's own that gives one answer each time it is shown:
// the value it is closed with, or cancelled's when it is closed otherwise
// (Escape, or the page closing it).
export class TModalAnswer<T> {
    private answer: ((value: T) => void) | null = null;

    constructor(private readonly dialog: HTMLDialogElement, cancelled: T) {
        dialog.addEventListener("close", () => this.Close(cancelled));
    }

    Show(): Promise<T> {
        return new Promise((resolve) => {
            this.answer = resolve;
            this.dialog.showModal();
        });
    }

    Close(value: T): void {
        const answer = this.answer;
        this.answer = null;
        if (this.dialog.open) this.dialog.close();
        answer?.(value);
    }
}
