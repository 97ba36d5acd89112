// SPDX-License-Identifier: MIT
// The program's pictures are XPM text. Qt reads XPM itself, but only after it
// has loaded every image plugin installed to ask whether one of them would
// rather read the file; claiming the "xpm" suffix here stops that search, and
// with it the loading of those plugins and their libraries at start-up.

#include <QIODevice>
#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <cstdio>
#include <vector>

namespace {

class TXpmHandler : public QImageIOHandler {
public:
  bool canRead() const override { return device() != nullptr; }

  // The quoted strings of the text, comments skipped, are the array form that
  // Qt's own decoder takes, so the picture comes out exactly as Qt reads it.
  bool read(QImage* Image) override {
    const QByteArray Text = device()->readAll();
    std::vector<QByteArray> Strings;
    for (qsizetype At = 0; At < Text.size(); ++At) {
      if (Text.mid(At, 2) == "/*") {
        const qsizetype End = Text.indexOf("*/", At + 2);
        if (End < 0) return false;
        At = End + 1;
      } else if (Text[At] == '"') {
        const qsizetype End = Text.indexOf('"', At + 1);
        if (End < 0) return false;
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
      return false;
    std::vector<const char*> Lines;
    for (const QByteArray& String : Strings)
      Lines.push_back(String.constData());
    *Image = QImage(Lines.data());
    return !Image->isNull();
  }
};

} // namespace

class TXpmReaderPlugin : public QImageIOPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "XpmReader.json")
public:
  Capabilities capabilities(QIODevice*, const QByteArray& Format) const override {
    return Format == "xpm" ? CanRead : Capabilities();
  }
  QImageIOHandler* create(QIODevice* Device, const QByteArray& Format) const override {
    auto* Handler = new TXpmHandler;
    Handler->setDevice(Device);
    Handler->setFormat(Format);
    return Handler;
  }
};

#include "XpmReader.moc"
