# SPDX-License-Identifier: MIT
"""A pointer of the tests' own on a wlroots compositor (sway), whose headless
seat has none: a Wayland client of the wlr virtual-pointer protocol, written
straight onto the wire, which is all it takes for a few requests."""

import os
import socket
import struct
import time

DISPLAY_ID = 1  # the wl_display object every client starts with


class VirtualPointer:
    def __init__(self, runtime_dir, display):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(os.path.join(runtime_dir, display))
        self.last_id = DISPLAY_ID
        self.globals = {}
        self.registry = self.new_id()
        self.send(DISPLAY_ID, 1, struct.pack("<I", self.registry))  # get_registry
        self.roundtrip()
        seat = self.bind("wl_seat", 1)
        manager = self.bind("zwlr_virtual_pointer_manager_v1", 1)
        self.pointer = self.new_id()
        self.send(manager, 0, struct.pack("<II", seat, self.pointer))  # create_virtual_pointer
        self.roundtrip()

    def close(self):
        self.socket.close()

    def move_to(self, x, y, width, height):
        """Puts the pointer at (x, y) of an output `width` by `height`."""
        self.send(self.pointer, 1, struct.pack("<IIIII", self.time(), x, y, width, height))
        self.frame()

    def click(self, button=0x110):
        """Presses and releases a button, the left one unless told (BTN_LEFT)."""
        for state in (1, 0):
            self.send(self.pointer, 2, struct.pack("<III", self.time(), button, state))
            self.frame()

    def frame(self):
        self.send(self.pointer, 4, b"")
        self.roundtrip()

    def new_id(self):
        self.last_id += 1
        return self.last_id

    def time(self):
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    def send(self, target, opcode, arguments):
        header = struct.pack("<II", target, (8 + len(arguments)) << 16 | opcode)
        self.socket.sendall(header + arguments)

    def bind(self, interface, version):
        name = self.globals[interface]
        new = self.new_id()
        text = interface.encode() + b"\0"
        self.send(self.registry, 0, struct.pack("<II", name, len(text)) + text
                  + b"\0" * (-len(text) % 4) + struct.pack("<II", version, new))
        return new

    def roundtrip(self):
        """Returns once the compositor has handled every request so far,
        noting the globals it announces on the way."""
        done = self.new_id()
        self.send(DISPLAY_ID, 0, struct.pack("<I", done))  # sync
        pending = b""
        while True:
            received = self.socket.recv(65536)
            if not received:
                raise ConnectionError("the compositor hung up")
            pending += received
            while len(pending) >= 8:
                sender, word = struct.unpack_from("<II", pending)
                size, opcode = word >> 16, word & 0xFFFF
                if len(pending) < size:
                    break
                body, pending = pending[8:size], pending[size:]
                if sender == DISPLAY_ID and opcode == 0:
                    raise RuntimeError("Wayland error %s" % (struct.unpack_from("<III", body),))
                if sender == done:
                    return
                if sender == self.registry and opcode == 0:  # global(name, interface, version)
                    name, length = struct.unpack_from("<II", body)
                    self.globals[body[8:8 + length - 1].decode()] = name
