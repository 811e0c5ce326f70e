#pragma once

#include <QString>

// The caption at the head of a printed copy, by the copy number of the
// print data: "ต้นฉบับ / ORIGINAL" for copy 1, "สำเนา / COPY" for copies 2
// and 3, nothing for the one set of continuous paper (copy 0).
QString CopyCaption(const QString& copy);
