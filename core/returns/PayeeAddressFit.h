#pragma once

#include <QString>

namespace returns {

// The return whose attachment lists a payee: PND3 for a person, PND53 for
// a juristic person, PND1K for an employee. Each prints the payee's
// address on one line.
enum class PayeeReturn { Pnd3, Pnd53, Pnd1k };

// The refusal of a payee's address typed into the box `caption` that the
// attachment of `form` cannot print whole on its line (see
// FormTextRefusal); empty when it can.
QString PayeeAddressRefusal(PayeeReturn form, const QString& caption, const QString& address);

}  // namespace returns
