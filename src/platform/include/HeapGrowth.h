#pragma once

namespace yoriyori {

// Lets the heap of each thread grow in steps of several megabytes rather than of what
// one allocation needs. The workers allocate names and page text at once on many
// threads; with glibc every step of a thread's heap is an mprotect, which takes the
// process's address-space lock for writing, and 6 % of a collection's samples were
// workers queued on that lock. Process-wide; a later call changes nothing.
//
// Linux (glibc): mallopt(M_TOP_PAD, 8 MiB). Windows: nothing; its heap commits memory
// by steps of its own.
void growHeapsInLargeSteps();

} // namespace yoriyori
