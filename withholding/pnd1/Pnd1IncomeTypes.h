#pragma once

#include <QStringList>

// The five income types of sections 40(1) and 40(2) that the PND1 and
// PND1K returns file.
namespace pnd1 {

// Their rows' captions on the totals page, numbered 1 to 5.
const QStringList& TotalsCaptions();

}  // namespace pnd1
