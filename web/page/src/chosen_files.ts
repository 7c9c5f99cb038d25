// Files the user picks with a file input. The input keeps one handler for
// what it is for, called with the files whenever some are chosen: a
// command does not wait on the chooser it opened, since browsers under
// automation (Firefox, WebKit) dismiss the chooser with a "cancel" and only
// then set the files.
export function OnFilesChosen(input: HTMLInputElement, chosen: (files: File[]) => unknown): void {
    input.addEventListener("change", () => {
        const files = [...(input.files ?? [])];
        // Cleared, so that the same file chosen again is a choice again.
        input.value = "";
        if (files.length > 0) chosen(files);
    });
}

export function OpenChooser(input: HTMLInputElement): void {
    input.value = "";
    input.click();
}

// A file's bytes, no more than the core reads: of a larger file one byte
// more, so that the core refuses it in its own words.
export async function ReadAtMost(file: File, limit: number): Promise<Uint8Array> {
    return new Uint8Array(await file.slice(0, limit + 1).arrayBuffer());
}
