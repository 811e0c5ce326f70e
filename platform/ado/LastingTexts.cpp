#include "platform/ado/LastingTexts.h"

#include "platform/ado/Utf8Bytes.h"

#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ado {

struct LastingTexts::State {
    static constexpr size_t kBlockBytes = 64 * 1024;

    explicit State(qsizetype budget) : budget(budget) {}

    // Room for `bytes` bytes, aligned for UTF-16, in the block being
    // filled, or in a block of its own when it is larger than a block.
    char* room(size_t bytes)
    {
        bytes = (bytes + 1) & ~size_t(1);
        if (bytes > kBlockBytes) {
            blocks.emplace_back(new char[bytes]);
            return blocks.back().get();
        }
        if (blockUsed + bytes > kBlockBytes) {
            blocks.emplace_back(new char[kBlockBytes]);
            block = blocks.back().get();
            blockUsed = 0;
        }
        char* at = block + blockUsed;
        blockUsed += bytes;
        return at;
    }

    std::mutex mutex;
    const qsizetype budget;
    qsizetype used = 0;
    // By UTF-8 bytes, which the blocks hold beside the characters.
    std::unordered_map<std::string_view, QString> texts;
    std::vector<std::unique_ptr<char[]>> blocks;
    char* block = nullptr;
    size_t blockUsed = kBlockBytes;
};

LastingTexts::LastingTexts(qsizetype budget) : m_state(std::make_unique<State>(budget)) {}

LastingTexts::~LastingTexts() = default;

LastingTexts& LastingTexts::program()
{
    // Left to the end of the process: a text handed out may be read by
    // the destructor of anything that holds it.
    static LastingTexts* const texts = new LastingTexts(kProgramBudget);
    return *texts;
}

QString LastingTexts::text(QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return textOfUtf8(utf8);
    const std::string_view key(utf8.data(), size_t(utf8.size()));
    State& s = *m_state;
    {
        const std::lock_guard<std::mutex> lock(s.mutex);
        const auto found = s.texts.find(key);
        if (found != s.texts.end())
            return found->second;
    }
    const QString converted = textOfUtf8(utf8);
    // The characters with a zero after them (as a QString's own have, for
    // a reader of constData), then the UTF-8 bytes of the key.
    const size_t units = size_t(converted.size()) + 1;
    const size_t bytes = units * sizeof(char16_t) + key.size();
    const std::lock_guard<std::mutex> lock(s.mutex);
    const auto found = s.texts.find(key);
    if (found != s.texts.end())
        return found->second;
    if (s.used + qsizetype(bytes) > s.budget)
        return converted;
    char* at = s.room(bytes);
    auto* characters = reinterpret_cast<char16_t*>(at);
    std::memcpy(characters, converted.utf16(), units * sizeof(char16_t));
    char* keyBytes = at + units * sizeof(char16_t);
    std::memcpy(keyBytes, key.data(), key.size());
    s.used += qsizetype(bytes);
    const QString kept = QString::fromRawData(reinterpret_cast<const QChar*>(characters), converted.size());
    s.texts.emplace(std::string_view(keyBytes, key.size()), kept);
    return kept;
}

bool LastingTexts::keeps(const QString& text) const
{
    State& s = *m_state;
    const std::lock_guard<std::mutex> lock(s.mutex);
    for (const auto& [bytes, kept] : s.texts) {
        if (kept.constData() == text.constData())
            return true;
    }
    return false;
}

qsizetype LastingTexts::used() const
{
    State& s = *m_state;
    const std::lock_guard<std::mutex> lock(s.mutex);
    return s.used;
}

}  // namespace ado
