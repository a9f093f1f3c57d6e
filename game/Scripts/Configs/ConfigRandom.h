#pragma once
// ConfigRandom: uniform row picks of the tables, drawn from the host's shared generator. An empty choice has
// no row to give: it answers none and writes an error line, where an index into nothing would be undefined.

#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

namespace velmo {

class ConfigRandom {
public:
    // A row of the list; none with the error line "<what> has no rows" when the list is missing or empty.
    template <class T>
    static const T* Pick(const std::vector<const T*>* rows, std::string_view what) {
        const int at = Position(rows ? rows->size() : 0, what);
        return at < 0 ? nullptr : (*rows)[static_cast<std::size_t>(at)];
    }
    template <class T>
    static const T* Pick(const std::deque<T>& rows, std::string_view what) {
        const int at = Position(rows.size(), what);
        return at < 0 ? nullptr : &rows[static_cast<std::size_t>(at)];
    }

private:
    // A position in [0, count), or -1 with the error line when count is 0.
    static int Position(std::size_t count, std::string_view what);
};

}  // namespace velmo
