#pragma once

#include <cstddef>
#include <vector>

namespace content::generator {

// Orders things back to front for drawing when "a must be drawn after b" is only known pairwise (the
// iso front test is not a total order). Stable: each step takes the first thing, in the given order,
// that must not wait for any thing still waiting; if every one must wait (a cycle), the first.
class DrawOrder {
public:
    template <typename T, typename MustFollow>
    static std::vector<const T*> BackToFront(const std::vector<T>& things, MustFollow mustFollow) {
        std::vector<const T*> waiting;
        for (const T& thing : things) waiting.push_back(&thing);
        std::vector<const T*> order;
        while (!waiting.empty()) {
            std::size_t pick = 0;
            for (std::size_t i = 0; i < waiting.size(); ++i) {
                bool blocked = false;
                for (std::size_t j = 0; j < waiting.size() && !blocked; ++j)
                    blocked = i != j && mustFollow(*waiting[i], *waiting[j]);
                if (!blocked) {
                    pick = i;
                    break;
                }
            }
            order.push_back(waiting[pick]);
            waiting.erase(waiting.begin() + std::ptrdiff_t(pick));
        }
        return order;
    }
};

}  // namespace content::generator
