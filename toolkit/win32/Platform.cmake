# SPDX-License-Identifier: MIT
# What the whole build needs for the toolkit on the Win32 API; the top
# level includes it before any target is made.

# The icons, glyphs, version and manifest go in through a resource script.
enable_language(RC)
# One file that runs on any Windows from 7 on, with no runtime DLLs beside
# it. The headers declare nothing newer, and the file's header names 7
# (6.1) as the oldest system it runs on. The linker writes no time into
# it, so that the same source makes the same file.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601)
add_link_options(-static -Wl,--major-os-version,6,--minor-os-version,1
                 -Wl,--major-subsystem-version,6,--minor-subsystem-version,1
                 -Wl,--no-insert-timestamp)
