/*
 * Keeps the paper as one upright size, set by code or by measure, and turns it only when a page
 * size is asked for.
 */
#include "platform/reports/PageSetup.h"

#include "platform/os/PaperSize.h"
#include "platform/vb/Error.h"

namespace reports {

void PageSetup::setPaperCode(int code)
{
    if (!os::isPaperCode(code))
        vb::Raise(380, QStringLiteral("There is no paper size %1").arg(code));
    // A valid code without a size of its own takes the default printer's paper as it is at this
    // call.
    const auto size = os::paperSizeOfCode(code);
    m_portrait = size ? *size : os::defaultPrinterPaper();
    m_code = code;
    m_printersPaper = !size;
}

void PageSetup::setPaperSize(const QSizeF& portrait)
{
    m_portrait = portrait;
    m_code = os::codeOfPaperSize(portrait);
    m_printersPaper = false;
}

QSizeF PageSetup::pageSize(bool landscape) const
{
    return landscape ? m_portrait.transposed() : m_portrait;
}

double PageSetup::bodyWidth() const
{
    return pageSize().width() - m_margins.left() - m_margins.right();
}

}  // namespace reports
