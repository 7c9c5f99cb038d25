// Apply Patches' stacking, done by a worker (worker/patch_stack_worker.ts)
// so that the page's main thread only draws. One stack at a time: asking
// for another, or cancelling, ends the worker at once, whatever it was
// doing, and the next stack starts a fresh one. Where no worker can run
// (a browser that refuses it, or its core failing to load), the page's own
// core stacks instead, as it did before there was a worker.
import type { Bytes, Core, TPatchInput, TStackPreview } from "./core";
import { CoreError, unwrap } from "./core";
import type { TStackAnswer, TStackRequest } from "./patch_stack_messages";

export interface TStackAsked {
    patches: TPatchInput[];
    inOrder: boolean;
    ignoreChecksum: boolean;
    baseNames: string[];
    resultName: string;
}

// What a cancelled stack settles with.
export class EStackCancelled extends Error {
    constructor() {
        super("cancelled");
        this.name = "EStackCancelled";
    }
}

export class TPatchStacker {
    private worker: Worker | null = null;
    private workerFailed = false;
    private asked = 0;
    private pending: { id: number; settle: (answer: TStackAnswer) => void; fail: (error: Error) => void } | null = null;

    constructor(private readonly core: Core) {}

    // The stack on base's bytes (asked for as they are now, each a fresh
    // copy, given over to the worker): its preview, with the result's bytes;
    // a CoreError where the core refuses a patch. Settles with
    // EStackCancelled where Cancel or a later Stack comes first.
    async Stack(asked: TStackAsked, base: () => Promise<Bytes>): Promise<TStackPreview> {
        this.Cancel();
        const id = ++this.asked;
        const bytes = await base();
        // A later stack was asked for while the bytes were read.
        if (id !== this.asked) throw new EStackCancelled();
        if (this.workerFailed) return this.OnThisThread(asked, bytes);
        const answer = await new Promise<TStackAnswer>((settle, fail) => {
            this.pending = { id, settle, fail };
            const request: TStackRequest = { id, base: bytes, ...asked };
            try {
                this.Worker().postMessage(request, [bytes.buffer]);
            } catch (error) {
                this.pending = null;
                fail(error instanceof Error ? error : new Error(String(error)));
            }
        }).catch((error: unknown) => {
            if (error instanceof EStackCancelled) throw error;
            return null;
        });
        if (answer && "preview" in answer) return unwrap(answer.preview);
        if (answer && typeof answer.failure !== "string") throw new CoreError(answer.failure);
        // The worker could not do it: from here on, this thread does, on a
        // fresh copy (the first went to the worker).
        this.workerFailed = true;
        this.End();
        const again = await base();
        if (id !== this.asked) throw new EStackCancelled();
        return this.OnThisThread(asked, again);
    }

    // Starts the worker, if none runs, so that it is ready for a stack soon.
    Warm(): void {
        if (this.workerFailed) return;
        try {
            this.Worker();
        } catch {
            this.workerFailed = true;
        }
    }

    // Ends the stack under way, if any: its Stack settles with EStackCancelled.
    Cancel(): void {
        ++this.asked;
        if (this.pending) this.End();
    }

    private End(): void {
        this.worker?.terminate();
        this.worker = null;
        const pending = this.pending;
        this.pending = null;
        pending?.fail(new EStackCancelled());
    }

    private Worker(): Worker {
        if (this.worker) return this.worker;
        const worker = new Worker(new URL("patch_stack_worker.js", document.baseURI));
        worker.addEventListener("message", (event: MessageEvent<TStackAnswer>) => {
            const pending = this.pending;
            if (!pending || event.data.id !== pending.id) return;
            this.pending = null;
            pending.settle(event.data);
        });
        // A script that fails to load or to run, maybe before any stack was
        // asked: no answer will come, from this worker or a next one.
        worker.addEventListener("error", (event) => {
            event.preventDefault();
            this.workerFailed = true;
            if (this.worker === worker) this.worker = null;
            worker.terminate();
            const pending = this.pending;
            this.pending = null;
            pending?.fail(new Error(event.message || "the worker failed"));
        });
        this.worker = worker;
        return worker;
    }

    private OnThisThread(asked: TStackAsked, base: Bytes): TStackPreview {
        return unwrap(this.core.previewPatches(base, asked.patches, asked.inOrder, asked.ignoreChecksum,
            asked.baseNames, asked.resultName));
    }
}
