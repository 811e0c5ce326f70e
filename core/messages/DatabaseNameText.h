#pragma once

#include <QString>

namespace ado {
struct DatabaseName;
}

// A database as the Thai messages name it: "ฐานข้อมูล office บนเครื่องแม่ข่าย vm"
// for a server's, "ไฟล์ฐานข้อมูล <file>" for a database file.
QString DatabaseNameText(const ado::DatabaseName& name);

// The Thai sentence that says a database holds no company (it lacks the
// program's tables); what was not done because of it follows it.
QString NotCompanyDatabaseText(const ado::DatabaseName& name);
