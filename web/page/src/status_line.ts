// The status line follows the session: what the last command said, in
// place of whatever was said before (an error's text included); and the
// form says it is busy while a command runs.
import { ClearError } from "./errors";
import { Element } from "./elements";
import type { TSession } from "./session";

export function FollowStatus(session: TSession): void {
    session.Follow((news) => {
        if (news.changed.has("said")) {
            ClearError();
            Element("status").textContent = news.said.join("\n");
        }
        if (!news.changed.has("busy")) return;
        const zone = Element("drop-zone");
        if (news.state.busy) zone.setAttribute("aria-busy", "true");
        else zone.removeAttribute("aria-busy");
    });
}
