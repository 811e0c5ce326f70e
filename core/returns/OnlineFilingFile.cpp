#include "core/returns/OnlineFilingFile.h"

#include "platform/ado/Recordset.h"
#include "platform/os/Files.h"
#include "platform/vb/CodePage874.h"
#include "platform/vb/Error.h"

#include <QByteArray>

#include <utility>

namespace returns {

OnlineFilingFile::OnlineFilingFile(int slotsPerPage, ExportLineFormatter formatter)
    : m_slotsPerPage(slotsPerPage), m_formatter(std::move(formatter))
{
}

int OnlineFilingFile::write(const QString& path, ado::Recordset& pages) const
{
    // Every line is formatted before the file is touched; the file is then
    // written whole beside the chosen name and renamed over it.
    QByteArray bytes;
    int lines = 0;
    if (!(pages.IsBOF() && pages.IsEOF())) {
        pages.MoveFirst();
        while (!pages.IsEOF()) {
            for (int slot = 1; slot <= m_slotsPerPage; ++slot) {
                const QString line = m_formatter(pages, slot);
                if (line.isEmpty())
                    continue;
                // Encoded straight onto the file's bytes; a character the
                // code page lacks stops the export before the file is touched.
                if (const qsizetype bad = vb::cp874::appendEncoded(line, bytes); bad >= 0)
                    vb::Raise(vb::ErrNo::InvalidProcedureCall,
                              QStringLiteral("บรรทัดที่ %1 มีอักขระที่ใช้ในไฟล์ไม่ได้ (U+%2)")
                                  .arg(lines + 1)
                                  .arg(line.at(bad).unicode(), 4, 16, QLatin1Char('0')));
                bytes += "\r\n";
                ++lines;
            }
            pages.MoveNext();
        }
    }
    os::WriteFileAtomically(path, bytes);
    return lines;
}

}  // namespace returns
