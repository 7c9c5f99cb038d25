// The page's tabs and windows take turns at what they share (a file's
// saves, the backups' store) under a Web Lock of the name; a browser
// without Web Locks runs the task at once.
interface LockingNavigator {
    locks?: { request<T>(name: string, task: () => Promise<T>): Promise<T> };
}

export function Locked<T>(name: string, task: () => Promise<T>): Promise<T> {
    const locks = (navigator as LockingNavigator).locks;
    return locks ? locks.request(name, task) : task();
}
