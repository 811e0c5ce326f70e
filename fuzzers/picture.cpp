// Any bytes in a picture file, under each name the program loads pictures
// by, either give a picture or raise the run time's error (481: no
// picture); nothing else may happen. A picture given has its sizes.

#include "platform/vb/Picture.h"
#include "platform/vb/Error.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_picture";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    static QTemporaryDir folder;
    for (const char* suffix : {"png", "jpg", "bmp", "gif", "ico"}) {
        const QString path = folder.filePath(QStringLiteral("picture.") + QLatin1String(suffix));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
        file.close();
        try {
            const vb::Picture picture = vb::LoadPicture(path);
            picture.Width();
            picture.Height();
            picture.WidthPixels();
            picture.HeightPixels();
        } catch (const vb::Error& e) {
            if (e.number() != 481)
                std::abort();
        }
    }
    return 0;
}
