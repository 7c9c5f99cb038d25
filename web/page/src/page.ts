// What every feature of the page is given: the core, the session that owns
// the document, and the form, whose team and focused fighter a command acts on.
import type { Core } from "./core";
import type { TForm } from "./form";
import type { TSession } from "./session";

export interface TPage {
    readonly core: Core;
    readonly session: TSession;
    readonly form: TForm;
}
