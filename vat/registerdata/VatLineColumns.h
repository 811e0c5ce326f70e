#pragma once

// The columns of a register's line table, in the order the grid shows them
// (line l of the table in grid row l + 1).
struct VatLineColumns {
    enum Column { ColNo, ColInvoiceNo, ColDetail, ColDate, ColValue, ColVat, ColTaxId, ColBranch, ColumnCount };
};
