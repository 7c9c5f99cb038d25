// The page's own elements, by the ids index.html gives them.
export function Element<T extends HTMLElement>(id: string): T {
    return document.getElementById(id) as T;
}

// Only where the text changes: a button's text replaced between a press
// and its release loses the click in WebKit, and the page shows its texts
// anew at every change.
export function ShowText(element: HTMLElement, text: string): void {
    if (element.textContent !== text) element.textContent = text;
}

export function SetText(id: string, text: string): void {
    ShowText(Element(id), text);
}

// A name from outside (a file's, a backup's) set apart from the text around
// it, so that right-to-left characters in it never reorder that text.
export function Isolated(text: string): HTMLElement {
    const name = document.createElement("bdi");
    name.textContent = text;
    return name;
}
