// The form as the window has it: four rows of a portrait and eight number
// fields, one row per member of the team shown. Every value shown, kept or
// stored comes from the core's document; the form only draws it.
import type { Core, CoreDocument, FieldState } from "./core";
import { unwrap } from "./core";
import { ShowText } from "./elements";
import { MarkField } from "./field_notes";
import { ShowPortrait } from "./portraits";
import {
    CellsPerTeam, ColumnCaption, ColumnLimits, FieldName, MembersPerTeam, PortraitName, PortraitPath,
    StatsPerFighter, TeamCount, TeamName,
} from "./names";

export interface FormEvents {
    // A field's text changed; the document decides what it stores.
    typed(cell: number, text: string): void;
    // A field lost the focus.
    left(cell: number): void;
}

export class TForm {
    private readonly fields: HTMLInputElement[] = [];
    private readonly portraits: HTMLImageElement[] = [];
    readonly teamSelect = document.getElementById("TeamSelect") as HTMLSelectElement;
    // The member of the field that last had the focus: Copy, Paste and
    // Revert Fighter's fighter, as the window's focused field gives it.
    private member = 0;

    constructor(private readonly core: Core, events: FormEvents) {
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
                field.addEventListener("input", () => events.typed(this.CellOf(k), field.value));
                field.addEventListener("focus", () => (this.member = member));
                field.addEventListener("change", () => events.left(this.CellOf(k)));
                field.addEventListener("blur", () => events.left(this.CellOf(k)));
                field.addEventListener("keydown", (event) => this.Step(event, k, events));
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
    }

    Team(): number {
        return Math.max(0, this.teamSelect.selectedIndex);
    }

    Member(): number {
        return this.member;
    }

    // The captions and names in the language in use.
    Name(): void {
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
    Show(document_: CoreDocument | null): void {
        const open = document_ !== null && document_.isOpen();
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
        const states = unwrap(document_.teamFields(team));
        states.forEach((state, k) => this.ShowField(this.fields[k], state));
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

    // A field that does not spell a number shows the value a save would
    // write again once it is left, without making that an edit.
    ShowStoredIfNoNumber(document_: CoreDocument, cell: number, valid: boolean): void {
        if (valid || Math.floor(cell / CellsPerTeam) !== this.Team()) return;
        const k = cell % CellsPerTeam;
        this.fields[k].value = String(unwrap(document_.teamFields(this.Team()))[k].shown);
    }

    Focus(cell: number): void {
        this.fields[cell % CellsPerTeam].focus();
    }

    private CellOf(k: number): number {
        return this.Team() * CellsPerTeam + k;
    }

    // Up and Down step the value within the column's limits, as a spin box does.
    private Step(event: KeyboardEvent, k: number, events: FormEvents): void {
        if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
        event.preventDefault();
        const field = this.fields[k];
        const [minimum, maximum] = ColumnLimits(k % StatsPerFighter);
        const now = Number(field.getAttribute("aria-valuenow") ?? minimum);
        const next = Math.min(Math.max(now + (event.key === "ArrowUp" ? 1 : -1), minimum), maximum);
        field.value = String(next);
        events.typed(this.CellOf(k), field.value);
    }
}
