// Any bytes in the message catalogue errmsg.txt give lines (or, holding a
// NUL byte, are refused with the run time's error), and looking a code up
// among them gives a message; nothing else may happen. The bytes go
// through a file, as the program reads the catalogue.

#include "core/messages/MessageCatalogue.h"
#include "platform/os/Files.h"
#include "platform/vb/Error.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("errmsg.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    QStringList lines;
    try {
        lines = os::ReadLinesCp874(path);
    } catch (const vb::Error&) {
        return 0;  // a file holding a NUL byte is refused whole
    }
    // The codes the windows ask for, and the code of each line of the file.
    for (const char* code : {"0", "1", "-1", "E001", ""})
        LookupMessage(QString::fromLatin1(code), lines);
    for (const QString& line : lines)
        LookupMessage(line.section(QLatin1Char(':'), 0, 0), lines);
    return 0;
}
