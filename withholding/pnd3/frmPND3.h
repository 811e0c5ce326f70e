#pragma once

#include "core/returns/AttachmentPageRecordset.h"
#include "withholding/returnwindows/CertificateReturnEditor.h"

#include <QString>


// The monthly PND3 return: tax withheld from payments to natural persons,
// filed from the certificates flagged P3.
class frmPND3 : public CertificateReturnEditor {
public:
    frmPND3();
};

// The payee's ids on a PND3 page: a 13-character identity number goes in
// pthcardid with an empty pthvatid; otherwise the tax id goes in
// pthvatid with an empty pthcardid. Both columns are always written.
void Pnd3PayeeIds(returns::ColumnValues& entry, const QString& vatId, const QString& cardId);
