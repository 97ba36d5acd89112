// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QString>

// One of the program's XPM pictures, decoded from its resource (stored
// uncompressed); a null pixmap if it cannot be read.
QPixmap ReadXpm(const QString& Path);
