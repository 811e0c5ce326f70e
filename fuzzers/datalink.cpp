// Any bytes in a data-link file either give its settings or raise the
// run time's error; nothing else may happen. What is read is written back
// and read again, and must come back the same.

#include "platform/ado/DataLink.h"
#include "platform/vb/Error.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("datalink.udl"));
    static const QString again = folder.filePath(QStringLiteral("again.udl"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    ado::DataLink link;
    try {
        link = ado::DataLink::read(path);
    } catch (const vb::Error&) {
        return 0;
    }
    link.displayString();
    link.hasPassword();
    link.write(again);
    ado::DataLink reread;
    try {
        reread = ado::DataLink::read(again);
    } catch (const vb::Error&) {
        if (link.displayString().isEmpty())
            return 0;  // nothing but a password, or nothing at all: no settings to read back
        std::fprintf(stderr, "read: %s\nwritten, it cannot be read back\n", qPrintable(link.displayString()));
        std::abort();
    }
    if (reread.displayString() != link.displayString() || reread.dataSource() != link.dataSource()
        || reread.provider() != link.provider() || reread.hasPassword() != link.hasPassword()) {
        // A setting changed on its way through the file.
        for (const ado::DataLink* l : {&link, &reread})
            std::fprintf(stderr, "%s: %s | provider %s | data source %s | password %d\n",
                         l == &link ? "read" : "written", qPrintable(l->displayString()),
                         qPrintable(l->provider()), qPrintable(l->dataSource()), int(l->hasPassword()));
        std::abort();
    }
    return 0;
}
