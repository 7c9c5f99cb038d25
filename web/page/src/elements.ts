// The page's own elements, by the ids index.html gives them.
export function Element<T extends HTMLElement>(id: string): T {
    return document.getElementById(id) as T;
}

export function SetText(id: string, text: string): void {
    Element(id).textContent = text;
}
