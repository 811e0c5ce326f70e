#pragma once

#include <QString>
#include <QStringView>

namespace vb {

// U+0000 cannot be stored: a PostgreSQL server ends a text there and an
// SQLite statement breaks on it. Text is refused where it enters (boxes,
// files, the values a statement binds), never cut silently.

bool HoldsUnstorableCharacter(QStringView text);

// "ข้อความในช่อง ชื่อ มีอักขระที่เก็บไม่ได้ (U+0000)": `where` names the
// box, column or file ("ช่อง ชื่อ"); without it the text is not named.
QString UnstorableTextMessage(const QString& where = {});

// Raises InvalidProcedureCall (5) with that message when `text` holds it.
void RequireStorableText(QStringView text, const QString& where = {});

}  // namespace vb
