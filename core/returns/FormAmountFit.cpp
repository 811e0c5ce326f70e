#include "core/returns/FormAmountFit.h"

#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "platform/reports/Report.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace returns {

FormAmountFit::FormAmountFit(std::shared_ptr<const reports::Report> form) : m_form(std::move(form)) {}

namespace {

// A layout opened for its measures, with the bytes of the file it was read
// from. It is taken again only while the file holds the same bytes and
// names no picture (a picture file is read, and may be refused, at each
// opening).
struct OpenedForm {
    QByteArray bytes;
    std::shared_ptr<const reports::Report> form;
};

bool namesPicture(const reports::Report& report)
{
    for (const reports::Section& section : report.layout().sections) {
        for (const reports::ReportObject& object : section.objects) {
            if (!object.file.isEmpty())
                return true;
        }
    }
    return false;
}

}  // namespace

FormAmountFit FormAmountFit::shipped(const QString& fileName)
{
    const QString path = QDir(gAppPath).filePath(QStringLiteral("Report/") + fileName);
    if (!QFileInfo::exists(path))
        return FormAmountFit();
    // A window measures its amounts against a form at every recomputation:
    // the form is parsed once and kept while its file stays as it was.
    static QHash<QString, OpenedForm> opened;
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        const auto kept = opened.constFind(path);
        if (kept != opened.constEnd() && kept->bytes == bytes)
            return FormAmountFit(kept->form);
    }
    std::shared_ptr<const reports::Report> form(reports::Report::open(path));
    if (!bytes.isEmpty() && !namesPicture(*form)) {
        // Layouts come from one program folder at a time: a handful.
        if (opened.size() >= 32)
            opened.clear();
        opened.insert(path, {std::move(bytes), form});
    } else {
        opened.remove(path);
    }
    return FormAmountFit(std::move(form));
}

bool FormAmountFit::hasBox(const QString& field) const
{
    return m_form && m_form->layout().find(field).has_value();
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
