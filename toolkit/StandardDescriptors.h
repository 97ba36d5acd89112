// SPDX-License-Identifier: MIT
// The standard input, output and error descriptors, and room for the rest,
// whatever state the program was started in.
#pragma once

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed.
// A program started with one of them closed would otherwise hand that number
// to the next file it opens, the X connection among them, and a message
// meant for stderr would land in the X protocol stream. Returns false if a
// closed descriptor could not be opened.
bool OpenStandardDescriptors();

// Raises the number of descriptors the program may have open to the most it
// is allowed, the usual practice. Says so on stderr, in one line, and
// returns false where even that is too few to show the window and a box.
bool RaiseDescriptorLimit();
