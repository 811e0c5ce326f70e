#pragma once

#include "platform/vb/Error.h"

namespace ado {

// The columns of a statement changed between the caller reading them and
// its run: another program changed the structure of a table it reads, and
// the engine prepared it again. Opened again, it is read as it now is.
class ColumnsChanged : public vb::Error {
public:
    using vb::Error::Error;
};

// Raises ColumnsChanged for the statement `sql`.
[[noreturn]] void raiseColumnsChanged(const QString& sql);

}  // namespace ado
