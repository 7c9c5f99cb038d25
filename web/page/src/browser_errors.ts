// What a browser's own failure means, in the page's words and the reader's
// language: a DOMException by its name, a request that never reached the
// server. The browser's texts are English whatever the page's language and
// say nothing of what was not done, so none is shown; the caller's sentence
// says what was not done, this says why.
import { Fill, tr } from "./catalogue";
import { PageTexts } from "./page_texts.js";

const ByName: Record<string, string> = {
    NotFoundError: PageTexts.reasonNotFound,
    NotReadableError: PageTexts.reasonNotReadable,
    NotAllowedError: PageTexts.reasonNotAllowed,
    SecurityError: PageTexts.reasonNotAllowed,
    NoModificationAllowedError: PageTexts.reasonReadOnly,
    InvalidModificationError: PageTexts.reasonReadOnly,
    InvalidStateError: PageTexts.reasonChanged,
    QuotaExceededError: PageTexts.reasonQuota,
    AbortError: PageTexts.reasonAborted,
    NetworkError: PageTexts.reasonOffline,
};

// A failed fetch is a TypeError, worded by each engine its own way.
function IsNetworkFailure(error: unknown): boolean {
    return error instanceof TypeError && /fetch|network|load failed/i.test(error.message);
}

// Why, as a phrase to put into a sentence; null for an error that is not
// the browser's.
export function BrowserReason(error: unknown): string | null {
    if (IsNetworkFailure(error)) return tr("Web", PageTexts.reasonOffline);
    if (typeof DOMException !== "undefined" && error instanceof DOMException) {
        const reason = ByName[error.name];
        return reason ? tr("Web", reason) : Fill(tr("Web", PageTexts.reasonOther), [error.name]);
    }
    return null;
}
