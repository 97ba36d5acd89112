#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails where the given object files depend on one another in a circle.

One object depends on another where it uses a symbol the other defines
(weak definitions, the inline functions and templates every object may
carry, are no one's). Prints each circle, with one symbol for each step.
"""
import os
import subprocess
import sys


def symbols(obj, *options):
    out = subprocess.run(['nm', '--demangle', *options, obj], check=True,
                         capture_output=True, text=True).stdout
    return [line.split(maxsplit=1) if line.startswith(' ') else line.split(maxsplit=2)[1:]
            for line in out.splitlines() if line.strip()]


def dependencies(objects):
    owner = {}
    for obj in objects:
        for kind, name in symbols(obj, '--defined-only'):
            if kind in 'TDBR':
                owner[name] = obj
    uses = {obj: {} for obj in objects}
    for obj in objects:
        for _, name in symbols(obj, '--undefined-only'):
            if owner.get(name, obj) != obj:
                uses[obj].setdefault(owner[name], name)
    return uses


def circles(uses):
    """The strongly connected parts of more than one object (Tarjan's)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(obj):
        index[obj] = low[obj] = len(index)
        stack.append(obj)
        on_stack.add(obj)
        for other in uses[obj]:
            if other not in index:
                visit(other)
                low[obj] = min(low[obj], low[other])
            elif other in on_stack:
                low[obj] = min(low[obj], index[other])
        if low[obj] == index[obj]:
            part = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                part.append(member)
                if member == obj:
                    break
            if len(part) > 1:
                found.append(part)

    for obj in uses:
        if obj not in index:
            visit(obj)
    return found


def main():
    uses = dependencies(sys.argv[1:])
    found = circles(uses)
    for part in found:
        print('These depend on one another in a circle:')
        for obj in part:
            for other, name in uses[obj].items():
                if other in part:
                    print(f'  {os.path.basename(obj)} -> {os.path.basename(other)} ({name})')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
