#include "platform/printer/DevicePaper.h"

#include "platform/os/PaperSize.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <algorithm>

namespace printer {

QSizeF devicePaperSize(const QString& device)
{
    const QString name = device.isEmpty() ? QPrinterInfo::defaultPrinterName() : device;
    const QPrinterInfo info = name.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(name);
    const QPageSize size = info.isNull() ? QPageSize() : info.defaultPageSize();
    if (!size.isValid())
        return QSizeF(210, 297);
    const QSizeF mm = size.size(QPageSize::Millimeter);
    return QSizeF(std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height()));
}

void answerDefaultPrinterPaper()
{
    os::setDefaultPrinterPaper([] { return devicePaperSize(); });
}

}  // namespace printer
