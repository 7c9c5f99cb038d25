// The page's one edge for errors: every handler runs through Guarded, which
// shows whatever it throws in the reader's language, so none can forget to.
import { Translated } from "./catalogue";
import { CoreError } from "./core";

export function ErrorText(error: unknown): string {
    if (error instanceof CoreError) return Translated(error.tree);
    if (error instanceof Error) return error.message;
    return String(error);
}

export function ShowError(error: unknown): void {
    const shown = document.getElementById("error") as HTMLElement;
    shown.textContent = ErrorText(error);
}

export function ClearError(): void {
    (document.getElementById("error") as HTMLElement).textContent = "";
}

export function Guarded<E extends Event>(handler: (event: E) => unknown): (event: E) => void {
    return (event: E) => {
        try {
            const result = handler(event);
            if (result instanceof Promise) result.catch(ShowError);
        } catch (error) {
            ShowError(error);
        }
    };
}
