#include "socialsecurity/twins/TwinWorkplaceFit.h"

#include "core/globals/sysGlobal.h"
#include "platform/reports/Report.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace twinlines {

QString workplaceRefusal(const QString& field, const QString& caption, const QString& text)
{
    const QString path = QDir(gAppPath).filePath(QStringLiteral("Report/reportsps1031.rpt"));
    if (text.isEmpty() || !QFileInfo::exists(path))
        return {};
    const std::unique_ptr<reports::Report> form = reports::Report::open(path);
    if (form->printsWhole(field, text))
        return {};
    return QStringLiteral("%1: ยาวเกินกว่าที่ช่องของแบบ สปส.1-03/1 พิมพ์ได้ กรุณาย่อให้สั้นลง").arg(caption);
}

}  // namespace twinlines
