// The word filter over a word list and a text from outside: the lines up to the first empty line are the
// words, the rest is the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui-framework/Utils/BadWordExtension/BadWordExtension.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tarn::utils::BadWordExtension;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find("\n\n");
    const std::string_view list = input.substr(0, split);
    const std::string_view text = split == std::string_view::npos ? std::string_view() : input.substr(split + 2);
    std::vector<std::string> words;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find('\n', start), list.size());
        words.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    BadWordExtension::Reset();
    BadWordExtension::Init(words);
    BadWordExtension::IsContainBadwords(text);
    BadWordExtension::FilterBadwords(text);
    BadWordExtension::IsMatchAcceptChars(text);
    return 0;
}
