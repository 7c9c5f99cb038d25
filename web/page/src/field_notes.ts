// The marks of a stat's field, in the form and in the overview alike: a byte
// the file holds beyond the column's range, kept until the field changes,
// and a value that differs from the original, with the original beside it.
// The form compares the bytes stored (as the window's fields do), the
// overview the values shown (as the window's overview does): compared says
// which.
import { Fill, tr } from "./catalogue";

export function MarkField(field: HTMLInputElement, shown: number, stored: number, original: number, compared = stored): void {
    const kept = stored !== shown;
    const changed = compared !== original;
    field.classList.toggle("kept", kept);
    field.classList.toggle("changed", changed);
    const notes: string[] = [];
    if (kept) notes.push(Fill(tr("TMainForm", "The file holds %1; it is kept unless you change this field"), [stored]));
    if (changed) notes.push(Fill(tr("TMainForm", "original %1"), [original]));
    field.title = notes.join("\n");
    if (notes.length > 0) field.setAttribute("aria-description", notes.join(". "));
    else field.removeAttribute("aria-description");
}
