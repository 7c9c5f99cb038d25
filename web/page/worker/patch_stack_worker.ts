// Stacks patches for Apply Patches apart from the page's main thread, so a
// long stack never holds up drawing or typing; the page cancels one by
// ending this worker. It loads its own copy of the core's module (the same
// files, which the browser already holds).
import { loadCore } from "../src/core";
import type { TStackAnswer, TStackRequest } from "../src/patch_stack_messages";

const scope = self as unknown as DedicatedWorkerGlobalScope;
const here = scope.location.href;
importScripts(new URL("zembrit_core.js", here).href);
const core = loadCore(here);

function Answer(answer: TStackAnswer): void {
    const result = "preview" in answer ? answer.preview.value?.result : null;
    scope.postMessage(answer, result ? [result.buffer] : []);
}

scope.addEventListener("message", async (event: MessageEvent<TStackRequest>) => {
    const request = event.data;
    try {
        const loaded = await core;
        Answer({ id: request.id, preview: loaded.previewPatches(request.base, request.patches, request.inOrder,
            request.ignoreChecksum, request.baseNames, request.resultName) });
    } catch (error) {
        Answer({ id: request.id, failure: error instanceof Error ? error.message : String(error) });
    }
});
