// The roster overview: the sixteen fighters with their stats, the Total and
// the teams' totals, sorted and filtered, each cell editable (Enter commits)
// and a pasted block laid on from the cell that has the focus, all or
// nothing; marks against the original; and the chart of one stat or the
// Total, a bar per fighter in the team's colour, the original as an outline.
import { ButtonText, Fill, tr } from "./catalogue";
import type { TCommand } from "./commands";
import { Caption } from "./commands";
import { unwrap } from "./core";
import { Element, SetText, ShowText } from "./elements";
import { Guarded, ShowError } from "./errors";
import type { TPage } from "./page";
import type { TOverviewRow } from "./core";
import { Touches } from "./session";
import { CellName, FighterName, MembersPerTeam, PortraitPath, StatName, StatsPerFighter, TeamColour, TeamCount, TeamName } from "./names";
import { MarkField } from "./field_notes";
import { ShowPortrait } from "./portraits";
import { Download } from "./save";
import { PageTexts } from "./page_texts.js";

const Model = "ui::TOverviewModel";
const View = "ui::TRosterOverview";
const Form = "TRosterOverview";
// The overview's columns: the fighter, the stats, the Total (known once
// the core's tables are).
const FighterColumn = 0;
const TotalColumn = () => StatsPerFighter + 1;
const ColumnCount = () => TotalColumn() + 1;

function ColumnName(column: number): string {
    return column === FighterColumn ? tr(Model, "Fighter") : column === TotalColumn() ? tr(Model, "Total") : StatName(column - 1);
}

function OverviewCellName(record: number, column: number): string {
    if (column === FighterColumn) return FighterName(record);
    if (column === TotalColumn()) return Fill(tr(Model, "Total of %1"), [FighterName(record)]);
    return CellName(record * StatsPerFighter + column - 1);
}

export class TOverview {
    private readonly section = document.getElementById("overview-section") as HTMLElement;
    private readonly filter = document.getElementById("overview-filter") as HTMLSelectElement;
    private readonly chartStat = document.getElementById("chart-stat") as HTMLSelectElement;
    private readonly body = document.getElementById("overview-body") as HTMLTableSectionElement;
    private sortColumn = FighterColumn;
    private ascending = true;
    private records: number[] = [];
    private rows: readonly TOverviewRow[] = [];
    // The records' order as the rows show it.
    private shownOrder = "";

    constructor(private readonly page: TPage) {
        this.filter.addEventListener("change", Guarded(() => this.Show()));
        this.chartStat.addEventListener("change", Guarded(() => this.Show()));
        (document.getElementById("export-chart") as HTMLButtonElement).addEventListener("click", () => {
            this.ExportChart().catch(ShowError);
        });
        page.session.Follow((news) => {
            if (Touches(news, ["language", "records", "file", "original"])) this.Show();
        });
    }

    Commands(): TCommand[] {
        return [{ id: "OverviewButton", caption: Caption("TMainForm", "Roster &Overview"), beside: true, run: () => this.Toggle() }];
    }

    private Toggle(): void {
        this.section.hidden = !this.section.hidden;
        Element("OverviewButton").setAttribute("aria-expanded", String(!this.section.hidden));
        this.Show();
    }

    // Everything anew, in the language in use; the cell being typed into
    // keeps its text.
    Show(): void {
        const state = this.page.session.state;
        if (this.section.hidden || !state.open) return;
        this.Name();
        this.rows = state.overview;
        const team = Number(this.filter.value);
        this.records = Array.from({ length: TeamCount * MembersPerTeam }, (_, r) => r)
            .filter((r) => team < 0 || Math.floor(r / MembersPerTeam) === team);
        if (this.sortColumn !== FighterColumn) {
            const value = (r: number) => this.rows[r].shown[this.sortColumn - 1];
            this.records.sort((a, b) => (value(a) - value(b)) * (this.ascending ? 1 : -1) || a - b);
        } else if (!this.ascending) {
            this.records.reverse();
        }
        this.ShowRows();
        this.ShowTotals();
        this.ShowChart();
    }

    private Name(): void {
        SetText("overview-title", tr(Form, "Roster Overview"));
        SetText("overview-filter-label", ButtonText(tr(Form, "&Show:")));
        SetText("chart-stat-label", ButtonText(tr(Form, "&Chart:")));
        SetText("export-chart", ButtonText(tr(Form, "&Export Chart…")));
        // Options and headers are made once and renamed in place: a control
        // replaced between a press and its release loses the click (WebKit).
        if (this.filter.options.length === 0) {
            this.filter.append(new Option("", "-1"), ...Array.from({ length: TeamCount }, (_, team) => new Option("", String(team))));
            this.chartStat.append(new Option("", String(TotalColumn())),
                ...Array.from({ length: StatsPerFighter }, (_, s) => new Option("", String(s + 1))));
        }
        ShowText(this.filter.options[0], tr(View, "All teams"));
        for (let team = 0; team < TeamCount; ++team) ShowText(this.filter.options[team + 1], TeamName(team));
        ShowText(this.chartStat.options[0], tr(View, "Total"));
        for (let stat = 0; stat < StatsPerFighter; ++stat) ShowText(this.chartStat.options[stat + 1], StatName(stat));
        const head = document.getElementById("overview-head") as HTMLTableRowElement;
        if (head.cells.length === 0) {
            for (let column = 0; column < ColumnCount(); ++column) {
                const cell = document.createElement("th");
                cell.scope = "col";
                const button = document.createElement("button");
                button.type = "button";
                button.addEventListener("click", () => {
                    this.ascending = column === this.sortColumn ? !this.ascending : true;
                    this.sortColumn = column;
                    this.Show();
                });
                cell.append(button);
                head.append(cell);
            }
        }
        for (let column = 0; column < ColumnCount(); ++column) {
            const cell = head.cells[column];
            if (column === this.sortColumn) cell.setAttribute("aria-sort", this.ascending ? "ascending" : "descending");
            else cell.removeAttribute("aria-sort");
            ShowText(cell.firstElementChild as HTMLElement, ColumnName(column));
        }
    }

    // The rows in the order shown; where the order is the one shown already,
    // each cell is updated in place (a cell replaced as it is clicked would
    // lose the click), and the cell being typed into keeps its text.
    private ShowRows(): void {
        const order = this.records.join(",");
        if (order !== this.shownOrder) {
            this.shownOrder = order;
            this.BuildRows();
        }
        this.records.forEach((record, viewRow) => {
            const row = this.body.rows[viewRow];
            const data = this.rows[record];
            const name = row.cells[0];
            // The member's number stays beside the team's name when a name wraps.
            const fighter = FighterName(record).replace(/ (\d+)$/, "\u00a0$1");
            if (name.lastChild?.textContent !== fighter) name.lastChild!.textContent = fighter;
            for (let stat = 0; stat < StatsPerFighter; ++stat) {
                const field = row.cells[stat + 1].firstElementChild as HTMLInputElement;
                const label = OverviewCellName(record, stat + 1);
                if (field.getAttribute("aria-label") !== label) field.setAttribute("aria-label", label);
                if (document.activeElement !== field || field.value === "") field.value = String(data.shown[stat]);
                MarkField(field, data.shown[stat], data.stored[stat], data.original[stat], data.shown[stat]);
            }
            const total = row.cells[StatsPerFighter + 1];
            ShowText(total, String(data.shown[StatsPerFighter]));
            const notes: string[] = [];
            if (data.storedTotal !== data.shown[StatsPerFighter]) {
                notes.push(Fill(tr(Model, "The file's values add up to %1: some lie beyond their columns' ranges, and the cells show them clamped"), [data.storedTotal]));
            }
            if (data.shown[StatsPerFighter] !== data.original[StatsPerFighter]) {
                notes.push(Fill(tr("TMainForm", "original %1"), [data.original[StatsPerFighter]]));
            }
            total.title = notes.join("\n");
        });
    }

    private BuildRows(): void {
        const focused = document.activeElement instanceof HTMLInputElement && this.body.contains(document.activeElement)
            ? document.activeElement.dataset.cell : undefined;
        this.body.replaceChildren();
        this.records.forEach((record, viewRow) => {
            const row = this.body.insertRow();
            const name = document.createElement("th");
            name.scope = "row";
            const portrait = document.createElement("img");
            portrait.alt = "";
            ShowPortrait(portrait, PortraitPath(Math.floor(record / MembersPerTeam), record % MembersPerTeam));
            name.append(portrait, document.createTextNode(""));
            row.append(name);
            for (let stat = 0; stat < StatsPerFighter; ++stat) {
                const cell = row.insertCell();
                const field = document.createElement("input");
                const index = record * StatsPerFighter + stat;
                field.type = "text";
                field.inputMode = "numeric";
                field.dataset.cell = String(index);
                field.addEventListener("keydown", (event) => {
                    if (event.key === "Enter") {
                        event.preventDefault();
                        this.Commit(index, field).catch(ShowError);
                    }
                });
                field.addEventListener("change", Guarded(() => this.Commit(index, field)));
                field.addEventListener("paste", Guarded((event: ClipboardEvent) => this.Paste(event, viewRow, stat + 1)));
                cell.append(field);
                if (String(index) === focused) queueMicrotask(() => field.focus());
            }
            row.insertCell().className = "total";
        });
    }

    private async Commit(cell: number, field: HTMLInputElement): Promise<void> {
        // Shown as stored (300 in HP shows 255) or, for no number, as it
        // was, the focus staying.
        const text = field.value;
        field.value = "";
        await this.page.session.Step((document_) => {
            unwrap(document_.typeIntoField(cell, text));
            unwrap(document_.leaveField());
        });
        this.Show();
    }

    // A block (tab-separated values, or several lines) from the focused cell
    // on, all or nothing; a single value is typed into the cell as usual.
    private async Paste(event: ClipboardEvent, viewRow: number, column: number): Promise<void> {
        const pasted = event.clipboardData?.getData("text/plain") ?? "";
        if (!pasted.includes("\t") && !pasted.trim().includes("\n")) return;
        event.preventDefault();
        // Longer than the core reads: cut just past the limit, refused unread.
        const limit = this.page.core.limits().pasted;
        const text = pasted.length > limit ? pasted.slice(0, limit + 1) : pasted;
        const names = Array.from({ length: TeamCount * MembersPerTeam }, (_, r) => r);
        const place = { records: [...this.records], top: viewRow, bottom: viewRow, left: column, right: column };
        const texts = {
            header: Array.from({ length: ColumnCount() }, (_, c) => ColumnName(c)),
            fighters: names.map(FighterName),
            cellNames: names.map((r) => Array.from({ length: ColumnCount() }, (_, c) => OverviewCellName(r, c))),
        };
        await this.page.session.Step((document_) => unwrap(document_.pasteBlock(place, texts, text, "Paste")));
        this.page.session.Say(tr("Web", PageTexts.blockPasted));
    }

    private ShowTotals(): void {
        const totals = this.page.session.state.teamTotals.map((sum, team) => Fill(tr(View, "%1 %2"), [TeamName(team), sum]));
        (document.getElementById("team-totals") as HTMLElement).textContent =
            Fill(tr(View, "Team totals (HP to Speed): %1"), [totals.join(" \u00B7 ")]);
    }

    private ShowChart(): void {
        const svg = document.getElementById("chart") as unknown as SVGSVGElement;
        const column = Number(this.chartStat.value);
        const ns = "http://www.w3.org/2000/svg";
        const element = (name: string, attributes: Record<string, string | number>, text?: string) => {
            const node = document.createElementNS(ns, name);
            for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
            if (text !== undefined) node.textContent = text;
            return node;
        };
        svg.replaceChildren();
        svg.append(element("title", { id: "chart-title" }, `${tr("ui::TRosterChart", "Chart")}: ${ColumnName(column)}`));
        const bars = this.records.map((record) => ({
            record,
            value: this.rows[record].shown[column - 1],
            original: this.rows[record].original[column - 1],
        }));
        const scale = Math.max(1, ...bars.map((b) => Math.max(b.value, b.original)));
        const left = 16, right = 704, top = 24, bottom = 228;
        const slot = (right - left) / Math.max(bars.length, 1);
        const height = (v: number) => ((bottom - top) * Math.min(Math.max(v, 0), scale)) / scale;
        svg.append(element("rect", { x: 0, y: 0, width: 720, height: 260, fill: "var(--field)" }));
        svg.append(element("line", { x1: left, y1: bottom, x2: right, y2: bottom, stroke: "currentColor" }));
        bars.forEach((bar, i) => {
            const x = left + slot * i + slot * 0.15;
            const width = slot * 0.7;
            const bar_ = element("rect", { x, y: bottom - height(bar.value), width, height: height(bar.value),
                                           fill: TeamColour(Math.floor(bar.record / MembersPerTeam)), "data-record": bar.record });
            bar_.append(element("title", {}, `${FighterName(bar.record)}: ${bar.value}`));
            svg.append(bar_);
            if (bar.original !== bar.value) {
                svg.append(element("rect", { x, y: bottom - height(bar.original), width, height: height(bar.original),
                                             fill: "none", stroke: "currentColor", "stroke-width": 1.5, "stroke-dasharray": "4 3",
                                             "data-original": bar.record }));
            }
            svg.append(element("text", { x: x + width / 2, y: bottom + 16, "text-anchor": "middle", "font-size": 12, fill: "currentColor" },
                String((bar.record % MembersPerTeam) + 1)));
            svg.append(element("text", { x: x + width / 2, y: bottom - Math.max(height(bar.value), height(bar.original)) - 4,
                                         "text-anchor": "middle", "font-size": 11, fill: "currentColor" }, String(bar.value)));
        });
    }

    // The chart as drawn, in the colours shown, as a PNG download.
    private async ExportChart(): Promise<void> {
        const svg = document.getElementById("chart") as unknown as SVGSVGElement;
        const style = getComputedStyle(svg);
        const copy = svg.cloneNode(true) as SVGSVGElement;
        copy.setAttribute("xmlns", "http://www.w3.org/2000/svg");
        copy.setAttribute("color", style.color);
        copy.setAttribute("font-family", getComputedStyle(document.body).fontFamily);
        copy.querySelectorAll("rect").forEach((rect) => {
            if (rect.getAttribute("fill") === "var(--field)") rect.setAttribute("fill", style.backgroundColor);
        });
        const url = URL.createObjectURL(new Blob([new XMLSerializer().serializeToString(copy)], { type: "image/svg+xml" }));
        try {
            const picture = new Image();
            await new Promise<void>((resolve, reject) => {
                picture.onload = () => resolve();
                picture.onerror = () => reject(new Error(tr("Web", PageTexts.chartNotDrawn)));
                picture.src = url;
            });
            const canvas = document.createElement("canvas");
            canvas.width = 720;
            canvas.height = 260;
            canvas.getContext("2d")?.drawImage(picture, 0, 0);
            const png = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, "image/png"));
            if (!png) throw new Error(tr("Web", PageTexts.chartNotDrawn));
            const name = this.page.session.state.target?.name ?? "chart";
            Download(new Uint8Array(await png.arrayBuffer()), this.page.core.withExtension(name, "png"));
        } finally {
            URL.revokeObjectURL(url);
        }
    }
}
