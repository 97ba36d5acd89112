// SPDX-License-Identifier: MIT
// The program's pictures are XPM text compiled in as resources. Going through
// QImageReader would make Qt list every image plugin installed and read each
// one's metadata before it settles on its own XPM decoder; the pictures are
// decoded here directly, from the resource's bytes in memory.

#include "XpmReader.h"

#include <QImage>
#include <QResource>
#include <cstdio>
#include <vector>

QPixmap ReadXpm(const QString& Path) {
  const QResource Resource(Path);
  if (!Resource.isValid() || Resource.compressionAlgorithm() != QResource::NoCompression) return {};
  const QByteArray Text =
      QByteArray::fromRawData(reinterpret_cast<const char*>(Resource.data()), Resource.size());
  // The quoted strings of the text, comments skipped, are the array form that
  // Qt's own decoder takes, so the picture comes out exactly as Qt reads it.
  std::vector<QByteArray> Strings;
  for (qsizetype At = 0; At < Text.size(); ++At) {
    if (Text[At] == '/' && At + 1 < Text.size() && Text[At + 1] == '*') {
      const qsizetype End = Text.indexOf("*/", At + 2);
      if (End < 0) return {};
      At = End + 1;
    } else if (Text[At] == '"') {
      const qsizetype End = Text.indexOf('"', At + 1);
      if (End < 0) return {};
      Strings.push_back(Text.mid(At + 1, End - At - 1));
      At = End;
    }
  }
  // Qt's decoder takes the header's counts on trust.
  int Width = 0, Height = 0, Colours = 0, CharsPerPixel = 0;
  if (Strings.empty() ||
      std::sscanf(Strings.front().constData(), "%d %d %d %d", &Width, &Height, &Colours,
                  &CharsPerPixel) != 4 ||
      Width < 0 || Height < 0 || Colours < 0 ||
      Strings.size() < 1 + static_cast<std::size_t>(Colours) + static_cast<std::size_t>(Height))
    return {};
  std::vector<const char*> Lines;
  for (const QByteArray& String : Strings)
    Lines.push_back(String.constData());
  return QPixmap::fromImage(QImage(Lines.data()));
}
