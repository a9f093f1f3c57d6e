#pragma once
// IsoUtils: the geometry tests of the iso space and the in-place bubble sort that depth sorting uses.
//
// Collision is strict (rectangles sharing only an edge do not collide) and ignores z. Containment of a
// rectangle allows touching edges; containment of a point is half-open on x and y (lower edges inside,
// upper edges outside) and, in 3D, closed on z.

#include <array>
#include <climits>
#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "kit/Isometric/IsoTools/IsoRect.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

class IsoObject;

// isHigher(a, b): true when a must come before b (a is drawn first, behind b).
template <class T>
using BubbleSortCompare = tarn::utils::BubbleSortCompare<T>;

class IsoUtils {
public:
    static constexpr int MaxDirectValue = 3;

    static bool Collision(const IsoObject& a, const IsoObject& b);
    static bool Collision(const IsoRect& a, const IsoRect& b);
    // True as soon as one rectangle of each list collide; false when either list is empty.
    static bool Collision(const std::vector<IsoRect>& a, const std::vector<IsoRect>& b);
    static bool Collision(const host::Vector2& pos1, const host::Vector2& size1, const host::Vector2& pos2,
                          const host::Vector2& size2);

    static bool IsRect2DContainsOtherRect2D(const host::Vector2& smallPos, const host::Vector2& smallSize,
                                            const host::Vector2& largePos, const host::Vector2& largeSize);
    static bool IsRect2DContainsAPoint(const host::Vector2& point, const host::Vector2& rectPos,
                                       const host::Vector2& rectSize);
    static bool IsRect3DContainsAPoint(const host::Vector3& point, const host::Vector3& rectPos,
                                       const host::Vector3& rectSize);

    // The floor point drawn where p is drawn: (x + z, y + z, 0).
    static host::Vector3 RemoveZOfPosition(const host::Vector3& p);
    // The point at height z drawn where the floor point (p.x, p.y) is drawn; p.z is ignored.
    static host::Vector3 AddZToIsoPosition(const host::Vector3& p, float z);

    // Whether a is drawn in front of b.
    static bool IsFront(const IsoObject& a, const IsoObject& b);
    static bool IsFront(const host::Vector3& pos1, const host::Vector3& size1, const host::Vector3& pos2,
                        const host::Vector3& size2);

    // A float truncated toward zero that never leaves the int range: NaN gives 0, values beyond the range
    // give its ends. Every float-to-int step of the iso code goes through it.
    static int TruncateToInt(float value);

    // A vector as "(x, y, z)" / "(x, y)" with en-US shortest numbers, for log lines.
    static std::string ToText(const host::Vector3& v);
    static std::string ToText(const host::Vector2& v);

    // The in-place sort of depth sorting, forwarded to the framework's one loop: for i from n - 1 down to 1,
    // for j from 0 to i - 1, exchange e[i] and e[j] when isHigher(e[i], e[j]). Always n(n - 1)/2 comparisons, the later element passed first.
    // The comparator need not be a strict weak order, which is why this never hands over to std::sort.
    // A missing list (or comparator) does nothing.
    template <class T>
    static void BubbleSort(std::vector<T>* list, const BubbleSortCompare<T>& isHigher) {
        tarn::utils::OxUtils::BubbleSort(list, isHigher);
    }
    template <class T, std::size_t N>
    static void BubbleSort(std::array<T, N>* array, const BubbleSortCompare<T>& isHigher) {
        tarn::utils::OxUtils::BubbleSort(array, isHigher);
    }
    // The same loop with any other callable, called directly so that a hot caller can have it inlined.
    template <class T, class Compare>
    requires std::predicate<const Compare&, const T&, const T&>
    static void BubbleSort(std::vector<T>* list, const Compare& isHigher) {
        tarn::utils::OxUtils::BubbleSort(list, isHigher);
    }
};

}  // namespace velmo
