// The game's names in the reader's language, as the window names them.
import { Fill, tr } from "./catalogue";

export const TeamCount = 4;
export const MembersPerTeam = 4;
export const StatsPerFighter = 8;
export const CellsPerTeam = MembersPerTeam * StatsPerFighter;

const TeamTexts = ["Wrestler", "Street Fighter", "Kung Fu Fighter", "Judo Fighter"];
const StatTexts = ["HP", "Punch", "Kick", "Throw", "Defense", "Speed", "Birth month", "Birth day"];
// The grid's column captions.
export const ColumnCaptions = ["HP", "Punch", "Kick", "Throw", "Defense", "Speed", "Mon", "Day"];
export const ColumnLimits: ReadonlyArray<[number, number]> = [
    [0, 255], [0, 99], [0, 99], [0, 99], [0, 99], [0, 11], [0, 255], [0, 255],
];
// The portraits' folders below img/.
export const TeamImageDirs = ["wrestlers", "street", "kung_fu", "judo"];

export function TeamName(team: number): string {
    return tr("Teams", TeamTexts[team]);
}

export function StatName(stat: number): string {
    return tr("Stats", StatTexts[stat]);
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

// A step of history as Undo and Redo name it: "cell 12" is a field's; the
// others are kept as their text's context and English source, one line each.
export function StepName(step: string): string {
    const cell = /^cell (\d+)$/.exec(step);
    if (cell) return CellName(Number(cell[1]));
    const [context, source] = step.split("\n");
    return source === undefined ? step : tr(context, source);
}
