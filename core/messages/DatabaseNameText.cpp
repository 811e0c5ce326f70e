#include "core/messages/DatabaseNameText.h"

#include "platform/ado/ProviderError.h"

QString DatabaseNameText(const ado::DatabaseName& name)
{
    if (name.host.isEmpty())
        return QStringLiteral("ไฟล์ฐานข้อมูล %1").arg(name.database);
    return QStringLiteral("ฐานข้อมูล %1 บนเครื่องแม่ข่าย %2").arg(name.database, name.host);
}

QString NotCompanyDatabaseText(const ado::DatabaseName& name)
{
    return DatabaseNameText(name) + QStringLiteral(" ไม่ใช่ฐานข้อมูลของบริษัท ไม่มีตารางข้อมูลบริษัทและผู้ใช้งานของโปรแกรม");
}
