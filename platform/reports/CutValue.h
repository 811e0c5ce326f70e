#pragma once

#include <QString>

namespace reports {

// A value cut at its box: the object that printed it (for the program's
// log), the caption of the box the user typed it in (empty when the
// layout gives none), and the value whole, as it was to print.
struct CutValue {
    QString object;
    QString caption;
    QString value;

    bool operator==(const CutValue&) const = default;

    // The value as the user is told of it: the caption and the value in
    // guillemets, a long value shortened ("ที่ตั้งสำนักงาน (อาคาร/หมู่บ้าน)
    // «อาคารเซ็นทรัลเวิลด์ ออฟฟิศ ทาวเวอร์»"); the value alone without a
    // caption. Never the object's name: it means nothing to the user.
    QString forUser() const;
};

}  // namespace reports
