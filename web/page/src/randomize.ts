// The window's Randomize Stats dialog: the seed (shown, editable, with New
// Seed and Copy), the mode, the scope, the stats and their bounds, and the
// options as their one line of text; the core's preview lists each change
// and the teams' totals, or says why the options cannot be taken. Apply is
// one step named with the seed.
import { ButtonText, Fill, tr } from "./catalogue";
import type { Core, TRandomOptions } from "./core";
import { CoreError, unwrap } from "./core";
import { AskText, TModalAnswer } from "./dialogs";
import { SetText } from "./elements";
import { ErrorText, Guarded, ShowError } from "./errors";
import { FighterName, StatName, StatsPerFighter, TeamName, Tables } from "./names";
import { PageTexts } from "./page_texts.js";
import type { TSession } from "./session";

const Form = "TRandomizeDialog";
const Dialog = "ui::TRandomizeDialog";
// Where the dialog's options and named presets are remembered, as the
// window keeps them in its settings.
const OptionsKey = "zembrit-randomize-options";
const PresetsKey = "zembrit-randomize-presets";

// The presets by name, each the options' one line; storage that holds
// anything else holds none.
function Presets(): Record<string, string> {
    try {
        const stored: unknown = JSON.parse(localStorage.getItem(PresetsKey) ?? "{}");
        if (typeof stored !== "object" || stored === null || Array.isArray(stored)) return {};
        return Object.fromEntries(Object.entries(stored).filter(([name, line]) => name.trim() !== "" && typeof line === "string"));
    } catch {
        return {};
    }
}

function KeepPresets(presets: Record<string, string>): void {
    try {
        localStorage.setItem(PresetsKey, JSON.stringify(presets));
    } catch {
        // a browser that keeps nothing forgets them
    }
}

function Remembered(): string {
    try {
        return localStorage.getItem(OptionsKey) ?? "";
    } catch {
        return "";
    }
}

// The last randomization applied here: Share as Link sends its seed and
// options instead of the changes where the core finds they made the roster
// from the file and that is shorter.
let lastRandomization: { seed: string; options: string } | null = null;

export function LastRandomization(): { seed: string; options: string } | null {
    return lastRandomization;
}

export class TRandomizeStats {
    private readonly dialog = document.getElementById("randomize-dialog") as HTMLDialogElement;
    private readonly seed = document.getElementById("randomize-seed") as HTMLInputElement;
    private readonly mode = document.getElementById("randomize-mode") as HTMLSelectElement;
    private readonly tolerance = document.getElementById("randomize-tolerance") as HTMLInputElement;
    private readonly line = document.getElementById("randomize-options") as HTMLInputElement;
    private readonly preview = document.getElementById("randomize-preview") as HTMLElement;
    private readonly ok = document.getElementById("randomize-ok") as HTMLButtonElement;
    private readonly preset = document.getElementById("randomize-preset") as HTMLSelectElement;
    private readonly chosen: HTMLInputElement[] = [];
    private readonly lowest: HTMLInputElement[] = [];
    private readonly highest: HTMLInputElement[] = [];
    private team = 0;
    private member = 0;
    private readonly modal = new TModalAnswer<string | null>(this.dialog, null);

    constructor(private readonly core: Core, private readonly session: TSession) {
        const grid = document.getElementById("randomize-stats") as HTMLElement;
        for (let stat = 0; stat < StatsPerFighter; ++stat) {
            const label = document.createElement("label");
            label.className = "option";
            const box = document.createElement("input");
            box.type = "checkbox";
            label.append(box, " ", document.createElement("span"));
            const lowest = document.createElement("input");
            const highest = document.createElement("input");
            for (const bound of [lowest, highest]) {
                bound.type = "number";
                bound.step = "1";
            }
            grid.append(label, lowest, highest);
            this.chosen.push(box);
            this.lowest.push(lowest);
            this.highest.push(highest);
        }
        for (const control of [this.seed, this.mode, this.tolerance, ...this.chosen, ...this.lowest, ...this.highest,
            ...document.querySelectorAll<HTMLInputElement>('input[name="randomize-scope"]')]) {
            control.addEventListener("input", Guarded(() => this.OptionsChanged()));
            control.addEventListener("change", Guarded(() => this.OptionsChanged()));
        }
        this.line.addEventListener("input", Guarded(() => this.LineEdited()));
        this.preset.addEventListener("change", Guarded(async () => {
            if (this.preset.value === "") return;
            this.line.value = Presets()[this.preset.value] ?? "";
            await this.LineEdited();
        }));
        (document.getElementById("randomize-save-preset") as HTMLButtonElement).addEventListener("click", Guarded(async () => {
            // The line as it stands when asked, whatever is typed meanwhile.
            const line = this.line.value;
            const name = (await AskText(tr(Dialog, "Save As Preset"), tr(Dialog, "&Name of the preset:"), this.preset.value))?.trim();
            if (!name) return;
            KeepPresets({ ...Presets(), [name]: line });
            this.ListPresets(name);
        }));
        (document.getElementById("randomize-delete-preset") as HTMLButtonElement).addEventListener("click", Guarded(() => {
            if (this.preset.value === "") return;
            const presets = Presets();
            delete presets[this.preset.value];
            KeepPresets(presets);
            this.ListPresets("");
        }));
        (document.getElementById("randomize-new-seed") as HTMLButtonElement).addEventListener("click", Guarded(() => {
            this.seed.value = this.core.drawnSeed();
            return this.OptionsChanged();
        }));
        (document.getElementById("randomize-copy-seed") as HTMLButtonElement).addEventListener("click", Guarded(async () => {
            await navigator.clipboard.writeText(this.seed.value);
        }));
        this.ok.addEventListener("click", Guarded(async () => {
            const seed = this.seed.value;
            const line = this.Line();
            await session.Step((document_) => unwrap(document_.randomize(seed, line, this.team, this.member, true)));
            lastRandomization = { seed, options: line };
            try {
                localStorage.setItem(OptionsKey, line);
            } catch {
                // a browser that keeps nothing forgets the options
            }
            this.modal.Close(seed);
        }));
        (document.getElementById("randomize-cancel") as HTMLButtonElement).addEventListener("click", () => this.modal.Close(null));
    }

    // The seed the roster was randomized from, or null when the user cancelled.
    Run(team: number, member: number): Promise<string | null> {
        this.team = team;
        this.member = member;
        this.Name();
        this.seed.value = this.core.drawnSeed();
        let options: TRandomOptions;
        try {
            options = unwrap(this.core.readRandomOptions(Remembered()));
        } catch {
            options = unwrap(this.core.readRandomOptions(""));  // settings may hold anything
        }
        this.Show(options);
        this.ListPresets("");
        this.OptionsChanged().catch(ShowError);
        return this.modal.Show();
    }

    private Name(): void {
        SetText("randomize-title", tr(Form, "Randomize Stats"));
        SetText("randomize-seed-label", ButtonText(tr(Form, "S&eed:")));
        SetText("randomize-new-seed", ButtonText(tr(Form, "&New Seed")));
        SetText("randomize-copy-seed", ButtonText(tr(Form, "Cop&y")));
        SetText("randomize-mode-label", ButtonText(tr(Form, "&Mode:")));
        const modes = [tr(Form, "Any value within the bounds"), tr(Form, "Shuffle each stat among the fighters"),
            tr(Form, "Keep each fighter's total"), tr(Form, "Balance the teams")];
        modes.forEach((text, i) => { this.mode.options[i].textContent = text; });
        SetText("randomize-scope-label", tr(Form, "Of:"));
        SetText("randomize-fighter-text", ButtonText(Fill(tr(Dialog, "&Fighter: %1"), [FighterName(this.team * 4 + this.member)])));
        SetText("randomize-team-text", ButtonText(Fill(tr(Dialog, "&Team: %1"), [TeamName(this.team)])));
        SetText("randomize-all-text", ButtonText(tr(Form, "A&ll teams")));
        SetText("randomize-stats-label", tr(Form, "Stats and bounds:"));
        SetText("randomize-tolerance-label", ButtonText(tr(Form, "Teams &within:")));
        SetText("randomize-options-label", ButtonText(tr(Form, "&Options as text:")));
        SetText("randomize-preset-label", ButtonText(tr(Form, "&Preset:")));
        SetText("randomize-save-preset", ButtonText(tr(Form, "Save &As Preset…")));
        SetText("randomize-delete-preset", ButtonText(tr(Form, "&Delete")));
        SetText("randomize-ok", tr(Dialog, "Randomize"));
        SetText("randomize-cancel", tr("Web", PageTexts.cancel));
        for (let stat = 0; stat < StatsPerFighter; ++stat) {
            const name = this.chosen[stat].parentElement?.querySelector("span");
            if (name) name.textContent = StatName(stat);
            this.lowest[stat].setAttribute("aria-label", Fill(tr(Dialog, "Lowest %1"), [StatName(stat)]));
            this.highest[stat].setAttribute("aria-label", Fill(tr(Dialog, "Highest %1"), [StatName(stat)]));
            const column = Tables().columns[stat];
            for (const bound of [this.lowest[stat], this.highest[stat]]) {
                bound.min = String(column.minimum);
                bound.max = String(column.maximum);
            }
        }
    }

    private ListPresets(chosen: string): void {
        const names = Object.keys(Presets()).sort();
        this.preset.replaceChildren(new Option(tr(Dialog, "(none)"), ""), ...names.map((name) => new Option(name, name)));
        this.preset.value = names.includes(chosen) ? chosen : "";
        (document.getElementById("randomize-delete-preset") as HTMLButtonElement).disabled = this.preset.value === "";
    }

    private Options(): TRandomOptions {
        const scope = (document.querySelector<HTMLInputElement>('input[name="randomize-scope"]:checked')?.value ?? "all") as TRandomOptions["scope"];
        return {
            mode: this.mode.value as TRandomOptions["mode"],
            scope,
            stats: this.chosen.map((box) => box.checked),
            bounds: this.lowest.map((lowest, stat) => [Number(lowest.value), Number(this.highest[stat].value)] as [number, number]),
            tolerance: Number(this.tolerance.value),
            team: this.team,
            member: this.member,
        };
    }

    private Show(options: TRandomOptions): void {
        this.mode.value = options.mode;
        for (const radio of document.querySelectorAll<HTMLInputElement>('input[name="randomize-scope"]')) radio.checked = radio.value === options.scope;
        options.stats.forEach((chosen, stat) => {
            this.chosen[stat].checked = chosen;
            this.lowest[stat].value = String(options.bounds[stat][0]);
            this.highest[stat].value = String(options.bounds[stat][1]);
        });
        this.tolerance.value = String(options.tolerance);
    }

    // The options' line as the controls hold them; a value typed out of its
    // column's range is the core's to refuse, in its words.
    private Line(): string {
        return unwrap(this.core.randomOptionsLine(this.Options()));
    }

    private async OptionsChanged(): Promise<void> {
        const options = this.Options();
        this.tolerance.disabled = options.mode !== "balance";
        this.chosen.forEach((box, stat) => {
            this.lowest[stat].disabled = this.highest[stat].disabled = !box.checked || options.mode === "shuffle";
        });
        this.line.value = this.Line();
        await this.ShowPreview();
    }

    private async LineEdited(): Promise<void> {
        try {
            this.Show(unwrap(this.core.readRandomOptions(this.line.value)));
        } catch (error) {
            this.Refused(error);
            return;
        }
        await this.ShowPreview();
    }

    private Refused(error: unknown): void {
        if (!(error instanceof CoreError && error.kind === "RandomizeError")) throw error;
        this.preview.textContent = ErrorText(error);
        this.ok.disabled = true;
    }

    private async ShowPreview(): Promise<void> {
        const seed = this.seed.value;
        const line = this.line.value;
        const options = this.Options();
        let result;
        let before: Uint8Array;
        try {
            [result, before] = await this.session.Read((document_) =>
                [unwrap(document_.randomize(seed, line, this.team, this.member, false)), unwrap(document_.stats()).edited] as const);
        } catch (error) {
            this.Refused(error);
            return;
        }
        const lines: string[] = [];
        for (let cell = 0; cell < before.length; ++cell) {
            if (before[cell] === result.stats[cell]) continue;
            lines.push(Fill(tr(Dialog, "%1, %2: %3 → %4"), [FighterName(Math.floor(cell / StatsPerFighter)),
                StatName(cell % StatsPerFighter), before[cell], result.stats[cell]]));
        }
        const totals = result.totalsBefore.map((total, team) =>
            Fill(tr(Dialog, "%1 %2 → %3"), [TeamName(team), total, result.totalsAfter[team]]));
        const head = [Fill(tr(Dialog, "Values that change: %1."), [lines.length]),
            Fill(tr(Dialog, "Team totals: %1."), [totals.join(tr(Dialog, ", "))])];
        if (result.teamGap !== null) {
            head.push(Fill(result.teamGap <= options.tolerance ? tr(Dialog, "The teams' totals lie within %1 of each other.")
                : tr(Dialog, "The bounds let the teams come no closer than %1."), [result.teamGap]));
        }
        this.preview.textContent = [...head, "", ...lines].join("\n");
        this.ok.disabled = lines.length === 0;
    }
}
