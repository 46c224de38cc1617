// SPDX-License-Identifier: MIT
// Keeps the program from making folders, whatever the libraries it runs ask for.
#pragma once

namespace forms::qt {

// From here on, for the whole process, every mkdir is answered as if the folder
// were there: one that exists is found as before, and none is made. Call it
// first thing in main(), before any thread starts.
void MakeNoFolders();

}  // namespace forms::qt
