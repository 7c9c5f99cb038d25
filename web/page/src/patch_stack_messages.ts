// What the page and its patch-stacking worker say to each other. The base
// crosses to the worker and the result back as transferred buffers, each
// once; the patches are copied, since the page keeps them for the next
// stack.
import type { CoreFailure, CoreResult, TPatchInput, TStackPreview } from "./core";

export interface TStackRequest {
    // Which stack the answer is for: a later one replaces an earlier.
    id: number;
    base: Uint8Array<ArrayBuffer>;
    patches: TPatchInput[];
    inOrder: boolean;
    ignoreChecksum: boolean;
    baseNames: string[];
    resultName: string;
}

export type TStackAnswer =
    | { id: number; preview: CoreResult<TStackPreview> }
    // The worker itself failed: its core did not load, or memory ran out.
    | { id: number; failure: CoreFailure | string };
