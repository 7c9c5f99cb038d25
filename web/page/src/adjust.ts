// The window's Adjust Stats dialog: one stat or all, of a fighter, a team or
// every team, set, raised or scaled; the core's preview counts what changes.
import { ButtonText, Fill, tr } from "./catalogue";
import type { TAdjustmentInput } from "./core";
import { CoreError, unwrap } from "./core";
import { TModalAnswer } from "./dialogs";
import { SetText } from "./elements";
import { ErrorText, Guarded, ShowError } from "./errors";
import { StatName, StatsPerFighter, Tables, TeamName } from "./names";
import { PageTexts } from "./page_texts.js";
import type { TSession } from "./session";

const Form = "TAdjustStatsDialog";
const Dialog = "ui::TAdjustStatsDialog";

export class TAdjustStats {
    private readonly dialog = document.getElementById("adjust-dialog") as HTMLDialogElement;
    private readonly stat = document.getElementById("adjust-stat") as HTMLSelectElement;
    private readonly operation = document.getElementById("adjust-operation") as HTMLSelectElement;
    private readonly amount = document.getElementById("adjust-amount") as HTMLInputElement;
    private readonly ok = document.getElementById("adjust-ok") as HTMLButtonElement;
    private team = 0;
    private member = 0;
    private readonly modal = new TModalAnswer<number | null>(this.dialog, null);

    constructor(private readonly session: TSession) {
        this.operation.addEventListener("change", Guarded(() => this.OperationChosen()));
        for (const control of [this.stat, this.amount, ...document.querySelectorAll<HTMLInputElement>('input[name="adjust-scope"]')]) {
            control.addEventListener("input", Guarded(() => this.ShowPreview()));
            control.addEventListener("change", Guarded(() => this.ShowPreview()));
        }
        this.ok.addEventListener("click", Guarded(async () => {
            const adjustment = this.Adjustment();
            const result = await session.Step((document_) =>
                unwrap(document_.adjustStats(adjustment, "Adjust Stats", true)));
            this.modal.Close(result.changed);
        }));
        (document.getElementById("adjust-cancel") as HTMLButtonElement).addEventListener("click", () => this.modal.Close(null));
    }

    // How many values changed, or null when the user cancelled.
    Run(team: number, member: number): Promise<number | null> {
        this.team = team;
        this.member = member;
        this.Name();
        this.OperationChosen().catch(ShowError);
        return this.modal.Show();
    }

    private Name(): void {
        SetText("adjust-title", tr(Form, "Adjust Stats"));
        SetText("adjust-stat-label", ButtonText(tr(Form, "&Stat:")));
        SetText("adjust-scope-label", tr(Form, "Of:"));
        SetText("adjust-fighter-text", ButtonText(Fill(tr(Dialog, "&Fighter: %1 %2"), [TeamName(this.team), this.member + 1])));
        SetText("adjust-team-text", ButtonText(Fill(tr(Dialog, "&Team: %1"), [TeamName(this.team)])));
        SetText("adjust-all-text", ButtonText(tr(Form, "A&ll teams")));
        SetText("adjust-operation-label", ButtonText(tr(Form, "&Change:")));
        SetText("adjust-amount-label", ButtonText(tr(Form, "&Amount:")));
        SetText("adjust-ok", tr(Dialog, "Adjust"));
        SetText("adjust-cancel", tr("Web", PageTexts.cancel));
        const chosen = this.stat.selectedIndex;
        this.stat.replaceChildren(new Option(tr(Form, "All stats"), ""),
            ...Array.from({ length: StatsPerFighter }, (_, stat) => new Option(StatName(stat), String(stat))));
        this.stat.selectedIndex = Math.max(0, chosen);
        const operations: Array<[string, string]> = [
            ["set", tr(Form, "Set to")], ["add", tr(Form, "Add")], ["scale", tr(Form, "Scale by percentage")],
        ];
        operations.forEach(([value, text], i) => {
            this.operation.options[i].value = value;
            this.operation.options[i].textContent = text;
        });
    }

    private OperationChosen(): Promise<void> {
        const range = Tables().adjust[this.operation.value as "set" | "add" | "scale"];
        this.amount.min = String(range.minimum);
        this.amount.max = String(range.maximum);
        this.amount.value = String(range.start);
        (document.getElementById("adjust-suffix") as HTMLElement).textContent =
            this.operation.value === "scale" ? tr(Dialog, " %") : "";
        return this.ShowPreview();
    }

    // The amount goes as typed: the core reads it and refuses one outside
    // its operation's range.
    private Adjustment(): TAdjustmentInput {
        const scope = (document.querySelector<HTMLInputElement>('input[name="adjust-scope"]:checked')?.value ?? "team") as TAdjustmentInput["scope"];
        return {
            stat: this.stat.value === "" ? null : Number(this.stat.value),
            scope,
            team: this.team,
            member: this.member,
            operation: this.operation.value as TAdjustmentInput["operation"],
            amount: this.amount.value,
        };
    }

    private async ShowPreview(): Promise<void> {
        const preview = document.getElementById("adjust-preview") as HTMLElement;
        const adjustment = this.Adjustment();
        let result;
        try {
            result = await this.session.Read((document_) => unwrap(document_.adjustStats(adjustment, "", false)));
        } catch (error) {
            if (!(error instanceof CoreError && error.kind === "AdjustmentError")) throw error;
            preview.textContent = ErrorText(error);
            this.ok.disabled = true;
            return;
        }
        let text = Fill(tr(Dialog, "Values that change: %1."), [result.changed]);
        if (result.heldAtLimit > 0) {
            text = Fill(tr("Errors", "%1 %2"), [text, Fill(tr(Dialog, "Held at a column's limit: %1."), [result.heldAtLimit])]);
        }
        if (result.keptBeyondRange > 0) {
            text = Fill(tr("Errors", "%1 %2"), [text, Fill(tr(Dialog, "Kept as stored, beyond the column's range: %1."), [result.keptBeyondRange])]);
        }
        preview.textContent = text;
        this.ok.disabled = result.changed === 0;
    }
}
