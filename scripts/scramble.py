#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints the stored form of a plain ASCII text as a C++ string literal.

The program turns it back with Descramble: from the last position down to the
second, S[i] ^= ~S[i-1]; then S[1] = ~S[1]. So the first stored character is
the complement of the plain one, and each later one is the plain character
exclusive-or the complement of the stored character before it.

    scripts/scramble.py "Sorry..."
"""

import sys


def scramble(plain):
    stored = []
    for position, character in enumerate(plain.encode("ascii")):
        key = 0xFF if position == 0 else ~stored[-1] & 0xFF
        stored.append(character ^ key)
    return bytes(stored)


def literal(data):
    # Every byte escaped, so no hexadecimal escape runs into the next character.
    return '"' + "".join("\\x%02X" % b for b in data) + '"'


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    print(literal(scramble(sys.argv[1])))
