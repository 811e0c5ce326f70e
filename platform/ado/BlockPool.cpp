#include "platform/ado/BlockPool.h"

#include <mutex>
#include <vector>

namespace ado {

namespace {

// 32 MB at the most stays in the pool.
constexpr size_t kKept = 512;

// Set once the pool is gone at the program's end: a recordset that a
// global still holds then gives its blocks straight back to the heap.
bool poolGone = false;

struct Pool {
    std::mutex mutex;
    std::vector<char*> free;

    ~Pool()
    {
        for (char* block : free)
            delete[] block;
        poolGone = true;
    }
};

Pool& pool()
{
    static Pool p;
    return p;
}

}  // namespace

BlockPool::Block BlockPool::take()
{
    {
        Pool& p = pool();
        std::lock_guard lock(p.mutex);
        if (!p.free.empty()) {
            char* block = p.free.back();
            p.free.pop_back();
            return Block(block);
        }
    }
    return Block(new char[BlockSize]);
}

void BlockPool::give(char* block)
{
    if (poolGone) {
        delete[] block;
        return;
    }
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    if (p.free.size() < kKept) {
        p.free.push_back(block);
        return;
    }
    delete[] block;
}

}  // namespace ado
