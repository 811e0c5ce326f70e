#pragma once

#include <cstddef>
#include <memory>

namespace ado {

// Blocks of memory for the records of recordsets, kept for reuse when a
// recordset lets go of them: a recordset opened again (a requery, the same
// query in the next window) then fills memory that is already mapped rather
// than faulting in fresh pages row by row. A bounded number of blocks is
// kept; the rest go back to the system.
class BlockPool {
public:
    static constexpr size_t BlockSize = 64 * 1024;

    struct GiveBack {
        void operator()(char* block) const { BlockPool::give(block); }
    };
    using Block = std::unique_ptr<char[], GiveBack>;

    static Block take();

private:
    static void give(char* block);
};

}  // namespace ado
