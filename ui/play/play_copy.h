// The copies of edited ROMs an emulator plays, below the user's cache
// folder (beside the program in portable mode). Each running editor keeps
// its copies in a folder of its own, named with its process id; in it, one
// folder for each ROM played, the copy under the ROM's own name (an
// emulator keys its saves by it). Pressing F5 again for the same ROM writes
// the copy anew in the same folder, as a new file given the name, so an
// emulator still playing the last one keeps reading what it opened; where
// the system will not replace it (a copy an emulator holds open on
// Windows), the copy goes to a new folder. An editor's folder is cleared
// only once neither the editor nor any emulator it started is running, so
// a second editor never deletes what the first one's emulator plays. The
// file being edited is never written for a play.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <span>

namespace ui {

QString PlayCopiesFolder();
// Writes image as the copy to play of the ROM at romPath; returns its path.
QString WritePlayCopy(const QString& romPath, std::span<const std::uint8_t> image);
// An emulator started on a copy: this editor's folder is kept while it runs.
void NotePlayingEmulator(qint64 emulatorProcess);
// A copy no emulator could be started on: its folder goes, where no other
// copy is in it.
void DropPlayCopy(const QString& copy);
// The folders of editors that are no longer running and whose emulators
// have all ended; at start-up. Whatever else is there stays.
void ClearPlayCopies();

// Whether the process with this id is running (or cannot be told apart
// from one that is).
bool ProcessRunning(qint64 process);

}  // namespace ui
