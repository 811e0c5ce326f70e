#include "documents/printdata/ItemRows.h"

#include "platform/reports/Report.h"
#include "platform/reports/TextMetrics.h"
#include "platform/vb/Convert.h"

namespace {

const QString kName = QStringLiteral("txtItemName");
const QString kDescription = QStringLiteral("txtItemDescription");

// The description without the line break the print data starts it with;
// empty when nothing else is in it.
QString descriptionOf(const reports::Report& report)
{
    QString text = vb::TextOf(report.fieldValue(QStringLiteral("ItemDescription")));
    if (text.startsWith(QLatin1String("\r\n")))
        text.remove(0, 2);
    else if (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    return text.trimmed().isEmpty() ? QString() : text;
}

bool takesMoreThanOneLine(const reports::Report& report, const QString& name)
{
    const std::optional<reports::ObjectRef> ref = report.layout().find(kName);
    if (!ref || name.isEmpty())
        return false;
    const reports::ReportObject& box = report.layout().object(*ref);
    const double line = reports::TextMetrics::lineHeight(box.font);
    return reports::TextMetrics::wrappedHeight(box.font, box.rect.width(), name) > line * 1.5;
}

}  // namespace

void ShowItemRows(reports::Report& report)
{
    report.setFormatHook(QStringLiteral("ItemRows"), [](reports::Report& r) {
        const QString name = vb::TextOf(r.fieldValue(QStringLiteral("ItemName")));
        const QString description = descriptionOf(r);
        if (!description.isEmpty() && takesMoreThanOneLine(r, name)) {
            r.SetText(kName, name + QLatin1Char('\n') + description);
            r.SetText(kDescription, QString());
            return;
        }
        r.SetText(kName, name);
        r.SetText(kDescription, description);
    });
}
