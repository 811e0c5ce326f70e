#pragma once

#include <QByteArrayView>

#include <vector>

namespace ado {

// The order of UTF-8 texts as JetThaiCollation::compareUtf8 puts them
// (the texts QString::fromUtf8 reads in them), texts it holds equal in the
// order given: the texts' numbers,
// as a stable sort of them by that comparison would leave them. A list of
// many thousand names is put in order without comparing pairs of them
// where their ASCII characters decide (names told apart by a number or a
// code): those go by the characters' ranks a place at a time. Names that
// first differ in other characters go by the collator's comparisons, or
// by its keys, one a name, where many of them meet.
std::vector<quint32> thaiTextOrder(const std::vector<QByteArrayView>& texts);

}  // namespace ado
