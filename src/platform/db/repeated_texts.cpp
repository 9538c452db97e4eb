#include "platform/db/repeated_texts.h"

namespace mensaro {
namespace {

// A column is judged on this many texts that differ from the row before, and goes on looking them up when
// at least half of them had come before.
constexpr int kTrial = 1024;
// Beyond this many texts a column keeps those it has and adds no more.
constexpr size_t kMostTexts = 8192;

}  // namespace

Value RepeatedTexts::Text(int column, QByteArrayView utf8) {
    Column& last = columns_[column];
    const std::string_view bytes(utf8.data(), static_cast<size_t>(utf8.size()));
    if (last.value.IsNull() || bytes != last.utf8) {
        last.utf8.assign(bytes);
        last.value = Shared(last.seen, bytes);
    }
    return last.value;
}

Value RepeatedTexts::Shared(Seen& seen, std::string_view utf8) {
    const auto made = [&] {
        return Value(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    };
    if (!seen.looking) return made();
    if (++seen.looked_up == kTrial && seen.found * 2 < kTrial) {
        seen = {.texts = {}, .looked_up = 0, .found = 0, .looking = false};
        return made();
    }
    if (const auto found = seen.texts.find(utf8); found != seen.texts.end()) {
        ++seen.found;
        return found->second;
    }
    Value text = made();
    if (seen.texts.size() < kMostTexts) seen.texts.emplace(utf8, text);
    return text;
}

}  // namespace mensaro
