#pragma once

namespace fw {

// The user's drag-full-windows setting, switched off while a program runs (dragging only an
// outline keeps dragging fast) and handed back however the program ends. Before switching it off
// the program records, in the user's registry, that it owes the user the setting; a run that was
// killed or crashed leaves that record behind, and the next start of either program hands the
// setting back first.

// Hands back what an earlier run still owes, then switches the setting off if it is on. Called
// once as the program starts.
void TakeOverDragFullWindows();
// Switches it back on when it was on at start, and clears the record. Called as the program ends,
// and by a process that ends another way (a restart), so that the next one finds it as it was.
void RestoreDragFullWindows();
// Switches it off again when it was on at start: a restart that failed goes on running.
void SuppressDragFullWindows();

}  // namespace fw
