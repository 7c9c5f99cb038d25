// The game's names in the reader's language, as the window names them, and
// the layout they belong to: all of it from the core's tables (UseTables,
// once the module is loaded, before anything is shown).
import { Fill, Translated, tr } from "./catalogue";
import type { MessageTree } from "./catalogue";

export interface CoreTables {
    teams: { name: MessageTree; portraits: string; colour: string }[];
    membersPerTeam: number;
    columns: { field: string; caption: MessageTree; name: MessageTree; minimum: number; maximum: number }[];
    totalledStats: number;
    maxRomSize: number;
    keptBackups: number;
    adjust: Record<"set" | "add" | "scale", { minimum: number; maximum: number; start: number }>;
}

let tables: CoreTables;
export let TeamCount = 0;
export let MembersPerTeam = 0;
export let StatsPerFighter = 0;
export let CellsPerTeam = 0;

export function UseTables(core: CoreTables): void {
    tables = core;
    TeamCount = core.teams.length;
    MembersPerTeam = core.membersPerTeam;
    StatsPerFighter = core.columns.length;
    CellsPerTeam = MembersPerTeam * StatsPerFighter;
}

export function Tables(): CoreTables {
    return tables;
}

// [minimum, maximum] of a stat's column.
export function ColumnLimits(stat: number): [number, number] {
    const column = tables.columns[stat];
    return [column.minimum, column.maximum];
}

// The grid's caption above a stat's column.
export function ColumnCaption(stat: number): string {
    return Translated(tables.columns[stat].caption);
}

export function TeamName(team: number): string {
    return Translated(tables.teams[team].name);
}

export function StatName(stat: number): string {
    return Translated(tables.columns[stat].name);
}

// The portrait of a record's fighter, below the page.
export function PortraitPath(team: number, member: number): string {
    return `img/${tables.teams[team].portraits}/0${member + 1}.bmp`;
}

export function TeamColour(team: number): string {
    return tables.teams[team].colour;
}

// "Wrestler 1": the fighter of a record (team * 4 + member).
export function FighterName(record: number): string {
    return Fill(tr("Teams", "%1 %2"), [TeamName(Math.floor(record / MembersPerTeam)), (record % MembersPerTeam) + 1]);
}

export function CellName(cell: number): string {
    const team = Math.floor(cell / CellsPerTeam);
    const member = Math.floor((cell % CellsPerTeam) / StatsPerFighter);
    return Fill(tr("TMainForm", "%1 of %2 %3"), [StatName(cell % StatsPerFighter), TeamName(team), member + 1]);
}

export function FieldName(team: number, member: number, stat: number): string {
    return Fill(tr("TMainForm", "%1, member %2, %3"), [TeamName(team), member + 1, StatName(stat)]);
}

export function PortraitName(team: number, member: number): string {
    return Fill(tr("TMainForm", "%1, member %2, portrait"), [TeamName(team), member + 1]);
}

// "Wrestler", "Wrestler and Judo Fighter", "Wrestler, Street Fighter and Judo Fighter".
export function TeamList(teams: readonly number[]): string {
    let names = "";
    teams.forEach((team, i) => {
        if (i === 0) names = TeamName(team);
        else if (i + 1 === teams.length) names = Fill(tr("Questions", "%1 and %2"), [names, TeamName(team)]);
        else names = Fill(tr("Questions", "%1, %2"), [names, TeamName(team)]);
    });
    return names;
}
