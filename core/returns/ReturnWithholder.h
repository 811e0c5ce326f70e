#pragma once

#include <QString>
#include <QStringList>

// Where a return's withholder comes from and goes: the columns of the row
// that fills the withholder's boxes, and the boxes the withholder, the
// signer and the return's number fill. Data alone, read by the return
// windows and stated by each return.
namespace returns {

// Which columns of a row fill the withholder's boxes: the name, branch and
// tax id, and the address parts in the order of the address boxes.
struct WithholderColumns {
    QString name;
    QString branch;
    QString vatId;
    QStringList address;
    // The word the joined address puts before its last part (the phone)
    // when that part is filled; none when empty.
    QString phoneWord = {};
};

// The company row's columns, and an agent's (DOTRAN).
const WithholderColumns& CompanyWithholderColumns();
const WithholderColumns& AgentWithholderColumns();

// The boxes the withholder, the signer and the return's number fill.
struct ReturnBoxes {
    int withholder = -1;
    int branch = -1;
    int vatId = -1;
    int firstAddressPart = -1;  // the address parts follow in order
    int address = -1;           // the parts joined
    int signerName = -1;
    int signerPosition = -1;
    int number = -1;  // the return's ID, drawn again at Save
};

}  // namespace returns
