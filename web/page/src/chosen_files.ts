// Files the user picks with a file input, as bytes no larger than the core
// reads: of a larger file one byte more, so that the core refuses it in its
// own words.
export function ChooseFiles(input: HTMLInputElement): Promise<File[]> {
    return new Promise((resolve) => {
        input.value = "";
        input.addEventListener("change", () => resolve([...(input.files ?? [])]), { once: true });
        input.addEventListener("cancel", () => resolve([]), { once: true });
        input.click();
    });
}

export async function ReadAtMost(file: File, limit: number): Promise<Uint8Array> {
    return new Uint8Array(await file.slice(0, limit + 1).arrayBuffer());
}

// "game.nes" -> "game"
export function Stem(name: string): string {
    const dot = name.lastIndexOf(".");
    return dot > 0 ? name.slice(0, dot) : name;
}
