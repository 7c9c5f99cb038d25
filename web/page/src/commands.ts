// The page's commands, each declared once by the feature that owns it: its
// button, caption, keys, when it can run and what it does. Here they are
// named in the language in use, enabled as the session's state allows,
// bound to their buttons and keys, and listed with their keys.
import { ButtonText, tr } from "./catalogue";
import { Element, SetText, ShowText } from "./elements";
import { Guarded } from "./errors";
import type { TPage } from "./page";
import { FighterName, MembersPerTeam, TeamName } from "./names";
import { PageTexts } from "./page_texts.js";
import type { TSessionState } from "./session";

// A text of the catalogues, named where it is declared and translated
// where it is shown.
export interface TCaption {
    readonly context: string;
    readonly source: string;
}

export function Caption(context: string, source: string): TCaption {
    return { context, source };
}

export function CaptionText(caption: TCaption): string {
    return ButtonText(tr(caption.context, caption.source));
}

// The team and fighter shown when a command is given: it acts on them even
// when a command before it, or the clipboard's permission, keeps it waiting
// while the user goes on.
export interface TPlace {
    readonly team: number;
    readonly member: number;
}

// What a command on the fighter, or on the whole team, of place acts on, by name.
export function PlaceName(place: TPlace, whole: boolean): string {
    return whole ? TeamName(place.team) : FighterName(place.team * MembersPerTeam + place.member);
}

// A key as the list of keys writes it: "Ctrl+S", "Alt+Shift+C".
export interface TKey {
    readonly text: string;
    readonly ctrl: boolean;
    readonly shift: boolean;
    readonly alt: boolean;
    readonly letter: string;
}

export function Key(text: string): TKey {
    const parts = text.split("+");
    return { text, ctrl: parts.includes("Ctrl"), shift: parts.includes("Shift"), alt: parts.includes("Alt"),
             letter: parts[parts.length - 1].toLowerCase() };
}

export interface TCommand {
    // The button that gives it.
    readonly id: string;
    readonly caption: TCaption;
    // Where a ROM is open, unless it says otherwise.
    readonly enabled?: (state: TSessionState) => boolean;
    readonly run: (place: TPlace) => unknown;
    // Runs at once, beside a command in progress, rather than after it.
    readonly beside?: boolean;
    readonly keys?: readonly TKey[];
    // Its name in the list of keys, where that is the window's menu item.
    readonly listed?: TCaption;
    // The button's tooltip.
    readonly tooltip?: (state: TSessionState) => string;
}

const IsOpen = (state: TSessionState) => state.open;

function Matches(key: TKey, event: KeyboardEvent): boolean {
    if ((event.ctrlKey || event.metaKey) !== key.ctrl || event.shiftKey !== key.shift || event.altKey !== key.alt) return false;
    // With Alt the key's character is the layout's third level: the key
    // itself is what was pressed.
    return key.alt ? event.code === `Key${key.letter.toUpperCase()}` : event.key.toLowerCase() === key.letter;
}

// Keys listed that no command takes: the form's own.
const FormKeys: ReadonlyArray<[string, TCaption]> = [
    ["\u2191 \u2193", Caption("Web", "One up or down, within the column's limits")],
];

export function WireCommands(page: TPage, commands: readonly TCommand[]): void {
    const { session, form } = page;
    const Give = (command: TCommand) => {
        if (!(command.enabled ?? IsOpen)(session.state)) return;
        const place = { team: form.Team(), member: form.Member() };
        return command.beside ? command.run(place) : session.Command(() => command.run(place));
    };
    for (const command of commands) {
        Element(command.id).addEventListener("click", Guarded(() => Give(command)));
    }
    document.addEventListener("keydown", Guarded((event: KeyboardEvent) => {
        // A key pressed in a dialog is the dialog's.
        if (document.querySelector("dialog[open]")) return;
        const command = commands.find((c) => c.keys?.some((key) => Matches(key, event)));
        if (!command) return;
        event.preventDefault();
        return Give(command);
    }));
    session.Follow((news) => {
        for (const command of commands) {
            const button = Element<HTMLButtonElement>(command.id);
            if (news.changed.has("language")) ShowText(button, CaptionText(command.caption));
            button.disabled = !(command.enabled ?? IsOpen)(news.state);
            if (command.tooltip) button.title = command.tooltip(news.state);
        }
        if (news.changed.has("language")) ListKeys(commands);
    });
}

function ListKeys(commands: readonly TCommand[]): void {
    SetText("shortcuts-title", tr("Web", PageTexts.keys));
    const list = Element("shortcuts");
    list.replaceChildren();
    const rows: Array<[string, TCaption]> = commands.filter((c) => c.keys)
        .map((c) => [c.keys!.map((key) => key.text).join(", "), c.listed ?? c.caption]);
    for (const [keys, caption] of [...rows, ...FormKeys]) {
        const key = document.createElement("dt");
        key.textContent = keys;
        const name = document.createElement("dd");
        name.textContent = CaptionText(caption);
        list.append(key, name);
    }
}
