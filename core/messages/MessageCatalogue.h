#pragma once

#include <QString>
#include <QStringList>

// One message of the catalogue errmsg.txt: "code:detail:description", the
// description running to the end of the line (colons included).
struct CatalogueMessage {
    QString code;
    QString description;
    QString detail;
};

// The message of `code` among the catalogue's lines: the first line whose
// text before its first colon equals the code exactly. Lines without a
// colon, and a matching line with only one, are passed over. A code with no
// line gives the fallback message, code "-1".
CatalogueMessage LookupMessage(const QString& code, const QStringList& lines);

// The catalogue beside the program, read afresh at every call. A missing or
// unreadable file raises the file error (53 or 70), its description saying
// in Thai that the message file is missing (or unreadable), where it
// belongs in full, and the code that could not be shown.
CatalogueMessage ReadCatalogueMessage(const QString& code);

// The message of a box's refusal naming the box as the window captions it
// (`name`, a label's caption; its marks are no part of it). A description
// that names its box before a colon ("ชื่อ: ห้ามว่าง") has that name, in
// the description and the detail, replaced by `name`; one that does not
// name `name` has it added in parentheses. An empty name leaves the
// message as it is.
CatalogueMessage NamedMessage(const CatalogueMessage& message, const QString& name);
