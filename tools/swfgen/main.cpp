// Writes the start window's title movie, resources/tit.swf:
//     make_title_movie path/to/tit.swf
// It needs the brush face "AR PL UKai CN" (Debian's fonts-arphic-ukai) and a Qt platform;
// QT_QPA_PLATFORM=offscreen will do.

#include "common/movie/SwfWriter.h"
#include "tools/swfgen/TitleMovie.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextStream>

namespace {

constexpr const char *BrushFace = "AR PL UKai CN";
constexpr int OutlineSize = 1024; // pixels: the glyph outlines are read at their EM size

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: make_title_movie OUTPUT.swf\n";
        return 2;
    }

    QFont font(QString::fromLatin1(BrushFace));
    font.setPixelSize(OutlineSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName() != QLatin1String(BrushFace)) {
        err << "the font \"" << BrushFace << "\" is not installed (found \"" << raw.familyName()
            << "\")\n";
        return 1;
    }

    const QByteArray swf = SwfWriter::encode(TitleMovie::build(raw));
    QFile out(args.at(1));
    if (!out.open(QIODevice::WriteOnly) || out.write(swf) != swf.size()) {
        err << "cannot write " << args.at(1) << ": " << out.errorString() << "\n";
        return 1;
    }
    QTextStream(stdout) << args.at(1) << ": " << swf.size() << " bytes\n";
    return 0;
}
