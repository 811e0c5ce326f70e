#pragma once

#include "platform/ado/RequiredTables.h"

#include <QString>

namespace ado {
struct DatabaseName;
}

// A database as the Thai messages name it: "ฐานข้อมูล office บนเครื่องแม่ข่าย vm"
// for a server's, "ไฟล์ฐานข้อมูล <file>" for a database file.
QString DatabaseNameText(const ado::DatabaseName& name);

// The Thai sentence that says a database holds no company, naming what it
// lacks and nothing else: "... ไม่ใช่ฐานข้อมูลของบริษัท ไม่มีตาราง LOGIN"; a
// table's missing columns by name, the first few of a long list with the
// count of the rest. What was not done because of it follows it.
QString NotCompanyDatabaseText(const ado::DatabaseName& name, const ado::Shortfall& missing);
