/*
 * Keeps a grid of nodes and searches it for walking routes. Awake fixes the dimensions, Init fills
 * the cells, Add swaps nodes for locked, free or street ones, and Setup derives the links that a
 * search follows, so they have to run in that order. FindByIsoPos maps positions to nodes,
 * replaces locked ones and hands over to Search, which leaves back links in the nodes for
 * ReconstructPath to read. The searches are const but write to the nodes and to shared buffers, so
 * two must not run at once on one manager.
 */
#include "kit/Isometric/IsoTools/AStar/AStarManager.h"

#include <algorithm>
#include <string>

#include "host/core/Debug.h"
#include "host/core/Random.h"
#include "host/text/Format.h"
#include "kit/Isometric/IsoTools/AStar/StreetIso.h"
#include "kit/Isometric/IsoTools/IsoObject.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"
#include "ui-framework/Utils/TypeName.h"

namespace velmo {

namespace {

host::Ref<AStarManager> lastMade;

}  // namespace

AStarManager::~AStarManager() {
    DetachAll();
}

AStarManager* AStarManager::Instance() {
    return lastMade.Get();
}

void AStarManager::Awake() {
    lastMade = this;
    // Fractions are cut off: a size of (10.9, 8) gives 10 by 8, which is 80 cells.
    const int w = IsoUtils::TruncateToInt(size.x);
    const int h = IsoUtils::TruncateToInt(size.y);
    if (w < 0 || h < 0) {
        // Width and height are set together or both stay 0, so a grid with one zero side has no
        // cells.
        host::Debug::LogError(
            host::Format("AStarManager {0}: the grid size {1} is negative; the grid stays empty", name(),
                         IsoUtils::ToText(size)));
    } else if (w > 0 && h > 0) {
        width_ = w;
        height_ = h;
    }
    const auto cells = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    grid_.assign(cells, nullptr);
    openMark_.assign(cells, 0);
    closedMark_.assign(cells, 0);
    order_.assign(cells, 0);
    // Setup looks at this optional and not at the flag, so changing saveEmptyNode afterwards has
    // no effect.
    if (saveEmptyNode) emptyNodes_.emplace();
}

// Indexes grow as iso coordinates fall. With startIsoPos (20, 15), iso (17, 13) is cell (3, 2),
// and IndexToIso leads back.
IsoTools::Index AStarManager::IsoToIndex(const host::Vector3& isoPos) const {
    return IsoTools::Index(startIsoPos.x - isoPos.x, startIsoPos.y - isoPos.y, isoPos.z);
}

host::Vector3 AStarManager::IndexToIso(const IsoTools::Index& index) const {
    return {startIsoPos.x - static_cast<float>(index.x), startIsoPos.y - static_cast<float>(index.y),
            index.z};
}

host::Vector3 AStarManager::IndexToIso(int x, int y, int z) const {
    return IndexToIso(IsoTools::Index(x, y, z));
}

// Works from the public size, not the stored dimensions. With size (10, 8), index (3, 2, 0) gives
// 26, and z = 1 adds 80 to make 106.
int AStarManager::GetArrayIndex(const IsoTools::Index& index) const {
    return IsoUtils::TruncateToInt(index.z * (size.x * size.y) + size.y * static_cast<float>(index.x) +
                                   static_cast<float>(index.y));
}

int AStarManager::GetArrayIndex(int x, int y) const {
    return IsoUtils::TruncateToInt(size.y * static_cast<float>(x) + static_cast<float>(y));
}

AStarManager::NodeRef AStarManager::NodeAt(int x, int y) const {
    return Inside(x, y) ? grid_[static_cast<std::size_t>(x * height_ + y)] : nullptr;
}

AStarManager::NodeRef AStarManager::MakeNode(int x, int y, const host::Vector3& isoPos, bool isLock) const {
    auto node = std::make_shared<Node>();
    // The key equals the node's slot in grid_, which lets Search use it to index the mark arrays.
    node->key = y + x * height_;
    node->index = IsoTools::Index(x, y, 0);
    node->isoPos = isoPos;
    node->isLock = isLock;
    return node;
}

// The caller must have checked the cell with Inside. The old node moves to retired_ because
// neighbours still hold raw pointers to it; their lists name the new node only after the next
// Setup.
void AStarManager::Replace(int x, int y, NodeRef node) {
    NodeRef& slot = grid_[static_cast<std::size_t>(x * height_ + y)];
    if (slot) retired_.push_back(std::move(slot));
    slot = std::move(node);
}

void AStarManager::DetachAll() {
    // A caller may still hold one of these nodes: leave it whole, linked to nothing.
    for (auto* nodes : {&grid_, &retired_})
        for (const NodeRef& node : *nodes) {
            if (!node) continue;
            node->emptyNearlest = node->virtualNode = node->from = nullptr;
            node->emptyNodes.clear();
        }
}

void AStarManager::Init() {
    isSetup_ = false;
    // Detaching walks retired_ as well, so it has to come before the clear.
    DetachAll();
    retired_.clear();
    for (int i = 0; i < width_; ++i)
        for (int j = 0; j < height_; ++j)
            grid_[static_cast<std::size_t>(i * height_ + j)] = MakeNode(i, j, IndexToIso(i, j, 0), invert);
}

bool AStarManager::Add(const IsoObject* obstacle, bool isLock) {
    if (!obstacle) {
        host::Debug::LogError("AStarManager: no obstacle to add");
        return false;
    }
    const host::Vector3 s = obstacle->Size();
    return AddCells(obstacle->name(), obstacle->Position(), {s.x, s.y}, isLock);
}

bool AStarManager::Add(const host::Vector3& position, const host::Vector2& obstacleSize, bool isLock) {
    return AddCells(IsoUtils::ToText(position), position, obstacleSize, isLock);
}

bool AStarManager::AddCells(const std::string& what, const host::Vector3& position, const host::Vector2& s,
                            bool isLock) {
    // The position is the obstacle's lowest iso corner and so its highest index; the cells run
    // downwards from there. With p.x = 3 and s.x = 2, columns 3 and 2 are replaced. A size of 1.5
    // also takes two columns, and a size of 0 takes none yet still returns true.
    const IsoTools::Index p = IsoToIndex(position);
    // The lower bound is -1 because the last index is exclusive: p.x = 1 with s.x = 2 covers 1 and
    // 0 and just fits.
    if (!(p.x - s.x >= -1 && p.x < size.x && p.y - s.y >= -1 && p.y < size.y)) {
        host::Debug::LogError(host::Format("{0}:{1}\n{2} - {3}\n{4} - {5}\n{6} - {7}\n{8} - {9}", what,
                                           tarn::utils::TypeName<IsoTools::Index>(), p.x, s.x, p.x, size.x,
                                           p.y, s.y, p.y, size.y));
        return false;
    }
    // The test above keeps the cells inside the grid that `size` describes now; the grid was made from the
    // size at creation, so each cell is checked against it as well.
    for (int i = p.x; static_cast<float>(i) > p.x - s.x; --i)
        for (int j = p.y; static_cast<float>(j) > p.y - s.y; --j)
            if (Inside(i, j)) Replace(i, j, MakeNode(i, j, IndexToIso(i, j, 0), isLock));
    return true;
}

// Without a real object the street simply frees the cells under it. With one, its cell gets a node
// whose isoPos is the real position, and the cell under that position points back to it through
// virtualNode. Both cells are checked before either changes. A later Add over the real position's
// cell replaces the node holding that link, so lock obstacles there first.
bool AStarManager::Add(const StreetIso* street) {
    const IsoObject* iso = street ? street->isoComp() : nullptr;
    if (!iso) {
        host::Debug::LogError("AStarManager: a street without an iso object");
        return false;
    }
    const IsoObject* real = street->realIso();
    if (!real) return Add(iso, false);

    const IsoTools::Index p = IsoToIndex(iso->Position());
    if (!(p.x - 1 >= -1 && p.x < size.x && p.y - 1 >= -1 && p.y < size.y) || !Inside(p.x, p.y)) {
        host::Debug::LogError(host::Format("{0}:{1}\n{2},{3}\n{4}-1\n{5}-{6}\n{7}-1", iso->name(),
                                           tarn::utils::TypeName<IsoTools::Index>(), p.y, size.y, p.x, p.x,
                                           size.x, p.y));
        return false;
    }
    const IsoTools::Index r = IsoToIndex(real->Position());
    if (!Inside(r.x, r.y)) {
        host::Debug::LogError(host::Format("{0}: the real position {1} of the street lies outside the grid",
                                           iso->name(), IsoUtils::ToText(real->Position())));
        return false;
    }
    NodeRef node = MakeNode(p.x, p.y, real->Position(), false);
    node->virtualPos = true;
    // Must precede the move into Replace, which empties `node`.
    if (Node* under = Cell(r.x, r.y)) under->virtualNode = node.get();
    Replace(p.x, p.y, std::move(node));
    return true;
}

// Squared and without z: cells 3 and 4 apart give 25. Comparing candidates needs no root.
float AStarManager::Distance(const Node& a, const Node& b) {
    const float dx = a.isoPos.x - b.isoPos.x;
    const float dy = a.isoPos.y - b.isoPos.y;
    return dx * dx + dy * dy;
}

// Locked cells learn their nearest free cell here, directly or from a locked neighbour. In a
// column with cell 0 free and 1 to 3 locked, cell 0 offers itself to 1, then 2 copies it from 1
// and 3 from 2. The comparisons are strict, so on a tie the earlier find stays. Two free cells are
// linked one way only; the opposite link is made when Setup visits b.
bool AStarManager::Relation(Node& cur, Node* b) {
    if (!b) return false;
    if (cur.isLock) {
        if (!cur.emptyNearlest) {
            cur.emptyNearlest = b->isLock ? b->emptyNearlest : b;
        } else {
            const float known = Distance(cur, *cur.emptyNearlest);
            if (!b->isLock && Distance(cur, *b) < known)
                cur.emptyNearlest = b;
            else if (b->isLock && b->emptyNearlest && Distance(cur, *b->emptyNearlest) < known)
                cur.emptyNearlest = b->emptyNearlest;
        }
        return true;
    }
    if (b->isLock) {
        if (!b->emptyNearlest || Distance(*b, cur) < Distance(*b, *b->emptyNearlest)) b->emptyNearlest = &cur;
        return true;
    }
    cur.emptyNodes.push_back(b);
    return false;
}

void AStarManager::Setup() {
    if (emptyNodes_) emptyNodes_->clear();
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            Node* node = Cell(x, y);
            if (!node) continue;
            // Relation only appends, so without this a second Setup would list neighbours twice.
            node->emptyNodes.clear();
            // A side beyond the grid's edge counts as blocked.
            const bool down = y >= 1 ? Relation(*node, Cell(x, y - 1)) : true;
            const bool up = y + 1 < height_ ? Relation(*node, Cell(x, y + 1)) : true;
            const bool left = x >= 1 ? Relation(*node, Cell(x - 1, y)) : true;
            const bool right = x + 1 < width_ ? Relation(*node, Cell(x + 1, y)) : true;
            // Needs the four side results first. A diagonal is considered when both sides next to
            // it are open, which stops a walker cutting a corner, or whenever `diagonal` is set.
            // If (2, 2) is locked, cell (3, 2) reaches (2, 1) and (2, 3) only with that flag.
            const auto diagonalTo = [&](int dx, int dy, bool sideX, bool sideY) {
                if (Inside(x + dx, y + dy) && ((!sideX && !sideY) || diagonal))
                    Relation(*node, Cell(x + dx, y + dy));
            };
            diagonalTo(-1, -1, left, down);
            diagonalTo(+1, -1, right, down);
            diagonalTo(-1, +1, left, up);
            diagonalTo(+1, +1, right, up);
            if (emptyNodes_ && !node->isLock && !node->virtualPos)
                emptyNodes_->push_back(grid_[static_cast<std::size_t>(x * height_ + y)]);
        }
    }
    isSetup_ = true;
}

AStarManager::NodeRef AStarManager::GetValidNode(const NodeRef& node, const IsoObject* target) const {
    // With a target the locked node may stay, since EndFind then tests the target's area instead
    // of node identity.
    if (!node || target || !node->isLock) return node;
    // The street node wins over the nearest free cell. With neither, the result is null and Find
    // answers none.
    Node* valid = node->virtualNode ? node->virtualNode : node->emptyNearlest;
    return valid ? valid->shared_from_this() : nullptr;
}

std::optional<AStarManager::PathStack> AStarManager::FindByIsoPos(const host::Vector3& start,
                                                                  const host::Vector3& end,
                                                                  const IsoObject* target) const {
    if (!isSetup_) return std::nullopt;
    // The limit is on the squared length, so points closer than about 0.00001 count as the same.
    if ((start - end).sqrMagnitude() < 1e-10f) return PathStack{};
    // Must come before the clamping, whose upper bound would be -1 in an empty grid.
    if (grid_.empty()) return std::nullopt;
    const auto clamped = [this](const host::Vector3& iso) {
        const IsoTools::Index i = IsoToIndex(iso);
        // In a 10 by 8 grid, index (-2, 9) is taken to (0, 7).
        return NodeAt(std::clamp(i.x, 0, width_ - 1), std::clamp(i.y, 0, height_ - 1));
    };
    return Find(GetValidNode(clamped(start), nullptr), GetValidNode(clamped(end), target), target);
}

// Takes the nodes as given: it neither replaces locked ones nor checks that Setup has run.
std::optional<AStarManager::PathStack> AStarManager::Find(const NodeRef& start, const NodeRef& end,
                                                          const IsoObject* target) const {
    if (!start || !end) return std::nullopt;
    return Search(start.get(), end.get(), target);
}

std::optional<AStarManager::PathStack> AStarManager::Search(Node* start, Node* end,
                                                            const IsoObject* target) const {
    const auto cells = openMark_.size();
    const auto known = [cells](const Node* n) {
        return n->key >= 0 && static_cast<std::size_t>(n->key) < cells;
    };
    expanded_ = 0;
    // Marks are indexed by key, so a start node whose key lies beyond this grid is refused.
    if (!known(start)) return std::nullopt;
    // Raising the stamp makes the marks of earlier searches stale at once, without clearing the
    // arrays.
    if (++stamp_ == 0) {  // the marks wrapped round: start them afresh
        std::fill(openMark_.begin(), openMark_.end(), 0);
        std::fill(closedMark_.begin(), closedMark_.end(), 0);
        stamp_ = 1;
    }
    // A heap whose front holds the smallest f, the earliest entry among equals.
    const auto laterFirst = [](const OpenEntry& a, const OpenEntry& b) {
        return a.f > b.f || (a.f == b.f && a.order > b.order);
    };
    std::uint32_t entered = 0;
    open_.clear();
    start->g = 0.0f;
    start->h = Distance(*start, *end);
    start->f = start->g + start->h;
    openMark_[static_cast<std::size_t>(start->key)] = stamp_;
    open_.push_back({start->f, order_[static_cast<std::size_t>(start->key)] = entered++, start});

    // An improved node is pushed again; its older, costlier entries are skipped once it is closed.
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), laterFirst);
        Node* current = open_.back().node;
        open_.pop_back();
        auto& closed = closedMark_[static_cast<std::size_t>(current->key)];
        if (closed == stamp_) continue;
        closed = stamp_;
        ++expanded_;
        if (EndFind(*current, *end, target)) {
            open_.clear();
            return ReconstructPath(start, current);
        }
        for (Node* n : current->emptyNodes) {
            if (!known(n)) continue;
            const auto k = static_cast<std::size_t>(n->key);
            // Closed nodes are not reopened, so each back link leads to a node closed earlier and
            // the chain cannot loop.
            if (closedMark_[k] == stamp_) continue;
            const float tentative = current->g + 1.0f;
            const bool isOpen = openMark_[k] == stamp_;
            // An equal cost keeps the first parent found.
            if (isOpen && !(tentative < n->g)) continue;
            n->from = current;
            n->g = tentative;
            n->h = Distance(*n, *end);
            n->f = n->g + n->h;
            if (!isOpen) {
                openMark_[k] = stamp_;
                order_[k] = entered++;
            }
            // An improved node keeps its original order_, so its rank among equal costs does not
            // change.
            open_.push_back({n->f, order_[k], n});
            std::push_heap(open_.begin(), open_.end(), laterFirst);
        }
    }
    return std::nullopt;
}

// With a target, a node counts as the goal inside the target's box, widened by 1 on the low sides
// and inclusive on the high ones. A target at (5, 5) of size (2, 1) accepts x from 4 to 7 and y
// from 4 to 6.
bool AStarManager::EndFind(const Node& current, const Node& end, const IsoObject* target) {
    if (!target) return &current == &end;
    const host::Vector3 t = target->Position();
    const host::Vector3 s = target->Size();
    const host::Vector3 p = current.isoPos;
    return t.x - 1 <= p.x && p.x <= t.x + s.x && t.y - 1 <= p.y && p.y <= t.y + s.y;
}

// Walks back from the goal, so for start, A, B it pushes B and then A, and A pops first. The start
// is left out; when it is itself the goal, the stack is empty and endPos keeps its default.
AStarManager::PathStack AStarManager::ReconstructPath(const Node* start, Node* last) {
    PathStack path;
    bool first = true;
    // The start may carry a back link from an earlier search, so the walk ends on reaching it, not
    // on a null link.
    for (Node* node = last; node && node != start;) {
        path.stack.push(node->isoPos);
        if (first) path.endPos = node->isoPos;
        first = false;
        Node* next = node->from;
        node->from = nullptr;
        node = next;
    }
    return path;
}

AStarManager::NodeRef AStarManager::RandomEmptyPos() const {
    if (!emptyNodes_ || emptyNodes_->empty()) return nullptr;
    // Relies on Range excluding its upper bound: five nodes give indexes 0 to 4.
    return (*emptyNodes_)[static_cast<std::size_t>(
        host::Random::Range(0, static_cast<int>(emptyNodes_->size())))];
}

// Locked and street cells can come up too, and before Init the result is null.
AStarManager::NodeRef AStarManager::GetRandomNode() const {
    if (grid_.empty()) return nullptr;
    const int x = host::Random::Range(0, width_);
    const int y = host::Random::Range(0, height_);
    return NodeAt(x, y);
}

}  // namespace velmo
