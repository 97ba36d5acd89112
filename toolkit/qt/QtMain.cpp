// SPDX-License-Identifier: MIT
#include "Program.h"

// Hands the command line to ProgramMain and returns its exit code.
int main(int argc, char** argv) { return ProgramMain(argc, argv); }
