#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the portable zip, the same bytes from the same inputs: its entries
in a fixed order, each dated SOURCE_DATE_EPOCH, with fixed attributes.

    make_zip.py OUTPUT.zip FOLDER FILE=NAME...

puts each FILE into FOLDER/ in the zip under NAME."""

import os
import sys
import time
import zipfile


def main():
    output, folder, *entries = sys.argv[1:]
    when = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
    # A zip's dates start in 1980.
    when = max(when, (1980, 1, 1, 0, 0, 0))
    with zipfile.ZipFile(output, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for entry in sorted(entries, key=lambda e: e.split("=", 1)[1]):
            source, name = entry.split("=", 1)
            info = zipfile.ZipInfo(f"{folder}/{name}", date_time=when)
            info.external_attr = 0o644 << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(source, "rb") as data:
                archive.writestr(info, data.read())


if __name__ == "__main__":
    main()
