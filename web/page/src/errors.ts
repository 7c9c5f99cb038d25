// The page's one edge for errors: every handler runs through Guarded, which
// shows whatever it throws in the reader's language, so none can forget to.
// What the page tells stands in one place: the newest message, an outcome
// (the session's Say) or an error, never an older one beside it.
import { Fill, Translated, tr } from "./catalogue";
import { CoreError } from "./core";
import { BrowserReason } from "./browser_errors";
import { PageTexts } from "./page_texts.js";

export function ErrorText(error: unknown): string {
    if (error instanceof CoreError) return Translated(error.tree);
    const reason = BrowserReason(error);
    if (reason !== null) return reason;
    if (error instanceof Error) return error.message;
    return String(error);
}

export function ShowError(error: unknown): void {
    // A failure of the browser's that no command put into words of its own.
    const reason = error instanceof CoreError ? null : BrowserReason(error);
    (document.getElementById("status") as HTMLElement).textContent = "";
    (document.getElementById("error") as HTMLElement).textContent =
        reason !== null ? Fill(tr("Web", PageTexts.browserFailed), [reason]) : ErrorText(error);
}

export function ClearError(): void {
    (document.getElementById("error") as HTMLElement).textContent = "";
}

export function Guarded<A>(handler: (argument: A) => unknown): (argument: A) => void {
    return (argument: A) => {
        try {
            const result = handler(argument);
            if (result instanceof Promise) result.catch(ShowError);
        } catch (error) {
            ShowError(error);
        }
    };
}
