// The heap's peak while a benchmark watches it, through a replaced operator new and delete.
#pragma once

#include <cstddef>

// The program's heap use, seen through a replaced global operator new and
// delete: the highest live bytes while watching. Watching costs a little on
// every allocation, so it is switched on only around the run it measures.
namespace heap {

// Starts watching, with the bytes live now as the zero.
void startWatching();

// Stops watching and returns the highest live bytes above the zero.
std::size_t stopWatching();

}  // namespace heap
