#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// What the save of a document or of a one-step sale refuses in its header
// boxes, and the messages that name the box refused.
namespace docentry {

// The VAT rate box: a number from 0 to 100 ("7", "7.5", " 10 "); "abc",
// "7%", "-1" and "150" are none. An empty box passes only while no VAT is
// charged.
bool isVatRate(const QString& text, bool vatCharged);

// The refusal of the date box captioned `caption` ("วันที่ออกใบแจ้งหนี้").
QString notADate(const QString& caption);
// The refusal of the VAT rate box.
QString notAVatRate();

// The first of the totals (caption, text) whose text is wider than the 20
// characters its column stores; nothing when all fit.
std::optional<QString> tooWideTotal(const std::vector<std::pair<QString, QString>>& totals);
// The refusal of the total captioned `caption`.
QString totalTooWide(const QString& caption);

}  // namespace docentry
