// Create Patch and Apply Patches: patches of the ROM as edited, and the
// window's preview of patches stacked, from the same core functions.
import { ButtonText, Fill, Named, Translated, tr } from "./catalogue";
import type { MessageTree } from "./catalogue";
import type { TCommand } from "./commands";
import { Caption } from "./commands";
import type { Bytes, Core, TPatchInput, TPatchPreview, TStackPreview, TStatChange } from "./core";
import { unwrap } from "./core";
import { Ask, AskText, TModalAnswer } from "./dialogs";
import { Element, SetText } from "./elements";
import { ErrorText, Guarded } from "./errors";
import { OnFilesChosen, OpenChooser, ReadAtMost } from "./chosen_files";
import { MayDropChanges, OpenJudged } from "./files";
import { FighterName, StatName, StatsPerFighter } from "./names";
import type { TPage } from "./page";
import { PageTexts } from "./page_texts.js";
import { MarkShown } from "./marks";
import { EStackCancelled, TPatchStacker } from "./patch_stacker";
import { JudgedPartsOf } from "./rom_file";
import { Download } from "./save";
import type { TSession } from "./session";

// What became of a patch in the stack, as its entry in the list says.
function Status(patch: TPatchPreview, ignoreChecksum: boolean): string {
    if (patch.conflicts) return tr("Web", PageTexts.statusConflicts);
    if (patch.mismatch && !ignoreChecksum) return tr("Web", PageTexts.statusOtherFile);
    return tr("Web", patch.effect ? PageTexts.statusApplies : PageTexts.statusNotReached);
}

function StatRow(body: HTMLTableSectionElement, change: TStatChange, written?: string): void {
    const row = body.insertRow();
    const texts = [FighterName(Math.floor(change.cell / StatsPerFighter)), StatName(change.cell % StatsPerFighter),
                   Translated(change.fromText), Translated(change.toText)];
    if (written !== undefined) texts.push(written);
    for (const text of texts) row.insertCell().textContent = text;
}

const DialogContext = "ui::TApplyPatchesDialog";
const FormContext = "TApplyPatchesDialog";

function Sentence(message: MessageTree): string {
    const text = Translated(message);
    const stop = tr("Errors", ".");
    return text === "" || text.endsWith(stop) ? text : text + stop;
}


// The notes typed for a BPS patch, which may be none; null for Cancel.
function AskNotes(): Promise<string | null> {
    return AskText(tr("ui::TPatchesFeature", "Create Patch"),
        tr("ui::TPatchesFeature", "&Notes for the patch's users, kept in the BPS patch (may be left empty):"), "", true);
}

// The ROM as edited against the original where there is one, else against
// the file as opened.
async function CreatePatch(page: TPage): Promise<void> {
    const { core, session } = page;
    const { opened, original, target } = session.state;
    const base = original ?? opened;
    if (!base || !target) return;
    const format = await Ask<"ips" | "bps" | null>(ButtonText(tr("ui::TPatchesFeature", "Create Patch")), [
        { text: tr("ui::TPatchesFeature", "IPS patch (*.ips)"), value: "ips", default: true },
        { text: tr("ui::TPatchesFeature", "BPS patch (*.bps)"), value: "bps" },
        { text: tr("Web", PageTexts.cancel), value: null },
    ], null);
    if (!format) return;
    // A BPS patch keeps notes for its users; an IPS patch has no place for them.
    const notes = format === "bps" ? await AskNotes() : "";
    if (notes === null) return;
    const edited = await session.Read((document_) => unwrap(document_.editedImage()));
    const patch = unwrap(core.makePatch(format, base, edited, target.name, notes));
    const name = core.withExtension(target.name, format);
    Download(patch, name);
    session.Say(Fill(tr("Web", PageTexts.patchDownloaded), [Named(name), patch.length]));
}

// The patches applied to the ROM as edited; the result is downloaded and
// opened here with the ROM it was made from as its original, so that
// every stat the patches changed is marked. The open file is not written.
async function ApplyPatches(page: TPage, dialog: TApplyPatches, files: File[]): Promise<void> {
    const { core, session } = page;
    const target = session.state.target;
    if (!target) return;
    const [base, baseStats] = await session.Read((document_) => [unwrap(document_.editedImage()), unwrap(document_.stats()).edited]);
    const result = await dialog.Run(files, target.name);
    if (!result) return;
    const name = core.labelledName(target.name, "patched");
    Download(result, name);
    try {
        if (!(await MayDropChanges(session))) {
            session.Say(Fill(tr("Web", PageTexts.tableDownloaded), [Named(name)]));
            return;
        }
        page.form.ShowFirstTeam();
        if (!(await OpenJudged(session, JudgedPartsOf(result, core.judgedArea()), result.length,
            { name, handle: null, file: null, made: true }))) return;
    } catch (error) {
        throw new Error(Fill(tr("Web", PageTexts.patchedNotOpened), [Named(name), ErrorText(error)]));
    }
    await session.Step((document_, working) => {
        unwrap(document_.takeFileAsItIsNow(result));
        unwrap(document_.setOriginal(baseStats));
        working.opened = result;
        working.original = base;
    });
    session.Say(Fill(tr("Web", PageTexts.patchedDownloaded), [Named(name)]));
    MarkShown("zembrit-applied");
}

export function PatchesCommands(page: TPage): TCommand[] {
    const stacker = new TPatchStacker(page.core);
    const dialog = new TApplyPatches(page.core, page.session, stacker);
    const input = Element<HTMLInputElement>("patch-input");
    OnFilesChosen(input, Guarded((files: File[]) => page.session.Command(() => ApplyPatches(page, dialog, files))));
    return [
        { id: "CreatePatchButton", caption: Caption("TMainForm", "Create &Patch…"), run: () => CreatePatch(page) },
        { id: "ApplyPatchesButton", caption: Caption("TMainForm", "Apply Pa&tches…"), beside: true, run: () => {
            // The worker loads its core while the user picks the patches.
            stacker.Warm();
            OpenChooser(input);
        } },
    ];
}

// The dialog: the patches chosen, stacked anew at every change of order or
// option; Apply gives the result, or nothing when the user cancels.
class TApplyPatches {
    private readonly dialog = document.getElementById("apply-dialog") as HTMLDialogElement;
    private readonly list = document.getElementById("apply-list") as HTMLElement;
    private readonly inOrder = document.getElementById("apply-in-order") as HTMLInputElement;
    private readonly ignore = document.getElementById("apply-ignore") as HTMLInputElement;
    private readonly apply = document.getElementById("apply-apply") as HTMLButtonElement;
    private patches: TPatchInput[] = [];
    private selected = 0;
    private preview: TStackPreview | null = null;
    // How many stacks were asked for.
    private stacked = 0;
    private baseName = "";
    private readonly modal = new TModalAnswer<Bytes | null>(this.dialog, null);
    private readonly progress = document.getElementById("apply-progress") as HTMLElement;
    private progressTimer: ReturnType<typeof setTimeout> | undefined;

    constructor(private readonly core: Core, private readonly session: TSession, private readonly stacker: TPatchStacker) {
        // Closed by Cancel or by Escape: a stack under way is of no more use.
        this.dialog.addEventListener("close", () => this.stacker.Cancel());
        this.list.addEventListener("change", Guarded((event: Event) => {
            this.selected = Number((event.target as HTMLInputElement).value);
            this.ShowPatch();
        }));
        this.inOrder.addEventListener("change", Guarded(() => this.Restack()));
        this.ignore.addEventListener("change", Guarded(() => this.Restack()));
        (document.getElementById("apply-up") as HTMLButtonElement).addEventListener("click", Guarded(() => this.Move(-1)));
        (document.getElementById("apply-down") as HTMLButtonElement).addEventListener("click", Guarded(() => this.Move(1)));
        (document.getElementById("apply-remove") as HTMLButtonElement).addEventListener("click", Guarded(() => this.Remove()));
        this.apply.addEventListener("click", Guarded(() => {
            performance.mark("zembrit-apply-given");
            this.modal.Close(this.Result());
        }));
        (document.getElementById("apply-cancel") as HTMLButtonElement).addEventListener("click", () => this.modal.Close(null));
    }

    // The dialog for the patches chosen; the result of applying them to the
    // ROM as edited, or null.
    async Run(files: File[], baseName: string): Promise<Bytes | null> {
        // bench/web_patch_preview_bench.mjs measures from here to the preview shown.
        performance.mark("zembrit-patches-chosen");
        const limit = this.core.limits().patch;
        // Read at once: each read is a round trip to the browser's file system.
        const read = await Promise.all(files.map((file) => ReadAtMost(file, limit)));
        // One byte past the limit read shows a larger file: refused in the core's words.
        read.forEach((bytes, i) => unwrap(this.core.checkFileSize("patch", bytes.length, files[i].name)));
        // An archive gives every patch it holds, in name order.
        this.patches = files.flatMap((file, i) => unwrap(this.core.patchesIn(read[i], file.name)));
        this.baseName = baseName;
        this.inOrder.checked = false;
        this.ignore.checked = false;
        this.Name();
        this.selected = 0;
        // A quick stack is shown whole, and a refused patch refused before
        // any dialog; a slow one shows the dialog with its progress at
        // once, and Cancel there ends it.
        const stacking = this.Restack();
        const quick = await Promise.race([stacking.then(() => true), new Promise<boolean>((done) => setTimeout(() => done(false), 150))]);
        const answer = this.modal.Show();
        if (!quick) {
            try {
                await stacking;
            } catch (error) {
                this.modal.Close(null);
                throw error;
            }
        }
        MarkShown("zembrit-preview-shown");
        return answer;
    }

    private Name(): void {
        SetText("apply-title", tr(FormContext, "Apply Patches"));
        SetText("apply-base", Fill(tr(DialogContext, "Patches for %1, which stays as it is:"), [Named(this.baseName)]));
        SetText("apply-list-label", ButtonText(tr(FormContext, "&Patches:")));
        SetText("apply-up", ButtonText(tr(FormContext, "Move &Up")));
        SetText("apply-down", ButtonText(tr(FormContext, "Move &Down")));
        SetText("apply-in-order-text", ButtonText(tr(FormContext, "Apply each patch to the result of the one &before")));
        SetText("apply-ignore-text", ButtonText(tr(FormContext, "Apply a BPS patch even to a file it was not made for (&ignore the checksum)")));
        SetText("apply-stats-label", ButtonText(tr(FormContext, "&Stats this patch changes:")));
        SetText("apply-fighter", tr(FormContext, "Fighter"));
        SetText("apply-stat", tr(FormContext, "Stat"));
        SetText("apply-before", tr(FormContext, "Before"));
        SetText("apply-after", tr(FormContext, "After"));
        SetText("apply-written", tr("Web", PageTexts.written));
        SetText("apply-remove", ButtonText(tr("Web", PageTexts.remove)));
        SetText("apply-stack-label", tr("Web", PageTexts.stackWrites));
        SetText("apply-stack-fighter", tr(FormContext, "Fighter"));
        SetText("apply-stack-stat", tr(FormContext, "Stat"));
        SetText("apply-stack-before", tr(FormContext, "Before"));
        SetText("apply-stack-after", tr(FormContext, "After"));
        SetText("apply-apply", ButtonText(tr(DialogContext, "&Apply\u2026")));
        SetText("apply-cancel", tr("Web", PageTexts.cancel));
        SetText("apply-progress-text", tr("Web", PageTexts.stacking));
    }

    // The file each patch applies to: the base, or in order the result of
    // the patch before.
    private BaseNames(): string[] {
        return this.patches.map((_, i) =>
            i === 0 || !this.inOrder.checked ? Named(this.baseName) : Fill(tr(DialogContext, "the result of %1"), [Named(this.patches[i - 1].name)]));
    }

    private async Restack(): Promise<void> {
        // Until the patches as now ordered have been stacked, nothing can be applied.
        const asked = ++this.stacked;
        this.preview = null;
        this.apply.disabled = true;
        const movable = this.inOrder.checked && this.patches.length > 1;
        (document.getElementById("apply-up") as HTMLButtonElement).disabled = !movable;
        (document.getElementById("apply-down") as HTMLButtonElement).disabled = !movable;
        (document.getElementById("apply-remove") as HTMLButtonElement).disabled = this.patches.length === 0;
        const findings = document.getElementById("apply-findings") as HTMLElement;
        findings.textContent = "";
        (document.getElementById("apply-stack") as HTMLTableElement).tBodies[0].replaceChildren();
        if (this.patches.length === 0) {
            this.list.replaceChildren();
            this.ShowPatch();
            return;
        }
        // With the result's bytes: Apply then takes them as they are.
        let preview: TStackPreview;
        // Shown only for a stack that takes a while, not for a moment at every change.
        clearTimeout(this.progressTimer);
        this.progressTimer = setTimeout(() => { this.progress.hidden = false; }, 150);
        try {
            preview = await this.Stack();
        } catch (error) {
            if (error instanceof EStackCancelled) return;
            throw error;
        } finally {
            if (asked === this.stacked) {
                clearTimeout(this.progressTimer);
                this.progress.hidden = true;
            }
        }
        // A later change of order or option stacks anew: this one is past.
        if (asked !== this.stacked) return;
        this.preview = preview;
        this.selected = Math.min(this.selected, this.patches.length - 1);
        // One choice a line, each wrapping as it needs: a name and its status.
        this.list.replaceChildren(...preview.patches.map((patch, i) => {
            const choice = document.createElement("label");
            choice.className = "option";
            const radio = document.createElement("input");
            radio.type = "radio";
            radio.name = "apply-patch";
            radio.value = String(i);
            radio.checked = i === this.selected;
            choice.append(radio, " ", Fill(tr("Web", PageTexts.patchWithStatus), [patch.name, Status(patch, this.ignore.checked)]));
            return choice;
        }));
        const stack = (document.getElementById("apply-stack") as HTMLTableElement).tBodies[0];
        for (const change of preview.resultStats) StatRow(stack, change);
        const stackLabel = document.getElementById("apply-stack-label") as HTMLElement;
        stackLabel.textContent = tr("Web", !preview.applicable ? PageTexts.stackWritesNothing
            : preview.resultStats.length > 0 ? PageTexts.stackWrites : PageTexts.stackWritesNoStat);
        (document.getElementById("apply-stack") as HTMLTableElement).hidden = !preview.applicable || preview.resultStats.length === 0;
        const lines: string[] = [];
        preview.patches.forEach((patch) => {
            if (patch.mismatch) lines.push(Sentence(patch.base));
        });
        for (const conflict of preview.conflicts) lines.push(Sentence(conflict));
        if (preview.conflicts.length > 0) {
            lines.push(tr(DialogContext, "The patches conflict, so they cannot be applied together. Leave one of them out, or apply them in order if each was made for the result of the one before: in order, a later patch's bytes replace an earlier one's without a word."));
        } else if (!preview.applicable) {
            lines.push(tr(DialogContext, "A patch was made for another file; it applies only with the checksum ignored."));
        } else if (preview.judgement) {
            lines.push(Sentence(preview.judgement));
        }
        findings.textContent = lines.join("\n");
        this.apply.disabled = !preview.applicable;
        this.ShowPatch();
    }

    // The patches stacked on the ROM as edited, with the result's bytes.
    private Stack(): Promise<TStackPreview> {
        return this.stacker.Stack({
            patches: [...this.patches], inOrder: this.inOrder.checked, ignoreChecksum: this.ignore.checked,
            baseNames: this.BaseNames(), resultName: tr(DialogContext, "the result"),
        }, () => this.session.Read((document_) => unwrap(document_.editedImage())));
    }

    // The stack's result as the preview shows it: stacked once, not again.
    private Result(): Bytes | null {
        return this.preview?.applicable ? this.preview.result : null;
    }

    private ShowPatch(): void {
        const body = (document.getElementById("apply-stats") as HTMLTableElement).tBodies[0];
        body.replaceChildren();
        const effectText = document.getElementById("apply-effect") as HTMLElement;
        const patch = this.patches.length > 0 ? this.preview?.patches[this.selected] : undefined;
        // In order, a later patch may write over a stat: beside each change,
        // the value the result holds.
        const written = this.inOrder.checked && this.preview?.applicable === true;
        (document.getElementById("apply-written") as HTMLElement).hidden = !written;
        if (!patch) {
            effectText.textContent = "";
            return;
        }
        const lines = [Sentence(patch.base)];
        if (patch.effect) {
            for (const change of patch.effect.stats) {
                const final = this.preview!.resultStats.find((c) => c.cell === change.cell);
                StatRow(body, change, !written ? undefined
                    : Translated(final ? final.toText : this.core.statValueText(change.cell, this.BaseValue(change.cell))));
            }
            if (patch.effect.stats.length === 0) lines.push(tr(DialogContext, "It changes no stat."));
            lines.push(patch.effect.otherBytes > 0
                ? Fill(tr(DialogContext, "Other bytes it changes: %1, at %2."), [patch.effect.otherBytes, patch.effect.ranges])
                : tr(DialogContext, "It changes no other byte."));
            if (patch.effect.size) lines.push(Sentence(patch.effect.size));
        }
        if (patch.notes.length > 0) {
            lines.push(tr(DialogContext, "Its notes:"), ...patch.notes.map((note) => `    ${note}`));
        }
        effectText.textContent = lines.join("\n");
    }

    // A stat the stack leaves as the base has it: the base's value.
    private BaseValue(cell: number): number {
        return this.session.state.stats?.edited[cell] ?? 0;
    }

    private Move(by: number): Promise<void> | undefined {
        const row = this.selected;
        const to = row + by;
        if (row < 0 || to < 0 || to >= this.patches.length) return;
        [this.patches[row], this.patches[to]] = [this.patches[to], this.patches[row]];
        this.selected = to;
        return this.Restack();
    }

    // The selected patch left out of the stack.
    private Remove(): Promise<void> | undefined {
        const row = this.selected;
        if (row < 0 || row >= this.patches.length) return;
        this.patches.splice(row, 1);
        this.selected = row;
        return this.Restack();
    }
}
