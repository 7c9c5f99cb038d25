// The form as the window has it: four rows of a portrait and eight number
// fields, one row per member of the team shown. Every value shown, kept or
// stored comes from the session's state; the form draws it, and hands what
// is typed to the document as the session's steps.
import { tr } from "./catalogue";
import type { Core, FieldState } from "./core";
import { unwrap } from "./core";
import { SetText, ShowText } from "./elements";
import { Guarded } from "./errors";
import { MarkField } from "./field_notes";
import { ShowPortrait } from "./portraits";
import type { TSession, TSessionState } from "./session";
import { Touches } from "./session";
import {
    CellsPerTeam, ColumnCaption, ColumnLimits, FieldName, MembersPerTeam, PortraitName, PortraitPath,
    StatsPerFighter, TeamCount, TeamName,
} from "./names";

export class TForm {
    private readonly fields: HTMLInputElement[] = [];
    private readonly portraits: HTMLImageElement[] = [];
    readonly teamSelect = document.getElementById("TeamSelect") as HTMLSelectElement;
    // The member of the field that last had the focus: Copy, Paste and
    // Revert Fighter's fighter, as the window's focused field gives it.
    private member = 0;

    constructor(private readonly core: Core, private readonly session: TSession) {
        const captions = document.getElementById("captions") as HTMLTableRowElement;
        const body = document.getElementById("fighters") as HTMLTableSectionElement;
        for (let stat = 0; stat < StatsPerFighter; ++stat) {
            const caption = document.createElement("th");
            caption.scope = "col";
            caption.id = `caption-${stat}`;
            captions.append(caption);
        }
        for (let member = 0; member < MembersPerTeam; ++member) {
            const row = document.createElement("tr");
            const portraitCell = document.createElement("td");
            portraitCell.className = "portrait";
            const portrait = document.createElement("img");
            portrait.id = `TeamMemberImg${member + 1}`;
            portrait.width = 48;
            portrait.height = 48;
            portraitCell.append(portrait);
            row.append(portraitCell);
            this.portraits.push(portrait);
            for (let stat = 0; stat < StatsPerFighter; ++stat) {
                const k = member * StatsPerFighter + stat;
                const cell = document.createElement("td");
                const field = document.createElement("input");
                field.type = "text";
                field.inputMode = "numeric";
                field.autocomplete = "off";
                field.spellcheck = false;
                field.id = `StatsEdit${k + 1}`;
                field.setAttribute("role", "spinbutton");
                field.setAttribute("aria-valuemin", String(ColumnLimits(stat)[0]));
                field.setAttribute("aria-valuemax", String(ColumnLimits(stat)[1]));
                field.disabled = true;
                field.addEventListener("beforeinput", (event) => {
                    if (event.data && [...event.data].some((c) => !core.isAcceptedFieldCharacter(c.codePointAt(0) ?? 0))) {
                        event.preventDefault();
                    }
                });
                field.addEventListener("input", Guarded(() => this.Typed(this.CellOf(k), field.value)));
                field.addEventListener("focus", () => (this.member = member));
                field.addEventListener("change", Guarded(() => this.Left(this.CellOf(k))));
                field.addEventListener("blur", Guarded(() => this.Left(this.CellOf(k))));
                field.addEventListener("keydown", Guarded((event: KeyboardEvent) => this.Step(event, k)));
                cell.append(field);
                row.append(cell);
                this.fields.push(field);
            }
            body.append(row);
        }
        for (let team = 0; team < TeamCount; ++team) {
            const option = document.createElement("option");
            option.value = String(team);
            this.teamSelect.append(option);
        }
        // Another team shown closes the field's step, as leaving it does.
        this.teamSelect.addEventListener("change", Guarded(async () => {
            await session.Step((document_) => unwrap(document_.leaveField()));
            this.Show(session.state);
        }));
        session.Follow((news) => {
            if (news.changed.has("language")) this.Name();
            if (Touches(news, ["language", "records", "file", "original"])) this.Show(news.state);
        });
    }

    // A team shown, and one of its fields focused: where Undo and Redo
    // changed a value.
    ShowCell(cell: number): void {
        this.teamSelect.selectedIndex = Math.floor(cell / CellsPerTeam);
        this.Show(this.session.state);
        this.fields[cell % CellsPerTeam].focus();
    }

    // The first team, for a file about to be opened.
    ShowFirstTeam(): void {
        this.teamSelect.selectedIndex = 0;
        this.Show(this.session.state);
    }

    Team(): number {
        return Math.max(0, this.teamSelect.selectedIndex);
    }

    Member(): number {
        return this.member;
    }

    // The captions and names in the language in use.
    Name(): void {
        SetText("team-label", tr("TMainForm", "Team Select:"));
        for (let stat = 0; stat < StatsPerFighter; ++stat) {
            const text = ColumnCaption(stat);
            ShowText(document.getElementById(`caption-${stat}`) as HTMLElement, text);
            // A narrow window shows each field with its caption, as a card.
            for (let member = 0; member < MembersPerTeam; ++member) {
                const cell = this.fields[member * StatsPerFighter + stat].parentElement as HTMLElement;
                cell.dataset.caption = text;
            }
        }
        for (let team = 0; team < TeamCount; ++team) {
            ShowText(this.teamSelect.options[team], TeamName(team));
        }
        const team = this.Team();
        for (let member = 0; member < MembersPerTeam; ++member) {
            this.portraits[member].alt = PortraitName(team, member);
            for (let stat = 0; stat < StatsPerFighter; ++stat) {
                this.fields[member * StatsPerFighter + stat].setAttribute("aria-label", FieldName(team, member, stat));
            }
        }
    }

    // Shows the team's fields as the document has them. A field that has the
    // focus and already shows its value keeps its text as typed.
    private Show(state: TSessionState): void {
        const open = state.open;
        this.teamSelect.disabled = !open;
        const team = this.Team();
        for (let member = 0; member < MembersPerTeam; ++member) {
            ShowPortrait(this.portraits[member], PortraitPath(team, member));
        }
        this.Name();
        if (!open) {
            for (const field of this.fields) field.disabled = true;
            return;
        }
        state.fields.slice(team * CellsPerTeam, (team + 1) * CellsPerTeam).forEach((field, k) => this.ShowField(this.fields[k], field));
    }

    private ShowField(field: HTMLInputElement, state: FieldState): void {
        field.disabled = false;
        // The field being typed into keeps its text while it spells no number
        // (yet) or one that shows as the value does.
        const typedShows = this.core.shownValue(field.value, state.cell % StatsPerFighter);
        if (document.activeElement !== field || (typedShows !== null && typedShows !== state.shown)) {
            field.value = String(state.shown);
        }
        field.setAttribute("aria-valuenow", String(state.shown));
        MarkField(field, state.shown, state.stored, state.original);
    }

    // The document decides what a field's text stores.
    private Typed(cell: number, text: string): Promise<unknown> {
        return this.session.Step((document_) => unwrap(document_.typeIntoField(cell, text)));
    }

    // Leaving a field closes its step, and the field left shows its value
    // as stored (300 in HP shows 255); one that does not spell a number
    // shows the value a save would write again, without making that an edit.
    private async Left(cell: number): Promise<void> {
        const k = cell % CellsPerTeam;
        const valid = this.core.fieldNumber(this.fields[k].value) !== null;
        await this.session.Step((document_) => unwrap(document_.leaveField()));
        if (Math.floor(cell / CellsPerTeam) !== this.Team()) return;
        if (!valid) this.fields[k].value = String(this.session.state.fields[cell].shown);
        this.Show(this.session.state);
    }

    private CellOf(k: number): number {
        return this.Team() * CellsPerTeam + k;
    }

    // Up and Down step the value within the column's limits, as a spin box does.
    private Step(event: KeyboardEvent, k: number): Promise<unknown> | undefined {
        if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
        event.preventDefault();
        const field = this.fields[k];
        const [minimum, maximum] = ColumnLimits(k % StatsPerFighter);
        const now = Number(field.getAttribute("aria-valuenow") ?? minimum);
        const next = Math.min(Math.max(now + (event.key === "ArrowUp" ? 1 : -1), minimum), maximum);
        field.value = String(next);
        return this.Typed(this.CellOf(k), field.value);
    }
}
