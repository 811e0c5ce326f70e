#include "platform/reports/PageSetup.h"

#include "platform/printer/PaperSize.h"
#include "platform/vb/Error.h"

namespace reports {

void PageSetup::setPaperCode(int code)
{
    const auto size = printer::paperSizeOfCode(code);
    if (!size)
        vb::Raise(380, QStringLiteral("Paper size %1 has no fixed size").arg(code));
    m_portrait = *size;
    m_code = code;
}

void PageSetup::setPaperSize(const QSizeF& portrait)
{
    m_portrait = portrait;
    m_code = printer::codeOfPaperSize(portrait);
}

QSizeF PageSetup::pageSize() const
{
    return m_landscape ? m_portrait.transposed() : m_portrait;
}

double PageSetup::bodyWidth() const
{
    return pageSize().width() - m_margins.left() - m_margins.right();
}

}  // namespace reports
