// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// Decodes one of the program's XPM pictures from its resources (stored
// uncompressed); a null image if it cannot.
QImage ReadXpm(const QString& Path);
