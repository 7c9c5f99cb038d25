// The page: the core's document in a session, the views that follow it,
// and each feature's commands. What a command does lies in its feature,
// and what it decides in the core.
import { AboutCommands } from "./about";
import { TBackups } from "./backups";
import { FollowBackups } from "./backups_view";
import { WireCommands } from "./commands";
import { CompareCommands } from "./compare";
import { loadCore } from "./core";
import { EditCommands } from "./edit";
import { ErrorText, ShowError } from "./errors";
import { FollowFile } from "./file_view";
import { FilesCommands } from "./files";
import { TForm } from "./form";
import { ChooseLanguage } from "./language_choice";
import { UseTables } from "./names";
import { TOverview } from "./overview";
import { PatchesCommands } from "./patches";
import { TRecovery } from "./recovery";
import { RomInfoCommands } from "./rom_info";
import { TSession } from "./session";
import { TSharedLink } from "./shared_link";
import { FollowStatus } from "./status_line";
import { TablesCommands } from "./tables";

async function Start(): Promise<void> {
    const core = await loadCore(document.baseURI);
    UseTables(core.tables());
    // The copies' store opens while the form can already be used; saves wait for it.
    const backups = TBackups.Open(core).catch((error: unknown) => new Error(ErrorText(error)));
    const session = new TSession(new core.Document(), backups);
    const page = { core, session, form: new TForm(core, session) };
    FollowFile(session);
    FollowStatus(session);
    FollowBackups(page);
    const overview = new TOverview(page);
    const sharedLink = new TSharedLink(page);
    WireCommands(page, [
        ...AboutCommands(), ...FilesCommands(page), ...EditCommands(page), ...PatchesCommands(page), ...TablesCommands(page),
        ...CompareCommands(page), ...sharedLink.Commands(), ...RomInfoCommands(page), ...overview.Commands(),
    ]);
    await ChooseLanguage(session);
    try {
        sharedLink.Take();
    } catch (error) {
        ShowError(error);
    }
    document.body.dataset.ready = "true";
    // Journals of closed tabs are asked about once the page is ready for
    // use; the page never waits for the browser's store, which another
    // tab may hold up.
    // A browser that keeps no store for the page keeps no journal either.
    TRecovery.Start(page).catch(() => null).then((recovery) => recovery?.OfferAtStart()).catch(ShowError);
    performance.mark("zembrit-ready");
    // The core's code is compiled on its first use: once for a blank file
    // while the user picks one, not when the first ROM is opened.
    setTimeout(() => core.judgeRom(new Uint8Array(core.judgedArea().end), "blank.nes"), 0);

    if ("serviceWorker" in navigator && location.protocol !== "file:") {
        navigator.serviceWorker.register("sw.js").catch(() => undefined);
    }
}

Start().catch(ShowError);
