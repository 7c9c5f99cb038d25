// The benchmarks' marks (bench/web_*_bench.mjs). A mark of something shown
// is set once the frame that shows it has been drawn: the next animation
// frame, then the task after it, which runs once that frame is painted.
export function MarkShown(name: string): void {
    requestAnimationFrame(() => setTimeout(() => performance.mark(name), 0));
}
