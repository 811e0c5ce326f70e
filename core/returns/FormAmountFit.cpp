#include "core/returns/FormAmountFit.h"

#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "platform/reports/Report.h"

#include <QDir>
#include <QFileInfo>

namespace returns {

FormAmountFit::FormAmountFit(std::shared_ptr<const reports::Report> form) : m_form(std::move(form)) {}

FormAmountFit FormAmountFit::shipped(const QString& fileName)
{
    const QString path = QDir(gAppPath).filePath(QStringLiteral("Report/") + fileName);
    if (!QFileInfo::exists(path))
        return FormAmountFit();
    return FormAmountFit(std::shared_ptr<const reports::Report>(reports::Report::open(path)));
}

bool FormAmountFit::printsWhole(const QString& field, const QString& text) const
{
    return !m_form || m_form->printsWhole(field, text);
}

bool FormAmountFit::printsWhole(const QString& field, const Money& amount) const
{
    return printsWhole(field, amount.format());
}

bool FormAmountFit::printsBahtWhole(const QString& field, const Money& amount) const
{
    const QString text = amount.format();
    return printsWhole(field, text.left(text.lastIndexOf(QLatin1Char('.'))));
}

QString OversizedFormAmountMessage(const QString& box, const QString& typed, const QString& formName)
{
    return QStringLiteral("%1 \"%2\" มากเกินกว่าที่ช่องของแบบ %3 พิมพ์ได้ กรุณาตรวจสอบจำนวนเงิน")
        .arg(box, typed.trimmed(), formName);
}

}  // namespace returns
